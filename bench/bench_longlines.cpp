// Minified pages: the whole page on one line of 10 KB to 10 MB. The colouring editor
// against the bare QPlainTextEdit measured in the same run (and QScintilla with its HTML
// lexer as a second baseline): open to first paint, a key press at the start, middle and
// end of the line, scrolling to the end of the line, and the memory a page takes.
#include "benchregistry.h"
#include "editorsubjects.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <malloc.h>

namespace {

// Generated minified HTML of about the given length, on one line.
QString minifiedPage(int length)
{
    QString out;
    out.reserve(length + 400);
    out += QLatin1String("<!DOCTYPE html><HTML><HEAD><TITLE>Sivu</TITLE>"
                         "<STYLE>body{color:#333}a{color:#06C}</STYLE></HEAD><BODY>");
    for (int i = 0; out.size() < length; ++i) {
        const QString n = QString::number(i);
        switch (i % 4) {
        case 0:
            out += QLatin1String("<DIV CLASS=\"item\"><A HREF=\"sivu") + n
                   + QLatin1String(".htm\" TITLE=\"P&auml;iv&auml;n linkki\">Linkki ") + n
                   + QLatin1String("</A></DIV>");
            break;
        case 1:
            out += QLatin1String("<SPAN STYLE=\"color:#FF8800\">Teksti&auml; &amp; &ouml;ljy ")
                   + n + QLatin1String("</SPAN><!-- osa ") + n + QLatin1String(" -->");
            break;
        case 2:
            out += QLatin1String("<TABLE BORDER=\"1\"><TR><TD BGCOLOR=\"#FFCC00\">Solu ") + n
                   + QLatin1String("</TD></TR></TABLE>");
            break;
        default:
            out += QLatin1String("<P>Pelkk&auml;&auml; teksti&auml; rivill&auml; ") + n
                   + QLatin1String(" ja <B>lihavaa</B>.</P>");
        }
    }
    out += QLatin1String("</BODY></HTML>");
    return out;
}

QString sizeLabel(int length)
{
    return length >= 1000000 ? QStringLiteral("%1 MB").arg(length / 1000000)
                             : QStringLiteral("%1 KB").arg(length / 1000);
}

// Bytes the heap hands out at the moment.
double heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd);
}

double ms(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

struct Subjects {
    std::vector<EditorSubject::Kind> kinds;
    std::vector<std::unique_ptr<EditorSubject>> editors;

    Subjects()
    {
        for (auto k : {EditorSubject::Colouring, EditorSubject::Bare, EditorSubject::Scintilla})
            if (EditorSubject::available(k)) {
                kinds.push_back(k);
                editors.push_back(EditorSubject::make(k));
            }
    }
};

// Prints the figure of every editor, the colouring editor's ratio to the bare widget
// (with the goal when there is one) and QScintilla's.
void report(BenchContext &ctx, const QString &what, const Subjects &s,
            const std::vector<double> &values, double goal)
{
    double colouring = 0, bare = 0;
    for (size_t i = 0; i < s.kinds.size(); ++i) {
        ctx.figure(QStringLiteral("%1, %2").arg(what, EditorSubject::name(s.kinds[i])), values[i],
                   QStringLiteral("ms"));
        if (s.kinds[i] == EditorSubject::Colouring)
            colouring = values[i];
        if (s.kinds[i] == EditorSubject::Bare)
            bare = values[i];
    }
    ctx.figure(QStringLiteral("%1, ratio").arg(what), colouring / bare, QStringLiteral("x"), goal);
    for (size_t i = 0; i < s.kinds.size(); ++i)
        if (s.kinds[i] == EditorSubject::Scintilla)
            ctx.figure(QStringLiteral("%1, QScintilla ratio").arg(what), values[i] / bare,
                       QStringLiteral("x"));
}

} // namespace

ZENTREL_BENCH(benchOneLinePages, "editor one-line pages")
{
    const std::vector<int> lengths = ctx.quick ? std::vector<int>{10000, 100000, 1000000}
                                               : std::vector<int>{10000, 100000, 1000000, 10000000};
    for (int length : lengths) {
        const QString label = sizeLabel(length);
        const QString page = minifiedPage(length);
        Subjects s;
        const size_t n = s.editors.size();
        QElapsedTimer t;

        // Open to first paint; the editors take turns at going first.
        std::vector<std::vector<double>> open(n);
        for (int round = 0; round < 3; ++round)
            for (size_t k = 0; k < n; ++k) {
                EditorSubject *e = s.editors[(k + size_t(round)) % n].get();
                e->setText(QString());
                e->paint();
                t.start();
                e->setText(page);
                e->paint();
                open[(k + size_t(round)) % n].push_back(ms(t));
            }
        std::vector<double> values;
        for (const auto &v : open)
            values.push_back(medianOf(v));
        report(ctx, QStringLiteral("open to first paint, %1").arg(label), s, values, 1.10);

        // A key press at the start, in the middle and at the end of the line.
        const std::pair<const char *, double> places[] = {{"start", 0}, {"middle", 0.5}, {"end", 1}};
        // The editors take turns, so that a slower stretch of the machine falls on all.
        for (const auto &[place, fraction] : places) {
            for (auto &e : s.editors) {
                e->setCaret(int(e->textLength() * fraction));
                e->paint();
            }
            std::vector<std::vector<double>> presses(n);
            double spent = 0;
            for (size_t round = 0; round < 5 || (round < 15 && spent < 1000 * double(n)); ++round)
                for (size_t k = 0; k < n; ++k) {
                    const size_t which = (k + round) % n;
                    QApplication::processEvents();
                    t.start();
                    s.editors[which]->typeKey();
                    presses[which].push_back(ms(t));
                    spent += presses[which].back();
                }
            values.clear();
            for (const auto &v : presses)
                values.push_back(medianOf(v));
            report(ctx, QStringLiteral("key press at the %1, %2").arg(QLatin1String(place), label),
                   s, values, 1.10);
        }

        // From the start of the line straight to its end: the first time, and again.
        std::vector<double> first, again;
        for (auto &e : s.editors) {
            std::vector<double> times;
            for (int round = 0; round < 3; ++round) {
                e->horizontalBar()->setValue(0);
                e->paint();
                t.start();
                e->horizontalBar()->setValue(e->horizontalBar()->maximum());
                e->viewport()->repaint();
                times.push_back(ms(t));
            }
            first.push_back(times.front());
            again.push_back(medianOf({times.begin() + 1, times.end()}));
        }
        report(ctx, QStringLiteral("scroll to the line's end, first time, %1").arg(label), s,
               first, -1);
        report(ctx, QStringLiteral("scroll to the line's end, again, %1").arg(label), s, again, -1);
    }

    // Memory: the heap that a freshly opened, painted and once-typed-in page holds.
    const int length = ctx.quick ? 2000000 : 20000000;
    double colouring = 0, bare = 0;
    for (auto kind : {EditorSubject::Bare, EditorSubject::Colouring, EditorSubject::Scintilla}) {
        if (!EditorSubject::available(kind))
            continue;
        malloc_trim(0);
        const double before = heapInUse();
        double used;
        {
            auto e = EditorSubject::make(kind);
            {
                const QString page = minifiedPage(length);
                e->setText(page);
            }
            e->paint();
            e->setCaret(length / 2);
            e->paint();
            e->typeKey();
            used = (heapInUse() - before) / 1e6;
        }
        ctx.figure(QStringLiteral("memory, one-line %1, %2").arg(sizeLabel(length), EditorSubject::name(kind)),
                   used, QStringLiteral("MB"));
        if (kind == EditorSubject::Bare)
            bare = used;
        if (kind == EditorSubject::Colouring)
            colouring = used;
    }
    ctx.figure(QStringLiteral("memory, one-line %1, ratio").arg(sizeLabel(length)), colouring / bare,
               QStringLiteral("x"), 1.5);
}
