#include "app/fileloading.h"

#include "base/documentloader.h"
#include "base/textpieces.h"
#include "base/textpositions.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <utility>
#include <vector>

namespace {
constexpr int StatusIntervalMs = 100;
// A piece of text copied for saving at a time: at most a megabyte of characters or a few
// milliseconds, well below a frame.
constexpr qsizetype CopyPieceCharacters = 1 << 20;
constexpr qint64 CopyPieceNanoseconds = 2'000'000;

// The threads deleting documents, on the window's thread's side.
std::vector<QThread *> &deletions()
{
    static std::vector<QThread *> threads;
    return threads;
}
} // namespace

FileLoading::Hooks &FileLoading::testHooks()
{
    static Hooks hooks;
    return hooks;
}

FileLoading::FileLoading(QWidget *window, QLabel *status)
    : m_window(window)
    , m_status(status)
{
}

FileLoading::~FileLoading()
{
    endWaiting();
}

void FileLoading::beginWaiting()
{
    if (m_waiting)
        return;
    m_waiting = true;
    if (m_status)
        m_statusBefore = m_status->text();
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

void FileLoading::endWaiting()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
    if (m_status)
        m_status->setText(m_statusBefore);
}

bool FileLoading::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && m_onEsc)
            m_onEsc();
        return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::InputMethod:
        return true;
    case QEvent::Close:
        // The window closes once the file is in; the half-read one has nothing to save.
        // Other windows close as they would (the start screen when its time is up).
        if (watched != m_window)
            return QObject::eventFilter(watched, event);
        event->ignore();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void FileLoading::waitFor(QThread *thread, const std::function<QString()> &statusText,
                          const std::function<bool()> &step)
{
    beginWaiting();
    QEventLoop loop;
    connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    QTimer status;
    auto show = [&] {
        if (m_status)
            m_status->setText(statusText());
    };
    connect(&status, &QTimer::timeout, &loop, show);
    show();
    status.start(StatusIntervalMs);
    // A zero timer runs the step each time the window has handled what was waiting.
    QTimer stepper;
    if (step) {
        connect(&stepper, &QTimer::timeout, &loop, [&] {
            if (!step())
                stepper.stop();
        });
        stepper.start(0);
    }
    thread->start();
    loop.exec(QEventLoop::ExcludeSocketNotifiers);
    thread->wait();
    delete thread;
    endWaiting();
}

bool FileLoading::isBig(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() >= BigFileSize;
}

DocumentFile::Loaded FileLoading::read(const QString &path)
{
    m_cancelled = false;
    DocumentFile::Loaded loaded = DocumentFile::load(path);
    loaded.text = TextPositions::toEditorText(loaded.text);
    return loaded;
}

QTextDocument *FileLoading::readInto(const QString &path, QTextDocument *document,
                                     DocumentFile::Loaded *loaded)
{
    m_cancelled = false;
    DocumentLoader loader(path);
    if (testHooks().afterPiece)
        loader.afterPiece = [&loader](qint64 read) { testHooks().afterPiece(loader, read); };
    if (testHooks().afterFill)
        loader.afterFill = [&loader](qsizetype in) { testHooks().afterFill(loader, in); };
    m_onEsc = [&loader] { loader.cancel(); };
    DocumentLoader::Result result;
    QThread *const here = QThread::currentThread();
    QThread *thread = QThread::create([&] {
        result = loader.run(document);
        if (result.loaded.ok)
            document->moveToThread(here);
        else
            delete document; // there, so that a big half-built one holds up nothing
    });
    document->moveToThread(thread);
    waitFor(thread, [&] {
        return QStringLiteral("Avataan tiedostoa: %1 % (Esc keskeyttää)").arg(loader.percent());
    });
    m_onEsc = nullptr;
    m_cancelled = result.cancelled;
    *loaded = result.loaded;
    return result.loaded.ok ? document : nullptr;
}

void FileLoading::deleteAside(QTextDocument *doc)
{
    if (!doc)
        return;
    if (doc->characterCount() < BigFileSize) {
        delete doc;
        return;
    }
    std::vector<QThread *> &threads = deletions();
    std::erase_if(threads, [](QThread *t) {
        const bool done = t->isFinished();
        if (done)
            delete t;
        return done;
    });
    doc->disconnect();
    doc->setParent(nullptr);
    QThread *thread = QThread::create([doc] { delete doc; });
    doc->moveToThread(thread);
    threads.push_back(thread);
    thread->start();
}

void FileLoading::finishDeletions()
{
    for (QThread *t : std::exchange(deletions(), {})) {
        t->wait();
        delete t;
    }
}

DocumentFile::SaveResult FileLoading::save(const QString &path, const QTextDocument *document,
                                           DocumentFile::Encoding encoding, QString *error)
{
    if (document->characterCount() < BigFileSize)
        return DocumentFile::save(path, document->toRawText(), encoding, error);
    for (;;) {
        // A second try goes on with the pieces of the first, and copies only what the first
        // one left (a save that stopped at a character it could not encode). Input waits
        // while saving, so nothing should change the text; should anything do so all the
        // same, the pieces are withdrawn and the save starts again.
        if (!m_copier || m_copied != document || m_copier->pieces()->withdrawn()) {
            m_copier = std::make_unique<DocumentCopier>(
                document, std::make_shared<TextPieces>(document->characterCount()));
            m_copied = document;
        }
        const std::shared_ptr<TextPieces> pieces = m_copier->pieces();
        int copied = 0;
        auto step = [&] {
            const bool more = m_copier->copyPiece(CopyPieceCharacters, CopyPieceNanoseconds);
            if (testHooks().afterCopy && !pieces->withdrawn())
                testHooks().afterCopy(++copied);
            return more;
        };
        DocumentFile::SaveResult result = DocumentFile::SaveResult::Ok;
        std::atomic<int> percent{0};
        waitFor(QThread::create([&] { result = DocumentFile::save(path, *pieces, encoding, error, &percent); }),
                [&] { return QStringLiteral("Tallennetaan tiedostoa: %1 %").arg(percent.load()); },
                step);
        if (result != DocumentFile::SaveResult::Withdrawn)
            return result;
    }
}
