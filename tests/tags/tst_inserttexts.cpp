// The generated texts of the insert commands and the RGB calculator's codes.
#include "tags/inserttexts.h"
#include "tags/rgbcode.h"

#include <QTest>
#include <QTimeZone>

// Qt Test runs each slot once, except those with a matching _data slot, which it runs once per row
// added there, fetching the row's columns by name.
class TestInsertTexts : public QObject
{
    Q_OBJECT
private slots:
    void metaBlock();
    void metaPosition_data();
    void metaPosition();
    void mailLink();
    void dateAndTime_data();
    void dateAndTime();
    void logoLink();
    void rgbCodes();
    void rgbParse_data();
    void rgbParse();
};

// The four inputs fill the description, Author, Title and keywords lines in that order, while the
// robots line is always "all"; the block opens with two CRLF pairs and its last line has no line
// break after it.
void TestInsertTexts::metaBlock()
{
    // Values go in as they stand, quotes included.
    QCOMPARE(InsertTexts::metaBlock({QStringLiteral("Kuvaus"), QStringLiteral("Tekijä"),
                                     QStringLiteral("Nimi \"x\""), QStringLiteral("a, b")}),
             QStringLiteral("\r\n\r\n"
                            "<META name=\"description\" content=\"Kuvaus\">\r\n"
                            "<META name=\"Author\" content=\"Tekijä\">\r\n"
                            "<META name=\"Title\" content=\"Nimi \"x\"\">\r\n"
                            "<META name=\"keywords\" content=\"a, b\">\r\n"
                            "<META name=\"robots\" content=\"all\">"));
}

// The position is the index just past the '>' closing the html tag, where the meta block goes, or
// -1 when no such tag is found.
void TestInsertTexts::metaPosition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");

    // "<HTML>" is six characters, so the block goes at 6, before the line breaks.
    QTest::newRow("skeleton") << QStringLiteral("<HTML>\r\n\r\n<HEAD>") << 6;
    QTest::newRow("lower case") << QStringLiteral("<html>\r\n<head>") << 6;
    // The name must be all upper or all lower case.
    QTest::newRow("mixed case is not the tag") << QStringLiteral("<Html>\r\n<head>") << -1;
    // Two line-break characters plus "<HTML>" gives 8.
    QTest::newRow("after a line") << QStringLiteral("\r\n<HTML>") << 8;
    // The block goes after the whole tag, so its attributes stay intact.
    QTest::newRow("attributes") << QStringLiteral("<html lang=\"fi\">\r\n") << 16;
    // The HTML inside the doctype has no '<' right before it, so the match is the later tag: the
    // doctype is 50 characters, then 2 for the line break and 6 for "<HTML>", giving 58.
    QTest::newRow("doctype first")
        << QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n<HTML>") << 58;
    // The html inside the comment is skipped the same way: 13 characters of comment, 2 of line
    // break and 6 of tag give 21.
    QTest::newRow("comment first") << QStringLiteral("<!-- html -->\r\n<html>") << 21;
    // "<htmlx>" is passed over because the name goes on, so the match is the second tag at 9 + 6 =
    // 15.
    QTest::newRow("not a tag name") << QStringLiteral("<htmlx>\r\n<html>") << 15;
    QTest::newRow("none") << QStringLiteral("<P>Teksti</P>") << -1;
    QTest::newRow("empty") << QString() << -1;
    // A name at index 0 can have no '<' before it.
    QTest::newRow("first character not examined") << QStringLiteral("html>") << -1;
    // A name that is found still gives -1 when no '>' closes the tag.
    QTest::newRow("tag not closed") << QStringLiteral("<HTML") << -1;
    QTest::newRow("unclosed with attribute") << QStringLiteral("<HTML lang=fi") << -1;
    // The tag's name may begin at position 100 at the latest.
    QTest::newRow("begins at 100") << QString(99, QLatin1Char('x')) + QStringLiteral("<HTML>") << 105;
    // Here the '<' is at 100 and the name at 101, one past the limit; in the row above the name is
    // at 100 and the '>' at 104, giving 105.
    QTest::newRow("begins at 101") << QString(100, QLatin1Char('x')) + QStringLiteral("<HTML>") << -1;
}

void TestInsertTexts::metaPosition()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QCOMPARE(InsertTexts::metaPosition(text), position);
}

// The arguments are the address, subject, status-bar text and link text, and the subject goes into
// the link with its spaces as they are.
void TestInsertTexts::mailLink()
{
    QCOMPARE(InsertTexts::mailLink(QStringLiteral("erkki@example.com"),
                                   QStringLiteral("Syksyn toivotus"), QStringLiteral("Syksyjä vaan"),
                                   QStringLiteral("Hauskaa syksyä!")),
             QStringLiteral("<a href=\"mailto:erkki@example.com?subject=Syksyn toivotus\" "
                            "onMouseOver=\" window.status='Syksyjä vaan'; return true;\" "
                            "onMouseOut=\" window.status=''; return true;\">Hauskaa syksyä!</a>"));
    // Empty arguments still give the whole markup with empty parts.
    QCOMPARE(InsertTexts::mailLink({}, {}, {}, {}),
             QStringLiteral("<a href=\"mailto:?subject=\" onMouseOver=\" window.status=''; return "
                            "true;\" onMouseOut=\" window.status=''; return true;\"></a>"));
}

// Each row gives the expected date and time text for one locale and moment.
void TestInsertTexts::dateAndTime_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");

    const QLocale fi(QLocale::Finnish, QLocale::Finland);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QTimeZone utc = QTimeZone::utc();
    // No zone name: a page comment has no use for one.
    QTest::newRow("Finnish")
        << fi << QDateTime(QDate(2026, 12, 12), QTime(21, 46, 38), utc) << "12.12.2026" << "21.46.38";
    // Finnish hours have no leading zero, while minutes and seconds are padded to two digits.
    QTest::newRow("Finnish, single digits")
        << fi << QDateTime(QDate(2024, 3, 5), QTime(9, 5, 7), utc) << "5.3.2024" << "9.05.07";
    QTest::newRow("Finnish, midnight")
        << fi << QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0), utc) << "1.1.2000" << "0.00.00";
    // A moment in local time gives the same wall-clock text, so the time is not moved to another
    // zone before formatting.
    QTest::newRow("Finnish, local time")
        << fi << QDateTime(QDate(2026, 12, 12), QTime(21, 46, 38)) << "12.12.2026" << "21.46.38";
    // The American row uses a two-digit year and a 12-hour clock: 21:46:38 becomes 9:46:38 PM.
    QTest::newRow("American")
        << us << QDateTime(QDate(2026, 12, 12), QTime(21, 46, 38), utc) << "12/12/26" << "9:46:38 PM";
}

void TestInsertTexts::dateAndTime()
{
    QFETCH(QLocale, locale);
    QFETCH(QDateTime, moment);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QCOMPARE(InsertTexts::date(moment, locale), date);
    QCOMPARE(InsertTexts::time(moment, locale), time);
    QCOMPARE(InsertTexts::dateTime(moment, locale), date + QStringLiteral(" / ") + time);
}

void TestInsertTexts::logoLink()
{
    // The addresses themselves are not fixed here, only their file names and their shared folder.
    const QString home = InsertTexts::homePageAddress();
    const QString logo = InsertTexts::logoImageAddress();
    QVERIFY(home.endsWith(QStringLiteral("/index.htm")));
    QVERIFY(logo.endsWith(QStringLiteral("/3dlogo.jpg")));
    // Both in the same folder.
    QCOMPARE(logo.chopped(10), home.chopped(9));
    // chopped(10) drops "3dlogo.jpg" and chopped(9) drops "index.htm", so the comparison above
    // matches the two prefixes up to the last '/'; the link puts the logo image inside a link to
    // the home page, with a fixed alt text and no border.
    QCOMPARE(InsertTexts::logoLink(),
             QStringLiteral("<A HREF=\"") + home + QStringLiteral("\"><IMG SRC=\"") + logo
                 + QStringLiteral("\" alt=\"Zentrel light - kotisivujen helppoon tuottamiseen\" "
                                  "border=0></A>"));
}

void TestInsertTexts::rgbCodes()
{
    // pair gives two upper-case hex digits and clamps to 0..255, so 300 gives FF and -5 gives 00.
    QCOMPARE(RgbCode::pair(0), QStringLiteral("00"));
    QCOMPARE(RgbCode::pair(10), QStringLiteral("0A"));
    QCOMPARE(RgbCode::pair(245), QStringLiteral("F5"));
    QCOMPARE(RgbCode::pair(300), QStringLiteral("FF"));
    QCOMPARE(RgbCode::pair(-5), QStringLiteral("00"));
    // code joins the red, green and blue pairs: 255, 245, 238 gives FF F5 EE.
    QCOMPARE(RgbCode::code(211, 211, 211), QStringLiteral("D3D3D3"));
    QCOMPARE(RgbCode::code(255, 245, 238), QStringLiteral("FFF5EE"));
    // step adds the change and clamps the sum: 255 + 10 stays 255, and 5 - 10 becomes 0.
    QCOMPARE(RgbCode::step(255, 10), 255);
    QCOMPARE(RgbCode::step(255, -10), 245);
    QCOMPARE(RgbCode::step(5, -10), 0);
}

// Valid input is exactly six hex digits in either case, with one optional '#' in front; invalid
// rows carry zeros that are never read.
void TestInsertTexts::rgbParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");

    QTest::newRow("digits") << "FFF5EE" << true << 255 << 245 << 238;
    // 00, CE and D1 give 0, 206 and 209.
    QTest::newRow("hash") << "#00CED1" << true << 0 << 206 << 209;
    QTest::newRow("lower case") << "d3d3d3" << true << 211 << 211 << 211;
    QTest::newRow("too short") << "FFF5E" << false << 0 << 0 << 0;
    QTest::newRow("too long") << "FFF5EE0" << false << 0 << 0 << 0;
    QTest::newRow("not hex") << "FFF5EG" << false << 0 << 0 << 0;
    // A leading sign is refused even though the length is six.
    QTest::newRow("sign") << "+FFFFF" << false << 0 << 0 << 0;
    QTest::newRow("two hashes") << "##FFFFF" << false << 0 << 0 << 0;
    // Only ASCII hex digits count, so a full-width digit is refused.
    QTest::newRow("full-width digit") << QStringLiteral("FFFFF\uFF11") << false << 0 << 0 << 0;
    QTest::newRow("empty") << "" << false << 0 << 0 << 0;
}

void TestInsertTexts::rgbParse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const std::optional<QColor> c = RgbCode::parse(text);
    QCOMPARE(c.has_value(), valid);
    if (valid) {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QCOMPARE(c->red(), red);
        QCOMPARE(c->green(), green);
        QCOMPARE(c->blue(), blue);
    }
}

// The test needs no widgets, so it runs without a GUI application object.
QTEST_GUILESS_MAIN(TestInsertTexts)
#include "tst_inserttexts.moc"
