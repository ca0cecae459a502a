#pragma once
// Reads a colour text of a rule list: one of sixteen colour names, or a hexadecimal
// red-green-blue number ("#FF0000", "$FF0000", "FF0000"). Anything else is white.
#include "base/tcolor.h"

#include <QString>

TColor ParseColor(const QString &text);
