// The settings dialog: first start, applying the file to the windows, saving the state
// back, the switches, the browser fields and the colour page.
#include "support/mainwindowtest.h"

#include "libraryreference.h"

#include "app/tsplash.h"
#include "preview/tesikatselu1.h"
#include "project/tprojekti.h"
#include "settings/defaultsettings.h"
#include "settings/settingslines.h"
#include "settings/tasetukset.h"
#include "wizards/tintkuva.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

using namespace SettingsLines;

namespace {

// The default file written out from the product's tables.
QStringList referenceDefaults()
{
    // One default line is the home folder with a trailing slash, so it has to be read at run time.
    const QString home = QDir::homePath();
    QStringList l = {
        "<B></B>", "4", "<U></U>", "4", "<I></I>", "4", "<HR>", "0", "<BR>", "0",
        "<CENTER></CENTER>", "9", "<IMG SRC=\"\">", "2", "<A HREF=\"http://\"></A>", "6",
        "<PRE></PRE>", "6", "<H1></H1>", "5", "<FONT SIZE=\"\">", "2", "<FONT FACE=\"\">", "2",
        "1", "1", "147", "274", "1", "0", "131", "18", "171", "350", "1", "1",
        "MS Sans Serif", "8", "1032", "748", "-4", "-4", "Max",
        "697", "612", "68", "150", "Min", "clWhite", "clBlack",
        "/usr/bin/xdg-open", "/usr/bin/chromium", "Oletusselain", "Chromium", "1",
        home + "/", "6", "0", "1", "896", "649", "46", "204", "Max", "<B></B>", "226",
    };
    l << LibraryReference::lines();
    l << QString(100, u'+') << "0"
      << "clSilver" << "clGreen" << "clOlive" << "clMaroon" << "clRed" << "clGray"
      << "Zentrel light HTML-editorin asetustiedosto." << DefaultSettings::homePageLine()
      << DefaultSettings::emailLine();
    return l;
}

// Every line, the last included, ends in CRLF and is UTF-8 encoded, so 477 lines give exactly 477
// "\r\n" pairs.
QByteArray fileOf(const QStringList &lines)
{
    QByteArray out;
    for (const QString &l : lines)
        out += l.toUtf8() + "\r\n";
    return out;
}

// Reverses fileOf: the final CRLF leaves an empty last piece after the split, and it is dropped so
// the count matches the lines written.
QStringList savedLines(const QString &path)
{
    QString text = QString::fromUtf8(fileBytes(path));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A program started on a settings file made from the defaults with some lines changed.
struct Started
{
    // changes maps line indexes to new text; each index must lie inside the 477 reference lines.
    // answers queues that many Ok replies for messages raised during start-up.
    explicit Started(const QMap<int, QString> &changes = {}, int answers = 0)
        : f(false)
    {
        QStringList lines = referenceDefaults();
        for (auto it = changes.begin(); it != changes.end(); ++it)
            lines[it.key()] = it.value();
        // The file must be on disk before processEvents below runs start-up, which is what reads
        // and applies it.
        writeFile(f.services->settingsFile, fileOf(lines));
        for (int i = 0; i < answers; ++i)
            f.prompts.answer(Prompts::Ok);
        QCoreApplication::processEvents();
    }
    TMainForm *main() { return f.windows->MainForm; }
    TAsetukset *dialog() { return f.windows->Asetukset; }
    AppFixture f;
};

} // namespace

class TstSettingsDialog : public QObject
{
    Q_OBJECT
private slots:
    void firstStartWritesDefaultsAndApplies();
    void windowStates_data();
    void windowStates();
    void shownWindowKeepsItsPlace();
    void tagPanelWidth_data();
    void tagPanelWidth();
    void rawPageEditsAndSave();
    void badNumberStopsApplying_data();
    void badNumberStopsApplying();
    void failedSaveKeepsChanges();
    void functionKeysRecordTheirState();
    void exitSavesTheState();
    void browserNameWhileTyping();
    void browserProgramChooser();
    void commentColourRecoloursBothEditors();
    void partOutsideTheSixteenKeepsTheBox();
    void startScreenSwitch_data();
    void startScreenSwitch();
    void restoreDefaults();
    void menuOpensTheDialog();
};

// A default fixture has no settings file to meet, so it writes the defaults and applies them.
void TstSettingsDialog::firstStartWritesDefaultsAndApplies()
{
    AppFixture f;
    const QString path = f.services->settingsFile;
    const QByteArray bytes = fileBytes(path);
    QCOMPARE(bytes.count("\r\n"), 477);
    // With the count of 477 CRLFs above, this shows that no line ends in a bare LF.
    QCOMPARE(bytes.count('\n'), 477);
    QCOMPARE(savedLines(path), referenceDefaults());

    TMainForm *w = f.windows->MainForm;
    TAsetukset *d = f.windows->Asetukset;
    QCOMPARE(d->workingCopy().lineCount(), 477);
    QCOMPARE(w->toolbarState(), TMainForm::ToolbarState::Small);
    QCOMPARE(d->Label1->text(), QStringLiteral("Pieni työkalupalkki"));
    QCOMPARE(w->Panel1->maximumWidth(), 147);
    QCOMPARE(w->Panel3->maximumHeight(), 274);
    QCOMPARE(w->PageControl1->maximumWidth(), 226);
    QVERIFY(!w->Panel1->isHidden());
    QCOMPARE(d->Label2->text(), QStringLiteral("Tiedostonhallinta päällä"));
    QCOMPARE(w->editorBackground(), QColor(Qt::white));
    QCOMPARE(w->editorTextColour(), QColor(Qt::black));
    QCOMPARE(w->ColorMemo1->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(w->ColorMemo1->font().pointSize(), 8);
    const TColor rules[] = {Colors::clSilver, Colors::clGreen, Colors::clOlive,
                            Colors::clMaroon, Colors::clRed, Colors::clGray};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(w->ColorMemo1->ruleColor(i), rules[i]);
        QCOMPARE(d->ColorMemo1->ruleColor(i), rules[i]);
    }
    // The box names the first rule's colour, which is clSilver.
    QCOMPARE(d->ComboBox1->currentText(), QStringLiteral("hopea"));
    QVERIFY(f.windows->Projekti->isHidden());
    QCOMPARE(d->Label4->text(), QStringLiteral("Projekti-ikkuna pois"));
    QCOMPARE(w->InternetExplorer1->text(), QStringLiteral("Oletusselain"));
    QCOMPARE(w->NetscapeNavigator1->text(), QStringLiteral("Chromium"));
    QCOMPARE(w->browsers[1].program, QStringLiteral("/usr/bin/chromium"));
    QCOMPARE(w->chosenBrowser(), 1);
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QVERIFY(f.prompts.asked().isEmpty());

    // Saving an unchanged program writes the same file back.
    d->BitBtn3Click();
    // A save straight after start-up must give back the file byte for byte, line by line.
    QCOMPARE(savedLines(path), referenceDefaults());
}

void TstSettingsDialog::windowStates_data()
{
    QTest::addColumn<QString>("mainState");
    QTest::addColumn<QString>("previewState");
    QTest::newRow("main normal, preview maximized") << "Min" << "Max";
    QTest::newRow("main maximized, preview normal") << "Max" << "Min";
}

void TstSettingsDialog::windowStates()
{
    QFETCH(QString, mainState);
    QFETCH(QString, previewState);
    // The four geometry lines are given as width, height, top, left.
    Started s({{MainState, mainState}, {MainWidth, "900"}, {MainHeight, "640"}, {MainTop, "30"},
               {MainLeft, "40"}, {PreviewState, previewState}, {PreviewWidth, "500"},
               {PreviewHeight, "300"}, {PreviewTop, "70"}, {PreviewLeft, "80"}});
    QWidget *main = s.main();
    QWidget *preview = s.f.windows->Esikatselu1;
    QWidget *imageMap = s.f.windows->intkuva;
    QCOMPARE(bool(main->windowState() & Qt::WindowMaximized), mainState == "Max");
    QCOMPARE(bool(preview->windowState() & Qt::WindowMaximized), previewState == "Max");
    QVERIFY(imageMap->windowState() & Qt::WindowMaximized);   // its own line says "Max"
    // Only the window in normal state has a geometry fixed by its lines; a maximized one takes its
    // size from the screen.
    QWidget *normal = mainState == "Min" ? main : preview;
    // E.g. left 40, top 30, width 900, height 640 give QRect(40, 30, 900, 640).
    const QRect expected = mainState == "Min" ? QRect(40, 30, 900, 640) : QRect(80, 70, 500, 300);
    QCOMPARE(normal->geometry(), expected);

    // Saving writes the states back.
    s.dialog()->Button1Click();
    const QStringList saved = savedLines(s.f.services->settingsFile);
    QCOMPARE(saved[MainState], mainState);
    QCOMPARE(saved[PreviewState], previewState);
    const int first = mainState == "Min" ? MainWidth : PreviewWidth;
    // Four consecutive lines starting at the width line, in the order width, height, top, left,
    // e.g. "900", "640", "30", "40".
    QCOMPARE(saved.mid(first, 4), (QStringList{QString::number(expected.width()),
                                               QString::number(expected.height()),
                                               QString::number(expected.y()),
                                               QString::number(expected.x())}));
}

void TstSettingsDialog::shownWindowKeepsItsPlace()
{
    // The settings are applied once the main window is on screen, when a window system may
    // not yet have told the size of its frame: the lines hold the client area, which needs
    // no frame to be put back, so a save and a load leave the window where it was.
    Started s;
    QWidget *main = s.main();
    main->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    const QRect placed(120, 90, 700, 500);
    main->setGeometry(placed);
    // The window system places a shown window asynchronously, so the comparison is retried until
    // it settles.
    QTRY_COMPARE(main->geometry(), placed);

    s.dialog()->Button1Click();
    const QStringList saved = savedLines(s.f.services->settingsFile);
    QCOMPARE(saved[MainState], QStringLiteral("Min"));
    // Width 700, height 500, top 90, left 120, in the file's order.
    QCOMPARE(saved.mid(MainWidth, 4), (QStringList{"700", "500", "90", "120"}));

    main->setGeometry(QRect(10, 10, 400, 300));
    // BitBtn2Click reloads the saved file and applies it, which must move the window back from 400
    // by 300 at (10, 10).
    s.dialog()->BitBtn2Click();
    QTRY_COMPARE(main->geometry(), placed);
}

void TstSettingsDialog::tagPanelWidth_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("saved");
    // A single blank gives the width 200 and is saved as "200"; badNumberStopsApplying shows that
    // two blanks are an error instead.
    QTest::newRow("one space") << " " << 200 << "200";
    QTest::newRow("wider") << "310" << 310 << "310";
    QTest::newRow("narrower") << "150" << 150 << "150";
}

void TstSettingsDialog::tagPanelWidth()
{
    QFETCH(QString, line);
    QFETCH(int, width);
    QFETCH(QString, saved);
    Started s({{TagPanelWidth, line}});
    QTabWidget *panel = s.main()->PageControl1;
    QCOMPARE(panel->maximumWidth(), width);
    s.dialog()->Button1Click();
    QCOMPARE(savedLines(s.f.services->settingsFile)[TagPanelWidth], saved);

    // The width follows the line both ways on every apply.
    QTest::mouseClick(s.dialog()->BitBtn5, Qt::LeftButton);
    QCOMPARE(panel->maximumWidth(), 226);
    QCOMPARE(panel->minimumWidth(), 226);
    s.dialog()->workingCopy().setLine(TagPanelWidth, line);
    // BitBtn2Click applies the file on disk, not the working copy, so each change is saved before
    // it is applied.
    QVERIFY(s.dialog()->workingCopy().save());
    s.dialog()->BitBtn2Click();
    QCOMPARE(panel->maximumWidth(), width);
    s.dialog()->workingCopy().setLine(TagPanelWidth, QStringLiteral(" "));
    QVERIFY(s.dialog()->workingCopy().save());
    s.dialog()->BitBtn2Click();
    // A blank line after a set width still gives 200, so the value is never carried over from the
    // previous apply.
    QCOMPARE(panel->maximumWidth(), 200);
}

void TstSettingsDialog::rawPageEditsAndSave()
{
    AppFixture f;
    TAsetukset *d = f.windows->Asetukset;
    // Page 2 shows the working copy as plain text, one file line per text line, which is why there
    // are 477 lines.
    d->PageControl1->setCurrentIndex(2);
    QStringList lines = d->Memo1->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 477);
    lines[ProjectTop] = QStringLiteral("999");
    lines[10] = QStringLiteral("<EM></EM>");
    d->Memo1->setPlainText(lines.join(u'\n'));
    // Editing the page updates the working copy at once, before any save.
    QCOMPARE(d->workingCopy().line(10), QStringLiteral("<EM></EM>"));

    f.windows->Projekti->move(18, 131);
    QTest::mouseClick(d->BitBtn3, Qt::LeftButton);
    const QStringList saved = savedLines(f.services->settingsFile);
    // The project window's own place overwrites the raw edit; the shortcut tag stays.
    QCOMPARE(saved[ProjectTop], QString::number(f.windows->Projekti->y()));
    QVERIFY(saved[ProjectTop] != QLatin1String("999"));
    QCOMPARE(saved[10], QStringLiteral("<EM></EM>"));
    QCOMPARE(d->workingCopy().line(10), QStringLiteral("<EM></EM>"));
    // The page shows the reloaded copy and the dialog is back on its first page.
    QCOMPARE(d->PageControl1->currentIndex(), 0);
    QCOMPARE(d->Memo1->toPlainText().split(u'\n').value(10), QStringLiteral("<EM></EM>"));
}

// Each row puts a bad value on one line; the two flags say whether the status-bar and tag-bar
// steps, which come before or after that line in applying, still ran.
void TstSettingsDialog::badNumberStopsApplying_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("statusBarApplied");
    QTest::addColumn<bool>("tagBarApplied");
    QTest::newRow("file manager width") << FileManagerWidth << "leveä" << false << false;
    QTest::newRow("project top empty") << ProjectTop << "" << false << false;
    QTest::newRow("font size") << EditorFontSize << "8pt" << true << false;
    // Two blanks count as a bad number here, while a single blank gives the default width.
    QTest::newRow("tag panel width") << TagPanelWidth << "  " << true << true;
    QTest::newRow("rule colour") << RuleColorFirst + 2 << "clOliivi" << true << true;
}

void TstSettingsDialog::badNumberStopsApplying()
{
    QFETCH(int, line);
    QFETCH(QString, value);
    QFETCH(bool, statusBarApplied);
    QFETCH(bool, tagBarApplied);
    // The status bar (line 34) is off in this file, and so is the tag bar (line 58).
    Started s({{line, value}, {StatusBarShown, "0"}, {TagBarShown, "0"},
               {RuleColorFirst, "clBlue"}}, 1);
    // The one queued Ok was used up and nothing more was asked, so exactly one message was shown.
    QCOMPARE(s.f.prompts.pending(), 0);
    QCOMPARE(s.f.prompts.messages(),
             QStringList{s.dialog()->workingCopy().invalidNumberMessage(line)});
    QCOMPARE(s.f.prompts.asked().first().icon, Prompts::Icon::Error);
    TMainForm *w = s.main();
    // Steps before the line took effect, steps after it did not.
    QCOMPARE(w->toolbarState(), TMainForm::ToolbarState::Small);
    // Both bars are off in the file, so a bar is hidden exactly when its step ran; e.g. the
    // font-size row hides the status bar but not the tag bar.
    QCOMPARE(w->StatusBar1->isHidden(), statusBarApplied);
    QCOMPARE(w->Panel15->isHidden(), tagBarApplied);
    // In no row does the first rule colour become clBlue, even when only the third rule's line is
    // bad.
    QVERIFY(w->ColorMemo1->ruleColor(0) != Colors::clBlue);
    // The start screen, which stays on top, does not hide the message.
    QVERIFY(!s.f.windows->Splash->isVisible());
    // The bad line stays as it was in the working copy.
    QCOMPARE(s.dialog()->workingCopy().line(line), value);
}

void TstSettingsDialog::failedSaveKeepsChanges()
{
    AppFixture f;
    TAsetukset *d = f.windows->Asetukset;
    const QString path = f.services->settingsFile;
    // A folder where the file would go cannot be written over.
    QVERIFY(QFile::remove(path));
    // mkpath creates a folder where the file was, with a subfolder inside it, so the save has to
    // write over a non-empty folder.
    QVERIFY(QDir().mkpath(path + "/x"));
    d->workingCopy().setLine(10, QStringLiteral("<EM></EM>"));
    f.prompts.answer(Prompts::Ok);
    d->BitBtn3Click();
    QCOMPARE(f.prompts.messages().size(), 1);
    QVERIFY(f.prompts.messages().first().startsWith(QStringLiteral("Virhe kirjoitettaessa tietoa")));
    QVERIFY(f.prompts.messages().first().contains(QDir::toNativeSeparators(path)));
    // No reload threw the change away.
    QCOMPARE(d->workingCopy().line(10), QStringLiteral("<EM></EM>"));
    // The save was given up rather than replacing the folder.
    QVERIFY(QFileInfo(path).isDir());
}

void TstSettingsDialog::functionKeysRecordTheirState()
{
    AppFixture f;
    TMainForm *w = f.windows->MainForm;
    TAsetukset *d = f.windows->Asetukset;
    // From Large, three presses cycle through None, Small and Large, and a fourth goes to None.
    w->setToolbarState(TMainForm::ToolbarState::Large);
    QAction *f2 = actionNamed(w, "Tykalupalkinasetukset1");
    QStringList labels;
    for (int i = 0; i < 3; ++i) {
        f2->trigger();
        labels << d->Label1->text();
    }
    QCOMPARE(labels, (QStringList{"ei työkalupalkkia", "Pieni työkalupalkki", "Suuri työkalupalkki"}));
    QCOMPARE(w->toolbarState(), TMainForm::ToolbarState::Large);
    f2->trigger();
    QCOMPARE(w->toolbarState(), TMainForm::ToolbarState::None);
    // With both toolbars shown the switch does nothing.
    w->setToolbarState(TMainForm::ToolbarState::Both);
    // With both toolbars shown the switch changes neither the state nor the label, which still
    // shows the last cycled value.
    d->SpeedButton1Click();
    QCOMPARE(w->toolbarState(), TMainForm::ToolbarState::Both);
    QCOMPARE(d->Label1->text(), QStringLiteral("ei työkalupalkkia"));

    actionNamed(w, "Projektiikkuna1")->trigger();      // F3
    QCOMPARE(d->Label14->text(), QStringLiteral("Tagipalkki pois"));
    actionNamed(w, "Tiedostonhallinta1")->trigger();   // F4
    QCOMPARE(d->Label2->text(), QStringLiteral("Tiedostonhallinta pois"));
    actionNamed(w, "Tagipaneli1")->trigger();          // F5
    QCOMPARE(d->Label3->text(), QStringLiteral("Tagipaneli pois"));
    QVERIFY(w->PageControl1->isHidden());
    actionNamed(w, "Tilapaneli1")->trigger();          // F6
    QCOMPARE(d->Label5->text(), QStringLiteral("Tilapaneli pois"));

    // F7 and F8 reach the sample editor through the main editor.
    f.prompts.font(QFont(QStringLiteral("DejaVu Sans"), 12), QColor(Qt::blue));
    actionNamed(w, "Fontinasetukset1")->trigger();
    QCOMPARE(w->ColorMemo1->font().pointSize(), 12);
    QCOMPARE(d->ColorMemo1->palette().color(QPalette::Text), QColor(Qt::blue));
    f.prompts.colour(QColor(Qt::yellow));
    actionNamed(w, "Vri1")->trigger();
    QCOMPARE(w->editorBackground(), QColor(Qt::yellow));
    QCOMPARE(d->ColorMemo1->palette().color(QPalette::Base), QColor(Qt::yellow));
    // Cancelling changes nothing.
    f.prompts.cancel(ScriptedPrompts::Kind::Colour);
    d->SpeedButton7Click();
    QCOMPARE(w->editorBackground(), QColor(Qt::yellow));

    d->Button1Click();
    const QStringList saved = savedLines(f.services->settingsFile);
    QCOMPARE(saved[Toolbar], QStringLiteral("1"));   // both shown: line left as loaded
    QCOMPARE(saved[TagBarShown], QStringLiteral("0"));
    QCOMPARE(saved[FileManagerShown], QStringLiteral("0"));
    QCOMPARE(saved[TagPanelShown], QStringLiteral("0"));
    QCOMPARE(saved[StatusBarShown], QStringLiteral("0"));
    QCOMPARE(saved[EditorFontName], QStringLiteral("DejaVu Sans"));
    QCOMPARE(saved[EditorFontSize], QStringLiteral("12"));
    // Colours are saved by name, e.g. clYellow and clBlue.
    QCOMPARE(saved[EditorBackground], QStringLiteral("clYellow"));
    QCOMPARE(saved[EditorTextColor], QStringLiteral("clBlue"));
}

void TstSettingsDialog::exitSavesTheState()
{
    AppFixture f;
    TMainForm *w = f.windows->MainForm;
    actionNamed(w, "Tilapaneli1")->trigger();
    w->setToolbarState(TMainForm::ToolbarState::Large);
    // FormCloseQuery agrees to close and saves on the way out; the file keeps all 477 lines.
    QVERIFY(w->FormCloseQuery());
    const QStringList saved = savedLines(f.services->settingsFile);
    QCOMPARE(saved[StatusBarShown], QStringLiteral("0"));
    QCOMPARE(saved[Toolbar], QStringLiteral("2"));
    QCOMPARE(saved.size(), 477);
}

void TstSettingsDialog::browserNameWhileTyping()
{
    AppFixture f;
    TMainForm *w = f.windows->MainForm;
    TAsetukset *d = f.windows->Asetukset;
    d->Edit3->clear();
    QStringList captions;
    for (QChar c : QStringLiteral("Opera")) {
        // Each key press updates the menu caption at once, without any save.
        QTest::keyClick(d->Edit3, c.toLatin1());
        captions << w->InternetExplorer1->text();
    }
    QCOMPARE(captions, (QStringList{"O", "Op", "Ope", "Oper", "Opera"}));
    QCOMPARE(w->NetscapeNavigator1->text(), QStringLiteral("Chromium"));
    d->Edit2->setText(QStringLiteral("/opt/opera/opera"));
    d->Button1Click();
    const QStringList saved = savedLines(f.services->settingsFile);
    QCOMPARE(saved[Browser1Name], QStringLiteral("Opera"));
    QCOMPARE(saved[Browser2Path], QStringLiteral("/opt/opera/opera"));
    // The program path is what the preview starts.
    w->chooseBrowser(2);
    // A path with non-ASCII letters and a space, passed to the program chosen as browser 2.
    w->StartBrowser(QStringLiteral("/home/käyttäjä/a b.htm"));
    QCOMPARE(f.launcher.calls.size(), 1);
    QCOMPARE(f.launcher.calls[0].program, QStringLiteral("/opt/opera/opera"));
    d->Button1Click();
    // The chosen browser is saved as its number, "2".
    QCOMPARE(savedLines(f.services->settingsFile)[PreviewBrowser], QStringLiteral("2"));
}

void TstSettingsDialog::browserProgramChooser()
{
    AppFixture f;
    TAsetukset *d = f.windows->Asetukset;
    f.prompts.openFile(QStringLiteral("/usr/bin/firefox"));
    // The chooser's answer fills both the field and the working-copy line.
    QTest::mouseClick(d->SpeedButton9, Qt::LeftButton);
    QCOMPARE(d->Edit1->text(), QStringLiteral("/usr/bin/firefox"));
    QCOMPARE(d->workingCopy().line(Browser1Path), QStringLiteral("/usr/bin/firefox"));
    f.prompts.cancel(ScriptedPrompts::Kind::OpenFile);
    // A cancelled chooser leaves both the field and the line as they were.
    QTest::mouseClick(d->SpeedButton10, Qt::LeftButton);
    QCOMPARE(d->Edit2->text(), QStringLiteral("/usr/bin/chromium"));
    QCOMPARE(d->workingCopy().line(Browser2Path), QStringLiteral("/usr/bin/chromium"));
}

void TstSettingsDialog::commentColourRecoloursBothEditors()
{
    AppFixture f;
    TMainForm *w = f.windows->MainForm;
    TAsetukset *d = f.windows->Asetukset;
    w->resize(900, 600);
    w->show();
    w->ColorMemo1->setPlainText(QStringLiteral("<!--huom-->\n<P>teksti</P>"));
    d->PageControl1->setCurrentIndex(1);
    d->show();
    // Radio button 0 selects the first rule, so the combo box choice below recolours only rule 0.
    QTest::mouseClick(d->RadioGroup1Items->button(0), Qt::LeftButton);
    d->ComboBox1->setCurrentIndex(d->ComboBox1->findText(QStringLiteral("punainen")));
    QCOMPARE(d->ColorMemo1->ruleColor(0), Colors::clRed);
    QCOMPARE(w->ColorMemo1->ruleColor(0), Colors::clRed);
    QCOMPARE(w->ColorMemo1->ruleColor(2), Colors::clOlive);   // the others are untouched
    // The comment line of the sample (line 1) and the comment in the main editor.
    const int sampleComment = d->ColorMemo1->document()->findBlockByNumber(1).position() + 5;
    QTRY_COMPARE(d->ColorMemo1->drawnColor(sampleComment), QColor(Qt::red));
    // Offset 3 lies inside "<!--huom-->"; the colour is re-drawn later, so both checks retry.
    QTRY_COMPARE(w->ColorMemo1->drawnColor(3), QColor(Qt::red));
    d->hide();

    // This save reloads and re-applies the file, and rule 0 must come back red.
    d->BitBtn3Click();
    QCOMPARE(savedLines(f.services->settingsFile)[RuleColorFirst], QStringLiteral("clRed"));
    QCOMPARE(w->ColorMemo1->ruleColor(0), Colors::clRed);
}

void TstSettingsDialog::partOutsideTheSixteenKeepsTheBox()
{
    // "$00123456" is not one of the colours the box lists, yet it still loads as TColor(0x123456).
    Started s({{RuleColorFirst + 1, "$00123456"}});
    TAsetukset *d = s.dialog();
    QCOMPARE(d->ComboBox1->currentText(), QStringLiteral("hopea"));
    QTest::mouseClick(d->RadioGroup1Items->button(2), Qt::LeftButton);   // tags: olive
    QCOMPARE(d->ComboBox1->currentText(), QStringLiteral("oliivi"));
    QTest::mouseClick(d->RadioGroup1Items->button(1), Qt::LeftButton);   // entities
    // Selecting a rule whose colour the box cannot show leaves the box on its previous choice
    // instead of clearing it.
    QCOMPARE(d->ComboBox1->currentText(), QStringLiteral("oliivi"));
    QCOMPARE(d->ColorMemo1->ruleColor(1), TColor(0x123456));
    QCOMPARE(d->ColorMemo1->ruleColor(2), Colors::clOlive);
    d->Button1Click();
    // The unlisted colour is written back exactly as it was read.
    QCOMPARE(savedLines(s.f.services->settingsFile)[RuleColorFirst + 1], QStringLiteral("$00123456"));
}

void TstSettingsDialog::startScreenSwitch_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("afterOne");
    QTest::addColumn<QString>("label");
    QTest::newRow("on") << "1" << "0" << "Alkuruutu pois";
    QTest::newRow("off") << "0" << "1" << "Alkuruutu päällä";
    // Values other than 0 and 1 are left as they are by the switch, with a neutral label.
    QTest::newRow("other") << "2" << "2" << "Alkuruutu päällä/pois";
}

void TstSettingsDialog::startScreenSwitch()
{
    QFETCH(QString, line);
    QFETCH(QString, afterOne);
    QFETCH(QString, label);
    Started s({{StartScreenShown, line}});
    TAsetukset *d = s.dialog();
    // The start screen shows for any value but "0", "2" included.
    QCOMPARE(s.f.windows->Splash->isVisible(), line != "0");
    QTest::mouseClick(d->SpeedButton8, Qt::LeftButton);
    QCOMPARE(d->workingCopy().line(StartScreenShown), afterOne);
    QCOMPARE(d->Label6->text(), label);
    // A second click brings the line back to its original value, so the save writes the starting
    // value.
    QTest::mouseClick(d->SpeedButton8, Qt::LeftButton);
    QCOMPARE(d->workingCopy().line(StartScreenShown), line);
    d->Button1Click();
    QCOMPARE(savedLines(s.f.services->settingsFile)[StartScreenShown], line);
}

void TstSettingsDialog::restoreDefaults()
{
    Started s({{Toolbar, "0"}, {10, "<EM></EM>"}, {LibraryMarks, QString(100, u'-')}});
    TAsetukset *d = s.dialog();
    QCOMPARE(s.main()->toolbarState(), TMainForm::ToolbarState::None);
    // The label set when the file is applied starts with a capital, unlike the one the toolbar
    // switch sets.
    QCOMPARE(d->Label1->text(), QStringLiteral("Ei työkalupalkkia"));
    QTest::mouseClick(d->BitBtn5, Qt::LeftButton);
    QCOMPARE(savedLines(s.f.services->settingsFile), referenceDefaults());
    QCOMPARE(d->workingCopy().lines(), referenceDefaults());
    QCOMPARE(s.main()->toolbarState(), TMainForm::ToolbarState::Small);
    QVERIFY(!s.f.windows->Splash->isVisible());
}

void TstSettingsDialog::menuOpensTheDialog()
{
    AppFixture f;
    TMainForm *w = f.windows->MainForm;
    TAsetukset *d = f.windows->Asetukset;
    QAction *menu = actionNamed(w, "Asetukset1");
    QVERIFY(menu->isEnabled());
    d->PageControl1->setCurrentIndex(2);
    // The dialog opens modally and trigger does not return until it closes, so the checks and the
    // closing click are queued to run inside its loop.
    QTimer::singleShot(0, d, [d] {
        QVERIFY(d->isVisible());
        QVERIFY(d->isModal());
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    menu->trigger();
    QVERIFY(!d->isVisible());
    // Closing puts the dialog back on its first page, although it was left on page 2.
    QCOMPARE(d->PageControl1->currentIndex(), 0);
    QCOMPARE(d->PageControl1->tabText(2), QStringLiteral("Zentrel_dat.dat"));
}

QTEST_MAIN(TstSettingsDialog)
#include "tst_settingsdialog.moc"
