#pragma once
// The texts that the insert commands put into a document: the meta block, the e-mail
// link, the date and time, and the logo link. Line breaks are CR LF.
#include <QDateTime>
#include <QLocale>
#include <QString>

class InsertTexts
{
public:
    struct Meta
    {
        QString description;
        QString author;
        QString title;
        QString keywords;
    };

    // The block of five META lines, preceded by an empty line; values go in as they stand.
    static QString metaBlock(const Meta &meta);
    // Where the meta block goes: just after the HTML start tag ("<HTML>" or "<html>", also
    // with attributes) when that tag begins within the first 101 characters of `text`
    // (positions count CR LF as two). -1 when there is no such tag.
    static int metaPosition(const QString &text);

    static QString mailLink(const QString &address, const QString &subject,
                            const QString &statusText, const QString &linkText);

    // The locale's short date and long time, the time without a zone name; the Finnish
    // date and time read "12.12.2026 / 21.46.38". QLocale() is the system locale unless
    // something (a test) set another default.
    static QString date(const QDateTime &moment, const QLocale &locale = QLocale());
    static QString time(const QDateTime &moment, const QLocale &locale = QLocale());
    static QString dateTime(const QDateTime &moment, const QLocale &locale = QLocale());

    static QString homePageAddress();
    static QString logoImageAddress();
    static QString logoLink();
};
