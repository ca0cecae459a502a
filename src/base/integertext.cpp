/*
 * Parses a trimmed text once into magnitude, sign and base, and lets parse and parseBits apply
 * their own ranges to the result. Both reject a number that does not fit rather than clip it.
 */
#include "base/integertext.h"

namespace {

struct Parsed {
    bool ok = false;
    bool hex = false;
    qint64 value = 0;
};

Parsed parseText(const QString &raw)
{
    Parsed p;
    const QString text = raw.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    // A sign must come before the "$" or "0x" prefix, as in "-$10".
    if (i < text.size() && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // A text of only a sign or prefix, such as "-" or "$", has no digits and fails.
    if (i >= text.size())
        return p;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return p;
        value = value * base + digit;
        // Checking after each digit keeps value well inside qint64: the most it can reach is
        // 0xFFFFFFFF * 16 + 15.
        if (value > 0xFFFFFFFFLL)
            return p;   // more than 32 bits in any reading
    }
    p.ok = true;
    p.hex = base == 16;
    p.value = negative ? -value : value;
    return p;
}

} // namespace

std::optional<quint32> IntegerText::parseBits(const QString &text)
{
    const Parsed p = parseText(text);
    if (!p.ok)
        return std::nullopt;
    if (p.hex)
        return quint32(p.value);   // a negative hex number wraps like its decimal twin
    // Decimal runs from -2147483648 up to the 0xFFFFFFFF that parseText already allows;
    // "-2147483649" fails.
    if (p.value < -2147483648LL)
        return std::nullopt;
    return quint32(p.value);
}

std::optional<int> IntegerText::parse(const QString &text)
{
    const Parsed p = parseText(text);
    if (!p.ok)
        return std::nullopt;
    // Hex keeps all 32 bits and reads them as signed, so "$80000000" gives -2147483648.
    if (p.hex)
        return int(quint32(p.value));
    if (p.value < -2147483648LL || p.value > 2147483647LL)
        return std::nullopt;
    return int(p.value);
}

QString IntegerText::invalidMessage(const QString &text)
{
    return QStringLiteral("'%1' ei ole kelvollinen kokonaislukuarvo").arg(text);
}
