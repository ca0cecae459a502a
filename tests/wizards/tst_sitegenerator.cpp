// The pages of a generated site, compared byte for byte with the expected files in
// golden/, and how writing them stops at the first page that cannot be written.
#include "wizards/sitegenerator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using Setup = std::function<void(SiteValues &)>;
// Registering the std::function type lets it be a QTest data column and pass through QFETCH.
Q_DECLARE_METATYPE(Setup)

namespace {

// A fixed time and locale keep anything dated or localised the same on every run, so pages can
// match the golden files byte for byte.
const QDateTime Now(QDate(2026, 12, 12), QTime(21, 46, 38));
const QLocale Finnish(QLocale::Finnish, QLocale::Finland);

// Returns the file's bytes, or an empty array if it cannot be opened, so a missing page reads the
// same as an empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Fills only the first link with a description and an address; the other links keep their
// defaults.
void exampleLink(SiteValues &v)
{
    v.links[0] = {QStringLiteral("Tässä on esimerkki:"), QStringLiteral("www.example.com")};
}

// A framed site with a title and text, the example link and two own pages.
Setup framed(SiteValues::Layout layout, bool visible)
{
    // Captures by value, so the returned setup can be stored in a data row and run later.
    return [layout, visible](SiteValues &v) {
        v.layout = layout;
        v.framesVisible = visible;
        v.title = QStringLiteral("Tervetuloa");
        v.text = QStringLiteral("Hei");
        exampleLink(v);
        // Only own pages 0 and 2 are switched on, and the expected page lists show each one
        // written as a page named after it.
        v.ownPages[0] = {true, QStringLiteral("Kuvat")};
        v.ownPages[2] = {true, QStringLiteral("Oma3")};
    };
}

// Returns a setup that sets the font face, the typed point size and the three style flags, plus a
// short title, text and one link, so the rows differ only in size and style.
Setup styled(const char *size, bool bold, bool italic, bool underline)
{
    return [=](SiteValues &v) {
        v.fontFace = QStringLiteral("Verdana");
        v.fontSize = QLatin1String(size);
        v.bold = bold;
        v.italic = italic;
        v.underline = underline;
        v.title = QStringLiteral("Otsikko");
        v.text = QStringLiteral("Teksti");
        v.links[0] = {QStringLiteral("Linkki"), QStringLiteral("www.example.com")};
    };
}

} // namespace

class TestSiteGenerator : public QObject
{
    Q_OBJECT
private slots:
    void pagesMatchExpectedFiles_data();
    void pagesMatchExpectedFiles();
    void writingStops_data();
    void writingStops();
};

// Each row names a setup applied to default SiteValues and the pages the generator must produce,
// in order; the row's data tag is also the name of its golden subfolder.
void TestSiteGenerator::pagesMatchExpectedFiles_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("pages");
    const QStringList index{QStringLiteral("Index.htm")};
    const QStringList framedPages{"Index.htm", "Main.htm", "Titles.htm", "Links.htm", "Kuvat.htm", "Oma3.htm"};

    // The wizard's defaults without frames, the first link's description emptied.
    QTest::newRow("example") << Setup([](SiteValues &) {}) << index;
    QTest::newRow("defaults") << Setup(exampleLink) << index;
    QTest::newRow("frames1") << framed(SiteValues::Layout::Frames1, true) << framedPages;
    QTest::newRow("frames2") << framed(SiteValues::Layout::Frames2, false) << framedPages;
    // The third frame layout adds Up.htm between Links.htm and the own pages.
    QTest::newRow("frames3") << framed(SiteValues::Layout::Frames3, true)
                             << QStringList{"Index.htm", "Main.htm", "Titles.htm", "Links.htm",
                                            "Up.htm", "Kuvat.htm", "Oma3.htm"};
    QTest::newRow("pictures_and_colours") << Setup([](SiteValues &v) {
        v.background = QColor(0xFF, 0xFF, 0xE0);
        v.backgroundImage = QStringLiteral("/kuvat/tausta.jpg");
        v.startImage = QStringLiteral("/kuvat/alku.gif");
        v.textColour = QColor(0x80, 0x00, 0x00);
        v.link = Qt::darkGreen;
        v.visitedLink = QColor(0x80, 0x00, 0x80);
        v.activeLink = Qt::red;
    }) << index;
    // Sizes in points: 10 and 6 are halves rounded upwards, 14 too.
    QTest::newRow("bold_italic") << styled("10", true, true, false) << index;
    QTest::newRow("bold") << styled("12", true, false, false) << index;
    QTest::newRow("italic") << styled("6", false, true, false) << index;
    QTest::newRow("bold_underline") << styled("14", true, false, true) << index;
    QTest::newRow("title_size_typed") << Setup([](SiteValues &v) {
        v.title = QStringLiteral("Iso otsikko");
        v.titleSize = QStringLiteral("6");
    }) << index;
    QTest::newRow("addresses") << Setup([](SiteValues &v) {
        // Covers an address with a secure scheme, one without any scheme, mailto, an upper-case
        // scheme and an empty address.
        v.links = {{{QStringLiteral("Suojattu"), QStringLiteral("https://x.fi")},
                    {QStringLiteral("Ilman"), QStringLiteral("www.x.fi")},
                    {QStringLiteral("Posti"), QStringLiteral("mailto:posti@x.fi")},
                    {QStringLiteral("Tiedostot"), QStringLiteral("FTP://ftp.x.fi")},
                    {QStringLiteral("Tyhjä"), QString()}}};
    }) << index;
    // Line breaks of every kind, a no-break space, and characters beyond Windows-1252.
    QTest::newRow("text_lines") << Setup([](SiteValues &v) {
        // CR LF, a lone LF and U+2029 are three kinds of line break; the emoji lies outside the
        // Basic Multilingual Plane and needs a surrogate pair, hence fromUcs4.
        v.text = QStringLiteral("Ensimmäinen\u00a0rivi\nToinen rivi\r\n\u2029Kolmas €, \u2192 ja ")
            + QString::fromUcs4(U"\U0001F600");
    }) << index;
}

void TestSiteGenerator::pagesMatchExpectedFiles()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, pages);
    SiteValues values;
    setup(values);

    SiteGenerator generator;
    // Pages are built in memory first; their names are checked before anything is written.
    generator.build(values, Now, Finnish);
    QStringList names;
    for (const SiteGenerator::Page &page : generator.pages())
        names << page.name;
    QCOMPARE(names, pages);

    QTemporaryDir dir;
    const SiteGenerator::WriteResult result = generator.write(dir.path());
    QVERIFY2(result.ok(), qPrintable(result.reason));
    // written counts pages, so it must equal the number of expected pages.
    QCOMPARE(result.written, pages.size());
    // Nothing else is left in the folder, such as temporary files.
    QStringList written = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QStringList expectedFiles = pages;
    written.sort();
    expectedFiles.sort();
    QCOMPARE(written, expectedFiles);

    // QFINDTESTDATA locates the golden folder for the test; each data row has its own subfolder
    // named by its tag.
    const QString golden = QFINDTESTDATA("golden") + QLatin1Char('/') + QLatin1String(QTest::currentDataTag());
    for (const QString &name : pages) {
        const QByteArray expected = readAll(golden + QLatin1Char('/') + name);
        // A missing golden file would read as empty and could match an empty page, so its presence
        // is checked first.
        QVERIFY2(!expected.isEmpty(), qPrintable(golden + QLatin1Char('/') + name));
        QCOMPARE(readAll(dir.filePath(name)), expected);
    }
}

// Each row: a folder relative to the temporary folder, a page name to block with a folder, how
// many pages must be written, and the page expected to fail, empty when none should.
void TestSiteGenerator::writingStops_data()
{
    QTest::addColumn<QString>("subfolder");
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("failedAt");
    // The folder does not exist, so the first page fails and nothing is written.
    QTest::newRow("missing folder") << QStringLiteral("puuttuu") << QString() << 0
                                    << QStringLiteral("Index.htm");
    // A folder in the way of the third page: the two before it stay written.
    QTest::newRow("page name taken") << QString() << QStringLiteral("Titles.htm") << 2
                                     << QStringLiteral("Titles.htm");
    // A final "/" doubles the separator, which the file system takes; old pages are replaced.
    QTest::newRow("folder with final slash") << QStringLiteral("/") << QString() << 6 << QString();
}

// Writes the Frames1 site, pages Index, Main, Titles, Links, Kuvat and Oma3, into a folder
// arranged by the row, then checks the count, the reported failure and each file on disk.
void TestSiteGenerator::writingStops()
{
    QFETCH(QString, subfolder);
    QFETCH(QString, blocker);
    QFETCH(int, written);
    QFETCH(QString, failedAt);
    QTemporaryDir dir;
    if (!blocker.isEmpty())
        QVERIFY(QDir(dir.path()).mkdir(blocker));
    {
        // An old Index.htm that does not end like a generated page, so the checks below can tell
        // whether it was replaced.
        QFile old(dir.filePath(QStringLiteral("Index.htm")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("vanha sivu\r\n");
    }
    // A subfolder starting with "/" is appended to the path as it is, an empty one means the
    // temporary folder itself, and anything else is a name inside it.
    const QString folder = subfolder.startsWith(QLatin1Char('/'))
                               ? dir.path() + subfolder
                               : (subfolder.isEmpty() ? dir.path() : dir.filePath(subfolder));

    SiteValues values;
    framed(SiteValues::Layout::Frames1, true)(values);
    SiteGenerator generator;
    generator.build(values, Now, Finnish);
    const SiteGenerator::WriteResult result = generator.write(folder);

    QCOMPARE(result.written, written);
    // ok() and an empty failedAt are expected together.
    QCOMPARE(result.ok(), failedAt.isEmpty());
    if (!failedAt.isEmpty()) {
        // The failing path is reported as the folder, one "/" and the page name.
        QCOMPARE(result.failedPath, folder + QLatin1Char('/') + failedAt);
        QVERIFY(!result.reason.isEmpty());
    }
    // Exactly the pages before the failure were written, each whole.
    for (int i = 0; i < generator.pages().size(); ++i) {
        const SiteGenerator::Page &page = generator.pages().at(i);
        const QString path = dir.filePath(page.name);
        // The blocking folder is not a file and has nothing to read.
        if (page.name == blocker)
            continue;
        // For "page name taken", pages 0 and 1 must end in "</HTML>" and CR LF and the later ones
        // must not; for "missing folder" the old Index.htm stays, so it does not end that way
        // either.
        const bool expectWritten = i < written;
        QCOMPARE(readAll(path).endsWith("</HTML>\r\n"), expectWritten);
    }
    // Writing must not create the missing folder.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("puuttuu"))));
}

QTEST_APPLESS_MAIN(TestSiteGenerator)
#include "tst_sitegenerator.moc"
