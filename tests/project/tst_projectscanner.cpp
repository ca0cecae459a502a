// The quote scanner: which quotes give images, links and colours, their texts and places.
#include "project/projectscanner.h"

#include <QTest>

class TestProjectScanner : public QObject
{
    Q_OBJECT
private slots:
    void entries_data();
    void entries();
    void positionsSelectTheNames();
    void eachKindStopsAtTheLimit();
    void longTextTicks();
};

// Each row gives a text and the display strings expected for each kind. Entries are numbered
// separately within each kind.
void TestProjectScanner::entries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QStringList>("colours");
    const QStringList none;

    // Only the part after the last slash is shown.
    QTest::newRow("relative link") << QStringLiteral("<A HREF=\"sivut/uutiset.htm\">x</A>")
                                   << none << QStringList{"linkki 1: uutiset.htm"} << none;
    QTest::newRow("domain link") << QStringLiteral("<A HREF=\"http://www.yritys.fi\">")
                                 << none << QStringList{"linkki 1: www.yritys.fi"} << none;
    // A colon also ends the part before the name, so "mailto:" is dropped.
    QTest::newRow("colon before name") << QStringLiteral("<A HREF=\"mailto:posti.com\">")
                                       << none << QStringList{"linkki 1: posti.com"} << none;
    // The name has 40 characters; the first 10, a to j, are dropped and the last 30 kept.
    QTest::newRow("long link cut to 30")
        << QStringLiteral("<A HREF=\"abcdefghijklmnopqrstuvwxyz0123456789.htm\">")
        << none << QStringList{"linkki 1: klmnopqrstuvwxyz0123456789.htm"} << none;
    // With no opening quote before it, the name runs from the start of the text.
    QTest::newRow("link at text start") << QStringLiteral("a.asp\"") << none
                                        << QStringList{"linkki 1: a.asp"} << none;
    // Backslashes separate folders just as slashes do, leaving only talo.jpg.
    QTest::newRow("image with backslashes") << QStringLiteral("<IMG SRC=\"C:\\kuvat\\talo.jpg\">")
                                            << QStringList{"kuva 1: talo.jpg"} << none << none;
    QTest::newRow("image name keeps blanks") << QStringLiteral("<IMG SRC=\"oma kuva.GIF\">")
                                             << QStringList{"kuva 1: oma kuva.GIF"} << none << none;
    // Duplicates are not merged. Each occurrence gets its own number, and the folder is dropped
    // from the second.
    QTest::newRow("same image twice")
        << QStringLiteral("<IMG SRC=\"a.gif\"><IMG SRC=\"kuvat/a.gif\">")
        << QStringList{"kuva 1: a.gif", "kuva 2: a.gif"} << none << none;
    // Endings must match exactly. .gif and .GIF count but .Gif does not; .htm counts but .Htm and
    // .html do not; .jpeg is none of them.
    QTest::newRow("unrecognised endings")
        << QStringLiteral("<IMG SRC=\"kuva.jpeg\"><IMG SRC=\"x.Gif\"><A HREF=\"s.html\"><A HREF=\"s.Htm\">")
        << none << none << none;
    // A colour is shown with its attribute name and the quoted value.
    QTest::newRow("background colour") << QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\">") << none << none
                                       << QStringList{"hex 1: BGCOLOR=\"#FFFFFF\""};
    QTest::newRow("colour after tag start") << QStringLiteral("<FONT COLOR=\"#FF0000\">x</FONT>")
                                            << none << none << QStringList{"hex 1: COLOR=\"#FF0000\""};
    // A colour needs a closing quote, exactly six digits and only hex characters; this row and the
    // next ones each break one of these rules.
    QTest::newRow("colour without closing quote") << QStringLiteral("<FONT COLOR=\"#FF0000>")
                                                  << none << none << none;
    QTest::newRow("colour with five digits") << QStringLiteral("<FONT COLOR=\"#FF000\">")
                                             << none << none << none;
    // A '#' that starts a link target is not a colour.
    QTest::newRow("anchor is no colour") << QStringLiteral("<A HREF=\"#sivu01\">x</A>")
                                         << none << none << none;
    QTest::newRow("non-hex digits") << QStringLiteral("<FONT COLOR=\"#FFFN\"><P CLASS=\"#GG00FF\">")
                                    << none << none << none;
    // Lower-case hex digits count.
    QTest::newRow("lower-case digits") << QStringLiteral("<FONT COLOR=\"#ff00aa\">")
                                       << none << none << QStringList{"hex 1: COLOR=\"#ff00aa\""};
    QTest::newRow("mixed in order")
        << QStringLiteral("<BODY TEXT=\"#000000\">\r\n<A HREF=\"koti.htm\"><IMG SRC=\"k.bmp\"></A>"
                          "\r\n<A HREF=\"www.x.org\">")
        << QStringList{"kuva 1: k.bmp"} << QStringList{"linkki 1: koti.htm", "linkki 2: www.x.org"}
        << QStringList{"hex 1: TEXT=\"#000000\""};
    QTest::newRow("no quotes") << QStringLiteral("<P>teksti.htm</P>") << none << none << none;
    // An empty text gives three empty lists.
    QTest::newRow("empty") << QString() << none << none << none;
}

static QStringList displays(const QList<ProjectEntry> &entries)
{
    QStringList out;
    for (const ProjectEntry &e : entries)
        out.append(e.display);
    return out;
}

void TestProjectScanner::entries()
{
    QFETCH(QString, text);
    ProjectScanner scanner;
    scanner.scan(text);
    QTEST(displays(scanner.images()), "images");
    QTEST(displays(scanner.links()), "links");
    QTEST(displays(scanner.colours()), "colours");
}

// Positions are counted in the text as given, CR characters included. They select only the name
// or, for a colour, only the six digits after '#', while name keeps the whole attribute.
void TestProjectScanner::positionsSelectTheNames()
{
    const QString text = QStringLiteral(
        "<HTML>\r\n<BODY BGCOLOR=\"#00FF7F\">\r\n<A HREF=\"../sivut/uutiset.htm\">\r\n"
        "<IMG SRC=\"kuvat/talo.jpg\"></A>\r\n</BODY>");
    ProjectScanner scanner;
    scanner.scan(text);
    QCOMPARE(scanner.images().size(), 1);
    QCOMPARE(scanner.links().size(), 1);
    QCOMPARE(scanner.colours().size(), 1);
    const ProjectEntry image = scanner.images().first();
    QCOMPARE(text.mid(image.position, image.length), QStringLiteral("talo.jpg"));
    QCOMPARE(image.name, QStringLiteral("talo.jpg"));
    const ProjectEntry link = scanner.links().first();
    QCOMPARE(text.mid(link.position, link.length), QStringLiteral("uutiset.htm"));
    const ProjectEntry colour = scanner.colours().first();
    QCOMPARE(text.mid(colour.position, colour.length), QStringLiteral("00FF7F"));
    // colourCode gives back those same six digits.
    QCOMPARE(ProjectScanner::colourCode(colour), QStringLiteral("00FF7F"));
    QCOMPARE(colour.name, QStringLiteral("BGCOLOR=\"#00FF7F\""));
}

void TestProjectScanner::eachKindStopsAtTheLimit()
{
    QString text;
    // Five more images than the limit, all placed before the only link.
    for (int i = 1; i <= ProjectScanner::MaxEntries + 5; ++i)
        text += QStringLiteral("<IMG SRC=\"k%1.gif\">").arg(i);
    text += QStringLiteral("<A HREF=\"loppu.htm\">");
    ProjectScanner scanner;
    scanner.scan(text);
    QCOMPARE(scanner.images().size(), ProjectScanner::MaxEntries);
    // The last kept entry is number 1000, so the first MaxEntries images are kept and the five
    // after them dropped.
    QCOMPARE(scanner.images().last().display, QStringLiteral("kuva 1000: k1000.gif"));
    // A full kind does not stop the others.
    QCOMPARE(displays(scanner.links()), QStringList{"linkki 1: loppu.htm"});
}

void TestProjectScanner::longTextTicks()
{
    // Two quotes a line: the waiting window gets a turn every so many quotes.
    const QString line = QStringLiteral("<FONT COLOR=\"#FF0000\">x</FONT>\r\n");
    ProjectScanner scanner;
    int ticks = 0;
    // 2 × QuotesPerTick lines hold 4 × QuotesPerTick quotes, and one tick comes per QuotesPerTick
    // of them, giving four. These lines also hold at least as many colours as the limit, so the
    // list stops at MaxEntries.
    scanner.scan(line.repeated(ProjectScanner::QuotesPerTick * 2), [&ticks] { ++ticks; });
    QCOMPARE(ticks, 4);
    QCOMPARE(scanner.colours().size(), ProjectScanner::MaxEntries);
    ticks = 0;
    // QuotesPerTick / 2 − 1 lines hold at most QuotesPerTick − 2 quotes, fewer than one tick's
    // worth, so no tick comes.
    scanner.scan(line.repeated(ProjectScanner::QuotesPerTick / 2 - 1), [&ticks] { ++ticks; });
    QCOMPARE(ticks, 0);
}

QTEST_GUILESS_MAIN(TestProjectScanner)
#include "tst_projectscanner.moc"
