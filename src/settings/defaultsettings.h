#pragma once
// The settings file the program writes when there is none, and the fixed texts of its
// last three lines.
#include <QString>
#include <QStringList>

class DefaultSettings
{
public:
    // All 477 default lines. homeFolder stands for the file manager's starting folder and
    // gets a trailing "/".
    static QStringList lines(const QString &homeFolder);

    static QString titleLine();
    static QString homePageLine();
    static QString emailLine();
    // The product's home page, e.g. for the link in the colour page's sample.
    static QString homePageHost();
};
