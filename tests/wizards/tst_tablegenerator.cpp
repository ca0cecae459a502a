// The table wizard's text: the worked example line by line, the shapes that the size,
// numbering and texts give, and the FONT SIZE taken from the page wizard's point size.
#include "wizards/tablegenerator.h"

#include <QTest>

namespace {

// Splits generated text into lines at CR LF.
QStringList linesOf(const QString &text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // Every line ends in CR LF, so the text ends with an empty piece.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// Keeps the data cell lines, those beginning with seven spaces and <TD>, in the order they appear;
// the header cell uses <TH> and is left out.
QStringList cellLines(const QStringList &lines)
{
    QStringList cells;
    for (const QString &l : lines)
        if (l.startsWith(QStringLiteral("       <TD>")))
            cells << l;
    return cells;
}

// The font tag that the default TableValues give: black, the default face and size "2".
const QString Font = QStringLiteral("<FONT COLOR=\"#000000\" FONT FACE=\"MS Sans Serif\" FONT SIZE=\"2\">");

} // namespace

class TestTableGenerator : public QObject
{
    Q_OBJECT
private slots:
    void workedExample();
    void shapes_data();
    void shapes();
    void everyRowNumberedFromOne();
    void coloursAndFont();
    void fontSize_data();
    void fontSize();
};

void TestTableGenerator::workedExample()
{
    TableValues v;      // the defaults are the example's values
    // One row of the default two columns: the row line, a blank, two numbered cells, a blank, "
    // </TR>" and a blank, seven lines in all.
    const QString row = QStringLiteral("   <TR ALIGN=\"center\">\r\n\r\n")
        + QStringLiteral("       <TD>") + Font + QStringLiteral("Solu:1</TD>\r\n")
        + QStringLiteral("       <TD>") + Font + QStringLiteral("Solu:2</TD>\r\n")
        + QStringLiteral("\r\n   </TR>\r\n\r\n");
    // Table line and blank, header line and blank, two rows of seven and "</TABLE>": 2 + 2 + 14 +
    // 1 = 19 lines.
    const QString expected =
        QStringLiteral("<TABLE BORDER=\"1\" BGCOLOR=\"#FFFFFF\" BORDERCOLOR=\"#C0C0C0\" "
                       "BORDERCOLORLIGHT=\"#FFFFFF\" BORDERCOLORDARK=\"#808080\">\r\n\r\n")
        + QStringLiteral("   <TR><TH>") + Font + QStringLiteral("Zentrel light taulukko</TH></TR>\r\n\r\n")
        + row + row + QStringLiteral("</TABLE>\r\n");
    const QString text = TableGenerator::build(v);
    QCOMPARE(text, expected);
    QCOMPARE(linesOf(text).size(), 19);
    // No line break other than CR LF.
    QCOMPARE(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
    QCOMPARE(text.count(QLatin1Char('\r')), text.count(QStringLiteral("\r\n")));

    // Twenty characters back from the end (CR and LF one each) is line 17, column 2.
    const QString before = text.left(text.size() - TableGenerator::CaretBack);
    QCOMPARE(before.count(QStringLiteral("\r\n")), 16);
    QCOMPARE(before.section(QStringLiteral("\r\n"), -1), QStringLiteral("  "));
}

// Each row gives the settings and the expected first line, row line, texts of the first row's
// cells and cell count; by the rows, align 0 is left, 1 centre and 2 right.
void TestTableGenerator::shapes_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("numbered");
    QTest::addColumn<QString>("cellText");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("rowLine");
    QTest::addColumn<QStringList>("firstRowCells");     // texts between the FONT tag and </TD>
    QTest::addColumn<int>("cellCount");

    const QString first = QStringLiteral("<TABLE BORDER=\"%1\" BGCOLOR=\"#FFFFFF\" BORDERCOLOR=\"#C0C0C0\" "
                                         "BORDERCOLORLIGHT=\"#FFFFFF\" BORDERCOLORDARK=\"#808080\">");
    const QString center = QStringLiteral("   <TR ALIGN=\"center\">");
    QTest::newRow("1 x 1") << 1 << 1 << 1 << 1 << true << "Solu" << "T" << first.arg(1) << center
                           << QStringList{"Solu:1"} << 1;
    QTest::newRow("border 0") << 2 << 1 << 0 << 1 << true << "Solu" << "T" << first.arg(0) << center
                              << QStringList{"Solu:1", "Solu:2"} << 2;
    QTest::newRow("border 5, left") << 1 << 3 << 5 << 0 << true << "Solu" << "T" << first.arg(5)
                                    << "   <TR ALIGN=\"left\">" << QStringList{"Solu:1"} << 3;
    QTest::newRow("right") << 2 << 2 << 1 << 2 << true << "Solu" << "T" << first.arg(1)
                           << "   <TR ALIGN=\"right\">" << QStringList{"Solu:1", "Solu:2"} << 4;
    // With numbering off each cell holds the plain text.
    QTest::newRow("numbering off") << 3 << 2 << 1 << 1 << false << "Solu" << "T" << first.arg(1) << center
                                   << QStringList{"Solu", "Solu", "Solu"} << 6;
    // With an empty text and numbering on, only the colon and the number remain.
    QTest::newRow("empty cell text, numbered") << 3 << 1 << 1 << 1 << true << "" << "T" << first.arg(1)
                                               << center << QStringList{":1", ":2", ":3"} << 3;
    QTest::newRow("empty cell text, not numbered") << 2 << 1 << 1 << 1 << false << "" << "T"
                                                   << first.arg(1) << center << QStringList{"", ""} << 2;
}

void TestTableGenerator::shapes()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, border);
    QFETCH(int, align);
    QFETCH(bool, numbered);
    QFETCH(QString, cellText);
    QFETCH(QString, title);

    TableValues v;
    v.columns = columns;
    v.rows = rows;
    v.border = border;
    v.align = TableValues::Align(align);
    v.numbered = numbered;
    v.cellText = cellText;
    v.title = title;
    const QStringList lines = linesOf(TableGenerator::build(v));

    QTEST(lines.at(0), "firstLine");
    QCOMPARE(lines.at(1), QString());
    // One header cell, whatever the number of columns.
    QCOMPARE(lines.at(2), QStringLiteral("   <TR><TH>") + Font + title + QStringLiteral("</TH></TR>"));
    QCOMPARE(lines.count(lines.at(2)), 1);
    QTEST(lines.at(4), "rowLine");
    // One row line per table row.
    QCOMPARE(lines.filter(QStringLiteral("<TR ALIGN=")).size(), rows);

    const QStringList cells = cellLines(lines);
    QTEST(int(cells.size()), "cellCount");
    QStringList firstRow;
    for (int c = 0; c < columns; ++c) {
        QString cell = cells.at(c);
        QVERIFY(cell.startsWith(QStringLiteral("       <TD>") + Font));
        QVERIFY(cell.endsWith(QStringLiteral("</TD>")));
        // 11 is the length of "       <TD>" (seven spaces and four characters); chopped(5) drops
        // "</TD>", leaving the cell text.
        firstRow << cell.mid(11 + Font.size()).chopped(5);
    }
    QTEST(firstRow, "firstRowCells");
    QCOMPARE(lines.constLast(), QStringLiteral("</TABLE>"));
    // The last three lines are the last row's "</TR>", its blank line and "</TABLE>".
    QCOMPARE(lines.at(lines.size() - 3), QStringLiteral("   </TR>"));
}

// Numbering restarts in every row: with 20 columns, cell i carries i % 20 + 1, so the 21st cell
// again ends in "Solu:1".
void TestTableGenerator::everyRowNumberedFromOne()
{
    TableValues v;
    v.columns = 20;
    v.rows = 30;
    const QStringList cells = cellLines(linesOf(TableGenerator::build(v)));
    QCOMPARE(cells.size(), 600);
    for (int i = 0; i < cells.size(); ++i)
        QVERIFY2(cells.at(i).endsWith(QStringLiteral("Solu:%1</TD>").arg(i % 20 + 1)), qPrintable(cells.at(i)));
}

// Colours come out as upper-case #RRGGBB, and fontSize is written as given, without the point
// conversion.
void TestTableGenerator::coloursAndFont()
{
    TableValues v;
    v.rows = 1;
    v.columns = 1;
    v.fontColour = QColor(0x12, 0xAB, 0xEF);
    v.background = QColor(1, 2, 3);
    v.borderCentre = QColor(0xFE, 0xDC, 0xBA);
    v.borderLight = QColor(0x0A, 0x0B, 0x0C);
    v.borderDark = QColor(0xFF, 0, 0x80);
    v.fontFace = QStringLiteral("DejaVu Sans");
    v.fontSize = QStringLiteral("9");
    v.title = QString();
    const QStringList lines = linesOf(TableGenerator::build(v));
    QCOMPARE(lines.at(0), QStringLiteral("<TABLE BORDER=\"1\" BGCOLOR=\"#010203\" BORDERCOLOR=\"#FEDCBA\" "
                                         "BORDERCOLORLIGHT=\"#0A0B0C\" BORDERCOLORDARK=\"#FF0080\">"));
    const QString font = QStringLiteral("<FONT COLOR=\"#12ABEF\" FONT FACE=\"DejaVu Sans\" FONT SIZE=\"9\">");
    // An empty title leaves nothing between the font tag and the end of the header cell.
    QCOMPARE(lines.at(2), QStringLiteral("   <TR><TH>") + font + QStringLiteral("</TH></TR>"));
    QCOMPARE(lines.at(6), QStringLiteral("       <TD>") + font + QStringLiteral("Solu:1</TD>"));
}

// Each row maps a point size to the expected FONT SIZE; the values follow the points divided by
// four with halves rounded up, so 14 / 4 = 3.5 gives 4 and 9 / 4 = 2.25 gives 2.
void TestTableGenerator::fontSize_data()
{
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("size");
    QTest::newRow("8") << "8" << "2";
    QTest::newRow("9") << "9" << "2";
    QTest::newRow("10") << "10" << "3";
    QTest::newRow("12") << "12" << "3";
    QTest::newRow("14") << "14" << "4";
    QTest::newRow("18") << "18" << "5";
    QTest::newRow("24") << "24" << "6";
    QTest::newRow("36") << "36" << "9";
    QTest::newRow("half rounds up") << "6" << "2";
    QTest::newRow("large") << "72" << "18";
    // An empty or non-numeric size gives 2, the same as 8 points.
    QTest::newRow("no number") << "" << "2";
    QTest::newRow("text") << "koko" << "2";
}

void TestTableGenerator::fontSize()
{
    QFETCH(QString, points);
    QTEST(TableGenerator::fontSize(points), "size");
}

QTEST_APPLESS_MAIN(TestTableGenerator)
#include "tst_tablegenerator.moc"
