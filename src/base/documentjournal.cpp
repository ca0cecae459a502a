/*
 * Keeps a journal of open documents on disk, so their text can be recovered after the program ends
 * without closing them. Callers queue writes and removals by document id. A worker thread takes
 * the queue in batches under m_mutex and writes each entry atomically into a run folder named
 * after the process id and a random number. That folder is locked with flock for as long as its
 * lock file stays open. findLeftBehind scans for runs whose lock is free and returns their
 * entries, and discard or setAside disposes of them.
 */
#include "base/documentjournal.h"

#include "base/fileerrortext.h"
#include "base/lenientutf8.h"
#include "base/textpieces.h"
#include "base/textpositions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Every entry file starts with this line, and parse refuses any file that does not.
const QByteArray Magic = "Zentrel-journal 1\n";
const QString LockName = QStringLiteral("lukko");
const QString EntrySuffix = QStringLiteral(".journal");
const QString AsideName = QStringLiteral("sivuun");

// These names are the ones encodingFromName reads back; any other name reads as plain UTF-8.
QString encodingName(DocumentFile::Encoding e)
{
    switch (e) {
    case DocumentFile::Encoding::Utf8Bom:
        return QStringLiteral("utf-8-bom");
    case DocumentFile::Encoding::Windows1252:
        return QStringLiteral("windows-1252");
    case DocumentFile::Encoding::Utf8:
        break;
    }
    return QStringLiteral("utf-8");
}

DocumentFile::Encoding encodingFromName(const QString &name)
{
    if (name == QLatin1String("utf-8-bom"))
        return DocumentFile::Encoding::Utf8Bom;
    if (name == QLatin1String("windows-1252"))
        return DocumentFile::Encoding::Windows1252;
    return DocumentFile::Encoding::Utf8;
}

// The magic line, one line of JSON with the path, encoding, caret and the text's length,
// then the text as UTF-8 (stray bytes as they were).
QByteArray serialize(const DocumentJournal::Entry &e)
{
    QByteArray text;
    // A text still in pieces is encoded one piece at a time instead of being joined first.
    if (e.rawText) {
        // Each piece ends after a line break, so no pair of characters is cut.
        QString piece;
        for (qsizetype i = 0; e.rawText->piece(i, &piece); ++i)
            text += LenientUtf8::encode(TextPositions::toCrlfText(piece));
    } else {
        text = LenientUtf8::encode(e.text);
    }
    // bytes counts the encoded text, not its characters, so parse can compare it with what follows
    // the header.
    QJsonObject o{{QStringLiteral("path"), e.path},
                  {QStringLiteral("encoding"), encodingName(e.encoding)},
                  {QStringLiteral("caret"), e.caret},
                  {QStringLiteral("bytes"), qint64(text.size())}};
    return Magic + QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n' + text;
}

std::optional<DocumentJournal::Entry> parse(const QByteArray &bytes)
{
    if (!bytes.startsWith(Magic))
        return std::nullopt;
    // Compact JSON has no raw line breaks, so the first newline after the magic line ends the
    // header.
    const qsizetype headerEnd = bytes.indexOf('\n', Magic.size());
    if (headerEnd < 0)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument header = QJsonDocument::fromJson(bytes.mid(Magic.size(), headerEnd - Magic.size()), &error);
    if (error.error != QJsonParseError::NoError || !header.isObject())
        return std::nullopt;
    const QJsonObject o = header.object();
    // The text is everything after the header line. A missing bytes field reads as -1 and never
    // matches, and a header claiming 120 bytes with only 100 left fails the check below.
    const QByteArrayView text = QByteArrayView(bytes).sliced(headerEnd + 1);
    // A journal cut short (a disk that lost its last blocks) is no journal.
    if (o.value(QStringLiteral("bytes")).toInteger(-1) != text.size())
        return std::nullopt;
    DocumentJournal::Entry e;
    e.text = LenientUtf8::decode(text);
    e.path = o.value(QStringLiteral("path")).toString();
    e.encoding = encodingFromName(o.value(QStringLiteral("encoding")).toString());
    e.caret = o.value(QStringLiteral("caret")).toInt();
    return e;
}

// For id 3 this is "<run folder>/3.journal"; findLeftBehind reads the id back from the name.
QString entryPath(const QString &runFolder, int id)
{
    return runFolder + QLatin1Char('/') + QString::number(id) + EntrySuffix;
}

// Gives 0 when the lock file cannot be read or its first line is no number.
qint64 readPid(const QString &lockPath)
{
    QFile f(lockPath);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readLine().trimmed().toLongLong();
}

enum class Owner { Running, Gone, NoLock };

// Whether the process that wrote a run is gone: nobody holds its lock any more. Where the
// file system cannot lock, whether the process id still runs decides.
Owner runOwner(const QString &runFolder, qint64 *pid)
{
    const QString lockPath = runFolder + QLatin1Char('/') + LockName;
    *pid = readPid(lockPath);
    // Opened without O_CREAT, so a scan never makes a lock. A missing file means the run never
    // locked, and any other failure to open counts as running.
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Owner::NoLock : Owner::Running;
    // Taking the lock succeeds only when no process holds it.
    const int locked = ::flock(fd, LOCK_EX | LOCK_NB);
    const int lockError = errno;
    ::close(fd);   // lets the lock go again
    if (locked == 0)
        return Owner::Gone;
    if (lockError == EWOULDBLOCK)
        return Owner::Running;
    // Only a missing process (ESRCH) says gone; an unknown id or any other kill error keeps the
    // run as running.
    return *pid > 0 && ::kill(pid_t(*pid), 0) != 0 && errno == ESRCH ? Owner::Gone : Owner::Running;
}

bool makePrivateFolder(const QString &path)
{
    // mkpath also succeeds on a folder that exists, and the 0700 mode below is then applied to it
    // as well.
    if (!QDir().mkpath(path)) {
        // A file in the folder's place says so rather than "exists".
        if (QFileInfo(path).exists())
            errno = ENOTDIR;
        return false;
    }
    ::chmod(QFile::encodeName(path).constData(), 0700);
    return true;
}

} // namespace

QString DocumentJournal::defaultFolder()
{
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // XDG_STATE_HOME counts only when it is an absolute path, and never in Qt's test mode.
    if (!QStandardPaths::isTestModeEnabled() && QDir::isAbsolutePath(state))
        return state + QStringLiteral("/zentrel/journal");
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/journal");
}

// The run folder's name, such as "4321-" followed by a base-36 random number, keeps apart two
// processes that had the same id. Nothing is created on disk until the first entry is written.
DocumentJournal::DocumentJournal(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_runFolder(folder + QLatin1Char('/') + QString::number(QCoreApplication::applicationPid())
                  + QLatin1Char('-') + QString::number(QRandomGenerator::global()->generate64(), 36))
    , m_worker([this] { work(); })
{
}

DocumentJournal::~DocumentJournal()
{
    // clear runs first, so the run folder is gone before the worker is told to stop; the worker
    // leaves its loop only once nothing is queued.
    clear();
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_worker.join();
}

void DocumentJournal::write(int id, const Entry &entry)
{
    {
        std::lock_guard lock(m_mutex);
        // A later request for the same id replaces an earlier one not yet taken, so only the
        // newest state of each document is written.
        m_pending.insert(id, entry);
    }
    m_wake.notify_all();
}

void DocumentJournal::remove(int id)
{
    {
        std::lock_guard lock(m_mutex);
        m_pending.insert(id, std::nullopt);
    }
    m_wake.notify_all();
}

void DocumentJournal::clear()
{
    {
        std::lock_guard lock(m_mutex);
        // Queued requests are dropped; flush then waits until the worker has deleted the run.
        m_pending.clear();
        m_clear = true;
    }
    m_wake.notify_all();
    flush();
}

void DocumentJournal::flush()
{
    std::unique_lock lock(m_mutex);
    // Waits until the queue is empty, no clear is pending and no batch is in progress; m_busy
    // covers the time the worker writes unlocked.
    m_idle.wait(lock, [this] { return m_pending.isEmpty() && !m_clear && !m_busy; });
}

void DocumentJournal::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || m_clear || !m_pending.isEmpty(); });
        // With m_stop set, queued work is still done before the loop ends.
        if (m_stop && !m_clear && m_pending.isEmpty())
            break;
        const bool clearAll = std::exchange(m_clear, false);
        const QMap<int, std::optional<Entry>> batch = std::exchange(m_pending, {});
        // Set before unlocking, so flush cannot return while this batch is still being written.
        m_busy = true;
        lock.unlock();
        // Clearing comes before the batch, so entries queued after a clear go into a fresh run
        // that openRun makes anew.
        if (clearAll)
            closeRun();
        for (auto it = batch.cbegin(); it != batch.cend(); ++it) {
            if (it.value())
                writeEntry(it.key(), *it.value());
            else
                removeEntry(it.key());
        }
        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
}

bool DocumentJournal::openRun(QString *reason)
{
    // Already open: the lock is held for the rest of the run.
    if (m_lockFd >= 0)
        return true;
    if (!makePrivateFolder(m_folder) || !makePrivateFolder(m_runFolder)) {
        *reason = FileErrorText::reason(errno, QFileDevice::OpenError);
        return false;
    }
    // Locked for as long as this process lives; the lock goes with the process however it
    // ends, so a run whose lock can be taken has ended. Closed on exec, so a browser started
    // from here does not keep it.
    const QString lockPath = m_runFolder + QLatin1Char('/') + LockName;
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        *reason = FileErrorText::reason(errno);
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    // The process id is written only once the lock is held, for runOwner's fallback on file
    // systems that cannot lock.
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    if (::ftruncate(fd, 0) != 0 || ::write(fd, pid.constData(), size_t(pid.size())) != pid.size()) {
        *reason = FileErrorText::reason(errno);
        ::close(fd);
        return false;
    }
    m_lockFd = fd;
    return true;
}

void DocumentJournal::closeRun()
{
    if (m_lockFd < 0)
        return;
    // Entries go first and the lock file last, while the descriptor still holds the lock, so a
    // scan in the meantime never takes the run for an ended one.
    QDir run(m_runFolder);
    for (const QString &name : run.entryList(QDir::Files | QDir::Hidden))
        if (name != LockName)
            run.remove(name);
    run.remove(LockName);
    ::close(m_lockFd);
    m_lockFd = -1;
    QDir().rmdir(m_runFolder);
}

void DocumentJournal::writeEntry(int id, const Entry &entry)
{
    const std::optional<QString> failure = writeFile(id, entry);
    if (failure) {
        // writeFailed is emitted from the worker thread for each failing write, and
        // writesRecovered once, on the first success after failures.
        m_failing = true;
        emit writeFailed(*failure);
    } else if (std::exchange(m_failing, false)) {
        emit writesRecovered();
    }
}

std::optional<QString> DocumentJournal::writeFile(int id, const Entry &entry)
{
    // The run's folder taken away while the program runs (a clean-up tool): made anew.
    if (m_lockFd >= 0 && !QFileInfo::exists(m_runFolder)) {
        ::close(m_lockFd);
        m_lockFd = -1;
    }
    // With the descriptor reset, openRun below makes the folders and the lock file again.
    QString reason;
    if (!openRun(&reason))
        return reason;
    const QByteArray bytes = serialize(entry);
    // QSaveFile without its direct-write fallback replaces the entry only on commit, so a reader
    // finds either the whole old entry or the new one.
    QSaveFile f(entryPath(m_runFolder, id));
    f.setDirectWriteFallback(false);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileErrorText::reason(errno, f.error());
    ::fchmod(f.handle(), 0600);
    errno = 0;
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        reason = FileErrorText::reason(errno, f.error());
        f.cancelWriting();
        return reason;
    }
    return std::nullopt;
}

void DocumentJournal::removeEntry(int id)
{
    if (m_lockFd >= 0)
        QFile::remove(entryPath(m_runFolder, id));
}

QList<DocumentJournal::LeftBehind> DocumentJournal::findLeftBehind(const QString &folder)
{
    QList<LeftBehind> runs;
    const QDir root(folder);
    // This process's own run is locked, and so it is skipped as running.
    for (const QString &name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (name == AsideName)
            continue;
        const QString runFolder = root.filePath(name);
        LeftBehind run;
        run.folder = runFolder;
        const Owner owner = runOwner(runFolder, &run.pid);
        if (owner == Owner::Running)
            continue;
        const QDir dir(runFolder);
        QList<std::pair<int, Entry>> found;
        for (const QString &file : dir.entryList({QLatin1Char('*') + EntrySuffix}, QDir::Files)) {
            bool isNumber = false;
            // Only files named by a whole number are read; unreadable or unparseable ones are
            // passed over.
            const int id = file.chopped(EntrySuffix.size()).toInt(&isNumber);
            QByteArray bytes;
            QString reason;
            if (!isNumber || !DocumentFile::readFile(dir.filePath(file), &bytes, &reason))
                continue;
            if (std::optional<Entry> e = parse(bytes))
                found.append({id, *e});
        }
        // Entries are ordered by their numeric id, which name order would not give: "10" sorts
        // before "2".
        std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &f : found)
            run.entries.append(f.second);
        if (run.entries.isEmpty()) {
            // Nothing to give back. Without a lock the run may be a starting one that has
            // not locked yet (it writes no journal before that): leave it be.
            if (owner == Owner::Gone)
                discard(run);
            continue;
        }
        runs.append(run);
    }
    return runs;
}

bool DocumentJournal::discard(const LeftBehind &run)
{
    return QDir(run.folder).removeRecursively();
}

bool DocumentJournal::setAside(const LeftBehind &run, QString *movedTo)
{
    const QFileInfo info(run.folder);
    // Runs set aside go into a sibling folder of the run folder, which findLeftBehind skips.
    const QString aside = info.absolutePath() + QLatin1Char('/') + AsideName;
    if (!makePrivateFolder(aside))
        return false;
    const QString target = aside + QLatin1Char('/') + info.fileName();
    if (!QDir().rename(run.folder, target))
        return false;
    if (movedTo)
        *movedTo = target;
    return true;
}
