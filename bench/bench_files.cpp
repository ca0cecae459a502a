// Opening and saving large documents through the main window, side by side with a bare
// QPlainTextEdit doing the same work, and QScintilla (with its HTML lexer) opening them
// as a second baseline.
#include "benchregistry.h"
#include "editorsubjects.h"

#include "host/appservices.h"
#include "app/appwindows.h"
#include "host/prompts.h"
#include "app/tmainform.h"
#include "base/documentjournal.h"
#include "editor/tcolormemo.h"

#include <algorithm>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Answers every question with its first button; the benchmark asks none.
class SilentPrompts : public Prompts
{
public:
    // Returns Ok whenever the offered buttons include it and Yes otherwise, without showing a
    // dialog, so a question raised during loading or saving answers at once and adds no waiting to
    // the timed work.
    Button message(QWidget *, const QString &, const QString &, Icon, Buttons b) override
    {
        return (b & Ok) ? Ok : Yes;
    }
    // Each file, folder, font, colour, print and input request reports a cancel by returning
    // false, so any path that needs a user's choice stops there instead of blocking the event
    // loop.
    bool openFile(QWidget *, FileDialog &) override { return false; }
    bool saveFile(QWidget *, FileDialog &) override { return false; }
    bool openPicture(QWidget *, FileDialog &) override { return false; }
    bool folder(QWidget *, const QString &, QString &) override { return false; }
    bool font(QWidget *, QFont &, QColor &) override { return false; }
    bool colour(QWidget *, QColor &) override { return false; }
    bool print(QWidget *, QPrinter &) override { return false; }
    bool printerSetup(QWidget *, QPrinter &) override { return false; }
    bool input(QWidget *, const QString &, const QString &, QString &) override { return false; }
};

// Reports every detached start as successful without starting a process, so nothing outside the
// benchmark runs while the window is measured.
class NoLauncher : public ProgramLauncher
{
public:
    bool startDetached(const QString &, const QStringList &) override { return true; }
};

// Builds a page of at least the requested byte count: a fixed head, then numbered
// comment-and-table blocks with CRLF line ends, then the closing tags; the number in each block
// keeps no two blocks identical.
QByteArray generatedHtml(qint64 bytes)
{
    QByteArray out;
    out.reserve(bytes + 200);
    out += "<HTML>\r\n<HEAD>\r\n<TITLE>Testi</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n";
    int i = 0;
    // The size is checked only before each block, so the result overshoots the request by less
    // than one block plus the closing tags; the reserve's extra 200 bytes covers part of that.
    while (out.size() < bytes) {
        out += "<!-- osa ";
        out += QByteArray::number(i);
        out += " -->\r\n<TABLE BORDER=\"1\"><TR><TD><A HREF=\"sivu";
        out += QByteArray::number(i);
        out += ".htm\">P&auml;iv&auml;n linkki</A></TD><TD><FONT COLOR=\"#FF8800\">"
               "Teksti&auml; ja &ouml;</FONT></TD></TR></TABLE>\r\n";
        ++i;
    }
    out += "</BODY>\r\n</HTML>\r\n";
    return out;
}

// Time since the last start or restart in milliseconds, from nanoseconds divided by 1e6: 2,500,000
// ns reads 2.5.
double ms(QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

// The longest stretch in which the window's thread answered no timer: a tick is due every
// millisecond, so any longer gap is time the window could not repaint or take a key.
class FreezeWatch
{
public:
    // Ticks only arrive while the thread runs its event loop, so a blocking call such as a load
    // stretches the gap between two ticks; the first gap is counted from construction, where both
    // the clock and m_last start at zero.
    FreezeWatch()
    {
        m_timer.setInterval(1);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    // Includes the stretch from the last tick to now.
    double longestMs()
    {
        // The closing tick measures the stretch since the last timeout, so a freeze that lasts up
        // to this call is counted; nanoseconds become milliseconds.
        tick();
        return m_longest / 1e6;
    }

private:
    // Keeps the largest gap between consecutive ticks: ticks at 3 ms and then 153 ms make the
    // longest at least 150 ms.
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = qMax(m_longest, now - m_last);
        m_last = now;
    }
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

} // namespace

ZENTREL_BENCH(benchOpenSave, "files: open and save large documents")
{
    // Test mode sends standard-path lookups to test locations, and the data file lives in the
    // temporary directory, so the run leaves the user's own settings alone.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    SilentPrompts prompts;
    NoLauncher launcher;
    AppServices services{prompts, launcher, dir.filePath(QStringLiteral("Zentrel_data.dat"))};
    AppWindows windows(services);
    // Lets the newly built windows finish their queued setup before anything is timed.
    QCoreApplication::processEvents();
    TMainForm *w = windows.MainForm;
    w->resize(1000, 700);
    w->show();

    const QList<qint64> sizes = ctx.quick ? QList<qint64>{1'000'000, 10'000'000}
                                          : QList<qint64>{10'000'000, 100'000'000};
    for (qint64 size : sizes) {
        const QString label = QStringLiteral("%1 MB").arg(size / 1'000'000);
        // Each size reuses the same two paths, overwriting the previous size's files.
        const QString path = dir.filePath(QStringLiteral("iso.htm"));
        const QString barePath = dir.filePath(QStringLiteral("paljas.htm"));
        {
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write(generatedHtml(size));
        }

        // Both read the file once first so neither pays for a cold cache.
        {
            // Reading the whole file once puts it in the system's file cache, so the first timed
            // open, the bare widget's, is not the only one to read from disk.
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            f.readAll();
        }
        // Bare widget: read, decode, set the text; then join, encode and write.
        double bareOpen, bareSave, bareWrite;
        {
            QPlainTextEdit bare;
            // Sized and fonted like the main editor, so layout and paint cover the same visible
            // area in both.
            bare.resize(w->ColorMemo1->size());
            bare.setFont(w->ColorMemo1->font());
            bare.setLineWrapMode(QPlainTextEdit::NoWrap);
            bare.show();
            QElapsedTimer t;
            t.start();
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            bare.setPlainText(QString::fromUtf8(f.readAll()));
            // Processing events here puts the first layout and paint inside the bare open time, as
            // the program's open below also processes events before it is read.
            QCoreApplication::processEvents();
            bareOpen = ms(t);
            t.restart();
            // The raw text separates blocks with U+2029; splitting on it and joining with CRLF
            // restores the file's line ends, and one trailing CRLF is appended. Inside this block
            // w names the timer below, not the window.
            QString text = bare.document()->toRawText().split(QChar(0x2029)).join(QLatin1String("\r\n"));
            const QByteArray bytes = text.toUtf8() + "\r\n";
            // bareWrite covers only opening, writing and committing the file, while bareSave, on
            // the outer timer, also includes the join and encode above.
            QElapsedTimer w;
            w.start();
            QSaveFile out(barePath);
            out.open(QIODevice::WriteOnly);
            out.write(bytes);
            out.commit();
            bareWrite = ms(w);
            bareSave = ms(t);
        }

        // QScintilla: read, decode, set the text.
        double scintillaOpen = -1;
        // scintillaOpen stays -1 when no QScintilla subject can be made, which later suppresses
        // its two figures.
        if (auto scintilla = EditorSubject::make(EditorSubject::Scintilla)) {
            QElapsedTimer t;
            t.start();
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            scintilla->setText(QString::fromUtf8(f.readAll()));
            QCoreApplication::processEvents();
            scintillaOpen = ms(t);
        }

        // The program's own path: open through the document table, save through it.
        QElapsedTimer t;
        t.start();
        double openFreeze, saveFreeze;
        {
            // The watch lives only across the load, so openFreeze is the longest stretch of the
            // load with no timer tick; the outer timer keeps running to also cover the row update
            // and queued events.
            FreezeWatch watch;
            w->LoadDocument(path);
            openFreeze = watch.longestMs();
        }
        w->setOpenFilesRow(w->CurrentSlot(), path);
        QCoreApplication::processEvents();
        const double open = ms(t);
        // The save is timed on a document flagged as modified, the state it would be in after an
        // edit.
        w->Documents[w->CurrentSlot()].setModified(true);
        t.restart();
        {
            FreezeWatch watch;
            w->SaveDocument();
            saveFreeze = watch.longestMs();
        }
        const double save = ms(t);

        ctx.figure(QStringLiteral("open %1, bare QPlainTextEdit").arg(label), bareOpen, QStringLiteral("ms"));
        ctx.figure(QStringLiteral("open %1, Zentrel").arg(label), open, QStringLiteral("ms"));
        // Goals: open within 1.10 times the bare widget, save within 1.25 times the bare
        // join-encode-write, and no single freeze over 100 ms while opening.
        ctx.figure(QStringLiteral("open %1, ratio").arg(label), open / bareOpen, QStringLiteral("x"), 1.10);
        if (scintillaOpen >= 0) {
            ctx.figure(QStringLiteral("open %1, QScintilla").arg(label), scintillaOpen, QStringLiteral("ms"));
            ctx.figure(QStringLiteral("open %1, QScintilla ratio").arg(label), scintillaOpen / bareOpen,
                       QStringLiteral("x"));
        }
        ctx.figure(QStringLiteral("save %1, bare join-encode-write").arg(label), bareSave, QStringLiteral("ms"));
        ctx.figure(QStringLiteral("save %1, Zentrel").arg(label), save, QStringLiteral("ms"));
        ctx.figure(QStringLiteral("save %1, ratio").arg(label), save / bareSave, QStringLiteral("x"), 1.25);
        ctx.figure(QStringLiteral("open %1, longest freeze of the window").arg(label), openFreeze,
                   QStringLiteral("ms"), 100);
        ctx.figure(QStringLiteral("save %1, bare write alone").arg(label), bareWrite, QStringLiteral("ms"));
        // The goal for the save freeze is this round's bare write time, so the window may stall no
        // longer than a plain write of the same bytes takes.
        ctx.figure(QStringLiteral("save %1, longest freeze of the window").arg(label), saveFreeze,
                   QStringLiteral("ms"), bareWrite, QStringLiteral("<= the bare write"));
        // Leaves the slot empty and unmodified before the next, larger size is loaded into it.
        w->ColorMemo1->clear();
        w->Documents[w->CurrentSlot()].setModified(false);
    }
}

// Typing must cost the same with the journal on: a key press only restarts its timer, and the
// journal is written once the typing stops.
ZENTREL_BENCH(benchJournalTyping, "files: key press with the journal off and on")
{
    QStandardPaths::setTestModeEnabled(true);
    const qint64 size = ctx.quick ? 1'000'000 : 10'000'000;
    const int keys = ctx.quick ? 200 : 1000;
    const QString label = QStringLiteral("%1 MB").arg(size / 1'000'000);
    // Each twice, taking the better one, so the first round's warm-up counts for neither.
    double perKey[2] = {1e9, 1e9};
    double journalPass = 0;
    // Runs off, on, off, on; perKey is indexed by the state and keeps the smaller of its two
    // rounds, so the first round's warm-up does not count against either state.
    for (int on : {0, 1, 0, 1}) {
        QTemporaryDir dir;
        SilentPrompts prompts;
        NoLauncher launcher;
        // An empty journal path leaves the journal off; otherwise it goes into this round's own
        // temporary directory.
        AppServices services{prompts, launcher, dir.filePath(QStringLiteral("Zentrel_data.dat")),
                             on ? dir.filePath(QStringLiteral("journal")) : QString()};
        AppWindows windows(services);
        QCoreApplication::processEvents();
        TMainForm *w = windows.MainForm;
        w->resize(1000, 700);
        w->show();
        const QString path = dir.filePath(QStringLiteral("iso.htm"));
        {
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write(generatedHtml(size));
        }
        w->LoadDocument(path);
        w->setOpenFilesRow(w->CurrentSlot(), path);
        QCoreApplication::processEvents();
        w->ColorMemo1->setFocus();
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < keys; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QCoreApplication::sendEvent(w->ColorMemo1, &press);
            QCoreApplication::sendEvent(w->ColorMemo1, &release);
            // Processing events after every key puts any timer or queued work that a key press
            // starts inside the measured time.
            QCoreApplication::processEvents();
        }
        // Average per key of this round, e.g. 500 ms over 1000 keys gives 0.5 ms, kept only if
        // lower than the other round's.
        perKey[on] = std::min(perKey[on], ms(t) / keys);
        if (on) {
            // The window's work once the typing stops: the text is copied, a piece at a time
            // between the window's events, and handed to the worker.
            QTimer *timer = w->findChild<QTimer *>(QStringLiteral("journalTimer"));
            QTimer *copier = w->findChild<QTimer *>(QStringLiteral("journalCopier"));
            FreezeWatch watch;
            if (timer) {
                // Starting with zero interval fires the timer on the next event-loop pass instead
                // of after the typing pause; the loop then spins until both the timer and the
                // copier have stopped.
                timer->start(0);
                while (timer->isActive() || (copier && copier->isActive()))
                    QCoreApplication::processEvents();
            }
            journalPass = watch.longestMs();
            // Flushed after the measurement, so the worker's writing does not enter the freeze
            // figure.
            w->journal()->flush();
        }
        w->Documents[w->CurrentSlot()].setModified(false);
    }
    ctx.figure(QStringLiteral("key press in %1, journal off").arg(label), perKey[0], QStringLiteral("ms"));
    ctx.figure(QStringLiteral("key press in %1, journal on").arg(label), perKey[1], QStringLiteral("ms"));
    // The journal-on key press must stay within 1.10 times the journal-off one.
    ctx.figure(QStringLiteral("key press in %1, on/off ratio").arg(label), perKey[1] / perKey[0],
               QStringLiteral("x"), 1.10);
    ctx.figure(QStringLiteral("journal after typing stops, longest freeze of the window, %1").arg(label),
               journalPass, QStringLiteral("ms"));
}
