#pragma once
// The user's twelve shortcut tags: settings line 2(k - 1) holds the text of tag k and the
// next line its back-count. Tag k belongs to row k of a tag panel page and to the Alt key
// of that row's letter.
#include "settings/taglibrary.h"

#include <QString>
#include <QStringList>

class ShortcutTags
{
public:
    static constexpr int Count = 12;

    static constexpr int textLine(int k) { return 2 * (k - 1); }
    static constexpr int backCountLine(int k) { return 2 * (k - 1) + 1; }

    // The row (1 to 12) of a letter key A, S, D, F, G, H, Z, X, C, V, B, N given by its key
    // code (the upper-case letter); 0 for any other key.
    static int rowOfKey(int key);
    // The letter of a row, or a null character outside 1 to 12.
    static QChar letterOfRow(int row);

    // The twelve texts (lines 0, 2, ... 22); missing lines read as empty texts.
    static QStringList texts(const QStringList &lines);
    // Tag k as it is inserted: its text and back-count (empty when its line holds no
    // whole number).
    static TagLibrary::Insertion insertion(const QStringList &lines, int k);
    // The back-count of a text stored with the caret at `caret`: the characters after it.
    static int backCountFor(const QString &text, int caret);
};
