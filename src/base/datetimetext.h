#pragma once
// Dates and times as the user's locale writes them: the short date and the long time,
// the time without its time-zone name (old pages carry none, and "EET" means nothing in
// a page comment).
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

class DateTimeText
{
public:
    static QString shortDate(const QDate &date, const QLocale &locale = QLocale());
    static QString longTime(const QTime &time, const QLocale &locale = QLocale());
    // The locale's long time format with its time-zone fields taken out.
    static QString longTimeFormat(const QLocale &locale = QLocale());
    // A time format without its time-zone fields, their brackets and their blanks.
    static QString withoutZone(const QString &timeFormat);
    // The locale that dates and times follow: the system's, or Finnish when the system names
    // no region (the C locale), as every other text of the program is Finnish.
    static QLocale regional(const QLocale &system = QLocale::system());
};
