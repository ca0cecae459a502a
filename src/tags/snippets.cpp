/*
 * Serves the snippet table that SnippetData builds once, with each entry's shortcut filled in from
 * its row; lookups scan the whole table and return pointers into it, which stay valid because the
 * table lives until the program ends.
 */
#include "tags/snippets.h"

#include "tags/snippetdata.h"

#include <cstring>

namespace {
// Row n uses the letter at index n - 1: row 1 is A, row 8 is X, row 12 is N.
const char RowLetters[] = "ASDFGHZXCVBN";
}

const QList<SnippetTemplate> &Snippets::all()
{
    static const QList<SnippetTemplate> table = [] {
        QList<SnippetTemplate> list = SnippetData::build();
        for (SnippetTemplate &t : list)
            t.key = keyForRow(t.row);
        return list;
    }();
    return table;
}

QStringList Snippets::groups()
{
    return {Pohjat, Lomake, Plus};
}

QString Snippets::keyForRow(int row)
{
    if (row < 1 || row > 12)
        return {};
    return QStringLiteral("Alt+") + QLatin1Char(RowLetters[row - 1]);
}

QList<SnippetTemplate> Snippets::inGroup(const QString &group)
{
    QList<SnippetTemplate> out;
    for (const SnippetTemplate &t : all())
        if (t.group == group)
            out.append(t);
    return out;
}

const SnippetTemplate *Snippets::find(const QString &group, const QString &name)
{
    for (const SnippetTemplate &t : all())
        if (t.group == group && t.name == name)
            return &t;
    return nullptr;
}

const SnippetTemplate *Snippets::byKey(const QString &group, int row)
{
    for (const SnippetTemplate &t : all())
        if (t.group == group && t.row == row)
            return &t;
    return nullptr;
}

const SnippetTemplate *Snippets::byLetter(const QString &group, QChar letter)
{
    const char *at = letter.unicode() < 128
        ? std::strchr(RowLetters, char(letter.toUpper().unicode()))
        : nullptr;
    // strchr also matches the terminating null, so without this check a null letter would map to
    // row 13.
    if (!at || *at == '\0')
        return nullptr;
    return byKey(group, int(at - RowLetters) + 1);
}
