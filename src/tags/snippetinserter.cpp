/*
 * Inserts snippets into editors: the lookup overloads find a template through Snippets and hand it
 * to insert, which sends frame templates to insertFrames and every other template through an
 * EditorOps on the current editor into insertInto. insertInto is static, so it can also run on an
 * EditorOps the caller already holds.
 */
#include "tags/snippetinserter.h"

#include "host/editorops.h"

#include <QPlainTextEdit>

SnippetInserter::SnippetInserter(QPlainTextEdit *editor, NewDocumentFn newDocument)
    : m_editor(editor), m_newDocument(std::move(newDocument))
{
}

// Returns false without touching any editor when the group has no such row.
bool SnippetInserter::insert(const QString &group, int row) const
{
    const SnippetTemplate *snippet = Snippets::byKey(group, row);
    if (!snippet)
        return false;
    insert(*snippet);
    return true;
}

bool SnippetInserter::insertByName(const QString &group, const QString &name) const
{
    const SnippetTemplate *snippet = Snippets::find(group, name);
    if (!snippet)
        return false;
    insert(*snippet);
    return true;
}

void SnippetInserter::insert(const SnippetTemplate &snippet) const
{
    if (snippet.placement == SnippetPlacement::NewDocuments) {
        insertFrames(snippet);
        return;
    }
    // With no current editor nothing is inserted, yet the lookup overloads still return true.
    if (!m_editor)
        return;
    EditorOps ops(m_editor);
    insertInto(ops, snippet);
}

void SnippetInserter::insertInto(EditorOps &ops, const SnippetTemplate &snippet)
{
    if (snippet.placement == SnippetPlacement::NewDocuments) {
        for (const QString &doc : snippet.documents)
            ops.setSelText(doc);
        return;
    }
    ops.setSelText(snippet.text);
    // After setSelText the caret sits right after the inserted text, so SelStart is its end; with
    // end 50 and back 3 the caret moves to 47, and Select with length 2 then covers characters 47
    // and 48.
    const int end = ops.SelStart();
    switch (snippet.placement) {
    case SnippetPlacement::Caret:
        ops.setSelStart(end - snippet.back);
        break;
    case SnippetPlacement::Select:
        ops.setSelStart(end - snippet.back);
        ops.setSelLength(snippet.length);
        break;
    case SnippetPlacement::None:
    case SnippetPlacement::NewDocuments:
        break;
    }
}

void SnippetInserter::insertFrames(const SnippetTemplate &snippet) const
{
    QPlainTextEdit *target = m_editor;
    // opened turns false at the first failed open and stays false, so the callback is not asked
    // again and the remaining files all go into the last editor that took one.
    bool opened = true;
    for (const QString &doc : snippet.documents) {
        // Once the document places run out, the rest go into the current document.
        QPlainTextEdit *fresh = (opened && m_newDocument) ? m_newDocument() : nullptr;
        if (fresh)
            target = fresh;
        else
            opened = false;
        // With no current editor and no new document, the loop stops and the remaining files are
        // dropped.
        if (!target)
            return;
        EditorOps ops(target);
        ops.setSelText(doc);
    }
}
