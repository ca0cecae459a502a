// Finnish type names of files from a small shared MIME database of our own.
#include "controls/filetypenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes dataFolder/mime/<type>.xml in the shared-mime-info format. The type's own folder, such as
// text or image, is made first.
void writeType(const QString &dataFolder, const QString &mimeName, const QByteArray &comments)
{
    const QString path = dataFolder + QStringLiteral("/mime/") + mimeName + QStringLiteral(".xml");
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<mime-type xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\" type=\""
            + mimeName.toUtf8() + "\">\n" + comments + "</mime-type>\n");
}

} // namespace

class TestFileTypeNames : public QObject
{
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void fileTypeByItsName();
};

void TestFileTypeNames::names_data()
{
    QTest::addColumn<QString>("mimeName");
    QTest::addColumn<QString>("expected");
    // The untagged English comment and the fa_IR one must both be passed over for the one tagged
    // fi.
    QTest::newRow("Finnish among others") << "text/html" << "HTML-asiakirja";
    // The type exists but has no Finnish comment, so the fallback is given, not the English
    // comment.
    QTest::newRow("no Finnish") << "text/plain" << "fallback";
    // Found only in the last folder. The missing /nonexistent folder and the first folder are
    // passed over.
    QTest::newRow("in the second folder") << "image/png" << "PNG-kuva";
    QTest::newRow("not in the database") << "image/gif" << "fallback";
    // The name would lead out of the mime folder and still gives the fallback.
    QTest::newRow("outside the database") << "../../etc/passwd" << "fallback";
}

void TestFileTypeNames::names()
{
    QFETCH(QString, mimeName);
    QTemporaryDir first, second;
    writeType(first.path(), QStringLiteral("text/html"),
              "  <comment>HTML document</comment>\n"
              "  <comment xml:lang=\"fa_IR\">HTML sanad</comment>\n"
              "  <comment xml:lang=\"fi\">HTML-asiakirja</comment>\n"
              "  <acronym>HTML</acronym>\n");
    writeType(first.path(), QStringLiteral("text/plain"),
              "  <comment>plain text document</comment>\n"
              "  <sub-class-of type=\"application/octet-stream\"/>\n");
    writeType(second.path(), QStringLiteral("image/png"),
              "  <comment>PNG image</comment>\n  <comment xml:lang=\"fi\">PNG-kuva</comment>\n");
    // The folders are searched in the order given.
    const FileTypeNames names({QStringLiteral("/nonexistent"), first.path(), second.path()});
    // QTEST compares with the "expected" column of the current row.
    QTEST(names.name(mimeName, QStringLiteral("fallback")), "expected");
    // Asked again, from what was read the first time.
    QTEST(names.name(mimeName, QStringLiteral("fallback")), "expected");
}

void TestFileTypeNames::fileTypeByItsName()
{
    QTemporaryDir data;
    writeType(data.path(), QStringLiteral("text/html"),
              "<comment>HTML document</comment><comment xml:lang=\"fi\">HTML-asiakirja</comment>");
    const FileTypeNames names({data.path()});
    // Known by the extension in any case; the file need not even exist.
    QCOMPARE(names.nameOfFile(QFileInfo(data.filePath(QStringLiteral("Sivu.HTM")))),
             QStringLiteral("HTML-asiakirja"));
}

QTEST_GUILESS_MAIN(TestFileTypeNames)
#include "tst_filetypenames.moc"
