// Positions counted with CR LF as two characters, against the editor's own.
#include "base/textpositions.h"

#include <QTest>
#include <QTextDocument>

class TestTextPositions : public QObject
{
    Q_OBJECT
private slots:
    void conversions_data();
    void conversions();
    void texts();
};

// Each row converts a position counted with CR LF to a document position, then that document
// position back.
void TestTextPositions::conversions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("crlf");
    QTest::addColumn<int>("doc");
    QTest::addColumn<int>("back");
    // "ab\ncd": CR LF positions a0 b1 CR2 LF3 c4 d5 end6
    QTest::newRow("start") << "ab\ncd" << 0 << 0 << 0;
    QTest::newRow("before break") << "ab\ncd" << 2 << 2 << 2;
    // Position 3 lies between CR and LF. It maps to document 2, the end of the line, and back to
    // 2, not 3.
    QTest::newRow("inside CR LF is end of line") << "ab\ncd" << 3 << 2 << 2;
    // Document position 3 is 'c': one less than with CR LF, because the break is one character in
    // the document.
    QTest::newRow("next line") << "ab\ncd" << 4 << 3 << 4;
    QTest::newRow("end") << "ab\ncd" << 6 << 5 << 6;
    // Positions past the end clamp to the document's end, 5, which maps back to 6.
    QTest::newRow("past end") << "ab\ncd" << 99 << 5 << 6;
    // Three breaks give four empty lines. CR LF position 4 comes after two breaks, so it is
    // document 2, and 2 maps back to 4.
    QTest::newRow("empty lines") << "\n\n\n" << 4 << 2 << 4;
}

void TestTextPositions::conversions()
{
    QFETCH(QString, text);
    QFETCH(int, crlf);
    QFETCH(int, doc);
    QFETCH(int, back);
    QTextDocument d;
    d.setPlainText(text);
    QCOMPARE(TextPositions::toDocument(&d, crlf), doc);
    QCOMPARE(TextPositions::toCrlf(&d, doc), back);
}

void TestTextPositions::texts()
{
    // A lone CR, a lone LF and CR LF each become one '\n'.
    QCOMPARE(TextPositions::toEditorText(QStringLiteral("a\r\nb\rc\nd")), QStringLiteral("a\nb\nc\nd"));
    QCOMPARE(TextPositions::toCrlfText(QStringLiteral("a\nb") + QChar(0x2029) + QStringLiteral("c")),
             QStringLiteral("a\r\nb\r\nc"));
    QTextDocument d;
    d.setPlainText(QStringLiteral("a") + QChar(0xA0) + QStringLiteral("\nb"));
    QCOMPARE(TextPositions::crlfText(&d), QStringLiteral("a") + QChar(0xA0) + QStringLiteral("\r\nb"));
    // The five characters are a, U+00A0, CR, LF and b.
    QCOMPARE(TextPositions::crlfLength(&d), 5);
}

QTEST_GUILESS_MAIN(TestTextPositions)
#include "tst_textpositions.moc"
