// The main window's regions, view keys, menus and the start-up windows.
#include "support/mainwindowtest.h"

#include "app/taboutbox.h"
#include "app/tsplash.h"
#include "controls/tsplitter.h"
#include "wizards/tsivuvelho.h"
#include "wizards/ttaulukkovelho.h"

#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QToolBar>
#include <QPushButton>
#include <QTimer>
#include <QStackedWidget>

// Each slot builds its own AppFixture, so every test starts from a newly created set of windows
// and no state carries over from one slot to the next.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void startsWithTheWindowsInOrder();
    void toolbarCycle();
    void regionSwitches_data();
    void regionSwitches();
    void collapsedFileManagerComesBackByItsButton();
    void viewPages();
    void fontAndBackground();
    void commandsAreEnabledWithTheirHints();
    void wizardCommandsOpenTheStartPage_data();
    void wizardCommandsOpenTheStartPage();
    void hintsReachTheStatusBar();
    void caretPositionStaysInNarrowWindow_data();
    void caretPositionStaysInNarrowWindow();
    void quickHelpText();
    void aboutBoxKeepsItsSize();
};

void TestMainWindow::startsWithTheWindowsInOrder()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    QCOMPARE(w->windowTitle(), QStringLiteral("Zentrel light v2.0"));
    // The expected class names are listed in the window index order of AppWindows, one entry per
    // index from 0 to AppWindows::Count - 1, so this array must change whenever Count or that
    // order changes.
    const char *classes[] = {"TMainForm", "TSplash", "TProjekti", "TSivuvelho", "TRGBlaskuri",
                             "THakutiedot", "TAboutBox", "TTaulukkovelho", "TSivuvelho_sivu1",
                             "TSivuvelho_sivu3", "TSivuvelho_sivu4", "TEsikatselu1", "TInfoform",
                             "TAsetukset", "Tintkuva", "TMerkit", "TVarit", "TTagiedit",
                             "TTagiedit2", "TPosti", "TPolku", "TSivuvelho_sivu5", "TSivuvelho_sivu2"};
    for (int i = 0; i < AppWindows::Count; ++i)
        QCOMPARE(f.windows->window(i)->metaObject()->className(), classes[i]);
    QCOMPARE(w->TabSet1->count(), 1);
    QCOMPARE(w->TabSet1->tabText(0), QStringLiteral("Nimetön"));
    QCOMPARE(w->Pagecontrol2->count(), 3);
    QCOMPARE(w->PageControl1->count(), 5);
    QCOMPARE(w->StatusPanel1->text(), QStringLiteral("Kursorin sijainti: 1/1"));
    // A position in a long document shows whole.
    w->resize(1000, 700);
    w->show();
    // The text is much longer than the start-up text, so it checks that the label grows to fit its
    // contents rather than keeping its first width.
    w->StatusPanel1->setText(QStringLiteral("Kursorin sijainti: 1945496/12345"));
    // QTRY_VERIFY keeps running the event loop until the check passes, because the label's width
    // changes only after the layout reacts to the new text.
    QTRY_VERIFY(w->StatusPanel1->width() >= w->StatusPanel1->sizeHint().width());
    // A second program in the same process is independent of the first.
    AppFixture second;
    QVERIFY(second.windows->MainForm != w);
}

void TestMainWindow::toolbarCycle()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    // Starting from Large, three calls move through None, Small and back to Large, and each call
    // returns the status text for the state it has just entered.
    w->setToolbarState(TMainForm::ToolbarState::Large);
    QStringList statuses;
    for (int i = 0; i < 3; ++i)
        statuses << w->ToolbarCycle();
    QCOMPARE(statuses, (QStringList{QStringLiteral("ei työkalupalkkia"), QStringLiteral("Pieni työkalupalkki"),
                                    QStringLiteral("Suuri työkalupalkki")}));
    QCOMPARE(w->toolbarState(), TMainForm::ToolbarState::Large);
    // F2 goes through the same switch.
    actionNamed(w, "Tykalupalkinasetukset1")->trigger();
    // Triggering the action from Large leads to None, which is the same step as the first
    // ToolbarCycle call above.
    QCOMPARE(w->toolbarState(), TMainForm::ToolbarState::None);
    // Both is not one of the three cycled states: in that state ToolbarCycle returns an empty
    // string and leaves the state as it is.
    w->setToolbarState(TMainForm::ToolbarState::Both);
    QCOMPARE(w->ToolbarCycle(), QString());
    QCOMPARE(w->toolbarState(), TMainForm::ToolbarState::Both);
}

void TestMainWindow::regionSwitches_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("offText");
    QTest::addColumn<QString>("onText");
    // Each row gives the menu action's object name, the object name of the widget it shows and
    // hides, and the texts the toggle returns when it turns the region off and on.
    QTest::newRow("F3 tag bar") << "Projektiikkuna1" << "Panel15" << "Tagipalkki pois" << "Tagipalkki päällä";
    QTest::newRow("F4 file manager") << "Tiedostonhallinta1" << "Panel1" << "Tiedostonhallinta pois"
                                     << "Tiedostonhallinta päällä";
    QTest::newRow("F5 tag panel") << "Tagipaneli1" << "PageControl1" << "Tagipaneli pois" << "Tagipaneli päällä";
    QTest::newRow("F6 status bar") << "Tilapaneli1" << "StatusBar1" << "Tilapaneli pois" << "Tilapaneli päällä";
}

void TestMainWindow::regionSwitches()
{
    QFETCH(QString, action);
    QFETCH(QString, region);
    QFETCH(QString, offText);
    QFETCH(QString, onText);
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->resize(900, 600);
    w->show();
    // The region is looked up by object name, so the row's region must match the widget's
    // objectName exactly.
    QWidget *r = w->findChild<QWidget *>(region);
    QVERIFY(r->isVisible());
    // Chooses the member function for the row's action; any action not matched here falls through
    // to ToggleStatusBar, so a row with a new action needs its own branch.
    QString (TMainForm::*toggle)() = action == "Projektiikkuna1" ? &TMainForm::ToggleTagBar
        : action == "Tiedostonhallinta1"                          ? &TMainForm::ToggleFileManager
        : action == "Tagipaneli1"                                 ? &TMainForm::ToggleTagPanel
                                                                  : &TMainForm::ToggleStatusBar;
    // The region starts visible, so the first toggle hides it and returns the off text, and the
    // second shows it again and returns the on text.
    QCOMPARE((w->*toggle)(), offText);
    QVERIFY(!r->isVisible());
    QCOMPARE((w->*toggle)(), onText);
    QVERIFY(r->isVisible());
    // After the two direct toggles the region is visible again, so the menu action must hide it,
    // which shows that the action reaches the same toggle.
    actionNamed(w, action.toLatin1())->trigger();
    QVERIFY(!r->isVisible());
}

void TestMainWindow::collapsedFileManagerComesBackByItsButton()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->resize(900, 600);
    w->show();
    // BitBtn1 collapses the file manager panel and swaps itself for BitBtn2, which is the only one
    // of the pair left visible to bring the panel back.
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    QVERIFY(!w->Panel1->isVisible());
    QVERIFY(w->BitBtn2->isVisible());
    QVERIFY(!w->BitBtn1->isVisible());
    QTest::mouseClick(w->BitBtn2, Qt::LeftButton);
    QVERIFY(w->Panel1->isVisible());
    QVERIFY(w->BitBtn1->isVisible());
    // The folder tree part hides and returns by its own pair of buttons.
    QTest::mouseClick(w->BitBtn3, Qt::LeftButton);
    QVERIFY(!w->Panel3->isVisible());
    QVERIFY(w->BitBtn4->isVisible());
    // y() is relative to the button's parent, so the restore button must sit one pixel below that
    // parent's top edge.
    QCOMPARE(w->BitBtn4->y(), 1);
    QTest::mouseClick(w->BitBtn4, Qt::LeftButton);
    QVERIFY(w->Panel3->isVisible());
}

void TestMainWindow::viewPages()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    // N31 selects page 2 of Pagecontrol2 and disables ToolBar1; N14 returns to page 0, where the
    // toolbar is enabled again.
    actionNamed(w, "N31")->trigger();
    QCOMPARE(w->Pagecontrol2->currentIndex(), 2);
    QVERIFY(!w->ToolBar1->isEnabled());
    actionNamed(w, "N21")->trigger();
    QCOMPARE(w->Pagecontrol2->currentIndex(), 1);
    // An untitled document shows the text instead of the browser panel.
    QCOMPARE(w->PreviewStack->currentIndex(), 1);
    actionNamed(w, "N14")->trigger();
    QCOMPARE(w->Pagecontrol2->currentIndex(), 0);
    QVERIFY(w->ToolBar1->isEnabled());
}

void TestMainWindow::fontAndBackground()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    QFont font(QStringLiteral("DejaVu Serif"), 14);
    // The scripted prompts answer the font dialog with the 14-point font and blue text, and the
    // colour dialog with yellow, so both actions finish without a user.
    f.prompts.font(font, Qt::blue).colour(QColor(Qt::yellow));
    actionNamed(w, "Fontinasetukset1")->trigger();
    actionNamed(w, "Vri1")->trigger();
    QCOMPARE(w->ColorMemo1->font().pointSize(), 14);
    QCOMPARE(w->editorTextColour(), QColor(Qt::blue));
    QCOMPARE(w->editorBackground(), QColor(Qt::yellow));
    // Cancelled dialogs change nothing.
    f.prompts.cancel(ScriptedPrompts::Kind::Colour);
    // Called directly, with the colour prompt set to cancel, the background must keep the yellow
    // chosen above.
    w->ChooseEditorBackground();
    QCOMPARE(w->editorBackground(), QColor(Qt::yellow));
}

void TestMainWindow::commandsAreEnabledWithTheirHints()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    // Every listed action must be enabled on a fresh window; the name is used as the failure
    // message so that a failing entry can be identified.
    for (const char *name : {"Lispohja1", "ToolButton12", "ToolButton31", "FileNewItem", "FileOpenItem", "Etsi2", "Etsikorvaa1", "HelpAboutItem",
                             "FilePrintItem", "Valitsekaikki1"})
        QVERIFY2(actionNamed(w, name)->isEnabled(), name);
    QCOMPARE(actionNamed(w, "FileNewItem")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    // ToolButton4 has a short tooltip and a longer status tip, and both are checked separately.
    QCOMPARE(actionNamed(w, "ToolButton4")->toolTip(), QStringLiteral("Tallenna"));
    QCOMPARE(actionNamed(w, "ToolButton4")->statusTip(), QStringLiteral("Tallenna tiedosto"));
}

void TestMainWindow::wizardCommandsOpenTheStartPage_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("menu") << QStringLiteral("Lispohja1");
    QTest::newRow("large toolbar") << QStringLiteral("ToolButton12");
    QTest::newRow("small toolbar") << QStringLiteral("ToolButton31");
}

void TestMainWindow::wizardCommandsOpenTheStartPage()
{
    QFETCH(QString, command);
    AppFixture f;
    TMainForm *w = mainForm(f);
    TSivuvelho *start = f.windows->Sivuvelho;
    TTaulukkovelho *table = f.windows->Taulukkovelho;
    // Placing the caret at the end of known text gives a fixed insertion point, so the table must
    // follow "alku " directly.
    w->ColorMemo1->setPlainText(QStringLiteral("alku "));
    w->ColorMemo1->moveCursor(QTextCursor::End);
    // On the start page: choose the table wizard and move on; the start page closes and the
    // table wizard builds the default table into the document.
    bool shown = false;
    // shown is checked right after trigger() returns, so this zero-delay lambda must run while
    // trigger() is still running; it records that the start page was visible at that moment and
    // then drives it.
    QTimer::singleShot(0, start, [&] {
        shown = start->isVisible();
        start->choiceButton(TSivuvelho::Choice::TableWizard)->click();
        start->Seuraava->click();
    });
    actionNamed(w, command.toLatin1().constData())->trigger();
    QVERIFY(shown);
    QVERIFY(!start->isVisible());
    // QTRY_VERIFY lets the table wizard appear through events that are handled after trigger()
    // returns.
    QTRY_VERIFY(table->isVisible());
    // The start page is set back to the page wizard for its next run.
    QVERIFY(start->choiceButton(TSivuvelho::Choice::PageWizard)->isChecked());
    // Accepting the table wizard with its defaults inserts the table at the caret.
    table->Seuraava->click();
    const QString text = w->ColorMemo1->document()->toRawText();
    // The first 40 characters of the document are shown if the check fails.
    QVERIFY2(text.startsWith(QStringLiteral("alku <TABLE")), qPrintable(text.left(40)));
}

void TestMainWindow::hintsReachTheStatusBar()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    // A status tip event sent straight to the window must end up in StatusPanel0, the hint panel.
    QStatusTipEvent tip(QStringLiteral("Tallenna tiedosto"));
    QApplication::sendEvent(w, &tip);
    QCOMPARE(w->StatusPanel0->text(), QStringLiteral("Tallenna tiedosto"));
}

void TestMainWindow::caretPositionStaysInNarrowWindow_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("hintWidth");
    // A hintWidth of -1 marks a width where the hint panel's 400 pixels are not required, so only
    // the caret checks run.
    QTest::newRow("wide") << 1000 << 400;
    QTest::newRow("narrowest") << 500 << -1;
}

void TestMainWindow::caretPositionStaysInNarrowWindow()
{
    QFETCH(int, width);
    QFETCH(int, hintWidth);
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->showNormal();
    w->resize(width, 400);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // QTRY_COMPARE waits until the window really has the requested width before the panels are
    // measured.
    QTRY_COMPARE(w->width(), width);
    QCoreApplication::processEvents();
    // The hint panel has its 400 pixels when there is room; the caret position always shows whole.
    if (hintWidth > 0)
        QCOMPARE(w->StatusPanel0->width(), hintWidth);
    QLabel *caret = w->StatusPanel1;
    // Maps the caret label's last pixel column into window coordinates; for example, at width 500
    // it must be at most 499, so the label is not cut off at the right edge.
    const int right = caret->mapTo(w, QPoint(caret->width() - 1, 0)).x();
    QVERIFY2(right < w->width(), qPrintable(QString::number(right)));
    QVERIFY(caret->width() >= caret->sizeHint().width());
}

void TestMainWindow::quickHelpText()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    // Splitting on newlines gives one entry per help line; empty lines stay in the list as empty
    // strings, so the indexes below count them.
    const QStringList lines = w->RichEdit2->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("Zentrel light pikanäppäimet ovat:"));
    QCOMPARE(lines.at(2), QStringLiteral("Ohjelmassa:"));
    QVERIFY(lines.contains(QStringLiteral("Alt+G : Taulukko 1 (2x2)")));
    QVERIFY(lines.contains(QStringLiteral("Alt+X : Salasanakenttä")));
    QCOMPARE(lines.last(), QStringLiteral("Esc : Poistu"));
    // The CTRL+L entry must be followed by exactly one empty line and then the F2 entry.
    int ctrlL = lines.indexOf(QStringLiteral("CTRL+L : RGB-laskuri"));
    QCOMPARE(lines.at(ctrlL + 1), QString());
    QCOMPARE(lines.at(ctrlL + 2), QStringLiteral("F2 : Työkalupalkki pois/pieni/suuri"));
}

void TestMainWindow::aboutBoxKeepsItsSize()
{
    // Made taller, its picture and texts drifted apart over empty space.
    AppFixture f;
    QDialog *box = f.windows->AboutBox;
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    const QSize natural = box->size();
    // The box is asked to grow 300 pixels taller; once the events have been handled it must still
    // have the size it was first shown at.
    box->resize(natural.width(), natural.height() + 300);
    QCoreApplication::processEvents();
    QCOMPARE(box->size(), natural);
    box->hide();
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
