// Snippet insertion into a long document and painting of the gradient bar.
#include "benchregistry.h"

#include "host/editorops.h"
#include "controls/tenhpanel.h"
#include "tags/snippetinserter.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>

ZENTREL_BENCH(benchSnippetInsert, "snippets: insert into a long document")
{
    // Line count of the generated document; every line ends in CRLF.
    const int lines = ctx.quick ? 2000 : 20000;
    QString text;
    for (int i = 0; i < lines; ++i)
        text += QStringLiteral("<P>Rivi %1 tekstiä &auml;&ouml;</P>\r\n").arg(i);
    QPlainTextEdit editor;
    EditorOps ops(&editor);
    ops.setText(text);
    SnippetInserter inserter(&editor);
    const QList<SnippetTemplate> &all = Snippets::all();
    int inserted = 0;
    QElapsedTimer timer;
    timer.start();
    for (const SnippetTemplate &t : all) {
        // Templates placed only in new documents are skipped and do not count toward the average.
        if (t.placement == SnippetPlacement::NewDocuments)
            continue;
        // Near the end, where converting positions costs the most.
        ops.setSelStart(ops.Text().size() - 10);
        inserter.insert(t);
        ++inserted;
    }
    // Milliseconds per inserted snippet, averaged over all inserted templates.
    const double ms = timer.nsecsElapsed() / 1e6 / inserted;
    ctx.figure(QStringLiteral("one snippet at the end of %1 lines").arg(lines), ms,
               QStringLiteral("ms"), 100);
}

ZENTREL_BENCH(benchGradientPaint, "snippets: gradient bar paint")
{
    TEnhPanel panel;
    panel.resize(ctx.quick ? 640 : 1920, 30);
    panel.setColorStart(Colors::clNavy);
    panel.setColorEnd(Colors::clSilver);
    panel.setCaption(QStringLiteral("Painikkeet"));
    panel.setStyle3D(leLowered);
    const int rounds = 200;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        panel.grab();
    const double ms = timer.nsecsElapsed() / 1e6 / rounds;
    // The goal is 16 ms, the length of one frame.
    ctx.figure(QStringLiteral("paint of a %1 x 30 bar").arg(panel.width()), ms,
               QStringLiteral("ms"), 16, QStringLiteral("<= 16 (one frame)"));
}
