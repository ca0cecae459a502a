/*
 * Decodes UTF-8 without losing bytes: well-formed sequences become characters and each byte
 * outside one becomes strayByteChar's character, while encode() writes a lone U+DC80..U+DCFF back
 * as one byte. Text the strict decoder accepts is returned as it is; otherwise a scan finds the
 * stray bytes and strict-decodes the stretches between them.
 */
#include "base/lenientutf8.h"

#include <QStringDecoder>

namespace {

bool isContinuation(uchar b)
{
    return (b & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence at p, or 0 when the byte there is stray.
// Overlong forms, encoded surrogates and values above U+10FFFF are not well-formed.
int sequenceLength(const uchar *p, const uchar *end)
{
    const uchar b = *p;
    const qsizetype left = end - p;
    // C0 and C1 are left out because they could only start overlong two-byte forms.
    if (b >= 0xC2 && b <= 0xDF)
        return left >= 2 && isContinuation(p[1]) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        if (left < 3 || !isContinuation(p[1]) || !isContinuation(p[2]))
            return 0;
        // E0 below A0 is overlong and ED above 9F encodes a surrogate; in ED A0 80 all three bytes
        // end up stray.
        if ((b == 0xE0 && p[1] < 0xA0) || (b == 0xED && p[1] > 0x9F))
            return 0;
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (left < 4 || !isContinuation(p[1]) || !isContinuation(p[2]) || !isContinuation(p[3]))
            return 0;
        if ((b == 0xF0 && p[1] < 0x90) || (b == 0xF4 && p[1] > 0x8F))
            return 0;
        return 4;
    }
    return 0;
}

} // namespace

QString LenientUtf8::decode(QByteArrayView bytes, Counts *counts)
{
    // Most files are well-formed: let the fast decoder take them.
    QStringDecoder strict(QStringDecoder::Utf8,
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = strict.decode(bytes);
    if (!strict.hasError()) {
        if (counts) {
            *counts = Counts();
            // Each well-formed multi-byte sequence has exactly one lead byte of C2 or more, so
            // counting bytes from C0 up gives the sequence count.
            for (char b : bytes)
                counts->multiByte += uchar(b) >= 0xC0;
        }
        return text;
    }

    Counts c;
    text.clear();
    text.reserve(bytes.size());
    const uchar *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *end = p + bytes.size();
    const uchar *run = p;   // start of bytes not yet appended
    auto flush = [&](const uchar *upTo) {
        if (upTo > run)
            text += strict.decode(QByteArrayView(run, upTo - run));
    };
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        if (int n = sequenceLength(p, end)) {
            ++c.multiByte;
            p += n;
            continue;
        }
        flush(p);
        text += strayByteChar(*p);
        ++c.stray;
        run = ++p;
    }
    flush(end);
    if (counts)
        *counts = c;
    return text;
}

bool LenientUtf8::isStrayByte(QStringView text, qsizetype i)
{
    const char16_t u = text[i].unicode();
    // A low surrogate right after a high one is half of a real character above U+FFFF, not a stray
    // byte.
    return u >= 0xDC80 && u <= 0xDCFF && (i == 0 || !text[i - 1].isHighSurrogate());
}

bool LenientUtf8::hasStrayBytes(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isStrayByte(text, i))
            return true;
    return false;
}

QByteArray LenientUtf8::encode(QStringView text)
{
    QByteArray out;
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isStrayByte(text, i))
            continue;
        out += text.sliced(run, i - run).toUtf8();
        // U+DC80..U+DCFF maps back to the byte 0x80..0xFF, e.g. U+DCE9 to 0xE9.
        out += char(text[i].unicode() - 0xDC00);
        run = i + 1;
    }
    // run is still 0 only when no stray byte was found, so the text converts in one call.
    if (run == 0)
        return text.toUtf8();
    out += text.sliced(run).toUtf8();
    return out;
}
