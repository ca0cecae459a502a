#pragma once
// The editors that the editor benchmarks compare, behind one small interface: the
// colouring editor, the bare QPlainTextEdit it is built on (with the same base settings),
// and QScintilla with its HTML lexer when the benchmark was built with it.
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QScrollBar;

class EditorSubject
{
public:
    enum Kind { Colouring, Bare, Scintilla };

    virtual ~EditorSubject() = default;
    virtual QWidget *widget() = 0;
    virtual QWidget *viewport() = 0;
    virtual QScrollBar *horizontalBar() = 0;
    virtual void setText(const QString &text) = 0;
    // Caret at a character position, scrolled into view.
    virtual void setCaret(int position) = 0;
    virtual int textLength() = 0;
    // The caret's row on the viewport.
    virtual QRect caretRow() = 0;

    // Shown at the benchmarks' common size and font; null when the kind is not built in.
    static std::unique_ptr<EditorSubject> make(Kind kind);
    static QString name(Kind kind);
    static bool available(Kind kind);

    // A typed "a" (press and release) and the repaint of the caret's row that it causes,
    // done at once.
    void typeKey();
    // Everything pending handled, then the whole view painted.
    void paint();
};

// Median of the values.
double medianOf(std::vector<double> v);
