// Find and replace on a document, in CR LF positions.
#include "app/textsearch.h"

#include "base/textpositions.h"

#include <QTest>
#include <QTextDocument>

class TestTextSearch : public QObject
{
    Q_OBJECT
private slots:
    void findNextSequence_data();
    void findNextSequence();
    void replaceAll_data();
    void replaceAll();
    void replaceAllIsOneUndoStep();
};

using Starts = QList<int>;

void TestTextSearch::findNextSequence_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    // CR LF start of each match in turn; -1 when nothing is found, after which the next
    // search starts from the beginning again.
    QTest::addColumn<Starts>("starts");
    QTest::newRow("case sensitive, wraps after a miss")
        << "abc abc Abc" << "abc" << Starts{0, 4, -1, 0};
    // With CR LF endings, "yksi" plus its break takes 6 characters, so the first "kaksi" starts at
    // 6, and the second starts at 6 + 5 + 2 + 6 = 19.
    QTest::newRow("lines count CR LF")
        << "yksi\nkaksi\nkolme kaksi" << "kaksi" << Starts{6, 19, -1, 6};
    // After a match at 0 the search resumes at 2, so the overlapping match at 1 is never reported.
    QTest::newRow("next search starts after the match, not inside it")
        << "aaaa" << "aa" << Starts{0, 2, -1, 0};
    QTest::newRow("nothing to search for") << "abc" << "" << Starts{-1, -1};
    QTest::newRow("empty document") << "" << "a" << Starts{-1};
}

void TestTextSearch::findNextSequence()
{
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(Starts, starts);
    QTextDocument doc;
    doc.setPlainText(text);
    TextSearch search;
    for (int expected : starts) {
        // The same TextSearch is reused for every call, so the position it remembers carries the
        // search forward and back to the start after a miss.
        const QTextCursor found = search.findNext(&doc, what);
        // The cursor's selection start is converted with TextPositions::toCrlf into the CR LF
        // counting that the expected values use.
        const int start = found.isNull() ? -1 : TextPositions::toCrlf(&doc, found.selectionStart());
        QCOMPARE(start, expected);
        if (!found.isNull()) {
            // SelStart must hold the same CR LF position as the returned selection.
            QCOMPARE(search.SelStart, expected);
            QCOMPARE(found.selectedText(), what);
        }
    }
}

void TestTextSearch::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("with");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("result");
    QTest::newRow("every match, case sensitive")
        << "aa a\nA a" << "a" << "b" << 4 << "bb b\nA b";
    // The search continues after each inserted replacement, so replacing "a" with "aa" makes
    // exactly 3 replacements instead of repeating without end.
    QTest::newRow("a replacement holding the text is not replaced again")
        << "aa a" << "a" << "aa" << 3 << "aaaa aa";
    // A CR LF in the replacement becomes one line break in the document, which toPlainText shows
    // as "\n".
    QTest::newRow("CR LF in the replacement breaks the line")
        << "x;y" << ";" << "\r\n" << 1 << "x\ny";
    // A pattern that spans a line break is never matched.
    QTest::newRow("across a line break") << "a\nb" << "a\nb" << "c" << 0 << "a\nb";
    QTest::newRow("no match") << "abc" << "z" << "y" << 0 << "abc";
    QTest::newRow("nothing to search for") << "abc" << "" << "y" << 0 << "abc";
}

void TestTextSearch::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(QString, with);
    QFETCH(int, count);
    QFETCH(QString, result);
    QTextDocument doc;
    doc.setPlainText(text);
    // The last cursor is only received here; its value is not checked.
    QTextCursor last;
    QCOMPARE(TextSearch::replaceAll(&doc, what, with, &last), count);
    QCOMPARE(doc.toPlainText(), result);
}

void TestTextSearch::replaceAllIsOneUndoStep()
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("a a a"));
    // Three replacements followed by a single undo restore the whole original text, so the
    // replacements form one undo step.
    QCOMPARE(TextSearch::replaceAll(&doc, QStringLiteral("a"), QStringLiteral("bb")), 3);
    doc.undo();
    QCOMPARE(doc.toPlainText(), QStringLiteral("a a a"));
}

QTEST_GUILESS_MAIN(TestTextSearch)
#include "tst_textsearch.moc"
