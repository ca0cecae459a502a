// The user's shortcut tags as settings lines: which key is which row, and reading a tag.
#include "tags/shortcuttags.h"

#include <QTest>

class TestShortcutTags : public QObject
{
    Q_OBJECT
private slots:
    void rowOfKey_data();
    void rowOfKey();
    void insertion();
    void backCountFor();
};

void TestShortcutTags::rowOfKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");
    const char letters[] = "ASDFGHZXCVBN";
    for (int i = 0; i < 12; ++i)
        QTest::addRow("%c", letters[i]) << int(letters[i]) << i + 1;
    for (char other : {'E', 'T', 'M', 'Q', 'a', '1'})
        QTest::addRow("%c", other) << int(other) << 0;
    QTest::newRow("Left") << int(Qt::Key_Left) << 0;
}

void TestShortcutTags::rowOfKey()
{
    QFETCH(int, key);
    QFETCH(int, row);
    QCOMPARE(ShortcutTags::rowOfKey(key), row);
    if (row > 0)
        QCOMPARE(ShortcutTags::letterOfRow(row), QChar(key));
}

void TestShortcutTags::insertion()
{
    const QStringList lines = {"<B></B>", "4", "<U></U>", " 4x", "<HR>"};
    auto first = ShortcutTags::insertion(lines, 1);
    QCOMPARE(first.text, QStringLiteral("<B></B>"));
    QCOMPARE(first.backCount, std::optional<int>(4));
    // A back-count that is no number is reported as such, not read as 0.
    auto second = ShortcutTags::insertion(lines, 2);
    QCOMPARE(second.text, QStringLiteral("<U></U>"));
    QVERIFY(!second.backCount);
    QCOMPARE(second.backCountText, QStringLiteral(" 4x"));
    // A file too short to hold the back-count line.
    auto third = ShortcutTags::insertion(lines, 3);
    QCOMPARE(third.text, QStringLiteral("<HR>"));
    QVERIFY(!third.backCount);
    QCOMPARE(ShortcutTags::texts(lines).size(), 12);
    QCOMPARE(ShortcutTags::texts(lines).at(11), QString());
}

void TestShortcutTags::backCountFor()
{
    QCOMPARE(ShortcutTags::backCountFor(QStringLiteral("<B></B>"), 3), 4);
    QCOMPARE(ShortcutTags::backCountFor(QStringLiteral("<EM></EM>"), 9), 0);
    // A caret outside the text counts from the nearer end.
    QCOMPARE(ShortcutTags::backCountFor(QStringLiteral("<HR>"), 12), 0);
    QCOMPARE(ShortcutTags::backCountFor(QStringLiteral("<HR>"), -1), 4);
}

QTEST_GUILESS_MAIN(TestShortcutTags)
#include "tst_shortcuttags.moc"
