/*
 * Builds the default settings file as a list of text lines, where each line's position is the
 * index the rest of the settings code reads it by. The three fixed texts for the file's closing
 * lines are built from the home-page host. lines() appends them last, and they can also be
 * rewritten on their own before a save. The starting folder is the only value the caller supplies.
 */
#include "settings/defaultsettings.h"

#include "settings/settingslines.h"
#include "settings/taglibrary.h"

QString DefaultSettings::homePageHost()
{
    return QStringLiteral("zentrel.example.org");
}

QString DefaultSettings::titleLine()
{
    return QStringLiteral("Zentrel light HTML-editorin asetustiedosto.");
}

QString DefaultSettings::homePageLine()
{
    return QStringLiteral("Uusin Zentrel light versio: https://") + homePageHost()
           + QLatin1Char('/');
}

QString DefaultSettings::emailLine()
{
    return QStringLiteral("e-mail: tuki@") + homePageHost();
}

QStringList DefaultSettings::lines(const QString &homeFolder)
{
    QString folder = homeFolder;
    // Normalizes the folder so that "/home/u" becomes "/home/u/", while "/home/u/" is kept as it
    // is.
    if (!folder.endsWith(u'/'))
        folder += u'/';

    QStringList out;
    // Reserving the expected count avoids regrowth; the assertion at the end checks that the
    // appended lines add up to that same count.
    out.reserve(SettingsLines::Count);
    // Twelve tag texts, each followed by a number, fill the first twenty-four lines in pairs.
    out << QStringLiteral("<B></B>") << QStringLiteral("4")
        << QStringLiteral("<U></U>") << QStringLiteral("4")
        << QStringLiteral("<I></I>") << QStringLiteral("4")
        << QStringLiteral("<HR>") << QStringLiteral("0")
        << QStringLiteral("<BR>") << QStringLiteral("0")
        << QStringLiteral("<CENTER></CENTER>") << QStringLiteral("9")
        << QStringLiteral("<IMG SRC=\"\">") << QStringLiteral("2")
        << QStringLiteral("<A HREF=\"http://\"></A>") << QStringLiteral("6")
        << QStringLiteral("<PRE></PRE>") << QStringLiteral("6")
        << QStringLiteral("<H1></H1>") << QStringLiteral("5")
        << QStringLiteral("<FONT SIZE=\"\">") << QStringLiteral("2")
        << QStringLiteral("<FONT FACE=\"\">") << QStringLiteral("2");
    // Layout, window and editor defaults. Each window group includes a state text, "Max" or "Min",
    // which is what placeWindow compares against when it places that window.
    out << QStringLiteral("1")                       // 24 small toolbar
        << QStringLiteral("1")                       // 25 file manager shown
        << QStringLiteral("147") << QStringLiteral("274")
        << QStringLiteral("1")                       // 28 tag panel shown
        << QStringLiteral("0")                       // 29 project window hidden
        << QStringLiteral("131") << QStringLiteral("18")
        << QStringLiteral("171") << QStringLiteral("350")
        << QStringLiteral("1")                       // 34 status bar
        << QStringLiteral("1")                       // 35 start screen
        << QStringLiteral("MS Sans Serif") << QStringLiteral("8")
        << QStringLiteral("1032") << QStringLiteral("748")
        << QStringLiteral("-4") << QStringLiteral("-4")
        << QStringLiteral("Max")
        << QStringLiteral("697") << QStringLiteral("612")
        << QStringLiteral("68") << QStringLiteral("150")
        << QStringLiteral("Min")
        << QStringLiteral("clWhite") << QStringLiteral("clBlack")
        << QStringLiteral("/usr/bin/xdg-open") << QStringLiteral("/usr/bin/chromium")
        << QStringLiteral("Oletusselain") << QStringLiteral("Chromium")
        << QStringLiteral("1")                       // 54 preview in browser 1
        << folder
        << QStringLiteral("6")                       // 56 file filter
        << QStringLiteral("0")                       // 57 preview on open
        << QStringLiteral("1")                       // 58 tag bar
        << QStringLiteral("896") << QStringLiteral("649")
        << QStringLiteral("46") << QStringLiteral("204")
        << QStringLiteral("Max")
        << QStringLiteral("<B></B>")                 // 64
        << QStringLiteral("226");                    // 65 tag panel width
    // The tag library decides how many lines and marks it supplies, so any change there shifts
    // every later line and must still add up to SettingsLines::Count.
    out << TagLibrary::defaultLines();
    out << TagLibrary::defaultMarks()
        << QStringLiteral("0")
        << QStringLiteral("clSilver") << QStringLiteral("clGreen")
        << QStringLiteral("clOlive") << QStringLiteral("clMaroon")
        << QStringLiteral("clRed") << QStringLiteral("clGray")
        << titleLine() << homePageLine() << emailLine();
    // This is only checked in debug builds; in a release build a mismatched count passes unnoticed
    // here.
    Q_ASSERT(out.size() == SettingsLines::Count);
    return out;
}
