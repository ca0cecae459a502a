#pragma once
// Reading and writing document files: the encoding is detected on load and kept for the
// save, line breaks are written as CR LF, and a failed save never harms the old file.
#include <QString>

class DocumentFile
{
public:
    enum class Encoding { Utf8, Utf8Bom, Windows1252 };

    struct Loaded {
        bool ok = false;
        QString text;           // with the file's own line breaks
        Encoding encoding = Encoding::Utf8;
        QString error;
    };

    enum class SaveResult {
        Ok,
        CannotEncode,   // a character the encoding cannot hold; nothing was written
        CannotCreate,   // the file (or its temporary) could not be created
        WriteFailed     // writing or committing failed; the old file is untouched
    };

    static Loaded load(const QString &path);
    static QString decode(const QByteArray &bytes, Encoding *encoding);
    // Lines (separated by CR LF, LF or CR) each written followed by CR LF.
    static QByteArray encode(const QString &text, Encoding encoding, bool *ok);
    static SaveResult save(const QString &path, const QString &text, Encoding encoding,
                           QString *error = nullptr);
    // Whether every character of text can be written in encoding.
    static bool canEncode(const QString &text, Encoding encoding);
};
