/*
 * Turns a stored colour value into a QColor. clNone becomes transparent, and a plain value takes
 * red, green and blue from its three low bytes. A system colour is read from the application
 * palette on each call, so it follows palette changes.
 */
#include "base/tcolor.h"

#include <QGuiApplication>
#include <QPalette>

namespace Colors {

QColor toQColor(TColor c)
{
    // Tested before isSystem: clNone has the top bit clear and would otherwise come out as white.
    if (c == clNone)
        return QColor(Qt::transparent);
    if (!isSystem(c))
        return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    const QPalette pal = QGuiApplication::palette();
    // Only the low byte picks the role; an index above 24 falls back to the window colour.
    switch (c & 0xFF) {
    case 0: return pal.color(QPalette::Button);                  // scroll bar
    case 1: return pal.color(QPalette::Dark);                    // desktop
    // Caption colours name a palette group explicitly, while most other cases use the palette's
    // current group.
    case 2: return pal.color(QPalette::Active, QPalette::Highlight);
    case 3: return pal.color(QPalette::Inactive, QPalette::Mid);
    case 4: return pal.color(QPalette::Window);                  // menu
    case 5: return pal.color(QPalette::Base);                    // window
    case 6: return pal.color(QPalette::Shadow);                  // window frame
    case 7: return pal.color(QPalette::WindowText);              // menu text
    case 8: return pal.color(QPalette::Text);                    // window text
    case 9: return pal.color(QPalette::Active, QPalette::HighlightedText);
    case 10: return pal.color(QPalette::Button);
    case 11: return pal.color(QPalette::Button);
    case 12: return pal.color(QPalette::Dark);                   // application work space
    case 13: return pal.color(QPalette::Highlight);
    case 14: return pal.color(QPalette::HighlightedText);
    case 15: return pal.color(QPalette::Button);                 // button face
    case 16: return pal.color(QPalette::Mid);                    // button shadow
    case 17: return pal.color(QPalette::Disabled, QPalette::Text);
    case 18: return pal.color(QPalette::ButtonText);
    case 19: return pal.color(QPalette::Inactive, QPalette::WindowText);
    case 20: return pal.color(QPalette::Light);                  // button highlight
    case 21: return pal.color(QPalette::Shadow);
    case 22: return pal.color(QPalette::Midlight);
    case 23: return pal.color(QPalette::ToolTipText);
    case 24: return pal.color(QPalette::ToolTipBase);
    default: return pal.color(QPalette::Window);
    }
}

} // namespace Colors
