/*
 * Builds the strings that the insert commands place into a document, from fixed HTML pieces, the
 * caller's values, the locale's date and time formats, or the home page host in the default
 * settings. The functions keep no state and can be called in any order. metaPosition only finds an
 * offset; the caller decides whether to insert metaBlock there.
 */
#include "tags/inserttexts.h"

#include "base/datetimetext.h"
#include "settings/defaultsettings.h"

#include <QLocale>

#include <algorithm>

QString InsertTexts::metaBlock(const Meta &m)
{
    // The first CR LF ends the line of whatever precedes the block and the second leaves an empty
    // line, so after "<HTML>" the first META line stands two lines lower.
    return QStringLiteral("\r\n\r\n<META name=\"description\" content=\"") + m.description
        + QStringLiteral("\">\r\n<META name=\"Author\" content=\"") + m.author
        + QStringLiteral("\">\r\n<META name=\"Title\" content=\"") + m.title
        + QStringLiteral("\">\r\n<META name=\"keywords\" content=\"") + m.keywords
        + QStringLiteral("\">\r\n<META name=\"robots\" content=\"all\">");
}

int InsertTexts::metaPosition(const QString &text)
{
    // Only the start tag itself counts: "HTML" in a DOCTYPE line or a comment is not the
    // tag, and the block goes after the tag's ">" so that attributes stay whole.
    const int last = std::min<int>(100, int(text.size()) - 4);
    for (int p = 1; p <= last; ++p) {
        if (text.at(p - 1) != QLatin1Char('<'))
            continue;
        const QStringView word = QStringView(text).mid(p, 4);
        if (word != QLatin1String("HTML") && word != QLatin1String("html"))
            continue;
        // The four letters reach the end of the text, so no tag can close there; -1 is returned
        // without searching further.
        if (p + 4 >= text.size())
            return -1;
        const QChar after = text.at(p + 4);
        // "<HTMLX" or "<html5" is another word, so the search moves on to the next "<".
        if (after != QLatin1Char('>') && !after.isSpace())
            continue;
        const int close = text.indexOf(QLatin1Char('>'), p + 4);
        // -1 when the tag never closes.
        return close < 0 ? -1 : close + 1;
    }
    return -1;
}

QString InsertTexts::mailLink(const QString &address, const QString &subject,
                              const QString &statusText, const QString &linkText)
{
    return QStringLiteral("<a href=\"mailto:") + address + QStringLiteral("?subject=") + subject
        + QStringLiteral("\" onMouseOver=\" window.status='") + statusText
        + QStringLiteral("'; return true;\" onMouseOut=\" window.status=''; return true;\">")
        + linkText + QStringLiteral("</a>");
}

QString InsertTexts::date(const QDateTime &moment, const QLocale &locale)
{
    return DateTimeText::shortDate(moment.date(), locale);
}

QString InsertTexts::time(const QDateTime &moment, const QLocale &locale)
{
    return DateTimeText::longTime(moment.time(), locale);
}

QString InsertTexts::dateTime(const QDateTime &moment, const QLocale &locale)
{
    return date(moment, locale) + QStringLiteral(" / ") + time(moment, locale);
}

QString InsertTexts::homePageAddress()
{
    // Both addresses are built from the same host in the default settings, so changing that host
    // moves the logo link's target and its image together.
    return QStringLiteral("https://") + DefaultSettings::homePageHost() + QStringLiteral("/index.htm");
}

QString InsertTexts::logoImageAddress()
{
    return QStringLiteral("https://") + DefaultSettings::homePageHost() + QStringLiteral("/3dlogo.jpg");
}

QString InsertTexts::logoLink()
{
    return QStringLiteral("<A HREF=\"") + homePageAddress() + QStringLiteral("\"><IMG SRC=\"")
        + logoImageAddress()
        + QStringLiteral("\" alt=\"Zentrel light - kotisivujen helppoon tuottamiseen\" border=0></A>");
}
