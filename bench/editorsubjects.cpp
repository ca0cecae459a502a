/*
 * Wraps a colouring editor with HTML rules, a bare QPlainTextEdit with no wrap and a permanent
 * vertical bar, and, when ZENTREL_BENCH_QSCINTILLA is defined, QsciScintilla with its HTML lexer
 * behind one EditorSubject interface, so benchmarks drive each the same way. Every subject shows
 * its editor at 900 by 700 in the same monospace font and processes pending events on
 * construction. The shared typeKey and paint rely on each subject's widget, viewport and caretRow,
 * and repaint at once so the cost falls inside the caller's timer. make returns null for
 * QScintilla in builds without it, and available reports this in advance.
 */
#include "editorsubjects.h"

#include "editor/tcolormemo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

#ifdef ZENTREL_BENCH_QSCINTILLA
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>
#endif

#include <algorithm>

namespace {

const QSize editorSize(900, 700);

QFont editorFont()
{
    return QFont(QStringLiteral("DejaVu Sans Mono"), 10);
}

class PlainSubject : public EditorSubject
{
public:
    // Takes ownership of the given editor, which is deleted with the subject.
    explicit PlainSubject(QPlainTextEdit *e) : m_edit(e)
    {
        m_edit->setFont(editorFont());
        m_edit->resize(editorSize);
        m_edit->show();
        QApplication::processEvents();
    }
    QWidget *widget() override { return m_edit.get(); }
    QWidget *viewport() override { return m_edit->viewport(); }
    QScrollBar *horizontalBar() override { return m_edit->horizontalScrollBar(); }
    void setText(const QString &text) override { m_edit->setPlainText(text); }
    void setCaret(int position) override
    {
        QTextCursor c(m_edit->document());
        c.setPosition(position);
        m_edit->setTextCursor(c);
        m_edit->ensureCursorVisible();
    }
    // The character count includes the final paragraph separator, hence minus one; an empty
    // document gives 0.
    int textLength() override { return m_edit->document()->characterCount() - 1; }
    // The caret's row across the full viewport width, the strip a typed character changes.
    QRect caretRow() override
    {
        const QRect caret = m_edit->cursorRect();
        return QRect(0, caret.top(), m_edit->viewport()->width(), caret.height());
    }

private:
    std::unique_ptr<QPlainTextEdit> m_edit;
};

#ifdef ZENTREL_BENCH_QSCINTILLA
class ScintillaSubject : public EditorSubject
{
public:
    ScintillaSubject()
        : m_edit(std::make_unique<QsciScintilla>())
    {
        m_edit->setUtf8(true);
        // The lexer is parented to the editor, so the editor deletes it.
        m_lexer = new QsciLexerHTML(m_edit.get());
        m_lexer->setFont(editorFont());
        m_edit->setLexer(m_lexer);
        m_edit->setWrapMode(QsciScintilla::WrapNone);
        m_edit->resize(editorSize);
        m_edit->show();
        QApplication::processEvents();
    }
    QWidget *widget() override { return m_edit.get(); }
    QWidget *viewport() override { return m_edit->viewport(); }
    QScrollBar *horizontalBar() override { return m_edit->horizontalScrollBar(); }
    void setText(const QString &text) override { m_edit->setText(text); }
    void setCaret(int position) override
    {
        // Scintilla counts bytes of UTF-8.
        const long at = m_edit->SendScintilla(QsciScintillaBase::SCI_POSITIONRELATIVE, 0UL, long(position));
        m_edit->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, at);
    }
    int textLength() override
    {
        // Counts characters over the whole byte length, so the result matches PlainSubject's
        // character-based length.
        return int(m_edit->SendScintilla(QsciScintillaBase::SCI_COUNTCHARACTERS, 0UL,
                                         long(m_edit->length())));
    }
    QRect caretRow() override
    {
        const long pos = m_edit->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
        const int y = int(m_edit->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, pos));
        const int h = int(m_edit->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0));
        return QRect(0, y, m_edit->viewport()->width(), h);
    }

private:
    std::unique_ptr<QsciScintilla> m_edit;
    QsciLexerHTML *m_lexer;
};
#endif

} // namespace

std::unique_ptr<EditorSubject> EditorSubject::make(Kind kind)
{
    switch (kind) {
    case Colouring: {
        auto *memo = new TColorMemo;
        memo->useHtmlRules();
        return std::make_unique<PlainSubject>(memo);
    }
    case Bare: {
        // The same base settings as the colouring editor.
        auto *bare = new QPlainTextEdit;
        bare->setLineWrapMode(QPlainTextEdit::NoWrap);
        bare->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return std::make_unique<PlainSubject>(bare);
    }
    case Scintilla:
#ifdef ZENTREL_BENCH_QSCINTILLA
        return std::make_unique<ScintillaSubject>();
#else
        return nullptr;
#endif
    }
    // Reached only with a value outside the enumeration.
    return nullptr;
}

bool EditorSubject::available(Kind kind)
{
#ifdef ZENTREL_BENCH_QSCINTILLA
    Q_UNUSED(kind);
    return true;
#else
    return kind != Scintilla;
#endif
}

QString EditorSubject::name(Kind kind)
{
    switch (kind) {
    case Colouring:
        return QStringLiteral("colouring editor");
    case Bare:
        return QStringLiteral("bare QPlainTextEdit");
    case Scintilla:
        return QStringLiteral("QScintilla");
    }
    return {};
}

void EditorSubject::typeKey()
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(widget(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(widget(), &release);
    // The synchronous repaint of the caret row keeps the visible update inside the caller's timing
    // instead of leaving it to a later paint event.
    viewport()->repaint(caretRow());
}

void EditorSubject::paint()
{
    // Pending events run first, so earlier queued work is not charged to the repaint that follows.
    QApplication::processEvents();
    viewport()->repaint();
}

// Sorts a copy and takes the upper middle element: {4, 1, 3, 2} sorts to 1, 2, 3, 4 and gives 3;
// an empty vector gives 0.
double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
