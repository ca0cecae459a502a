// The file list's name mask, folder paths and column texts.
#include "filemanager/fileentrytext.h"
#include "filemanager/filemask.h"
#include "filemanager/filetypes.h"
#include "controls/folderpath.h"
#include "controls/drivelist.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Data-driven checks of FileMask matching and its pattern list, the FileTypes table, the
// FolderPath helpers, FileEntryText::size and DriveList root lookup. The class has no fields, so
// no state passes from one slot to the next.
class TestFileMask : public QObject
{
    Q_OBJECT
private slots:
    void matches_data();
    void matches();
    void patternsAreLowerSortedUnique();
    void fileTypes();
    void folderPaths();
    void existingAncestor();
    void sizeText_data();
    void sizeText();
    void rootOf();
};

// Each row gives a mask, a name and the expected result. The rows show that matching ignores case
// and that a mask with no star must equal the whole name. Pieces between stars must occur in order
// without overlapping, and a semicolon list matches when any of its patterns does.
void TestFileMask::matches_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("match");
    QTest::newRow("htm") << "*.htm*" << "index.htm" << true;
    QTest::newRow("html") << "*.htm*" << "index.html" << true;
    QTest::newRow("upper case") << "*.htm*" << "INDEX.HTML" << true;
    QTest::newRow("htm elsewhere") << "*.htm*" << "htm.txt" << false;
    // *.* needs a dot somewhere in the name, so a dotless name such as README fails it, while the
    // bare * passes it.
    QTest::newRow("star.star hides dotless") << "*.*" << "README" << false;
    QTest::newRow("star.star dot") << "*.*" << "a.b" << true;
    QTest::newRow("star all") << "*" << "README" << true;
    // An empty mask behaves as *, so every name passes.
    QTest::newRow("empty mask is star") << "" << "anything" << true;
    QTest::newRow("txt") << "*.txt" << "muistio.txt" << true;
    // The last piece of *.txt is anchored at the end, so the .txt inside muistio.txt.bak does not
    // count.
    QTest::newRow("txt not prefix") << "*.txt" << "muistio.txt.bak" << false;
    // The last piece belongs at the end of the name, wherever it first occurs.
    QTest::newRow("repeated ending") << "*.txt" << "muistio.txt.txt" << true;
    // With *.jav, the name must end right after jav, so the longer extension .java fails.
    QTest::newRow("java not jav") << "*.jav" << "Main.java" << false;
    QTest::newRow("question") << "kuva?.gif" << "kuva1.gif" << true;
    // A question mark stands for exactly one character, never for none.
    QTest::newRow("question needs one") << "kuva?.gif" << "kuva.gif" << false;
    QTest::newRow("exact") << "index.htm" << "INDEX.htm" << true;
    QTest::newRow("exact longer") << "index.htm" << "index.html" << false;
    QTest::newRow("prefix anchored") << "a*" << "ba" << false;
    QTest::newRow("middle pieces in order") << "a*b*c" << "axbyc" << true;
    QTest::newRow("middle pieces out of order") << "a*c*b" << "axbyc" << false;
    // Pieces may not share characters. In aba, the leading ab and the trailing ba would both need
    // the middle b, so this mask needs a name of at least four characters.
    QTest::newRow("pieces overlap") << "ab*ba" << "aba" << false;
    // The trailing semicolon adds no pattern, and a.txt is caught by the second item.
    QTest::newRow("list second") << "*.doc;*.txt;" << "a.txt" << true;
    QTest::newRow("list none") << "*.doc;*.txt" << "a.dat" << false;
    // A non-ASCII name still matches when the extension differs only in case.
    QTest::newRow("scandinavian") << "*.HTM" << "ÄÖ.htm" << true;
}

void TestFileMask::matches()
{
    QFETCH(QString, mask);
    QFETCH(QString, name);
    QFETCH(bool, match);
    // A fresh FileMask is built for each row.
    QCOMPARE(FileMask(mask).matches(name), match);
}

void TestFileMask::patternsAreLowerSortedUnique()
{
    // Patterns are lower-cased, so *.TXT and *.txt collapse into one entry. Empty items between
    // semicolons are dropped, and the result is sorted, which puts *.htm before *.txt.
    QCOMPARE(FileMask(QStringLiteral("*.TXT;*.htm;*.txt;;")).patterns(),
             (QStringList{QStringLiteral("*.htm"), QStringLiteral("*.txt")}));
    // A mask made only of separators keeps no pattern and reads back as *, the same as an empty
    // mask.
    QCOMPARE(FileMask(QStringLiteral(";")).text(), QStringLiteral("*"));
}

void TestFileMask::fileTypes()
{
    // The table has seven rows, indexed 0 to 6. The check at index 7 shows that reading past the
    // end gives an empty mask.
    QCOMPARE(FileTypes::count(), 7);
    // A label can name more patterns than its mask holds. The HTML row shows *.htm and *.html, but
    // it filters with the single *.htm*, which the matches rows show covers both.
    QCOMPARE(FileTypes::label(0), QStringLiteral("HTML-dokumentit (*.htm) (*.html)"));
    QCOMPARE(FileTypes::mask(0), QStringLiteral("*.htm*"));
    QCOMPARE(FileTypes::label(5), QStringLiteral("JAVA-tiedosto (*.java)"));
    QCOMPARE(FileTypes::label(FileTypes::AllFiles), QStringLiteral("Kaikki tiedostot (*.*)"));
    QCOMPARE(FileTypes::mask(FileTypes::AllFiles), QStringLiteral("*.*"));
    QVERIFY(FileTypes::mask(7).isEmpty());
}

void TestFileMask::folderPaths()
{
    // withSlash collapses doubled slashes and ends the path with exactly one slash. The root stays
    // a single slash.
    QCOMPARE(FolderPath::withSlash(QStringLiteral("/home/x")), QStringLiteral("/home/x/"));
    QCOMPARE(FolderPath::withSlash(QStringLiteral("/home//x/")), QStringLiteral("/home/x/"));
    QCOMPARE(FolderPath::withSlash(QStringLiteral("/")), QStringLiteral("/"));
    // parent drops the last component, with or without a trailing slash, and returns the result
    // with a slash. The root has no parent, so it gives an empty string.
    QCOMPARE(FolderPath::parent(QStringLiteral("/home/x/")), QStringLiteral("/home/"));
    QCOMPARE(FolderPath::parent(QStringLiteral("/home")), QStringLiteral("/"));
    QVERIFY(FolderPath::parent(QStringLiteral("/")).isEmpty());
    QVERIFY(FolderPath::isValidName(QStringLiteral("Uusi kansio")));
    // Empty names, blank names, the two dot names and any name holding a slash are refused. The
    // failure message shows the offending name.
    for (const char *bad : {"", "  ", ".", "..", "a/b"})
        QVERIFY2(!FolderPath::isValidName(QString::fromLatin1(bad)), bad);
}

void TestFileMask::existingAncestor()
{
    QTemporaryDir dir;
    const QString base = FolderPath::withSlash(dir.path());
    QVERIFY(QDir().mkpath(base + QStringLiteral("a/b")));
    // An existing folder comes back as itself, ending in a slash.
    QCOMPARE(FolderPath::existingOrAncestor(base + QStringLiteral("a/b"), QStringLiteral("/")),
             base + QStringLiteral("a/b/"));
    // For a missing path, the nearest existing ancestor is returned. Here a/gone/deeper walks up
    // past gone and stops at a/.
    QCOMPARE(FolderPath::existingOrAncestor(base + QStringLiteral("a/gone/deeper"), QStringLiteral("/")),
             base + QStringLiteral("a/"));
    // An old Windows path leads nowhere here: the fallback.
    QCOMPARE(FolderPath::existingOrAncestor(QStringLiteral("C:\\"), base), base);
    // An empty path also yields the fallback.
    QCOMPARE(FolderPath::existingOrAncestor(QString(), base), base);
}

void TestFileMask::sizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    // Sizes are whole units of 1024 bytes, rounded up. So 0 gives 0, 1 byte gives 1, 2048 gives 2
    // and 2049 gives 3.
    QTest::newRow("empty") << qint64(0) << QStringLiteral("0 kt");
    QTest::newRow("one byte") << qint64(1) << QStringLiteral("1 kt");
    QTest::newRow("exact") << qint64(2048) << QStringLiteral("2 kt");
    QTest::newRow("rounds up") << qint64(2049) << QStringLiteral("3 kt");
    // 12345678 / 1024 is about 12056.3, which rounds up to 12057. The thousands are grouped with a
    // no-break space (U+00A0).
    QTest::newRow("groups") << qint64(12345678) << QStringLiteral("12\u00A0057 kt");
}

void TestFileMask::sizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(FileEntryText::size(bytes), text);
}

void TestFileMask::rootOf()
{
    // All roots end in a slash. The rows show three rules: the more specific root wins over /, a
    // root must match whole path components (/mnt/usbx is not under /mnt/usb/), and a path equal
    // to a root without its slash still belongs to that root.
    const QStringList roots{QStringLiteral("/"), QStringLiteral("/mnt/usb/"), QStringLiteral("/mnt/u/")};
    QCOMPARE(DriveList::rootOf(QStringLiteral("/mnt/usb/kuvat"), roots), QStringLiteral("/mnt/usb/"));
    QCOMPARE(DriveList::rootOf(QStringLiteral("/mnt/usbx"), roots), QStringLiteral("/"));
    QCOMPARE(DriveList::rootOf(QStringLiteral("/mnt/u"), roots), QStringLiteral("/mnt/u/"));
    // mounts() takes no list, so it reads the running system, and / must come first in what it
    // returns.
    QCOMPARE(DriveList::mounts().first().path, QStringLiteral("/"));
}

QTEST_GUILESS_MAIN(TestFileMask)
#include "tst_filemask.moc"
