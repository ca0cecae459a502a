#pragma once
// The editor operations every insertion command goes through. Positions count a line
// break as two characters (CR LF); texts given and returned use CR LF line breaks.
#include <QString>

class QPlainTextEdit;

class EditorOps
{
public:
    explicit EditorOps(QPlainTextEdit *editor) : m_editor(editor) {}

    QPlainTextEdit *editor() const { return m_editor; }

    int SelStart() const;
    // Removes the selection and puts the caret there.
    void setSelStart(int pos);
    int SelLength() const;
    // Selects that many characters from SelStart on.
    void setSelLength(int length);
    QString SelText() const;
    // Replaces the selection (or inserts at the caret); the caret ends after the text.
    void setSelText(const QString &text);
    QString Text() const;
    void setText(const QString &text);
    // Adds a line and its break at the end; the caret ends after it.
    void appendLine(const QString &line);
    void SetFocus();
    int CaretLine() const;
    int CaretColumn() const;

    // The three insertion patterns.
    void insertAtCaret(const QString &text);
    void insertPair(const QString &open, const QString &close);
    // Wraps a non-empty selection and leaves the wrapped text selected; with nothing
    // selected it inserts the pair with the caret between.
    void wrapSelection(const QString &open, const QString &close);
    // Inserts a text and moves the caret back from its end (a back-count).
    void insertWithBackCount(const QString &text, int back);

    // CR LF length of a text (CR LF pairs count two, a lone LF or CR counts two as well,
    // since it becomes a line break in the editor).
    static int crlfLength(const QString &text);

private:
    QPlainTextEdit *m_editor;
};
