#pragma once
// Whole numbers as the settings lines and the tag back-counts hold them: decimal with an
// optional sign, or hexadecimal after "$" or "0x". A text that is no number is reported,
// never read as 0, so the caller can stop and show the message.
#include <QString>
#include <QtGlobal>
#include <optional>

class IntegerText
{
public:
    // A 32-bit signed number; hexadecimal may use all 32 bits ("$FFFFFFFF" is -1).
    static std::optional<int> parse(const QString &text);
    // The 32 bits of a number: decimal from -2147483648 to 4294967295, or up to eight
    // hexadecimal digits.
    static std::optional<quint32> parseBits(const QString &text);
    // The standard message for a text that is not a whole number.
    static QString invalidMessage(const QString &text);
};
