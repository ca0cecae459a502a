/*
 * Parses a ';'-separated mask into trimmed, lower-cased, sorted and de-duplicated patterns, and
 * tests file names against them. matches lowers the name once and accepts it when any pattern
 * fits. matchesPattern handles "*" and "*.*" directly. For other patterns it anchors the first and
 * last '*'-separated pieces at the ends of the name, then places each middle piece left to right
 * with the pieceAt and findPiece helpers.
 */
#include "filemanager/filemask.h"

#include <algorithm>

FileMask::FileMask(const QString &mask)
{
    for (const QString &part : mask.split(QLatin1Char(';'))) {
        const QString p = part.trimmed().toLower();
        if (!p.isEmpty())
            m_patterns.append(p);
    }
    // An empty or all-blank mask such as " ; " becomes "*", so there is always at least one
    // pattern.
    if (m_patterns.isEmpty())
        m_patterns.append(QStringLiteral("*"));
    std::sort(m_patterns.begin(), m_patterns.end());
    // std::unique only drops adjacent duplicates, which is why the sort comes first; "*.TXT;*.txt"
    // ends as one pattern.
    m_patterns.erase(std::unique(m_patterns.begin(), m_patterns.end()), m_patterns.end());
}

bool FileMask::matches(const QString &fileName) const
{
    const QString name = fileName.toLower();
    return std::any_of(m_patterns.cbegin(), m_patterns.cend(),
                       [&](const QString &p) { return matchesPattern(p, name); });
}

namespace {

// Whether piece (literal characters and "?") matches name at position at.
bool pieceAt(const QString &name, qsizetype at, QStringView piece)
{
    if (at < 0 || at + piece.size() > name.size())
        return false;
    for (qsizetype i = 0; i < piece.size(); ++i)
        if (piece[i] != QLatin1Char('?') && piece[i] != name[at + i])
            return false;
    return true;
}

// Returns the first position at or after from where piece fits, or -1 when there is none.
qsizetype findPiece(const QString &name, qsizetype from, QStringView piece)
{
    for (qsizetype at = from; at + piece.size() <= name.size(); ++at)
        if (pieceAt(name, at, piece))
            return at;
    return -1;
}

} // namespace

bool FileMask::matchesPattern(const QString &pattern, const QString &name)
{
    if (pattern == QLatin1String("*"))
        return true;
    if (pattern == QLatin1String("*.*"))
        return name.contains(QLatin1Char('.'));

    // "*.htm*" splits into "", ".htm" and "". A pattern without '*' gives one piece, which must
    // then match the whole name.
    const QStringList pieces = pattern.split(QLatin1Char('*'));
    if (pieces.size() == 1)
        return name.size() == pattern.size() && pieceAt(name, 0, pattern);

    // The first piece sits at the start and the last at the end of the name; the ones
    // between are taken at their first occurrence, which never loses a match.
    const QString &first = pieces.first();
    const QString &last = pieces.last();
    // For example, with "a*b*c" on "axbyc": "a" fits at 0, so pos is 1. lastAt is 4 and "c" fits
    // there. "b" is found at 2 and ends at 3, not past 4, so the name matches.
    if (!pieceAt(name, 0, first))
        return false;
    qsizetype pos = first.size();
    const qsizetype lastAt = name.size() - last.size();
    // lastAt < pos keeps the first and last pieces from overlapping, so "ab*ba" does not match
    // "aba".
    if (lastAt < pos || !pieceAt(name, lastAt, last))
        return false;
    for (qsizetype i = 1; i + 1 < pieces.size(); ++i) {
        const QString &piece = pieces.at(i);
        // Empty middle pieces come from "**" and require nothing.
        if (piece.isEmpty())
            continue;
        const qsizetype at = findPiece(name, pos, piece);
        if (at < 0 || at + piece.size() > lastAt)
            return false;
        pos = at + piece.size();
    }
    return true;
}
