#include "host/editorops.h"

#include "base/textpositions.h"

#include <QPlainTextEdit>
#include <QTextBlock>

int EditorOps::SelStart() const
{
    QTextCursor c = m_editor->textCursor();
    // selectionStart is the lower end whichever way the selection was made.
    return TextPositions::toCrlf(m_editor->document(), c.selectionStart());
}

void EditorOps::setSelStart(int pos)
{
    QTextCursor c = m_editor->textCursor();
    c.setPosition(TextPositions::toDocument(m_editor->document(), pos));
    m_editor->setTextCursor(c);
}

int EditorOps::SelLength() const
{
    QTextCursor c = m_editor->textCursor();
    const QTextDocument *doc = m_editor->document();
    // Both ends are converted separately, so a selected line break counts two: selecting "a", a
    // break and "b" gives 4.
    return TextPositions::toCrlf(doc, c.selectionEnd())
        - TextPositions::toCrlf(doc, c.selectionStart());
}

void EditorOps::setSelLength(int length)
{
    const QTextDocument *doc = m_editor->document();
    QTextCursor c = m_editor->textCursor();
    int start = c.selectionStart();
    int startCrlf = TextPositions::toCrlf(doc, start);
    // The length is added in CR LF units to the converted start; a negative length counts as 0 and
    // leaves an empty selection.
    int end = TextPositions::toDocument(doc, startCrlf + std::max(0, length));
    // Setting the plain position first, then the end with KeepAnchor, makes the selection run
    // forward from start.
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    m_editor->setTextCursor(c);
}

QString EditorOps::SelText() const
{
    return TextPositions::toCrlfText(m_editor->textCursor().selectedText());
}

void EditorOps::setSelText(const QString &text)
{
    QTextCursor c = m_editor->textCursor();
    c.insertText(TextPositions::toEditorText(text));
    m_editor->setTextCursor(c);
}

QString EditorOps::Text() const
{
    return TextPositions::crlfText(m_editor->document());
}

void EditorOps::setText(const QString &text)
{
    m_editor->setPlainText(TextPositions::toEditorText(text));
}

void EditorOps::appendLine(const QString &line)
{
    QTextCursor c(m_editor->document());
    c.movePosition(QTextCursor::End);
    // The cursor is made on the document rather than taken from the editor, so the caret's old
    // position does not matter.
    c.insertText(TextPositions::toEditorText(line) + QLatin1Char('\n'));
    m_editor->setTextCursor(c);
}

void EditorOps::SetFocus()
{
    m_editor->setFocus(Qt::OtherFocusReason);
}

int EditorOps::CaretLine() const
{
    // Line and column come from document blocks, counted from zero, with no CR LF conversion.
    return m_editor->textCursor().blockNumber();
}

int EditorOps::CaretColumn() const
{
    return m_editor->textCursor().positionInBlock();
}

void EditorOps::insertAtCaret(const QString &text)
{
    setSelText(text);
}

void EditorOps::insertPair(const QString &open, const QString &close)
{
    setSelText(open + close);
    // The caret lands after open + close, and stepping back by the CR LF length of close puts it
    // between them: for "<b>" and "</b>" that is 4 back.
    setSelStart(SelStart() - crlfLength(close));
}

void EditorOps::wrapSelection(const QString &open, const QString &close)
{
    int n = SelLength();
    if (n <= 0) {
        insertPair(open, close);
        return;
    }
    // The selection may run either way; the pattern works from its start. One replacement,
    // so one undo step takes the whole wrapping back.
    const int start = SelStart();
    setSelText(open + SelText() + close);
    setSelStart(start + crlfLength(open));
    // For example, with "abc" selected at 10, wrapping in "<b>" and "</b>" writes "<b>abc</b>",
    // then selects from 13 for 3 characters.
    setSelLength(n);
}

void EditorOps::insertWithBackCount(const QString &text, int back)
{
    setSelText(text);
    // back is counted in CR LF units, like SelStart.
    setSelStart(SelStart() - back);
}

int EditorOps::crlfLength(const QString &text)
{
    int n = 0;
    for (int i = 0; i < text.size(); ++i) {
        QChar ch = text.at(i);
        // A CR followed by LF is one break and counts two, and its LF is skipped. U+2029 is the
        // paragraph separator that QTextCursor::selectedText uses for breaks.
        if (ch == QLatin1Char('\r')) {
            n += 2;
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (ch == QLatin1Char('\n') || ch == QChar(0x2029)) {
            n += 2;
        } else {
            ++n;
        }
    }
    return n;
}
