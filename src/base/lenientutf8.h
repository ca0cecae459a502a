#pragma once
// UTF-8 that keeps every byte. A byte that is not part of a well-formed UTF-8 sequence
// (a stray byte, always 0x80 or above) becomes the lone low surrogate U+DC00 + byte in
// the text, and is written back as that same byte. Well-formed UTF-8 never decodes to a
// lone surrogate, so the mapping cannot be confused with real text; and QTextDocument
// keeps lone surrogates as single characters through editing, undo and toRawText().
#include <QByteArray>
#include <QString>

class LenientUtf8
{
public:
    struct Counts {
        qsizetype multiByte = 0;   // well-formed characters of two to four bytes
        qsizetype stray = 0;       // bytes that are not part of well-formed UTF-8
    };

    static QString decode(QByteArrayView bytes, Counts *counts = nullptr);
    static QByteArray encode(QStringView text);

    // Whether text[i] stands for a stray byte: U+DC80..U+DCFF not paired with a high
    // surrogate before it.
    static bool isStrayByte(QStringView text, qsizetype i);
    static bool hasStrayBytes(QStringView text);
    static QChar strayByteChar(uchar byte) { return QChar(char16_t(0xDC00 + byte)); }
};
