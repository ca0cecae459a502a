// The product's own pages: the user guide names every command of the main menus and every
// key of the quick-help page, taken from the real main window, and every local link and
// anchor of the pages resolves.
#include "support/mainwindowtest.h"

#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

namespace {

// These pages are required to be readable by initTestCase, and their links are checked.
const QStringList Pages = {QStringLiteral("index.htm"), QStringLiteral("ohje.htm"),
                           QStringLiteral("linkit.htm")};

QString helpPath(const QString &name)
{
    // Pages are read from the folder that the build fixes at compile time.
    return QDir(QStringLiteral(ZENTREL_HELP_DIR)).filePath(name);
}

// Returns an empty string when the page cannot be opened, which initTestCase treats as missing.
// The content is read as UTF-8.
QString readPage(const QString &name)
{
    QFile f(helpPath(name));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// "&Avaa..." as the menu shows it: "Avaa...".
QString withoutAccelerator(const QString &caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An ampersand is dropped and the character after it is kept as it is. So && becomes one
        // &, and "&Avaa..." becomes "Avaa...". A lone & at the end stays, because no character
        // follows it.
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out += caption.at(i);
    }
    return out;
}

QString plainText(const QString &html)
{
    // Parsing the fragment turns tags and entities into what a reader sees. Runs of whitespace
    // then collapse to single spaces, so line breaks in the source do not matter.
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// The guide's texts inside the given element, as a reader sees them.
QStringList markedTexts(const QString &opening, const QString &closing)
{
    // The non-greedy capture ends at the nearest closing tag. DotMatchesEverything lets a marked
    // text run across lines.
    const QRegularExpression pattern(opening + QStringLiteral("(.*?)") + closing,
                                     QRegularExpression::DotMatchesEverythingOption);
    QStringList out;
    for (const QRegularExpressionMatch &m : pattern.globalMatch(readPage(QStringLiteral("ohje.htm"))))
        out << plainText(m.captured(1));
    return out;
}

// Commands are marked as such, so a word that merely occurs in the text does not count.
QStringList guideCommands()
{
    return markedTexts(QStringLiteral("<span class=\"komento\">"), QStringLiteral("</span>"));
}

QStringList guideKeys()
{
    return markedTexts(QStringLiteral("<kbd>"), QStringLiteral("</kbd>"));
}

bool containsIgnoringCase(const QStringList &list, const QString &text)
{
    return list.contains(text, Qt::CaseInsensitive);
}

// Values of the given attributes in the page's tags (not in its text, where an example
// such as <code>&lt;A href=""&gt;</code> has them too).
QStringList attributeValues(const QString &html, const QString &attributes)
{
    // Only the insides of tags are scanned, and the tag pattern stops at the first >. Values are
    // collected only when they are in double quotes.
    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    const QRegularExpression attribute(QStringLiteral("\\b(%1)=\"([^\"]*)\"").arg(attributes));
    QStringList out;
    for (const QRegularExpressionMatch &t : tag.globalMatch(html)) {
        for (const QRegularExpressionMatch &m : attribute.globalMatch(t.captured()))
            out << m.captured(2);
    }
    return out;
}

} // namespace

// Loads the pages and one main window, then builds one data row per menu command and per
// quick-help key. That way each missing entry fails on its own row.
class TestHelpPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void menuCommandsInGuide_data();
    void menuCommandsInGuide();
    void quickHelpKeysInGuide_data();
    void quickHelpKeysInGuide();
    void localLinksResolve_data();
    void localLinksResolve();

private:
    void addMenuRows(QMenu *menu, const QString &path);
    // The main window fixture, created in initTestCase once the pages are known to be readable.
    // The _data slots read the real menus and quick-help text from it.
    std::unique_ptr<AppFixture> f;
};

void TestHelpPages::initTestCase()
{
    for (const QString &page : Pages)
        QVERIFY2(!readPage(page).isEmpty(), qPrintable(helpPath(page)));
    f = std::make_unique<AppFixture>();
}

// Adds a row for each action that has text, named by its path of captions joined with >. It
// recurses into submenus, so a submenu's title and its commands each get a row.
void TestHelpPages::addMenuRows(QMenu *menu, const QString &path)
{
    for (QAction *a : menu->actions()) {
        if (a->isSeparator() || a->text().isEmpty())
            continue;
        const QString caption = withoutAccelerator(a->text());
        const QString row = path + QStringLiteral(" > ") + caption;
        // The same caption in two menus still gets two distinct row names, because the name
        // carries the whole path.
        QTest::newRow(qPrintable(row)) << caption;
        if (a->menu())
            addMenuRows(a->menu(), row);
    }
}

void TestHelpPages::menuCommandsInGuide_data()
{
    QTest::addColumn<QString>("caption");
    TMainForm *w = mainForm(*f);
    for (QAction *top : w->menuBar()->actions()) {
        const QString caption = withoutAccelerator(top->text());
        // Each top-level menu title is a row of its own, ahead of its contents.
        QTest::newRow(qPrintable(caption)) << caption;
        addMenuRows(top->menu(), caption);
    }
    // The view menu: the main window's own context menu with the function keys.
    auto *view = w->findChild<QMenu *>(QStringLiteral("PopupMenu5"));
    QVERIFY(view);
    addMenuRows(view, QStringLiteral("näkymävalikko"));
}

void TestHelpPages::menuCommandsInGuide()
{
    QFETCH(QString, caption);
    // The guide is parsed once for all rows. Commands must match exactly, including case, unlike
    // the key check below.
    static const QStringList commands = guideCommands();
    QVERIFY2(commands.contains(caption),
             qPrintable(QStringLiteral("ohje.htm does not name the command \"%1\" "
                                       "(class=\"komento\")").arg(caption)));
}

void TestHelpPages::quickHelpKeysInGuide_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("meaning");
    // Lines holding " : " read as key, then meaning. Any other line that ends in a colon starts a
    // section, and its text prefixes the names of the rows that follow.
    const QStringList lines = mainForm(*f)->RichEdit2->toPlainText().split(QLatin1Char('\n'));
    QString section;
    int rows = 0;
    for (const QString &line : lines) {
        const qsizetype colon = line.indexOf(QStringLiteral(" : "));
        if (colon < 0) {
            if (line.endsWith(QLatin1Char(':')))
                section = line;
            continue;
        }
        const QString key = line.left(colon).trimmed();
        QTest::newRow(qPrintable(section + QLatin1Char(' ') + key))
            << key << line.mid(colon + 3).trimmed();
        ++rows;
    }
    // An empty quick-help page would yield no rows, and the test would pass with nothing checked.
    QVERIFY2(rows > 0, "the quick-help page lists no keys");
}

void TestHelpPages::quickHelpKeysInGuide()
{
    QFETCH(QString, key);
    QFETCH(QString, meaning);
    static const QStringList keys = guideKeys();
    // Both lookups ignore case. The meaning only has to appear somewhere in the guide's plain
    // text, not next to its key.
    static const QString text = plainText(readPage(QStringLiteral("ohje.htm")));
    QVERIFY2(containsIgnoringCase(keys, key),
             qPrintable(QStringLiteral("ohje.htm has no <kbd>%1</kbd>").arg(key)));
    QVERIFY2(text.contains(meaning, Qt::CaseInsensitive),
             qPrintable(QStringLiteral("ohje.htm does not say what %1 does (\"%2\")").arg(key, meaning)));
}

void TestHelpPages::localLinksResolve_data()
{
    QTest::addColumn<QString>("page");
    for (const QString &page : Pages)
        QTest::newRow(qPrintable(page)) << page;
}

void TestHelpPages::localLinksResolve()
{
    QFETCH(QString, page);
    const QString html = readPage(page);

    const QStringList ids = attributeValues(html, QStringLiteral("id"));
    // Every id must occur only once, so no anchor is ambiguous.
    for (const QString &id : ids)
        QVERIFY2(ids.count(id) == 1, qPrintable(QStringLiteral("id \"%1\" twice").arg(id)));

    int local = 0;
    // Both link targets and embedded sources are checked.
    for (const QString &ref : attributeValues(html, QStringLiteral("href|src"))) {
        const QUrl url(ref);
        QVERIFY2(url.isValid(), qPrintable(ref));
        // A link with a scheme is external. Only http and https are allowed, and such links are
        // not followed.
        if (!url.scheme().isEmpty()) {
            QVERIFY2(url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"),
                     qPrintable(ref));
            continue;
        }
        ++local;
        // Pages link to each other by name only: the folder moves when it is installed.
        const QString target = url.path().isEmpty() ? page : url.path();
        QVERIFY2(!target.contains(QLatin1Char('/')), qPrintable(ref));
        QVERIFY2(QFileInfo(helpPath(target)).isFile(), qPrintable(ref + QStringLiteral(": no such file")));
        if (url.hasFragment()) {
            // Anchors are resolved only in .htm pages, the only targets whose ids are read.
            QVERIFY2(target.endsWith(QLatin1String(".htm")), qPrintable(ref));
            const QStringList targetIds = attributeValues(readPage(target), QStringLiteral("id"));
            QVERIFY2(targetIds.contains(url.fragment()),
                     qPrintable(ref + QStringLiteral(": no such anchor")));
        }
    }
    // A page with no local link fails, so each page in Pages must link somewhere locally.
    QVERIFY2(local > 0, "no local links found");
}

QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
