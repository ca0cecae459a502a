/*
 * Turns a rule-list colour text into a TColor. It first tries sixteen upper-case names, then reads
 * at most 32 bits of hexadecimal after an optional '#' or '$', and any failure gives white. The
 * result swaps red and blue.
 */
#include "editor/parsecolor.h"

TColor ParseColor(const QString &text)
{
    using namespace Colors;
    static const struct { const char *name; TColor color; } names[] = {
        {"BLACK", clBlack}, {"MAROON", clMaroon}, {"GREEN", clGreen},   {"OLIVE", clOlive},
        {"NAVY", clNavy},   {"PURPLE", clPurple}, {"TEAL", clTeal},     {"GRAY", clGray},
        {"SILVER", clSilver}, {"RED", clRed},     {"LIME", clLime},     {"YELLOW", clYellow},
        {"BLUE", clBlue},   {"FUCHSIA", clFuchsia}, {"AQUA", clAqua},   {"WHITE", clWhite},
    };
    // Texts longer than ten characters are cut, so "$123456789A" is read as nine digits and
    // overflows to white.
    QString t = text.trimmed().toUpper().left(10);
    for (const auto &n : names)
        if (t == QLatin1String(n.name))
            return n.color;

    // Only the first '#' is removed; a second one fails as a non-digit.
    int hash = t.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        t.remove(hash, 1);
    // A '$' placed anywhere but the front then fails the check that follows, and so does a bare
    // "$".
    if (!t.contains(QLatin1Char('$')))
        t.prepend(QLatin1Char('$'));
    // "$" and hexadecimal digits only, at most 32 bits.
    if (!t.startsWith(QLatin1Char('$')) || t.size() < 2)
        return clWhite;
    quint64 v = 0;
    for (qsizetype i = 1; i < t.size(); ++i) {
        const char16_t c = t.at(i).unicode();
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return clWhite;
        v = v * 16 + quint64(d);
        // The check runs after every digit, so v never grows beyond 36 bits.
        if (v > 0xFFFFFFFFull)
            return clWhite;
    }
    // "#FF8000" gives 0xFF8000, and exchanging the low and third bytes gives 0x0080FF; the top
    // byte is kept as it is.
    const quint32 rgb = quint32(v);
    // HTML order (red high) to the stored order (red low): exchange bytes 0 and 2.
    return (rgb & 0xFF00FF00u) | ((rgb & 0xFFu) << 16) | ((rgb >> 16) & 0xFFu);
}
