// Opening and saving big files through the main window: the text arrives whole in a
// document set up as a new one is, the status bar shows progress, Esc leaves the tab as it
// was, and a file that loses its end while it is read gives the read error and changes
// nothing.
#include "support/mainwindowtest.h"

#include "app/fileloading.h"
#include "base/documentjournal.h"
#include "base/documentloader.h"
#include "editor/glyphkeepinglayout.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QThread>
#include <QTimer>

#include <atomic>

#include <unistd.h>

namespace {

QByteArray bigPage(qint64 size)
{
    QByteArray out = "<HTML>\r\n<BODY>\r\n";
    for (int i = 0; out.size() < size; ++i)
        out += "<P>P\xC3\xA4iv\xC3\xA4 " + QByteArray::number(i) + "</P>\r\n";
    out += "</BODY>\r\n</HTML>\r\n";
    return out;
}

// What the tab shows, all of which an interrupted open must leave as it was.
struct TabState {
    QString text, fileName, caption, row, status;
    bool modified, undo;
    DocumentFile::Encoding encoding;
    int caret, top;
    const QTextDocument *document;
    bool operator==(const TabState &) const = default;
};

TabState tabState(TMainForm *w)
{
    const int slot = w->CurrentSlot();
    return {w->editor().Text(), w->Documents[slot].FileName, w->windowTitle(), w->CurrentRow(),
            w->StatusPanel0->text(), w->Documents[slot].Modified(),
            w->ColorMemo1->document()->isUndoAvailable(), w->Documents[slot].encoding,
            w->ColorMemo1->textCursor().position(), w->ColorMemo1->verticalScrollBar()->value(),
            w->ColorMemo1->document()};
}

// Waits on the loading thread, at most a while, until the window's thread has seen what
// it posted so far (posted events arrive in order).
void waitForWindow(TMainForm *w)
{
    auto seen = std::make_shared<std::atomic<bool>>(false);
    QMetaObject::invokeMethod(w, [seen] { *seen = true; }, Qt::QueuedConnection);
    QElapsedTimer waited;
    waited.start();
    while (!*seen && waited.elapsed() < 10'000)
        QThread::msleep(1);
}

// Presses Esc the way a user would, from any thread.
void pressEsc(TMainForm *w)
{
    QCoreApplication::postEvent(w->ColorMemo1, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
}

// An earlier document in the tab: a Windows-1252 file with an unsaved change, scrolled.
TabState prepareTab(AppFixture &f, TMainForm *w)
{
    w->show();
    const QString small = f.tempPath(QStringLiteral("Vanha.htm"));
    QByteArray lines;
    for (int i = 0; i < 300; ++i)
        lines += "<P>\xE4 " + QByteArray::number(i) + "</P>\r\n";
    writeFile(small, lines);
    w->OpenSelectedFile(small);
    w->ColorMemo1->moveCursor(QTextCursor::End);
    typeInEditor(w, QStringLiteral("ö"));
    w->ColorMemo1->setTopLine(120);
    w->MarkModified();
    w->StatusPanel0->setText(QStringLiteral("Rivi 2"));
    return tabState(w);
}

} // namespace

class TestFileLoading : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void bigFileOpensWholeWithProgress();
    void escLeavesTabAsItWas_data();
    void escLeavesTabAsItWas();
    void fileLosingItsEndGivesReadError_data();
    void fileLosingItsEndGivesReadError();
    void inputWaitsWhileLoading();
    void closedTabFreesBigDocument();
    void bigSaveWritesTheTextAsItIs();
};

void TestFileLoading::cleanup()
{
    FileLoading::testHooks() = {};
}

void TestFileLoading::bigFileOpensWholeWithProgress()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    const TabState before = prepareTab(f, w);
    QCOMPARE(before.top, 120);
    QVERIFY(before.undo);
    const QString journal = w->journal()->runFolder() + QStringLiteral("/0.journal");
    QTRY_VERIFY(QFile::exists(journal));
    const QString path = f.tempPath(QStringLiteral("Iso.htm"));
    const QByteArray bytes = bigPage(FileLoading::BigFileSize + 1'000'000);
    writeFile(path, bytes);
    w->StatusPanel0->setText(QStringLiteral("Rivi 1"));

    // The window's thread keeps answering while the file comes in, showing how far it is.
    QStringList shown;
    QTimer watch;
    std::atomic<bool> midwayShown = false;
    const QRegularExpression progress(QStringLiteral("^Avataan tiedostoa: (\\d+) % \\(Esc keskeyttää\\)$"));
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QString text = w->StatusPanel0->text();
        if (shown.isEmpty() || shown.last() != text)
            shown << text;
        const QRegularExpressionMatch m = progress.match(text);
        if (m.hasMatch() && m.captured(1).toInt() > 0 && m.captured(1).toInt() < 100)
            midwayShown = true;
    });
    watch.start(1);
    FileLoading::testHooks().afterFill = [&](DocumentLoader &, qsizetype) {
        QElapsedTimer waited;
        waited.start();
        while (!midwayShown && waited.elapsed() < 10'000)
            QThread::msleep(1);
    };
    f.prompts.answer(Prompts::Ok); // open without saving the earlier text
    QVERIFY(w->OpenSelectedFile(path));
    watch.stop();

    QVERIFY2(midwayShown, qPrintable(shown.join(QLatin1Char('|'))));
    QCOMPARE(w->StatusPanel0->text(), QStringLiteral("Rivi 1"));
    QVERIFY(w->editor().Text() == QString::fromUtf8(bytes));
    QCOMPARE(w->windowTitle(), QStringLiteral("Zentrel light - Iso.htm"));
    QCOMPARE(w->CurrentRow(), path);
    QVERIFY(!w->Documents[0].Modified());
    QCOMPARE(w->ColorMemo1->textCursor().position(), 0);
    QCOMPARE(w->ColorMemo1->verticalScrollBar()->value(), 0);
    QCOMPARE(w->StatusPanel1->text(), QStringLiteral("Kursorin sijainti: 1/1"));
    // Loading adds no undo step: the text cannot be undone away.
    QVERIFY(!w->ColorMemo1->document()->isUndoAvailable());
    // The earlier text's journal goes with it.
    QTRY_VERIFY(!QFile::exists(journal));

    // A document of the editor's kind, set up as a new one is.
    QTextDocument *doc = w->ColorMemo1->document();
    QVERIFY(doc != before.document);
    QCOMPARE(w->Documents[0].Lines, doc);
    QCOMPARE(doc->parent(), w);
    QVERIFY(GlyphKeepingLayout::of(doc));
    // Every line counted once, so the view scrolls over all of them.
    QCOMPARE(doc->lineCount(), doc->blockCount());
    QCOMPARE(w->ColorMemo1->verticalScrollBar()->maximum() + w->ColorMemo1->verticalScrollBar()->pageStep(),
             doc->blockCount());
    w->NewDocument();
    const QTextDocument *made = w->ColorMemo1->document();
    QCOMPARE(doc->defaultFont(), made->defaultFont());
    QCOMPARE(doc->defaultTextOption().wrapMode(), made->defaultTextOption().wrapMode());
    QCOMPARE(doc->defaultTextOption().tabStopDistance(), made->defaultTextOption().tabStopDistance());
    QCOMPARE(doc->documentMargin(), made->documentMargin());
    w->setCurrentTab(0);
    QCOMPARE(w->ColorMemo1->document(), doc);

    // Its changes are followed: modified, and journaled.
    typeInEditor(w, QStringLiteral("x"));
    QVERIFY(w->Documents[0].Modified());
    QTRY_VERIFY(QFile::exists(journal));
    w->Undo();
    QVERIFY(!w->Documents[0].Modified());

    // Saved back aside from the window, byte for byte, showing how far it is.
    shown.clear();
    watch.start(1);
    w->Documents[0].setModified(true);
    w->SaveDocument();
    watch.stop();
    QVERIFY(fileBytes(path) == bytes);
    QVERIFY(!w->Documents[0].Modified());
    QCOMPARE(w->StatusPanel0->text(), QStringLiteral("Rivi 1"));
    QVERIFY2(shown.filter(QRegularExpression(QStringLiteral("^Tallennetaan tiedostoa: \\d+ %$"))).size() > 0,
             qPrintable(shown.join(QLatin1Char('|'))));

    // Opened again over itself: the earlier document goes, the new one is whole.
    QPointer<QTextDocument> earlier = doc;
    QVERIFY(w->OpenSelectedFile(path));
    QVERIFY(w->ColorMemo1->document() != doc);
    QVERIFY(w->editor().Text() == QString::fromUtf8(bytes));
    QTRY_VERIFY(earlier.isNull());
}

void TestFileLoading::escLeavesTabAsItWas_data()
{
    QTest::addColumn<bool>("whileReading");
    QTest::newRow("while reading") << true;
    QTest::newRow("while building the document") << false;
}

void TestFileLoading::escLeavesTabAsItWas()
{
    QFETCH(bool, whileReading);
    AppFixture f;
    TMainForm *w = mainForm(f);
    const TabState before = prepareTab(f, w);
    QCOMPARE(before.top, 120);
    QVERIFY(before.undo);
    const QString path = f.tempPath(QStringLiteral("Iso.htm"));
    writeFile(path, bigPage(FileLoading::BigFileSize + 1'000'000));

    bool pressed = false;
    auto press = [&](DocumentLoader &loader) {
        if (pressed)
            return;
        pressed = true;
        pressEsc(w);
        QElapsedTimer waited;
        waited.start();
        while (!loader.cancelRequested() && waited.elapsed() < 10'000)
            QThread::msleep(1);
    };
    if (whileReading)
        FileLoading::testHooks().afterPiece = [&](DocumentLoader &loader, qint64) { press(loader); };
    else
        FileLoading::testHooks().afterFill = [&](DocumentLoader &loader, qsizetype) { press(loader); };
    QVERIFY(!w->LoadDocument(path));
    QVERIFY(pressed);
    QVERIFY(f.prompts.messages().isEmpty());
    QVERIFY(tabState(w) == before);
    QCOMPARE(w->tabCount(), 1);
    // Typing goes on as before.
    typeInEditor(w, QStringLiteral("x"));
    QVERIFY(w->editor().Text().contains(QStringLiteral("öx")));
}

void TestFileLoading::fileLosingItsEndGivesReadError_data()
{
    QTest::addColumn<qint64>("keep");
    QTest::newRow("shrinks") << qint64(DocumentLoader::PieceSize + 10);
    QTest::newRow("emptied") << qint64(0);
}

void TestFileLoading::fileLosingItsEndGivesReadError()
{
    QFETCH(qint64, keep);
    AppFixture f;
    TMainForm *w = mainForm(f);
    const TabState before = prepareTab(f, w);
    QCOMPARE(before.top, 120);
    QVERIFY(before.undo);
    const QString path = f.tempPath(QStringLiteral("Katoava.htm"));
    writeFile(path, bigPage(FileLoading::BigFileSize + 1'000'000));
    FileLoading::testHooks().afterPiece = [&](DocumentLoader &, qint64 read) {
        if (read == DocumentLoader::PieceSize)
            (void)::truncate(QFile::encodeName(path).constData(), off_t(keep));
    };
    // In a tab of its own: the failed open takes the new tab away again.
    f.prompts.answer(Prompts::Ok);
    QVERIFY(!w->OpenSelectedFileInNewTab(path));
    QCOMPARE(f.prompts.messages().size(), 1);
    // The read error, with the system's reason on its second line.
    QCOMPARE(f.prompts.messages().first().section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Virhe luettaessa tietoa"));
    QCOMPARE(w->tabCount(), 1);
    QVERIFY(tabState(w) == before);
}

void TestFileLoading::inputWaitsWhileLoading()
{
    // A key typed while the file comes in neither lands in the text nor runs a command, and
    // the window stays open.
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QString path = f.tempPath(QStringLiteral("Iso.htm"));
    const QByteArray bytes = bigPage(FileLoading::BigFileSize + 1'000'000);
    writeFile(path, bytes);
    QWidget other;
    other.show();
    int fills = 0;
    FileLoading::testHooks().afterFill = [&](DocumentLoader &, qsizetype) {
        if (fills++ == 0) {
            QCoreApplication::postEvent(w->ColorMemo1, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
            QCoreApplication::postEvent(w, new QCloseEvent);
            // Another window, such as the start screen whose time is up, closes as ever.
            QMetaObject::invokeMethod(&other, &QWidget::close, Qt::QueuedConnection);
            waitForWindow(w);
        }
    };
    QVERIFY(w->LoadDocument(path));
    QVERIFY(w->editor().Text() == QString::fromUtf8(bytes));
    QVERIFY(w->isVisible());
    QVERIFY(!other.isVisible());
}

void TestFileLoading::closedTabFreesBigDocument()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    const QString path = f.tempPath(QStringLiteral("Iso.htm"));
    writeFile(path, bigPage(FileLoading::BigFileSize + 1'000'000));
    QVERIFY(w->OpenSelectedFileInNewTab(path));
    QCOMPARE(w->tabCount(), 2);
    QPointer<QTextDocument> big = w->ColorMemo1->document();
    w->Suljedokumentti1Click();
    QCOMPARE(w->tabCount(), 1);
    QVERIFY(w->ColorMemo1->document() != big);
    QTRY_VERIFY(big.isNull());
}

void TestFileLoading::bigSaveWritesTheTextAsItIs()
{
    // A big document edited here and there is copied for saving a piece at a time. A letter
    // Windows-1252 lacks stops the first try before anything is written; the UTF-8 try
    // after the question goes on with what was copied. A change made while the text is
    // copied starts the save again, so the file is never half old and half new.
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->show();
    const QString path = f.tempPath(QStringLiteral("Iso.htm"));
    QByteArray old;
    for (int i = 0; old.size() < FileLoading::BigFileSize + 2'000'000; ++i)
        old += "<P>P\xE4iv\xE4 " + QByteArray::number(i) + "</P>\r\n";
    writeFile(path, old);
    QVERIFY(w->OpenSelectedFile(path));
    QCOMPARE(w->Documents[0].encoding, DocumentFile::Encoding::Windows1252);
    QTextDocument *doc = w->ColorMemo1->document();
    QTextCursor c(doc);
    c.insertText(QStringLiteral("alku "));
    c.setPosition(doc->characterCount() / 2);
    c.insertText(QStringLiteral("keski\nrivi "));
    c.setPosition(doc->characterCount() / 3);
    c.insertText(QStringLiteral("日"));
    QVERIFY(w->Documents[0].Modified());

    int copied = 0;
    FileLoading::testHooks().afterCopy = [&](int n) { copied = qMax(copied, n); };
    f.prompts.answer(Prompts::Cancel);
    w->SaveDocument();
    QVERIFY(f.prompts.messages().last().contains(QStringLiteral("UTF-8-muodossa")));
    QVERIFY(fileBytes(path) == old);
    QVERIFY(w->Documents[0].Modified());
    QCOMPARE(w->Documents[0].encoding, DocumentFile::Encoding::Windows1252);
    QVERIFY(copied > 1);

    bool changed = false;
    FileLoading::testHooks().afterCopy = [&](int n) {
        if (n == 2 && !changed) {
            changed = true;
            QTextCursor(doc).insertText(QStringLiteral("muutos "));
        }
    };
    f.prompts.answer(Prompts::Ok);
    w->SaveDocument();
    QVERIFY(changed);
    QVERIFY(!w->Documents[0].Modified());
    QCOMPARE(w->Documents[0].encoding, DocumentFile::Encoding::Utf8);
    const QString text = w->editor().Text();
    QVERIFY(text.startsWith(QStringLiteral("muutos alku <P>")));
    QVERIFY(fileBytes(path) == text.toUtf8());
}

QTEST_MAIN(TestFileLoading)
#include "tst_fileloading.moc"
