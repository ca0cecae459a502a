#include "base/textpieces.h"

#include <QElapsedTimer>
#include <QTextDocument>
#include <private/qtextdocument_p.h>

TextPieces::TextPieces(qsizetype expectedSize)
    : m_expectedSize(expectedSize)
{
}

void TextPieces::append(QString piece)
{
    {
        std::lock_guard lock(m_mutex);
        m_pieces.append(std::move(piece));
    }
    m_changed.notify_all();
}

void TextPieces::finish()
{
    {
        std::lock_guard lock(m_mutex);
        m_finished = true;
    }
    m_changed.notify_all();
}

void TextPieces::withdraw()
{
    {
        std::lock_guard lock(m_mutex);
        m_withdrawn = true;
    }
    m_changed.notify_all();
}

bool TextPieces::piece(qsizetype index, QString *out) const
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_withdrawn || m_finished || index < m_pieces.size(); });
    if (m_withdrawn || index >= m_pieces.size())
        return false;
    *out = m_pieces.at(index);
    return true;
}

bool TextPieces::withdrawn() const
{
    std::lock_guard lock(m_mutex);
    return m_withdrawn;
}

bool TextPieces::finished() const
{
    std::lock_guard lock(m_mutex);
    return m_finished;
}

struct DocumentCopier::Walk {
    const QTextDocumentPrivate *document;
    QTextDocumentPrivate::FragmentIterator at;
    QTextDocumentPrivate::FragmentIterator end;
};

DocumentCopier::DocumentCopier(const QTextDocument *document, std::shared_ptr<TextPieces> pieces)
    : m_pieces(std::move(pieces))
{
    const QTextDocumentPrivate *d = QTextDocumentPrivate::get(document);
    m_walk.reset(new Walk{d, d->begin(), d->end()});
    m_watch = QObject::connect(document, &QTextDocument::contentsChange,
                               [pieces = m_pieces] { pieces->withdraw(); });
}

DocumentCopier::~DocumentCopier()
{
    QObject::disconnect(m_watch);
}

bool DocumentCopier::done() const
{
    return m_walk->at == m_walk->end;
}

bool DocumentCopier::copyPiece(qsizetype maxCharacters, qint64 maxNanoseconds)
{
    // After a change the walk would go through a store that is no longer there.
    if (done() || m_pieces->withdrawn())
        return false;
    Walk &w = *m_walk;
    // The pieces of the store point into its characters. Held for this piece only: a copy
    // kept longer would make the next edit copy the whole store.
    const QString buffer = w.document->buffer();
    QElapsedTimer clock;
    clock.start();
    QString piece;
    piece.reserve(maxCharacters + 1024);
    // The clock is read every few thousand characters only.
    constexpr qsizetype ClockEvery = 8192;
    qsizetype clockAt = 0;
    // A line break is a piece of its own in the store, and the store always ends with one
    // that is not part of the text.
    for (;;) {
        const QTextFragmentData *f = *w.at;
        ++w.at;
        if (w.at == w.end)
            break;
        piece.append(buffer.constData() + f->stringPosition, f->size_array[0]);
        const bool lineBreak = f->size_array[0] == 1
            && buffer.at(f->stringPosition) == QChar::ParagraphSeparator;
        if (!lineBreak)
            continue;
        if (piece.size() >= maxCharacters)
            break;
        if (piece.size() >= clockAt) {
            if (clock.nsecsElapsed() >= maxNanoseconds)
                break;
            clockAt = piece.size() + ClockEvery;
        }
    }
    piece.squeeze();
    m_pieces->append(std::move(piece));
    if (done())
        m_pieces->finish();
    return !done();
}
