#pragma once
// Hot-spot settings of the editor: text between two marker characters drawn like a link.
#include "base/tcolor.h"

#include <QChar>

struct THotSpot {
    QChar BeginChar = QChar(30);
    QChar EndChar = QChar(31);
    TColor Color = Colors::clBlue;
    TColor MarkerColor = Colors::clWindow;
    bool Active = false;
    bool Underlined = true;

    void Assign(const THotSpot &other) { *this = other; }
    bool operator==(const THotSpot &) const = default;
};
