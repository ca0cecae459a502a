// A document's text handed over in pieces: the pieces put together are the document's raw
// text however its store is laid out, each piece but the last ends after a line break, and
// a reader on another thread waits for pieces, sees the end, and stops when they are
// withdrawn.
#include "base/textpieces.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>

#include <memory>

namespace {

// Copies the whole document with the given limits; returns the pieces.
QStringList copyAll(const QTextDocument &doc, qsizetype maxCharacters, qint64 maxNanoseconds)
{
    auto pieces = std::make_shared<TextPieces>(doc.characterCount());
    DocumentCopier copier(&doc, pieces);
    int steps = 0;
    while (copier.copyPiece(maxCharacters, maxNanoseconds))
        ++steps;
    QStringList out;
    QString piece;
    for (qsizetype i = 0; pieces->piece(i, &piece); ++i)
        out << piece;
    if (!pieces->finished() || out.size() != steps + 1)
        return {};
    return out;
}

} // namespace

class TestTextPieces : public QObject
{
    Q_OBJECT
private slots:
    void piecesMakeTheRawText_data();
    void piecesMakeTheRawText();
    void readerWaitsAndStops();
};

void TestTextPieces::piecesMakeTheRawText_data()
{
    QTest::addColumn<QString>("text");
    // Edits made after the text is in: none, or typing and deleting here and there, which
    // scatters the store.
    QTest::addColumn<bool>("edited");
    QTest::addColumn<qsizetype>("maxCharacters");
    QTest::addColumn<int>("minPieces");

    QString lines;
    for (int i = 0; i < 200; ++i)
        lines += QStringLiteral("<P>Rivi %1 äö</P>\n").arg(i);
    QTest::newRow("empty") << QString() << false << qsizetype(10) << 1;
    QTest::newRow("one short line") << QStringLiteral("abc") << false << qsizetype(10) << 1;
    QTest::newRow("empty lines and a last line break")
        << QStringLiteral("\n\na\n\n") << false << qsizetype(1) << 5;
    QTest::newRow("many lines, small pieces") << lines << false << qsizetype(100) << 30;
    QTest::newRow("many lines, one piece") << lines << false << qsizetype(1 << 20) << 1;
    QTest::newRow("many lines, edited") << lines << true << qsizetype(100) << 30;
    QTest::newRow("surrogate pairs and a no-break space")
        << QStringLiteral("😀\u00A0x\n😀\n") << true << qsizetype(1) << 3;
    // A line longer than a piece stays whole: a piece ends only after a line break.
    QTest::newRow("a long line") << QString(300'000, QLatin1Char('y')) + QStringLiteral("\nz")
                                 << false << qsizetype(1000) << 2;
}

void TestTextPieces::piecesMakeTheRawText()
{
    QFETCH(QString, text);
    QFETCH(bool, edited);
    QFETCH(qsizetype, maxCharacters);
    QFETCH(int, minPieces);
    QTextDocument doc;
    doc.setPlainText(text);
    if (edited) {
        QTextCursor c(&doc);
        c.setPosition(doc.characterCount() / 2);
        c.insertText(QStringLiteral("uusi\nrivi"));
        c.setPosition(1);
        c.insertText(QStringLiteral("alku "));
        c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral("\nloppu"));
        c.setPosition(doc.characterCount() / 3);
        c.setPosition(doc.characterCount() / 3 + 2, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        doc.undo();
    }
    const QString raw = doc.toRawText();
    for (qint64 nanoseconds : {qint64(1'000'000'000), qint64(0)}) {
        const QStringList pieces = copyAll(doc, maxCharacters, nanoseconds);
        QVERIFY(!pieces.isEmpty());
        QVERIFY(pieces.join(QString()) == raw);
        for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
            QVERIFY2(pieces[i].endsWith(QChar::ParagraphSeparator), qPrintable(pieces[i]));
        if (nanoseconds > 0)
            QVERIFY2(pieces.size() >= minPieces, qPrintable(QString::number(pieces.size())));
        else // out of time at once: a piece a line
            QCOMPARE(pieces.size(), doc.blockCount());
    }
}

void TestTextPieces::readerWaitsAndStops()
{
    // The reader on another thread gets each piece as it comes, then the end.
    auto pieces = std::make_shared<TextPieces>(6);
    QStringList read;
    std::unique_ptr<QThread> reader(QThread::create([&] {
        QString piece;
        for (qsizetype i = 0; pieces->piece(i, &piece); ++i)
            read << piece;
    }));
    reader->start();
    pieces->append(QStringLiteral("ab\u2029"));
    QThread::msleep(20);
    pieces->append(QStringLiteral("cd"));
    pieces->finish();
    QVERIFY(reader->wait(10'000));
    QCOMPARE(read, (QStringList{QStringLiteral("ab\u2029"), QStringLiteral("cd")}));
    QVERIFY(!pieces->withdrawn());

    // Withdrawn: a waiting reader stops, and so does every later one.
    auto withdrawn = std::make_shared<TextPieces>(6);
    withdrawn->append(QStringLiteral("ab\u2029"));
    bool gotSecond = true;
    reader.reset(QThread::create([&] {
        QString piece;
        gotSecond = withdrawn->piece(1, &piece);
    }));
    reader->start();
    QThread::msleep(20);
    withdrawn->withdraw();
    QVERIFY(reader->wait(10'000));
    QVERIFY(!gotSecond);
    QString piece;
    QVERIFY(!withdrawn->piece(0, &piece));
}

QTEST_GUILESS_MAIN(TestTextPieces)
#include "tst_textpieces.moc"
