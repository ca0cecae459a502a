/*
 * Maps shortcut tags to their settings lines, panel rows and Alt letters, and reads lists of lines
 * without indexing outside them.
 */
#include "tags/shortcuttags.h"

#include "base/integertext.h"

#include <QtGlobal>

namespace {

constexpr char RowLetters[] = "ASDFGHZXCVBN";

QString lineAt(const QStringList &lines, int n)
{
    return n >= 0 && n < lines.size() ? lines.at(n) : QString();
}

} // namespace

int ShortcutTags::rowOfKey(int key)
{
    // Qt key codes of letters equal their upper-case character codes, so 'D' gives row 3; a
    // lower-case code matches nothing.
    for (int i = 0; i < Count; ++i) {
        if (key == RowLetters[i])
            return i + 1;
    }
    return 0;
}

QChar ShortcutTags::letterOfRow(int row)
{
    return row >= 1 && row <= Count ? QChar(QLatin1Char(RowLetters[row - 1])) : QChar();
}

QStringList ShortcutTags::texts(const QStringList &lines)
{
    QStringList out;
    for (int k = 1; k <= Count; ++k)
        out << lineAt(lines, textLine(k));
    return out;
}

TagLibrary::Insertion ShortcutTags::insertion(const QStringList &lines, int k)
{
    TagLibrary::Insertion ins;
    // Outside 1 to 12 the default-built Insertion comes back unchanged.
    if (k < 1 || k > Count)
        return ins;
    ins.text = lineAt(lines, textLine(k));
    ins.backCountText = lineAt(lines, backCountLine(k));
    ins.backCount = IntegerText::parse(ins.backCountText);
    return ins;
}

int ShortcutTags::backCountFor(const QString &text, int caret)
{
    // The caret is bounded first. For a text of 7 characters, caret 3 gives 4, caret 99 gives 0
    // and caret -1 gives 7.
    return int(text.size()) - qBound(0, caret, int(text.size()));
}
