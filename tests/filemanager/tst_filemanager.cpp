// The file manager panel, driven through the real main window in a temporary folder.
#include "controls/filetypenames.h"
#include "controls/folderrootsproxy.h"
#include "filemanager/filelistmodel.h"
#include "filemanager/filelistproxy.h"
#include "filemanager/filemanager.h"
#include "filemanager/folderwatcher.h"
#include "preview/fakebrowser.h"
#include "preview/previewpage.h"
#include "preview/tesikatselu1.h"
#include "settings/settingslines.h"
#include "settings/tasetukset.h"
#include "support/mainwindowtest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

namespace {

// Every test reaches the panel through the fixture's windows, so it is the panel inside the real
// main window and not a separate one.
FileManager *fileManager(AppFixture &f)
{
    return f.windows->fileManager;
}

// A folder with a few pages, other files and a sub-folder.
struct Site {
    // QTemporaryDir removes the folder and everything in it when the Site is destroyed, so each
    // test and each data row starts from a fresh set of files.
    QTemporaryDir dir;
    // Ends with '/', the form that folder() reports, so tests can compare the two directly.
    QString folder;
    Site()
    {
        folder = dir.path() + QLatin1Char('/');
        // The two pages differ in the case of their extension, and LUEMINUT has no dot at all. The
        // filter rows depend on both: the html row lists both pages, and "*.*" leaves LUEMINUT
        // out.
        writeFile(folder + QStringLiteral("index.htm"), "<P>etusivu</P>\r\n");
        writeFile(folder + QStringLiteral("Sivu.HTML"), "<P>sivu</P>\r\n");
        writeFile(folder + QStringLiteral("muistio.txt"), "muistio\r\n");
        writeFile(folder + QStringLiteral("LUEMINUT"), "ilman pistettä\r\n");
        QDir().mkdir(folder + QStringLiteral("kuvat"));
    }
    // Joins the name straight onto folder, so path("kuvat/") gives the trailing-slash form that
    // folder() returns for the sub-folder.
    QString path(const char *name) const { return folder + QLatin1String(name); }
};

// Sorts without regard to case, so "muistio.txt" comes before "Sivu.HTML". The test uses this to
// compare contents before it checks order.
QStringList sorted(QStringList names)
{
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace

class TestFileManager : public QObject
{
    Q_OBJECT
private slots:
    void filterChoosesListedFiles_data();
    void filterChoosesListedFiles();
    void treeSelectionMovesListAndBox();
    void upButtonGoesToParent();
    void openCommands();
    void doubleClickOpensIntoCurrentTab();
    void newFolder_data();
    void newFolder();
    void fileCreatedOutsideAppears();
    void deletedFolderSelectsParent();
    void recreatedFolderIsWatchedAgain();
    void viewsButtonCycles();
    void largeIconsShowWholeNames();
    void typesKnownByNameWithoutReading();
    void explorerModeSwitches();
    void settingsAppliedAndGathered();
    void invalidFilterLineReported();
};

void TestFileManager::filterChoosesListedFiles_data()
{
    // filter is an index into FilterComboBox1. Index 6 is the default every-file filter, as
    // settingsAppliedAndGathered shows.
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("html") << 0 << QStringList{"index.htm", "Sivu.HTML"};
    QTest::newRow("txt") << 1 << QStringList{"muistio.txt"};
    // No file in Site matches this filter, so the list must end up empty.
    QTest::newRow("doc") << 2 << QStringList{};
    // "*.*" hides the name without a dot; folders are never listed.
    QTest::newRow("all") << 6 << QStringList{"index.htm", "muistio.txt", "Sivu.HTML"};
}

void TestFileManager::filterChoosesListedFiles()
{
    QFETCH(int, filter);
    QFETCH(QStringList, listed);
    Site site;
    AppFixture f;
    FileManager *fm = fileManager(f);
    // The folder changes at once, but the listing fills in later, which is why the comparisons
    // below use QTRY.
    fm->setFolder(site.folder);
    QCOMPARE(fm->folder(), site.folder);
    // Setting the index alone is enough to refilter; no activated signal is needed here, unlike
    // the folder box later on.
    fm->FilterComboBox1->setCurrentIndex(filter);
    // The sorted comparison checks which files are listed. The next comparison also checks their
    // order: case-insensitive by name.
    QTRY_COMPARE(sorted(fm->listedFiles()), sorted(listed));
    // By name, as people read them.
    QTRY_COMPARE(fm->listedFiles(), listed);
}

void TestFileManager::treeSelectionMovesListAndBox()
{
    Site site;
    // Written before the fixture starts, so the sub-folder's list holds exactly one file.
    writeFile(site.path("kuvat/kuva.htm"), "x");
    AppFixture f;
    FileManager *fm = fileManager(f);
    fm->setFolder(site.folder);
    // Waits until the list has loaded the folder before using the tree.
    QTRY_VERIFY(fm->listedFiles().contains(QStringLiteral("index.htm")));

    // indexOf takes the path without a trailing slash and returns an invalid index if the tree
    // does not know it.
    const QModelIndex sub = static_cast<FolderRootsProxy *>(fm->Tree->model())->indexOf(site.path("kuvat"));
    QVERIFY(sub.isValid());
    fm->Tree->setCurrentIndex(sub);
    QTRY_COMPARE(fm->folder(), site.path("kuvat/"));
    QTRY_COMPARE(fm->listedFiles(), QStringList{QStringLiteral("kuva.htm")});
    // Combo keeps folder paths as item data, and its current item follows the tree.
    QCOMPARE(fm->Combo->currentData().toString(), site.path("kuvat/"));

    // The box offers the folders on the way; choosing one moves the tree and the list.
    const int parentItem = fm->Combo->findData(site.folder);
    QVERIFY(parentItem >= 0);
    // The folders on the way are listed before the current one, so the parent has a smaller index.
    QVERIFY(parentItem < fm->Combo->currentIndex());
    fm->Combo->setCurrentIndex(parentItem);
    // setCurrentIndex does not emit activated; emitting it here stands in for a user's choice,
    // which is what moves the tree and the list.
    emit fm->Combo->activated(parentItem);
    QCOMPARE(fm->folder(), site.folder);
    // The tree's filePath has no trailing slash, so one is appended before comparing.
    QCOMPARE(static_cast<FolderRootsProxy *>(fm->Tree->model())->filePath(fm->Tree->currentIndex()) + "/",
             site.folder);
    // The folder just left is known to the list's model now, but the list shows files only.
    QTRY_COMPARE(fm->listedFiles(), (QStringList{"index.htm", "muistio.txt", "Sivu.HTML"}));
}

void TestFileManager::upButtonGoesToParent()
{
    Site site;
    AppFixture f;
    FileManager *fm = fileManager(f);
    fm->setFolder(site.path("kuvat"));
    // From kuvat this button lands on the site folder, one level up.
    fm->ToolButton72->click();
    QCOMPARE(fm->folder(), site.folder);
    fm->setFolder(QStringLiteral("/"));
    // The root has no parent, so the button is disabled there.
    QVERIFY(!fm->ToolButton72->isEnabled());
}

void TestFileManager::openCommands()
{
    Site site;
    AppFixture f;
    TMainForm *w = mainForm(f);
    FileManager *fm = fileManager(f);
    fm->setFolder(site.folder);

    // Nothing selected: the commands do nothing.
    fm->Avaaselaimessa1->trigger();
    // The launcher records every launch; with no selection it records none.
    QVERIFY(f.launcher.calls.isEmpty());
    QVERIFY(fm->SelectedFile().isEmpty());

    // selectFile fails until the listing contains the file, hence the retry.
    QTRY_VERIFY(fm->selectFile(site.path("index.htm")));
    QCOMPARE(fm->SelectedFile(), site.path("index.htm"));
    fm->Avaa1->trigger();
    QCOMPARE(w->TabSet1->count(), 1);
    // The editor holds the file's bytes as they are, CRLF included.
    QCOMPARE(w->editor().Text(), QStringLiteral("<P>etusivu</P>\r\n"));
    QCOMPARE(w->CurrentRow(), site.path("index.htm"));

    QVERIFY(fm->selectFile(site.path("Sivu.HTML")));
    // This command adds a second tab and makes it current, slot 1, while Avaa1 reused the single
    // tab.
    fm->Avaauudellasivulla1->trigger();
    QCOMPARE(w->TabSet1->count(), 2);
    QCOMPARE(w->CurrentSlot(), 1);
    QCOMPARE(w->editor().Text(), QStringLiteral("<P>sivu</P>\r\n"));
    QCOMPARE(w->CurrentRow(), site.path("Sivu.HTML"));

    // browsers[0] is given a program and then picked with chooseBrowser(1); without a program set,
    // no launch would be expected.
    w->browsers[0].program = QStringLiteral("/usr/bin/selain");
    w->chooseBrowser(1);
    fm->Avaaselaimessa1->trigger();
    QCOMPARE(f.launcher.calls.size(), 1);
    // Sivu.HTML is still selected, and its path is the only argument passed.
    QCOMPARE(f.launcher.calls.first().arguments, QStringList{site.path("Sivu.HTML")});

    FakeBrowser *browser = nullptr;
    // The factory stores each browser it creates into the local pointer, so the test can read the
    // URLs it was asked to load.
    f.windows->previewPage->setBrowserFactory(FakeBrowser::factory(&browser));
    QVERIFY(fm->selectFile(site.path("index.htm")));
    fm->Avaasivulla1->trigger();
    // The preview page is page 1 of Pagecontrol2; its address box and the browser both get the
    // file.
    QCOMPARE(w->Pagecontrol2->currentIndex(), 1);
    QCOMPARE(f.windows->previewPage->Edit1->text(), site.path("index.htm"));
    QVERIFY(browser);
    QCOMPARE(browser->loads.last(), QUrl::fromLocalFile(site.path("index.htm")));
}

void TestFileManager::doubleClickOpensIntoCurrentTab()
{
    Site site;
    AppFixture f;
    TMainForm *w = mainForm(f);
    FileManager *fm = fileManager(f);
    fm->setFolder(site.folder);
    // visualRect and mouse events need a laid-out, exposed view.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTRY_VERIFY(fm->selectFile(site.path("muistio.txt")));
    const QModelIndex item = fm->ListDetails->currentIndex();
    // Scrolls first so the item's centre lies inside the viewport; otherwise the clicks below
    // would land on nothing.
    fm->ListDetails->scrollTo(item);
    const QRect rect = fm->ListDetails->visualRect(item);
    QVERIFY(fm->ListDetails->viewport()->rect().contains(rect.center()));
    // The view opens only what the first press of the double click pressed.
    QTest::mousePress(fm->ListDetails->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseRelease(fm->ListDetails->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(fm->ListDetails->viewport(), Qt::LeftButton, {}, rect.center());
    QTRY_COMPARE(w->editor().Text(), QStringLiteral("muistio\r\n"));
    QCOMPARE(w->TabSet1->count(), 1);
    // The title is a fixed prefix followed by the text of the only tab.
    QCOMPARE(w->windowTitle(), QStringLiteral("Zentrel light - ") + w->TabSet1->tabText(0));

    // With preview before opening on, the file is shown first and the document stays.
    TEsikatselu1 *preview = f.windows->Esikatselu1;
    // With this box checked, OpenFromList shows the file in the preview and leaves the editor's
    // muistio text alone.
    preview->CheckBox1->setChecked(true);
    QVERIFY(fm->selectFile(site.path("index.htm")));
    fm->OpenFromList();
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->previewedFile(), site.path("index.htm"));
    QCOMPARE(w->editor().Text(), QStringLiteral("muistio\r\n"));
}

void TestFileManager::newFolder_data()
{
    QTest::addColumn<QStringList>("existing");  // folders already there
    QTest::addColumn<QString>("made");           // empty: the current folder is gone
    // A taken name gets a number starting at (2), then the next free number: with "(2)" also
    // taken, "(3)" is made.
    QTest::newRow("free") << QStringList{} << QStringLiteral("Uusi kansio");
    QTest::newRow("taken") << QStringList{"Uusi kansio"} << QStringLiteral("Uusi kansio (2)");
    QTest::newRow("taken twice") << QStringList{"Uusi kansio", "Uusi kansio (2)"}
                                 << QStringLiteral("Uusi kansio (3)");
    QTest::newRow("folder gone") << QStringList{} << QString();
}

// No name is asked: the new folder is made, shown and opened for renaming in the tree.
void TestFileManager::newFolder()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, made);
    Site site;
    // New folders go inside kuvat, so the site's own files and folders cannot clash with them.
    const QString parent = site.path("kuvat/");
    for (const QString &name : existing)
        QVERIFY(QDir().mkdir(parent + name));
    AppFixture f;
    FileManager *fm = fileManager(f);
    mainForm(f)->show();
    fm->setFolder(parent);
    // Switches to the mode in which ToolBar4 and Uusikansio1 are visible, as explorerModeSwitches
    // checks.
    fm->SpeedButton16->click();
    if (made.isEmpty()) {
        QVERIFY(QDir(parent).removeRecursively());
        // The answer is queued before the click so the error box is answered. pending() being 0
        // afterwards shows it was used, and in the other rows that nothing was queued.
        f.prompts.answer(Prompts::Ok);
    }
    fm->ToolButton68->click();
    QCOMPARE(f.prompts.pending(), 0);
    if (made.isEmpty()) {
        QCOMPARE(f.prompts.messages(), QStringList{QStringLiteral("Kansiota ei voi luoda.")});
        QCOMPARE(f.prompts.asked().last().icon, Prompts::Icon::Error);
        // The failure leaves folder() unchanged even though the folder is gone from disk.
        QCOMPARE(fm->folder(), parent);
        return;
    }
    QVERIFY(f.prompts.asked().isEmpty());
    QVERIFY(QFileInfo(parent + made).isDir());
    // The panel moves into the folder it just made.
    QCOMPARE(fm->folder(), parent + made + QLatin1Char('/'));
    const QModelIndex current = fm->Tree->currentIndex();
    QCOMPARE(current.data().toString(), made);
    // The rename editor is a QLineEdit under the tree's viewport, and it starts with the whole new
    // name.
    auto *editor = fm->Tree->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), made);
}

void TestFileManager::fileCreatedOutsideAppears()
{
    Site site;
    AppFixture f;
    FileManager *fm = fileManager(f);
    fm->setFolder(site.folder);
    // Filter 0 lists only the two pages.
    fm->setFilterIndex(0);
    QTRY_COMPARE(fm->listedFiles().size(), 2);
    // The spy is attached before the writes so the signal cannot be missed.
    QSignalSpy changed(&fm->watcher(), &FolderWatcher::folderChanged);
    writeFile(site.path("uusi.html"), "<P>uusi</P>");
    // A txt file is written too, to show that a change seen by the watcher still goes through the
    // filter.
    writeFile(site.path("ohita.txt"), "ei listata");
    // wait runs the event loop until the signal arrives or its default timeout of five seconds
    // passes.
    QVERIFY(changed.wait());
    QTRY_VERIFY(fm->listedFiles().contains(QStringLiteral("uusi.html")));
    QVERIFY(!fm->listedFiles().contains(QStringLiteral("ohita.txt")));
}

void TestFileManager::deletedFolderSelectsParent()
{
    Site site;
    AppFixture f;
    FileManager *fm = fileManager(f);
    fm->setFolder(site.path("kuvat"));
    // The watcher follows the current folder.
    QVERIFY(fm->watcher().isWatching(site.path("kuvat")));
    QVERIFY(QDir(site.path("kuvat")).removeRecursively());
    // Removing the watched folder makes the panel climb to the parent and watch that instead.
    QTRY_COMPARE(fm->folder(), site.folder);
    QVERIFY(fm->watcher().isWatching(site.folder));
    QTRY_VERIFY(fm->listedFiles().contains(QStringLiteral("index.htm")));
}

void TestFileManager::recreatedFolderIsWatchedAgain()
{
    Site site;
    // The watcher is used on its own, without the application, to test only its re-watching.
    FolderWatcher watcher;
    watcher.watch(site.path("kuvat"));
    QVERIFY(watcher.isWatching(site.path("kuvat")));
    // parentChanged fires when the watched folder is removed, and the watch is dropped at the same
    // time.
    QSignalSpy parent(&watcher, &FolderWatcher::parentChanged);
    QVERIFY(QDir().rmdir(site.path("kuvat")));
    QVERIFY(parent.wait());
    QVERIFY(!watcher.isWatching(site.path("kuvat")));
    QVERIFY(QDir().mkdir(site.path("kuvat")));
    // The watch comes back without a new call to watch(), and not at once, hence QTRY.
    QTRY_VERIFY(watcher.isWatching(site.path("kuvat")));
    // And it reports changes inside again.
    QSignalSpy changed(&watcher, &FolderWatcher::folderChanged);
    writeFile(site.path("kuvat/a.gif"), "GIF89a");
    QVERIFY(changed.wait());
}

void TestFileManager::viewsButtonCycles()
{
    AppFixture f;
    FileManager *fm = fileManager(f);
    // Details is the view at start, and only its action is checked.
    QCOMPARE(fm->view(), FileManager::View::Details);
    QVERIFY(fm->Tiedot1->isChecked());
    // ticks[k] belongs to order[k]. Each click moves on one view and wraps from Details back to
    // LargeIcons, so after four clicks Details is shown again with exactly one action checked.
    const QList<QAction *> ticks{fm->Suuretkuvakkeet1, fm->Pienetkuvakkeet1, fm->Luettelo1, fm->Tiedot1};
    const FileManager::View order[] = {FileManager::View::LargeIcons, FileManager::View::SmallIcons,
                                       FileManager::View::List, FileManager::View::Details};
    for (int i = 0; i < 4; ++i) {
        fm->ToolButton69->click();
        QCOMPARE(fm->view(), order[i]);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(ticks[k]->isChecked(), k == i);
    }
    QCOMPARE(fm->List->currentWidget(), fm->ListDetails);
    fm->Luettelo1->trigger();
    QCOMPARE(fm->view(), FileManager::View::List);
    // List, like LargeIcons later, uses ListIcons; Details uses ListDetails.
    QCOMPARE(fm->List->currentWidget(), fm->ListIcons);
    QVERIFY(!fm->Tiedot1->isChecked());
}

void TestFileManager::largeIconsShowWholeNames()
{
    // Names of a usual length wrap under their icons instead of being cut short.
    Site site;
    // A fourth dotted file, so the every-file filter lists four.
    writeFile(site.path("etusivu.html"), "<P>");
    AppFixture f;
    FileManager *fm = fileManager(f);
    fm->setFolder(site.folder);
    fm->FilterComboBox1->setCurrentIndex(6);
    QTRY_COMPARE(fm->listedFiles().size(), 4);
    fm->Suuretkuvakkeet1->trigger();
    QListView *view = fm->ListIcons;
    // A fixed size keeps the item rectangles the same on each run.
    view->resize(400, 300);
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
        // The option mimics a wrapping icon view with the icon on top, so sizeHint reports the
        // room needed to show the whole name wrapped.
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.rect = view->visualRect(index);
        option.font = view->font();
        option.decorationSize = view->iconSize();
        option.decorationPosition = QStyleOptionViewItem::Top;
        option.decorationAlignment = Qt::AlignCenter;
        option.displayAlignment = Qt::AlignHCenter | Qt::AlignBottom;
        option.features = QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasDisplay
                          | QStyleOptionViewItem::HasDecoration;
        const QSize needed = view->itemDelegateForIndex(index)->sizeHint(option, index);
        // On failure the message names the file along with the size it needs and the size it got.
        QVERIFY2(needed.height() <= option.rect.height() && needed.width() <= option.rect.width(),
                 qPrintable(QStringLiteral("%1 needs %2x%3 in %4x%5")
                                .arg(index.data().toString())
                                .arg(needed.width()).arg(needed.height())
                                .arg(option.rect.width()).arg(option.rect.height())));
    }
}

void TestFileManager::typesKnownByNameWithoutReading()
{
    // Reading a file to learn its type can wait for ever (a kernel log, a hung network
    // share), on the window's thread too: a page without an extension is of no known type.
    Site site;
    // The content looks like a page, but only the name may decide the type, so the expected value
    // is FileTypeNames' answer for the name.
    writeFile(site.path("LUEMINUT"), "<html><body>ilman pistett\xe4</body></html>\n");
    AppFixture f;
    FileManager *fm = fileManager(f);
    fm->setFolder(site.folder);
    fm->setFilterIndex(6);
    // ListDetails shows a FileListProxy over FileListModel; indexes are taken from the model by
    // path.
    auto *proxy = qobject_cast<FileListProxy *>(fm->ListDetails->model());
    QVERIFY(proxy);
    FileListModel *model = proxy->files();
    const QModelIndex index = model->index(site.path("LUEMINUT"));
    QVERIFY(index.isValid());
    const QString byName = FileTypeNames().nameOfFile(QFileInfo(site.path("LUEMINUT")));
    // The type may be filled in later, so the comparison is retried.
    QTRY_COMPARE(model->type(index), byName);
    // And the "Tyyppi" column shows it.
    QCOMPARE(model->data(index.siblingAtColumn(FileListModel::Type)).toString(), byName);
    QCOMPARE(model->typeName(index), byName);
}

void TestFileManager::explorerModeSwitches()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    FileManager *fm = fileManager(f);
    w->show();
    QVERIFY(fm->SpeedButton16->isVisible());
    QVERIFY(!fm->SpeedButton21->isVisible());
    QVERIFY(!fm->ToolBar4->isVisible());
    QVERIFY(!fm->Uusikansio1->isVisible());
    // In normal mode the list cannot be edited and SpeedButton21 is hidden.
    QCOMPARE(fm->ListDetails->editTriggers(), QAbstractItemView::NoEditTriggers);

    fm->SpeedButton16->click();
    QVERIFY(fm->explorerMode());
    QVERIFY(!fm->SpeedButton16->isVisible());
    QVERIFY(fm->SpeedButton21->isVisible());
    QVERIFY(fm->ToolBar4->isVisible());
    QVERIFY(fm->Uusikansio1->isVisible());
    // In explorer mode the list allows editing.
    QVERIFY(fm->ListDetails->editTriggers() != QAbstractItemView::NoEditTriggers);

    // The tree's menu renames a folder, never a drive.
    Site site;
    // A deep temporary folder and the home folder give tree rows at different depths. Renaming is
    // expected to be enabled exactly when the row has a parent.
    for (const QString &folder : {site.folder, QDir::homePath()}) {
        fm->setFolder(folder);
        // The start of the row's name; a long name runs past the narrow tree.
        const auto namePoint = [fm] {
            const QRect r = fm->Tree->visualRect(fm->Tree->currentIndex());
            return QPoint(r.left() + 2, r.center().y());
        };
        QTRY_VERIFY(fm->Tree->viewport()->rect().contains(namePoint()));
        const QModelIndex row = fm->Tree->currentIndex();
        // Emitting the signal opens the menu the way a right click would, at the chosen point.
        emit fm->Tree->customContextMenuRequested(namePoint());
        QVERIFY(fm->FolderMenu->isVisible());
        QCOMPARE(fm->Nimeauudelleen2->isEnabled(), row.parent().isValid());
        fm->FolderMenu->close();
    }

    fm->SpeedButton21->click();
    QVERIFY(!fm->explorerMode());
    QVERIFY(fm->SpeedButton16->isVisible());
    QVERIFY(!fm->ToolBar4->isVisible());
    QVERIFY(!fm->Nimeauudelleen1->isVisible());
}

void TestFileManager::settingsAppliedAndGathered()
{
    Site site;
    AppFixture f;
    FileManager *fm = fileManager(f);
    TAsetukset *settings = f.windows->Asetukset;
    // The defaults: every file, the home folder.
    QCOMPARE(fm->filterIndex(), 6);
    QCOMPARE(fm->folder(), QDir::homePath() + QLatin1Char('/'));

    // workingCopy edits the settings file and save writes it; BitBtn2Click then applies the saved
    // lines to the panel.
    SettingsFile &copy = settings->workingCopy();
    QVERIFY(copy.setLine(SettingsLines::FileManagerFolder, site.path("kuvat")));
    // The filter is kept as a number in text; "1" selects index 1, whose mask is "*.txt".
    QVERIFY(copy.setLine(SettingsLines::FileManagerFilter, QStringLiteral("1")));
    QVERIFY(copy.save());
    settings->BitBtn2Click();
    QCOMPARE(fm->filterIndex(), 1);
    QCOMPARE(fm->FilterComboBox1->currentText(), QStringLiteral("TXT-tiedostot (*.txt)"));
    QCOMPARE(fm->mask().text(), QStringLiteral("*.txt"));
    QCOMPARE(fm->folder(), site.path("kuvat/"));

    fm->setFolder(site.folder);
    fm->setFilterIndex(0);
    // Button1Click gathers the panel's current folder and filter into the file; the lines are read
    // back by their SettingsLines positions.
    settings->Button1Click();
    const QStringList lines = SettingsFile::readLines(copy.path()).value();
    QCOMPARE(lines.at(SettingsLines::FileManagerFolder), site.folder);
    QCOMPARE(lines.at(SettingsLines::FileManagerFilter), QStringLiteral("0"));

    // A folder that is gone leaves the nearest one that is left.
    QVERIFY(copy.setLine(SettingsLines::FileManagerFolder, site.path("poistettu/syvemmalla")));
    QVERIFY(copy.save());
    settings->BitBtn2Click();
    QCOMPARE(fm->folder(), site.folder);
}

void TestFileManager::invalidFilterLineReported()
{
    Site site;
    AppFixture f;
    FileManager *fm = fileManager(f);
    TAsetukset *settings = f.windows->Asetukset;
    SettingsFile &copy = settings->workingCopy();
    QVERIFY(copy.setLine(SettingsLines::FileManagerFolder, site.folder));
    // Not a number, so applying reports the invalid-number message for this line.
    QVERIFY(copy.setLine(SettingsLines::FileManagerFilter, QStringLiteral("kaikki")));
    // The browsers come before the file manager, preview on opening after it.
    QVERIFY(copy.setLine(SettingsLines::Browser1Name, QStringLiteral("Selain yksi")));
    QVERIFY(copy.setLine(SettingsLines::PreviewOnOpen, QStringLiteral("1")));
    QVERIFY(copy.save());
    // Queued so the error box gets its answer.
    f.prompts.answer(Prompts::Ok);
    settings->BitBtn2Click();
    QCOMPARE(f.prompts.messages(),
             QStringList{copy.invalidNumberMessage(SettingsLines::FileManagerFilter)});
    // Applying stopped at the filter: neither it nor the folder changed, nor what follows.
    QCOMPARE(fm->filterIndex(), 6);
    QCOMPARE(fm->folder(), QDir::homePath() + QLatin1Char('/'));
    // The browser name line comes before the file manager's lines and is applied, while the
    // preview line after them is not.
    QCOMPARE(mainForm(f)->InternetExplorer1->text(), QStringLiteral("Selain yksi"));
    QVERIFY(!f.windows->views.isOn(ViewStates::Switch::PreviewOnOpen));
}

QTEST_MAIN(TestFileManager)
#include "tst_filemanager.moc"
