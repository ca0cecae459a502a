// Printing plain text: lines, wrapping and page breaks, on a small PDF page.
#include "app/textprinter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

class TestTextPrinter : public QObject
{
    Q_OBJECT
private slots:
    void pages_data();
    void pages();
    void longLineWrapsOntoTheNextPage();
};

namespace {

// A page a few lines high, without margins.
void smallPage(QPdfWriter &pdf)
{
    // At 300 dpi, a 60 by 40 mm page with no margins gives a drawing area of about 709 by 472
    // device pixels (60 / 25.4 * 300 and 40 / 25.4 * 300).
    pdf.setResolution(300);
    pdf.setPageSize(QPageSize(QSizeF(60, 40), QPageSize::Millimeter));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
}

// Joins count numbered lines with CR LF and optionally adds one more CR LF at the end; a count of
// 0 gives an empty string, or a lone CR LF when finalBreak is set.
QString lines(int count, bool finalBreak)
{
    QStringList all;
    for (int i = 0; i < count; ++i)
        all << QStringLiteral("rivi %1").arg(i + 1);
    return all.join(QStringLiteral("\r\n")) + (finalBreak ? QStringLiteral("\r\n") : QString());
}

} // namespace

void TestTextPrinter::pages_data()
{
    // Texts in whole pages (k lines each) and lines more.
    QTest::addColumn<int>("fullPages");
    QTest::addColumn<int>("moreLines");
    QTest::addColumn<bool>("finalBreak");
    QTest::addColumn<int>("pages");
    // An empty text still prints one page, and a break after the last line of a full page does not
    // start another page.
    QTest::newRow("empty text") << 0 << 0 << false << 1;
    QTest::newRow("one line") << 0 << 1 << false << 1;
    QTest::newRow("a full page") << 1 << 0 << false << 1;
    QTest::newRow("a final break adds no line") << 1 << 0 << true << 1;
    QTest::newRow("one line more") << 1 << 1 << false << 2;
    QTest::newRow("two pages and a line") << 2 << 1 << true << 3;
}

void TestTextPrinter::pages()
{
    QFETCH(int, fullPages);
    QFETCH(int, moreLines);
    QFETCH(bool, finalBreak);
    QFETCH(int, pages);
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(QStringLiteral("tuloste.pdf")));
    smallPage(pdf);
    QFont font(QStringLiteral("DejaVu Sans Mono"), 12);
    // k depends on the font's line height on this writer, so the rows are written in terms of k
    // and the test only requires at least 3 lines per page.
    const int k = TextPrinter::linesPerPage(&pdf, font);
    QVERIFY(k >= 3);
    // For example, with k = 5 the row "one line more" prints 6 lines and expects 2 pages.
    QCOMPARE(TextPrinter::print(&pdf, lines(fullPages * k + moreLines, finalBreak), font), pages);
}

void TestTextPrinter::longLineWrapsOntoTheNextPage()
{
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(QStringLiteral("tuloste.pdf")));
    smallPage(pdf);
    QFont font(QStringLiteral("DejaVu Sans Mono"), 12);
    const int k = TextPrinter::linesPerPage(&pdf, font);
    // The number of 'x' characters that fit across the page, measured with the font resolved for
    // the PDF device; a monospaced font keeps every character the same width.
    const int perLine = int(pdf.width() / QFontMetricsF(QFont(font, &pdf)).horizontalAdvance(u'x'));
    QVERIFY(perLine >= 4);
    // A page of wrapped lines and half a line more.
    const QString line(k * perLine + perLine / 2, u'x');
    QCOMPARE(TextPrinter::print(&pdf, line, font), 2);
}

QTEST_MAIN(TestTextPrinter)
#include "tst_textprinter.moc"
