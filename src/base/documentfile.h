#pragma once
// Reading and writing document files: the encoding is detected on load and kept for the
// save, line breaks are written as CR LF, every byte of the file survives a load and an
// unchanged save, and a failed save never harms the old file.
#include <QString>

#include <atomic>

class TextPieces;

class DocumentFile
{
public:
    enum class Encoding { Utf8, Utf8Bom, Windows1252 };

    struct Loaded {
        bool ok = false;
        QString text;           // with the file's own line breaks
        Encoding encoding = Encoding::Utf8;
        QString error;          // the reason in Finnish when ok is false
    };

    enum class SaveResult {
        Ok,
        CannotEncode,   // a character the encoding cannot hold; nothing was written
        CannotCreate,   // the file (or its temporary) could not be created
        WriteFailed,    // writing or committing failed; the old file is untouched
        Withdrawn       // the pieces were withdrawn before the end; nothing was written
    };

    static Loaded load(const QString &path);
    // The whole content of a regular file. Pipes, devices and folders are refused at once
    // (opening a pipe would wait for a writer forever). reason is in Finnish.
    static bool readFile(const QString &path, QByteArray *bytes, QString *reason);
    // Whether path names a regular file that exists; reason says why not.
    static bool isRegularFile(const QString &path, QString *reason = nullptr);

    static QString decode(const QByteArray &bytes, Encoding *encoding);
    // Lines (separated by CR LF, LF or CR) each written followed by CR LF. Stray bytes
    // kept from loading (see LenientUtf8) are written back as they were in any encoding.
    static QByteArray encode(const QString &text, Encoding encoding, bool *ok);
    // error receives the reason in Finnish. An existing file keeps its mode and, where the
    // user may set them, its owner and group; a file with several hard links is written in
    // place so that every name sees the new text. percent, when given, follows the work
    // from 0 to 100 for another thread to show.
    static SaveResult save(const QString &path, const QString &text, Encoding encoding,
                           QString *error = nullptr, std::atomic<int> *percent = nullptr);
    // The same for a text still coming in pieces (see TextPieces), encoded as they come.
    static SaveResult save(const QString &path, const TextPieces &text, Encoding encoding,
                           QString *error = nullptr, std::atomic<int> *percent = nullptr);
    // Whether every character of text can be written in encoding.
    static bool canEncode(const QString &text, Encoding encoding);

    // A file size limit must fail the write with EFBIG instead of ending the program with
    // SIGXFSZ and every unsaved document; called once at start-up.
    static void ignoreFileSizeSignal();

private:
    // Writes encoded bytes safely; percent goes on from the encoded share to 100.
    static SaveResult write(const QString &path, const QByteArray &bytes, QString *error,
                            std::atomic<int> *percent);
};
