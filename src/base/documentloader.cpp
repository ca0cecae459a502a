#include "base/documentloader.h"

#include "base/fileerrortext.h"
#include "base/textpositions.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator;
}

// Where the piece of text that starts at `at` ends: just before a line break near
// at + size, so that the next piece starts with one and a CR LF pair stays whole. A line
// longer than size goes in whole.
qsizetype pieceEnd(const QString &text, qsizetype at, qsizetype size)
{
    const qsizetype n = text.size();
    if (n - at <= size)
        return n;
    auto breakStart = [&](qsizetype i) {
        return text[i] == QLatin1Char('\n') && text[i - 1] == QLatin1Char('\r') ? i - 1 : i;
    };
    for (qsizetype i = at + size; i > at; --i) {
        if (isLineBreak(text[i]) && breakStart(i) > at)
            return breakStart(i);
    }
    for (qsizetype i = at + size + 1; i < n; ++i) {
        if (isLineBreak(text[i]))
            return breakStart(i);
    }
    return n;
}

} // namespace

DocumentLoader::DocumentLoader(QString path)
    : m_path(std::move(path))
{
}

int DocumentLoader::percent() const
{
    const qint64 total = m_total;
    const int reading = total <= 0 ? 0 : int(qMin<qint64>(100, m_read * 100 / total));
    if (!m_fills)
        return reading;
    // Reading and decoding take about a tenth of the time that building the document takes.
    const qsizetype fillTotal = m_fillTotal;
    const int filling = fillTotal <= 0 ? 0 : int(qMin<qint64>(100, m_filled * 100 / fillTotal));
    return reading / 10 + filling * 9 / 10;
}

bool DocumentLoader::read(QByteArray *bytes, QString *reason)
{
    if (!DocumentFile::isRegularFile(m_path, reason))
        return false;
    // Without blocking, in case a pipe took the file's place meanwhile.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *reason = FileErrorText::reason(errno);
        return false;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *reason = S_ISREG(st.st_mode) ? FileErrorText::reason(errno) : FileErrorText::notRegularFile();
        ::close(fd);
        return false;
    }
    m_total = st.st_size;
    bytes->clear();
    bytes->reserve(qsizetype(st.st_size) + 1);
    bool ok = true;
    while (!m_cancel) {
        const qsizetype at = bytes->size();
        bytes->resize(at + PieceSize);
        const ssize_t n = ::read(fd, bytes->data() + at, size_t(PieceSize));
        const int error = errno;
        bytes->resize(at + qMax<ssize_t>(n, 0));
        if (n < 0 && error == EINTR)
            continue;
        if (n < 0) {
            *reason = FileErrorText::reason(error);
            ok = false;
            break;
        }
        if (n == 0) {
            // A file that lost its end while it was read would open as a cut document.
            if (bytes->size() < st.st_size) {
                *reason = FileErrorText::reason(EIO);
                ok = false;
            }
            break;
        }
        m_read = bytes->size();
        if (afterPiece)
            afterPiece(m_read);
    }
    ::close(fd);
    return ok;
}

bool DocumentLoader::fill(QTextDocument *doc, const QString &text)
{
    m_fillTotal = qMax<qsizetype>(1, text.size());
    const bool undoWas = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    // A change inside one line would make the document's layout lay that line out here.
    // Each piece but the first starts with a line break, and the first goes in after an
    // extra one taken away at the end; so every change adds or removes lines.
    QTextCursor cursor(doc);
    qsizetype at = 0;
    while (at < text.size()) {
        if (m_cancel)
            return false;
        const qsizetype end = pieceEnd(text, at, FillSize);
        const QString piece = text.sliced(at, end - at);
        cursor.movePosition(QTextCursor::End);
        if (at == 0) {
            cursor.beginEditBlock();
            cursor.insertText(QStringLiteral("\n"));
            cursor.insertText(piece);
            cursor.endEditBlock();
        } else {
            cursor.insertText(piece);
        }
        at = end;
        m_filled = at;
        if (afterFill)
            afterFill(at);
    }
    // A stopped document is thrown away as it is.
    if (m_cancel)
        return false;
    if (!text.isEmpty()) {
        cursor.setPosition(0);
        cursor.deleteChar();
    }
    doc->setUndoRedoEnabled(undoWas);
    doc->setModified(false);
    return true;
}

DocumentLoader::Result DocumentLoader::run(QTextDocument *document)
{
    Result result;
    m_fills = document != nullptr;
    QByteArray bytes;
    const bool ok = read(&bytes, &result.loaded.error);
    if (m_cancel) {
        result.cancelled = true;
        return result;
    }
    if (!ok)
        return result;
    QString text = DocumentFile::decode(bytes, &result.loaded.encoding);
    bytes = QByteArray();
    if (m_cancel) {
        result.cancelled = true;
        return result;
    }
    if (document) {
        // The document takes CR LF and CR as line breaks itself.
        fill(document, text);
    } else {
        result.loaded.text = TextPositions::toEditorText(text);
    }
    result.cancelled = m_cancel;
    result.loaded.ok = !result.cancelled;
    if (result.cancelled)
        result.loaded.text.clear();
    return result;
}
