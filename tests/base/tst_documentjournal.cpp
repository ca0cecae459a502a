// The crash journal: what a run keeps, what a clean end removes, and what the next start
// finds after the program was killed.
#include "base/documentjournal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>

namespace {

using Entry = DocumentJournal::Entry;
using Encoding = DocumentFile::Encoding;

// With this argument main runs writeAndCrash instead of the tests; crashedRun starts this same
// program with it.
const char *const CrashArgument = "--kirjoita-ja-kaadu";

Entry entry(const QString &text, const QString &path, Encoding encoding, int caret)
{
    Entry e;
    e.text = text;
    e.path = path;
    e.encoding = encoding;
    e.caret = caret;
    return e;
}

// What the killed run had at the end: document 1 written twice, document 2 removed,
// document 3 with a stray byte, line breaks and no name.
QList<Entry> expectedAfterCrash()
{
    // Entries are in document order, 1 before 3, though 3 was written first; document 2 is absent
    // because it was removed.
    return {entry(QStringLiteral("toinen versio\r\nrivi 2\r\n"), QStringLiteral("/kotona/Sivu.htm"),
                  Encoding::Windows1252, 9),
            entry(QStringLiteral("p\u00E4iv\u00E4\u00E4 ") + QChar(0xDCE4) + QStringLiteral("\n\u2029"),
                  QString(), Encoding::Utf8Bom, 0)};
}

// The child: writes its journals, waits until they are on disk, and dies as if killed.
int writeAndCrash(const QString &folder)
{
    DocumentJournal journal(folder);
    const QList<Entry> last = expectedAfterCrash();
    // Overwritten later, so only the last version of document 1 must survive.
    journal.write(1, entry(QStringLiteral("ensimmäinen"), last[0].path, Encoding::Utf8, 1));
    journal.write(2, entry(QStringLiteral("tallennettu"), QStringLiteral("/kotona/b.htm"), Encoding::Utf8, 0));
    journal.flush();
    // Removed after a flush, so its journal file was already on disk and must be deleted.
    journal.remove(2);
    journal.write(3, last[1]);
    journal.write(1, last[0]);
    // Whatever is not on disk when SIGKILL comes is lost.
    journal.flush();
    printf("%s\n", qPrintable(journal.runFolder()));
    // The parent reads the run folder from stdout; without the flush it would die in the buffer.
    fflush(stdout);
    // SIGKILL cannot be caught, so no destructor runs and the run folder stays as a crashed run
    // leaves it.
    raise(SIGKILL);
    return 1;
}

QStringList runFolders(const QString &folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

class TestDocumentJournal : public QObject
{
    Q_OBJECT
private slots:
    void killedRunIsFoundWithItsTexts();
    void runningOrCleanlyEndedRunIsNotFound();
    void removeAndClear();
    void setAsideAndDiscard();
    void failedWriteIsReported();

private:
    // Runs a child that writes journals into folder and is killed; its run folder.
    QString crashedRun(const QString &folder);
};

// Returns an empty string if the child runs past a minute or ends normally; only a crash exit
// counts.
QString TestDocumentJournal::crashedRun(const QString &folder)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(CrashArgument), folder});
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::CrashExit)
        return QString();
    return QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
}

void TestDocumentJournal::killedRunIsFoundWithItsTexts()
{
    QTemporaryDir dir;
    const QString run = crashedRun(dir.path());
    QVERIFY(!run.isEmpty());
    // Leftovers of an interrupted write are not journals.
    QFile::copy(run + QStringLiteral("/1.journal"), run + QStringLiteral("/1.journal.aB3dEf"));
    QFile cut(run + QStringLiteral("/7.journal"));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    QFile whole(run + QStringLiteral("/1.journal"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    // Document 1's journal cut by two bytes, saved as document 7: a half-written journal that must
    // be skipped.
    cut.write(whole.readAll().chopped(2));
    cut.close();

    const QList<DocumentJournal::LeftBehind> found = DocumentJournal::findLeftBehind(dir.path());
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].folder, run);
    QVERIFY(found[0].pid > 0);
    // The pid is the part of the run folder's name before the first hyphen.
    QCOMPARE(QFileInfo(run).fileName().section(QLatin1Char('-'), 0, 0), QString::number(found[0].pid));
    QCOMPARE(found[0].entries, expectedAfterCrash());
    // Finding is not taking: the next start finds them again until they are dealt with.
    QCOMPARE(DocumentJournal::findLeftBehind(dir.path()).size(), 1);
}

void TestDocumentJournal::runningOrCleanlyEndedRunIsNotFound()
{
    QTemporaryDir dir;
    {
        // The journal lives only in this block, so its destruction can be checked after it.
        DocumentJournal journal(dir.path());
        journal.write(0, entry(QStringLiteral("auki"), QString(), Encoding::Utf8, 2));
        journal.flush();
        QFile lock(journal.runFolder() + QStringLiteral("/lukko"));
        QVERIFY(lock.open(QIODevice::ReadOnly));
        // The lock of a live run names this process, and such a run is not reported as left
        // behind.
        QCOMPARE(lock.readAll().trimmed(), QByteArray::number(QCoreApplication::applicationPid()));
        QCOMPARE(QFileInfo(journal.runFolder()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
                 QFile::Permissions());
        QVERIFY(DocumentJournal::findLeftBehind(dir.path()).isEmpty());
        QCOMPARE(runFolders(dir.path()).size(), 1);
    }
    // Destroying the journal is a clean end: the run folder is removed with it.
    QVERIFY(DocumentJournal::findLeftBehind(dir.path()).isEmpty());
    QVERIFY(runFolders(dir.path()).isEmpty());
}

void TestDocumentJournal::removeAndClear()
{
    QTemporaryDir dir;
    DocumentJournal journal(dir.path());
    journal.write(4, entry(QStringLiteral("a"), QString(), Encoding::Utf8, 0));
    journal.write(5, entry(QStringLiteral("b"), QString(), Encoding::Utf8, 0));
    journal.flush();
    const QString a = journal.runFolder() + QStringLiteral("/4.journal");
    const QString b = journal.runFolder() + QStringLiteral("/5.journal");
    QVERIFY(QFile::exists(a));
    journal.remove(4);
    journal.flush();
    QVERIFY(!QFile::exists(a));
    QVERIFY(QFile::exists(b));
    // clear takes away the whole run folder, not only its journal files.
    journal.clear();
    QVERIFY(runFolders(dir.path()).isEmpty());
    // The run goes on after a clear.
    journal.write(6, entry(QStringLiteral("c"), QString(), Encoding::Utf8, 0));
    journal.flush();
    QVERIFY(QFile::exists(journal.runFolder() + QStringLiteral("/6.journal")));
}

void TestDocumentJournal::setAsideAndDiscard()
{
    QTemporaryDir dir;
    // Two killed children leave two runs to find.
    QVERIFY(!crashedRun(dir.path()).isEmpty());
    QVERIFY(!crashedRun(dir.path()).isEmpty());
    QList<DocumentJournal::LeftBehind> found = DocumentJournal::findLeftBehind(dir.path());
    QCOMPARE(found.size(), 2);

    QString movedTo;
    // setAside moves the run into a sivuun folder and returns the new path; a moved run is no
    // longer found.
    QVERIFY(DocumentJournal::setAside(found[0], &movedTo));
    QVERIFY(QFile::exists(movedTo + QStringLiteral("/1.journal")));
    QVERIFY(DocumentJournal::discard(found[1]));
    QVERIFY(!QFileInfo::exists(found[1].folder));
    QVERIFY(DocumentJournal::findLeftBehind(dir.path()).isEmpty());
    QCOMPARE(runFolders(dir.path()), QStringList{QStringLiteral("sivuun")});
}

void TestDocumentJournal::failedWriteIsReported()
{
    // A file where the journal folder should be: the reason comes back in Finnish.
    QTemporaryDir dir;
    const QString blocked = dir.filePath(QStringLiteral("tiedosto"));
    QFile f(blocked);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    DocumentJournal journal(blocked + QStringLiteral("/journal"));
    QSignalSpy failed(&journal, &DocumentJournal::writeFailed);
    journal.write(1, entry(QStringLiteral("x"), QString(), Encoding::Utf8, 0));
    journal.flush();
    // QTRY_COMPARE keeps running the event loop until the count matches, as the signal may come
    // after flush returns.
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed[0][0].toString(), QStringLiteral("Polussa on tiedosto kansion paikalla."));
}

// A main of its own, so the same program can act as the crashing child.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Only exactly this argument plus a folder starts the child; every other argument list goes to
    // QTest.
    if (argc == 3 && qstrcmp(argv[1], CrashArgument) == 0)
        return writeAndCrash(QString::fromLocal8Bit(argv[2]));
    TestDocumentJournal test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_documentjournal.moc"
