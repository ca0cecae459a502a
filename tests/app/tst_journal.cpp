// The crash journal as the main window keeps it: written after a change, gone after a save,
// and the documents of a run that ended without cleaning up brought back at the next start.
#include "support/mainwindowtest.h"

#include "base/documentjournal.h"
#include "base/textpositions.h"
#include "host/host.h"

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QTabBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <cstdio>
#include <unistd.h>

using Entry = DocumentJournal::Entry;
using Encoding = DocumentFile::Encoding;

namespace {
const char HelperArgument[] = "--kirjoita-ja-odota";
const QString RestoreQuestion = QStringLiteral(
    "Edellinen istunto päättyi odottamatta. Palautetaanko tallentamattomat dokumentit?");

QString journalFile(TMainForm *w, int slot)
{
    return w->journal()->runFolder() + QStringLiteral("/%1.journal").arg(slot);
}

// A run left behind: the journals written by a run of this process, copied under a folder
// whose lock nobody holds.
void leaveRunBehind(const QString &journalFolder, const QList<Entry> &entries)
{
    QTemporaryDir scratch;
    DocumentJournal journal(scratch.path());
    for (int i = 0; i < entries.size(); ++i)
        journal.write(i, entries[i]);
    journal.flush();
    const QString copy = journalFolder + QStringLiteral("/999999-jaanyt");
    QDir().mkpath(copy);
    const QDir run(journal.runFolder());
    for (const QString &name : run.entryList(QDir::Files))
        QFile::copy(run.filePath(name), copy + QLatin1Char('/') + name);
}

// The program as a user runs it, killed once its journal is on disk: builds the windows with
// the given journal folder and settings file, inserts the text, waits for the journal and
// waits to be killed. Everything it writes is in the caller's folders: being killed, it
// removes nothing itself.
int writeJournalAndWait(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    ScriptedPrompts prompts;
    FakeLauncher launcher;
    AppServices services{prompts, launcher, QString::fromLocal8Bit(argv[4]),
                         QString::fromLocal8Bit(argv[2]), 0};
    AppWindows windows(services);
    QCoreApplication::processEvents();
    TMainForm *w = windows.MainForm;
    w->host().editor().insertAtCaret(QString::fromLocal8Bit(argv[3]));
    while (!QFile::exists(journalFile(w, 0)))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    std::puts("valmis");
    std::fflush(stdout);
    for (;;)
        ::pause();
}
// A keyboard for the real program: it runs on Qt's VNC platform, and this is a VNC client
// that only presses keys. Needs no display server and no hook in the program.
class VncKeyboard
{
public:
    bool connectTo(quint16 port)
    {
        // The program opens its port while it starts.
        for (int i = 0; i < 300; ++i) {
            m_socket.connectToHost(QHostAddress::LocalHost, port);
            if (m_socket.waitForConnected(1000))
                break;
            m_socket.abort();
            QTest::qWait(100);
        }
        if (m_socket.state() != QAbstractSocket::ConnectedState)
            return false;
        // Version 3.3: the server names the security type (1: none), the client asks to share,
        // the server describes its screen and ends with its name.
        if (read(12) != "RFB 003.003\n")
            return false;
        m_socket.write("RFB 003.003\n");
        if (qFromBigEndian<quint32>(read(4).constData()) != 1)
            return false;
        m_socket.write("\x01", 1);
        const QByteArray init = read(24);
        if (init.size() != 24)
            return false;
        const qint64 nameLength = qFromBigEndian<quint32>(init.constData() + 20);
        return read(nameLength).size() == nameLength;
    }

    void type(const QString &text)
    {
        for (QChar c : text) {
            const quint32 key = c == QLatin1Char('\n') ? 0xff0d : c.unicode();
            for (char down : {1, 0}) {
                char event[8] = {4, down, 0, 0};
                qToBigEndian(key, event + 4);
                m_socket.write(event, sizeof event);
            }
        }
        m_socket.waitForBytesWritten(5000);
    }

private:
    QByteArray read(qint64 n)
    {
        QByteArray bytes;
        while (bytes.size() < n && (m_socket.bytesAvailable() || m_socket.waitForReadyRead(30000)))
            bytes += m_socket.read(n - bytes.size());
        return bytes;
    }

    QTcpSocket m_socket;
};

// The program itself, started with its home and XDG folders in folder, on a VNC screen.
class RealProgram
{
public:
    explicit RealProgram(const QString &folder)
        : m_folder(folder)
    {
    }

    bool start()
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost))
            return false;
        const quint16 port = probe.serverPort();
        probe.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const auto folder = [this](const char *name) {
            const QString path = m_folder + QLatin1Char('/') + QLatin1String(name);
            QDir().mkpath(path);
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            return path;
        };
        env.insert(QStringLiteral("HOME"), folder("koti"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder("config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), folder("data"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), folder("state"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), folder("cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder("run"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("vnc:size=1024x768:port=%1").arg(port));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(ZENTREL_PROGRAM), {});
        return m_process.waitForStarted() && keyboard.connectTo(port);
    }

    // The text of the journal this run keeps for its first document; empty while there is none.
    QByteArray journalText() const
    {
        const QDir journals(m_folder + QStringLiteral("/state/zentrel/journal"));
        const QStringList runs = journals.entryList({QString::number(m_process.processId()) + QLatin1Char('-')
                                                     + QLatin1Char('*')}, QDir::Dirs);
        if (runs.isEmpty())
            return {};
        const QByteArray bytes = fileBytes(journals.filePath(runs[0] + QStringLiteral("/0.journal")));
        // After the magic line and the header line.
        const qsizetype header = bytes.indexOf('\n', bytes.indexOf('\n') + 1);
        return header < 0 ? QByteArray() : bytes.mid(header + 1);
    }

    QStringList runFolders() const
    {
        return QDir(m_folder + QStringLiteral("/state/zentrel/journal")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    VncKeyboard keyboard;

private:
    QString m_folder;
    QProcess m_process;
};

} // namespace

class TestJournal : public QObject
{
    Q_OBJECT
private slots:
    void journalLeavesWithTheChange_data();
    void journalLeavesWithTheChange();
    void leftBehindRunIsOfferedBack_data();
    void leftBehindRunIsOfferedBack();
    void killedProgramsTextComesBack();
    void realProgramsTextComesBack();
    void unwritableJournalIsSaidOnce();
    void bigDocumentsJournalIsCopiedWhole();
};

void TestJournal::journalLeavesWithTheChange_data()
{
    QTest::addColumn<QString>("how");
    for (const char *how : {"save", "undo", "clear", "close"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

void TestJournal::journalLeavesWithTheChange()
{
    QFETCH(QString, how);
    AppFixture f;
    TMainForm *w = mainForm(f);
    const QString path = f.tempPath(QStringLiteral("sivu.htm"));
    writeFile(path, "alku\r\n");
    w->NewDocument();
    QVERIFY(w->OpenSelectedFile(path));
    if (how == QLatin1String("clear")) {
        // Tyhjennä needs a tab after this one; Sulje takes the last tab away.
        w->NewDocument();
        w->setCurrentTab(1);
    }
    typeInEditor(w, QStringLiteral("ä"));
    const QString journal = journalFile(w, 1);
    QTRY_VERIFY(QFile::exists(journal));
    const QByteArray kept = fileBytes(journal);
    QVERIFY(kept.contains("\xC3\xA4" "alku\r\n"));
    QVERIFY(kept.contains(QFile::encodeName(path)));

    if (how == QLatin1String("save")) {
        w->SaveDocument();
        QVERIFY(fileBytes(path).endsWith("alku\r\n"));
        QVERIFY(fileBytes(path) != QByteArray("alku\r\n"));
    } else if (how == QLatin1String("undo")) {
        w->Undo();
    } else {
        f.prompts.answer(Prompts::No);
        w->Suljedokumentti1Click();
    }
    QVERIFY(!w->Documents[1].Modified());
    QTRY_VERIFY(!QFile::exists(journal));
}

void TestJournal::leftBehindRunIsOfferedBack_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("Kyllä") << true;
    QTest::newRow("Ei") << false;
}

void TestJournal::leftBehindRunIsOfferedBack()
{
    QFETCH(bool, restore);
    AppFixture f(false);
    const QString folder = f.tempPath(QStringLiteral("journal"));
    const QString named = f.tempPath(QStringLiteral("Kansio/Vanha.htm"));
    leaveRunBehind(folder, {Entry{QStringLiteral("nimetön\r\nteksti\r\n"), QString(), Encoding::Utf8, 3},
                            Entry{QStringLiteral("<P>ä</P>\r\n"), named, Encoding::Windows1252, 5}});
    QCOMPARE(DocumentJournal::findLeftBehind(folder).size(), 1);
    f.prompts.answer(restore ? Prompts::Yes : Prompts::No);
    QCoreApplication::processEvents();
    QCOMPARE(f.prompts.messages(), QStringList{RestoreQuestion});
    TMainForm *w = mainForm(f);
    // Either way the run is not offered again.
    QVERIFY(DocumentJournal::findLeftBehind(folder).isEmpty());
    if (!restore) {
        QCOMPARE(w->TabSet1->count(), 1);
        QVERIFY(!QDir(folder + QStringLiteral("/sivuun")).isEmpty());
        return;
    }
    QCOMPARE(w->TabSet1->count(), 2);
    w->setCurrentTab(0);
    QCOMPARE(w->editor().Text(), QStringLiteral("nimetön\r\nteksti\r\n"));
    QCOMPARE(w->editor().SelStart(), 3);
    QCOMPARE(w->TabSet1->tabText(0), QStringLiteral("Nimetön"));
    QVERIFY(w->Documents[0].Modified());
    w->setCurrentTab(1);
    QCOMPARE(w->editor().Text(), QStringLiteral("<P>ä</P>\r\n"));
    QCOMPARE(w->TabSet1->tabText(1), QStringLiteral("Vanha.htm"));
    QCOMPARE(w->CurrentRow(), named);
    QCOMPARE(w->Documents[1].encoding, Encoding::Windows1252);
    QVERIFY(w->Documents[1].Modified());
    QVERIFY(actionNamed(w, "FileSaveItem")->isEnabled());
    // They are this run's unsaved work now.
    w->journal()->flush();
    QVERIFY(QFile::exists(journalFile(w, 0)));
    QVERIFY(QFile::exists(journalFile(w, 1)));
}

void TestJournal::killedProgramsTextComesBack()
{
    AppFixture f(false);
    const QString folder = f.tempPath(QStringLiteral("journal"));
    QProcess program;
    program.start(QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(HelperArgument), folder, QStringLiteral("<H1>Kesken</H1>"),
                   f.tempPath(QStringLiteral("Zentrel_data-kaatuva.dat"))});
    QVERIFY(program.waitForStarted());
    QVERIFY(program.waitForReadyRead(60000));
    QCOMPARE(program.readLine().trimmed(), QByteArray("valmis"));
    program.kill();
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);

    f.prompts.answer(Prompts::Yes);
    QCoreApplication::processEvents();
    QCOMPARE(f.prompts.messages(), QStringList{RestoreQuestion});
    TMainForm *w = mainForm(f);
    QCOMPARE(w->editor().Text(), QStringLiteral("<H1>Kesken</H1>"));
    QVERIFY(w->Documents[w->CurrentSlot()].Modified());
}

void TestJournal::realProgramsTextComesBack()
{
    QTemporaryDir dir;
    QByteArray typed;
    {
        RealProgram first(dir.path());
        QVERIFY(first.start());
        // Keys pressed before the window is up are lost: type again until a journal holds them.
        for (int attempt = 0; attempt < 10 && !typed.contains("Kesken"); ++attempt) {
            first.keyboard.type(QStringLiteral("Kesken"));
            QTest::qWait(4000);
            typed = first.journalText();
        }
        QVERIFY2(typed.contains("Kesken"), typed.constData());
        first.kill();
    }
    QCOMPARE(RealProgram(dir.path()).runFolders().size(), 1);

    // Started again, the program asks; Enter answers its default, Kyllä. The document comes
    // back unsaved, so it is at once journaled by the new run, and the old run is gone.
    RealProgram second(dir.path());
    QVERIFY(second.start());
    QTest::qWait(1000);
    second.keyboard.type(QStringLiteral("\n"));
    QTRY_COMPARE_WITH_TIMEOUT(second.journalText(), typed, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(second.runFolders().size(), 1, 30000);
    second.kill();
}

// Counts the times a widget is shown.
class ShowCounter : public QObject
{
public:
    int shown = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        shown += e->type() == QEvent::Show;
        return false;
    }
};

void TestJournal::unwritableJournalIsSaidOnce()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->show();
    auto *status = w->findChild<QLabel *>(QStringLiteral("journalStatus"));
    QVERIFY(status);
    QVERIFY(status->isHidden());
    ShowCounter counter;
    status->installEventFilter(&counter);
    auto *timer = w->findChild<QTimer *>(QStringLiteral("journalTimer"));
    QVERIFY(timer);
    const auto typeAndWait = [&](const QString &text) {
        typeInEditor(w, text);
        QTRY_VERIFY(!timer->isActive());
        w->journal()->flush();
        QCoreApplication::processEvents();
    };

    // A file where the journal folder goes.
    writeFile(f.tempPath(QStringLiteral("journal")), "");
    typeAndWait(QStringLiteral("a"));
    QTRY_VERIFY(!status->isHidden());
    QCOMPARE(status->text(), QStringLiteral("Palautustiedostoa ei voi kirjoittaa: "
                                            "Polussa on tiedosto kansion paikalla."));
    // Typing on says nothing more, and asks nothing.
    typeAndWait(QStringLiteral("b"));
    typeAndWait(QStringLiteral("c"));
    QCOMPARE(counter.shown, 1);
    QVERIFY(f.prompts.messages().isEmpty());

    // Once a journal is written the text goes; the next failure is said again.
    QVERIFY(QFile::remove(f.tempPath(QStringLiteral("journal"))));
    typeAndWait(QStringLiteral("d"));
    QTRY_VERIFY(status->isHidden());
    QVERIFY(QFile::exists(journalFile(w, 0)));
    const QString run = w->journal()->runFolder();
    QVERIFY(QDir(run).removeRecursively());
    writeFile(run, "");
    typeAndWait(QStringLiteral("e"));
    QTRY_VERIFY(!status->isHidden());
    QCOMPARE(counter.shown, 2);
    // A run folder that was taken away is made anew.
    QVERIFY(QFile::remove(run));
    typeAndWait(QStringLiteral("f"));
    QTRY_VERIFY(status->isHidden());
    QVERIFY(fileBytes(journalFile(w, 0)).endsWith("abcdef"));
}

void TestJournal::bigDocumentsJournalIsCopiedWhole()
{
    // A big document's text is copied for its journal a piece at a time between the
    // window's events. A change made meanwhile drops that copy, so no journal holds a text
    // half before and half after it; the journal written after the change holds it whole.
    AppFixture f;
    TMainForm *w = mainForm(f);
    QString big;
    for (int i = 0; big.size() < 3'000'000; ++i)
        big += QStringLiteral("<P>Rivi %1 ä</P>\n").arg(i);
    QTextDocument *doc = w->ColorMemo1->document();
    QTextCursor(doc).insertText(big);
    auto *copier = w->findChild<QTimer *>(QStringLiteral("journalCopier"));
    auto *timer = w->findChild<QTimer *>(QStringLiteral("journalTimer"));
    QVERIFY(copier && timer);
    const QString journal = journalFile(w, 0);
    int copies = 0;
    bool changed = false;
    bool journalBeforeChange = false;
    QObject::connect(copier, &QTimer::timeout, w, [&] {
        if (changed || !copier->isActive())
            return;
        changed = true;
        QTextCursor(doc).insertText(QStringLiteral("muutos "));
    });
    QObject::connect(timer, &QTimer::timeout, w, [&] {
        if (++copies == 2) {
            w->journal()->flush();
            journalBeforeChange = QFile::exists(journal);
        }
    });
    QTRY_VERIFY(copies >= 2 && !copier->isActive());
    w->journal()->flush();
    QVERIFY(changed);
    QVERIFY(!journalBeforeChange);
    const QByteArray kept = fileBytes(journal);
    const QByteArray expected = TextPositions::crlfText(doc).toUtf8();
    QVERIFY(expected.startsWith("muutos <P>Rivi 0 \xC3\xA4</P>\r\n"));
    QVERIFY(kept.endsWith(expected));
    QVERIFY(kept.left(kept.size() - expected.size()).endsWith("}\n"));
}

int main(int argc, char *argv[])
{
    if (argc >= 5 && qstrcmp(argv[1], HelperArgument) == 0)
        return writeJournalAndWait(argc, argv);
    QApplication app(argc, argv);
    TestJournal test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journal.moc"
