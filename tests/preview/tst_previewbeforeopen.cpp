// The preview before opening: images and texts, its buttons, the paste question and the
// check box that turns it on and off.
#include "fakebrowser.h"
#include "preview/tesikatselu1.h"
#include "settings/tasetukset.h"
#include "support/mainwindowtest.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <sys/stat.h>

namespace {

// Sets up the program with the preview window wired to a fake browser and with preview switched
// on, so ShowPreviewBeforeOpen shows the window instead of opening the file at once. browser stays
// null until the window asks the factory for a browser, which previewOffOpensAtOnce and
// unreadableFileIsReported use to prove that no browser was made.
struct BeforeOpen {
    AppFixture f;
    FakeBrowser *browser = nullptr;
    BeforeOpen()
    {
        // The factory must be installed before any preview, because the window builds its browser
        // through it, and FakeBrowser::factory writes the pointer it makes into browser.
        window()->setBrowserFactory(FakeBrowser::factory(&browser));
        // With the box clear the file is opened without a preview (see previewOffOpensAtOnce), so
        // every test built on this fixture starts with it checked.
        window()->CheckBox1->setChecked(true);
    }
    TMainForm *main() { return f.windows->MainForm; }
    TEsikatselu1 *window() { return f.windows->Esikatselu1; }
    // Writes the bytes to a file of that name under the fixture's temporary folder and returns its
    // full path.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = f.tempPath(name);
        writeFile(path, bytes);
        return path;
    }
};

} // namespace

class TestPreviewBeforeOpen : public QObject
{
    Q_OBJECT
private slots:
    void window();
    void imageShowsInBrowserAndPastesTag();
    void onlyFourEndingsAreImages_data();
    void onlyFourEndingsAreImages();
    void pasteText_data();
    void pasteText();
    void openButtons_data();
    void openButtons();
    void openButtonsAskWithTheWindowOutOfTheWay_data();
    void openButtonsAskWithTheWindowOutOfTheWay();
    void previewOffOpensAtOnce();
    void unreadableFileIsReported_data();
    void unreadableFileIsReported();
    void checkBoxWritesSettingsLabel();
    void textFollowsEditorFontAndBackground();
    void openCommandsCloseIt();
};

// Uses a plain AppFixture, not BeforeOpen, because it only checks the window's fixed looks before
// anything is previewed: a hidden tool window kept on top, with its tooltips.
void TestPreviewBeforeOpen::window()
{
    AppFixture f;
    TEsikatselu1 *w = f.windows->Esikatselu1;
    QCOMPARE(w->windowTitle(), QStringLiteral("Avattavan tiedoston esikatselu"));
    QCOMPARE(w->minimumSize(), QSize(400, 200));
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    // Masking with Qt::WindowType_Mask keeps only the window type, so the stays-on-top hint
    // checked above does not spoil the comparison with Qt::Tool.
    QCOMPARE(w->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(!w->isVisible());
    const QList<std::pair<QPushButton *, QString>> buttons = {
        {w->BitBtn3, "Liitä tiedosto nykyiseen dokumenttiin"}, {w->BitBtn2, "Avaa tiedosto"},
        {w->BitBtn1, "Sulje"}, {w->BitBtn4, "Avaa esikatseltava tiedosto uudella sivulla"}};
    for (const auto &[b, hint] : buttons)
        QCOMPARE(b->toolTip(), hint);
    QCOMPARE(w->CheckBox1->text(), QStringLiteral("Esikatselu"));
    QCOMPARE(w->CheckBox1->toolTip(), QStringLiteral("Esikatselu päällä/pois"));
    QCOMPARE(w->Label2->toolTip(), QStringLiteral("Esikatseltavan tiedoston polku"));
}

void TestPreviewBeforeOpen::imageShowsInBrowserAndPastesTag()
{
    BeforeOpen b;
    TMainForm *main = b.main();
    TEsikatselu1 *w = b.window();
    // In "alku VALINTA loppu", start 5 and length 7 select "VALINTA", so the paste at the end
    // replaces it and leaves "alku <IMG SRC=...> loppu".
    typeInEditor(main, QStringLiteral("alku VALINTA loppu"));
    main->editor().setSelStart(5);
    main->editor().setSelLength(7);
    // The subfolder with a space shows that the path reaches the tag and Label2 unchanged.
    QDir(b.f.dir.path()).mkdir(QStringLiteral("omat kuvat"));
    const QString path = b.file(QStringLiteral("omat kuvat/kuva.jpg"), "\xFF\xD8\xFF");

    w->ShowPreviewBeforeOpen(path);
    QVERIFY(w->isVisible());
    QVERIFY(w->imageFlag());
    QCOMPARE(w->Views->currentWidget(), w->BrowserPlace);
    // The fake records every load, so this proves exactly one load, of the file's local URL.
    QCOMPARE(b.browser->loads, QList<QUrl>{QUrl::fromLocalFile(path)});
    QCOMPARE(w->Label2->text(), path);
    QVERIFY(!w->BitBtn2->isEnabled());
    QVERIFY(!w->BitBtn4->isEnabled());
    QVERIFY(w->BitBtn3->isEnabled());
    QCOMPARE(main->OpenDialog.fileName, path);
    QCOMPARE(main->SaveDialog.fileName, path);
    // Looking is not opening.
    QCOMPARE(main->CurrentRow(), QStringLiteral("Nimetön"));

    // A double click on the picture switches between maximised and normal.
    emit b.browser->doubleClicked();
    QVERIFY(w->isMaximized());
    emit b.browser->doubleClicked();
    QVERIFY(!w->isMaximized());

    // The editor was typed into, yet pasting a picture asks nothing. It inserts the tag over the
    // selection, hides the window and clears the image flag.
    QTest::mouseClick(w->BitBtn3, Qt::LeftButton);
    QCOMPARE(main->editor().Text(),
             QStringLiteral("alku <IMG SRC=\"") + path + QStringLiteral("\"> loppu"));
    QVERIFY(!w->isVisible());
    QVERIFY(!w->imageFlag());
    QVERIFY(b.f.prompts.asked().isEmpty());
}

// The rows give hits in all lower and all upper case, and misses for mixed case and for another
// ending.
void TestPreviewBeforeOpen::onlyFourEndingsAreImages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("image");
    QTest::newRow("kuva.jpg") << "kuva.jpg" << true;
    QTest::newRow("kuva.GIF") << "kuva.GIF" << true;
    QTest::newRow("kuva.Jpg") << "kuva.Jpg" << false;
    QTest::newRow("kuva.png") << "kuva.png" << false;
}

void TestPreviewBeforeOpen::onlyFourEndingsAreImages()
{
    QFETCH(QString, name);
    QFETCH(bool, image);
    BeforeOpen b;
    TEsikatselu1 *w = b.window();
    // Every row writes the same bytes, so only the name's ending decides. A non-image is shown as
    // plain text in EsiRichEdit1, with both open buttons enabled.
    const QString path = b.file(name, "GIF89a <teksti>");
    w->ShowPreviewBeforeOpen(path);
    QVERIFY(w->isVisible());
    QCOMPARE(w->imageFlag(), image);
    QCOMPARE(w->Views->currentWidget() == w->BrowserPlace, image);
    QCOMPARE(w->BitBtn2->isEnabled(), !image);
    QCOMPARE(w->BitBtn4->isEnabled(), !image);
    if (!image)
        QCOMPARE(w->EsiRichEdit1->toPlainText(), QStringLiteral("GIF89a <teksti>"));
}

void TestPreviewBeforeOpen::pasteText_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("pasted");
    // An answer of -1 means no answer is scripted, for the row where no question may be asked.
    QTest::newRow("unmodified: no question") << false << -1 << true;
    QTest::newRow("modified, OK") << true << int(Prompts::Ok) << true;
    QTest::newRow("modified, Cancel") << true << int(Prompts::Cancel) << false;
}

void TestPreviewBeforeOpen::pasteText()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, pasted);
    BeforeOpen b;
    TMainForm *main = b.main();
    TEsikatselu1 *w = b.window();
    main->editor().setText(QStringLiteral("AB"));
    // The rows differ only in this typing: text set with setText draws no question, and typed text
    // does.
    if (modified)
        typeInEditor(main, QStringLiteral("C"));
    // The caret after the first character is where the paste goes. before is read after this, so
    // the expected text is before.left(1) + inserted + before.mid(1).
    main->editor().setSelStart(1);
    const QString before = main->editor().Text();
    // Windows-1252 bytes and a no-break space arrive intact.
    const QString path = b.file(QStringLiteral("pala.htm"), "<P>\xE4\xA0x</P>\r\nrivi 2\r\n");
    w->ShowPreviewBeforeOpen(path);
    // The answer is scripted before the click, so the prompt finds it when the question is asked.
    if (answer >= 0)
        b.f.prompts.answer(Prompts::Button(answer));
    w->BitBtn3Click();

    if (modified) {
        QCOMPARE(b.f.prompts.asked().size(), 1);
        QCOMPARE(b.f.prompts.asked()[0].text, QStringLiteral("  Haluatko littää tallentamatta edellistä?"));
        QCOMPARE(b.f.prompts.asked()[0].caption, QStringLiteral("!"));
        QCOMPARE(b.f.prompts.asked()[0].buttons, Prompts::Ok | Prompts::Cancel);
    } else {
        QVERIFY(b.f.prompts.asked().isEmpty());
    }
    // The CRLF line ends of the file come through unchanged.
    const QString inserted = QStringLiteral("<P>ä\u00A0x</P>\r\nrivi 2\r\n");
    QCOMPARE(main->editor().Text(), pasted ? before.left(1) + inserted + before.mid(1) : before);
    // On Cancel nothing is inserted and the window stays up, so the user can still pick another
    // button.
    QCOMPARE(w->isVisible(), !pasted);
}

void TestPreviewBeforeOpen::openButtons_data()
{
    QTest::addColumn<bool>("newTab");
    QTest::newRow("Avaa") << false;
    QTest::newRow("Uusi sivu") << true;
}

// BitBtn4 opens the file in a second tab (count 2), while BitBtn2 reuses the single untitled tab.
// Both close the preview.
void TestPreviewBeforeOpen::openButtons()
{
    QFETCH(bool, newTab);
    BeforeOpen b;
    TMainForm *main = b.main();
    TEsikatselu1 *w = b.window();
    const QString path = b.file(QStringLiteral("Sivu.htm"), "<HTML>\r\n");
    w->ShowPreviewBeforeOpen(path);
    QTest::mouseClick(newTab ? w->BitBtn4 : w->BitBtn2, Qt::LeftButton);
    QCOMPARE(main->TabSet1->count(), newTab ? 2 : 1);
    QCOMPARE(main->CurrentRow(), path);
    QCOMPARE(main->editor().Text(), QStringLiteral("<HTML>\r\n"));
    QVERIFY(!w->isVisible());
}

void TestPreviewBeforeOpen::openButtonsAskWithTheWindowOutOfTheWay_data()
{
    QTest::addColumn<bool>("newTab");
    QTest::newRow("Avaa over a modified document") << false;
    QTest::newRow("Uusi sivu of a file gone meanwhile") << true;
}

void TestPreviewBeforeOpen::openButtonsAskWithTheWindowOutOfTheWay()
{
    // The window stays on top of the others: a question or an error of the open command
    // shown while it is up would be hidden behind it, holding up the whole program.
    QFETCH(bool, newTab);
    BeforeOpen b;
    TEsikatselu1 *w = b.window();
    const QString path = b.file(QStringLiteral("Sivu.htm"), "<HTML>\r\n");
    // Typing makes the document modified, so Avaa must ask before replacing it. For the new-tab
    // row, removing the file below makes the open command report it instead.
    if (!newTab)
        typeInEditor(b.main(), QStringLiteral("muutos"));
    w->ShowPreviewBeforeOpen(path);
    QVERIFY(w->isVisible());
    if (newTab)
        QVERIFY(QFile::remove(path));
    // It starts as true, so the check below fails if whileAsking is never called.
    bool shownMeanwhile = true;
    // whileAsking runs while the prompt is up and records whether the preview window was visible
    // at that moment.
    b.f.prompts.whileAsking = [&](const ScriptedPrompts::Asked &) { shownMeanwhile = w->isVisible(); };
    // Cancel declines to replace the modified document, and Ok dismisses the report about the
    // missing file.
    b.f.prompts.answer(newTab ? Prompts::Ok : Prompts::Cancel);
    QTest::mouseClick(newTab ? w->BitBtn4 : w->BitBtn2, Qt::LeftButton);
    QCOMPARE(b.f.prompts.asked().size(), 1);
    QVERIFY(!shownMeanwhile);
    // In both rows the window is not brought back after the question.
    QVERIFY(!w->isVisible());
}

// With the box clear, the file is opened at once. The window stays hidden and the factory is never
// called, so browser stays null.
void TestPreviewBeforeOpen::previewOffOpensAtOnce()
{
    BeforeOpen b;
    TEsikatselu1 *w = b.window();
    w->CheckBox1->setChecked(false);
    const QString path = b.file(QStringLiteral("kuva.jpg"), "x");
    w->ShowPreviewBeforeOpen(path);
    QVERIFY(!w->isVisible());
    QVERIFY(!b.browser);
    QCOMPARE(b.main()->CurrentRow(), path);
    QCOMPARE(b.main()->OpenDialog.fileName, path);
}

void TestPreviewBeforeOpen::unreadableFileIsReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pipe");
    QTest::addColumn<QString>("reason");
    // Both pipe rows expect the same reason, whatever the ending.
    const QString notRegular = QStringLiteral("Kohde ei ole tavallinen tiedosto vaan esimerkiksi nimetty putki tai laite.");
    QTest::newRow("missing") << QStringLiteral("ei ole.htm") << false
                             << QStringLiteral("Tiedostoa tai kansiota ei ole.");
    // A pipe is refused at once, as a page or as a picture, instead of freezing the program.
    QTest::newRow("named pipe") << QStringLiteral("putki.htm") << true << notRegular;
    QTest::newRow("named pipe as a picture") << QStringLiteral("putki.gif") << true << notRegular;
}

void TestPreviewBeforeOpen::unreadableFileIsReported()
{
    QFETCH(QString, name);
    QFETCH(bool, pipe);
    QFETCH(QString, reason);
    BeforeOpen b;
    TEsikatselu1 *w = b.window();
    const QString path = b.f.tempPath(name);
    // mkfifo makes a named pipe with owner read and write only. Comparing its result with 0 stops
    // the test if the pipe could not be made.
    if (pipe)
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Ok dismisses the error message, so the call returns.
    b.f.prompts.answer(Prompts::Ok);
    w->ShowPreviewBeforeOpen(path);
    // The message is a fixed heading and the reason, joined by a newline.
    QCOMPARE(b.f.prompts.messages(), QStringList{QStringLiteral("Virhe luettaessa tietoa\n") + reason});
    QVERIFY(!w->isVisible());
    // Since no browser was made, the file is refused before any preview is set up.
    QVERIFY(!b.browser);
}

void TestPreviewBeforeOpen::checkBoxWritesSettingsLabel()
{
    AppFixture f;
    TEsikatselu1 *w = f.windows->Esikatselu1;
    QLabel *label = f.windows->Asetukset->Label13;
    // It starts unchecked, so the first click checks it. Each click rewrites Label13 in the
    // settings window to match.
    w->CheckBox1->setChecked(false);
    QTest::mouseClick(w->CheckBox1, Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("Esikatselu avattaessa päällä"));
    QTest::mouseClick(w->CheckBox1, Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("Esikatselu avattaessa pois"));
}

void TestPreviewBeforeOpen::textFollowsEditorFontAndBackground()
{
    AppFixture f;
    TMainForm *main = f.windows->MainForm;
    QPlainTextEdit *text = f.windows->Esikatselu1->EsiRichEdit1;
    QFont font(QStringLiteral("DejaVu Serif"), 15);
    // Scripts the font dialog's answer. F7 applies the font and puts the colour in the preview's
    // Text palette role, and F8's colour becomes its Base background.
    f.prompts.font(font, QColor(Qt::darkGreen));
    actionNamed(main, "Fontinasetukset1")->trigger();     // F7
    QCOMPARE(text->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(text->font().pointSize(), 15);
    QCOMPARE(text->palette().color(QPalette::Text), QColor(Qt::darkGreen));
    f.prompts.colour(QColor(Qt::yellow));
    actionNamed(main, "Vri1")->trigger();                 // F8
    QCOMPARE(text->palette().color(QPalette::Base), QColor(Qt::yellow));
}

// Opening another file in a new tab while the preview is up closes the preview window.
void TestPreviewBeforeOpen::openCommandsCloseIt()
{
    BeforeOpen b;
    TEsikatselu1 *w = b.window();
    w->ShowPreviewBeforeOpen(b.file(QStringLiteral("a.htm"), "a"));
    QVERIFY(w->isVisible());
    b.main()->OpenSelectedFileInNewTab(b.file(QStringLiteral("b.htm"), "b"));
    QVERIFY(!w->isVisible());
}

// QTEST_MAIN builds a full QApplication, as these tests click and show widgets.
QTEST_MAIN(TestPreviewBeforeOpen)
#include "tst_previewbeforeopen.moc"
