#pragma once
// Reads and decodes a document file on a thread of its own while another thread watches
// the progress and may ask it to stop. The rules of DocumentFile hold: regular files only,
// the encoding detected and every byte kept. Given a document, it also puts the text into
// it there, so that the window's thread only has to show the finished document.
#include "base/documentfile.h"

#include <QString>

#include <atomic>
#include <functional>

class QTextDocument;

class DocumentLoader
{
public:
    struct Result {
        DocumentFile::Loaded loaded;    // text has the editor's line breaks (LF)
        bool cancelled = false;
    };

    explicit DocumentLoader(QString path);

    // Runs on the loading thread; the members below may be read and cancel() called from
    // any thread meanwhile. With a document (which must live on the loading thread and be
    // empty), the text goes into it instead of into the result: without undo steps, not
    // modified, and in pieces that each add lines, so that its layout only counts the new
    // lines and lays none of them out on this thread. On a failure or cancel it may hold
    // part of the text.
    Result run(QTextDocument *document = nullptr);

    void cancel() { m_cancel = true; }
    bool cancelRequested() const { return m_cancel; }
    qint64 bytesRead() const { return m_read; }
    qint64 bytesTotal() const { return m_total; }
    // Percent of the work done so far, 0..100: the file read, and the document built when
    // there is one.
    int percent() const;

    // Called on the loading thread after each piece read; tests change the file here.
    std::function<void(qint64 bytesRead)> afterPiece;
    // Called on the loading thread after each piece put into the document.
    std::function<void(qsizetype charactersIn)> afterFill;

    static constexpr qint64 PieceSize = 1 << 20;
    // Characters put into the document at a time, about 40 ms of work.
    static constexpr qsizetype FillSize = 1 << 20;

private:
    bool read(QByteArray *bytes, QString *reason);
    bool fill(QTextDocument *document, const QString &text);

    QString m_path;
    std::atomic<bool> m_cancel{false};
    std::atomic<qint64> m_read{0};
    std::atomic<qint64> m_total{0};
    std::atomic<bool> m_fills{false};
    std::atomic<qsizetype> m_filled{0};
    std::atomic<qsizetype> m_fillTotal{0};
};
