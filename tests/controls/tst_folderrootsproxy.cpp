// The folder tree's roots over one file system model: two temporary folders stand in for
// the drives, one of them holding the other the way "/" holds the home folder.
#include "controls/folderrootsproxy.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each test builds its own Drives, so every test starts from fresh temporary folders and a fresh
// model. Members are built in declaration order: both temporary folders exist before the
// constructor body reads their paths, and the proxy exists before the tester takes its address. On
// destruction the folders go last, after the models that watch them.
struct Drives {
    QTemporaryDir outerDir;
    QTemporaryDir otherDir;
    QString outer;
    QString inner;
    QString other;
    QFileSystemModel model;
    FolderRootsProxy proxy;
    // The tester is attached before the constructor body runs, so it also checks the signals sent
    // by setSourceModel and setRoots. In QtTest mode any broken model rule fails the current test.
    QAbstractItemModelTester tester{&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest};

    // inner lies in outer, as the home folder lies under "/"; other stands alone.
    Drives()
    {
        outer = outerDir.path();
        inner = outer + QStringLiteral("/koti");
        other = otherDir.path();
        // mkpath makes every missing parent. So outer ends up holding koti and media, koti holds
        // sivut with kuvat inside, and other holds the chain a/b/c.
        for (const QString &p : {inner + QStringLiteral("/sivut/kuvat"), outer + QStringLiteral("/media"),
                                 other + QStringLiteral("/a/b/c")})
            QDir().mkpath(p);
        // Only folders are listed, without the dot entries, so every row name is a folder name.
        model.setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
        // The model is writable so that its mkdir, rmdir and remove, and the rename done through
        // setData, reach the disk.
        model.setReadOnly(false);
        // Watching from "/" lets model.index(path) reach both temporary folders wherever the
        // system puts them.
        model.setRootPath(QStringLiteral("/"));
        proxy.setSourceModel(&model);
        // The inner folder is listed first and the outer one second. The third path ends in a
        // slash, and filePath must give it back without one.
        proxy.setRoots({{inner, QStringLiteral("Kotikansio"), QIcon()},
                        {outer, QStringLiteral("Ulompi"), QIcon()},
                        {other + QStringLiteral("/"), QStringLiteral("Toinen"), QIcon()}});
    }

    // The names from the top row down to index.
    QStringList chain(QModelIndex index) const
    {
        QStringList names;
        // Walking parents until the invalid index and prepending keeps the top row first. An
        // invalid index gives an empty list.
        for (; index.isValid(); index = index.parent())
            names.prepend(index.data().toString());
        return names;
    }

    // Looks only at rows already loaded: it starts no fetch and returns an invalid index when no
    // row has that name.
    QModelIndex find(const QModelIndex &parent, const QString &name) const
    {
        for (int r = 0; r < proxy.rowCount(parent); ++r)
            if (proxy.index(r, 0, parent).data().toString() == name)
                return proxy.index(r, 0, parent);
        return QModelIndex();
    }

    QStringList names(const QModelIndex &parent) const
    {
        QStringList list;
        for (int r = 0; r < proxy.rowCount(parent); ++r)
            list.append(proxy.index(r, 0, parent).data().toString());
        return list;
    }

    // The row of a name under parent, read in by the model as a view would.
    QModelIndex child(const QModelIndex &parent, const QString &name)
    {
        // QFileSystemModel reads folders lazily and in the background, so fetchMore only starts
        // the read. qWaitFor runs the event loop for up to five seconds until the row shows; an
        // invalid index tells the caller it timed out.
        if (proxy.canFetchMore(parent))
            proxy.fetchMore(parent);
        if (!QTest::qWaitFor([&] { return find(parent, name).isValid(); }, 5000))
            return QModelIndex();
        return find(parent, name);
    }
};

} // namespace

class TestFolderRootsProxy : public QObject
{
    Q_OBJECT
private slots:
    void topRowsAreTheRoots();
    void folderFoundUnderDeepestRoot_data();
    void folderFoundUnderDeepestRoot();
    void changesShowUnderEveryRoot();
    void rootGoneLeavesTheTopLevel();
};

void TestFolderRootsProxy::topRowsAreTheRoots()
{
    Drives d;
    QCOMPARE(d.proxy.rowCount(), 3);
    QCOMPARE(d.chain(d.proxy.index(0, 0)), QStringList{"Kotikansio"});
    QCOMPARE(d.proxy.index(1, 0).data().toString(), QStringLiteral("Ulompi"));
    QCOMPARE(d.proxy.index(2, 0).data(Qt::ToolTipRole).toString(), d.other);
    QCOMPARE(d.proxy.filePath(d.proxy.index(2, 0)), d.other);
    // The label is the root's own; a root is never renamed from the tree.
    QVERIFY(!(d.proxy.flags(d.proxy.index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(!d.proxy.setData(d.proxy.index(0, 0), QStringLiteral("x")));
    QVERIFY(QFileInfo(d.inner).isDir());

    // A drive that is not there is left out.
    d.proxy.setRoots({{d.other + QStringLiteral("/puuttuu"), QStringLiteral("Puuttuu"), QIcon()},
                      {d.other, QStringLiteral("Toinen"), QIcon()}});
    // setRoots replaces the whole list, and rootPaths keeps each remaining path as it was given.
    QCOMPARE(d.proxy.rootPaths(), QStringList{d.other});
}

void TestFolderRootsProxy::folderFoundUnderDeepestRoot_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("root");
    QTest::addColumn<QStringList>("chain");
    QTest::newRow("deep in the last root") << "other/a/b/c" << 2 << QStringList{"Toinen", "a", "b", "c"};
    QTest::newRow("in the inner root, not under the outer")
        << "inner/sivut/kuvat" << 0 << QStringList{"Kotikansio", "sivut", "kuvat"};
    QTest::newRow("a root itself") << "inner" << 0 << QStringList{"Kotikansio"};
    QTest::newRow("outer only") << "outer/media" << 1 << QStringList{"Ulompi", "media"};
    // "outer/.." is the folder that holds the temporary folder, and no root covers it. So indexOf
    // gives an invalid index: rootRow is -1 and the chain is empty.
    QTest::newRow("under no root") << "outer/.." << -1 << QStringList{};
}

void TestFolderRootsProxy::folderFoundUnderDeepestRoot()
{
    QFETCH(QString, folder);
    QFETCH(int, root);
    QFETCH(QStringList, chain);
    Drives d;
    folder.replace(QStringLiteral("inner"), d.inner)
        .replace(QStringLiteral("outer"), d.outer)
        .replace(QStringLiteral("other"), d.other);
    const QModelIndex index = d.proxy.indexOf(folder);
    QCOMPARE(d.proxy.rootRow(index), root);
    QCOMPARE(d.chain(index), chain);
    // Invalid indexes have no path, so the path check is made only for rows where a root was
    // expected.
    if (root >= 0)
        QCOMPARE(d.proxy.filePath(index), QDir::cleanPath(folder));
}

void TestFolderRootsProxy::changesShowUnderEveryRoot()
{
    Drives d;
    // The inner folder as seen through both roots; the tester checks every step.
    const QModelIndex home = d.proxy.index(0, 0);
    // The same koti folder is reached a second time, as a child of the outer root's row, giving
    // two rows for one folder.
    const QModelIndex viaOuter = d.child(d.proxy.index(1, 0), QStringLiteral("koti"));
    QVERIFY(viaOuter.isValid());
    // Persistent indexes follow their rows when the new folder's row is inserted beside them.
    const QPersistentModelIndex sivutHome = d.child(home, QStringLiteral("sivut"));
    const QPersistentModelIndex sivutOuter = d.child(viaOuter, QStringLiteral("sivut"));
    // rootRow gives the root a row was reached through, here the outer one, even though indexOf
    // places folders in koti under the home root.
    QCOMPARE(d.proxy.rootRow(sivutOuter), 1);

    // The folder is made through the source model only; the proxy must pass the insertion on to
    // both branches that show koti.
    const QModelIndex made = d.model.mkdir(d.model.index(d.inner), QStringLiteral("Uusi kansio"));
    QVERIFY(made.isValid());
    const QModelIndex madeHome = d.child(home, QStringLiteral("Uusi kansio"));
    QVERIFY(d.child(viaOuter, QStringLiteral("Uusi kansio")).isValid());
    // indexOf picks the row under the deepest root, the home one, not the copy under the outer
    // root.
    QCOMPARE(d.proxy.indexOf(d.inner + QStringLiteral("/Uusi kansio")), madeHome);
    // Rows moved by the new one keep their place under their own root.
    QCOMPARE(sivutHome.data().toString(), QStringLiteral("sivut"));
    QCOMPARE(d.proxy.rootRow(sivutOuter), 1);

    // Renamed in place under the home root: the folder and both rows take the new name.
    QSignalSpy renamed(&d.model, &QFileSystemModel::fileRenamed);
    QVERIFY(d.proxy.setData(madeHome, QStringLiteral("omat")));
    QCOMPARE(renamed.size(), 1);
    QVERIFY(QFileInfo(d.inner + QStringLiteral("/omat")).isDir());
    QVERIFY(d.child(home, QStringLiteral("omat")).isValid());
    QVERIFY(d.child(viaOuter, QStringLiteral("omat")).isValid());

    // The folder is removed on disk through the model; QTRY waits until both branches have dropped
    // its row and only sivut is left.
    QVERIFY(d.model.rmdir(d.model.index(d.inner + QStringLiteral("/omat"))));
    QTRY_COMPARE(d.names(d.proxy.index(0, 0)), QStringList{"sivut"});
    QTRY_COMPARE(d.names(d.child(d.proxy.index(1, 0), QStringLiteral("koti"))), QStringList{"sivut"});
}

void TestFolderRootsProxy::rootGoneLeavesTheTopLevel()
{
    Drives d;
    QSignalSpy reset(&d.proxy, &QAbstractItemModel::modelReset);
    // Loading koti and media first means the outer root's children are present in the proxy when
    // the folder goes.
    QVERIFY(d.child(d.proxy.index(1, 0), QStringLiteral("koti")).isValid());
    QVERIFY(d.child(d.proxy.index(1, 0), QStringLiteral("media")).isValid());
    // remove deletes the inner folder together with the folders inside it, so the home root itself
    // no longer exists.
    QVERIFY(d.model.remove(d.model.index(d.inner)));
    // A root disappearing resets the proxy once instead of removing rows.
    QTRY_COMPARE(reset.size(), 1);
    // The missing root is dropped, and the remaining roots keep their order and their paths as
    // given, trailing slash included.
    QCOMPARE(d.proxy.rootPaths(), (QStringList{d.outer, d.other + QStringLiteral("/")}));
    // The outer root has moved up to row 0 and now holds only media.
    QCOMPARE(d.proxy.rowCount(d.proxy.index(0, 0)), 1);
    // The other root is now row 1 and still carries its label; a path given without the trailing
    // slash still finds its folder under it.
    QCOMPARE(d.chain(d.proxy.indexOf(d.other + QStringLiteral("/a"))), (QStringList{"Toinen", "a"}));
}

QTEST_MAIN(TestFolderRootsProxy)
#include "tst_folderrootsproxy.moc"
