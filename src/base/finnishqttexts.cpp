/*
 * Answers Qt's file icon provider texts from a small English-to-Finnish table and returns an empty
 * string for everything else, which lets Qt try the next installed translator.
 */
#include "base/finnishqttexts.h"

#include <cstring>

QString FinnishQtTexts::translate(const char *context, const char *sourceText,
                                  const char *, int) const
{
    if (!context || !sourceText || std::strcmp(context, "QAbstractFileIconProvider") != 0)
        return QString();
    static const struct { const char *english; const char *finnish; } Texts[] = {
        {"Folder", "Kansio"},
        {"File Folder", "Kansio"},
        {"Drive", "Asema"},
        {"File", "Tiedosto"},
        {"%1 File", "%1-tiedosto"},
        {"Shortcut", "Pikakuvake"},
        {"Alias", "Pikakuvake"},
        {"Unknown", "Tuntematon"},
    };
    // Exact, case-sensitive match; the disambiguation and plural count are ignored.
    for (const auto &t : Texts)
        if (std::strcmp(sourceText, t.english) == 0)
            return QString::fromUtf8(t.finnish);
    return QString();
}
