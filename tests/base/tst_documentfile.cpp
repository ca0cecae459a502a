// Loading and saving document files: encodings, line breaks and failed saves.
#include "base/documentfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray allWindows1252High()
{
    QByteArray b;
    for (int c = 0x80; c <= 0xA0; ++c)
        if (c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D)
            b.append(char(c));
    return b;
}

} // namespace

class TestDocumentFile : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void detectsEncoding_data();
    void detectsEncoding();
    void oddBytesSurvive();
    void unencodableCharacterIsRefused();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void fileSizeLimitKeepsOldFile();
    void symlinkKeepsPointingAtTarget();
    void missingFileFailsToLoad();
};

void TestDocumentFile::roundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("crlf") << QByteArray("<HTML>\r\n<BODY>\r\n</HTML>\r\n")
                          << QByteArray("<HTML>\r\n<BODY>\r\n</HTML>\r\n");
    QTest::newRow("lf becomes crlf") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
    QTest::newRow("no final break gains one") << QByteArray("a\r\nb") << QByteArray("a\r\nb\r\n");
    QTest::newRow("windows-1252 high bytes")
        << (QByteArray("caf\xE9 ") + allWindows1252High() + "\r\n")
        << (QByteArray("caf\xE9 ") + allWindows1252High() + "\r\n");
    QTest::newRow("utf-8 with bom") << QByteArray("\xEF\xBB\xBF\xC3\xA4iti\r\n")
                                    << QByteArray("\xEF\xBB\xBF\xC3\xA4iti\r\n");
    QTest::newRow("bom kept as text after the first")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\r\n") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\r\n");
    QTest::newRow("no-break space in utf-8") << QByteArray("a\xC2\xA0" "b\r\n")
                                             << QByteArray("a\xC2\xA0" "b\r\n");
}

void TestDocumentFile::roundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Sivu.htm"));
    writeAll(path, bytes);
    DocumentFile::Loaded loaded = DocumentFile::load(path);
    QVERIFY(loaded.ok);
    QCOMPARE(DocumentFile::save(path, loaded.text, loaded.encoding), DocumentFile::SaveResult::Ok);
    QCOMPARE(readAll(path), saved);
}

void TestDocumentFile::detectsEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("abc") << int(DocumentFile::Encoding::Utf8) << QStringLiteral("abc");
    QTest::newRow("utf-8") << QByteArray("\xC3\xA4") << int(DocumentFile::Encoding::Utf8) << QStringLiteral("ä");
    QTest::newRow("bom") << QByteArray("\xEF\xBB\xBF" "a") << int(DocumentFile::Encoding::Utf8Bom) << QStringLiteral("a");
    QTest::newRow("cp1252 euro") << QByteArray("\x80\xE4") << int(DocumentFile::Encoding::Windows1252)
                                 << QStringLiteral("€ä");
    QTest::newRow("invalid utf-8 falls back") << QByteArray("\xC3(") << int(DocumentFile::Encoding::Windows1252)
                                              << QStringLiteral("Ã(");
}

void TestDocumentFile::detectsEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QString, text);
    DocumentFile::Encoding e;
    QCOMPARE(DocumentFile::decode(bytes, &e), text);
    QCOMPARE(int(e), encoding);
}

void TestDocumentFile::oddBytesSurvive()
{
    // NUL bytes and invalid UTF-8 come back as they were; lone CRs become line breaks.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("odd.htm"));
    writeAll(path, QByteArray("a\0b\r\nc\xFF" "d\re\n", 11));
    DocumentFile::Loaded loaded = DocumentFile::load(path);
    QVERIFY(loaded.ok);
    QCOMPARE(loaded.encoding, DocumentFile::Encoding::Windows1252);
    QCOMPARE(DocumentFile::save(path, loaded.text, loaded.encoding), DocumentFile::SaveResult::Ok);
    QCOMPARE(readAll(path), QByteArray("a\0b\r\nc\xFF" "d\r\ne\r\n", 13));
}

void TestDocumentFile::unencodableCharacterIsRefused()
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("a.htm"));
    writeAll(path, "old\r\n");
    QCOMPARE(DocumentFile::save(path, QStringLiteral("日本"), DocumentFile::Encoding::Windows1252),
             DocumentFile::SaveResult::CannotEncode);
    QCOMPARE(readAll(path), QByteArray("old\r\n"));
    QVERIFY(!DocumentFile::canEncode(QStringLiteral("日本"), DocumentFile::Encoding::Windows1252));
    QVERIFY(DocumentFile::canEncode(QStringLiteral("äö€"), DocumentFile::Encoding::Windows1252));
}

void TestDocumentFile::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("target is a folder") << QStringLiteral("folder");
    QTest::newRow("parent is a file") << QStringLiteral("parentfile");
}

void TestDocumentFile::failedSaveKeepsOldFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString target;
    if (kind == QLatin1String("folder")) {
        target = dir.filePath(QStringLiteral("sivu.htm"));
        QVERIFY(QDir().mkdir(target));
    } else {
        writeAll(dir.filePath(QStringLiteral("file")), "x");
        target = dir.filePath(QStringLiteral("file/sivu.htm"));
    }
    QVERIFY(DocumentFile::save(target, QStringLiteral("new"), DocumentFile::Encoding::Utf8)
            != DocumentFile::SaveResult::Ok);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
             kind == QLatin1String("folder") ? 0 : 1);
}

void TestDocumentFile::fileSizeLimitKeepsOldFile()
{
    // A child process with a small file size limit: the write fails half way.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("big.htm"));
    QByteArray old("original contents\r\n");
    writeAll(path, old);
    pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        QString big(100000, QLatin1Char('x'));
        auto result = DocumentFile::save(path, big, DocumentFile::Encoding::Utf8);
        _exit(result == DocumentFile::SaveResult::Ok ? 0 : 3);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 3);
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestDocumentFile::symlinkKeepsPointingAtTarget()
{
    QTemporaryDir dir;
    QString target = dir.filePath(QStringLiteral("real.htm"));
    QString link = dir.filePath(QStringLiteral("link.htm"));
    writeAll(target, "old\r\n");
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QVERIFY(QFile::link(target, link));
    QCOMPARE(DocumentFile::save(link, QStringLiteral("new"), DocumentFile::Encoding::Utf8),
             DocumentFile::SaveResult::Ok);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(target), QByteArray("new\r\n"));
    QCOMPARE(QFileInfo(target).permissions() & (QFile::ReadGroup | QFile::ReadOther),
             QFile::Permissions(QFile::ReadGroup));
}

void TestDocumentFile::missingFileFailsToLoad()
{
    QVERIFY(!DocumentFile::load(QStringLiteral("/nonexistent/x.htm")).ok);
}

QTEST_GUILESS_MAIN(TestDocumentFile)
#include "tst_documentfile.moc"
