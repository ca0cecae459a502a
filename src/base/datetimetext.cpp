/*
 * Formats dates and times with a given locale; the time-zone field is cut out of the long time
 * format by a character scan in withoutZone.
 */
#include "base/datetimetext.h"

QString DateTimeText::shortDate(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

QString DateTimeText::longTime(const QTime &time, const QLocale &locale)
{
    return locale.toString(time, longTimeFormat(locale));
}

QString DateTimeText::longTimeFormat(const QLocale &locale)
{
    return withoutZone(locale.timeFormat(QLocale::LongFormat));
}

QString DateTimeText::withoutZone(const QString &format)
{
    QString out;
    out.reserve(format.size());
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            out += c;
        } else if (quoted || c != QLatin1Char('t')) {
            out += c;
        } else {
            // The zone field, its brackets, and the blank that separated it from the rest.
            while (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('t'))
                ++i;
            // For "HH.mm (t)" the output holds "HH.mm (" when t is met, so the bracket pair is
            // dropped, then the blank, giving "HH.mm". For "t HH:mm" the output is still empty, so
            // the blanks after the field go instead.
            if (out.endsWith(QLatin1Char('(')) && i + 1 < format.size()
                && format.at(i + 1) == QLatin1Char(')')) {
                out.chop(1);
                ++i;
            }
            while (!out.isEmpty() && out.back().isSpace())
                out.chop(1);
            if (out.isEmpty())
                while (i + 1 < format.size() && format.at(i + 1).isSpace())
                    ++i;
        }
    }
    return out.trimmed();
}

QLocale DateTimeText::regional(const QLocale &system)
{
    if (system.language() == QLocale::C)
        return QLocale(QLocale::Finnish, QLocale::Finland);
    return system;
}
