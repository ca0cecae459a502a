// Editing commands, their enabling, find and replace, the caret status and the
// insertion patterns with CR LF positions.
#include "support/mainwindowtest.h"

#include "app/tfinddialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// As in the tab tests, each slot builds a fresh fixture, and each _data slot feeds rows to the
// slot of the same name.
class TestEditing : public QObject
{
    Q_OBJECT
private slots:
    void findSequence();
    void findStartsAfreshOnAnotherText_data();
    void findStartsAfreshOnAnotherText();
    void findThroughTheDialog_data();
    void findThroughTheDialog();
    void changeIsShownOnTheEditingPage_data();
    void changeIsShownOnTheEditingPage();
    void findingNothingKeepsThePage();
    void dialogAccessKeysDiffer_data();
    void dialogAccessKeysDiffer();
    void replaceFirstWherever();
    void replaceAllInOnePress();
    void insertionPatterns_data();
    void insertionPatterns();
    void selectAllEnablesCutAndCopy_data();
    void selectAllEnablesCutAndCopy();
    void editMenuFollowsSelectionAndClipboard();
    void caretStatus();
    void caretStatusFollowsAReplacedText_data();
    void caretStatusFollowsAReplacedText();
    void cutPasteUndo();
    void altLetterIsNotTyped();
};

// Search is case-sensitive and wraps. In "abc abc Abc" the matches are at 0 and 4; the third call
// fails on "Abc" at 8 and keeps the selection at 4, and the fourth starts again from the top.
void TestEditing::findSequence()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->editor().setText(QStringLiteral("abc abc Abc"));
    QVERIFY(w->FindNext(QStringLiteral("abc")));
    QCOMPARE(w->editor().SelStart(), 0);
    QVERIFY(w->FindNext(QStringLiteral("abc")));
    QCOMPARE(w->editor().SelStart(), 4);
    QCOMPARE(w->editor().SelLength(), 3);
    QVERIFY(!w->FindNext(QStringLiteral("abc")));
    QCOMPARE(w->editor().SelStart(), 4);
    QVERIFY(w->FindNext(QStringLiteral("abc")));
    QCOMPARE(w->editor().SelStart(), 0);
}

void TestEditing::findStartsAfreshOnAnotherText_data()
{
    QTest::addColumn<bool>("otherTab");
    QTest::newRow("another tab") << true;
    QTest::newRow("the text changed") << false;
}

void TestEditing::findStartsAfreshOnAnotherText()
{
    QFETCH(bool, otherTab);
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->editor().setText(QStringLiteral("yksi kaksi kolme abc"));
    QVERIFY(w->FindNext(QStringLiteral("abc")));
    // "abc" begins at 17: "yksi ", "kaksi " and "kolme " take 5 + 6 + 6 characters.
    QCOMPARE(w->editor().SelStart(), 17);
    if (otherTab) {
        QVERIFY(w->NewDocument());
        w->editor().setText(QStringLiteral("abc abc"));
    } else {
        // The insertion goes through ColorMemo1's own text cursor, not the editor helper, so the
        // search must notice a change made by any route. It puts "abc abc " before the old match,
        // moving that match to 25.
        QTextCursor c = w->ColorMemo1->textCursor();
        c.setPosition(0);
        c.insertText(QStringLiteral("abc abc "));
    }
    // The first search in the new text finds its first match.
    QVERIFY(w->FindNext(QStringLiteral("abc")));
    // A search after the change must not go on from 17. It finds the new first match at 0, then
    // the one at 4.
    QCOMPARE(w->editor().SelStart(), 0);
    QVERIFY(w->FindNext(QStringLiteral("abc")));
    QCOMPARE(w->editor().SelStart(), 4);
}

void TestEditing::findThroughTheDialog_data()
{
    QTest::addColumn<bool>("replaceDialog");
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("find, button") << false << false;
    QTest::newRow("find, Enter") << false << true;
    QTest::newRow("replace, button") << true << false;
    QTest::newRow("replace, Enter") << true << true;
}

void TestEditing::findThroughTheDialog()
{
    QFETCH(bool, replaceDialog);
    QFETCH(bool, byEnter);
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->editor().setText(QStringLiteral("yksi\r\nkaksi\r\nkolme kaksi"));
    actionNamed(w, replaceDialog ? "Etsikorvaa1" : "Etsi2")->trigger();
    QDialog *dialog = replaceDialog ? static_cast<QDialog *>(w->ReplaceDialog1)
                                    : static_cast<QDialog *>(w->FindDialog2);
    QLineEdit *field = replaceDialog ? w->ReplaceDialog1->FindText : w->FindDialog2->FindText;
    QPushButton *button = replaceDialog ? w->ReplaceDialog1->FindButton : w->FindDialog2->FindButton;
    QVERIFY(dialog->isVisible());
    field->setText(QStringLiteral("kaksi"));
    // Each request finds the next match once, however it is given.
    auto request = [&] {
        if (byEnter)
            QTest::keyClick(field, Qt::Key_Return);
        else
            button->click();
    };
    request();
    // CR LF counts as two characters: "yksi\r\n" fills 0 to 5, so the first "kaksi" starts at 6.
    // The second comes after "kaksi\r\nkolme " and starts at 19; a request that advanced twice
    // would give 19 here.
    QCOMPARE(w->editor().SelStart(), 6);
    request();
    QCOMPARE(w->editor().SelStart(), 19);
    QCOMPARE(w->editor().SelText(), QStringLiteral("kaksi"));
}

void TestEditing::changeIsShownOnTheEditingPage_data()
{
    QTest::addColumn<QString>("command");
    // Each row gives the text expected after its command acts on the selected "kaksi" at 5 to 10.
    // Find leaves it, replace and replace all give "kolme", cut and delete drop it, and paste puts
    // the clipboard word there.
    QTest::addColumn<QString>("text");
    QTest::newRow("find") << "find" << "yksi kaksi";
    QTest::newRow("replace") << "replace" << "yksi kolme";
    QTest::newRow("replace all") << "replace all" << "yksi kolme";
    QTest::newRow("undo") << "undo" << "yksi kaksi";
    QTest::newRow("cut") << "cut" << "yksi ";
    QTest::newRow("paste") << "paste" << "yksi leike";
    QTest::newRow("delete") << "delete" << "yksi ";
}

void TestEditing::changeIsShownOnTheEditingPage()
{
    // The dialogs stay open and the menu keys work over the other pages; a match or an
    // edit made there in the hidden editor would go unseen.
    QFETCH(QString, command);
    QFETCH(QString, text);
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->editor().setText(QStringLiteral("yksi kaksi"));
    w->editor().setSelStart(5);
    w->editor().setSelLength(5);
    QApplication::clipboard()->setText(QStringLiteral("leike"));
    // The undo row needs an edit to take back: "KAKSI" replaces the selection, and the undo must
    // bring back "yksi kaksi".
    if (command == QLatin1String("undo"))
        w->editor().setSelText(QStringLiteral("KAKSI"));
    // N31 moves Pagecontrol2 to page 2, away from page 0, where every command below must bring the
    // view back.
    actionNamed(w, "N31")->trigger();
    QCOMPARE(w->Pagecontrol2->currentIndex(), 2);
    if (command == QLatin1String("find"))
        QVERIFY(w->FindNext(QStringLiteral("kaksi")));
    else if (command == QLatin1String("replace"))
        QVERIFY(w->ReplaceFirst(QStringLiteral("kaksi"), QStringLiteral("kolme")));
    else if (command == QLatin1String("replace all"))
        QCOMPARE(w->ReplaceAll(QStringLiteral("kaksi"), QStringLiteral("kolme")), 1);
    else if (command == QLatin1String("undo"))
        w->Undo();
    else if (command == QLatin1String("cut"))
        w->Cut();
    else if (command == QLatin1String("paste"))
        w->Paste();
    else
        w->Delete();
    QCOMPARE(w->editor().Text(), text);
    QCOMPARE(w->Pagecontrol2->currentIndex(), 0);
}

void TestEditing::findingNothingKeepsThePage()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->editor().setText(QStringLiteral("yksi kaksi"));
    actionNamed(w, "N31")->trigger();
    // With no match, neither search nor replace has anything to show, so the page stays at 2.
    QVERIFY(!w->FindNext(QStringLiteral("puuttuu")));
    QVERIFY(!w->ReplaceFirst(QStringLiteral("puuttuu"), QStringLiteral("x")));
    QCOMPARE(w->Pagecontrol2->currentIndex(), 2);
}

void TestEditing::dialogAccessKeysDiffer_data()
{
    QTest::addColumn<bool>("replaceDialog");
    QTest::newRow("find") << false;
    QTest::newRow("replace") << true;
}

void TestEditing::dialogAccessKeysDiffer()
{
    // Two controls with one Alt letter: the letter only moves between them.
    QFETCH(bool, replaceDialog);
    AppFixture f;
    TMainForm *w = mainForm(f);
    QWidget *dialog = replaceDialog ? static_cast<QWidget *>(w->ReplaceDialog1)
                                    : static_cast<QWidget *>(w->FindDialog2);
    QStringList texts;
    for (QLabel *l : dialog->findChildren<QLabel *>())
        texts << l->text();
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
        texts << b->text();
    QHash<QChar, QString> owners;
    // The access key is the character after the first '&', lowered so that "K" and "k" count as
    // one. Texts with no '&' or a trailing one are skipped.
    for (const QString &text : texts) {
        const int amp = text.indexOf(QLatin1Char('&'));
        if (amp < 0 || amp + 1 >= text.size())
            continue;
        const QChar key = text.at(amp + 1).toLower();
        // On a clash the failure names both texts that claim the letter.
        QVERIFY2(!owners.contains(key),
                 qPrintable(owners.value(key) + QStringLiteral(" / ") + text));
        owners.insert(key, text);
    }
    // The minimum keeps the test from passing when no labels or buttons are found: at least 5 keys
    // in the replace dialog and 2 in the find dialog.
    QVERIFY(owners.size() >= (replaceDialog ? 5 : 2));
}

void TestEditing::replaceFirstWherever()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->editor().setText(QStringLiteral("<b>x</b> <b>y</b>"));
    // Position 15 lies inside the last "</b>", past both "<b>" matches, yet the replace button
    // still changes the first one at 0.
    w->editor().setSelStart(15);
    actionNamed(w, "Etsikorvaa1")->trigger();
    w->ReplaceDialog1->FindText->setText(QStringLiteral("<b>"));
    w->ReplaceDialog1->ReplaceText->setText(QStringLiteral("<B>"));
    w->ReplaceDialog1->ReplaceButton->click();
    QCOMPARE(w->editor().Text(), QStringLiteral("<B>x</b> <b>y</b>"));
    QVERIFY(!w->ReplaceFirst(QStringLiteral("puuttuu"), QStringLiteral("z")));
    QCOMPARE(w->editor().Text(), QStringLiteral("<B>x</b> <b>y</b>"));
}

void TestEditing::replaceAllInOnePress()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->editor().setText(QStringLiteral("aa a\r\nA a"));
    // The return value counts replacements, case-sensitively: "aa a\r\nA a" holds four lowercase
    // a, and the capital A is left alone. Inserted text is not searched again, so each "a" becomes
    // "aa" only once.
    QCOMPARE(w->ReplaceAll(QStringLiteral("a"), QStringLiteral("aa")), 4);
    QCOMPARE(w->editor().Text(), QStringLiteral("aaaa aa\r\nA aa"));
    // One undo step brings the whole text back.
    w->Undo();
    QCOMPARE(w->editor().Text(), QStringLiteral("aa a\r\nA a"));
}

void TestEditing::insertionPatterns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("resultStart");
    QTest::addColumn<int>("resultLength");
    // In "ab\r\ncd", c is at 4, after the two line-end characters. The pair goes in there, and the
    // caret lands between the tags at 4 + 3 = 7.
    QTest::newRow("pair at caret") << "ab\r\ncd" << 4 << 0 << "pair" << "ab\r\n<B></B>cd" << 7 << 0;
    // The selection 1 to 5 is "b\r\nc". The pair replaces it, and the caret sits at 1 + 3 = 4.
    QTest::newRow("pair replaces selection") << "ab\r\ncd" << 1 << 4 << "pair" << "a<B></B>d" << 4 << 0;
    // Wrapping keeps the same four characters selected, now starting after "<B>" at 4.
    QTest::newRow("wrap over lines") << "ab\r\ncd" << 1 << 4 << "wrap" << "a<B>b\r\nc</B>d" << 4 << 4;
    QTest::newRow("wrap without selection") << "ab" << 1 << 0 << "wrap" << "a<B></B>b" << 4 << 0;
    // A multi-line insertion leaves the caret after its nine characters: 1 + 9 = 10.
    QTest::newRow("insert multi-line text") << "ab" << 1 << 0 << "insert" << "a<P>\r\n</P>b" << 10 << 0;
    // Three characters from 0 end between CR and LF. The wrap stops before the CR so the line end
    // stays whole, leaving "ab" selected at 3 with length 2.
    QTest::newRow("selection ending inside CR LF") << "ab\r\ncd" << 0 << 3 << "wrap" << "<B>ab</B>\r\ncd" << 3 << 2;
}

void TestEditing::insertionPatterns()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, pattern);
    QFETCH(QString, result);
    QFETCH(int, resultStart);
    QFETCH(int, resultLength);
    AppFixture f;
    TMainForm *w = mainForm(f);
    EditorOps ops = w->editor();
    ops.setText(text);
    ops.setSelStart(selStart);
    ops.setSelLength(selLength);
    // The flag is cleared before each pattern, so the last check shows the pattern itself marked
    // the document changed.
    w->Documents[0].setModified(false);
    if (pattern == QLatin1String("pair"))
        ops.insertPair(QStringLiteral("<B>"), QStringLiteral("</B>"));
    else if (pattern == QLatin1String("wrap"))
        ops.wrapSelection(QStringLiteral("<B>"), QStringLiteral("</B>"));
    else
        ops.insertAtCaret(QStringLiteral("<P>\r\n</P>"));
    QCOMPARE(ops.Text(), result);
    QCOMPARE(ops.SelStart(), resultStart);
    QCOMPARE(ops.SelLength(), resultLength);
    QVERIFY(w->Documents[0].Modified());
}

void TestEditing::selectAllEnablesCutAndCopy_data()
{
    QTest::addColumn<bool>("typed");
    QTest::newRow("menu") << false;
    QTest::newRow("Ctrl+A in the editor") << true;
}

void TestEditing::selectAllEnablesCutAndCopy()
{
    QFETCH(bool, typed);
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->editor().setText(QStringLiteral("teksti"));
    // With text but no selection the four tool buttons start disabled. Selecting all six
    // characters, by menu or by Ctrl+A, enables each of them.
    for (const char *b : {"ToolButton8", "ToolButton9", "ToolButton27", "ToolButton28"})
        QVERIFY(!actionNamed(w, b)->isEnabled());
    if (typed)
        QTest::keyClick(w->ColorMemo1, Qt::Key_A, Qt::ControlModifier);
    else
        actionNamed(w, "Valitsekaikki1")->trigger();
    QCOMPARE(w->editor().SelLength(), 6);
    for (const char *b : {"ToolButton8", "ToolButton9", "ToolButton27", "ToolButton28"})
        QVERIFY(actionNamed(w, b)->isEnabled());
}

void TestEditing::editMenuFollowsSelectionAndClipboard()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->editor().setText(QStringLiteral("teksti"));
    QApplication::clipboard()->clear();
    // aboutToShow recomputes the items without opening the menu. With no selection the cut item is
    // off, and with an empty clipboard the paste item is off.
    emit w->EditMenu->aboutToShow();
    QVERIFY(!actionNamed(w, "EditCutItem")->isEnabled());
    QVERIFY(!actionNamed(w, "EditPasteItem")->isEnabled());
    w->editor().setSelLength(3);
    QApplication::clipboard()->setText(QStringLiteral("x"));
    emit w->EditMenu->aboutToShow();
    QVERIFY(actionNamed(w, "EditCutItem")->isEnabled());
    QVERIFY(actionNamed(w, "EditPasteItem")->isEnabled());
    emit w->PopupMenu3->aboutToShow();
    QVERIFY(actionNamed(w, "Poista2")->isEnabled());
    // Moving the start to 0 leaves no selection, as the disabled Leikkaa1 and Poista2 show.
    w->editor().setSelStart(0);
    emit w->PopupMenu3->aboutToShow();
    QVERIFY(!actionNamed(w, "Leikkaa1")->isEnabled());
    QVERIFY(!actionNamed(w, "Poista2")->isEnabled());
}

void TestEditing::caretStatus()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    QCOMPARE(w->StatusPanel1->text(), QStringLiteral("Kursorin sijainti: 1/1"));
    typeInEditor(w, QStringLiteral("ab"));
    QTest::keyClick(w->ColorMemo1, Qt::Key_Return);
    typeInEditor(w, QStringLiteral("cde"));
    QCOMPARE(w->StatusPanel1->text(), QStringLiteral("Kursorin sijainti: 2/4"));
}

void TestEditing::caretStatusFollowsAReplacedText_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("a file opened") << true;
    QTest::newRow("the document cleared") << false;
}

void TestEditing::caretStatusFollowsAReplacedText()
{
    // The caret goes back to the start of the new text; the status must not keep the old place.
    QFETCH(bool, open);
    AppFixture f;
    TMainForm *w = mainForm(f);
    typeInEditor(w, QStringLiteral("ab"));
    QTest::keyClick(w->ColorMemo1, Qt::Key_Return);
    typeInEditor(w, QStringLiteral("cde"));
    QCOMPARE(w->StatusPanel1->text(), QStringLiteral("Kursorin sijainti: 2/4"));
    if (open) {
        const QString path = f.dir.filePath(QStringLiteral("sivu.htm"));
        writeFile(path, "<HTML>\r\n</HTML>\r\n");
        QVERIFY(w->LoadDocument(path));
    } else {
        // No answers the save question that the typed text raises before the document is cleared.
        f.prompts.answer(Prompts::No);
        w->Suljedokumentti1Click();
        QVERIFY(w->editor().Text().isEmpty());
    }
    // Both ways replace the text and put the caret at 0, so the status must read 1/1 again.
    QCOMPARE(w->editor().SelStart(), 0);
    QCOMPARE(w->StatusPanel1->text(), QStringLiteral("Kursorin sijainti: 1/1"));
}

void TestEditing::cutPasteUndo()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->editor().setText(QStringLiteral("yksi kaksi"));
    w->editor().setSelStart(0);
    w->editor().setSelLength(5);
    // Cutting 0 to 5 removes "yksi ". The caret is then set to 5, the end of "kaksi", where the
    // paste through iit1 appends the cut text.
    actionNamed(w, "Leikkaa1")->trigger();
    QCOMPARE(w->editor().Text(), QStringLiteral("kaksi"));
    w->editor().setSelStart(5);
    actionNamed(w, "iit1")->trigger();
    QCOMPARE(w->editor().Text(), QStringLiteral("kaksiyksi "));
    actionNamed(w, "Valitsekaikki2")->trigger();
    actionNamed(w, "Poista2")->trigger();
    QCOMPARE(w->editor().Text(), QString());
    actionNamed(w, "Kumoa1")->trigger();
    QCOMPARE(w->editor().Text(), QStringLiteral("kaksiyksi "));
    QApplication::clipboard()->clear();
    // With the clipboard empty, pasting changes nothing.
    w->Paste();
    QCOMPARE(w->editor().Text(), QStringLiteral("kaksiyksi "));
}

void TestEditing::altLetterIsNotTyped()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    typeInEditor(w, QStringLiteral("ab"));
    // Neither Alt letter reaches the text, while the same letter without Alt is typed.
    QTest::keyClick(w->ColorMemo1, Qt::Key_K, Qt::AltModifier);
    QTest::keyClick(w->ColorMemo1, Qt::Key_Q, Qt::AltModifier);
    QCOMPARE(w->editor().Text(), QStringLiteral("ab"));
    QTest::keyClick(w->ColorMemo1, Qt::Key_K);
    QCOMPARE(w->editor().Text(), QStringLiteral("abk"));
}

QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
