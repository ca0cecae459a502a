// The document table behind the tab strip: round trips, the modified state, close and
// clear, the exit questions and the 100-tab limit.
#include "support/mainwindowtest.h"

#include <QClipboard>
#include <QListWidget>
#include <QMimeData>

#include <functional>
#include <QScrollBar>
#include <QTextBlock>

#include "host/host.h"
#include "project/tprojekti.h"

// Each slot builds its own AppFixture and main window, so nothing set in one test reaches the
// next; a slot ending in _data supplies the rows that QFETCH reads in the slot of the same name.
class TestDocumentTabs : public QObject
{
    Q_OBJECT
private slots:
    void tabRoundTripKeepsTextCaretAndScroll();
    void textChangesAskBeforeExit_data();
    void textChangesAskBeforeExit();
    void unchangingKeysAskNothing_data();
    void unchangingKeysAskNothing();
    void openOnUntouchedDocumentAsksNothing();
    void undoBackToSavedTextIsUnmodified();
    void closeOrClear_data();
    void closeOrClear();
    void closeAsksAndCancelKeeps();
    void cancelAtExitKeepsEverythingOpen();
    void exitSavesAnsweredDocuments();
    void hundredTabLimit();
    void tabMenuNavigation();
    void openFilesListFollowsTabs();
};

void TestDocumentTabs::tabRoundTripKeepsTextCaretAndScroll()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->resize(800, 500);
    w->show();
    QString big;
    for (int i = 0; i < 300; ++i)
        big += QStringLiteral("rivi %1\r\n").arg(i);
    w->editor().setText(big);
    w->editor().setSelStart(2005);
    w->ColorMemo1->setTopLine(120);
    // The caret is read back after setSelStart(2005) instead of assumed, so the later check uses
    // whatever position the editor kept.
    int caret = w->editor().SelStart();
    QVERIFY(w->NewDocument());
    typeInEditor(w, QStringLiteral("toinen"));
    QCOMPARE(w->TabSet1->count(), 2);
    w->TabSet1->setCurrentIndex(0);
    QCOMPARE(w->editor().Text(), big);
    QCOMPARE(w->editor().SelStart(), caret);
    QCOMPARE(w->ColorMemo1->TopLine(), 120);
    w->TabSet1->setCurrentIndex(1);
    QCOMPARE(w->editor().Text(), QStringLiteral("toinen"));
    QCOMPARE(w->editor().SelStart(), 6);
}

// Text that changes without a key press still has to be saved or let go at exit.
void TestDocumentTabs::textChangesAskBeforeExit_data()
{
    // The row names must match the keys of the command map in textChangesAskBeforeExit exactly,
    // since the slot calls whatever function the map returns for the name.
    QTest::addColumn<QString>("command");
    for (const char *c : {"paste", "paste button", "undo from menu", "date from menu", "replace all",
                          "insertion through the host", "drop"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

void TestDocumentTabs::textChangesAskBeforeExit()
{
    QFETCH(QString, command);
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->editor().setText(QStringLiteral("vanha teksti"));
    w->editor().setSelStart(0);
    // Kumoa takes back a change made before the text was saved.
    if (command == QLatin1String("undo from menu"))
        w->host().editor().insertAtCaret(QStringLiteral("lisätty "));
    // Clearing the flag marks the current text as saved, so any Modified() seen later comes from
    // the command alone. For the undo row the insertion above comes first, so there is something
    // to take back.
    w->Documents[0].setModified(false);
    QApplication::clipboard()->setText(QStringLiteral("liitetty "));
    const QMap<QString, std::function<void()>> commands{
        {QStringLiteral("paste"), [w] { w->Paste(); }},
        {QStringLiteral("paste button"), [w] { actionNamed(w, "ToolButton10")->trigger(); }},
        {QStringLiteral("undo from menu"), [w] { actionNamed(w, "Kumoa1")->trigger(); }},
        {QStringLiteral("date from menu"), [w] { actionNamed(w, "pvm1")->trigger(); }},
        {QStringLiteral("replace all"), [w] { w->ReplaceAll(QStringLiteral("vanha"), QStringLiteral("uusi")); }},
        {QStringLiteral("insertion through the host"),
         [w] { w->host().editor().insertAtCaret(QStringLiteral("<P>")); }},
        {QStringLiteral("drop"), [w] {
             // The drag is replayed as enter, move and drop on the viewport, in the order a real
             // drag delivers them.
             QMimeData data;
             data.setText(QStringLiteral("pudotettu"));
             QWidget *target = w->ColorMemo1->viewport();
             const QPoint at(5, 5);
             QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(target, &enter);
             QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(target, &move);
             QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(target, &drop);
         }},
    };
    // Comparing with the earlier text shows the command really changed something, so the modified
    // and save checks are not met by an untouched document.
    const QString before = w->editor().Text();
    commands.value(command)();
    QVERIFY(w->editor().Text() != before);
    QVERIFY(w->Documents[0].Modified());
    QVERIFY(actionNamed(w, "FileSaveItem")->isEnabled());
    // One No is queued for the single save question. The window then closes without saving, and
    // the message list shows the question came exactly once.
    f.prompts.answer(Prompts::No);
    QVERIFY(w->close());
    QCOMPARE(f.prompts.messages(), QStringList{QStringLiteral("Tallennetaanko muutokset Nimetön?")});
}

void TestDocumentTabs::unchangingKeysAskNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("F5") << int(Qt::Key_F5) << int(Qt::NoModifier);
    QTest::newRow("right") << int(Qt::Key_Right) << int(Qt::NoModifier);
    QTest::newRow("shift+end") << int(Qt::Key_End) << int(Qt::ShiftModifier);
    // The modifier rows press the modifier key with its own flag already set, as a keyboard
    // reports it.
    QTest::newRow("ctrl alone") << int(Qt::Key_Control) << int(Qt::ControlModifier);
    QTest::newRow("alt alone") << int(Qt::Key_Alt) << int(Qt::AltModifier);
    QTest::newRow("ctrl+c") << int(Qt::Key_C) << int(Qt::ControlModifier);
}

void TestDocumentTabs::unchangingKeysAskNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    AppFixture f;
    TMainForm *w = mainForm(f);
    QString path = f.tempPath(QStringLiteral("sivu.htm"));
    writeFile(path, "<P>teksti</P>\r\n");
    QVERIFY(w->OpenSelectedFile(path));
    // Switching tabs is no change either.
    w->NewDocument();
    w->setCurrentTab(0);
    w->ColorMemo1->setFocus();
    QTest::keyClick(w->ColorMemo1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Neither the key nor the tab switch before it may set the flag or enable saving, and closing
    // must then ask nothing.
    QVERIFY(!w->Documents[0].Modified());
    QVERIFY(!actionNamed(w, "FileSaveItem")->isEnabled());
    QVERIFY(w->close());
    QCOMPARE(f.prompts.messages(), QStringList());
}

void TestDocumentTabs::openOnUntouchedDocumentAsksNothing()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    // The shortcut reaches the menu only in the active window.
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->ColorMemo1->setFocus();
    f.prompts.cancel(ScriptedPrompts::Kind::OpenFile);
    // Ctrl goes down on its own first, as it does from a keyboard.
    QTest::keyPress(w->ColorMemo1, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyClick(w->ColorMemo1, Qt::Key_O, Qt::ControlModifier);
    QTest::keyRelease(w->ColorMemo1, Qt::Key_Control);
    // A single prompt of the open-file kind shows that no save question came first for a document
    // nobody touched.
    QCOMPARE(f.prompts.asked().size(), 1);
    QCOMPARE(f.prompts.asked().first().kind, ScriptedPrompts::Kind::OpenFile);
}

// The flag follows the undo history: one Undo of the typed "x" brings back "alku\r\n" exactly.
// That alone clears the flag, disables saving and lets the window close without a question.
void TestDocumentTabs::undoBackToSavedTextIsUnmodified()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    QString path = f.tempPath(QStringLiteral("sivu.htm"));
    writeFile(path, "alku\r\n");
    QVERIFY(w->OpenSelectedFile(path));
    typeInEditor(w, QStringLiteral("x"));
    QVERIFY(w->Documents[0].Modified());
    QVERIFY(actionNamed(w, "FileSaveItem")->isEnabled());
    w->Undo();
    QCOMPARE(w->editor().Text(), QStringLiteral("alku\r\n"));
    QVERIFY(!w->Documents[0].Modified());
    QVERIFY(!actionNamed(w, "FileSaveItem")->isEnabled());
    QVERIFY(w->close());
    QCOMPARE(f.prompts.messages(), QStringList());
}

void TestDocumentTabs::closeOrClear_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("tabsAfter");
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<QString>("closeCaption");
    // Only the last of several tabs is removed, with the current tab moving back by one. A single
    // tab or a middle tab is cleared in place, and the caption reads "Tyhjennä" then, "Sulje"
    // otherwise.
    QTest::newRow("only tab is cleared") << 1 << 0 << 1 << 0 << QStringLiteral("Tyhjennä");
    QTest::newRow("middle tab is cleared in place") << 3 << 1 << 3 << 1 << QStringLiteral("Tyhjennä");
    QTest::newRow("last tab is removed") << 3 << 2 << 2 << 1 << QStringLiteral("Sulje");
}

void TestDocumentTabs::closeOrClear()
{
    QFETCH(int, tabs);
    QFETCH(int, current);
    QFETCH(int, tabsAfter);
    QFETCH(int, currentAfter);
    QFETCH(QString, closeCaption);
    AppFixture f;
    TMainForm *w = mainForm(f);
    const QStringList texts{QStringLiteral("A-teksti"), QStringLiteral("B-teksti"), QStringLiteral("C-teksti")};
    // Tab 0 exists already, so a new document is made only from the second pass on. Each tab gets
    // its own text, a caret at i + 1 and a file name, so the restored tab can be told apart.
    for (int i = 0; i < tabs; ++i) {
        if (i > 0)
            w->NewDocument();
        w->editor().setText(texts[i]);
        w->editor().setSelStart(i + 1);
        writeFile(f.tempPath(texts[i] + QStringLiteral(".htm")), texts[i].toUtf8());
        w->SetDocumentName(f.tempPath(texts[i] + QStringLiteral(".htm")));
    }
    w->setCurrentTab(current);
    QCOMPARE(actionNamed(w, "Suljedokumentti1")->text(), closeCaption);
    w->Suljedokumentti1Click();
    QCOMPARE(w->TabSet1->count(), tabsAfter);
    QCOMPARE(w->CurrentSlot(), currentAfter);
    // An unchanged count means the tab was cleared: it is renamed "Nimetön", emptied, and its
    // open-files row follows.
    if (tabsAfter == tabs) {
        QCOMPARE(w->TabSet1->tabText(current), QStringLiteral("Nimetön"));
        QCOMPARE(w->editor().Text(), QString());
        QCOMPARE(w->CurrentRow(), QStringLiteral("Nimetön"));
    } else {
        // Otherwise the previous tab comes back with its own state. In the last row that is slot
        // 1, "B-teksti" with caret 2. Slot 2 outlives its removed tab and must lose its file name
        // and its list row.
        QCOMPARE(w->editor().Text(), texts[currentAfter]);
        QCOMPARE(w->editor().SelStart(), currentAfter + 1);
        QVERIFY(w->Documents[tabs - 1].FileName.isEmpty());
        QCOMPARE(w->openFilesRow(tabs - 1), QString());
    }
}

void TestDocumentTabs::closeAsksAndCancelKeeps()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    typeInEditor(w, QStringLiteral("tärkeä"));
    f.prompts.answer(Prompts::Cancel);
    w->Suljedokumentti1Click();
    QCOMPARE(f.prompts.messages(), QStringList{QStringLiteral("Tallennetaanko muutokset Nimetön?")});
    QCOMPARE(w->editor().Text(), QStringLiteral("tärkeä"));
    // Yes on an untitled document asks for a name; cancelling that keeps the text.
    f.prompts.answer(Prompts::Yes).cancel(ScriptedPrompts::Kind::SaveFile);
    w->Suljedokumentti1Click();
    QCOMPARE(w->editor().Text(), QStringLiteral("tärkeä"));
    QVERIFY(w->Documents[0].Modified());
    f.prompts.answer(Prompts::No);
    w->Suljedokumentti1Click();
    QCOMPARE(w->editor().Text(), QString());
    QVERIFY(!w->Documents[0].Modified());
}

// Tabs 0 and 2 carry typed text and tab 1 none, so exit asks twice. No for tab 0, then Cancel for
// tab 2, stops the exit. All three tabs stay, tab 2 is still current and modified, and settings
// are never asked to be saved.
void TestDocumentTabs::cancelAtExitKeepsEverythingOpen()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    typeInEditor(w, QStringLiteral("eka"));
    w->NewDocument();
    w->NewDocument();
    typeInEditor(w, QStringLiteral("kolmas"));
    QSignalSpy settings(w, &TMainForm::settingsSaveRequested);
    f.prompts.answer(Prompts::No).answer(Prompts::Cancel);
    QVERIFY(!w->close());
    QCOMPARE(f.prompts.messages().size(), 2);
    QCOMPARE(w->TabSet1->count(), 3);
    QVERIFY(!w->Documents[0].Modified());  // answered No
    QVERIFY(w->Documents[2].Modified());
    QCOMPARE(w->editor().Text(), QStringLiteral("kolmas"));
    QCOMPARE(settings.count(), 0);
}

void TestDocumentTabs::exitSavesAnsweredDocuments()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    QString path = f.tempPath(QStringLiteral("Eka.htm"));
    typeInEditor(w, QStringLiteral("eka"));
    w->NewDocument();
    QSignalSpy settings(w, &TMainForm::settingsSaveRequested);
    // Yes answers the question for tab 0, and the queued path answers the save dialog that follows
    // for the untitled document. The unchanged tab 1 asks nothing.
    f.prompts.answer(Prompts::Yes).saveFile(path);
    QVERIFY(w->FormCloseQuery());
    // The file ends in CR LF although only "eka" was typed. The settings signal fires once the
    // exit goes through.
    QCOMPARE(fileBytes(path), QByteArray("eka\r\n"));
    QCOMPARE(settings.count(), 1);
}

void TestDocumentTabs::hundredTabLimit()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    for (int i = 1; i < 100; ++i)
        QVERIFY(w->NewDocument());
    QCOMPARE(w->TabSet1->count(), 100);
    QVERIFY(!w->NewDocument());
    QVERIFY(!w->NewHtmlDocument());
    QCOMPARE(w->TabSet1->count(), 100);
    QCOMPARE(f.prompts.asked().size(), 0);
    // At 100 both kinds of new document are refused without a prompt. Closing the current tab,
    // slot 99, removes it, so one new document fits again and takes slot 99.
    w->Suljedokumentti1Click();
    QCOMPARE(w->TabSet1->count(), 99);
    QVERIFY(w->NewDocument());
    QCOMPARE(w->TabSet1->count(), 100);
    QCOMPARE(w->CurrentSlot(), 99);
}

// Emitting aboutToShow runs the menu's enabling code without opening it: with one tab Seuraava1 is
// off, with three it is on.
void TestDocumentTabs::tabMenuNavigation()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    QMenu *menu = w->PopupMenu2;
    emit menu->aboutToShow();
    QVERIFY(!actionNamed(w, "Seuraava1")->isEnabled());
    w->NewDocument();
    w->NewDocument();
    emit menu->aboutToShow();
    QVERIFY(actionNamed(w, "Seuraava1")->isEnabled());
    actionNamed(w, "Ensimminen1")->trigger();
    QCOMPARE(w->CurrentSlot(), 0);
    // Edellinen1 on the first tab and Seuraava1 on the last leave the slot where it is instead of
    // wrapping round.
    actionNamed(w, "Edellinen1")->trigger();
    QCOMPARE(w->CurrentSlot(), 0);
    actionNamed(w, "Seuraava1")->trigger();
    QCOMPARE(w->CurrentSlot(), 1);
    actionNamed(w, "Viimeinen1")->trigger();
    QCOMPARE(w->CurrentSlot(), 2);
    actionNamed(w, "Seuraava1")->trigger();
    QCOMPARE(w->CurrentSlot(), 2);
}

void TestDocumentTabs::openFilesListFollowsTabs()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    QListWidget *list = f.windows->Projekti->ListBox4;
    // The list holds a row for each of the 100 possible slots. Only rows of open tabs carry a
    // name, and the current row follows the current tab.
    QCOMPARE(list->count(), 100);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Nimetön"));
    QCOMPARE(list->item(1)->text(), QString());
    w->NewDocument();
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(list->item(1)->text(), QStringLiteral("Nimetön"));
    w->setCurrentTab(0);
    QCOMPARE(list->currentRow(), 0);
}

QTEST_MAIN(TestDocumentTabs)
#include "tst_documenttabs.moc"
