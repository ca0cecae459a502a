#pragma once
// Reads and decodes a document file on a thread of its own while another thread watches
// the progress and may ask it to stop. The rules of DocumentFile hold: regular files only,
// the encoding detected and every byte kept.
#include "base/documentfile.h"

#include <QString>

#include <atomic>
#include <functional>

class DocumentLoader
{
public:
    struct Result {
        DocumentFile::Loaded loaded;    // text has the editor's line breaks (LF)
        bool cancelled = false;
    };

    explicit DocumentLoader(QString path);

    // Runs on the loading thread; the members below may be read and cancel() called from
    // any thread meanwhile.
    Result run();

    void cancel() { m_cancel = true; }
    bool cancelRequested() const { return m_cancel; }
    qint64 bytesRead() const { return m_read; }
    qint64 bytesTotal() const { return m_total; }
    // Percent of the file read so far, 0..100.
    int percent() const;

    // Called on the loading thread after each piece read; tests change the file here.
    std::function<void(qint64 bytesRead)> afterPiece;

    static constexpr qint64 PieceSize = 1 << 20;

private:
    bool read(QByteArray *bytes, QString *reason);

    QString m_path;
    std::atomic<bool> m_cancel{false};
    std::atomic<qint64> m_read{0};
    std::atomic<qint64> m_total{0};
};
