#include "app/fileloading.h"

#include "base/documentloader.h"
#include "base/textpositions.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {
// A piece put into the editor takes about this long; the window answers in between.
constexpr qint64 FillSliceMs = 15;
constexpr int StatusIntervalMs = 100;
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
    m_escPressed = false;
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
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            m_escPressed = true;
            if (m_onEsc)
                m_onEsc();
        }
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
        event->ignore();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void FileLoading::waitFor(const std::function<void()> &work, const std::function<QString()> &statusText)
{
    beginWaiting();
    QEventLoop loop;
    QThread *thread = QThread::create(work);
    connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    QTimer status;
    auto show = [&] {
        if (m_status)
            m_status->setText(statusText());
    };
    connect(&status, &QTimer::timeout, &loop, show);
    show();
    status.start(StatusIntervalMs);
    thread->start();
    loop.exec(QEventLoop::ExcludeSocketNotifiers);
    thread->wait();
    delete thread;
}

DocumentFile::Loaded FileLoading::read(const QString &path)
{
    m_cancelled = false;
    const QFileInfo info(path);
    if (!info.isFile() || info.size() < BigFileSize) {
        DocumentFile::Loaded loaded = DocumentFile::load(path);
        loaded.text = TextPositions::toEditorText(loaded.text);
        return loaded;
    }

    DocumentLoader loader(path);
    if (testHooks().afterPiece)
        loader.afterPiece = [&loader](qint64 read) { testHooks().afterPiece(loader, read); };
    m_onEsc = [&loader] { loader.cancel(); };
    DocumentLoader::Result result;
    waitFor([&] { result = loader.run(); }, [&] {
        return QStringLiteral("Avataan tiedostoa: %1 % (Esc keskeyttää)").arg(loader.percent());
    });
    m_onEsc = nullptr;
    m_cancelled = result.cancelled;
    // A file read whole keeps the input waiting until it is in the editor too.
    if (!result.loaded.ok)
        endWaiting();
    return result.loaded;
}

bool FileLoading::fill(QPlainTextEdit *editor, const QString &text)
{
    if (!m_waiting && text.size() < BigFileSize) {
        editor->setPlainText(text);
        return true;
    }
    QTextDocument *doc = editor->document();
    const QString before = doc->toRawText().replace(QChar(0x2029), QLatin1Char('\n'));
    const int caretBefore = editor->textCursor().position();
    const int scrollBefore = editor->verticalScrollBar()->value();
    const bool undoWas = doc->isUndoRedoEnabled();
    const bool modifiedWas = doc->isModified();

    beginWaiting();
    m_cancelled = false;
    doc->setUndoRedoEnabled(false);
    editor->clear();
    // The editor's listeners hear of the new text once, when it is all in.
    const bool signalsWere = editor->blockSignals(true);
    // The caret stays at the start instead of riding along at the end of each piece.
    QTextCursor caret = editor->textCursor();
    caret.setKeepPositionOnInsert(true);
    editor->setTextCursor(caret);
    QTextCursor cursor(doc);
    qsizetype at = 0;
    qsizetype slice = 1 << 18;
    QElapsedTimer clock;
    while (at < text.size() && !m_escPressed) {
        qsizetype end = qMin(text.size(), at + slice);
        // Cut after a line break where there is one, never inside a surrogate pair.
        if (end < text.size()) {
            const qsizetype lineEnd = text.lastIndexOf(QLatin1Char('\n'), end - 1);
            if (lineEnd >= at + slice / 2)
                end = lineEnd + 1;
            else if (text[end - 1].isHighSurrogate())
                --end;
        }
        clock.start();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringView(text).sliced(at, end - at).toString());
        at = end;
        const qint64 took = qMax<qint64>(1, clock.elapsed());
        slice = std::clamp<qsizetype>(slice * FillSliceMs / took, 1 << 14, 1 << 24);
        if (m_status)
            m_status->setText(QStringLiteral("Avataan tiedostoa: %1 % (Esc keskeyttää)")
                                  .arg(int(at * 100 / qMax<qsizetype>(1, text.size()))));
        if (testHooks().afterFill)
            testHooks().afterFill(at);
        QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    }
    m_cancelled = m_escPressed;
    editor->blockSignals(signalsWere);
    if (m_cancelled) {
        editor->setPlainText(before);
        QTextCursor restored(doc);
        restored.setPosition(qMin(caretBefore, doc->characterCount() - 1));
        editor->setTextCursor(restored);
        editor->verticalScrollBar()->setValue(scrollBefore);
        doc->setModified(modifiedWas);
    } else {
        editor->setTextCursor(QTextCursor(doc));
        doc->setModified(false);
        emit editor->textChanged();
    }
    doc->setUndoRedoEnabled(undoWas);
    endWaiting();
    return !m_cancelled;
}

DocumentFile::SaveResult FileLoading::save(const QString &path, const QString &text,
                                           DocumentFile::Encoding encoding, QString *error)
{
    if (text.size() < BigFileSize)
        return DocumentFile::save(path, text, encoding, error);
    DocumentFile::SaveResult result = DocumentFile::SaveResult::Ok;
    waitFor([&] { result = DocumentFile::save(path, text, encoding, error); },
            [] { return QStringLiteral("Tallennetaan tiedostoa..."); });
    endWaiting();
    return result;
}
