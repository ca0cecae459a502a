// Reading a document file in pieces: the same text and encoding as a direct load, a file
// that loses its end while it is read, and stopping half way.
#include "base/documentfile.h"
#include "base/documentloader.h"
#include "base/textpositions.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// Several pieces of lines with the given ending and letters in the given form.
QByteArray manyLines(const QByteArray &line, qint64 size)
{
    QByteArray out;
    while (out.size() < size)
        out += line;
    return out;
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestDocumentLoader : public QObject
{
    Q_OBJECT
private slots:
    void readsLikeDirectLoad_data();
    void readsLikeDirectLoad();
    void fileLosesItsEndHalfWay_data();
    void fileLosesItsEndHalfWay();
    void cancelStopsReading();
    void refusesWhatDirectLoadRefuses();

private:
    QTemporaryDir m_dir;
};

void TestDocumentLoader::readsLikeDirectLoad_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<DocumentFile::Encoding>("encoding");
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
    loader.afterPiece = [&](qint64 read) { reported << read; };
    DocumentLoader::Result result = loader.run();

    const DocumentFile::Loaded direct = DocumentFile::load(path);
    QVERIFY(result.loaded.ok);
    QVERIFY(!result.cancelled);
    QCOMPARE(result.loaded.encoding, encoding);
    QCOMPARE(result.loaded.encoding, direct.encoding);
    QVERIFY(result.loaded.text == TextPositions::toEditorText(direct.text));
    QCOMPARE(loader.bytesTotal(), qint64(bytes.size()));
    QCOMPARE(reported.size(), int((bytes.size() + DocumentLoader::PieceSize - 1) / DocumentLoader::PieceSize));
    if (!bytes.isEmpty()) {
        QCOMPARE(reported.last(), qint64(bytes.size()));
        QCOMPARE(loader.percent(), 100);
    }
}

void TestDocumentLoader::fileLosesItsEndHalfWay_data()
{
    QTest::addColumn<qint64>("keep");
    QTest::newRow("shrinks") << qint64(DocumentLoader::PieceSize + 10);
    QTest::newRow("emptied") << qint64(0);
}

void TestDocumentLoader::fileLosesItsEndHalfWay()
{
    QFETCH(qint64, keep);
    const QString path = m_dir.filePath(QStringLiteral("katoava.htm"));
    writeAll(path, manyLines("<P>rivi</P>\r\n", 4 * DocumentLoader::PieceSize));

    DocumentLoader loader(path);
    loader.afterPiece = [&](qint64 read) {
        if (read == DocumentLoader::PieceSize)
            QVERIFY(::truncate(QFile::encodeName(path).constData(), off_t(keep)) == 0);
    };
    DocumentLoader::Result result = loader.run();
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
        DocumentLoader::Result result = DocumentLoader(path).run();
        QVERIFY(!result.loaded.ok);
        QVERIFY(!result.cancelled);
        QCOMPARE(result.loaded.error, DocumentFile::load(path).error);
    }
}

QTEST_GUILESS_MAIN(TestDocumentLoader)
#include "tst_documentloader.moc"
