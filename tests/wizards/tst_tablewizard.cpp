// The wizard start page and the table wizard: where "&Seuraava" leads, the table built
// into the editor with the caret placed, and every control's way into the table.
#include "support/fakehost.h"
#include "support/scriptedprompts.h"

#include "settings/settingsfile.h"
#include "wizards/pagewizardentry.h"
#include "wizards/tablegenerator.h"
#include "wizards/tintkuva.h"
#include "wizards/tsivuvelho.h"
#include "wizards/ttaulukkovelho.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Records, in order, which PageWizardEntry calls the start page makes, without showing any page
// wizard.
class FakePageWizard : public PageWizardEntry
{
public:
    QStringList calls;
    void resetRunValues() override { calls << QStringLiteral("reset"); }
    void start() override { calls << QStringLiteral("start"); }
};

// One of each wizard, wired together on a fake host and scripted prompts; members are built in
// declaration order, so dir, host and prompts exist before settings and the wizards that take
// them.
struct Wizards
{
    QTemporaryDir dir;
    FakeHost host;
    ScriptedPrompts prompts;
    SettingsFile settings{dir.filePath(QStringLiteral("Zentrel_data.dat"))};
    TTaulukkovelho table{host, prompts};
    Tintkuva imageMap{host, prompts, settings};
    TSivuvelho start;
    FakePageWizard pageWizard;

    Wizards()
    {
        start.setWizards(&table, &imageMap);
        start.setPageWizard(&pageWizard);
    }
    // When the test has passed, every scripted prompt answer must have been used; after a failure
    // the check is skipped so as not to add a second failure.
    ~Wizards()
    {
        if (!QTest::currentTestFailed())
            QCOMPARE(prompts.pending(), 0);
    }
    // Shows the table wizard, presses "&Seuraava" and returns the whole editor text.
    QString build()
    {
        table.run();
        table.Seuraava->click();
        return host.editor().Text();
    }
    // Split at CR LF; the text ends in CR LF, so the last piece is empty.
    QStringList lines() { return build().split(QStringLiteral("\r\n")); }
};

const QString DefaultFont = QStringLiteral("<FONT COLOR=\"#000000\" FONT FACE=\"MS Sans Serif\" FONT SIZE=\"2\">");

} // namespace

class TestTableWizard : public QObject
{
    Q_OBJECT
private slots:
    void startPageLeadsOn_data();
    void startPageLeadsOn();
    void buildsWithDefaults();
    void sizeAndBorder();
    void alignment_data();
    void alignment();
    void contents();
    void colourChoosers_data();
    void colourChoosers();
    void fontChooser();
    void fontSizeFromPageWizard_data();
    void fontSizeFromPageWizard();
    void closingKeepsEverything();
};

// Each row: the choice button index, whether "&Seuraava" or "&Sulje" is pressed, whether a page
// wizard is attached, the calls it must receive and which wizard must be shown afterwards.
void TestTableWizard::startPageLeadsOn_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("next");             // "&Seuraava", else "&Sulje"
    QTest::addColumn<bool>("withPageWizard");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("tableShown");
    QTest::addColumn<bool>("imageMapShown");
    QTest::newRow("page wizard") << 0 << true << true << QStringList{"reset", "start"} << false << false;
    // Choosing the table wizard still resets the page wizard's run values but does not start it.
    QTest::newRow("table wizard") << 1 << true << true << QStringList{"reset"} << true << false;
    QTest::newRow("image map") << 2 << true << true << QStringList{"reset"} << false << true;
    QTest::newRow("closed") << 1 << false << true << QStringList() << false << false;
    // Without a page wizard, choosing it with "&Seuraava" leads nowhere and calls nothing.
    QTest::newRow("no page wizard yet") << 0 << true << false << QStringList() << false << false;
}

void TestTableWizard::startPageLeadsOn()
{
    QFETCH(int, choice);
    QFETCH(bool, next);
    QFETCH(bool, withPageWizard);
    Wizards w;
    if (!withPageWizard)
        w.start.setPageWizard(nullptr);
    // A fresh start page has the page wizard chosen.
    QCOMPARE(w.start.choice(), TSivuvelho::Choice::PageWizard);
    bool shownModal = false;
    // run() shows the start page modally and does not return until it closes, so the clicks are
    // queued with a zero timer to run inside its event loop.
    QTimer::singleShot(0, &w.start, [&] {
        shownModal = QApplication::activeModalWidget() == &w.start;
        // The start page has no previous step.
        QVERIFY(!w.start.Edellinen->isEnabled());
        w.start.choiceButton(TSivuvelho::Choice(choice))->click();
        QCOMPARE(w.start.choice(), TSivuvelho::Choice(choice));
        (next ? w.start.Seuraava : w.start.Sulje)->click();
    });
    w.start.run();
    // The start page was the active modal widget while the queued clicks ran.
    QVERIFY(shownModal);
    QVERIFY(!w.start.isVisible());
    QTEST(w.pageWizard.calls, "calls");
    QTEST(w.table.isVisible(), "tableShown");
    QTEST(w.imageMap.isVisible(), "imageMapShown");
    // However it closed, the next run starts on the page wizard.
    QCOMPARE(w.start.choice(), TSivuvelho::Choice::PageWizard);
    QVERIFY(w.start.choiceButton(TSivuvelho::Choice::PageWizard)->isChecked());
}

void TestTableWizard::buildsWithDefaults()
{
    Wizards w;
    // Selects characters 5 to 12, "VALITTU", which the built table must replace.
    w.host.edit.setPlainText(QStringLiteral("alku VALITTU loppu"));
    QTextCursor c = w.host.edit.textCursor();
    c.setPosition(5);
    c.setPosition(12, QTextCursor::KeepAnchor);
    w.host.edit.setTextCursor(c);

    w.table.run();
    // Focus moves only as events are processed, so it is polled until the "&Seuraava" button has
    // it.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.table.Seuraava));
    w.table.Seuraava->click();
    const QString table = TableGenerator::build(TableValues());
    QCOMPARE(w.host.editor().Text(), QStringLiteral("alku ") + table + QStringLiteral(" loppu"));
    const QStringList lines = table.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.at(0), QStringLiteral("<TABLE BORDER=\"1\" BGCOLOR=\"#FFFFFF\" BORDERCOLOR=\"#C0C0C0\" "
                                         "BORDERCOLORLIGHT=\"#FFFFFF\" BORDERCOLORDARK=\"#808080\">"));
    QCOMPARE(lines.at(2), QStringLiteral("   <TR><TH>") + DefaultFont + QStringLiteral("Zentrel light taulukko</TH></TR>"));
    QCOMPARE(lines.at(6), QStringLiteral("       <TD>") + DefaultFont + QStringLiteral("Solu:1</TD>"));
    // 19 lines plus the empty piece after the final CR LF.
    QCOMPARE(lines.size(), 20);
    // The caret stands on the last row's "</TR>" line after its first two blanks.
    QCOMPARE(w.host.editor().CaretLine(), 16);
    QCOMPARE(w.host.editor().CaretColumn(), 2);
    QCOMPARE(w.host.editor().SelLength(), 0);
    // "alku " is five characters; the caret is 20 characters before the table's end, each CR LF
    // counted as two.
    QCOMPARE(w.host.editor().SelStart(), 5 + EditorOps::crlfLength(table) - 20);
    QVERIFY(!w.table.isVisible());
}

void TestTableWizard::sizeAndBorder()
{
    Wizards w;
    TTaulukkovelho &t = w.table;
    // ScrollBar1 sets the columns and ScrollBar2 the rows; the labels and the preview grid follow
    // at once.
    t.ScrollBar1->setValue(3);
    t.ScrollBar2->setValue(4);
    QCOMPARE(t.columnsLabel->text(), QStringLiteral("3"));
    QCOMPARE(t.rowsLabel->text(), QStringLiteral("4"));
    QCOMPARE(t.previewGrid->columnCount(), 3);
    QCOMPARE(t.previewGrid->rowCount(), 4);
    // The scroll bars hold the limits.
    t.ScrollBar1->setValue(99);
    t.ScrollBar2->setValue(0);
    QCOMPARE(t.columnsLabel->text(), QStringLiteral("20"));
    QCOMPARE(t.rowsLabel->text(), QStringLiteral("1"));
    QCOMPARE(t.previewGrid->columnCount(), 20);
    QCOMPARE(t.previewGrid->rowCount(), 1);

    // The up-down stops at 0 and 5 without wrapping round.
    for (int i = 0; i < 3; ++i)
        t.upDownLess->click();
    QCOMPARE(t.borderLabel->text(), QStringLiteral("0"));
    QCOMPARE(t.previewLineWidth(), 0);
    t.upDownMore->click();
    t.upDownMore->click();
    QCOMPARE(t.borderLabel->text(), QStringLiteral("2"));
    QCOMPARE(t.previewLineWidth(), 2);
    QCOMPARE(t.previewGrid->columnWidth(0), 14);
    // From 2, six presses would pass 5, so this checks the stop at the top.
    for (int i = 0; i < 6; ++i)
        t.upDownMore->click();
    QCOMPARE(t.borderLabel->text(), QStringLiteral("5"));

    // 20 columns and 1 row give 20 cells, the last numbered 20.
    const QStringList lines = w.lines();
    QVERIFY(lines.at(0).startsWith(QStringLiteral("<TABLE BORDER=\"5\" ")));
    QCOMPARE(lines.filter(QStringLiteral("<TR ALIGN=")).size(), 1);
    QCOMPARE(lines.filter(QStringLiteral("<TD>")).size(), 20);
    QVERIFY(lines.contains(QStringLiteral("       <TD>") + DefaultFont + QStringLiteral("Solu:20</TD>")));
}

void TestTableWizard::alignment_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("value");
    QTest::newRow("left") << "ToolButton1" << "Vasemmalle" << "left";
    QTest::newRow("centre") << "ToolButton2" << "Keskelle" << "center";
    QTest::newRow("right") << "ToolButton3" << "Oikealle" << "right";
}

void TestTableWizard::alignment()
{
    QFETCH(QString, button);
    Wizards w;
    // Away from the default first, so that the centre button is tested too.
    (button == QLatin1String("ToolButton3") ? w.table.ToolButton1 : w.table.ToolButton3)->click();
    // Buttons are looked up by object name.
    w.table.findChild<QToolButton *>(button)->click();
    QTEST(w.table.alignLabel->text(), "word");
    QFETCH(QString, value);
    QCOMPARE(w.lines().at(4), QStringLiteral("   <TR ALIGN=\"%1\">").arg(value));
}

// Checks an empty title, an own cell text and numbering switched off together.
void TestTableWizard::contents()
{
    Wizards w;
    w.table.Edit1->clear();
    w.table.Edit2->setText(QStringLiteral("Kenttä"));
    // A simulated mouse click, so the check box toggles through its event handling rather than
    // through setChecked.
    QTest::mouseClick(w.table.CheckBox1, Qt::LeftButton);
    QVERIFY(!w.table.CheckBox1->isChecked());
    const QStringList lines = w.lines();
    QCOMPARE(lines.at(2), QStringLiteral("   <TR><TH>") + DefaultFont + QStringLiteral("</TH></TR>"));
    QCOMPARE(lines.at(6), QStringLiteral("       <TD>") + DefaultFont + QStringLiteral("Kenttä</TD>"));
    // Without numbering, both cells of the first row are the same line.
    QCOMPARE(lines.at(7), lines.at(6));
}

// Each row: the chooser button, the attribute text it sets, and the colour the dialog must first
// open with.
void TestTableWizard::colourChoosers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QColor>("initial");
    QTest::newRow("font") << "SpeedButton4" << "<FONT COLOR" << QColor(Qt::black);
    QTest::newRow("background") << "SpeedButton7" << " BGCOLOR" << QColor(Qt::white);
    QTest::newRow("border centre") << "SpeedButton1" << " BORDERCOLOR" << QColor(0xC0, 0xC0, 0xC0);
    QTest::newRow("light edge") << "SpeedButton2" << " BORDERCOLORLIGHT" << QColor(Qt::white);
    QTest::newRow("dark edge") << "SpeedButton3" << " BORDERCOLORDARK" << QColor(0x80, 0x80, 0x80);
}

void TestTableWizard::colourChoosers()
{
    QFETCH(QString, button);
    QFETCH(QString, attribute);
    QFETCH(QColor, initial);
    Wizards w;
    auto *b = w.table.findChild<QToolButton *>(button);
    QVERIFY(b);
    const QColor chosen(0x12, 0x34, 0xAB);
    // Queues the answer for the next colour prompt; asked() then shows each prompt's starting
    // colour as its #rrggbb name.
    w.prompts.colour(chosen);
    b->click();
    QCOMPARE(w.prompts.asked().constLast().text, initial.name());
    // Opens with the last choice; cancelling keeps it.
    w.prompts.cancel(ScriptedPrompts::Kind::Colour);
    b->click();
    QCOMPARE(w.prompts.asked().constLast().text, chosen.name());

    const QString text = w.build();
    QVERIFY2(text.contains(attribute + QStringLiteral("=\"#1234AB\"")), qPrintable(text));
    // The font colour is in the font tag of the header and of each of the default 2 x 2 cells, 5
    // times; each table colour appears once, in the first line.
    QCOMPARE(text.count(QStringLiteral("#1234AB")), attribute == QLatin1String("<FONT COLOR") ? 5 : 1);
    // Only the background shows in the preview grid.
    const QColor grid = w.table.previewGrid->palette().color(QPalette::Base);
    QCOMPARE(grid, button == QLatin1String("SpeedButton7") ? chosen : QColor(Qt::white));
}

void TestTableWizard::fontChooser()
{
    Wizards w;
    // A face, a size and a colour are all offered as the answer.
    w.prompts.font(QFont(QStringLiteral("DejaVu Serif"), 14), Qt::red);
    w.table.SpeedButton6->click();
    // The dialog first opens with the default face name.
    QCOMPARE(w.prompts.asked().constLast().text, QStringLiteral("MS Sans Serif"));
    w.prompts.cancel(ScriptedPrompts::Kind::Font);
    w.table.SpeedButton6->click();
    QCOMPARE(w.prompts.asked().constLast().text, QStringLiteral("DejaVu Serif"));
    // Only the face counts: the size comes from the page wizard, the colour from its own
    // chooser.
    QCOMPARE(w.lines().at(6), QStringLiteral("       <TD><FONT COLOR=\"#000000\" FONT FACE=\"DejaVu Serif\" "
                                             "FONT SIZE=\"2\">Solu:1</TD>"));
}

void TestTableWizard::fontSizeFromPageWizard_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("size");
    QTest::newRow("no page wizard") << QString() << "2";
    QTest::newRow("8") << "8" << "2";
    QTest::newRow("9") << "9" << "2";
    QTest::newRow("10") << "10" << "3";
    QTest::newRow("14") << "14" << "4";
    QTest::newRow("36") << "36" << "9";
}

void TestTableWizard::fontSizeFromPageWizard()
{
    QFETCH(QString, label);
    Wizards w;
    QString shown = QStringLiteral("8");
    if (!label.isEmpty()) {
        // The lambda captures shown by reference, so the value assigned next is the one read.
        w.table.setFontSizeSource([&shown] { return shown; });
        // Read when the table is built, not when the source is given.
        shown = label;
    }
    // Takes the text between FONT SIZE=" and the next quote in the first data cell.
    QTEST(w.lines().at(6).section(QStringLiteral("FONT SIZE=\""), 1).section(QLatin1Char('"'), 0, 0), "size");
}

// Changes several controls, closes with Button1 without building, and expects every setting to be
// shown again on the next run.
void TestTableWizard::closingKeepsEverything()
{
    Wizards w;
    TTaulukkovelho &t = w.table;
    t.run();
    t.ScrollBar1->setValue(5);
    // One step up from the default border 1 gives 2.
    t.upDownMore->click();
    t.ToolButton3->click();
    t.Edit1->setText(QStringLiteral("Otsikko"));
    // Red is queued as the answer for the background chooser clicked next.
    w.prompts.colour(Qt::red);
    t.SpeedButton7->click();
    t.Button1->click();
    QVERIFY(!t.isVisible());
    // Closing puts nothing into the editor.
    QVERIFY(w.host.editor().Text().isEmpty());

    t.run();
    QCOMPARE(t.ScrollBar1->value(), 5);
    QCOMPARE(t.columnsLabel->text(), QStringLiteral("5"));
    QCOMPARE(t.borderLabel->text(), QStringLiteral("2"));
    QCOMPARE(t.alignLabel->text(), QStringLiteral("Oikealle"));
    QVERIFY(t.ToolButton3->isChecked());
    QCOMPARE(t.Edit1->text(), QStringLiteral("Otsikko"));
    QCOMPARE(t.previewGrid->palette().color(QPalette::Base), QColor(Qt::red));
    const QStringList lines = w.lines();
    // The first 43 characters cover the border and the background colour chosen before closing.
    QCOMPARE(lines.at(0).left(43), QStringLiteral("<TABLE BORDER=\"2\" BGCOLOR=\"#FF0000\" BORDERC"));
}

QTEST_MAIN(TestTableWizard)
#include "tst_tablewizard.moc"
