/*
 * Answers questions about the fixed table of 100 library entries and the settings lines that hold
 * the user's forms of them. Entries are numbered from 1, and each number maps to four settings
 * lines through textLine and backCountLine. defaultLines builds those lines in the same order:
 * wider text, wider back-count, narrower text, narrower back-count. The marks line holds one
 * character per entry. markOf, marksFromLine and lineFromMarks convert between it and grid cells,
 * and they fill gaps with "+". insertion reads an entry's text and back-count from the current
 * lines, and widerCaret turns them into a caret position.
 */
#include "settings/taglibrary.h"

#include "base/integertext.h"

#include <QtGlobal>

namespace {

QString lineAt(const QStringList &lines, int n)
{
    // A line beyond the list, or a negative number, reads as empty instead of failing.
    return n >= 0 && n < lines.size() ? lines.at(n) : QString();
}

} // namespace

const TagLibrary::Entry &TagLibrary::entry(int r)
{
    Q_ASSERT(r >= 1 && r <= EntryCount);
    // Entry r is stored at index r - 1; the assert guards only debug builds.
    return s_entries[r - 1];
}

QString TagLibrary::name(int r)
{
    return QLatin1String(entry(r).name);
}

QStringList TagLibrary::names()
{
    QStringList out;
    out.reserve(EntryCount);
    for (const Entry &e : s_entries)
        out << QLatin1String(e.name);
    return out;
}

int TagLibrary::numberOf(const QString &name)
{
    // Linear search over all 100 names; the comparison is exact and case-sensitive.
    for (int r = 1; r <= EntryCount; ++r) {
        if (name == QLatin1String(s_entries[r - 1].name))
            return r;
    }
    return 0;
}

QStringList TagLibrary::defaultLines()
{
    QStringList out;
    out.reserve(EntryCount * LinesPerEntry);
    for (const Entry &e : s_entries) {
        out << QLatin1String(e.wider) << QString::number(e.widerBack)
            << QLatin1String(e.narrower) << QString::number(e.narrowerBack);
    }
    return out;
}

QString TagLibrary::defaultMarks()
{
    return QString(EntryCount, u'+');
}

TagLibrary::Form TagLibrary::formForMark(const QString &mark)
{
    return mark == QLatin1String("+") ? Form::Wider : Form::Narrower;
}

QString TagLibrary::toggledMark(const QString &cell)
{
    if (cell == QLatin1String("+"))
        return QStringLiteral("-");
    if (cell == QLatin1String("-"))
        return QStringLiteral("+");
    return cell;
}

QString TagLibrary::markOf(const QString &marksLine, int r)
{
    if (r < 1 || r > marksLine.size())
        return QStringLiteral("+");
    // With marksLine "+-", r = 1 gives "+", r = 2 gives "-", and r = 3 falls past the end and
    // gives "+".
    return marksLine.mid(r - 1, 1);
}

QStringList TagLibrary::marksFromLine(const QString &marksLine)
{
    QStringList out;
    out.reserve(EntryCount);
    for (int r = 1; r <= EntryCount; ++r)
        out << markOf(marksLine, r);
    return out;
}

QString TagLibrary::lineFromMarks(const QStringList &cells)
{
    QString out;
    out.reserve(EntryCount);
    for (int r = 1; r <= EntryCount; ++r) {
        // Missing cells and empty cells become "+". A longer cell keeps only its first character,
        // so the result is always 100 characters.
        const QString cell = r <= cells.size() ? cells.at(r - 1) : QString();
        out += cell.isEmpty() ? QChar(u'+') : cell.at(0);
    }
    return out;
}

TagLibrary::Insertion TagLibrary::insertion(const QStringList &lines, int r, Form form)
{
    Insertion ins;
    // An entry number out of range gives an empty text with no back-count.
    if (r < 1 || r > EntryCount)
        return ins;
    ins.text = lineAt(lines, textLine(r, form));
    ins.backCountText = lineAt(lines, backCountLine(r, form));
    ins.backCount = IntegerText::parse(ins.backCountText);
    return ins;
}

std::optional<int> TagLibrary::widerCaret(const QStringList &lines, int r)
{
    const Insertion ins = insertion(lines, r, Form::Wider);
    if (!ins.backCount)
        return std::nullopt;
    // A back-count beyond the text would put the caret outside it.
    return qBound(0, int(ins.text.size()) - *ins.backCount, int(ins.text.size()));
}
