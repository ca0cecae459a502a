/*
 * Converts between colour components and six-digit codes, keeping components within 0 to 255.
 */
#include "tags/rgbcode.h"

#include <algorithm>

QString RgbCode::pair(int component)
{
    // The component is clamped before formatting: 300 gives "FF", -5 gives "00" and 10 gives "0A".
    return QStringLiteral("%1").arg(std::clamp(component, 0, 255), 2, 16, QLatin1Char('0')).toUpper();
}

QString RgbCode::code(int red, int green, int blue)
{
    return pair(red) + pair(green) + pair(blue);
}

std::optional<QColor> RgbCode::parse(const QString &text)
{
    QStringView digits(text);
    if (digits.startsWith(QLatin1Char('#')))
        digits = digits.mid(1);
    if (digits.size() != 6)
        return std::nullopt;
    // Each character is checked first, so that only plain hexadecimal digits reach toUInt.
    // "#1a2B3c" passes and gives red 26, green 43 and blue 60.
    for (QChar c : digits) {
        const char16_t u = c.unicode();
        const bool hex = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f');
        if (!hex)
            return std::nullopt;
    }
    const uint value = digits.toUInt(nullptr, 16);
    return QColor::fromRgb((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

int RgbCode::step(int component, int delta)
{
    return std::clamp(component + delta, 0, 255);
}
