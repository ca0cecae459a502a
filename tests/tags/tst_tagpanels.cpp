// The tag panel's pages: what they list, what a double click and the Alt letters insert,
// the library marks, the page menus and bars, and the two tag editors.
#include "support/mainwindowtest.h"

#include "controls/tenhpanel.h"
#include "settings/settingsfile.h"
#include "settings/tasetukset.h"
#include "tags/librarypage.h"
#include "tags/snippetinserter.h"
#include "tags/snippets.h"
#include "tags/taggrid.h"
#include "settings/taglibrary.h"
#include "tags/tagpanels.h"
#include "tags/ttagiedit.h"
#include "tags/ttagiedit2.h"

#include <QPushButton>
#include <QScrollBar>

#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// The program with its settings loaded and applied, the main window shown.
struct Program
{
    // Owns the application, its windows and the prompt recorder that the other members point into.
    AppFixture f;
    TMainForm *w;
    TagPanels *panels;
    // A reference into the settings dialog's working copy, so setLine here changes what the panels
    // read after applySettings.
    SettingsFile &settings;

    // The constructor loads and applies the settings only when the working copy has no lines; a
    // copy that already has lines is kept. It then shows the main window at a fixed size so grid
    // cell rectangles and visibility checks are meaningful.
    Program()
        : w(f.windows->MainForm)
        , panels(f.windows->tagPanels)
        , settings(f.windows->Asetukset->workingCopy())
    {
        if (settings.lineCount() == 0) {
            settings.load();
            f.windows->settings.apply(SettingsModel::Step::TagEditor);
        }
        w->resize(1000, 700);
        w->show();
        // The editor gets focus so that plain key clicks and Alt letters go to it.
        w->ColorMemo1->setFocus();
    }

    // Tells the panels that the working copy changed, as loading the settings does.
    void applySettings() { f.windows->settings.apply(SettingsModel::Step::TagEditor); }
};

// Grid rows are numbered from 1, with row 0 being the header, while model rows start at 0. Row 1
// therefore maps to model row 0.
QPoint cellCentre(TagGrid *g, int col, int row)
{
    return g->visualRect(g->model()->index(row - 1, col)).center();
}

// Press, release, double click, release: what a user's double click sends.
void doubleClickAt(QWidget *w, const QPoint &pos)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, pos);
    // The synthetic double click carries a global position mapped from `pos`, so handlers that
    // read either position agree.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, pos, w->mapToGlobal(pos), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &dbl);
    QTest::mouseRelease(w, Qt::LeftButton, {}, pos);
}

// Column 1 holds the item names; column 0 holds the keys or the library marks.
void doubleClickRow(TagGrid *g, int row, int col = 1)
{
    doubleClickAt(g->viewport(), cellCentre(g, col, row));
}

// A snapshot of an editor's text and selection. Equality needs all three fields to match.
struct EditorState
{
    QString text;
    int selStart;
    int selLength;
    bool operator==(const EditorState &o) const
    {
        return text == o.text && selStart == o.selStart && selLength == o.selLength;
    }
};

// Formats a snapshot for failure messages. For example, selStart 9 and length 7 give "[9|7] "
// followed by the text.
QString describe(const EditorState &s)
{
    return QStringLiteral("[%1|%2] ").arg(s.selStart).arg(s.selLength) + s.text;
}

EditorState stateOf(const EditorOps &ops)
{
    return {ops.Text(), ops.SelStart(), ops.SelLength()};
}

// "alku\r\n" is 6 characters and "ää " is 3 more, so "VALINTA" starts at index 9 and is 7 long.
const QString Before = QStringLiteral("alku\r\nää VALINTA loppu");
constexpr int SelFrom = 9, SelLen = 7;   // "VALINTA"

// The text is set first so that the selection that follows indexes the new text.
void prepare(EditorOps ops)
{
    ops.setText(Before);
    ops.setSelStart(SelFrom);
    ops.setSelLength(SelLen);
}

const QString Tab = QStringLiteral("Tab");

} // namespace

class TestTagPanels : public QObject
{
    Q_OBJECT
private slots:
    void pagesListTheirItems();
    void insertsTheRowOfThePage_data();
    void insertsTheRowOfThePage();
    void doubleClickOutsideTheRows();
    void draggedRowKeepsItsItem();
    void altLettersBelongToTheEditor();
    void altArrowsStopAtTheEnds();
    void pageMenusBarsAndColumnFit();
    void libraryInsertion_data();
    void libraryInsertion();
    void libraryMarksFollowTheSettings();
    void allNarrowerOrWider();
    void storedTagInsertsExactly_data();
    void storedTagInsertsExactly();
    void tagEditorStoresIntoTheRowItShows();
    void tagEditorSavesAndOpensTheFile();
    void libraryEditorStoresBothForms();
    void badBackCount_data();
    void badBackCount();
    void libraryEditorStoresIntoTheEntryItShows();
    void tooShortCopyIsTold_data();
    void tooShortCopyIsTold();
    void libraryWorksAfterABadSettingsLine();
    void editorsShowTheirFieldsWhole();
};

// The four item pages have 12 rows each and are indexed by their page value, so headers, hints and
// groups line up with Perus through Plus. The library page is checked separately.
void TestTagPanels::pagesListTheirItems()
{
    Program p;
    const QStringList headers = {QStringLiteral("Tagit"), QStringLiteral("Pohja"),
                                 QStringLiteral("Lomake-elementti"),
                                 QStringLiteral("Tehoste-elementti")};
    const QStringList hints = {QStringLiteral("Valitse perustagi tuplapainalluksella"),
                               QStringLiteral("Valitse HTML-pohja tuplapainalluksella"),
                               QStringLiteral("Valitse lomake-elementti tuplapainalluksella"),
                               QStringLiteral("Valitse tehoste-elementti tuplapainalluksella")};
    // Perus has no snippet group, so its slot holds an empty string and its names come from the
    // default tags instead.
    const QStringList groups = {QString(), Snippets::Pohjat, Snippets::Lomake, Snippets::Plus};
    const QStringList defaults = {"<B></B>", "<U></U>", "<I></I>", "<HR>", "<BR>",
                                  "<CENTER></CENTER>", "<IMG SRC=\"\">", "<A HREF=\"http://\"></A>",
                                  "<PRE></PRE>", "<H1></H1>", "<FONT SIZE=\"\">", "<FONT FACE=\"\">"};
    QCOMPARE(p.w->PageControl1->currentIndex(), int(TagPanels::Perus));
    for (int page = TagPanels::Perus; page <= TagPanels::Plus; ++page) {
        TagGrid *g = p.panels->grid(page);
        QCOMPARE(g->rows(), 12);
        QCOMPARE(g->cell(0, 0), QStringLiteral("Pikanäppäin"));
        QCOMPARE(g->cell(1, 0), headers.at(page));
        QCOMPARE(g->toolTip(), hints.at(page));
        QCOMPARE(g->statusTip(), hints.at(page));
        QCOMPARE(g->rowHeight(0), TagGrid::RowHeight);
        for (int row = 1; row <= 12; ++row) {
            QCOMPARE(g->cell(0, row), Snippets::keyForRow(row));
            QCOMPARE(g->cell(1, row), page == TagPanels::Perus
                         ? defaults.at(row - 1)
                         : Snippets::byKey(groups.at(page), row)->name);
        }
    }
    // The library page has 100 rows, a mark column with no header, and a "+" mark in each row
    // checked.
    TagGrid *lib = p.panels->grid(TagPanels::Kirjasto);
    QCOMPARE(lib->rows(), 100);
    QCOMPARE(lib->cell(0, 0), QString());
    QCOMPARE(lib->cell(1, 0), QStringLiteral("Tagit"));
    QCOMPARE(lib->cell(1, 1), QStringLiteral("<!DOCTYPE>"));
    QCOMPARE(lib->cell(1, 100), QStringLiteral("<WBR>"));
    QCOMPARE(lib->cell(0, 57), QStringLiteral("+"));
    QCOMPARE(lib->toolTip(), QStringLiteral("Valitse tagi tuplapainalluksella"));
    // Each page carries its gradient bar at the bottom.
    for (const char *bar : {"EnhPanel1", "EnhPanel2", "EnhPanel3", "EnhPanel4", "EnhPanel5"}) {
        auto *panel = p.w->PageControl1->findChild<TEnhPanel *>(QLatin1String(bar));
        QVERIFY2(panel, bar);
        QCOMPARE(panel->height(), 29);
        QCOMPARE(panel->ColorStart(), Colors::clNavy);
    }
}

// 4 pages × 12 rows × 2 ways gives 96 rows, named for example "Lomake Alt+S double click".
void TestTagPanels::insertsTheRowOfThePage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("byKey");
    const char *pages[] = {"Perus", "Pohjat", "Lomake", "Plus"};
    for (int page = TagPanels::Perus; page <= TagPanels::Plus; ++page) {
        for (int row = 1; row <= 12; ++row) {
            const QString key = Snippets::keyForRow(row);
            QTest::addRow("%s %s double click", pages[page], qPrintable(key)) << page << row << false;
            QTest::addRow("%s %s", pages[page], qPrintable(key)) << page << row << true;
        }
    }
}

// Every row of the four pages, by a double click and by its Alt letter, does what inserting
// that row's own item does; the selection is replaced.
void TestTagPanels::insertsTheRowOfThePage()
{
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(bool, byKey);
    Program p;
    // The main window's editor and a separate reference editor start from the same text and
    // selection, so every insertion can be compared whole.
    EditorOps ops = p.w->editor();
    prepare(ops);

    // The expected result, built in an editor of its own.
    QPlainTextEdit reference;
    EditorOps ref(&reference);
    prepare(ref);
    const SnippetTemplate *snippet = nullptr;
    // The default lines come in text/back-count pairs: row r has its text at 2(r−1) and its count
    // at 2r−1. For example, row 3 uses indexes 4 and 5.
    if (page == TagPanels::Perus) {
        const QStringList defaults = p.settings.defaultLines();
        ref.insertWithBackCount(defaults.at(2 * (row - 1)), defaults.at(2 * row - 1).toInt());
    } else {
        const QString group = QStringList{QString(), Snippets::Pohjat, Snippets::Lomake,
                                          Snippets::Plus}.at(page);
        snippet = Snippets::byKey(group, row);
        QVERIFY(snippet);
    }
    // Frame sets open documents instead of inserting, so the reference editor is left untouched
    // for them.
    const bool frames = snippet && snippet->placement == SnippetPlacement::NewDocuments;
    if (snippet && !frames)
        SnippetInserter::insertInto(ref, *snippet);
    const int tabsBefore = p.w->tabCount();

    if (byKey) {
        p.w->PageControl1->setCurrentIndex(page);
        // The letter is the last character of the key name; for example, "Alt+G" gives 'G'.
        QTest::keyClick(p.w->ColorMemo1, Snippets::keyForRow(row).back().toLatin1(),
                        Qt::AltModifier);
    } else {
        p.w->PageControl1->setCurrentIndex(page);
        doubleClickRow(p.panels->grid(page), row);
        // After a double click on the grid, focus must return to the editor.
        QCOMPARE(p.w->focusWidget(), p.w->ColorMemo1);
    }

    // A frame set adds one tab per document, and the editor then shows the last document.
    if (frames) {
        QCOMPARE(p.w->tabCount(), tabsBefore + int(snippet->documents.size()));
        QCOMPARE(p.w->editor().Text(), snippet->documents.last());
        return;
    }
    const EditorState got = stateOf(p.w->editor()), want = stateOf(ref);
    QVERIFY2(got == want, qPrintable(describe(got) + QStringLiteral("\n   expected ") + describe(want)));
    // An ordinary insertion must open no tab.
    QCOMPARE(p.w->tabCount(), tabsBefore);
}

// Double clicks on the header and below the last row insert only the current row's item, and do
// nothing while no row is current.
void TestTagPanels::doubleClickOutsideTheRows()
{
    Program p;
    p.w->PageControl1->setCurrentIndex(TagPanels::Pohjat);
    TagGrid *g = p.panels->StringGrid2;
    QWidget *header = g->horizontalHeader()->viewport();
    const QPoint onHeader(20, g->horizontalHeader()->height() / 2);
    // rowViewportPosition(11) is the top of the twelfth row; two row heights lower is empty grid
    // area. The check that follows keeps that point inside the viewport.
    const QPoint belowRows(20, g->rowViewportPosition(11) + 2 * TagGrid::RowHeight);
    QVERIFY(belowRows.y() < g->viewport()->height());

    doubleClickAt(header, onHeader);
    doubleClickAt(g->viewport(), belowRows);
    QCOMPARE(p.w->editor().Text(), QString());

    // Model row 1 is grid row 2, "Luettelo"; choosing it shows the name in Edit4.
    g->setCurrentCell(1, 1);   // "Luettelo"
    QCOMPARE(p.panels->Edit4->text(), QStringLiteral("Luettelo"));
    doubleClickAt(header, onHeader);
    const QString list = Snippets::find(Snippets::Pohjat, QStringLiteral("Luettelo"))->text;
    QCOMPARE(p.w->editor().Text(), list);
    // The caret moves to the end so the second insertion appends, giving the text twice.
    p.w->editor().setSelStart(list.size());
    doubleClickAt(g->viewport(), belowRows);
    QCOMPARE(p.w->editor().Text(), list + list);
    // Neither click moved the current row.
    QCOMPARE(g->currentRow(), 1);

    // On "Perus" the same: nothing before a row is chosen.
    p.w->PageControl1->setCurrentIndex(TagPanels::Perus);
    p.w->editor().setText(QString());
    doubleClickAt(p.panels->StringGrid1->horizontalHeader()->viewport(), onHeader);
    QCOMPARE(p.w->editor().Text(), QString());
}

void TestTagPanels::draggedRowKeepsItsItem()
{
    Program p;
    p.w->PageControl1->setCurrentIndex(TagPanels::Pohjat);
    TagGrid *g = p.panels->StringGrid2;
    // Drag "HTML-Runko" by its key cell down to the fifth place.
    QWidget *vp = g->viewport();
    const QPoint from = cellCentre(g, 0, 1), to = cellCentre(g, 0, 5);
    // A press, a move with the left button held, then a release: the drag sequence the grid sees
    // from a user.
    QTest::mousePress(vp, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, vp->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, to);
    // Logical row 1 now sits at place 5, and row 5 has moved up to place 4.
    QCOMPARE(g->rowAtPlace(5), 1);
    QCOMPARE(g->placeOfRow(5), 4);

    // A double click at the fifth place inserts the dragged snippet; its key still says Alt+A.
    doubleClickAt(vp, g->visualRect(g->model()->index(0, 1)).center());
    QCOMPARE(p.panels->Edit4->text(), QStringLiteral("HTML-Runko"));
    QVERIFY(p.w->editor().Text().startsWith(QStringLiteral("<HTML>")));
    // The key cell moved with its row, so the dragged item still shows Alt+A.
    QCOMPARE(g->cell(0, 1), QStringLiteral("Alt+A"));
}

// The tag letters reach the editor even when some control of the window claims the same
// Alt key, and the menus keep their own Alt letters.
void TestTagPanels::altLettersBelongToTheEditor()
{
    Program p;
    // QAction shortcuts fire only in an active window. Without the wait, the trap action could not
    // compete for Alt+S and the check would prove nothing.
    p.w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.w));
    p.w->ColorMemo1->setFocus();
    QAction trap(p.w);
    trap.setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
    p.w->addAction(&trap);
    QSignalSpy trapped(&trap, &QAction::triggered);

    QTest::keyClick(p.w->ColorMemo1, Qt::Key_S, Qt::AltModifier);
    // Alt+S is Perus row 2, "<U></U>", and its back count puts the caret at 3, between the tags.
    // The trap's trigger count must stay 0.
    QCOMPARE(p.w->editor().Text(), QStringLiteral("<U></U>"));
    QCOMPARE(p.w->editor().SelStart(), 3);
    QCOMPARE(trapped.count(), 0);

    // On "Kirjasto" the letters insert nothing, and the letter is not typed either.
    p.w->PageControl1->setCurrentIndex(TagPanels::Kirjasto);
    QTest::keyClick(p.w->ColorMemo1, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(p.w->editor().Text(), QStringLiteral("<U></U>"));

    // The active page counts while the panel is hidden.
    p.w->PageControl1->setCurrentIndex(TagPanels::Perus);
    p.w->setTagPanelVisible(false);
    // Alt+Shift+A still inserts row 1, "<B></B>", at the caret after "<U>", giving
    // "<U><B></B></U>".
    QTest::keyClick(p.w->ColorMemo1, Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(p.w->editor().Text(), QStringLiteral("<U><B></B></U>"));

    // Alt+T and Alt+O open the File and Help menus instead of inserting. The menus appear
    // asynchronously, hence QTRY_VERIFY.
    QTest::keyClick(p.w->ColorMemo1, Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(p.w->FileMenu->isVisible());
    p.w->FileMenu->close();
    QTest::keyClick(p.w->ColorMemo1, Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(p.w->HelpMenu->isVisible());
    p.w->HelpMenu->close();
    QCOMPARE(p.w->editor().Text(), QStringLiteral("<U><B></B></U>"));
}

void TestTagPanels::altArrowsStopAtTheEnds()
{
    Program p;
    QTabWidget *pc = p.w->PageControl1;
    // Alt+Left on the first page stays at 0, Alt+Right walks to page 4 and stops there, and while
    // the panel is hidden the arrows change no page and type nothing.
    auto key = [&](Qt::Key k) { QTest::keyClick(p.w->ColorMemo1, k, Qt::AltModifier); };
    key(Qt::Key_Left);
    QCOMPARE(pc->currentIndex(), 0);
    for (int i = 1; i <= 4; ++i) {
        key(Qt::Key_Right);
        QCOMPARE(pc->currentIndex(), i);
    }
    key(Qt::Key_Right);
    QCOMPARE(pc->currentIndex(), 4);
    // The library's second column follows the page change.
    TagGrid *lib = p.panels->grid(TagPanels::Kirjasto);
    // Once on the library page, its name column fills the grid's width.
    QCOMPARE(lib->columnWidth(1), lib->width());
    key(Qt::Key_Left);
    QCOMPARE(pc->currentIndex(), 3);
    p.w->setTagPanelVisible(false);
    key(Qt::Key_Left);
    key(Qt::Key_Right);
    QCOMPARE(pc->currentIndex(), 3);
    QCOMPARE(p.w->editor().Text(), QString());
}

void TestTagPanels::pageMenusBarsAndColumnFit()
{
    Program p;
    QTabWidget *pc = p.w->PageControl1;
    // Lists a menu's entries by text, writing "-" for each separator.
    auto entries = [&](const char *menu) {
        QStringList out;
        for (QAction *a : p.w->findChild<QMenu *>(QLatin1String(menu))->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    };
    const QStringList pages = {"&Perus", "P&ohjat", "&Lomake", "Pl&us", "&Kirjasto", "-"};
    const QStringList menu12 = pages + QStringList{"&Sulje tagipaneli"};
    const QStringList menu13 = pages + QStringList{"&Editoi tageja", "-", "Sulje &tagipaneli"};
    const QStringList menu11 =
        pages + QStringList{"&Editoi tageja", "&Suppeammat tagit", "-", "Sulje &tagipaneli"};
    // The three page menus share the page entries and differ only in what follows them.
    QCOMPARE(entries("PopupMenu12"), menu12);
    QCOMPARE(entries("PopupMenu13"), menu13);
    QCOMPARE(entries("PopupMenu11"), menu11);

    // "Editoi tageja" waits for a row of its page.
    QVERIFY(!p.panels->SpeedButton14->isEnabled());
    QVERIFY(!p.panels->Editoitageja1->isEnabled());
    QVERIFY(!p.panels->library->SpeedButton15->isEnabled());
    // Choosing model row 2 enables both edit controls, and the editor's caption names the row from
    // 1: "Perustagi:3".
    p.panels->StringGrid1->setCurrentCell(2, 1);
    QVERIFY(p.panels->SpeedButton14->isEnabled());
    QVERIFY(p.panels->Editoitageja1->isEnabled());
    QCOMPARE(p.f.windows->Tagiedit->GroupBox1->title(), QStringLiteral("Perustagi:3"));
    // The library's edit entry stays disabled because no library row has been chosen.
    QVERIFY(!p.panels->library->Editoi1->isEnabled());

    // A page entry shows its page with the second column as wide as the grid.
    p.w->findChild<QAction *>(QStringLiteral("Kirjasto2"))->trigger();
    QCOMPARE(pc->currentIndex(), 4);
    TagGrid *lib = p.panels->grid(TagPanels::Kirjasto);
    QCOMPARE(lib->columnWidth(1), lib->width());
    p.w->findChild<QAction *>(QStringLiteral("Pohjat1"))->trigger();
    QCOMPARE(pc->currentIndex(), 1);
    p.w->findChild<QAction *>(QStringLiteral("Perus3"))->trigger();
    QCOMPARE(pc->currentIndex(), 0);

    // A key press in the editor fits a column the user has narrowed.
    p.panels->StringGrid3->setColumnWidth(1, 40);
    QTest::keyClick(p.w->ColorMemo1, Qt::Key_X);
    QCOMPARE(p.panels->StringGrid3->columnWidth(1), p.panels->StringGrid3->width());

    // The close buttons and close entries hide the panel by the settings dialog's switch,
    // whose label follows.
    QLabel *label = p.f.windows->Asetukset->Label3;
    QVERIFY(pc->isVisible());
    // The close button hides the page control, and the settings dialog's label changes to match.
    QTest::mouseClick(p.panels->SpeedButton13, Qt::LeftButton);
    QVERIFY(!pc->isVisible());
    QCOMPARE(label->text(), QStringLiteral("Tagipaneli pois"));
    p.w->Tagipaneli1->trigger();   // F5
    QVERIFY(pc->isVisible());
    p.w->findChild<QAction *>(QStringLiteral("Suljetagipaneli1"))->trigger();
    QVERIFY(!pc->isVisible());
    QCOMPARE(label->text(), QStringLiteral("Tagipaneli pois"));
    QCOMPARE(p.panels->SpeedButton13->toolTip(), QStringLiteral("Sulje tagipaneli"));
    QCOMPARE(p.panels->library->SpeedButton16->statusTip(), QStringLiteral("Sulje tagipaneli"));
}

// Each row picks a library entry by name, optionally switches its mark to narrower first, and
// gives the text expected on each side of the caret.
void TestTagPanels::libraryInsertion_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("narrower");    // the mark is clicked to "-" first
    QTest::addColumn<QString>("before");   // the inserted text before the caret
    QTest::addColumn<QString>("after");    // and after it
    QTest::newRow("<A> wider") << "<A>" << false << "<A href=\"" << "\" name=\"\" target=\"\"></A>";
    QTest::newRow("<A> narrower") << "<A>" << true << "<A href>" << "</A>";
    QTest::newRow("<BR> wider") << "<BR>" << false << "<BR clear>" << "";
    QTest::newRow("<B> either") << "<B>" << false << "<B>" << "</B>";
    QTest::newRow("<BUTTON> wider") << "<BUTTON>" << false
                                    << "<BUTTON name=\"\" value=\"\" type=\"\">" << "</BUTTON>";
    QTest::newRow("<TABLE> narrower") << "<TABLE>" << true << "<TABLE>" << "</TABLE>";
    QTest::newRow("<!DOCTYPE>") << "<!DOCTYPE>" << false
                                << "<!DOCTYPE HTML PUBLIC\"-//IETF//DTD HTML 4.0//EN\">" << "";
    QTest::newRow("<WBR> narrower") << "<WBR>" << true << "<WBR>" << "";
}

void TestTagPanels::libraryInsertion()
{
    QFETCH(QString, name);
    QFETCH(bool, narrower);
    QFETCH(QString, before);
    QFETCH(QString, after);
    Program p;
    p.w->PageControl1->setCurrentIndex(TagPanels::Kirjasto);
    TagGrid *g = p.panels->grid(TagPanels::Kirjasto);
    // numberOf counts entries from 1, so the entry's model row is r − 1.
    const int r = TagLibrary::numberOf(name);
    g->setCurrentCell(r - 1, 1);
    QCOMPARE(g->horizontalScrollBar()->value(), 0);  // the marks stay in view
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellCentre(g, 1, r));
    QCOMPARE(g->cell(0, r), QStringLiteral("+"));   // a click on the name keeps the mark
    if (narrower) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellCentre(g, 0, r));
        QCOMPARE(g->cell(0, r), QStringLiteral("-"));
        QCOMPARE(p.settings.line(466).at(r - 1), QLatin1Char('-'));
    }
    // With "x" in the editor and the caret after it, the insertion goes to the end. For example,
    // "<B>" gives "x<B></B>" with the caret at 4.
    p.w->editor().setText(QStringLiteral("x"));
    p.w->editor().setSelStart(1);
    doubleClickRow(g, r);
    QCOMPARE(p.w->editor().Text(), QStringLiteral("x") + before + after);
    QCOMPARE(p.w->editor().SelStart(), 1 + before.size());
    QCOMPARE(p.w->focusWidget(), p.w->ColorMemo1);
    QCOMPARE(p.panels->library->Edit7->text(), name);
    QVERIFY(p.panels->library->Editoi1->isEnabled());
}

void TestTagPanels::libraryMarksFollowTheSettings()
{
    Program p;
    QString marks(100, QLatin1Char('+'));
    marks[1] = QLatin1Char('-');
    marks[99] = QLatin1Char('-');
    p.settings.setLine(466, marks);
    p.applySettings();
    LibraryPage *lib = p.panels->library;
    QCOMPARE(lib->mark(2), QStringLiteral("-"));
    QCOMPARE(lib->mark(3), QStringLiteral("+"));
    QCOMPARE(lib->mark(100), QStringLiteral("-"));
    QCOMPARE(lib->marksLine(), marks);

    // A mark stays with its element when the row is dragged elsewhere.
    lib->StringGrid5->moveRowToPlace(2, 10);
    // cellCentre looks up model row 1, which is entry 2 wherever it is drawn. The click therefore
    // flips entry 2 back to "+", and only index 1 of the line changes.
    QTest::mouseClick(lib->StringGrid5->viewport(), Qt::LeftButton, {},
                      cellCentre(lib->StringGrid5, 0, 2));
    marks[1] = QLatin1Char('+');
    QCOMPARE(p.settings.line(466), marks);

    // A marks line that is too short leaves the rest wider.
    p.settings.setLine(466, QStringLiteral("--"));
    p.applySettings();
    QCOMPARE(lib->mark(2), QStringLiteral("-"));
    QCOMPARE(lib->mark(3), QStringLiteral("+"));
}

void TestTagPanels::allNarrowerOrWider()
{
    Program p;
    LibraryPage *lib = p.panels->library;
    // Only one of the two buttons in the pair shows at a time. SpeedButton9 is visible while the
    // marks are not all narrower.
    QVERIFY(lib->SpeedButton9->isVisibleTo(lib->EnhPanel5));
    QVERIFY(!lib->SpeedButton5->isVisibleTo(lib->EnhPanel5));

    // Cancelling the question leaves the marks at their defaults. The question's text, caption and
    // buttons are checked from the recorded prompt.
    p.f.prompts.answer(Prompts::Cancel);
    QTest::mouseClick(lib->SpeedButton9, Qt::LeftButton);
    QCOMPARE(p.f.prompts.asked().last().text, QStringLiteral("    Suppeampi tagipari kaikkiin?"));
    QCOMPARE(p.f.prompts.asked().last().caption, QStringLiteral("!"));
    QCOMPARE(p.f.prompts.asked().last().buttons, Prompts::Ok | Prompts::Cancel);
    QCOMPARE(lib->marksLine(), TagLibrary::defaultMarks());
    QCOMPARE(lib->Suppeammattagit1->text(), QStringLiteral("&Suppeammat tagit"));

    p.f.prompts.answer(Prompts::Ok);
    lib->Suppeammattagit1->trigger();
    QCOMPARE(lib->marksLine(), QString(100, QLatin1Char('-')));
    QCOMPARE(p.settings.line(466), QString(100, QLatin1Char('-')));
    QCOMPARE(lib->Suppeammattagit1->text(), QStringLiteral("&Laajemmat tagit"));
    QVERIFY(!lib->SpeedButton9->isVisibleTo(lib->EnhPanel5));
    QVERIFY(lib->SpeedButton5->isVisibleTo(lib->EnhPanel5));

    p.f.prompts.answer(Prompts::Ok);
    lib->Suppeammattagit1->trigger();
    QCOMPARE(p.f.prompts.asked().last().text, QStringLiteral("    Laajempi tagipari kaikkiin?"));
    QCOMPARE(lib->marksLine(), TagLibrary::defaultMarks());
    QVERIFY(lib->SpeedButton9->isVisibleTo(lib->EnhPanel5));

    // The settings dialog's "Palauta" resets the marks and the button pair without asking,
    // and a save gathers the marks as they are.
    p.f.prompts.answer(Prompts::Ok);
    QTest::mouseClick(lib->SpeedButton9, Qt::LeftButton);
    QTest::mouseClick(lib->StringGrid5->viewport(), Qt::LeftButton, {},
                      cellCentre(lib->StringGrid5, 0, 1));
    // The working copy's line is cleared before saving. The saved line can then match only if the
    // save collects the marks from the grid.
    p.settings.setLine(466, QString());
    QTest::mouseClick(p.f.windows->Asetukset->Button1, Qt::LeftButton);
    QCOMPARE(SettingsFile::readLines(p.settings.path())->at(466),
             QLatin1Char('+') + QString(99, QLatin1Char('-')));
    // BitBtn5 resets the marks, the menu text and the button pair. No answers remain queued
    // afterwards, so every queued answer was used.
    QTest::mouseClick(p.f.windows->Asetukset->BitBtn5, Qt::LeftButton);
    QCOMPARE(lib->marksLine(), TagLibrary::defaultMarks());
    QCOMPARE(lib->Suppeammattagit1->text(), QStringLiteral("&Suppeammat tagit"));
    QVERIFY(lib->SpeedButton9->isVisibleTo(lib->EnhPanel5));
    QCOMPARE(p.f.prompts.pending(), 0);
}

// The back count is the tag's length minus the caret. For example, "<B></B>" is 7 long with the
// caret at 3, giving 4, and the long row gives 3011 − 5 = 3006.
void TestTagPanels::storedTagInsertsExactly_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("backCount");
    QTest::newRow("caret after <B>") << "<B></B>" << 3 << "4";
    QTest::newRow("caret at the end") << "<EM></EM>" << 9 << "0";
    QTest::newRow("caret at the start") << "<HR>" << 0 << "4";
    QTest::newRow("quotes, tab, letters")
        << "<P class=\"ä\"\tid='ö'>Öljyä</P>" << 20 << "9";
    QTest::newRow("long") << QStringLiteral("<DIV>") + QString(3000, QLatin1Char('x'))
                                 + QStringLiteral("</DIV>") << 5 << "3006";
}

// A tag stored in the tag editor with the caret placed goes into the settings and comes
// back out of Alt+A and a double click exactly, the caret where it was placed.
void TestTagPanels::storedTagInsertsExactly()
{
    QFETCH(QString, tag);
    QFETCH(int, caret);
    QFETCH(QString, backCount);
    Program p;
    TTagiedit *ed = p.f.windows->Tagiedit;
    // Clicking Perus row 1 loads its text and back count into the tag editor.
    QTest::mouseClick(p.panels->StringGrid1->viewport(), Qt::LeftButton, {},
                      cellCentre(p.panels->StringGrid1, 1, 1));
    QCOMPARE(ed->Edit1->text(), QStringLiteral("<B></B>"));
    QCOMPARE(ed->Edit2->text(), QStringLiteral("3"));

    ed->Edit1->setText(tag);
    ed->Edit1->setCursorPosition(caret);
    QTest::keyClick(ed->Edit1, Qt::Key_Return);
    QCOMPARE(p.settings.line(0), tag);
    QCOMPARE(p.settings.line(1), backCount);
    QCOMPARE(p.panels->StringGrid1->cell(1, 1), tag);
    QCOMPARE(ed->Memo2->toPlainText(), tag);
    QCOMPARE(ed->Label1->text(), QStringLiteral("Kursorin paikka:%1").arg(caret));
    QCOMPARE(ed->editorCopy().at(1), backCount);

    p.w->ColorMemo1->setFocus();
    // Alt+A and a double click must both reproduce the stored text, with the caret where it was
    // placed.
    QTest::keyClick(p.w->ColorMemo1, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(p.w->editor().Text(), tag);
    QCOMPARE(p.w->editor().SelStart(), caret);
    p.w->editor().setText(QString());
    doubleClickRow(p.panels->StringGrid1, 1);
    QCOMPARE(p.w->editor().Text(), tag);
    QCOMPARE(p.w->editor().SelStart(), caret);
}

void TestTagPanels::tagEditorStoresIntoTheRowItShows()
{
    Program p;
    TTagiedit *ed = p.f.windows->Tagiedit;
    const QStringList before = p.settings.lines();

    // Before any row is chosen Enter stores nothing, but logs the text.
    ed->Edit1->setText(QStringLiteral("<Q></Q>"));
    QTest::keyClick(ed->Edit1, Qt::Key_Return);
    QCOMPARE(p.settings.lines(), before);
    QCOMPARE(ed->Memo2->toPlainText(), QStringLiteral("<Q></Q>"));
    // QLineEdit::setText leaves the cursor at the end, so the label shows 7, the length of
    // "<Q></Q>".
    QCOMPARE(ed->Label1->text(), QStringLiteral("Kursorin paikka:7"));

    // Clicked row 2, then row 5 chosen by the keyboard: the text goes where the caption says.
    TagGrid *g = p.panels->StringGrid1;
    // A click on row 2 followed by three Down keys makes row 5 current.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellCentre(g, 1, 2));
    g->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(g, Qt::Key_Down);
    QCOMPARE(ed->GroupBox1->title(), QStringLiteral("Perustagi:5"));
    QCOMPARE(ed->Edit1->text(), QStringLiteral("<BR>"));
    ed->Edit1->setText(QStringLiteral("<BR CLEAR=\"all\">"));
    QTest::keyClick(ed->Edit1, Qt::Key_Return);
    QCOMPARE(p.settings.line(8), QStringLiteral("<BR CLEAR=\"all\">"));
    QCOMPARE(p.settings.line(2), before.at(2));
    // The log gains one line per stored text.
    QCOMPARE(ed->Memo2->toPlainText(), QStringLiteral("<Q></Q>\n<BR CLEAR=\"all\">"));

    // Opening the editor puts its caret where the tag's back-count says.
    g->setCurrentCell(5, 1);   // "<CENTER></CENTER>", back-count 9
    int shownCaret = -1;
    QString shownLabel;
    // The zero timer runs inside the modal editor's loop once SpeedButton14 opens it. It records
    // the caret and label, then closes the editor with SpeedButton9. "<CENTER></CENTER>" is 17
    // characters long, so a back count of 9 puts the caret at 8.
    QTimer::singleShot(0, ed, [&] {
        shownCaret = ed->Edit1->cursorPosition();
        shownLabel = ed->Label1->text();
        ed->SpeedButton9->click();
    });
    QTest::mouseClick(p.panels->SpeedButton14, Qt::LeftButton);
    QVERIFY(!ed->isVisible());
    QCOMPARE(shownCaret, 8);
    QCOMPARE(shownLabel, QStringLiteral("Kursorin paikka:8"));
    // Closing this way leaves row 6's stored text as it was.
    QCOMPARE(p.settings.line(10), QStringLiteral("<CENTER></CENTER>"));
}

void TestTagPanels::tagEditorSavesAndOpensTheFile()
{
    Program p;
    TTagiedit *ed = p.f.windows->Tagiedit;
    p.panels->StringGrid1->setCurrentCell(0, 1);
    ed->Edit1->setText(QStringLiteral("<S></S>"));
    ed->Edit1->setCursorPosition(3);
    // Return stores "<S></S>" with back count 4 in the working copy, and SpeedButton8 writes it
    // out as CR LF lines.
    QTest::keyClick(ed->Edit1, Qt::Key_Return);
    ed->SpeedButton8->click();
    QVERIFY(fileBytes(p.settings.path()).startsWith("<S></S>\r\n4\r\n<U></U>\r\n"));

    // The file changes behind the program's back; "Avaa talletetut tagit" shows the file's
    // tags and uses its library entries, while the working copy stays.
    QStringList lines = p.settings.lines();
    lines[2] = QStringLiteral("<SMALL></SMALL>");
    lines[TagLibrary::textLine(2, TagLibrary::Form::Wider)] = QStringLiteral("<A id=\"\"></A>");
    lines[TagLibrary::backCountLine(2, TagLibrary::Form::Wider)] = QStringLiteral("6");
    QVERIFY(SettingsFile::writeLines(p.settings.path(), lines));
    ed->SpeedButton5->click();
    QCOMPARE(p.panels->StringGrid1->cell(1, 2), QStringLiteral("<SMALL></SMALL>"));
    QCOMPARE(p.settings.line(2), QStringLiteral("<U></U>"));
    // Model row 1 is library entry 2. Its wider text from the file, 13 characters long with back
    // count 6, leaves the caret at 7.
    p.panels->library->StringGrid5->setCurrentCell(1, 1);
    p.panels->library->StringGrid5DblClick();
    QCOMPARE(p.w->editor().Text(), QStringLiteral("<A id=\"\"></A>"));
    QCOMPARE(p.w->editor().SelStart(), 7);

    // Where the file cannot be written the editor stays open, the working copy keeps the
    // change and the standard message shows.
    QVERIFY(QFile::remove(p.settings.path()));
    // A directory now takes the settings file's path, so writing the file fails.
    QVERIFY(QDir().mkpath(p.settings.path()));
    ed->Edit1->setText(QStringLiteral("<KBD></KBD>"));
    QTest::keyClick(ed->Edit1, Qt::Key_Return);
    p.f.prompts.answer(Prompts::Ok);
    // The two zero timers run in queue order inside exec: the first saves, which raises the error
    // prompt answered Ok, and the second closes the dialog so exec returns.
    QTimer::singleShot(0, ed, [ed] { ed->SpeedButton8->click(); });
    QTimer::singleShot(0, ed, [ed] { ed->reject(); });
    ed->exec();
    QCOMPARE(p.f.prompts.pending(), 0);
    QCOMPARE(p.f.prompts.asked().last().icon, Prompts::Icon::Error);
    QCOMPARE(p.settings.line(0), QStringLiteral("<KBD></KBD>"));
}

void TestTagPanels::libraryEditorStoresBothForms()
{
    Program p;
    TTagiedit2 *ed = p.f.windows->Tagiedit2;
    TagGrid *g = p.panels->library->StringGrid5;
    g->setCurrentCell(1, 1);   // "<A>"
    QCOMPARE(ed->GroupBox1->title(), QStringLiteral("<A>"));
    // Choosing entry "<A>" fills the wider and narrower fields and the caption.
    QCOMPARE(ed->Edit1->text(), QStringLiteral("<A href=\"\" name=\"\" target=\"\"></A>"));
    QCOMPARE(ed->Edit2->text(), QStringLiteral("<A href></A>"));
    QCOMPARE(ed->Edit3->text(), QStringLiteral("69"));
    QCOMPARE(ed->Edit4->text(), QStringLiteral("9"));
    QCOMPARE(ed->Label2->text(), QStringLiteral("Laajempi tagipari"));
    QCOMPARE(ed->Label3->text(), QStringLiteral("Suppeampi tagipari"));

    ed->Edit2->setText(QStringLiteral("<A href=\"#\"></A>"));
    ed->Edit2->setCursorPosition(11);
    QTest::keyClick(ed->Edit2, Qt::Key_Return);
    QCOMPARE(p.settings.line(72), QStringLiteral("<A href=\"#\"></A>"));
    QCOMPARE(p.settings.line(73), QStringLiteral("5"));
    QCOMPARE(ed->Label1->text(), QStringLiteral("Kursorin paikka:11"));
    QCOMPARE(ed->Memo1->toPlainText(), QStringLiteral("<A href=\"#\"></A>"));

    ed->Edit1->setText(QStringLiteral("<A title=\"\"></A>"));
    ed->Edit1->setCursorPosition(10);
    QTest::keyClick(ed->Edit1, Qt::Key_Return);
    QCOMPARE(p.settings.line(70), QStringLiteral("<A title=\"\"></A>"));
    QCOMPARE(p.settings.line(71), QStringLiteral("6"));

    // The stored forms are used at once, unsaved.
    p.panels->library->StringGrid5DblClick();
    QCOMPARE(p.w->editor().Text(), QStringLiteral("<A title=\"\"></A>"));
    QCOMPARE(p.w->editor().SelStart(), 10);
    p.w->editor().setText(QString());
    // A click on the mark of model row 1, entry "<A>", switches it to narrower, so the next double
    // click uses the narrower form stored above.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellCentre(g, 0, 2));
    p.panels->library->StringGrid5DblClick();
    QCOMPARE(p.w->editor().Text(), QStringLiteral("<A href=\"#\"></A>"));
    QCOMPARE(p.w->editor().SelStart(), 11);
    QVERIFY(!fileBytes(p.settings.path()).contains("<A title"));

    // Only SpeedButton8 writes the stored forms to the file.
    ed->SpeedButton8->click();
    QVERIFY(fileBytes(p.settings.path()).contains("\r\n<A title=\"\"></A>\r\n6\r\n"));
}

void TestTagPanels::badBackCount_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Alt+A") << "key";
    QTest::newRow("double click on Perus") << "perus";
    QTest::newRow("library") << "library";
}

// A back-count that is no number: the text stays in with the caret after it, and the
// standard message tells about it.
void TestTagPanels::badBackCount()
{
    QFETCH(QString, how);
    Program p;
    QString text;
    // Entry 5's wider back count becomes a word. refreshCopy lets the tag editor see the changed
    // line. One Ok is queued for selecting the row and one for the double click.
    if (how == QLatin1String("library")) {
        p.settings.setLine(TagLibrary::backCountLine(5, TagLibrary::Form::Wider),
                           QStringLiteral("neljä"));
        p.f.windows->Tagiedit->refreshCopy();
        p.f.prompts.answer(Prompts::Ok);          // selecting the row loads it into the editor
        p.panels->library->StringGrid5->setCurrentCell(4, 1);
        p.f.prompts.answer(Prompts::Ok);
        p.panels->library->StringGrid5DblClick();
        text = QStringLiteral("<B></B>");
    } else {
        p.settings.setLine(1, QStringLiteral("neljä"));
        p.applySettings();
        if (how == QLatin1String("key")) {
            p.f.prompts.answer(Prompts::Ok);
            QTest::keyClick(p.w->ColorMemo1, Qt::Key_A, Qt::AltModifier);
        } else {
            p.f.prompts.answer(Prompts::Ok);
            p.panels->StringGrid1->setCurrentCell(0, 1);
            p.f.prompts.answer(Prompts::Ok);
            p.panels->StringGrid1DblClick();
        }
        text = QStringLiteral("<B></B>");
    }
    // Whatever the path, the text is inserted with the caret after it, and exactly one error
    // message of the expected wording is shown per queued answer.
    QCOMPARE(p.w->editor().Text(), text);
    QCOMPARE(p.w->editor().SelStart(), text.size());
    QCOMPARE(p.f.prompts.pending(), 0);
    QCOMPARE(p.f.prompts.messages().last(),
             QStringLiteral("'neljä' ei ole kelvollinen kokonaislukuarvo"));
    QCOMPARE(p.f.prompts.asked().last().icon, Prompts::Icon::Error);
}

// An entry whose back-count is no number still owns the editor's fields: Enter mends it
// and leaves the entry shown before alone.
void TestTagPanels::libraryEditorStoresIntoTheEntryItShows()
{
    Program p;
    TTagiedit2 *ed = p.f.windows->Tagiedit2;
    TagGrid *g = p.panels->library->StringGrid5;
    const int address = TagLibrary::numberOf(QStringLiteral("<ADDRESS>"));
    const int applet = TagLibrary::numberOf(QStringLiteral("<APPLET>"));
    // Index of the APPLET entry's wider back-count line. Its text line comes directly before it.
    const int appletCount = TagLibrary::backCountLine(applet, TagLibrary::Form::Wider);
    g->setCurrentCell(address - 1, 1);
    QCOMPARE(ed->GroupBox1->title(), QStringLiteral("<ADDRESS>"));
    p.settings.setLine(appletCount, QStringLiteral("x"));
    p.f.windows->Tagiedit->refreshCopy();
    const QStringList before = p.settings.lines();

    // Loading APPLET reports its bad count once, and the editor still switches its caption and
    // fields to APPLET.
    p.f.prompts.answer(Prompts::Ok);
    g->setCurrentCell(applet - 1, 1);
    QCOMPARE(p.f.prompts.pending(), 0);
    QCOMPARE(ed->GroupBox1->title(), QStringLiteral("<APPLET>"));
    QCOMPARE(ed->Edit2->text(), QStringLiteral("<APPLET></APPLET>"));

    // Return stores the APPLET wider text and its count, 25 − 14 = 11. Every other line, including
    // ADDRESS's, must stay as it was before.
    ed->Edit1->setText(QStringLiteral("<APPLET code=\"\"></APPLET>"));
    ed->Edit1->setCursorPosition(14);
    QTest::keyClick(ed->Edit1, Qt::Key_Return);
    QStringList expected = before;
    expected[appletCount - 1] = QStringLiteral("<APPLET code=\"\"></APPLET>");
    expected[appletCount] = QStringLiteral("11");
    QCOMPARE(p.settings.lines(), expected);
}

void TestTagPanels::tooShortCopyIsTold_data()
{
    QTest::addColumn<bool>("library");
    QTest::newRow("shortcut tag editor") << false;
    QTest::newRow("library editor") << true;
}

void TestTagPanels::tooShortCopyIsTold()
{
    QFETCH(bool, library);
    Program p;
    QLineEdit *field;
    QPlainTextEdit *log;
    if (library) {
        p.panels->library->StringGrid5->setCurrentCell(99, 1);
        field = p.f.windows->Tagiedit2->Edit1;
        log = p.f.windows->Tagiedit2->Memo1;
    } else {
        p.panels->StringGrid1->setCurrentCell(11, 1);
        field = p.f.windows->Tagiedit->Edit1;
        log = p.f.windows->Tagiedit->Memo2;
    }
    const QStringList shortCopy = p.settings.lines().mid(0, 20);
    p.settings.setLines(shortCopy);
    field->setText(QStringLiteral("<Q></Q>"));
    p.f.prompts.answer(Prompts::Ok);
    // Return must report an error, leave the short copy unchanged, and log nothing.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(p.f.prompts.pending(), 0);
    QCOMPARE(p.f.prompts.asked().last().icon, Prompts::Icon::Error);
    QVERIFY(p.f.prompts.messages().last().startsWith(QStringLiteral("Asetuksissa ei ole riviä")));
    QCOMPARE(p.settings.lines(), shortCopy);
    QCOMPARE(log->toPlainText(), QString());
}

// A line without a number stops applying, but the library still gets the new lines.
void TestTagPanels::libraryWorksAfterABadSettingsLine()
{
    Program p;
    QStringList lines = p.settings.lines();
    lines[26] = QStringLiteral("x");
    lines[TagLibrary::textLine(1, TagLibrary::Form::Wider)] = QStringLiteral("<A id=\"\"></A>");
    lines[TagLibrary::backCountLine(1, TagLibrary::Form::Wider)] = QStringLiteral("6");
    QVERIFY(SettingsFile::writeLines(p.settings.path(), lines));
    p.f.prompts.answer(Prompts::Ok);
    p.f.windows->Asetukset->BitBtn2Click();
    QCOMPARE(p.f.prompts.pending(), 0);
    QCOMPARE(p.f.prompts.messages().last(), p.settings.invalidNumberMessage(26));

    p.w->editor().setText(QString());
    p.panels->library->StringGrid5->setCurrentCell(0, 1);
    p.panels->library->StringGrid5DblClick();
    // Entry 1's new text is 13 characters long with count 6, so the caret lands at 7.
    QCOMPARE(p.w->editor().Text(), QStringLiteral("<A id=\"\"></A>"));
    QCOMPARE(p.w->editor().SelStart(), 7);
}

void TestTagPanels::editorsShowTheirFieldsWhole()
{
    Program p;
    // Loading a row gives each editor's group box its title, which takes room of its own.
    p.panels->StringGrid1->setCurrentCell(2, 1);
    p.panels->library->StringGrid5->setCurrentCell(12, 1);
    QStringList squeezed;
    // Each dialog is opened modally. A zero timer running inside its loop records every visible
    // line edit shorter than its size hint, then closes the dialog.
    for (QDialog *ed : {static_cast<QDialog *>(p.f.windows->Tagiedit),
                        static_cast<QDialog *>(p.f.windows->Tagiedit2)}) {
        QTimer::singleShot(0, ed, [ed, &squeezed] {
            for (QLineEdit *field : ed->findChildren<QLineEdit *>()) {
                if (field->isVisible() && field->height() < field->sizeHint().height())
                    squeezed << ed->objectName() + QLatin1Char('.') + field->objectName();
            }
            ed->reject();
        });
        ed->exec();
    }
    QCOMPARE(squeezed, QStringList());
}

// The panels are widgets, so the test needs a full GUI application.
QTEST_MAIN(TestTagPanels)
#include "tst_tagpanels.moc"
