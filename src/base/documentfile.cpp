#include "base/documentfile.h"

#include "base/fileerrortext.h"
#include "base/lenientutf8.h"
#include "base/textpieces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryFile>

#include <cerrno>
#include <csignal>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The text's lines, each followed by CR LF; a final line break adds no empty line.
QString withCrlfLines(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16 + 2);
    const QChar *p = text.constData();
    const QChar *end = p + text.size();
    const QChar *run = p;
    for (; p < end; ++p) {
        ushort u = p->unicode();
        if (u == '\r' || u == '\n' || u == 0x2029) {
            out.append(run, p - run);
            out += QLatin1String("\r\n");
            if (u == '\r' && p + 1 < end && p[1] == QLatin1Char('\n'))
                ++p;
            run = p + 1;
        }
    }
    if (run < end) {
        out.append(run, end - run);
        out += QLatin1String("\r\n");
    }
    return out;
}

// Windows-1252 with stray bytes written back as they were; false when a character has no
// Windows-1252 form.
bool toWindows1252(QStringView text, QByteArray *out)
{
    QStringEncoder enc("windows-1252", QStringEncoder::Flag::Stateless);
    qsizetype run = 0;
    auto flush = [&](qsizetype upTo) {
        if (upTo > run) {
            QByteArray part = enc(text.sliced(run, upTo - run));
            if (out)
                *out += part;
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!LenientUtf8::isStrayByte(text, i))
            continue;
        flush(i);
        if (out)
            *out += char(text[i].unicode() - 0xDC00);
        run = i + 1;
    }
    flush(text.size());
    return !enc.hasError();
}

// The text's lines in the encoding, without a byte order mark.
QByteArray encodeLines(QStringView text, DocumentFile::Encoding encoding, bool *ok)
{
    const QString lines = withCrlfLines(text);
    if (encoding == DocumentFile::Encoding::Windows1252) {
        QByteArray bytes;
        *ok = toWindows1252(lines, &bytes);
        return bytes;
    }
    *ok = true;
    return LenientUtf8::encode(lines);
}

// As DocumentFile::encode, a piece of lines at a time: next gives the pieces in order, each
// ending after a line break (so no pair of characters is cut) but the last, and says how far
// through the text it is, from 0 to 1; percent moves from 0 up to share as it goes. False
// from next ends the text.
QByteArray encodeInPieces(const std::function<bool(QStringView *, double *)> &next,
                          qsizetype sizeHint, DocumentFile::Encoding encoding, bool *ok,
                          std::atomic<int> *percent, int share)
{
    QByteArray bytes;
    bytes.reserve(sizeHint + sizeHint / 8 + 3);
    if (encoding == DocumentFile::Encoding::Utf8Bom)
        bytes.append("\xEF\xBB\xBF");
    *ok = true;
    QStringView piece;
    double through = 0;
    while (*ok && next(&piece, &through)) {
        bytes += encodeLines(piece, encoding, ok);
        if (percent)
            *percent = int(share * through);
    }
    return bytes;
}

// A text cut into pieces of about a megabyte that end after a line break.
QByteArray encodeInPieces(const QString &text, DocumentFile::Encoding encoding, bool *ok,
                          std::atomic<int> *percent, int share)
{
    constexpr qsizetype Piece = 1 << 20;
    auto endsLine = [&](qsizetype i) {
        const QChar c = text[i];
        return c == QLatin1Char('\n') || c == QChar::ParagraphSeparator
            || (c == QLatin1Char('\r') && (i + 1 == text.size() || text[i + 1] != QLatin1Char('\n')));
    };
    qsizetype at = 0;
    auto next = [&](QStringView *piece, double *through) {
        if (at >= text.size())
            return false;
        qsizetype end = qMin(text.size(), at + Piece);
        while (end < text.size() && !endsLine(end - 1))
            ++end;
        *piece = QStringView(text).sliced(at, end - at);
        at = end;
        *through = double(at) / double(text.size());
        return true;
    };
    return encodeInPieces(next, text.size(), encoding, ok, percent, share);
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    off_t at = 0;
    while (left > 0) {
        ssize_t n = ::pwrite(fd, p, size_t(left), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = EIO;
        if (n <= 0)
            return false;
        p += n;
        at += n;
        left -= n;
    }
    return true;
}

bool readAll(int fd, qint64 sizeHint, QByteArray *bytes)
{
    bytes->clear();
    bytes->reserve(qsizetype(sizeHint) + 1);
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        bytes->append(buffer, n);
    }
}

// Replaces the content of a file that has several names, so that all of them see the new
// text. The old content is first copied next to it; when the write fails, the old content
// is put back, and if even that fails the copy stays and the message names it.
DocumentFile::SaveResult writeInPlace(const QString &target, const QByteArray &bytes, QString *error)
{
    const QByteArray name = QFile::encodeName(target);
    const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        setError(error, FileErrorText::reason(errno));
        return DocumentFile::SaveResult::CannotCreate;
    }
    struct stat st{};
    QByteArray old;
    if (::fstat(fd, &st) != 0 || !readAll(fd, st.st_size, &old)) {
        setError(error, FileErrorText::reason(errno));
        ::close(fd);
        return DocumentFile::SaveResult::WriteFailed;
    }

    const QFileInfo info(target);
    QTemporaryFile copy(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                        + QStringLiteral(".vanha.XXXXXX"));
    errno = 0;
    if (!copy.open() || copy.write(old) != old.size() || !copy.flush() || ::fsync(copy.handle()) != 0) {
        setError(error, FileErrorText::reason(errno, copy.error()));
        ::close(fd);
        return DocumentFile::SaveResult::WriteFailed;
    }

    if (writeAll(fd, bytes) && ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0) {
        ::close(fd);
        return DocumentFile::SaveResult::Ok;
    }
    QString reason = FileErrorText::reason(errno);
    if (!writeAll(fd, old) || ::ftruncate(fd, off_t(old.size())) != 0 || ::fsync(fd) != 0) {
        copy.setAutoRemove(false);
        reason += QStringLiteral("\nTiedoston aiempi sisältö on tallessa tiedostossa %1")
                      .arg(QDir::toNativeSeparators(copy.fileName()));
    }
    ::close(fd);
    setError(error, reason);
    return DocumentFile::SaveResult::WriteFailed;
}

} // namespace

QString DocumentFile::decode(const QByteArray &bytes, Encoding *encoding)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        *encoding = Encoding::Utf8Bom;
        // Exactly one mark is taken away; a second one is text.
        return LenientUtf8::decode(QByteArrayView(bytes).sliced(3));
    }
    // Valid UTF-8 apart from stray bytes is UTF-8 when its well-formed multi-byte
    // characters are at least as many as the stray bytes: that reading shows more of the
    // letters right than Windows-1252 would (each stray byte is one Windows-1252 letter,
    // each multi-byte character would show as two or three), and a tie goes to UTF-8,
    // which keeps every byte and never double-encodes. A UTF-8 page with a pasted
    // Windows-1252 letter has dozens of "ä" and "ö" against one stray byte; an old
    // Windows-1252 page has a stray byte for each of its letters and at most a few byte
    // pairs that happen to form UTF-8 (an "Ä" before a curly quote), far below one in
    // three in all the legacy files tried.
    LenientUtf8::Counts counts;
    QString text = LenientUtf8::decode(bytes, &counts);
    if (counts.stray == 0 || counts.multiByte >= counts.stray) {
        *encoding = Encoding::Utf8;
        return text;
    }
    *encoding = Encoding::Windows1252;
    QStringDecoder cp("windows-1252", QStringDecoder::Flag::Stateless);
    return cp.decode(bytes);
}

bool DocumentFile::isRegularFile(const QString &path, QString *reason)
{
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        setError(reason, FileErrorText::reason(errno));
        return false;
    }
    if (S_ISREG(st.st_mode))
        return true;
    setError(reason, S_ISDIR(st.st_mode) ? FileErrorText::isFolder() : FileErrorText::notRegularFile());
    return false;
}

bool DocumentFile::readFile(const QString &path, QByteArray *bytes, QString *reason)
{
    if (!isRegularFile(path, reason))
        return false;
    // Without blocking, in case a pipe took the file's place meanwhile.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        setError(reason, FileErrorText::reason(errno));
        return false;
    }
    struct stat st{};
    bool ok = false;
    if (::fstat(fd, &st) != 0)
        setError(reason, FileErrorText::reason(errno));
    else if (!S_ISREG(st.st_mode))
        setError(reason, FileErrorText::notRegularFile());
    else if (!readAll(fd, st.st_size, bytes))
        setError(reason, FileErrorText::reason(errno));
    else
        ok = true;
    ::close(fd);
    return ok;
}

DocumentFile::Loaded DocumentFile::load(const QString &path)
{
    Loaded result;
    QByteArray bytes;
    if (!readFile(path, &bytes, &result.error))
        return result;
    result.text = decode(bytes, &result.encoding);
    result.ok = true;
    return result;
}

QByteArray DocumentFile::encode(const QString &text, Encoding encoding, bool *ok)
{
    QByteArray bytes = encodeLines(text, encoding, ok);
    if (encoding == Encoding::Utf8Bom)
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

bool DocumentFile::canEncode(const QString &text, Encoding encoding)
{
    return encoding != Encoding::Windows1252 || toWindows1252(text, nullptr);
}

void DocumentFile::ignoreFileSizeSignal()
{
    ::signal(SIGXFSZ, SIG_IGN);
}

namespace {
// Encoding takes about as long as writing.
constexpr int EncodedShare = 50;
} // namespace

DocumentFile::SaveResult DocumentFile::save(const QString &path, const QString &text,
                                            Encoding encoding, QString *error,
                                            std::atomic<int> *percent)
{
    bool ok = false;
    QByteArray bytes = percent ? encodeInPieces(text, encoding, &ok, percent, EncodedShare)
                               : encode(text, encoding, &ok);
    if (!ok)
        return SaveResult::CannotEncode;
    return write(path, bytes, error, percent);
}

DocumentFile::SaveResult DocumentFile::save(const QString &path, const TextPieces &text,
                                            Encoding encoding, QString *error,
                                            std::atomic<int> *percent)
{
    qsizetype index = 0;
    qsizetype through = 0;
    QString piece;
    auto next = [&](QStringView *view, double *share) {
        if (!text.piece(index++, &piece))
            return false;
        *view = piece;
        through += piece.size();
        *share = text.expectedSize() > 0 ? qMin(1.0, double(through) / double(text.expectedSize())) : 0;
        return true;
    };
    bool ok = false;
    QByteArray bytes = encodeInPieces(next, text.expectedSize(), encoding, &ok, percent, EncodedShare);
    // Nothing is written of a text withdrawn half way.
    if (text.withdrawn())
        return SaveResult::Withdrawn;
    if (!ok)
        return SaveResult::CannotEncode;
    return write(path, bytes, error, percent);
}

DocumentFile::SaveResult DocumentFile::write(const QString &path, const QByteArray &bytes,
                                             QString *error, std::atomic<int> *percent)
{
    // Keep a symbolic link pointing at its target: write the target.
    QString target = path;
    QFileInfo fi(path);
    if (fi.isSymLink())
        target = fi.symLinkTarget();
    struct stat st{};
    const bool existed = ::stat(QFile::encodeName(target).constData(), &st) == 0;
    if (existed && !S_ISREG(st.st_mode)) {
        setError(error, S_ISDIR(st.st_mode) ? FileErrorText::isFolder() : FileErrorText::notRegularFile());
        return SaveResult::CannotCreate;
    }
    if (existed && st.st_nlink > 1)
        return writeInPlace(target, bytes, error);

    QSaveFile f(target);
    f.setDirectWriteFallback(false);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        setError(error, FileErrorText::reason(errno, f.error()));
        return SaveResult::CannotCreate;
    }
    // In pieces when someone follows the progress; every piece is checked.
    constexpr qsizetype WritePiece = 4 << 20;
    const qsizetype piece = percent ? WritePiece : qMax<qsizetype>(1, bytes.size());
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        const qsizetype length = qMin(piece, bytes.size() - at);
        errno = 0;
        if (f.write(bytes.constData() + at, length) != length) {
            setError(error, FileErrorText::reason(errno, f.error()));
            f.cancelWriting();
            return SaveResult::WriteFailed;
        }
        if (percent)
            *percent = EncodedShare + int((100 - EncodedShare) * (at + length) / bytes.size());
    }
    if (existed) {
        // Owner and group as they were where the user may set them: only the superuser
        // gives a file away, and a group is kept when the user belongs to it.
        if (::fchown(f.handle(), st.st_uid, st.st_gid) != 0)
            (void)::fchown(f.handle(), uid_t(-1), st.st_gid);
        ::fchmod(f.handle(), st.st_mode & 07777);
    }
    errno = 0;
    if (!f.commit()) {
        setError(error, FileErrorText::reason(errno, f.error()));
        return SaveResult::WriteFailed;
    }
    return SaveResult::Ok;
}
