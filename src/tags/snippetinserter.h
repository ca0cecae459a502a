#pragma once
// Puts a snippet into the current document and places the caret or selects its
// placeholder. The frame templates open a new document for each of their files through a
// callback that the main window supplies.
#include "tags/snippets.h"

#include <functional>

class EditorOps;
class QPlainTextEdit;

class SnippetInserter
{
public:
    // Opens a new blank document, makes it current and returns the editor that now shows
    // it (empty); nullptr when no document can be opened.
    using NewDocumentFn = std::function<QPlainTextEdit *()>;

    // `editor` shows the current document.
    explicit SnippetInserter(QPlainTextEdit *editor, NewDocumentFn newDocument = {});

    void setEditor(QPlainTextEdit *editor) { m_editor = editor; }
    void setNewDocument(NewDocumentFn newDocument) { m_newDocument = std::move(newDocument); }

    // Insert snippet (group, row); false when there is no such snippet.
    bool insert(const QString &group, int row) const;
    // The same, found by its name as the tag panel lists it.
    bool insertByName(const QString &group, const QString &name) const;
    void insert(const SnippetTemplate &snippet) const;

    // An ordinary snippet into one editor: replaces the selection, then places the caret
    // or selection. Frame templates go in one after another, with the caret after them.
    static void insertInto(EditorOps &ops, const SnippetTemplate &snippet);

private:
    void insertFrames(const SnippetTemplate &snippet) const;

    QPlainTextEdit *m_editor;
    NewDocumentFn m_newDocument;
};
