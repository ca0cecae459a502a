// The drive box and the folder tree: the drives as the tree's roots, finding a folder under
// the right one, and new folders renamed in place.
#include "controls/folderbrowser.h"
#include "controls/folderrootsproxy.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace {

// Two temporary folders as the drives: "Koti" (the home folder) lies inside "Levy", as the
// home folder lies under "/"; "Muisti" stands alone like a memory stick.
struct Browser {
    QTemporaryDir levyDir;
    QTemporaryDir muistiDir;
    QString levy;
    QString koti;
    QString muisti;
    QWidget window;
    FolderBrowser browser{&window, &window};

    Browser()
    {
        levy = levyDir.path() + QLatin1Char('/');
        koti = levy + QStringLiteral("koti/");
        muisti = muistiDir.path() + QLatin1Char('/');
        QDir().mkpath(koti + QStringLiteral("sivut"));
        QDir().mkpath(muisti + QStringLiteral("kuvat/2026/kesa"));
        browser.setDrives({{koti, QStringLiteral("Kotikansio"), true},
                           {levy, QStringLiteral("Levy"), false},
                           {muisti, QStringLiteral("Muisti"), false}});
        browser.Tree->resize(300, 400);
    }

    FolderRootsProxy *model() const { return browser.treeModel(); }
    QString current() const { return model()->filePath(browser.Tree->currentIndex()) + QLatin1Char('/'); }
    QStringList topRows() const
    {
        QStringList rows;
        for (int r = 0; r < model()->rowCount(); ++r)
            rows.append(model()->index(r, 0).data().toString());
        return rows;
    }
};

} // namespace

class TestFolderBrowser : public QObject
{
    Q_OBJECT
private slots:
    void systemDrivesAreTheRoots();
    void showFolderSelectsUnderItsRoot_data();
    void showFolderSelectsUnderItsRoot();
    void newFolderRenamedInPlace();
};

void TestFolderBrowser::systemDrivesAreTheRoots()
{
    QWidget window;
    FolderBrowser browser(&window, &window);
    browser.showFolder(QDir::homePath());
    const QList<DriveList::Drive> drives = DriveList::drives();
    QCOMPARE(browser.drives(), drives);
    QCOMPARE(drives.first().path, QDir::homePath() + QLatin1Char('/'));
    QCOMPARE(drives.first().label, QStringLiteral("Kotikansio"));
    QVERIFY(drives.contains(DriveList::Drive{QStringLiteral("/"), QStringLiteral("/"), false}));

    // The tree's top rows and the box's drive items are the same places, named alike.
    FolderRootsProxy *model = browser.treeModel();
    QCOMPARE(model->rowCount(), drives.size());
    for (int r = 0; r < drives.size(); ++r) {
        const QModelIndex row = model->index(r, 0);
        QCOMPARE(row.data().toString(), drives.at(r).label);
        QCOMPARE(model->filePath(row) + (r == 0 || drives.at(r).path.size() > 1 ? "/" : ""), drives.at(r).path);
        QVERIFY(!row.data(Qt::DecorationRole).value<QIcon>().isNull());
        const int item = browser.Combo->findData(drives.at(r).path);
        QVERIFY(item >= 0);
        QCOMPARE(browser.Combo->itemText(item), drives.at(r).label);
    }
    // The home folder is selected under its own root.
    QCOMPARE(browser.Tree->currentIndex(), model->index(0, 0));
}

void TestFolderBrowser::showFolderSelectsUnderItsRoot_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("deep in the second drive")
        << "muisti/kuvat/2026/kesa" << QStringList{"Muisti", "kuvat", "2026", "kesa"};
    QTest::newRow("in the home folder, not under the drive holding it")
        << "koti/sivut" << QStringList{"Kotikansio", "sivut"};
    QTest::newRow("a drive itself") << "levy" << QStringList{"Levy"};
}

void TestFolderBrowser::showFolderSelectsUnderItsRoot()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, rows);
    Browser b;
    b.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.window));
    folder.replace(QStringLiteral("muisti/"), b.muisti)
        .replace(QStringLiteral("koti/"), b.koti)
        .replace(QStringLiteral("levy"), b.levy);
    QSignalSpy chosen(&b.browser, &FolderBrowser::treeFolderChosen);
    b.browser.showFolder(folder);

    QCOMPARE(b.current(), QDir::cleanPath(folder) + QLatin1Char('/'));
    // Its parents are open, and a drive shown by itself is open too.
    QStringList path;
    for (QModelIndex at = b.browser.Tree->currentIndex(); at.isValid(); at = at.parent()) {
        path.prepend(at.data().toString());
        if (at != b.browser.Tree->currentIndex() || !at.parent().isValid())
            QTRY_VERIFY2(b.browser.Tree->isExpanded(at), qPrintable(at.data().toString()));
    }
    QCOMPARE(path, rows);
    QVERIFY(b.browser.Tree->visualRect(b.browser.Tree->currentIndex()).isValid());
    QCOMPARE(b.browser.Combo->currentData().toString(), QDir::cleanPath(folder) + QLatin1Char('/'));
    // Selected for the owner, not chosen by the user.
    QCOMPARE(chosen.size(), 0);
}

void TestFolderBrowser::newFolderRenamedInPlace()
{
    Browser b;
    b.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.window));
    b.browser.setReadOnly(false);
    const QString parent = b.muisti + QStringLiteral("kuvat/");
    b.browser.showFolder(parent);
    QCOMPARE(b.browser.makeFolder(parent), parent + QStringLiteral("Uusi kansio/"));
    const QString made = b.browser.makeFolder(parent);
    QCOMPARE(made, parent + QStringLiteral("Uusi kansio (2)/"));

    b.browser.showFolder(made);
    QCOMPARE(b.model()->rootRow(b.browser.Tree->currentIndex()), 2);
    QSignalSpy requested(&b.browser, &FolderBrowser::folderRequested);
    b.browser.renameInPlace(made);
    auto *editor = b.browser.Tree->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("Uusi kansio (2)"));
    editor->setText(QStringLiteral("kesäkuvat"));
    QTest::keyClick(editor, Qt::Key_Return);

    QTRY_VERIFY(QFileInfo(parent + QStringLiteral("kesäkuvat")).isDir());
    QVERIFY(!QFileInfo::exists(parent + QStringLiteral("Uusi kansio (2)")));
    // The shown folder was renamed: the owner is asked to show it at its new path.
    QTRY_COMPARE(requested.size(), 1);
    QCOMPARE(requested.first().first().toString(), parent + QStringLiteral("kesäkuvat/"));
    b.browser.showFolder(requested.first().first().toString());
    QCOMPARE(b.current(), parent + QStringLiteral("kesäkuvat/"));

    // The drives stay as given after a reload.
    b.browser.reload();
    QCOMPARE(b.topRows(), (QStringList{"Kotikansio", "Levy", "Muisti"}));
    b.browser.showFolder(parent + QStringLiteral("kesäkuvat"));
    QCOMPARE(b.current(), parent + QStringLiteral("kesäkuvat/"));
}

QTEST_MAIN(TestFolderBrowser)
#include "tst_folderbrowser.moc"
