// Where the program finds its own pages, the build folder's copy of them, the installed
// layout, and the desktop entry.
#include "preview/webaddresses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates the parent folders of path, then writes a three-byte page. It returns false if creating
// the folders, opening the file or writing fails, so callers can wrap it in QVERIFY.
bool touch(const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("<P>") == 3;
}

} // namespace

// Checks where WebAddresses::helpFolder finds the pages, that the build folder's copies match the
// sources, and what a cmake --install into a temporary prefix lays out. The install slots share
// one prefix through installed().
class TestHelpInstall : public QObject
{
    Q_OBJECT
private slots:
    void helpFolderLookup_data();
    void helpFolderLookup();
    void buildFolderHasEveryPage();
    void installedLayout_data();
    void installedLayout();
    void installedProgramFindsItsPages();
    void desktopEntryValidates();

private:
    // Installs the build into a temporary prefix once; returns the prefix.
    QString installed();
    // Stays empty until installed() first runs. After that it owns the prefix folder, which is
    // deleted together with the test object.
    std::unique_ptr<QTemporaryDir> m_prefix;
    // Holds the merged output of a failed or timed-out install and stays empty on success. Each
    // install slot checks it before looking at files.
    QString m_installError;
};

void TestHelpInstall::helpFolderLookup_data()
{
    QTest::addColumn<bool>("besideProgram");
    QTest::addColumn<bool>("installedBeside");
    QTest::addColumn<QString>("expected");
    // Each row sets up a fake layout under a temporary root: pages beside the program in bin/help,
    // pages in the share folder, both, or neither.
    QTest::newRow("build folder") << true << false << "bin/help";
    QTest::newRow("installation") << false << true << "share/zentrel/help";
    // When both folders exist, the folder beside the program wins.
    QTest::newRow("both: the build folder first") << true << true << "bin/help";
    // With neither folder present, the lookup still returns bin/help rather than an empty string.
    QTest::newRow("neither: where it was looked for") << false << false << "bin/help";
}

void TestHelpInstall::helpFolderLookup()
{
    QFETCH(bool, besideProgram);
    QFETCH(bool, installedBeside);
    QFETCH(QString, expected);
    // Each row gets its own temporary root, so rows never see each other's files. The bin folder
    // exists in every row, and only the pages vary.
    QTemporaryDir root;
    QDir r(root.path());
    QVERIFY(r.mkpath(QStringLiteral("bin")));
    if (besideProgram)
        QVERIFY(touch(r.filePath(QStringLiteral("bin/help/index.htm"))));
    if (installedBeside)
        QVERIFY(touch(r.filePath(QStringLiteral("share/zentrel/help/index.htm"))));
    QCOMPARE(WebAddresses::helpFolder(r.filePath(QStringLiteral("bin"))), r.filePath(expected));
}

void TestHelpInstall::buildFolderHasEveryPage()
{
    // The build's program folder must resolve to its own help subfolder.
    const QString folder = WebAddresses::helpFolder(QStringLiteral(ZENTREL_PROGRAM_DIR));
    QCOMPARE(folder, QDir(QStringLiteral(ZENTREL_PROGRAM_DIR)).filePath(QStringLiteral("help")));
    const QDir source(QStringLiteral(ZENTREL_SOURCE_DIR "/help"));
    const QStringList files = source.entryList(QDir::Files);
    // Requiring ohje.htm means an empty or wrong source folder cannot pass the loop with nothing
    // compared.
    QVERIFY(files.contains(QStringLiteral("ohje.htm")));
    for (const QString &name : files) {
        QFile copy(QDir(folder).filePath(name)), original(source.filePath(name));
        QVERIFY2(copy.open(QIODevice::ReadOnly), qPrintable(copy.fileName()));
        QVERIFY(original.open(QIODevice::ReadOnly));
        // The comparison is byte for byte, so a page edited in the source without a rebuild fails
        // as stale.
        QVERIFY2(copy.readAll() == original.readAll(), qPrintable(name + QStringLiteral(" is stale")));
    }
}

// Runs cmake --install of the build folder into a new temporary prefix, but only on the first
// call. Later calls return the same path even if that install failed, and the failure is kept in
// m_installError.
QString TestHelpInstall::installed()
{
    if (m_prefix)
        return m_prefix->path();
    m_prefix = std::make_unique<QTemporaryDir>();
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(ZENTREL_CMAKE),
                  {QStringLiteral("--install"), QStringLiteral(ZENTREL_BUILD_DIR),
                   QStringLiteral("--prefix"), m_prefix->path()});
    // waitForFinished counts milliseconds, so the install gets five minutes. On a timeout or a
    // non-zero exit, the merged output is kept for the report.
    if (!install.waitForFinished(300000) || install.exitCode() != 0)
        m_installError = QString::fromLocal8Bit(install.readAll());
    return m_prefix->path();
}

void TestHelpInstall::installedLayout_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("imageSize");
    // Each row names a file expected under the prefix. A valid size also requires an image of
    // exactly those pixel dimensions, while the empty QSize skips that check.
    QTest::newRow("program") << "bin/zentrel" << QSize();
    for (const char *page : {"index.htm", "ohje.htm", "linkit.htm", "tyyli.css", "screenshot.png"})
        QTest::newRow(page) << QStringLiteral("share/zentrel/help/") + QLatin1String(page) << QSize();
    QTest::newRow("desktop entry") << "share/applications/zentrel.desktop" << QSize();
    QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/zentrel.svg" << QSize();
    QTest::newRow("48 px icon") << "share/icons/hicolor/48x48/apps/zentrel.png" << QSize(48, 48);
    QTest::newRow("256 px icon") << "share/icons/hicolor/256x256/apps/zentrel.png" << QSize(256, 256);
}

void TestHelpInstall::installedLayout()
{
    QFETCH(QString, path);
    QFETCH(QSize, imageSize);
    // installed() is called before the error check, so whichever row runs first triggers the
    // install.
    const QString file = QDir(installed()).filePath(path);
    QVERIFY2(m_installError.isEmpty(), qPrintable(m_installError));
    QVERIFY2(QFileInfo(file).isFile(), qPrintable(path));
    if (imageSize.isValid())
        QCOMPARE(QImageReader(file).size(), imageSize);
    // Anything under bin/ must also be executable.
    if (path.startsWith(QLatin1String("bin/")))
        QVERIFY(QFileInfo(file).isExecutable());
}

void TestHelpInstall::installedProgramFindsItsPages()
{
    const QDir prefix(installed());
    QVERIFY2(m_installError.isEmpty(), qPrintable(m_installError));
    // Starting from the installed bin folder, the lookup must reach the share folder's pages, and
    // ohje.htm must be among them.
    const QString folder = WebAddresses::helpFolder(prefix.filePath(QStringLiteral("bin")));
    QCOMPARE(folder, prefix.filePath(QStringLiteral("share/zentrel/help")));
    QVERIFY(QFileInfo(QDir(folder).filePath(QStringLiteral("ohje.htm"))).isFile());
}

void TestHelpInstall::desktopEntryValidates()
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // Without the validator on the PATH, the slot is skipped rather than failed.
    if (tool.isEmpty())
        QSKIP("desktop-file-validate is not installed");
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    // The entry is validated from the source tree, not from the installed prefix.
    validate.start(tool, {QStringLiteral(ZENTREL_SOURCE_DIR "/packaging/zentrel.desktop")});
    QVERIFY(validate.waitForFinished(60000));
    const QString report = QString::fromLocal8Bit(validate.readAll());
    // Passing needs a zero exit and no output at all, so any printed warning fails the slot too.
    QVERIFY2(validate.exitCode() == 0 && report.trimmed().isEmpty(), qPrintable(report));
}

QTEST_GUILESS_MAIN(TestHelpInstall)
#include "tst_helpinstall.moc"
