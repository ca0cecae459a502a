/*
 * Reads the name patterns from the last parenthesised group at the end of a filter label, and
 * rebuilds the dialog's filter text from them.
 */
#include "base/dialogfilter.h"

#include <QRegularExpression>

QStringList DialogFilter::patterns(const QString &label)
{
    static const QRegularExpression last(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch m = last.match(label);
    if (!m.hasMatch())
        return {QStringLiteral("*")};
    QStringList out;
    const QStringList given = m.captured(1).split(QRegularExpression(QStringLiteral("[ ;]+")),
                                                  Qt::SkipEmptyParts);
    for (const QString &p : given) {
        if (p == QLatin1String("*.*") || p == QLatin1String("*")) {
            out << QStringLiteral("*");
        } else {
            out << p;
            // A label ending "(*.htm)" gives "*.htm" and "*.html"; "(*.HTM)" gives "*.HTM" and
            // "*.HTML", the added letter following the case of the last one.
            if (p.compare(QLatin1String("*.htm"), Qt::CaseInsensitive) == 0)
                out << p + QLatin1Char(p.back().isUpper() ? 'L' : 'l');
        }
    }
    out.removeDuplicates();
    return out.isEmpty() ? QStringList{QStringLiteral("*")} : out;
}

QString DialogFilter::dialogFilter(const QString &label)
{
    return label + QStringLiteral(" (") + patterns(label).join(QLatin1Char(' '))
        + QLatin1Char(')');
}
