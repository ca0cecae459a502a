// Opening and saving big files through the main window: the text arrives whole, the status
// bar shows progress, Esc leaves the tab as it was, and a file that loses its end while it
// is read gives the read error and changes nothing.
#include "support/mainwindowtest.h"

#include "app/fileloading.h"
#include "base/documentloader.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QThread>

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
    bool modified;
    DocumentFile::Encoding encoding;
    int caret;
    bool operator==(const TabState &) const = default;
};

TabState tabState(TMainForm *w)
{
    const int slot = w->CurrentSlot();
    return {w->editor().Text(), w->Documents[slot].FileName, w->windowTitle(), w->CurrentRow(),
            w->StatusPanel0->text(), w->Documents[slot].Modified(), w->Documents[slot].encoding,
            w->ColorMemo1->textCursor().position()};
}

// Presses Esc the way a user would, from any thread.
void pressEsc(TMainForm *w)
{
    QCoreApplication::postEvent(w->ColorMemo1, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
}

// An earlier document in the tab: a small Windows-1252 file with an unsaved change.
TabState prepareTab(AppFixture &f, TMainForm *w)
{
    const QString small = f.tempPath(QStringLiteral("Vanha.htm"));
    writeFile(small, "<P>\xE4</P>\r\n");
    w->OpenSelectedFile(small);
    w->ColorMemo1->moveCursor(QTextCursor::End);
    typeInEditor(w, QStringLiteral("ö"));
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
};

void TestFileLoading::cleanup()
{
    FileLoading::testHooks() = {};
}

void TestFileLoading::bigFileOpensWholeWithProgress()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    const QString path = f.tempPath(QStringLiteral("Iso.htm"));
    const QByteArray bytes = bigPage(FileLoading::BigFileSize + 1'000'000);
    writeFile(path, bytes);
    w->StatusPanel0->setText(QStringLiteral("Rivi 1"));

    QStringList shown;
    FileLoading::testHooks().afterFill = [&](qsizetype) { shown << w->StatusPanel0->text(); };
    QVERIFY(w->OpenSelectedFile(path));

    QVERIFY(!shown.isEmpty());
    QVERIFY2(shown.last().contains(QStringLiteral("100 %")), qPrintable(shown.last()));
    QCOMPARE(w->StatusPanel0->text(), QStringLiteral("Rivi 1"));
    QVERIFY(w->editor().Text() == QString::fromUtf8(bytes));
    QCOMPARE(w->windowTitle(), QStringLiteral("Zentrel light - Iso.htm"));
    QCOMPARE(w->CurrentRow(), path);
    QVERIFY(!w->Documents[0].Modified());
    QCOMPARE(w->ColorMemo1->textCursor().position(), 0);
    // Loading adds no undo step: the text cannot be undone away.
    QVERIFY(!w->ColorMemo1->document()->isUndoAvailable());

    // Saved back aside from the window, byte for byte.
    w->Documents[0].setModified(true);
    w->SaveDocument();
    QVERIFY(fileBytes(path) == bytes);
    QVERIFY(!w->Documents[0].Modified());
    QCOMPARE(w->StatusPanel0->text(), QStringLiteral("Rivi 1"));
}

void TestFileLoading::escLeavesTabAsItWas_data()
{
    QTest::addColumn<bool>("whileReading");
    QTest::newRow("while reading") << true;
    QTest::newRow("while filling the editor") << false;
}

void TestFileLoading::escLeavesTabAsItWas()
{
    QFETCH(bool, whileReading);
    AppFixture f;
    TMainForm *w = mainForm(f);
    const TabState before = prepareTab(f, w);
    const QString path = f.tempPath(QStringLiteral("Iso.htm"));
    writeFile(path, bigPage(FileLoading::BigFileSize + 1'000'000));

    bool pressed = false;
    if (whileReading) {
        FileLoading::testHooks().afterPiece = [&](DocumentLoader &loader, qint64) {
            if (pressed)
                return;
            pressed = true;
            pressEsc(w);
            QElapsedTimer waited;
            waited.start();
            while (!loader.cancelRequested() && waited.elapsed() < 10'000)
                QThread::msleep(1);
        };
    } else {
        FileLoading::testHooks().afterFill = [&](qsizetype) {
            if (!pressed)
                pressEsc(w);
            pressed = true;
        };
    }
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
    // A key typed while the file comes in neither lands in the text nor runs a command.
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QString path = f.tempPath(QStringLiteral("Iso.htm"));
    const QByteArray bytes = bigPage(FileLoading::BigFileSize + 1'000'000);
    writeFile(path, bytes);
    int fills = 0;
    FileLoading::testHooks().afterFill = [&](qsizetype) {
        if (fills++ == 0) {
            QCoreApplication::postEvent(w->ColorMemo1, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
            QCoreApplication::postEvent(w, new QCloseEvent);
        }
    };
    QVERIFY(w->LoadDocument(path));
    QVERIFY(w->editor().Text() == QString::fromUtf8(bytes));
    QVERIFY(w->isVisible());
}

QTEST_MAIN(TestFileLoading)
#include "tst_fileloading.moc"
