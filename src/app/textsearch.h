#pragma once
// Find and replace in a document, case sensitive. The find state is the start and length
// of the last match in CR LF positions; the next search starts after it, and a search
// that finds nothing starts the next one from the beginning.
#include <QString>
#include <QTextCursor>

class QTextDocument;

class TextSearch
{
public:
    int SelStart = 0;
    int SelLength = 0;

    // Where the next search starts.
    int nextStart() const { return SelLength != 0 ? SelStart + SelLength : 0; }
    void found(int start, int length) { SelStart = start; SelLength = length; }

    // Nothing found: the next search starts at the beginning.
    void notFound() { SelStart = 0; SelLength = 0; }
    // The text changed (an edit, or another document shown): start from the beginning.
    void reset() { notFound(); }

    // The next match after the last one, remembered as the last; a null cursor when there
    // is none (or nothing to search for).
    QTextCursor findNext(QTextDocument *doc, const QString &what);
    // The first match in the document; a null cursor when there is none.
    static QTextCursor findFirst(QTextDocument *doc, const QString &what);
    // Replaces every match in one undo step. The search goes on after each replacement, so
    // a replacement that holds the searched text is not replaced again. `with` may hold
    // CR LF line breaks. Returns the count; `last` ends after the last replacement.
    static int replaceAll(QTextDocument *doc, const QString &what, const QString &with,
                          QTextCursor *last = nullptr);

private:
    // The document of the last match; a search in another one starts from its beginning.
    const QTextDocument *m_doc = nullptr;
};
