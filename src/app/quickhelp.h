#pragma once
#include <QString>

// The fixed text of the quick-help page.
class QuickHelp
{
public:
    static QString text();
    // Names of the twelve rows of tag panel pages 1 to 4, in key order A S D F G H Z X C V B N.
    static QStringList pageNames(int page);
};
