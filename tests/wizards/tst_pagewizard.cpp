// The page wizard's chain of windows with a fake host and scripted prompts: moving
// between the pages, the folder chooser, the choosers of the fonts and images pages,
// values kept between runs, and one build per run.
#include "controls/folderrootsproxy.h"
#include "support/fakehost.h"
#include "support/scriptedprompts.h"
#include "wizards/pagewizard.h"
#include "wizards/tpolku.h"
#include "wizards/tsivuvelho.h"
#include "wizards/tsivuvelho_sivu1.h"
#include "wizards/tsivuvelho_sivu2.h"
#include "wizards/tsivuvelho_sivu3.h"
#include "wizards/tsivuvelho_sivu4.h"
#include "wizards/tsivuvelho_sivu5.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

namespace {

// Wizard holds one of each wizard window plus a fake host and scripted prompts, and builds a
// PageWizard from them. Members are built in declaration order, so the fonts and images pages and
// the wizard can take references to the members declared above them.
struct Wizard {
    FakeHost host;
    ScriptedPrompts prompts;
    TSivuvelho_sivu1 frames;
    TSivuvelho_sivu2 pages;
    // The fonts and images pages get the same ScriptedPrompts object as the wizard, so their
    // choosers use up answers from the one queue that the tests fill.
    TSivuvelho_sivu3 fonts{prompts};
    TSivuvelho_sivu4 images{prompts};
    TSivuvelho_sivu5 links;
    TPolku folders;
    PageWizard wizard{host, prompts, frames, pages, fonts, images, links, folders};
    // This folder takes the generated pages and the test pictures, and it is deleted when the
    // Wizard goes out of scope.
    QTemporaryDir dir;

    Wizard()
    {
        // A fixed clock and locale keep the generated page the same between runs.
        // defaultsGiveTheExamplePage compares it byte for byte with a stored file.
        wizard.setClock([] { return QDateTime(QDate(2026, 12, 12), QTime(21, 46, 38)); });
        wizard.setLocale(QLocale(QLocale::Finnish, QLocale::Finland));
        // Builds write into the temporary folder by default. emptyFolderOpensChooser and
        // failedBuildKeepsLinksPage replace this path.
        frames.Edit1->setText(dir.path());
    }
    // Every answer a test queues must have been used by the end, or the test fails here as the
    // Wizard is destroyed.
    ~Wizard() { QCOMPARE(prompts.pending(), 0); }

    QWidget *current() const { return wizard.currentPage(); }
    // From the start page's "&Seuraava" through to the links page.
    void runToLinks()
    {
        wizard.start();
        frames.Button2->click();
        // The pages page is shown only for frame layouts (see pagesPageOnlyWithFrames), so its
        // "&Seuraava" is clicked only when the frames page led there.
        if (current() == &pages)
            pages.Button2->click();
        fonts.Button2->click();
        images.Button2->click();
        QCOMPARE(current(), &links);
    }
    QString picture(const QString &name)
    {
        // QImage::save picks PNG from the file extension. The result is a small solid picture that
        // the previews can load.
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = dir.filePath(name);
        image.save(path);
        return path;
    }
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array instead of failing the test here.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// QtTest runs each private slot as a test. A slot with a matching _data slot runs once per row
// that the _data slot adds.
class TestPageWizard : public QObject
{
    Q_OBJECT
private slots:
    void defaultsGiveTheExamplePage();
    void startPageAndPagesShareOneSize();
    void pagesPageOnlyWithFrames_data();
    void pagesPageOnlyWithFrames();
    void closingWritesNothing_data();
    void closingWritesNothing();
    void emptyFolderOpensChooser();
    void folderChooserResizeRule();
    void fontChooser();
    void colourChoosers();
    void pictureChoosers_data();
    void pictureChoosers();
    void secondRunKeepsValuesExceptReset();
    void buildsOncePerRun();
    void failedBuildKeepsLinksPage();
};

void TestPageWizard::defaultsGiveTheExamplePage()
{
    {
        // The old "C:" is the home folder.
        TSivuvelho_sivu1 fresh;
        // A frames page made outside Wizard keeps its default folder, the home folder, because
        // only Wizard's constructor replaces it.
        QCOMPARE(fresh.Edit1->text(), QDir::homePath());
    }
    Wizard w;
    w.runToLinks();
    w.links.Edit1->clear();
    w.links.Button2->click();
    // host.sites gets one folder per finished build, so a single entry means exactly one build.
    QCOMPARE(w.host.sites, QStringList{w.dir.path()});
    QCOMPARE(readAll(w.dir.filePath(QStringLiteral("Index.htm"))),
             readAll(QFINDTESTDATA("golden/example/Index.htm")));
}

void TestPageWizard::startPageAndPagesShareOneSize()
{
    // Moving on from the start page shows the next window in the same place and size.
    Wizard w;
    TSivuvelho start;
    // Once the start page is tied to the wizard its size is fixed, since its minimum equals its
    // maximum. Every wizard page must carry that same fixed size.
    start.setPageWizard(&w.wizard);
    QCOMPARE(start.minimumSize(), start.maximumSize());
    for (QWidget *page : std::initializer_list<QWidget *>{&w.frames, &w.pages, &w.fonts, &w.images, &w.links}) {
        QCOMPARE(page->minimumSize(), start.minimumSize());
        QCOMPARE(page->maximumSize(), start.maximumSize());
    }
}

void TestPageWizard::pagesPageOnlyWithFrames_data()
{
    // Layouts go through the table as int and are cast back after QFETCH, so the enum need not be
    // a registered meta type.
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("pagesPage");
    QTest::newRow("no frames") << int(SiteValues::Layout::NoFrames) << false;
    QTest::newRow("frames 1") << int(SiteValues::Layout::Frames1) << true;
    QTest::newRow("frames 2") << int(SiteValues::Layout::Frames2) << true;
    QTest::newRow("frames 3") << int(SiteValues::Layout::Frames3) << true;
}

void TestPageWizard::pagesPageOnlyWithFrames()
{
    QFETCH(int, layout);
    QFETCH(bool, pagesPage);
    Wizard w;
    w.frames.setLayout(SiteValues::Layout(layout));
    w.wizard.start();
    QCOMPARE(w.current(), &w.frames);
    w.frames.Button2->click();
    // The static_cast gives both branches of the conditional the same type, QWidget pointer.
    QCOMPARE(w.current(), pagesPage ? static_cast<QWidget *>(&w.pages) : &w.fonts);
    // Moving on hides the window that was left.
    QVERIFY(!w.frames.isVisible());
    if (pagesPage)
        w.pages.Button2->click();
    QCOMPARE(w.current(), &w.fonts);
    // And the same way back.
    w.fonts.Button1->click();
    QCOMPARE(w.current(), pagesPage ? static_cast<QWidget *>(&w.pages) : &w.frames);
    if (pagesPage) {
        w.pages.Button1->click();
        QCOMPARE(w.current(), &w.frames);
    }
}

void TestPageWizard::closingWritesNothing_data()
{
    QTest::addColumn<int>("page");
    // The number is an index into the order array of closingWritesNothing: 0 for frames up to 4
    // for links.
    QTest::newRow("frames") << 0;
    QTest::newRow("pages") << 1;
    QTest::newRow("fonts") << 2;
    QTest::newRow("images") << 3;
    QTest::newRow("links") << 4;
}

void TestPageWizard::closingWritesNothing()
{
    QFETCH(int, page);
    Wizard w;
    w.frames.setLayout(SiteValues::Layout::Frames1);
    w.wizard.start();
    // This is the order of the windows under Frames1, which includes the pages page. Clicking
    // Button2 on the first `page` windows reaches order[page]. For example, page 3 clicks frames,
    // pages and fonts, and ends on images.
    PageWizardWindow *const order[] = {&w.frames, &w.pages, &w.fonts, &w.images, &w.links};
    for (int i = 0; i < page; ++i)
        order[i]->Button2->click();
    QCOMPARE(w.current(), order[page]);
    // Closing from any page leaves no current page, records no site and writes nothing into the
    // output folder.
    order[page]->Button3->click();
    QCOMPARE(w.current(), nullptr);
    QVERIFY(w.host.sites.isEmpty());
    QVERIFY(QDir(w.dir.path()).isEmpty());
}

void TestPageWizard::emptyFolderOpensChooser()
{
    Wizard w;
    // startPageRequested is expected once, when the frames page's back button leaves the wizard.
    QSignalSpy back(&w.wizard, &PageWizard::startPageRequested);
    // With an empty folder field, "&Seuraava" opens the folder chooser instead of moving on.
    w.frames.Edit1->clear();
    w.wizard.start();
    w.frames.Button2->click();
    // The chooser opens over the frames page, which stays.
    QCOMPARE(w.current(), &w.frames);
    QVERIFY(w.folders.isVisible());
    QVERIFY(w.folders.windowFlags() & Qt::WindowStaysOnTopHint);

    QDir(w.dir.path()).mkdir(QStringLiteral("sivut"));
    const QString chosen = w.dir.filePath(QStringLiteral("sivut"));
    // The subfolder is made after the chooser opened, and the model must still give a valid index
    // for its path.
    auto *model = static_cast<FolderRootsProxy *>(w.folders.Tree->model());
    const QModelIndex index = model->indexOf(chosen);
    QVERIFY(index.isValid());
    // Emitting clicked acts like a user's click on that row. The chooser then shows the row's path
    // in its field.
    emit w.folders.Tree->clicked(index);
    QCOMPARE(w.folders.Edit1->text(), chosen);
    // Button1 accepts: the chooser closes and its path goes into the frames page's field.
    w.folders.Button1->click();
    QVERIFY(!w.folders.isVisible());
    QCOMPARE(w.frames.Edit1->text(), chosen);

    // "Peruuta" leaves the field as it was.
    w.frames.Button4->click();
    QVERIFY(w.folders.isVisible());
    w.folders.Edit1->setText(QStringLiteral("/muualla"));
    w.folders.Button2->click();
    QVERIFY(!w.folders.isVisible());
    QCOMPARE(w.frames.Edit1->text(), chosen);

    // Now that a folder is set, the default layout skips the pages page and goes straight to
    // fonts.
    w.frames.Button2->click();
    QCOMPARE(w.current(), &w.fonts);
    // The frames page's "&Edellinen" leads back to the start page.
    w.fonts.Button1->click();
    w.frames.Button1->click();
    QCOMPARE(w.current(), nullptr);
    QCOMPARE(back.count(), 1);
}

void TestPageWizard::folderChooserResizeRule()
{
    TPolku chooser;
    // The chooser is shown and exposed first, so that resizing runs its layout as on screen.
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    for (int width : {400, 640}) {
        chooser.resize(width, 380);
        // The combo box is always 8 pixels narrower than the window: 392 at 400 and 632 at 640.
        // The field is 193 narrower: 207 at 400 and 447 at 640. So both take the full 240 extra
        // pixels.
        QCOMPARE(chooser.Combo->width(), width - 8);
        QCOMPARE(chooser.Edit1->width(), width - 193);
        // Nothing overlaps the field.
        QVERIFY(chooser.Label1->geometry().right() < chooser.Edit1->x());
        QVERIFY(chooser.Edit1->geometry().right() < chooser.Button1->x());
        QVERIFY(chooser.Button1->geometry().right() < chooser.Button2->x());
        QVERIFY(chooser.Button2->geometry().right() < width);
    }
}

void TestPageWizard::fontChooser()
{
    Wizard w;
    QFont font(QStringLiteral("DejaVu Serif"));
    // 13.6 shows as "14", so the size is rounded, not cut: cutting would give "13".
    font.setPointSizeF(13.6);
    font.setBold(true);
    font.setUnderline(true);
    // This queues one answer for the next font prompt: this font and this text colour.
    w.prompts.font(font, Qt::darkRed);
    w.fonts.Button6->click();
    QCOMPARE(w.fonts.Label11->text(), QStringLiteral("DejaVu Serif"));
    // Whole points, and the table wizard reads the same text.
    QCOMPARE(w.fonts.Label12->text(), QStringLiteral("14"));
    QCOMPARE(w.wizard.fontSizeText(), QStringLiteral("14"));
    QCOMPARE(w.fonts.Memo2->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(w.fonts.Memo2->palette().color(QPalette::Text), QColor(Qt::darkRed));

    SiteValues v = w.wizard.values();
    QCOMPARE(v.fontSize, QStringLiteral("14"));
    QVERIFY(v.bold && v.underline && !v.italic);
    // The colour from the font prompt becomes the text colour. Before any choice it is an empty
    // optional, as the background is in colourChoosers.
    QCOMPARE(v.textColour, std::optional<QColor>(QColor(Qt::darkRed)));

    // Cancelled: the labels show the chooser's font again, which is still the last one.
    w.prompts.cancel(ScriptedPrompts::Kind::Font);
    w.fonts.Button6->click();
    QCOMPARE(w.prompts.asked().last().text, QStringLiteral("DejaVu Serif"));
    QCOMPARE(w.fonts.Label11->text(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(w.fonts.Label12->text(), QStringLiteral("14"));
    QCOMPARE(w.fonts.Memo2->palette().color(QPalette::Text), QColor(Qt::darkRed));
}

void TestPageWizard::colourChoosers()
{
    Wizard w;
    // The background starts unset and is filled only by a colour choice.
    QVERIFY(!w.wizard.values().background);
    w.prompts.colour(QColor(0xFF, 0xFF, 0xE0));
    w.fonts.Button5->click();
    QCOMPARE(w.fonts.Memo2->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xE0));
    QCOMPARE(w.wizard.values().background, std::optional<QColor>(QColor(0xFF, 0xFF, 0xE0)));

    // One link colour chooser for the three kinds, opening at the colour chosen last.
    w.prompts.colour(Qt::darkGreen).colour(Qt::red).cancel(ScriptedPrompts::Kind::Colour);
    emit w.fonts.ComboBox1->activated(1);
    emit w.fonts.ComboBox1->activated(2);
    QCOMPARE(w.prompts.asked().last().text, QColor(Qt::darkGreen).name());
    emit w.fonts.ComboBox1->activated(0);
    QCOMPARE(w.prompts.asked().last().text, QColor(Qt::red).name());
    const SiteValues v = w.wizard.values();
    // The cancelled prompt leaves the plain link colour at its default, 0000FF.
    QCOMPARE(v.link, QColor(0x00, 0x00, 0xFF));
    QCOMPARE(v.visitedLink, QColor(Qt::darkGreen));
    QCOMPARE(v.activeLink, QColor(Qt::red));
    // Label2 takes the colour set for index 1, the visited link, not the one chosen last.
    QCOMPARE(w.fonts.Label2->palette().color(QPalette::WindowText), QColor(Qt::darkGreen));
}

void TestPageWizard::pictureChoosers_data()
{
    QTest::addColumn<bool>("background");
    QTest::newRow("start picture") << false;
    QTest::newRow("background picture") << true;
}

void TestPageWizard::pictureChoosers()
{
    QFETCH(bool, background);
    Wizard w;
    TSivuvelho_sivu4 &p = w.images;
    // The data row selects a button pair and a preview: Button4, Button5 and Image1 for the start
    // picture, or Button6, Button7 and Image2 for the background.
    QPushButton *choose = background ? p.Button6 : p.Button4;
    QPushButton *remove = background ? p.Button7 : p.Button5;
    QLabel *preview = background ? p.Image2 : p.Image1;
    // chosen calls values() again each time, so it shows the effect of later clicks.
    auto chosen = [&] {
        const SiteValues v = w.wizard.values();
        return background ? v.backgroundImage : v.startImage;
    };

    const QString picture = w.picture(QStringLiteral("kuva.png"));
    w.prompts.openPicture(picture);
    choose->click();
    QVERIFY(!preview->isHidden());
    QVERIFY(!preview->pixmap().isNull());
    QCOMPARE(chosen(), picture);

    // Cancelled: the choice stays.
    w.prompts.cancel(ScriptedPrompts::Kind::OpenPicture);
    choose->click();
    QCOMPARE(chosen(), picture);

    // Removing hides the preview and takes the picture off the page as well.
    remove->click();
    QVERIFY(preview->isHidden());
    QVERIFY(chosen().isEmpty());

    // A file the preview cannot read is still the user's choice.
    const QString other = w.dir.filePath(QStringLiteral("kuva.webp"));
    // Opening the file creates it empty, and the temporary QFile closes it at the end of the
    // statement. The preview cannot load it, so it shows a text, yet the path is still kept.
    QFile(other).open(QIODevice::WriteOnly);
    w.prompts.openPicture(other);
    choose->click();
    QVERIFY(!preview->isHidden());
    QCOMPARE(preview->text(), QStringLiteral("Ei esikatselua"));
    QCOMPARE(chosen(), other);
}

void TestPageWizard::secondRunKeepsValuesExceptReset()
{
    Wizard w;
    w.wizard.start();
    w.frames.setLayout(SiteValues::Layout::Frames3);
    w.frames.CheckBox1->setChecked(false);
    w.pages.CheckBox3->setChecked(true);
    w.pages.Edit3->setText(QStringLiteral("Kuvat"));
    QFont font(QStringLiteral("DejaVu Sans"), 12);
    font.setItalic(true);
    // Two answers are queued, one for the font button and then one for the colour button, in the
    // order of the clicks below.
    w.prompts.font(font, Qt::darkBlue).colour(Qt::yellow);
    w.fonts.Button6->click();
    w.fonts.Button5->click();
    const QString start = w.picture(QStringLiteral("alku.png"));
    const QString back = w.picture(QStringLiteral("tausta.png"));
    // The first picture answer goes to Button4 (start picture) and the second to Button6
    // (background picture).
    w.prompts.openPicture(start).openPicture(back);
    w.images.Button4->click();
    w.images.Button6->click();
    w.images.Edit1->setText(QStringLiteral("Otsikko"));
    w.images.ComboBox1->setEditText(QStringLiteral("3"));
    w.images.Memo2->setPlainText(QStringLiteral("Teksti"));
    w.links.Edit3->setText(QStringLiteral("Toinen"));
    const SiteValues first = w.wizard.values();
    QVERIFY(first.background && first.textColour && !first.backgroundImage.isEmpty());
    // Button3 ends the first run without a build.
    w.frames.Button3->click();

    // What the start page does when it moves on, then the second run.
    w.wizard.resetRunValues();
    w.wizard.start();
    const SiteValues second = w.wizard.values();
    QVERIFY(!second.background);
    QVERIFY(!second.textColour);
    QVERIFY(second.backgroundImage.isEmpty());
    QVERIFY(w.images.Image2->isHidden());
    QCOMPARE(w.fonts.Memo2->palette().color(QPalette::Base), TSivuvelho_sivu3::windowColour());

    QCOMPARE(second.layout, SiteValues::Layout::Frames3);
    QCOMPARE(second.framesVisible, false);
    QCOMPARE(second.folder, first.folder);
    QCOMPARE(second.ownPages[0].checked, true);
    QCOMPARE(second.ownPages[0].name, QStringLiteral("Kuvat"));
    QCOMPARE(second.fontFace, first.fontFace);
    // A 12 point font gives the size text "12".
    QCOMPARE(second.fontSize, QStringLiteral("12"));
    QVERIFY(second.italic);
    QCOMPARE(second.startImage, start);
    QCOMPARE(second.title, QStringLiteral("Otsikko"));
    QCOMPARE(second.titleSize, QStringLiteral("3"));
    QCOMPARE(second.text, QStringLiteral("Teksti"));
    QCOMPARE(second.links[1].description, QStringLiteral("Toinen"));
}

void TestPageWizard::buildsOncePerRun()
{
    Wizard w;
    w.frames.setLayout(SiteValues::Layout::Frames1);
    w.pages.CheckBox4->setChecked(true);
    w.runToLinks();
    QVERIFY(w.links.Button1->isEnabled() && w.links.Button2->isEnabled());
    w.links.Button2->click();

    QCOMPARE(w.current(), nullptr);
    QCOMPARE(w.host.sites, QStringList{w.dir.path()});
    QStringList files = QDir(w.dir.path()).entryList(QDir::Files);
    // The names are sorted here so the comparison does not depend on the directory's listing
    // order.
    files.sort();
    // With Frames1 and CheckBox4 ticked, the build must write exactly these five files.
    QCOMPARE(files, (QStringList{"Index.htm", "Links.htm", "Main.htm", "Oma2.htm", "Titles.htm"}));
    // After a build, both back and build stay disabled, so a second click cannot build again.
    QVERIFY(!w.links.Button1->isEnabled());
    QVERIFY(!w.links.Button2->isEnabled());

    // Back on the links page without a new start: still no second build.
    w.links.show();
    // Showing the links page alone does not enable building again. It takes resetRunValues and
    // then start.
    QVERIFY(!w.links.Button2->isEnabled());
    w.links.hide();
    w.wizard.resetRunValues();
    w.wizard.start();
    QVERIFY(w.links.Button1->isEnabled() && w.links.Button2->isEnabled());
}

void TestPageWizard::failedBuildKeepsLinksPage()
{
    Wizard w;
    const QString missing = w.dir.filePath(QStringLiteral("puuttuu"));
    // The folder does not exist, so writing Index.htm fails.
    w.frames.Edit1->setText(missing);
    w.runToLinks();
    // This queues one Ok answer for the error message, which the destructor checks was used.
    w.prompts.answer(Prompts::Ok);
    w.links.Button2->click();

    const QStringList messages = w.prompts.messages();
    QCOMPARE(messages.size(), 1);
    const QStringList lines = messages.first().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.first(), QStringLiteral("Virhe kirjoitettaessa tietoa"));
    // The second line is the failing file's path, a colon and a space, then a reason that is not
    // checked.
    QVERIFY2(lines.last().startsWith(missing + QStringLiteral("/Index.htm: ")), qPrintable(lines.last()));
    QCOMPARE(w.prompts.asked().first().icon, Prompts::Icon::Error);

    // A failed build records no site and stays on the links page. Back and build are disabled, but
    // Button3 can still close the wizard.
    QVERIFY(w.host.sites.isEmpty());
    QCOMPARE(w.current(), &w.links);
    QVERIFY(!w.links.Button1->isEnabled());
    QVERIFY(!w.links.Button2->isEnabled());
    QVERIFY(w.links.Button3->isEnabled());

    // Showing the links page empties what the last build left behind.
    QVERIFY(!w.wizard.generator().pages().isEmpty());
    w.links.hide();
    w.links.show();
    QVERIFY(w.wizard.generator().pages().isEmpty());
}

// QTEST_MAIN creates the QApplication that the widgets need and runs every private slot. The moc
// include is needed because this .cpp file defines a Q_OBJECT class.
QTEST_MAIN(TestPageWizard)
#include "tst_pagewizard.moc"
