// The project window in the running program: refresh, tree and lists, insertion on double
// click, the colour hand-over to the RGB calculator, the document list and the on/off switch.
#include "support/mainwindowtest.h"

#include "project/tinfoform.h"
#include "project/tprojekti.h"
#include "settings/defaultsettings.h"
#include "settings/settingsfile.h"
#include "settings/settingslines.h"
#include "settings/tasetukset.h"
#include "tags/trgblaskuri.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

namespace {

// Shared page with one image, one link and two colours on CRLF lines.
const QString Page = QStringLiteral(
    "<HTML>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n<A HREF=\"sivut/uutiset.htm\">Uutiset</A>\r\n"
    "<IMG SRC=\"C:\\kuvat\\talo.jpg\">\r\n<FONT COLOR=\"#FF0000\">x</FONT>\r\n</BODY>\r\n</HTML>");

QStringList rows(QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

QStringList childTexts(QTreeWidgetItem *node)
{
    QStringList out;
    for (int i = 0; i < node->childCount(); ++i)
        out.append(node->child(i)->text(0));
    return out;
}

// Counts the events of one type that reach the watched object.
class EventCounter : public QObject
{
public:
    // The count belongs to the caller, which must keep it alive for as long as the filter is
    // installed.
    EventCounter(QEvent::Type type, int *count) : m_type(type), m_count(count) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            ++*m_count;
        // Returning false lets every event go on to the watched object, so counting changes
        // nothing.
        return false;
    }

private:
    QEvent::Type m_type;
    int *m_count;
};

} // namespace

class TestProjekti : public QObject
{
    Q_OBJECT
private slots:
    void refreshListsTheEntries();
    void treeClickSelectsTheEntry();
    void doubleClicksInsertTags_data();
    void doubleClicksInsertTags();
    void noInsertionOutsideTheEditingPage();
    void colourGoesToTheCalculatorAndBack();
    void emptyDocumentRowSwitchesToTheLastTab();
    void switchTogglesWindowCheckAndLabel();
    void closeBoxKeepsCheckAndLabel();
    void anchorIsNoColour();
    void pleaseWaitFromLinesAsShown_data();
    void pleaseWaitFromLinesAsShown();
    void pleaseWaitMovesDuringTheScan();
    void shownAtStartIsTicked();
    void shownAtStartKeepsItsPlace();
};

void TestProjekti::refreshListsTheEntries()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    TProjekti *p = f.windows->Projekti;
    w->editor().setText(Page);
    w->ShowPage(1);
    // The F9 action refreshes the lists; afterwards the main window's Pagecontrol2 must be on its
    // first page.
    actionNamed(w, "Projektinpivitys1")->trigger();     // F9
    QCOMPARE(w->Pagecontrol2->currentIndex(), 0);
    QCOMPARE(rows(p->ListBox1), QStringList{"kuva 1: talo.jpg"});
    QCOMPARE(rows(p->ListBox2), QStringList{"linkki 1: uutiset.htm"});
    QCOMPARE(rows(p->ListBox3),
             (QStringList{"hex 1: BGCOLOR=\"#FFFFFF\"", "hex 2: COLOR=\"#FF0000\""}));
    QCOMPARE(p->TreeView1->topLevelItemCount(), 1);
    QTreeWidgetItem *root = p->TreeView1->topLevelItem(0);
    // The tree's root is named after the current tab and has one branch for each kind. The colour
    // branch repeats ListBox3's rows.
    QCOMPARE(root->text(0), w->TabSet1->tabText(w->TabSet1->currentIndex()));
    QCOMPARE(childTexts(root), (QStringList{"Kuvat", "Linkit", "Hexat"}));
    QCOMPARE(childTexts(root->child(2)), rows(p->ListBox3));
    QVERIFY(root->isExpanded() && root->child(2)->isExpanded());

    // A second refresh starts over; a text without quotes leaves only the frame of the tree.
    w->editor().setText(QStringLiteral("<P>ei lainauksia</P>"));
    p->SpeedButton1->click();
    QCOMPARE(p->ListBox1->count() + p->ListBox2->count() + p->ListBox3->count(), 0);
    QCOMPARE(childTexts(p->TreeView1->topLevelItem(0)), (QStringList{"Kuvat", "Linkit", "Hexat"}));
    QCOMPARE(p->TreeView1->topLevelItem(0)->child(0)->childCount(), 0);
    // A text this short never leaves the waiting window shown.
    QVERIFY(!f.windows->Infoform->isVisible());
}

void TestProjekti::treeClickSelectsTheEntry()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    TProjekti *p = f.windows->Projekti;
    w->editor().setText(Page);
    p->SpeedButton1->click();
    QTreeWidgetItem *root = p->TreeView1->topLevelItem(0);
    // The handler is called directly with a leaf. The editor then selects just the link name, or
    // just the six hex digits of the second colour.
    p->TreeView1Click(root->child(1)->child(0));
    QCOMPARE(w->editor().SelText(), QStringLiteral("uutiset.htm"));
    p->TreeView1Click(root->child(2)->child(1));
    QCOMPARE(w->editor().SelText(), QStringLiteral("FF0000"));
    // A double click on a kind opens its list.
    p->TreeView1DblClick(root->child(2));
    // For the colour branch, this is page 3 of PageControl1.
    QCOMPARE(p->PageControl1->currentIndex(), 3);
}

void TestProjekti::doubleClicksInsertTags_data()
{
    // list 1 means ListBox1 (images) and 2 means ListBox2 (links). caretBack is how far before the
    // end of the insertion the caret must end up.
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<int>("caretBack");
    // Only the name is inserted, without the "kuvat/" folder.
    QTest::newRow("image") << 1 << 0 << QStringLiteral("<IMG SRC=\"k1.gif\">") << 0;
    QTest::newRow("tenth image") << 1 << 9 << QStringLiteral("<IMG SRC=\"k10.gif\">") << 0;
    QTest::newRow("link") << 2 << 0 << QStringLiteral("<A HREF=\"www.koti.fi\"></A>") << 4;
}

void TestProjekti::doubleClicksInsertTags()
{
    QFETCH(int, list);
    QFETCH(int, row);
    QFETCH(QString, inserted);
    QFETCH(int, caretBack);
    AppFixture f;
    TMainForm *w = mainForm(f);
    TProjekti *p = f.windows->Projekti;
    // One link and ten images, so row 9 of the images is k10.gif.
    QString text = QStringLiteral("<A HREF=\"http://www.koti.fi\">\r\n");
    for (int i = 1; i <= 10; ++i)
        text += QStringLiteral("<IMG SRC=\"kuvat/k%1.gif\">\r\n").arg(i);
    w->editor().setText(text);
    p->SpeedButton1->click();
    EditorOps ed = w->editor();
    // Puts the caret at the end, in the editor's own units as crlfLength gives them for this CRLF
    // text.
    ed.setSelStart(EditorOps::crlfLength(text));
    QListWidget *box = list == 1 ? p->ListBox1 : p->ListBox2;
    // Emitting the signal stands in for a real double click on that row.
    emit box->itemDoubleClicked(box->item(row));
    QCOMPARE(ed.Text(), text + inserted);
    QCOMPARE(ed.SelStart(), EditorOps::crlfLength(text + inserted) - caretBack);
}

void TestProjekti::noInsertionOutsideTheEditingPage()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    TProjekti *p = f.windows->Projekti;
    w->editor().setText(Page);
    p->SpeedButton1->click();
    // With the main window on page 2, double clicks in all three lists must leave the text
    // unchanged.
    w->ShowPage(2);
    emit p->ListBox1->itemDoubleClicked(p->ListBox1->item(0));
    emit p->ListBox2->itemDoubleClicked(p->ListBox2->item(0));
    emit p->ListBox3->itemDoubleClicked(p->ListBox3->item(0));
    QCOMPARE(w->editor().Text(), Page);
}

void TestProjekti::colourGoesToTheCalculatorAndBack()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    TProjekti *p = f.windows->Projekti;
    TRGBlaskuri *rgb = f.windows->RGBlaskuri;
    w->editor().setText(Page);
    p->SpeedButton1->click();

    int red = -1, green = -1, blue = -1;
    QString field;
    bool copyFlag = false;
    // The calculator is opened by the double click as a dialog. A zero timer fires inside its
    // event loop, so the lambda sees it open, reads its values, sets green to 0x80 and copies.
    // Without that loop the lambda would run after the emit and the values would stay −1.
    QTimer::singleShot(0, rgb, [&] {
        red = rgb->TrackBar1->value();
        green = rgb->TrackBar2->value();
        blue = rgb->TrackBar3->value();
        field = rgb->Label7->text() + rgb->Edit1->text();
        copyFlag = p->CheckBox1->isChecked();
        rgb->TrackBar2->setValue(0x80);
        rgb->BitBtn1->click();          // "Kopioi arvo"
        // Closing the dialog if the copy left it open lets the emit return.
        if (rgb->isVisible())
            rgb->reject();
    });
    emit p->ListBox3->itemDoubleClicked(p->ListBox3->item(0));
    // #FFFFFF gives 255 for each channel.
    QCOMPARE(red, 255);
    QCOMPARE(green, 255);
    QCOMPARE(blue, 255);
    QCOMPARE(field, QStringLiteral("#FFFFFF"));
    // CheckBox1 is on while the calculator is open and off once it has finished.
    QVERIFY(copyFlag);
    QVERIFY(!p->CheckBox1->isChecked());
    // Setting green to 0x80 turns FFFFFF into FF80FF in the editor.
    QVERIFY(w->editor().Text().contains(QStringLiteral("BGCOLOR=\"#FF80FF\"")));
    // The lists follow the new value.
    QCOMPARE(p->ListBox3->item(0)->text(), QStringLiteral("hex 1: BGCOLOR=\"#FF80FF\""));

    // Text edited since the refresh: the old place no longer holds the colour and stays as it is.
    w->editor().setText(QStringLiteral("<P>") + Page);
    // The three characters put in front shift every colour three places on. The position stored
    // for the second colour then no longer holds its digits, so the copy writes nothing.
    QTimer::singleShot(0, rgb, [&] {
        rgb->BitBtn1->click();
        if (rgb->isVisible())
            rgb->reject();
    });
    emit p->ListBox3->itemDoubleClicked(p->ListBox3->item(1));
    QCOMPARE(w->editor().Text(), QStringLiteral("<P>") + Page);
}

void TestProjekti::emptyDocumentRowSwitchesToTheLastTab()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    TProjekti *p = f.windows->Projekti;
    // Two new documents next to the first make three tabs.
    w->NewDocument();
    w->NewDocument();
    QCOMPARE(w->tabCount(), 3);
    emit p->ListBox4->itemClicked(p->ListBox4->item(0));
    QCOMPARE(w->TabSet1->currentIndex(), 0);
    // Row 40 holds no document. Clicking it goes to the last tab, index 2, and the list's current
    // row follows.
    emit p->ListBox4->itemClicked(p->ListBox4->item(40));
    QCOMPARE(w->TabSet1->currentIndex(), 2);
    QCOMPARE(p->ListBox4->currentRow(), 2);
}

void TestProjekti::switchTogglesWindowCheckAndLabel()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    TProjekti *p = f.windows->Projekti;
    TAsetukset *settings = f.windows->Asetukset;
    w->editor().setText(Page);
    QVERIFY(!p->isVisible());

    // The menu entry and two tool buttons are each tried as an on/off pair, starting from off.
    for (const char *name : {"Projektipuu1", "ToolButton13", "ToolButton32"}) {
        QAction *a = actionNamed(w, name);
        QVERIFY2(a->isEnabled(), name);
        a->trigger();
        QVERIFY2(p->isVisible(), name);
        // The window stays on top only while it is shown; the flag goes when it hides.
        QVERIFY(p->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(w->Projektipuu1->isChecked());
        QCOMPARE(settings->Label4->text(), QStringLiteral("Projekti-ikkuna päällä"));
        // The lists are filled on switching on, without any refresh being asked for.
        QCOMPARE(rows(p->ListBox2), QStringList{"linkki 1: uutiset.htm"});

        a->trigger();
        QVERIFY2(!p->isVisible(), name);
        QVERIFY(!(p->windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(!w->Projektipuu1->isChecked());
        QCOMPARE(settings->Label4->text(), QStringLiteral("Projekti-ikkuna pois"));
    }

    // Hints: the short part as the tool tip, the long part in the main window's status bar.
    QCOMPARE(p->ListBox3->toolTip(), QStringLiteral("Hexakoodit"));
    // A status tip event sent to the list must end up in the main window's StatusPanel0, even
    // though the list sits in the project window.
    QStatusTipEvent tip(p->ListBox3->statusTip());
    QApplication::sendEvent(p->ListBox3, &tip);
    QCOMPARE(w->StatusPanel0->text(), QStringLiteral("Siirrä RGBlaskuriin tuplapainalluksella"));

    // "Sulje" turns it off like the menu entry.
    w->Projektipuu1->trigger();
    p->SpeedButton2->click();
    QVERIFY(!p->isVisible());
    QVERIFY(!w->Projektipuu1->isChecked());
    QCOMPARE(settings->Label4->text(), QStringLiteral("Projekti-ikkuna pois"));
}

void TestProjekti::closeBoxKeepsCheckAndLabel()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    TProjekti *p = f.windows->Projekti;
    w->Projektipuu1->trigger();
    // close() hides the window and drops the stay-on-top flag, but unlike the switch it leaves the
    // menu check and the settings label as they were.
    QVERIFY(p->close());
    QVERIFY(!p->isVisible());
    QVERIFY(!(p->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(w->Projektipuu1->isChecked());
    QCOMPARE(f.windows->Asetukset->Label4->text(), QStringLiteral("Projekti-ikkuna päällä"));
    // The next switch shows it again.
    w->Projektipuu1->trigger();
    QVERIFY(p->isVisible());
}

void TestProjekti::anchorIsNoColour()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    TProjekti *p = f.windows->Projekti;
    // Both the anchor and the non-hex "#FFFN" must be left out.
    const QString text = QStringLiteral("<A HREF=\"#sivu01\">x</A><FONT COLOR=\"#FFFN\">"
                                        "<BODY BGCOLOR=\"#FFFFFF\">");
    w->editor().setText(text);
    p->SpeedButton1->click();
    // Only the real colour is listed, so only it can reach the calculator and be rewritten.
    QCOMPARE(rows(p->ListBox3), QStringList{"hex 1: BGCOLOR=\"#FFFFFF\""});
    QCOMPARE(childTexts(p->TreeView1->topLevelItem(0)->child(2)), rows(p->ListBox3));
}

void TestProjekti::pleaseWaitFromLinesAsShown_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("finalBreak");
    QTest::addColumn<bool>("shown");
    // 400 lines is the most allowed without the waiting window. A final CRLF ends the last line
    // rather than starting a counted 401st.
    QTest::newRow("400 with a final break") << 400 << true << false;
    QTest::newRow("400 without") << 400 << false << false;
    QTest::newRow("401 with a final break") << 401 << true << true;
    QTest::newRow("401 without") << 401 << false << true;
}

void TestProjekti::pleaseWaitFromLinesAsShown()
{
    QFETCH(int, lines);
    QFETCH(bool, finalBreak);
    QFETCH(bool, shown);
    AppFixture f;
    TMainForm *w = mainForm(f);
    // lines copies of "<P>", joined by CRLF and optionally followed by one more.
    QStringList text(lines, QStringLiteral("<P>"));
    w->editor().setText(text.join(QStringLiteral("\r\n")) + (finalBreak ? "\r\n" : ""));
    int shows = 0;
    // The waiting window is hidden again before click() returns, so its Show events are counted
    // instead of its visibility being checked.
    EventCounter counter(QEvent::Show, &shows);
    f.windows->Infoform->installEventFilter(&counter);
    f.windows->Projekti->SpeedButton1->click();
    QCOMPARE(shows > 0, shown);
    QVERIFY(!f.windows->Infoform->isVisible());
}

void TestProjekti::pleaseWaitMovesDuringTheScan()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    // 600 lines, more than the 400-line threshold, each with one colour.
    w->editor().setText(QStringLiteral("<FONT COLOR=\"#FF0000\">x</FONT>\r\n").repeated(600));
    // Timer events get through while the scan runs, the animation's among them.
    bool waitingWhenRun = false;
    // A zero timer fires only if the scan lets events through; when it does, it must find the
    // waiting window shown and animating.
    QTimer::singleShot(0, w, [&] {
        waitingWhenRun = f.windows->Infoform->isVisible() && f.windows->Infoform->animating();
    });
    f.windows->Projekti->SpeedButton1->click();
    QVERIFY(waitingWhenRun);
    QVERIFY(!f.windows->Infoform->isVisible());
    // All 600 colours are listed.
    QCOMPARE(f.windows->Projekti->ListBox3->count(), 600);
}

void TestProjekti::shownAtStartIsTicked()
{
    AppFixture f(false);
    QStringList lines = DefaultSettings::lines(QDir::homePath());
    lines[SettingsLines::ProjectShown] = QStringLiteral("1");
    // The settings are written before the main window shows, as at start-up.
    QVERIFY(SettingsFile::writeLines(f.services->settingsFile, lines));
    // As the program starts: the main window shows before the settings are applied.
    mainForm(f)->show();
    QCoreApplication::processEvents();
    QVERIFY(f.windows->Projekti->isVisible());
    QVERIFY(mainForm(f)->Projektipuu1->isChecked());
    QCOMPARE(f.windows->Asetukset->Label4->text(), QStringLiteral("Projekti-ikkuna päällä"));
    // It stays above the main window, also after its switch made a new native window.
    QCOMPARE(f.windows->Projekti->windowHandle()->transientParent(), mainForm(f)->windowHandle());
    // Switching off and on again may create a new native window, and the transient parent must
    // then be set again.
    mainForm(f)->Projektipuu1->trigger();
    mainForm(f)->Projektipuu1->trigger();
    QVERIFY(f.windows->Projekti->isVisible());
    QCOMPARE(f.windows->Projekti->windowHandle()->transientParent(), mainForm(f)->windowHandle());
    // The tick must be seen: a menu draws it only for an item whose icon it does not show.
    const QList<QMenu *> menus = mainForm(f)->findChildren<QMenu *>();
    for (const QMenu *menu : menus)
        for (const QAction *a : menu->actions())
            if (a->isCheckable() && !a->icon().isNull())
                QVERIFY2(!a->isIconVisibleInMenu(), qPrintable(a->objectName()));
}

void TestProjekti::shownAtStartKeepsItsPlace()
{
    // Shown before its place is applied, when a window system may not yet know its frame:
    // the lines hold the client area, so a save and the next start put it back unmoved.
    AppFixture f(false);
    QStringList lines = DefaultSettings::lines(QDir::homePath());
    lines[SettingsLines::ProjectShown] = QStringLiteral("1");
    lines[SettingsLines::ProjectTop] = QStringLiteral("90");
    lines[SettingsLines::ProjectLeft] = QStringLiteral("120");
    QVERIFY(SettingsFile::writeLines(f.services->settingsFile, lines));
    mainForm(f)->show();
    QCoreApplication::processEvents();
    QWidget *project = f.windows->Projekti;
    QVERIFY(project->isVisible());
    // QRect takes left before top, giving x 120 and y 90. 171 by 350 comes from the default lines.
    // The check is on geometry(), the client area, and QTRY allows the placement to arrive through
    // later events.
    QTRY_COMPARE(project->geometry(), QRect(120, 90, 171, 350));

    f.windows->Asetukset->Button1Click();
    const auto saved = SettingsFile::readLines(f.services->settingsFile);
    QVERIFY(saved);
    // The four lines from ProjectTop hold top, left, width and height. After Button1Click they
    // must equal what was written, so the window was not moved by its frame.
    QCOMPARE(saved->mid(SettingsLines::ProjectTop, 4),
             (QStringList{"90", "120", "171", "350"}));
}

QTEST_MAIN(TestProjekti)
#include "tst_projekti.moc"
