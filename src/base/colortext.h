#pragma once
// Colours in the settings file: the identifier of a colour that has one ("clWhite",
// "clWindow", "clNone"), otherwise "$" and eight upper-case hexadecimal digits of the
// $00BBGGRR value. Reading accepts an identifier (any letter case) or a number.
#include "base/tcolor.h"

#include <QString>
#include <optional>

class ColorText
{
public:
    static QString toText(TColor color);
    // Empty when the text is neither an identifier nor a number.
    static std::optional<TColor> fromText(const QString &text);
    // The colour's identifier, or an empty text when it has none.
    static QString identifier(TColor color);
};
