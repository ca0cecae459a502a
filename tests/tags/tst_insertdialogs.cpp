// The insert dialogs and commands through the main window: meta information, e-mail
// link, date and time, logo link, and the RGB calculator with its keys and hand-over.
#include "support/mainwindowtest.h"

#include "tags/inserttexts.h"
#include "tags/snippets.h"
#include "tags/tagpanels.h"
#include "tags/thakutiedot.h"
#include "tags/tposti.h"
#include "tags/trgblaskuri.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimeZone>
#include <QTimer>

namespace {

// A minimal page with CR LF line ends. <HTML> takes 6 characters, so Skeleton.mid(6) is everything
// after that tag.
const QString Skeleton = QStringLiteral("<HTML>\r\n\r\n<HEAD>\r\n\r\n<TITLE>x</TITLE>\r\n\r\n</HEAD>\r\n</HTML>");

// Triggers an action and runs `steps` on the modal dialog it opens; the dialog is closed
// afterwards in any case, so a failing step cannot leave the test waiting.
QWidget *runModal(QAction *action, const std::function<void(QDialog *)> &steps = {})
{
    QWidget *seen = nullptr;
    // The zero-delay timer fires only inside an event loop, here the modal loop that trigger
    // starts, so the steps see the dialog while it is open. Using action as the context drops the
    // call if the action is gone.
    QTimer::singleShot(0, action, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        seen = dialog;
        if (dialog && steps)
            steps(dialog);
        // A step may already have closed the dialog; otherwise it is rejected here so that trigger
        // returns.
        if (auto *still = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            still->reject();
    });
    // Blocks until the modal loop ends, so the references captured above stay valid for the whole
    // run of the timer.
    action->trigger();
    // seen stays null when the action opened no modal dialog; callers check for that.
    return seen;
}

void setFields(THakutiedot *d, const QStringList &values)
{
    // values must hold at least four entries, one per field, in order.
    QLineEdit *fields[] = {d->Edit1, d->Edit2, d->Edit3, d->Edit4};
    for (int i = 0; i < 4; ++i)
        fields[i]->setText(values.at(i));
}

struct Calculator
{
    AppFixture f;
    // f is declared before c, so the windows exist when c is taken from them.
    TRGBlaskuri *c = f.windows->RGBlaskuri;

    // Shown without a modal loop, as after opening from the menu.
    Calculator()
    {
        // Starts from the reset colour, which the key rows expect to be 255 on each slider. Focus
        // goes to the copy button, which receives the keys.
        c->ResetColour();
        c->show();
        c->activateWindow();
        c->BitBtn1->setFocus();
    }
    QList<int> sliders() const
    {
        return {c->TrackBar1->value(), c->TrackBar2->value(), c->TrackBar3->value()};
    }
    QString labels() const
    {
        return c->Label4->text() + QLatin1Char(' ') + c->Label5->text() + QLatin1Char(' ')
            + c->Label6->text();
    }
    // The swatch colour is the panel's window background.
    QColor swatch() const { return c->Panel6->palette().color(QPalette::Window); }
};

void chooseColourName(QComboBox *box, const QString &name)
{
    // findText gives -1 for an unknown name. A failed check returns from this helper only.
    const int row = box->findText(name);
    QVERIFY(row >= 0);
    box->showPopup();
    QAbstractItemView *view = box->view();
    // QTRY_VERIFY waits for the popup to open before clicking.
    QTRY_VERIFY(view->isVisible());
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    // Scrolls the row into view and clicks its centre, so the combo box reacts to a real user
    // choice.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    // The popup closes once the choice is made.
    QTRY_VERIFY(!view->isVisible());
}

} // namespace

class TestInsertDialogs : public QObject
{
    Q_OBJECT
private slots:
    void entryPoints_data();
    void entryPoints();
    void metaBlockAfterHtmlTag();
    void metaOnEmptyDocument();
    void metaWithoutHtmlTag();
    void dialogFieldsClearAndSurvive();
    void mailLinkReplacesSelection();
    void dateAndTime_data();
    void dateAndTime();
    void logoLink();
    void calculatorKeys_data();
    void calculatorKeys();
    void calculatorColourNames_data();
    void calculatorColourNames();
    void calculatorTypedCode();
    void calculatorCopyCloses_data();
    void calculatorCopyCloses();
    void calculatorResetsOnMenuOpening();
    void colourHandedOver();
    void unreadableCodeNeverGoesBack_data();
    void unreadableCodeNeverGoesBack();
};

void TestInsertDialogs::entryPoints_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("dialog");

    // Every entry point, the menu item and both tool buttons, must open the named dialog. Only the
    // menu items carry a shortcut.
    QTest::newRow("meta menu") << "Lishakutiedot1" << "Ctrl+M" << "THakutiedot";
    QTest::newRow("meta large") << "ToolButton15" << "" << "THakutiedot";
    QTest::newRow("meta small") << "ToolButton34" << "" << "THakutiedot";
    QTest::newRow("e-mail") << "Shkposti1" << "Ctrl+T" << "TPosti";
    QTest::newRow("rgb menu") << "RGBsekoitin1" << "Ctrl+L" << "TRGBlaskuri";
    QTest::newRow("rgb large") << "ToolButton14" << "" << "TRGBlaskuri";
    QTest::newRow("rgb small") << "ToolButton33" << "" << "TRGBlaskuri";
}

void TestInsertDialogs::entryPoints()
{
    QFETCH(QString, action);
    QFETCH(QString, shortcut);
    QFETCH(QString, dialog);
    AppFixture f;
    QAction *a = actionNamed(mainForm(f), action.toLatin1().constData());
    QVERIFY(a);
    QVERIFY(a->isEnabled());
    QCOMPARE(a->shortcut().toString(), shortcut);
    QWidget *opened = runModal(a);
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), dialog);
    // runModal has closed the dialog by the time it returns.
    QVERIFY(!opened->isVisible());
    // The date and time menu stays enabled afterwards.
    QVERIFY(mainForm(f)->PvmKlo1->menuAction()->isEnabled());
}

void TestInsertDialogs::metaBlockAfterHtmlTag()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->editor().setText(Skeleton);
    // This selection has no effect on placement: the block goes after <HTML> wherever the caret
    // is.
    w->editor().setSelStart(20);
    w->editor().setSelLength(5);
    THakutiedot *d = f.windows->Hakutiedot;
    setFields(d, {QStringLiteral("Kuvaus"), QStringLiteral("Tekijä"), QStringLiteral("Nimi"),
                  QStringLiteral("a, b")});
    // BitBtn2 inserts, and the isVisible check below shows that the dialog is closed afterwards.
    runModal(w->Lishakutiedot1, [d](QDialog *) { d->BitBtn2->click(); });
    QVERIFY(!d->isVisible());
    const QString block = InsertTexts::metaBlock({QStringLiteral("Kuvaus"), QStringLiteral("Tekijä"),
                                                  QStringLiteral("Nimi"), QStringLiteral("a, b")});
    // The block begins with two CR LF pairs and then the description meta line.
    QVERIFY(block.startsWith(QStringLiteral("\r\n\r\n<META name=\"description\" content=\"Kuvaus\">")));
    // Inserted right after the first 6 characters, <HTML>, with the rest of the page unchanged.
    QCOMPARE(w->editor().Text(), QStringLiteral("<HTML>") + block + Skeleton.mid(6));
    // Afterwards the caret is at 0 with nothing selected.
    QCOMPARE(w->editor().SelStart(), 0);
    QCOMPARE(w->editor().SelLength(), 0);
    // No message box appears when an <HTML> tag is present.
    QVERIFY(f.prompts.asked().isEmpty());
}

void TestInsertDialogs::metaOnEmptyDocument()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    // Starts on another tag page so that the switch to the Pohjat page can be seen.
    w->PageControl1->setCurrentIndex(TagPanels::Perus);
    // An empty document raises one information message, answered here with Ok.
    f.prompts.answer(Prompts::Ok);
    runModal(w->Lishakutiedot1, [&f](QDialog *) { f.windows->Hakutiedot->BitBtn2->click(); });
    QCOMPARE(f.prompts.messages(), QStringList{QStringLiteral("Tyhjä dokumentti, lisää HTML-runko!")});
    QCOMPARE(f.prompts.asked().first().icon, Prompts::Icon::Information);
    // After the message the tag pages show the Pohjat page, and nothing is inserted.
    QCOMPARE(w->PageControl1->currentIndex(), int(TagPanels::Pohjat));
    QCOMPARE(w->editor().Text(), QString());
    QVERIFY(!f.windows->Hakutiedot->isVisible());
}

void TestInsertDialogs::metaWithoutHtmlTag()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    const QString text = QStringLiteral("<P>Ei runkoa</P>\r\n<B>lihava</B>");
    w->editor().setText(text);
    // Without an <HTML> tag nothing is inserted and no message appears, yet the caret still moves
    // to 0.
    w->editor().setSelStart(10);
    runModal(w->Lishakutiedot1, [&f](QDialog *) { f.windows->Hakutiedot->BitBtn2->click(); });
    QCOMPARE(w->editor().Text(), text);
    QCOMPARE(w->editor().SelStart(), 0);
    QVERIFY(f.prompts.asked().isEmpty());
    QVERIFY(!f.windows->Hakutiedot->isVisible());
}

void TestInsertDialogs::dialogFieldsClearAndSurvive()
{
    AppFixture f;
    THakutiedot *meta = f.windows->Hakutiedot;
    // The dialogs start with sample texts filled in at start-up.
    QCOMPARE(meta->Edit1->text(), QStringLiteral("Maailman paras sivu!"));
    QCOMPARE(meta->Edit2->text(), QStringLiteral("Erkki Esimerkki"));
    QCOMPARE(meta->Edit3->text(), QStringLiteral("Erkin kotisivu"));
    QVERIFY(meta->Edit4->text().startsWith(QStringLiteral("Erkki Esimerkki, AMK, Ammattikorkeakoulu, ")));
    QVERIFY(meta->Edit4->text().endsWith(QStringLiteral(", priimus, hymypoika, mallioppilas")));
    TPosti *mail = f.windows->Posti;
    QCOMPARE(mail->Edit1->text(), QString(Snippets::SampleEmail));

    // The texts typed stay for the next opening; "Tyhjennä" empties all four.
    runModal(mainForm(f)->Lishakutiedot1, [meta](QDialog *) {
        meta->Edit2->setText(QStringLiteral("Maija"));
        // After BitBtn1 and the closing, the typed name is still in its field.
        meta->BitBtn1->click();
    });
    QCOMPARE(meta->Edit2->text(), QStringLiteral("Maija"));
    // BitBtn3 of the e-mail dialog empties all four of its fields.
    runModal(mainForm(f)->Shkposti1, [mail](QDialog *) { mail->BitBtn3->click(); });
    for (QLineEdit *e : {mail->Edit1, mail->Edit2, mail->Edit3, mail->Edit4})
        QVERIFY(e->text().isEmpty());
    // The meta dialog's BitBtn3 empties its fields without the dialog being open.
    meta->BitBtn3->click();
    for (QLineEdit *e : {meta->Edit1, meta->Edit2, meta->Edit3, meta->Edit4})
        QVERIFY(e->text().isEmpty());
    // Emptied fields still make a link, with empty parts.
    runModal(mainForm(f)->Shkposti1, [mail](QDialog *) { mail->BitBtn2->click(); });
    // The editor was empty, so its whole text is the link built from four empty parts.
    QCOMPARE(mainForm(f)->editor().Text(), InsertTexts::mailLink({}, {}, {}, {}));
}

void TestInsertDialogs::mailLinkReplacesSelection()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->editor().setText(QStringLiteral("Ennen\r\nVALINTA jälkeen"));
    // The selection covers VALINTA: it starts after Ennen and CR LF, 7 characters, and is 7
    // characters long.
    w->editor().setSelStart(7);
    w->editor().setSelLength(7);
    TPosti *d = f.windows->Posti;
    runModal(w->Shkposti1, [d](QDialog *) {
        d->Edit1->setText(QStringLiteral("erkki@example.com"));
        d->BitBtn2->click();
    });
    // Only the address was typed in this test; the rest of the expected link is fixed text.
    const QString link = QStringLiteral(
        "<a href=\"mailto:erkki@example.com?subject=Syksyn toivotus\" onMouseOver=\" "
        "window.status='Syksyjä vaan'; return true;\" onMouseOut=\" window.status=''; return "
        "true;\">Hauskaa syksyä!</a>");
    QCOMPARE(w->editor().Text(), QStringLiteral("Ennen\r\n") + link + QStringLiteral(" jälkeen"));
    // The caret ends right after the link, at 7 plus the link length.
    QCOMPARE(w->editor().SelStart(), 7 + int(link.size()));
    QVERIFY(!d->isVisible());
}

void TestInsertDialogs::dateAndTime_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("later");

    // Each row gives the text the program should produce for one instant. The Finnish rows use
    // dots and four-digit years; the American row uses short years and AM/PM.
    const QLocale fi(QLocale::Finnish, QLocale::Finland);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("time") << fi << "klo1" << "21.46.38" << "12.12.2026" << "18.00.00";
    QTest::newRow("date") << fi << "pvm1" << "21.46.38" << "12.12.2026" << "30.11.2025";
    QTest::newRow("both") << fi << "pvmklo2" << "21.46.38" << "12.12.2026" << "30.11.2025 / 18.00.00";
    QTest::newRow("both, American")
        << us << "pvmklo2" << "9:46:38 PM" << "12/12/26" << "11/30/25 / 6:00:00 PM";
}

void TestInsertDialogs::dateAndTime()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, action);
    QFETCH(QString, time);
    QFETCH(QString, date);
    QFETCH(QString, later);
    // The system locale, as the program sees it.
    const QLocale before;
    // The default locale changes before the fixture is built, so the program formats with it. The
    // scope guard restores the old default however the test ends.
    QLocale::setDefault(locale);
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    AppFixture f;
    TMainForm *w = mainForm(f);
    // Before the menu first opens, the entries show only their bare names.
    QCOMPARE(w->klo1->text(), QStringLiteral("klo"));
    QCOMPARE(w->pvm1->text(), QStringLiteral("pvm"));
    QCOMPARE(w->pvmklo2->text(), QStringLiteral("pvm/klo"));

    QDateTime moment(QDate(2026, 12, 12), QTime(21, 46, 38), QTimeZone::utc());
    // now returns moment captured by reference, so changing moment later changes what the program
    // reads.
    f.services->now = [&moment] { return moment; };
    // Emitting aboutToShow by hand fills the captions with the formatted values, as opening the
    // menu would.
    emit w->PvmKlo1->aboutToShow();
    // The combined form is the date, a space, a slash, a space, then the time.
    const QString both = date + QStringLiteral(" / ") + time;
    QCOMPARE(w->klo1->text(), QStringLiteral("Klo: ") + time);
    QCOMPARE(w->pvm1->text(), QStringLiteral("Pvm: ") + date);
    QCOMPARE(w->pvmklo2->text(), QStringLiteral("Pvm/klo: ") + both);

    // The value is taken when the entry is chosen, and replaces the selection.
    const QString inserted = action == QLatin1String("klo1") ? time
                             : action == QLatin1String("pvm1") ? date : both;
    w->editor().setText(QStringLiteral("<P>XX</P>"));
    w->editor().setSelStart(3);
    w->editor().setSelLength(2);
    // Replaces the 2-character selection XX after <P>, and the caret ends after the inserted text.
    actionNamed(w, action.toLatin1().constData())->trigger();
    QCOMPARE(w->editor().Text(), QStringLiteral("<P>") + inserted + QStringLiteral("</P>"));
    QCOMPARE(w->editor().SelStart(), 3 + int(inserted.size()));

    // A later instant: choosing the entry again reads the clock anew instead of reusing the
    // caption.
    moment = QDateTime(QDate(2025, 11, 30), QTime(18, 0, 0), QTimeZone::utc());
    w->editor().setText(QString());
    actionNamed(w, action.toLatin1().constData())->trigger();
    QCOMPARE(w->editor().Text(), later);
    // The captions keep the values of the last opening.
    QCOMPARE(w->pvm1->text(), QStringLiteral("Pvm: ") + date);
}

void TestInsertDialogs::logoLink()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    QVERIFY(w->Zentrellogo1->isEnabled());
    w->editor().setText(QStringLiteral("ab"));
    w->editor().setSelStart(1);
    // Cleared first, so the check below proves that the insertion itself marks the document
    // modified.
    w->Documents[0].setModified(false);
    w->Zentrellogo1->trigger();
    const QString logo = InsertTexts::logoLink();
    QVERIFY(logo.startsWith(QStringLiteral("<A HREF=\"")));
    QVERIFY(logo.endsWith(QStringLiteral("/3dlogo.jpg\" alt=\"Zentrel light - kotisivujen helppoon "
                                         "tuottamiseen\" border=0></A>")));
    // The logo link goes in at the caret, between a and b.
    QCOMPARE(w->editor().Text(), QStringLiteral("a") + logo + QStringLiteral("b"));
    QCOMPARE(w->editor().SelStart(), 1 + int(logo.size()));
    // Inserting changes the text, so the document is modified.
    QVERIFY(w->Documents[0].Modified());
}

void TestInsertDialogs::calculatorKeys_data()
{
    // Each row lists key presses sent to the copy button, the expected slider values, and the hex
    // labels for red, green and blue.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QList<int>>("sliders");
    QTest::addColumn<QString>("labels");

    using L = QList<int>;
    // Each press moves one slider by 10 from 255. Q lowers red and W raises it; A and S do the
    // same for green, Z and X for blue.
    QTest::newRow("Q once") << L{Qt::Key_Q} << false << L{245, 255, 255} << "F5 FF FF";
    // Raising stops at 255.
    QTest::newRow("W six times stays") << L(6, Qt::Key_W) << false << L{255, 255, 255} << "FF FF FF";
    QTest::newRow("A and S") << L{Qt::Key_A, Qt::Key_A, Qt::Key_S} << false << L{255, 245, 255}
                             << "FF F5 FF";
    // Three Z and one X: 255 - 30 + 10 = 235 = EB.
    QTest::newRow("Z and X") << L{Qt::Key_Z, Qt::Key_Z, Qt::Key_Z, Qt::Key_X} << false
                             << L{255, 255, 235} << "FF FF EB";
    // Lowering stops at 0: 27 presses would reach 255 - 270.
    QTest::newRow("down to 0") << L(27, Qt::Key_Q) << false << L{0, 255, 255} << "00 FF FF";
    // With the keypad modifier, 7 and 8 lower and raise red, 4 and 5 green, and 1 and 2 blue: 255
    // - 20 + 10 = 245 = F5.
    QTest::newRow("keypad 7 8") << L{Qt::Key_7, Qt::Key_7, Qt::Key_8} << true << L{245, 255, 255}
                                << "F5 FF FF";
    QTest::newRow("keypad 4 5") << L{Qt::Key_4, Qt::Key_4, Qt::Key_5} << true << L{255, 245, 255}
                                << "FF F5 FF";
    QTest::newRow("keypad 1 2") << L{Qt::Key_1, Qt::Key_2, Qt::Key_1} << true << L{255, 255, 245}
                                << "FF FF F5";
    // The digits of the main keyboard are not the keypad's.
    QTest::newRow("row digits") << L{Qt::Key_7, Qt::Key_4, Qt::Key_1} << false
                                << L{255, 255, 255} << "FF FF FF";
}

void TestInsertDialogs::calculatorKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(bool, keypad);
    QFETCH(QList<int>, sliders);
    QFETCH(QString, labels);
    Calculator k;
    for (int key : keys)
        QTest::keyClick(k.c->BitBtn1, Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(k.sliders(), sliders);
    QCOMPARE(k.labels(), labels);
    // The code field holds the three labels run together.
    QCOMPARE(k.c->Edit1->text(), QString(labels).remove(QLatin1Char(' ')));
    // The swatch shows the slider colour.
    QCOMPARE(k.swatch(), QColor(sliders[0], sliders[1], sliders[2]));
    // Key presses that change the colour do not close the calculator.
    QVERIFY(k.c->isVisible());
}

void TestInsertDialogs::calculatorColourNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("sliders");

    QTest::newRow("lightgrey") << "lightgrey" << "D3D3D3" << QList<int>{211, 211, 211};
    QTest::newRow("seashell") << "seashell" << "FFF5EE" << QList<int>{255, 245, 238};
    QTest::newRow("first") << "aliceblue" << "F0F8FF" << QList<int>{240, 248, 255};
    QTest::newRow("last") << "yellowgreen" << "9ACD32" << QList<int>{154, 205, 50};
    QTest::newRow("black") << "black" << "000000" << QList<int>{0, 0, 0};
}

void TestInsertDialogs::calculatorColourNames()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QList<int>, sliders);
    Calculator k;
    // Filled while the settings were applied: every name of the list, in its order.
    QCOMPARE(k.c->ComboBox1->count(), 140);
    QCOMPARE(k.c->ComboBox1->itemText(0), QStringLiteral("aliceblue"));
    QCOMPARE(k.c->ComboBox1->currentText(), QStringLiteral("white"));

    chooseColourName(k.c->ComboBox1, name);
    // Picking a name writes its code to the field and moves the sliders to the code's three byte
    // values.
    QCOMPARE(k.c->Edit1->text(), code);
    QCOMPARE(k.sliders(), sliders);
    // The labels are the code split into pairs.
    QCOMPARE(k.labels(), code.left(2) + ' ' + code.mid(2, 2) + ' ' + code.mid(4));
    QCOMPARE(k.swatch(), QColor(sliders[0], sliders[1], sliders[2]));
}

void TestInsertDialogs::calculatorTypedCode()
{
    Calculator k;
    QLineEdit *e = k.c->Edit1;
    // Tab passes the field by.
    QCOMPARE(e->focusPolicy(), Qt::ClickFocus);
    e->setFocus();
    e->selectAll();
    // Four hex digits are accepted into the field but do not move the sliders while the code is
    // incomplete.
    QTest::keyClicks(e, QStringLiteral("12ab"));
    QCOMPARE(k.sliders(), (QList<int>{255, 255, 255}));
    QTest::keyClicks(e, QStringLiteral("zq"));   // not hexadecimal: refused
    // The rejected letters leave the field as it was.
    QCOMPARE(e->text(), QStringLiteral("12ab"));
    // A half-typed code is not copied: the field goes back to the sliders' value.
    k.c->BitBtn1->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("FFFFFF"));

    // The copy closed the calculator, so it is shown again.
    k.c->show();
    e->setFocus();
    e->selectAll();
    // Six digits set each slider from one pair, and the field shows them in upper case.
    QTest::keyClicks(e, QStringLiteral("12ab3c"));
    QCOMPARE(k.sliders(), (QList<int>{0x12, 0xAB, 0x3C}));
    QCOMPARE(e->text(), QStringLiteral("12AB3C"));
}

void TestInsertDialogs::calculatorCopyCloses_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("signalled");
    // Each key closes the calculator; every key but Esc also emits valueCopied.
    QTest::newRow("enter") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("space") << int(Qt::Key_Space) << true;
    QTest::newRow("esc") << int(Qt::Key_Escape) << false;
}

void TestInsertDialogs::calculatorCopyCloses()
{
    QFETCH(int, key);
    QFETCH(bool, signalled);
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->editor().setText(QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\">"));
    // The selection covers FFFFFF inside the BGCOLOR value: index 16 is just after the #.
    w->editor().setSelStart(16);
    w->editor().setSelLength(6);
    // The clipboard gets other text first, so the copy can be seen.
    QGuiApplication::clipboard()->setText(QStringLiteral("ennen"));
    TRGBlaskuri *c = f.windows->RGBlaskuri;
    QSignalSpy copied(c, &TRGBlaskuri::valueCopied);
    bool closedByKey = false;
    runModal(w->RGBsekoitin1, [&](QDialog *) {
        // Opening the dialog puts focus on the copy button.
        QCOMPARE(c->focusWidget(), c->BitBtn1);
        // Q lowers red to 245, two S keep green at 255 and Z lowers blue to 245, giving F5FFF5.
        QTest::keyClick(c->BitBtn1, Qt::Key_Q);
        QTest::keyClick(c->BitBtn1, Qt::Key_S);
        QTest::keyClick(c->BitBtn1, Qt::Key_S);
        QTest::keyClick(c->BitBtn1, Qt::Key_Z);
        QTest::keyClick(c->BitBtn1, Qt::Key(key));
        // Checked inside the modal loop, before runModal would reject the dialog itself.
        closedByKey = !c->isVisible();
    });
    QVERIFY(closedByKey);
    // Every row, Esc included, puts the value on the clipboard.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("F5FFF5"));
    QCOMPARE(copied.size(), signalled ? 1 : 0);
    // Opened from the menu, the calculator leaves the editor's selection alone.
    QCOMPARE(w->editor().Text(), QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\">"));
}

void TestInsertDialogs::calculatorResetsOnMenuOpening()
{
    AppFixture f;
    TRGBlaskuri *c = f.windows->RGBlaskuri;
    runModal(mainForm(f)->RGBsekoitin1, [c](QDialog *) {
        chooseColourName(c->ComboBox1, QStringLiteral("crimson"));
        c->TrackBar3->setValue(0);
    });
    // Choosing crimson and then setting blue to 0 leaves DC1400, which is kept after the dialog
    // closes.
    QCOMPARE(c->Edit1->text(), QStringLiteral("DC1400"));
    QString shown;
    runModal(mainForm(f)->ToolButton33, [&](QDialog *) {
        shown = c->Edit1->text() + ' ' + c->Label4->text() + c->Label5->text() + c->Label6->text()
            + ' ' + c->ComboBox1->currentText();
    });
    // Opening again from a tool button resets the field, the labels and the name to white.
    QCOMPARE(shown, QStringLiteral("FFFFFF FFFFFF white"));
    QCOMPARE(c->TrackBar1->value() + c->TrackBar2->value() + c->TrackBar3->value(), 3 * 255);
}

void TestInsertDialogs::colourHandedOver()
{
    AppFixture f;
    TRGBlaskuri *c = f.windows->RGBlaskuri;
    QStringList replaced;
    QString shown;
    QSignalSpy copied(c, &TRGBlaskuri::valueCopied);
    // The timer runs inside the modal loop that exchangeColour starts.
    QTimer::singleShot(0, c, [&] {
        shown = c->Edit1->text() + ' ' + c->Label4->text() + c->Label5->text() + c->Label6->text();
        QTest::keyClick(c->BitBtn1, Qt::Key_W);   // red already 255
        // A lowers green from 0x80 to 0x80 - 10 = 0x76.
        QTest::keyClick(c->BitBtn1, Qt::Key_A);
        // Copying hands FF7600 to the callback; the dialog is rejected only if the copy left it
        // open.
        c->BitBtn1->click();
        if (c->isVisible())
            c->reject();
    });
    // The code handed over may start with #, and it is shown without it.
    c->exchangeColour(QStringLiteral("#FF8000"), [&](const QString &d) { replaced << d; });
    QCOMPARE(shown, QStringLiteral("FF8000 FF8000"));
    QCOMPARE(c->TrackBar2->value(), 0x76);
    // Only the digits go back, never a second "#".
    QCOMPARE(replaced, QStringList{QStringLiteral("FF7600")});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("FF7600"));
    QCOMPARE(copied.size(), 1);

    // Esc drops the hand-over: the value is copied but nothing replaced, and a later
    // opening from the menu does not reach the old hand-over either.
    QTimer::singleShot(0, c, [&] { QTest::keyClick(c->BitBtn1, Qt::Key_Escape); });
    // A code without # is read the same way. Esc copies it but does not call the callback.
    c->exchangeColour(QStringLiteral("00CED1"), [&](const QString &d) { replaced << d; });
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("00CED1"));
    // A menu opening starts from white and copies FFFFFF without reaching the dropped callback.
    runModal(mainForm(f)->RGBsekoitin1, [c](QDialog *) { c->BitBtn1->click(); });
    QCOMPARE(replaced.size(), 1);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("FFFFFF"));
}

void TestInsertDialogs::unreadableCodeNeverGoesBack_data()
{
    QTest::addColumn<QString>("code");
    // Codes that cannot be read as a colour: an anchor, a short code with a non-hex letter, seven
    // digits, and nothing at all.
    QTest::newRow("anchor") << "#sivu01";
    QTest::newRow("short, not hex") << "#FFFN";
    QTest::newRow("seven digits") << "#FF00001";
    QTest::newRow("empty") << "";
}

void TestInsertDialogs::unreadableCodeNeverGoesBack()
{
    QFETCH(QString, code);
    AppFixture f;
    TRGBlaskuri *c = f.windows->RGBlaskuri;
    QStringList replaced;
    // Inside the modal loop of exchangeColour: copies whatever the sliders hold, then closes the
    // dialog if the copy did not.
    QTimer::singleShot(0, c, [&] {
        c->BitBtn1->click();           // "Kopioi arvo" with whatever the sliders hold
        if (c->isVisible())
            c->reject();
    });
    c->exchangeColour(code, [&](const QString &d) { replaced << d; });
    // For these codes the callback is never called, whatever gets copied.
    QVERIFY(replaced.isEmpty());
}

QTEST_MAIN(TestInsertDialogs)
#include "tst_insertdialogs.moc"
