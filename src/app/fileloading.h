#pragma once
// Opening and saving big files without freezing the window: the file is read, decoded and
// put into a new document on a thread of its own, while the window repaints and the status
// bar shows how far it is; the finished document then takes the tab's place whole. User
// input waits meanwhile, except Esc, which stops an open and leaves the tab as it was.
// Small files go the direct way, as they always did.
#include "base/documentfile.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class DocumentLoader;
class QLabel;
class QTextDocument;
class QThread;
class TextPieces;
class DocumentCopier;

class FileLoading : public QObject
{
public:
    // Files from this size on are read aside and show their progress.
    static constexpr qint64 BigFileSize = 4'000'000;

    FileLoading(QWidget *window, QLabel *status);
    ~FileLoading() override;

    static bool isBig(const QString &path);
    // The file decoded, with the editor's line breaks (LF).
    DocumentFile::Loaded read(const QString &path);
    // Reads the file into document (empty, without a parent, made on this thread) aside.
    // Returns it filled, back on this thread, without undo steps and not modified; null
    // when Esc stopped the open (cancelled()) or reading failed (loaded->error), and the
    // document is gone then.
    QTextDocument *readInto(const QString &path, QTextDocument *document,
                            DocumentFile::Loaded *loaded);
    // Saves the document's text; a big one is copied a piece at a time between the window's
    // events while another thread encodes the pieces already copied and writes the file.
    // A second save of the same unchanged document (in another encoding) copies nothing anew.
    DocumentFile::SaveResult save(const QString &path, const QTextDocument *document,
                                  DocumentFile::Encoding encoding, QString *error = nullptr);
    bool cancelled() const { return m_cancelled; }
    // Deletes a document that nothing shows or follows any more; a big one on a thread of
    // its own, as freeing its lines takes a while.
    static void deleteAside(QTextDocument *document);
    // Waits until every document given to deleteAside is gone.
    static void finishDeletions();

    // For tests: called on the loading thread after each piece of a big file read, and
    // after each piece put into its document; on the window's thread after each piece of a
    // big document copied for saving.
    struct Hooks {
        std::function<void(DocumentLoader &, qint64 bytesRead)> afterPiece;
        std::function<void(DocumentLoader &, qsizetype charactersIn)> afterFill;
        std::function<void(int piecesCopied)> afterCopy;
    };
    static Hooks &testHooks();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Runs the thread to its end; the window lives on meanwhile.
    // step, when given, runs between the window's events until it returns false.
    void waitFor(QThread *thread, const std::function<QString()> &statusText,
                 const std::function<bool()> &step = {});
    void beginWaiting();
    void endWaiting();

    QWidget *m_window;
    QLabel *m_status;
    QString m_statusBefore;
    bool m_waiting = false;
    bool m_cancelled = false;
    std::function<void()> m_onEsc;
    // The text of the last document saved, kept for another try.
    std::unique_ptr<DocumentCopier> m_copier;
    const QTextDocument *m_copied = nullptr;
};
