#pragma once
// Colour codes of the RGB calculator: six upper-case hexadecimal digits, red first.
#include <QColor>
#include <QString>
#include <optional>

class RgbCode
{
public:
    // Two upper-case digits of a component (kept within 0 to 255): 245 gives "F5".
    static QString pair(int component);
    static QString code(int red, int green, int blue);
    // The components of a code of exactly six hexadecimal digits, optionally after a "#";
    // nothing for anything else.
    static std::optional<QColor> parse(const QString &text);
    // A component moved by a step, kept within 0 to 255.
    static int step(int component, int delta);
};
