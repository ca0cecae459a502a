#pragma once
// The file list's name mask: patterns separated by ";" ("*.htm*;*.txt"), kept in lower
// case, sorted and without duplicates. "*" matches every name, "*.*" every name with a
// dot; otherwise "*" is any run of characters and "?" one character. Case never matters.
#include <QString>
#include <QStringList>

class FileMask
{
public:
    FileMask() : FileMask(QString()) {}
    explicit FileMask(const QString &mask);

    QStringList patterns() const { return m_patterns; }
    // The patterns joined with ";" again.
    QString text() const { return m_patterns.join(QLatin1Char(';')); }
    bool matches(const QString &fileName) const;

    static bool matchesPattern(const QString &pattern, const QString &lowerName);

private:
    QStringList m_patterns;
};
