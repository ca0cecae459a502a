#pragma once
// A document's text handed from the window's thread to a saving thread a piece at a time:
// the window copies a piece between its events, and the saver encodes each piece as soon as
// it is there, so neither waits for the whole copy. Every piece but the last ends right after
// a line break. Pieces stay once appended, so the text can be read again (a second try in
// another encoding copies nothing anew).
#include <QList>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>

class QTextDocument;

class TextPieces
{
public:
    // expectedSize: about how many characters will come, for following the progress.
    explicit TextPieces(qsizetype expectedSize = 0);

    // The writing side.
    void append(QString piece);
    void finish();
    // The text is withdrawn (it changed while it was copied): readers stop.
    void withdraw();

    // The reading side: waits until piece index is there. False after the last piece, or
    // once the text is withdrawn.
    bool piece(qsizetype index, QString *out) const;
    bool withdrawn() const;
    bool finished() const;
    qsizetype expectedSize() const { return m_expectedSize; }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    QList<QString> m_pieces;
    bool m_finished = false;
    bool m_withdrawn = false;
    qsizetype m_expectedSize;
};

// Copies a document's raw text (lines separated by U+2029, as QTextDocument::toRawText
// gives them) into TextPieces a piece at a time, on the document's thread. It walks the
// document's own text pieces, as toRawText does: through the public interface every line
// would be looked up and copied on its own, several times slower. A change to the document
// while it is copied withdraws the pieces, and the copy stops there.
class DocumentCopier
{
public:
    DocumentCopier(const QTextDocument *document, std::shared_ptr<TextPieces> pieces);
    ~DocumentCopier();
    // Copies on from where the last piece ended until about maxCharacters or maxNanoseconds
    // (ending after a line break), appends that as one piece and finishes the pieces at the
    // end. Returns whether more is to come: false at the end, or once withdrawn.
    bool copyPiece(qsizetype maxCharacters, qint64 maxNanoseconds);
    bool done() const;
    const std::shared_ptr<TextPieces> &pieces() const { return m_pieces; }

private:
    struct Walk;
    std::shared_ptr<TextPieces> m_pieces;
    std::unique_ptr<Walk> m_walk;
    QMetaObject::Connection m_watch;
};
