#pragma once
// The sixteen basic colours that the colour page offers for the colouring rules, in the
// order of its colour box, with their Finnish names.
#include "base/tcolor.h"

#include <QList>
#include <QString>

struct BasicColour
{
    QString name;   // "musta" ...
    TColor color;
};

class BasicColours
{
public:
    static const QList<BasicColour> &all();
    // Position of a colour in the list; -1 for any other colour (system colours included).
    static int indexOf(TColor color);
};
