// The tag bar: wrapping and pairs with CR LF positions, the font boxes, the line and
// empty-area choices, and the entity and colour pickers.
#include "settings/tasetukset.h"
#include "support/mainwindowtest.h"

#include "tags/captionpanel.h"
#include "tags/tagtoolbar.h"
#include "tags/tmerkit.h"
#include "tags/tvarit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyleOptionToolButton>
#include <QTextCursor>
#include <QToolButton>

namespace {

// Looks the bar up by its object name and asserts, in debug builds, that it is the same widget the
// fixture keeps as TagBar, so a test may reach it either way.
TagToolbar *tagBar(AppFixture &f)
{
    auto *bar = mainForm(f)->findChild<TagToolbar *>(QStringLiteral("ToolBar3"));
    Q_ASSERT(bar && bar == f.windows->TagBar);
    return bar;
}

// Selects from anchor to caret, so a selection can also run backwards.
void select(TMainForm *w, int anchor, int caret)
{
    // setSelStart is used only to find the text cursor position for each editor position: the
    // anchor is read first, then the caret, and a fresh cursor is set to the anchor and moved to
    // the caret with KeepAnchor; a caret below the anchor, e.g. anchor 7 and caret 3, gives a
    // backward selection.
    EditorOps ed = w->editor();
    ed.setSelStart(anchor);
    const int a = w->ColorMemo1->textCursor().position();
    ed.setSelStart(caret);
    QTextCursor c = w->ColorMemo1->textCursor();
    const int p = c.position();
    c.setPosition(a);
    c.setPosition(p, QTextCursor::KeepAnchor);
    w->ColorMemo1->setTextCursor(c);
}

// Chooses an item of a combo box the way a user does: open the list and click the item.
void chooseFromList(QComboBox *box, const QString &item)
{
    const int row = box->findText(item);
    // A failed QVERIFY here returns from this helper only, but QtTest still records the failure
    // for the running test.
    QVERIFY(row >= 0);
    // The popup is opened and awaited before the click, and the row is scrolled into view first,
    // because visualRect gives a clickable place only for a row that is shown.
    box->showPopup();
    QAbstractItemView *view = box->view();
    QTRY_VERIFY(view->isVisible());
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    // Waiting for the list to close means the caller's checks run after the popup is gone.
    QTRY_VERIFY(!view->isVisible());
}

QPoint itemCentre(QListWidget *list, QListWidgetItem *item)
{
    // visualItemRect is in viewport coordinates, so the item is scrolled into view first to make
    // its centre a point the mouse can reach.
    list->scrollToItem(item);
    return list->visualItemRect(item).center();
}

// Returns the first item whose text matches exactly, or null when none does.
QListWidgetItem *itemWithText(QListWidget *list, const QString &text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text)
            return list->item(i);
    return nullptr;
}

// The focus checks need the main window shown and active, so the helper records a failure when
// activation does not happen in time.
void showMainWindow(TMainForm *w)
{
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

} // namespace

// Each slot builds its own AppFixture, so a chosen entity, colour or menu tick starts fresh in
// every test and in every data row.
class TestTagToolbar : public QObject
{
    Q_OBJECT
private slots:
    void controlsInOrderWithHints();
    void wrapAndPair_data();
    void wrapAndPair();
    void fontBoxesInsertOnChoiceOnly_data();
    void fontBoxesInsertOnChoiceOnly();
    void lineAndAreaChoices_data();
    void lineAndAreaChoices();
    void lineAfterSelectedWord();
    void settingsTickTheFirstChoices_data();
    void settingsTickTheFirstChoices();
    void entityPicker_data();
    void entityPicker();
    void entityArrowOpensPickerAtItsPlace();
    void pickerPositions_data();
    void pickerPositions();
    void colourPicker();
    void colourButtonBeforeAnyChoice();
};

void TestTagToolbar::controlsInOrderWithHints()
{
    AppFixture f;
    TagToolbar *bar = tagBar(f);
    // The bar is placed inside Panel15 of the main form.
    QCOMPARE(bar->parentWidget(), mainForm(f)->Panel15);

    QStringList order;
    // Separators become "|", and each widget is named by its action's object name, or by its own
    // name when the action has none; actions without a widget add nothing.
    for (QAction *a : bar->actions()) {
        if (a->isSeparator())
            order << QStringLiteral("|");
        else if (QWidget *wgt = bar->widgetForAction(a))
            order << (a->objectName().isEmpty() ? wgt->objectName() : a->objectName());
    }
    QCOMPARE(order.join(QLatin1Char(' ')),
             QStringLiteral("ComboBox1 ComboBox2 | ToolButton41 ToolButton40 ToolButton39 ToolButton53 | "
                            "ToolButton45 ToolButton46 ToolButton47 | ToolButton51 ToolButton52 | "
                            "ToolButton55 ToolButton56 | ToolButton57 ToolButton59 | ToolButton49 Panel18 | "
                            "ToolButton66 Panel23"));

    // The hints keep their own wording, including the two places where the parts differ.
    QCOMPARE(bar->ToolButton45->toolTip(), QStringLiteral("Valitun teksitin keskitys vasemmalle"));
    // Tool tip and status tip are compared as they stand: ToolButton45's differ in spelling and
    // ToolButton40's in wording.
    QCOMPARE(bar->ToolButton45->statusTip(), QStringLiteral("Valitun tekstin keskitys vasemmalle"));
    QCOMPARE(bar->ToolButton40->toolTip(), QStringLiteral("Valitun tekstin kursivointi"));
    QCOMPARE(bar->ToolButton40->statusTip(), QStringLiteral("Valitun alueen kursivointi"));
    QCOMPARE(bar->ComboBox2->statusTip(), QStringLiteral("Valitun alueen fontin koko"));
    // The entity button's face text is "ä".
    QCOMPARE(bar->button(bar->ToolButton49)->text(), QStringLiteral("ä"));

    // Sizes are fixed: tool buttons 25 by 23, the face box 145 wide and the size box 42.
    QCOMPARE(bar->button(bar->ToolButton41)->size(), QSize(25, 23));
    QCOMPARE(bar->ComboBox1->width(), 145);
    QCOMPARE(bar->ComboBox2->width(), 42);
    // The face box holds 14 items with "Wingdings" last and starts on "MS Sans Serif"; the size
    // box starts on "2" and has "7" at index 5.
    QCOMPARE(bar->ComboBox1->currentText(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(bar->ComboBox1->count(), 14);
    QCOMPARE(bar->ComboBox1->itemText(13), QStringLiteral("Wingdings"));
    QCOMPARE(bar->ComboBox2->currentText(), QStringLiteral("2"));
    QCOMPARE(bar->ComboBox2->itemText(5), QStringLiteral("7"));
    // Neither box has the Tab bit in its focus policy, so Tab does not stop on them.
    QVERIFY(!(bar->ComboBox1->focusPolicy() & Qt::TabFocus));
    QVERIFY(!(bar->ComboBox2->focusPolicy() & Qt::TabFocus));
    // Both the entity panel's caption and the colour label start empty, before anything is chosen.
    QVERIFY(bar->Panel18->caption().isEmpty());
    QVERIFY(bar->Label147->text().isEmpty());
}

void TestTagToolbar::wrapAndPair_data()
{
    QTest::addColumn<QString>("command");  // an action, or "ComboBox1:item"
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");

    // selStart and selLength describe the selection after insertion: with nothing selected the
    // caret lands between the tags, e.g. 3 plus the 3 of "<B>" gives 6; with a selection the
    // wrapped text stays selected, e.g. 5 + 3 = 8 with length 5.
    QTest::newRow("bold at the end") << "ToolButton41" << "abc" << 3 << 3 << "abc<B></B>" << 6 << 0;
    QTest::newRow("bold around a word") << "ToolButton41" << "yksi kaksi kolme" << 5 << 10
                                        << "yksi <B>kaksi</B> kolme" << 8 << 5;
    // Positions count each CR LF as two: 0 to 10 covers "a\r\nbb\r\nccc", the closing tag goes
    // before the last CR LF, and 18 is the length of the opening P tag.
    QTest::newRow("centre around three lines")
        << "ToolButton46" << "a\r\nbb\r\nccc\r\nd" << 0 << 10
        << "<P ALIGN=\"center\">a\r\nbb\r\nccc</P>\r\nd" << 18 << 10;
    // Anchor 7 and caret 3 select "yy\r\n" backwards, and the result matches a forward selection:
    // start 3 + 3 = 6, length 4.
    QTest::newRow("selection made backwards") << "ToolButton40" << "x\r\nyy\r\nz" << 7 << 3
                                              << "x\r\n<I>yy\r\n</I>z" << 6 << 4;
    // A selection may cross a line break: 5 to 10 covers "1\r\nri", which "<SMALL>" moves 7 places
    // right to 12.
    QTest::newRow("smaller across a line break") << "ToolButton52" << "rivi 1\r\nrivi 2" << 5 << 10
                                                 << "rivi <SMALL>1\r\nri</SMALL>vi 2" << 12 << 5;
    // Caret 3 is the start of the second line, just after the CR LF, and 3 plus the 5 of "<SUP>"
    // gives 8.
    QTest::newRow("superscript on the second line") << "ToolButton55" << "x\r\ny" << 3 << 3
                                                    << "x\r\n<SUP></SUP>y" << 8 << 0;
    // An alignment pair may enclose nothing but a CR LF; 17 is the length of the opening tag and
    // the selection keeps its length of 2.
    QTest::newRow("right alignment around everything")
        << "ToolButton47" << "\r\n" << 0 << 2 << "<P ALIGN=\"right\">\r\n</P>" << 17 << 2;
    QTest::newRow("strike in an empty document") << "ToolButton53" << "" << 0 << 0 << "<S></S>" << 3 << 0;
    QTest::newRow("bigger") << "ToolButton51" << "ab" << 0 << 2 << "<BIG>ab</BIG>" << 5 << 2;
    QTest::newRow("subscript") << "ToolButton56" << "H2O" << 1 << 2 << "H<SUB>2</SUB>O" << 6 << 1;
    QTest::newRow("underline") << "ToolButton39" << "u" << 0 << 1 << "<U>u</U>" << 3 << 1;
    QTest::newRow("left alignment") << "ToolButton45" << "" << 0 << 0 << "<P ALIGN=\"left\"></P>" << 16 << 0;
    // A face choice inserts a FONT pair with the item as FACE: the opening tag for Arial is 19
    // characters long, so the caret moves from 1 to 20.
    QTest::newRow("font face, nothing selected") << "ComboBox1:Arial" << "ab" << 1 << 1
                                                 << "a<FONT FACE=\"Arial\"></FONT>b" << 20 << 0;
    QTest::newRow("font face around two lines")
        << "ComboBox1:Times New Roman" << "a\r\nb" << 0 << 4
        << "<FONT FACE=\"Times New Roman\">a\r\nb</FONT>" << 29 << 4;
    // For the size box, 15 is the length of the opening tag with SIZE 5.
    QTest::newRow("font size") << "ComboBox2:5" << "teksti" << 0 << 6
                               << "<FONT SIZE=\"5\">teksti</FONT>" << 15 << 6;
}

void TestTagToolbar::wrapAndPair()
{
    QFETCH(QString, command);
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(QString, result);
    QFETCH(int, selStart);
    QFETCH(int, selLength);

    AppFixture f;
    TMainForm *w = mainForm(f);
    TagToolbar *bar = tagBar(f);
    showMainWindow(w);
    w->editor().setText(text);
    select(w, anchor, caret);

    // The part before ':' names the box and the part after it names the item to choose; every
    // other command is an action whose tool button is clicked.
    if (command.startsWith(QLatin1String("ComboBox"))) {
        auto *box = bar->findChild<QComboBox *>(command.section(QLatin1Char(':'), 0, 0));
        QVERIFY(box);
        chooseFromList(box, command.section(QLatin1Char(':'), 1));
        // The font boxes hand the focus back to the editor.
        QTRY_VERIFY(w->ColorMemo1->hasFocus());
    } else {
        QAction *a = bar->findChild<QAction *>(command);
        QVERIFY(a);
        // The click goes to the action's tool button, as a user presses it, rather than triggering
        // the action directly.
        QTest::mouseClick(bar->button(a), Qt::LeftButton);
    }
    // The expected positions are read back through the editor, in the same units as the data rows.
    QCOMPARE(w->editor().Text(), result);
    QCOMPARE(w->editor().SelStart(), selStart);
    QCOMPARE(w->editor().SelLength(), selLength);

    // One undo takes the whole insertion back.
    w->ColorMemo1->undo();
    QCOMPARE(w->editor().Text(), text);
}

void TestTagToolbar::fontBoxesInsertOnChoiceOnly_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");      // nothing: the box only gets and loses the focus
    QTest::addColumn<bool>("enter");         // leaves the box by Enter, else by the editor
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("tag");

    // Both expected results show the tag inserted before "abc", at the caret position the editor
    // has after setText.
    const QString face = QStringLiteral("<FONT FACE=\"Verdana\"></FONT>abc");
    const QString size = QStringLiteral("<FONT SIZE=\"7\"></FONT>abc");
    // The starting text "MS Sans Serif" is an item, but not the box's first one.
    QTest::newRow("face, focus in and out") << "ComboBox1" << "" << false << "Verdana" << face;
    // The rows vary what is typed and how the box is left, yet each expects the same text as a
    // plain choice of the listed item.
    QTest::newRow("face, other text, Enter") << "ComboBox1" << "Oma fontti" << true << "Verdana" << face;
    QTest::newRow("face, an item typed, Enter") << "ComboBox1" << "Impact" << true << "Verdana" << face;
    QTest::newRow("face, an item typed, left") << "ComboBox1" << "Impact" << false << "Verdana" << face;
    QTest::newRow("size, an item typed, Enter") << "ComboBox2" << "5" << true << "7" << size;
    QTest::newRow("size, an item typed, left") << "ComboBox2" << "5" << false << "7" << size;
}

void TestTagToolbar::fontBoxesInsertOnChoiceOnly()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(QString, chosen);
    QFETCH(QString, tag);
    AppFixture f;
    TMainForm *w = mainForm(f);
    TagToolbar *bar = tagBar(f);
    showMainWindow(w);
    w->editor().setText(QStringLiteral("abc"));
    auto *combo = bar->findChild<QComboBox *>(box);
    QVERIFY(combo);

    // Typing, Enter or leaving the box neither inserts a tag nor adds an item.
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
    // Waiting for the focus makes sure the typed keys reach the box's line edit.
    QTRY_VERIFY(combo->lineEdit()->hasFocus());
    if (!typed.isEmpty()) {
        // Selecting all first makes the typed text replace the starting text instead of being
        // added to it.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), typed);
    }
    if (enter)
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    // Moving the focus to the editor is how the rows without Enter leave the box, and it is the
    // last step in the others.
    w->ColorMemo1->setFocus();
    QTRY_VERIFY(!combo->lineEdit()->hasFocus());
    QCOMPARE(w->editor().Text(), QStringLiteral("abc"));
    // The counts are the starting 14 faces and 6 sizes, so neither Enter nor the loss of focus
    // added the typed text as an item.
    QCOMPARE(combo->count(), box == QLatin1String("ComboBox1") ? 14 : 6);

    // A later choice from the list uses the chosen item, not the typed text.
    chooseFromList(combo, chosen);
    QCOMPARE(w->editor().Text(), tag);
}

void TestTagToolbar::lineAndAreaChoices_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tag");

    // In these rows a line entry n gives SIZE 2n, e.g. Viiva31 gives 6, and an empty-area entry n
    // gives vspace 10n, e.g. Tyhjalue21 gives 20.
    QTest::newRow("line 3") << "Viiva31" << "ToolButton57"
                            << "<HR SIZE=\"6\" WIDTH=\"100%\" COLOR=\"silver\">";
    QTest::newRow("line 5") << "Viiva51" << "ToolButton57"
                            << "<HR SIZE=\"10\" WIDTH=\"100%\" COLOR=\"silver\">";
    QTest::newRow("area 2") << "Tyhjalue21" << "ToolButton59"
                            << "<OBJECT style=\"visibility:hidden\" vspace=\"20\"></OBJECT>";
    QTest::newRow("area 5") << "Tyhjalue51" << "ToolButton59"
                            << "<OBJECT style=\"visibility:hidden\" vspace=\"50\"></OBJECT>";
}

void TestTagToolbar::lineAndAreaChoices()
{
    QFETCH(QString, entry);
    QFETCH(QString, button);
    QFETCH(QString, tag);

    AppFixture f;
    TMainForm *w = mainForm(f);
    TagToolbar *bar = tagBar(f);
    QAction *choice = bar->findChild<QAction *>(entry);
    QAction *command = bar->findChild<QAction *>(button);
    QVERIFY(choice && command);
    // Each command button carries a menu of its entries: PopupMenu6 for lines and PopupMenu7 for
    // empty areas.
    QMenu *menu = bar->button(command)->menu();
    QCOMPARE(menu->objectName(), button == QLatin1String("ToolButton57") ? "PopupMenu6" : "PopupMenu7");

    // Entry 1 is the choice at start.
    QStringList ticked;
    // Ticked entries are first compared by text, with the mnemonic '&' in place.
    for (QAction *a : menu->actions())
        if (a->isChecked())
            ticked << a->text();
    QCOMPARE(ticked, QStringList{button == QLatin1String("ToolButton57") ? QStringLiteral("Viiva &1")
                                                                          : QStringLiteral("Tyhjä alue &1")});

    w->editor().setText(QStringLiteral("ab"));
    w->editor().setSelStart(1);
    // Triggering an entry inserts its tag at the caret and moves the tick to that entry alone,
    // which the second list, made of object names, confirms.
    choice->trigger();
    QCOMPARE(w->editor().Text(), QStringLiteral("a") + tag + QStringLiteral("b"));
    ticked.clear();
    for (QAction *a : menu->actions())
        if (a->isChecked())
            ticked << a->objectName();
    QCOMPARE(ticked, QStringList{entry});

    // The choice stays for later clicks on the button.
    QTest::mouseClick(bar->button(command), Qt::LeftButton, {}, QPoint(8, 10));
    // The click at (8, 10) lands on the button's main part, which inserts the ticked entry again
    // at the caret left after the first tag.
    QCOMPARE(w->editor().Text(), QStringLiteral("a") + tag + tag + QStringLiteral("b"));
    // The caret ends after both tags: 1 + 2 × the tag length.
    QCOMPARE(w->editor().SelStart(), 1 + 2 * int(tag.size()));
}

void TestTagToolbar::lineAfterSelectedWord()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    TagToolbar *bar = tagBar(f);
    // With no entry chosen, entry 1 applies and gives SIZE 2.
    const QString line = QStringLiteral("<HR SIZE=\"2\" WIDTH=\"100%\" COLOR=\"silver\">");
    w->editor().setText(QStringLiteral("eka\r\ntoka rivi"));
    // 5 to 9 selects "toka", because "eka\r\n" takes 5 positions.
    select(w, 5, 9);
    bar->ToolButton57->trigger();
    // The line goes after the selected word instead of replacing it, and the selection collapses
    // to a caret right after the line, at 9 plus its length.
    QCOMPARE(w->editor().Text(), QStringLiteral("eka\r\ntoka") + line + QStringLiteral(" rivi"));
    QCOMPARE(w->editor().SelLength(), 0);
    QCOMPARE(w->editor().SelStart(), 9 + int(line.size()));
}

void TestTagToolbar::settingsTickTheFirstChoices_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Avaa") << "BitBtn2";
    QTest::newRow("Tallenna") << "BitBtn3";
    QTest::newRow("Palauta") << "BitBtn5";
}

void TestTagToolbar::settingsTickTheFirstChoices()
{
    QFETCH(QString, command);
    AppFixture f;
    TagToolbar *bar = tagBar(f);
    // Choosing entry 4 of the lines and entry 3 of the areas first moves both ticks away from
    // entry 1.
    bar->Viiva41->trigger();
    bar->Tyhjalue31->trigger();
    QVERIFY(!bar->Viiva11->isChecked() && !bar->Tyhjalue11->isChecked());

    // Each settings-window button in the data rows must put both ticks back on entry 1 and clear
    // the other ticks.
    auto *button = f.windows->Asetukset->findChild<QAbstractButton *>(command);
    QVERIFY(button);
    button->click();
    QVERIFY(bar->Viiva11->isChecked());
    QVERIFY(bar->Tyhjalue11->isChecked());
    QVERIFY(!bar->Viiva41->isChecked() && !bar->Tyhjalue31->isChecked());
}

void TestTagToolbar::entityPicker_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QString>("caption");

    // The caption column differs from the character only for "&", which the panel keeps doubled as
    // "&&" while shownText gives the single character.
    QTest::newRow("I acute") << "Í" << "&Iacute;" << "Í";
    QTest::newRow("space") << " " << "&nbsp;" << " ";
    QTest::newRow("euro") << "€" << "&euro;" << "€";
    QTest::newRow("ampersand") << "&" << "&amp;" << "&&";
    QTest::newRow("quotation mark") << "\"" << "&quot;" << "\"";
}

void TestTagToolbar::entityPicker()
{
    QFETCH(QString, character);
    QFETCH(QString, entity);
    QFETCH(QString, caption);

    AppFixture f;
    TMainForm *w = mainForm(f);
    TagToolbar *bar = tagBar(f);
    TMerkit *picker = f.windows->Merkit;
    showMainWindow(w);
    // The picker lists 99 characters, the same count as the entity table.
    QCOMPARE(picker->ListView1->count(), 99);
    w->editor().setText(QStringLiteral("vanha teksti"));
    // Selects "vanha" so that the inserted entity replaces it.
    select(w, 0, 5);

    // PopupMenu8Popup opens the entity picker directly, without a click on the arrow.
    bar->PopupMenu8Popup();
    QTRY_VERIFY(picker->isVisible());
    QListWidgetItem *item = itemWithText(picker->ListView1, character);
    QVERIFY(item);
    const QPoint at = itemCentre(picker->ListView1, item);
    // Hovering alone selects the item and puts that character into both the status line and the
    // list's tool tip.
    QTest::mouseMove(picker->ListView1->viewport(), at);
    QTRY_VERIFY(item->isSelected());
    QCOMPARE(w->StatusPanel0->text(), QStringLiteral("Lisää merkki: ") + character);
    QCOMPARE(picker->ListView1->toolTip(), QStringLiteral("Lisää merkin ") + character + QStringLiteral(" entiteetti"));

    // A click inserts the entity over the selection, leaves the caret after it, hides the picker,
    // stores the character on Panel18 and returns the focus to the editor.
    QTest::mouseClick(picker->ListView1->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(w->editor().Text(), entity + QStringLiteral(" teksti"));
    QCOMPARE(w->editor().SelStart(), int(entity.size()));
    QVERIFY(!picker->isVisible());
    QCOMPARE(bar->Panel18->caption(), caption);
    QCOMPARE(bar->Panel18->shownText(), character);
    QTRY_VERIFY(w->ColorMemo1->hasFocus());

    // The button repeats the last character.
    QTest::mouseClick(bar->button(bar->ToolButton49), Qt::LeftButton, {}, QPoint(6, 11));
    QCOMPARE(w->editor().Text(), entity + entity + QStringLiteral(" teksti"));
    // After the button, the status line uses the panel's caption form, which for "&" is "&&".
    QCOMPARE(w->StatusPanel0->text(), QStringLiteral("Lisää merkki: ") + caption);
}

void TestTagToolbar::entityArrowOpensPickerAtItsPlace()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    TagToolbar *bar = tagBar(f);
    showMainWindow(w);
    w->editor().setText(QStringLiteral("x"));

    // Before anything is chosen the entity button inserts nothing.
    QTest::mouseClick(bar->button(bar->ToolButton49), Qt::LeftButton, {}, QPoint(6, 11));
    QCOMPARE(w->editor().Text(), QStringLiteral("x"));
    // With nothing chosen, the status line keeps only its prefix.
    QCOMPARE(w->StatusPanel0->text(), QStringLiteral("Lisää merkki: "));

    // For the entity and colour buttons alike, the arrow's rectangle comes from the style for a
    // menu-popup tool button, and a click on its centre must open the picker window, not the
    // button's menu, and insert nothing.
    for (QAction *a : {bar->ToolButton49, bar->ToolButton66}) {
        QToolButton *b = bar->button(a);
        QStyleOptionToolButton opt;
        opt.initFrom(b);
        opt.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
        opt.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
        const QRect arrow = b->style()->subControlRect(QStyle::CC_ToolButton, &opt, QStyle::SC_ToolButtonMenu, b);
        QTest::mouseClick(b, Qt::LeftButton, {}, arrow.center());
        // ToolButton49 goes with the entity picker and ToolButton66 with the colour picker.
        QWidget *picker = a == bar->ToolButton49 ? static_cast<QWidget *>(f.windows->Merkit)
                                                 : static_cast<QWidget *>(f.windows->Varit);
        QTRY_VERIFY(picker->isVisible());
        QVERIFY(!b->menu()->isVisible());
        QCOMPARE(w->editor().Text(), QStringLiteral("x"));
        // Hiding the picker lets the next button, and the check below, start from a closed picker.
        picker->hide();
    }

    // Any change of the text hides an open picker.
    bar->PopupMenu8Popup();
    QTRY_VERIFY(f.windows->Merkit->isVisible());
    w->editor().setSelText(QStringLiteral("y"));
    // No waiting is needed, because the picker is already hidden when setSelText returns.
    QVERIFY(!f.windows->Merkit->isVisible());
}

void TestTagToolbar::pickerPositions_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("dy");

    // dy shifts the pickers' expected top with the toolbar state: 13 for the large or both
    // toolbars, 0 for the small one and -30 with none, e.g. y 68 below the frame's top with no
    // toolbar.
    QTest::newRow("large toolbar") << int(TMainForm::ToolbarState::Large) << 13;
    QTest::newRow("both toolbars") << int(TMainForm::ToolbarState::Both) << 13;
    QTest::newRow("small toolbar") << int(TMainForm::ToolbarState::Small) << 0;
    QTest::newRow("no toolbar") << int(TMainForm::ToolbarState::None) << -30;
}

void TestTagToolbar::pickerPositions()
{
    QFETCH(int, state);
    QFETCH(int, dy);

    AppFixture f;
    TMainForm *w = mainForm(f);
    TagToolbar *bar = tagBar(f);
    showMainWindow(w);
    w->setToolbarState(TMainForm::ToolbarState(state));
    // Positions are compared relative to the frame's top-left corner, so the window's place on
    // screen does not matter.
    const QPoint origin = w->frameGeometry().topLeft();

    bar->PopupMenu8Popup();
    // The entity picker opens at x 597 and the colour picker at x 660, both at y 98 + dy, with
    // fixed sizes of 150 and 155 by 172.
    QCOMPARE(f.windows->Merkit->pos(), origin + QPoint(597, 98 + dy));
    QCOMPARE(f.windows->Merkit->size(), QSize(150, 172));
    // The entity picker is hidden before the colour picker opens.
    f.windows->Merkit->hide();
    bar->PopupMenu10Popup();
    QCOMPARE(f.windows->Varit->pos(), origin + QPoint(660, 98 + dy));
    QCOMPARE(f.windows->Varit->size(), QSize(155, 172));
}

void TestTagToolbar::colourPicker()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    TagToolbar *bar = tagBar(f);
    TVarit *picker = f.windows->Varit;
    showMainWindow(w);
    // The list holds 140 items, one for each colour name in the table.
    QCOMPARE(picker->ListView1->count(), 140);
    w->editor().setText(QStringLiteral("<BODY BGCOLOR=\"\">"));
    // Position 15 puts the caret between the two quotes after BGCOLOR, so the name lands inside
    // them.
    w->editor().setSelStart(15);

    bar->PopupMenu10Popup();
    QTRY_VERIFY(picker->isVisible());
    QListWidgetItem *item = itemWithText(picker->ListView1, QStringLiteral("seashell"));
    QVERIFY(item);
    const QPoint at = itemCentre(picker->ListView1, item);
    QTest::mouseMove(picker->ListView1->viewport(), at);
    QTRY_VERIFY(item->isSelected());
    // Hovering puts the same text into the status line and the list's tool tip.
    QCOMPARE(w->StatusPanel0->text(), QStringLiteral("Lisää väri: seashell"));
    QCOMPARE(picker->ListView1->toolTip(), QStringLiteral("Lisää väri: seashell"));

    QTest::mouseClick(picker->ListView1->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(w->editor().Text(), QStringLiteral("<BODY BGCOLOR=\"seashell\">"));
    // 15 plus the 8 letters of "seashell" gives 23.
    QCOMPARE(w->editor().SelStart(), 23);
    QVERIFY(!picker->isVisible());
    // The colour label keeps the chosen name, which the button then repeats.
    QCOMPARE(bar->Label147->text(), QStringLiteral("seashell"));
    QCOMPARE(w->StatusPanel0->text(), QStringLiteral("Lisää väri: seashell"));
    QTRY_VERIFY(w->ColorMemo1->hasFocus());

    // The button repeats the colour over a selection.
    select(w, 0, 5);
    // "<BODY" is selected, and the click at (8, 11) on the button's main part replaces it with the
    // stored name.
    QTest::mouseClick(bar->button(bar->ToolButton66), Qt::LeftButton, {}, QPoint(8, 11));
    QCOMPARE(w->editor().Text(), QStringLiteral("seashell BGCOLOR=\"seashell\">"));
}

void TestTagToolbar::colourButtonBeforeAnyChoice()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    TagToolbar *bar = tagBar(f);
    w->editor().setText(QStringLiteral("pidä tämä"));
    select(w, 0, 4);
    // No colour has been chosen yet, so the button has only an empty name to insert.
    bar->ToolButton66->trigger();
    // A selected text is not replaced by an empty name.
    QCOMPARE(w->editor().Text(), QStringLiteral("pidä tämä"));
    QCOMPARE(w->editor().SelText(), QStringLiteral("pidä"));
    // The status line shows its prefix with no name after it.
    QCOMPARE(w->StatusPanel0->text(), QStringLiteral("Lisää väri: "));
}

// QTEST_MAIN gives these widget tests a full application object, whereas the table test needs only
// the GUI-less main.
QTEST_MAIN(TestTagToolbar)
#include "tst_tagtoolbar.moc"
