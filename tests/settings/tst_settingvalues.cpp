/*
 * Table-driven Qt tests for the two text forms of setting values. IntegerText turns a string into
 * an optional int and builds the message for a rejected value. ColorText converts a TColor to text
 * and back. Each *_data function lists rows of input and expected result. The matching test
 * fetches one row per run, checks success first, and compares the value only when parsing should
 * succeed.
 */
#include "base/colortext.h"
#include "base/integertext.h"

#include <QTest>

class TstSettingValues : public QObject
{
    Q_OBJECT
private slots:
    void integers_data();
    void integers();
    void invalidMessage();
    void colorWrite_data();
    void colorWrite();
    void colorRead_data();
    void colorRead();
};

// Rows for IntegerText::parse. The value column is compared only when ok is true, so the 0 in
// failing rows is never checked.
void TstSettingValues::integers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "147" << true << 147;
    QTest::newRow("negative") << "-4" << true << -4;
    QTest::newRow("plus sign") << "+7" << true << 7;
    // Spaces around the number are trimmed, but a space inside it (the inner space row) or a lone
    // space still fails.
    QTest::newRow("surrounding spaces") << " 12 " << true << 12;
    // Hex is accepted after either $ or 0x and in either letter case: $1F and 0x1f both give 1*16
    // + 15 = 31.
    QTest::newRow("dollar hex") << "$1F" << true << 31;
    QTest::newRow("0x hex") << "0x1f" << true << 31;
    // Up to eight hex digits are read as a 32 bit pattern, so $FFFFFFFF gives -1 instead of
    // failing as 4294967295; a ninth digit fails below.
    QTest::newRow("hex all bits") << "$FFFFFFFF" << true << -1;
    QTest::newRow("int max") << "2147483647" << true << 2147483647;
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in int, so
    // -2147483648 would negate a wider type.
    QTest::newRow("int min") << "-2147483648" << true << int(-2147483647 - 1);
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("one space") << " " << false << 0;
    QTest::newRow("trailing letters") << "12abc" << false << 0;
    QTest::newRow("decimal point") << "1.5" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("dollar only") << "$" << false << 0;
    // One past the int maximum fails in decimal instead of wrapping, unlike the all-bits hex row.
    QTest::newRow("too big") << "2147483648" << false << 0;
    QTest::newRow("far too big") << "99999999999999999999999" << false << 0;
    QTest::newRow("nine hex digits") << "$123456789" << false << 0;
    QTest::newRow("inner space") << "1 2" << false << 0;
    QTest::newRow("arabic digit") << QString::fromUtf8("\xd9\xa1") << false << 0;
}

void TstSettingValues::integers()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    // Failure is reported by an empty optional, never by a sentinel value.
    const std::optional<int> n = IntegerText::parse(text);
    QCOMPARE(n.has_value(), ok);
    if (ok)
        QCOMPARE(*n, value);
}

void TstSettingValues::invalidMessage()
{
    // The message puts the rejected text in single quotes ahead of a fixed sentence.
    QCOMPARE(IntegerText::invalidMessage(QStringLiteral("abc")),
             QStringLiteral("'abc' ei ole kelvollinen kokonaislukuarvo"));
}

// Round-trip rows: each colour must be written as the given text, and that text must read back to
// the same number.
void TstSettingValues::colorWrite_data()
{
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("basic") << quint32(Colors::clWhite) << "clWhite";
    QTest::newRow("basic black") << quint32(Colors::clBlack) << "clBlack";
    QTest::newRow("maroon") << quint32(Colors::clMaroon) << "clMaroon";
    QTest::newRow("system") << quint32(Colors::clWindow) << "clWindow";
    QTest::newRow("last system") << quint32(Colors::clInfoBk) << "clInfoBk";
    QTest::newRow("odd spelling kept") << quint32(Colors::cl3DVuror) << "cl3DVuror";
    QTest::newRow("none") << quint32(Colors::clNone) << "clNone";
    // A colour with no name is written as $ and eight zero-padded, upper-case hex digits.
    QTest::newRow("unnamed") << quint32(0x00123456) << "$00123456";
    QTest::newRow("lower-case digits upper") << quint32(0x00ABCDEF) << "$00ABCDEF";
    // A value with the top bit set but no name also falls back to the hex form.
    QTest::newRow("system without name") << quint32(0x80000020) << "$80000020";
}

void TstSettingValues::colorWrite()
{
    QFETCH(quint32, color);
    QFETCH(QString, text);
    // Both directions are checked, so every text written here must also be accepted by fromText.
    QCOMPARE(ColorText::toText(color), text);
    const std::optional<TColor> back = ColorText::fromText(text);
    QVERIFY(back);
    QCOMPARE(*back, color);
}

void TstSettingValues::colorRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<quint32>("color");
    // Names match in any letter case and with surrounding spaces. They must carry the cl prefix
    // (white alone fails) and be known (clOrange fails).
    QTest::newRow("any letter case") << "CLred" << true << quint32(Colors::clRed);
    QTest::newRow("spaces") << " clGray " << true << quint32(Colors::clGray);
    // Decimal text is read as the colour number: 16777215 is 0xFFFFFF, clWhite.
    QTest::newRow("decimal") << "16777215" << true << quint32(Colors::clWhite);
    // The negative and the large decimal give the same 32 bit pattern. -2147483643 + 4294967296 =
    // 2147483653 = 0x80000005, and both rows expect clWindow.
    QTest::newRow("negative decimal system") << "-2147483643" << true << quint32(Colors::clWindow);
    QTest::newRow("large decimal") << "2147483653" << true << quint32(Colors::clWindow);
    // Short hex is zero-extended: $ff is 0x000000FF, which the row expects to be clRed, so red
    // sits in the low byte.
    QTest::newRow("short hex") << "$ff" << true << quint32(Colors::clRed);
    QTest::newRow("name alone") << "white" << false << quint32(0);
    // The #RRGGBB form is not accepted.
    QTest::newRow("html form") << "#FF0000" << false << quint32(0);
    QTest::newRow("empty") << "" << false << quint32(0);
    // 4294967296 is 2^32, one past the largest quint32, so it fails instead of wrapping to 0.
    QTest::newRow("beyond 32 bits") << "4294967296" << false << quint32(0);
    QTest::newRow("unknown identifier") << "clOrange" << false << quint32(0);
}

void TstSettingValues::colorRead()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(quint32, color);
    const std::optional<TColor> c = ColorText::fromText(text);
    QCOMPARE(c.has_value(), ok);
    if (ok)
        QCOMPARE(*c, color);
}

QTEST_GUILESS_MAIN(TstSettingValues)
#include "tst_settingvalues.moc"
