// The colouring editor against a bare QPlainTextEdit of the same size and font, on
// generated HTML of growing length: a keystroke, the caret-line rescan, and the first
// paint after jumping to the end. QScintilla with its HTML lexer types on the same text
// as a second baseline.
#include "benchregistry.h"
#include "editorsubjects.h"

#include "editor/tcolormemo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

QString generatedLines(int count)
{
    static const char *patterns[] = {
        "<!-- osa %1 -->",
        "<TABLE BORDER=\"1\" WIDTH=\"100%\"><TR><TD BGCOLOR=\"#FFCC00\">Solu %1</TD></TR>",
        "<TR><TD><A HREF=\"sivu%1.htm\">P&auml;iv&auml;n linkki</A></TD><TD>&copy; 2003</TD></TR>",
        "</TABLE>",
        "<P>Teksti&auml; rivill&auml; %1, jossa on <B>lihavaa</B> ja <I>kursiivia</I> tekstiä.</P>",
        "<FONT FACE=\"Arial\" COLOR=\"#FF8800\" SIZE=\"2\">Tervetuloa &ouml;&auml;&aring; %1</FONT>",
        "Pelkk&auml;&auml; teksti&auml; ilman tageja rivill&auml; %1 ja vähän lisää sanoja.",
        "<IMG SRC=\"./Kuvat/kuva%1.jpg\" ALT=\"Kuva\" WIDTH=\"120\" HEIGHT=\"80\">",
    };
    QString out;
    out.reserve(qsizetype(count) * 75);
    for (int i = 0; i < count; ++i) {
        if (i)
            out += QLatin1Char('\n');
        out += QString::fromUtf8(patterns[i % 8]).replace(QLatin1String("%1"), QString::number(i));
    }
    return out;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Pair {
    std::unique_ptr<TColorMemo> memo;
    std::unique_ptr<QPlainTextEdit> bare;

    explicit Pair(const QString &text)
        : memo(std::make_unique<TColorMemo>())
        , bare(std::make_unique<QPlainTextEdit>())
    {
        memo->useHtmlRules();
        // The same base settings as the colouring editor.
        bare->setLineWrapMode(QPlainTextEdit::NoWrap);
        bare->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        for (QPlainTextEdit *e : {static_cast<QPlainTextEdit *>(memo.get()), bare.get()}) {
            e->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
            e->resize(900, 700);
            e->setPlainText(text);
            e->show();
        }
        QApplication::processEvents();
    }
    // Puts the caret in the middle of a line in the middle of the document, on screen.
    static void placeCaret(QPlainTextEdit *e)
    {
        // A long text line of the same kind at every size.
        const int line = (e->document()->blockCount() / 2) / 8 * 8 + 4;
        const QTextBlock b = e->document()->findBlockByNumber(line);
        QTextCursor c(b);
        c.setPosition(b.position() + std::min(20, b.length() - 1));
        e->setTextCursor(c);
        e->verticalScrollBar()->setValue(std::max(0, line - 10));
        e->viewport()->repaint();
    }
};

void typeKey(QPlainTextEdit *e)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(e, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(e, &release);
}

} // namespace

ZENTREL_BENCH(benchEditorColouring, "editor colouring")
{
    const std::vector<int> sizes = ctx.quick ? std::vector<int>{1000, 100000}
                                             : std::vector<int>{1000, 100000, 1000000};
    const int reps = ctx.quick ? 60 : 200;
    double colour1k = 0;
    for (int lines : sizes) {
        const QString label = lines >= 1000000 ? QStringLiteral("%1M lines").arg(lines / 1000000)
                                               : QStringLiteral("%1k lines").arg(lines / 1000);
        const QString text = generatedLines(lines);
        Pair p(text);
        Pair::placeCaret(p.memo.get());
        Pair::placeCaret(p.bare.get());
        std::unique_ptr<EditorSubject> scintilla = EditorSubject::make(EditorSubject::Scintilla);
        if (scintilla) {
            scintilla->setText(text);
            scintilla->setCaret(p.memo->textCursor().position());
            scintilla->paint();
        }
        QElapsedTimer t;

        // Colouring work of one keystroke: the caret-line pass the change triggers and
        // the full pass of the following paint.
        std::vector<double> colouring, caretOnly, memoKey, bareKey, scintillaKey;
        for (int i = 0; i < reps; ++i) {
            p.memo->textCursor().insertText(QStringLiteral("a"));
            t.start();
            p.memo->DrawColors(true);
            p.memo->DrawColors(false);
            colouring.push_back(t.nsecsElapsed() / 1e3);
            p.memo->viewport()->repaint();
        }
        for (int i = 0; i < reps; ++i) {
            t.start();
            p.memo->DrawColors(true);
            caretOnly.push_back(t.nsecsElapsed() / 1e3);
        }
        // The whole keystroke: key event, insert, recolour, and the repaint of the caret
        // line that a typed character causes (done at once, not when the window system
        // gets round to it).
        for (int i = 0; i < reps; ++i) {
            for (int k = 0; k < 2; ++k) {
                QPlainTextEdit *e = k ? static_cast<QPlainTextEdit *>(p.memo.get()) : p.bare.get();
                QApplication::processEvents();
                t.start();
                typeKey(e);
                const QRect caret = e->cursorRect();
                e->viewport()->repaint(0, caret.top(), e->viewport()->width(), caret.height());
                (k ? memoKey : bareKey).push_back(t.nsecsElapsed() / 1e3);
            }
            if (scintilla) {
                QApplication::processEvents();
                t.start();
                scintilla->typeKey();
                scintillaKey.push_back(t.nsecsElapsed() / 1e3);
            }
        }
        const double c = median(colouring);
        if (lines == 1000)
            colour1k = c;
        ctx.figure(QStringLiteral("keystroke colouring work, %1").arg(label), c / 1000.0, "ms", 0.1);
        if (lines == 1000000 && colour1k > 0)
            ctx.figure(QStringLiteral("keystroke colouring, 1M / 1k"), c / colour1k, "x", 1.5);
        ctx.figure(QStringLiteral("caret line rescan, %1").arg(label), median(caretOnly), "us", 5);
        ctx.figure(QStringLiteral("whole keystroke, colouring editor, %1").arg(label),
                   median(memoKey) / 1000.0, "ms");
        ctx.figure(QStringLiteral("whole keystroke, bare QPlainTextEdit, %1").arg(label),
                   median(bareKey) / 1000.0, "ms");
        ctx.figure(QStringLiteral("whole keystroke ratio, %1").arg(label),
                   median(memoKey) / median(bareKey), "x", 1.10);
        if (scintilla) {
            ctx.figure(QStringLiteral("whole keystroke, QScintilla, %1").arg(label),
                       median(scintillaKey) / 1000.0, "ms");
            ctx.figure(QStringLiteral("whole keystroke, QScintilla ratio, %1").arg(label),
                       median(scintillaKey) / median(bareKey), "x");
        }
        scintilla.reset();

        if (lines != sizes.back())
            continue;
        // Jumping to places never shown before: the first (coloured) paint there. A few
        // jumps into the middle warm both editors up; then each measured jump goes to
        // fresh lines near the end (the first to the very end), the two editors taking
        // turns at going first.
        std::vector<double> memoJump, bareJump;
        const int warmups = 3;
        const int jumps = qEnvironmentVariableIntValue("ZENTREL_BENCH_JUMPS") > 0
                              ? qEnvironmentVariableIntValue("ZENTREL_BENCH_JUMPS")
                              : (ctx.quick ? 15 : 41);
        const int blocks = p.memo->document()->blockCount();
        for (int j = -warmups; j < jumps; ++j) {
            const int line = j < 0 ? blocks / 2 + j * 997 : blocks - 1 - j * 997;
            for (int turn = 0; turn < 2; ++turn) {
                const int k = (turn + j) & 1;
                QPlainTextEdit *e = k ? static_cast<QPlainTextEdit *>(p.memo.get()) : p.bare.get();
                e->moveCursor(QTextCursor::Start);
                e->viewport()->repaint();
                QApplication::processEvents();
                t.start();
                if (j == 0) {
                    e->moveCursor(QTextCursor::End);
                } else {
                    QTextCursor c(e->document()->findBlockByNumber(line));
                    e->setTextCursor(c);
                }
                e->ensureCursorVisible();
                e->viewport()->repaint();
                const double us = t.nsecsElapsed() / 1e3;
                if (j >= 0)
                    (k ? memoJump : bareJump).push_back(us);
            }
        }
        ctx.figure(QStringLiteral("jump to end, first paint, colouring editor, %1").arg(label),
                   median(memoJump) / 1000.0, "ms");
        ctx.figure(QStringLiteral("jump to end, first paint, bare QPlainTextEdit, %1").arg(label),
                   median(bareJump) / 1000.0, "ms");
        ctx.figure(QStringLiteral("jump to end, first paint ratio, %1").arg(label),
                   median(memoJump) / median(bareJump), "x", 1.10);
    }
}
