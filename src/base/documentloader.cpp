#include "base/documentloader.h"

#include "base/fileerrortext.h"
#include "base/textpositions.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

DocumentLoader::DocumentLoader(QString path)
    : m_path(std::move(path))
{
}

int DocumentLoader::percent() const
{
    const qint64 total = m_total;
    if (total <= 0)
        return 0;
    return int(qMin<qint64>(100, m_read * 100 / total));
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

DocumentLoader::Result DocumentLoader::run()
{
    Result result;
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
    result.loaded.text = TextPositions::toEditorText(text);
    result.cancelled = m_cancel;
    result.loaded.ok = !result.cancelled;
    if (result.cancelled)
        result.loaded.text.clear();
    return result;
}
