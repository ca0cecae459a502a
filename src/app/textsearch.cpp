/*
 * Runs case-sensitive searches in a QTextDocument. TextSearch remembers its last match in CR LF
 * positions, so findNext converts between those and the document's own positions. findNext carries
 * that state from call to call, while findFirst and replaceAll keep none.
 */
#include "app/textsearch.h"

#include "base/textpositions.h"

#include <QTextDocument>

QTextCursor TextSearch::findNext(QTextDocument *doc, const QString &what)
{
    if (doc->isEmpty() || what.isEmpty())
        return QTextCursor();
    // A match remembered in another document means nothing here, so the search restarts from the
    // start.
    if (doc != m_doc) {
        reset();
        m_doc = doc;
    }
    // nextStart is a CR LF position. It is turned into a document position for the search, and the
    // match is turned back afterwards.
    const int from = TextPositions::toDocument(doc, nextStart());
    QTextCursor match = doc->find(what, from, QTextDocument::FindCaseSensitively);
    if (match.isNull()) {
        notFound();
        return match;
    }
    const int start = TextPositions::toCrlf(doc, match.selectionStart());
    found(start, TextPositions::toCrlf(doc, match.selectionEnd()) - start);
    return match;
}

QTextCursor TextSearch::findFirst(QTextDocument *doc, const QString &what)
{
    if (doc->isEmpty() || what.isEmpty())
        return QTextCursor();
    return doc->find(what, 0, QTextDocument::FindCaseSensitively);
}

int TextSearch::replaceAll(QTextDocument *doc, const QString &what, const QString &with,
                           QTextCursor *last)
{
    if (doc->isEmpty() || what.isEmpty())
        return 0;
    QTextCursor edit(doc);
    edit.beginEditBlock();
    int count = 0;
    int from = 0;
    // The replacement is converted once, before the loop.
    const QString replacement = TextPositions::toEditorText(with);
    for (;;) {
        const QTextCursor match = doc->find(what, from, QTextDocument::FindCaseSensitively);
        if (match.isNull())
            break;
        edit.setPosition(match.selectionStart());
        edit.setPosition(match.selectionEnd(), QTextCursor::KeepAnchor);
        edit.insertText(replacement);
        from = edit.position();
        ++count;
    }
    edit.endEditBlock();
    // With no match at all, last is a cursor at position 0.
    if (last)
        *last = edit;
    return count;
}
