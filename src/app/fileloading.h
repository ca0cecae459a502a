#pragma once
// Opening and saving big files without freezing the window: the file is read and decoded
// on a thread of its own and put into the editor in pieces, while the window repaints and
// the status bar shows how far it is. User input waits meanwhile, except Esc, which stops
// an open and leaves the tab as it was. Small files go the direct way, as they always did.
#include "base/documentfile.h"

#include <QObject>
#include <QString>

#include <functional>

class DocumentLoader;
class QLabel;
class QPlainTextEdit;

class FileLoading : public QObject
{
public:
    // Files from this size on are read aside and show their progress.
    static constexpr qint64 BigFileSize = 4'000'000;

    FileLoading(QWidget *window, QLabel *status);
    ~FileLoading() override;

    // The file decoded, with the editor's line breaks (LF). cancelled() tells Esc from a failure.
    DocumentFile::Loaded read(const QString &path);
    // Replaces the editor's text as setPlainText does: undo history cleared, caret at the
    // start. false when Esc stopped it; the editor then has its earlier text back.
    bool fill(QPlainTextEdit *editor, const QString &text);
    DocumentFile::SaveResult save(const QString &path, const QString &text,
                                  DocumentFile::Encoding encoding, QString *error = nullptr);
    bool cancelled() const { return m_cancelled; }

    // For tests: called on the reading thread after each piece of a big file, and in the
    // window's thread after each piece put into the editor.
    struct Hooks {
        std::function<void(DocumentLoader &, qint64 bytesRead)> afterPiece;
        std::function<void(qsizetype charsFilled)> afterFill;
    };
    static Hooks &testHooks();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Runs work on a thread of its own; the window lives on until it ends.
    void waitFor(const std::function<void()> &work, const std::function<QString()> &statusText);
    void beginWaiting();
    void endWaiting();

    QWidget *m_window;
    QLabel *m_status;
    QString m_statusBefore;
    bool m_waiting = false;
    bool m_escPressed = false;
    bool m_cancelled = false;
    std::function<void()> m_onEsc;
};
