// Reading a document file in pieces: the same text and encoding as a direct load, into a
// document too without its layout ever laying out a line, a file that loses its end while
// it is read, and stopping half way.
#include "base/documentfile.h"
#include "base/documentloader.h"
#include "base/textpositions.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <unistd.h>

namespace {

// Several pieces of lines with the given ending and letters in the given form.
QByteArray manyLines(const QByteArray &line, qint64 size)
{
    // Appends whole lines until the size is reached, so the result is at least size bytes and
    // exceeds it by less than one line. A size of 0 gives an empty array.
    QByteArray out;
    while (out.size() < size)
        out += line;
    return out;
}

// A WriteOnly QFile truncates an existing file. The file is closed when f leaves scope, so the
// bytes are on disk before the caller reads the path. The QVERIFY returns from this helper only.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Notes every change the document reports to its layout. A plain-text layout lays out
// the line of a change that neither adds nor removes lines; one that does just counts them.
class ChangeLayout : public QAbstractTextDocumentLayout
{
public:
    using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;
    // Counts every documentChanged call. fillsDocumentLikeDirectLoad compares it with the number
    // of fills reported.
    int changes = 0;
    int changesInsideOneLine = 0;
    // Starts at 1 because an empty QTextDocument already has one block.
    int lines = 1;

    // Compares the block count after a change with the count after the previous one, and an equal
    // count marks a change kept within lines. Example: inserting "a\nb" into an empty document
    // gives 2 blocks against 1, so it is not counted as inside one line, and lines becomes 2.
    void documentChanged(int, int, int) override
    {
        ++changes;
        if (document()->blockCount() == lines)
            ++changesInsideOneLine;
        lines = document()->blockCount();
    }
    // Nothing is drawn, hit or measured. These bodies only fill the pure virtual interface, so the
    // layout can stand in for a real one.
    void draw(QPainter *, const PaintContext &) override {}
    int hitTest(const QPointF &, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame *) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock &) const override { return {}; }
};

} // namespace

class TestDocumentLoader : public QObject
{
    Q_OBJECT
private slots:
    void readsLikeDirectLoad_data();
    void readsLikeDirectLoad();
    // Runs with the same rows as readsLikeDirectLoad.
    void fillsDocumentLikeDirectLoad_data() { readsLikeDirectLoad_data(); }
    void fillsDocumentLikeDirectLoad();
    void cancelStopsFilling();
    void fileLosesItsEndHalfWay_data();
    void fileLosesItsEndHalfWay();
    void cancelStopsReading();
    void refusesWhatDirectLoadRefuses();

private:
    // One folder for the whole test object. Tests reuse file names, and writeAll overwrites what
    // an earlier row or test left.
    QTemporaryDir m_dir;
};

void TestDocumentLoader::readsLikeDirectLoad_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<DocumentFile::Encoding>("encoding");
    // Three full pieces and 123 bytes more, so the file ends inside a fourth, partial piece. The
    // count check below then expects four reports.
    const qint64 size = 3 * DocumentLoader::PieceSize + 123;
    QTest::newRow("utf-8, crlf") << manyLines("<P>P\xC3\xA4iv\xC3\xA4\r\n", size)
                                 << DocumentFile::Encoding::Utf8;
    QTest::newRow("bom, lf") << QByteArray("\xEF\xBB\xBF") + manyLines("<B>\xC3\xB6</B>\n", size)
                             << DocumentFile::Encoding::Utf8Bom;
    QTest::newRow("windows-1252, cr") << manyLines("<I>\xE4\xF6</I>\r", size)
                                      << DocumentFile::Encoding::Windows1252;
    // A character of four bytes across every piece border.
    QTest::newRow("one line, four-byte characters") << manyLines("\xF0\x9F\x98\x80" "a", size)
                                                    << DocumentFile::Encoding::Utf8;
    // Lines longer than a piece of the document, and a last line without a break.
    QTest::newRow("long lines, crlf") << manyLines(QByteArray(DocumentLoader::FillSize + 7, 'x') + "\r\n", size)
                                             + "<P>loppu</P>"
                                      << DocumentFile::Encoding::Utf8;
    // An empty file reads as no pieces at all.
    QTest::newRow("empty") << QByteArray() << DocumentFile::Encoding::Utf8;
}

void TestDocumentLoader::readsLikeDirectLoad()
{
    QFETCH(QByteArray, bytes);
    QFETCH(DocumentFile::Encoding, encoding);
    const QString path = m_dir.filePath(QStringLiteral("sivu.htm"));
    writeAll(path, bytes);

    DocumentLoader loader(path);
    QList<qint64> reported;
    // Receives the running total of bytes read, so the last report equals the file size.
    loader.afterPiece = [&](qint64 read) { reported << read; };
    DocumentLoader::Result result = loader.run();

    // The direct load of the same file is the reference. Its text is turned into editor line
    // breaks before comparing, since the loader's text already has them.
    const DocumentFile::Loaded direct = DocumentFile::load(path);
    QVERIFY(result.loaded.ok);
    QVERIFY(!result.cancelled);
    QCOMPARE(result.loaded.encoding, encoding);
    QCOMPARE(result.loaded.encoding, direct.encoding);
    QVERIFY(result.loaded.text == TextPositions::toEditorText(direct.text));
    QCOMPARE(loader.bytesTotal(), qint64(bytes.size()));
    // Ceiling division of the size by PieceSize. For 3 * PieceSize + 123 bytes this gives (4 *
    // PieceSize + 122) / PieceSize = 4, and for an empty file 0.
    QCOMPARE(reported.size(), int((bytes.size() + DocumentLoader::PieceSize - 1) / DocumentLoader::PieceSize));
    // An empty file reports nothing, so reported.last() would have no element, and the percent is
    // not checked here.
    if (!bytes.isEmpty()) {
        QCOMPARE(reported.last(), qint64(bytes.size()));
        QCOMPARE(loader.percent(), 100);
    }
}

void TestDocumentLoader::fillsDocumentLikeDirectLoad()
{
    QFETCH(QByteArray, bytes);
    QFETCH(DocumentFile::Encoding, encoding);
    const QString path = m_dir.filePath(QStringLiteral("sivu.htm"));
    writeAll(path, bytes);

    QTextDocument doc;
    // The layout gets the document as its parent and is deleted with it.
    auto *layout = new ChangeLayout(&doc);
    doc.setDocumentLayout(layout);
    // Zeroed after setDocumentLayout so that only changes made while the loader fills are counted.
    layout->changes = layout->changesInsideOneLine = 0;
    DocumentLoader loader(path);
    QList<qsizetype> filled;
    loader.afterFill = [&](qsizetype in) { filled << in; };
    // Given a document, the loader puts the text into it, and result.loaded.text stays empty.
    DocumentLoader::Result result = loader.run(&doc);

    QVERIFY(result.loaded.ok);
    QCOMPARE(result.loaded.encoding, encoding);
    QVERIFY(result.loaded.text.isEmpty());
    const QString direct = TextPositions::toEditorText(DocumentFile::load(path).text);
    // toRawText separates blocks with U+2029. Turning those into '\n' makes it comparable with the
    // editor text of a direct load.
    QVERIFY(doc.toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')) == direct);
    // Filling leaves no undo step and an unmodified document.
    QVERIFY(!doc.isUndoAvailable());
    QVERIFY(!doc.isModified());
    // An empty file ends at 0 percent here, not 100.
    QCOMPARE(loader.percent(), bytes.isEmpty() ? 0 : 100);
    // Every change the loader made added or removed lines, so no change stayed within one line.
    QCOMPARE(layout->changesInsideOneLine, 0);
    if (direct.count(QLatin1Char('\n')) > 1) {
        // In several pieces, each reported.
        QVERIFY(filled.size() > 1);
        QVERIFY(layout->changes >= filled.size());
    }
}

void TestDocumentLoader::cancelStopsFilling()
{
    const QString path = m_dir.filePath(QStringLiteral("pitka.htm"));
    writeAll(path, manyLines("<P>rivi</P>\r\n", 4 * DocumentLoader::PieceSize));

    QTextDocument doc;
    DocumentLoader loader(path);
    // Cancels inside the first afterFill callback, so the loader must check for cancellation
    // between fills.
    loader.afterFill = [&](qsizetype) { loader.cancel(); };
    DocumentLoader::Result result = loader.run(&doc);
    QVERIFY(result.cancelled);
    QVERIFY(!result.loaded.ok);
    // Reading stopped before the file's end as well.
    QVERIFY(loader.percent() < 100);
    // One piece in, and no more.
    QVERIFY(doc.characterCount() > DocumentLoader::FillSize / 2);
    QVERIFY(doc.characterCount() < 2 * DocumentLoader::FillSize);
}

void TestDocumentLoader::fileLosesItsEndHalfWay_data()
{
    QTest::addColumn<qint64>("keep");
    // The file is cut to 10 bytes past the first piece, so the second piece comes up short.
    QTest::newRow("shrinks") << qint64(DocumentLoader::PieceSize + 10);
    QTest::newRow("emptied") << qint64(0);
}

void TestDocumentLoader::fileLosesItsEndHalfWay()
{
    QFETCH(qint64, keep);
    const QString path = m_dir.filePath(QStringLiteral("katoava.htm"));
    writeAll(path, manyLines("<P>rivi</P>\r\n", 4 * DocumentLoader::PieceSize));

    DocumentLoader loader(path);
    // The running total equals PieceSize only after the first piece, so the file is cut once,
    // while the loader is between pieces.
    loader.afterPiece = [&](qint64 read) {
        if (read == DocumentLoader::PieceSize)
            QVERIFY(::truncate(QFile::encodeName(path).constData(), off_t(keep)) == 0);
    };
    DocumentLoader::Result result = loader.run();
    // A file that loses its end gives an error and no text, not a shorter text, and it does not
    // count as cancelled.
    QVERIFY(!result.loaded.ok);
    QVERIFY(!result.cancelled);
    QVERIFY(!result.loaded.error.isEmpty());
    QVERIFY(result.loaded.text.isEmpty());
}

void TestDocumentLoader::cancelStopsReading()
{
    const QString path = m_dir.filePath(QStringLiteral("pitka.htm"));
    writeAll(path, manyLines("<P>rivi</P>\r\n", 4 * DocumentLoader::PieceSize));

    DocumentLoader loader(path);
    // Cancelling inside the first afterPiece callback stops the reading after exactly one piece.
    loader.afterPiece = [&](qint64) { loader.cancel(); };
    DocumentLoader::Result result = loader.run();
    QVERIFY(result.cancelled);
    QVERIFY(!result.loaded.ok);
    QVERIFY(result.loaded.text.isEmpty());
    QCOMPARE(loader.bytesRead(), qint64(DocumentLoader::PieceSize));
    QVERIFY(loader.percent() < 100);
}

void TestDocumentLoader::refusesWhatDirectLoadRefuses()
{
    // A folder and a missing file fail with the reason of a direct load.
    for (const QString &path : {m_dir.path(), m_dir.filePath(QStringLiteral("puuttuu.htm"))}) {
        // Each path gets a loader of its own, and no afterPiece callback is set.
        DocumentLoader::Result result = DocumentLoader(path).run();
        QVERIFY(!result.loaded.ok);
        QVERIFY(!result.cancelled);
        // The error strings must be equal, not just both present.
        QCOMPARE(result.loaded.error, DocumentFile::load(path).error);
    }
}

QTEST_GUILESS_MAIN(TestDocumentLoader)
#include "tst_documentloader.moc"
