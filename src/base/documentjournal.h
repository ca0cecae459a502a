#pragma once
// Unsaved work kept safe from a crash or a power cut. While a document has unsaved changes
// its text, path, encoding and caret are kept in a journal file of its own, in a folder of
// this run under the user's state folder; a lock file holding the process id is kept locked
// while the program runs. A journal is written safely (temporary file, then rename) on a
// worker thread, so keeping one never holds up typing. A clean end removes the run's
// journals; a run that ended without cleaning up leaves them for the next start to find.
//
// Typical use by the main window: write(id, entry) a few seconds after the typing stops,
// remove(id) when the document is saved, cleared or closed, and let the destructor clean
// up at exit. At start-up, findLeftBehind() lists the runs whose process is gone; reopen
// their entries and discard() them, or setAside() them.
#include "base/documentfile.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class TextPieces;

class DocumentJournal : public QObject
{
    Q_OBJECT
public:
    struct Entry {
        QString text;
        QString path;          // as the user gave it; empty for a document without a name
        DocumentFile::Encoding encoding = DocumentFile::Encoding::Utf8;
        int caret = 0;
        // Instead of text when set: the text as copied from a document (see TextPieces,
        // finished, lines separated by U+2029), put together on the worker thread.
        std::shared_ptr<const TextPieces> rawText;
        bool operator==(const Entry &) const = default;
    };

    // The journals of a run whose process ended without cleaning up.
    struct LeftBehind {
        QString folder;        // the run's folder
        qint64 pid = 0;        // the process that wrote it, 0 when unknown
        QList<Entry> entries;  // in the order of their ids
    };

    // $XDG_STATE_HOME/zentrel/journal when it is set, else the application's local data
    // folder + "/journal" (that one also in test mode).
    static QString defaultFolder();

    explicit DocumentJournal(const QString &folder = defaultFolder(), QObject *parent = nullptr);
    // A clean end: waits for what was asked, then removes this run's journals.
    ~DocumentJournal() override;

    // Keeps entry as the journal of document id (any number the caller keeps stable, such as
    // a tab's slot). Returns at once; a later write or remove of the same id that comes before
    // the worker gets to it replaces this one.
    void write(int id, const Entry &entry);
    void remove(int id);
    // Removes every journal of this run.
    void clear();
    // Waits until everything asked so far is done.
    void flush();
    // This run's folder; it exists from the first write until the journals are cleared.
    QString runFolder() const { return m_runFolder; }

    static QList<LeftBehind> findLeftBehind(const QString &folder = defaultFolder());
    // Removes a run's journals, e.g. after its documents were reopened.
    static bool discard(const LeftBehind &run);
    // Moves a run's journals into the "sivuun" folder beside the runs, where nothing looks
    // for them any more; movedTo receives the new folder.
    static bool setAside(const LeftBehind &run, QString *movedTo = nullptr);

signals:
    // A journal could not be written; reason is in Finnish. Emitted from the worker thread.
    void writeFailed(const QString &reason);
    // A journal was written again after one or more could not be. From the worker thread.
    void writesRecovered();

private:
    // Run on the worker thread.
    void work();
    bool openRun(QString *reason);
    void closeRun();
    void writeEntry(int id, const Entry &entry);
    // The reason when the entry could not be written.
    std::optional<QString> writeFile(int id, const Entry &entry);
    void removeEntry(int id);

    const QString m_folder;
    const QString m_runFolder;
    int m_lockFd = -1;         // the worker's: the locked lock file while the run folder exists
    bool m_failing = false;    // the worker's: the last write failed

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    QMap<int, std::optional<Entry>> m_pending;   // nullopt: remove
    bool m_clear = false;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_worker;
};
