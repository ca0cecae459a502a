/*
 * Keeps the settings as a list of text lines in memory and moves them to and from disk. Reading
 * decodes the file like a document and splits it at CR LF, LF or CR. Writing encodes each line as
 * UTF-8 followed by CR LF and replaces the file in one step through QSaveFile. Every stored line
 * is kept free of line breaks, so a line's index stays the same between a write and the next read.
 */
#include "settings/settingsfile.h"

#include "base/colortext.h"
#include "base/documentfile.h"
#include "base/lenientutf8.h"
#include "settings/defaultsettings.h"
#include "base/integertext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool isBreak(char16_t c, bool paragraphSeparators)
{
    // Paragraph and line separators count as breaks only for raw-text input and stored values;
    // file contents are split at CR and LF alone.
    return c == u'\r' || c == u'\n'
           || (paragraphSeparators && (c == 0x2029 || c == 0x2028));
}

QString oneLine(const QString &value)
{
    QString out = value;
    for (QChar &c : out) {
        // Each break becomes one space, so "a\r\nb" becomes "a  b" with two spaces.
        if (isBreak(c.unicode(), true))
            c = u' ';
    }
    return out;
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

SettingsFile::SettingsFile(const QString &path, const QString &homeFolder)
    : m_path(path), m_homeFolder(homeFolder.isEmpty() ? QDir::homePath() : homeFolder)
{
}

QStringList SettingsFile::defaultLines() const
{
    return DefaultSettings::lines(m_homeFolder);
}

QStringList SettingsFile::splitLines(const QString &text, bool paragraphSeparators)
{
    QStringList out;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (!isBreak(c, paragraphSeparators))
            continue;
        out << text.mid(start, i - start);
        // CR LF counts as one break: "a\r\nb\n" gives "a" and "b", while "a\n\nb" gives "a", ""
        // and "b".
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last break becomes the final line; a trailing break adds nothing, and empty
    // text gives no lines.
    if (start < n)
        out << text.mid(start);
    return out;
}

std::optional<QStringList> SettingsFile::readLines(const QString &path, QString *error)
{
    // Read as documents are: a pipe is refused at once, stray bytes are kept.
    QByteArray bytes;
    QString reason;
    if (!DocumentFile::readFile(path, &bytes, &reason)) {
        setError(error, reason);
        return std::nullopt;
    }
    DocumentFile::Encoding encoding;
    return splitLines(DocumentFile::decode(bytes, &encoding));
}

bool SettingsFile::writeLines(const QString &path, const QStringList &lines, QString *error)
{
    QByteArray bytes;
    // A first line that itself begins with a byte-order mark would lose it on reading.
    if (!lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF)))
        bytes += "\xEF\xBB\xBF";
    for (const QString &l : lines) {
        bytes += LenientUtf8::encode(l);
        bytes += "\r\n";
    }

    QString target = path;
    const QFileInfo info(path);
    // A symbolic link is followed, so the new file replaces the link's target and the link itself
    // stays a link.
    if (info.isSymLink())
        target = info.symLinkTarget();
    if (QFileInfo(target).isDir()) {
        setError(error, QStringLiteral("%1 on kansio").arg(QDir::toNativeSeparators(target)));
        return false;
    }
    const QString dir = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(dir)) {
        setError(error, QStringLiteral("Kansiota %1 ei voi luoda").arg(QDir::toNativeSeparators(dir)));
        return false;
    }
    const bool existed = QFileInfo::exists(target);
    // An existing file's permissions are remembered because QSaveFile writes a new file and
    // renames it over the old one.
    const QFile::Permissions mode = existed ? QFileInfo(target).permissions() : QFile::Permissions();

    QSaveFile f(target);
    // Without the direct-write fallback, a folder where no temporary file can be made fails the
    // write instead of overwriting the file in place.
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly)) {
        setError(error, f.errorString());
        return false;
    }
    if (f.write(bytes) != bytes.size()) {
        setError(error, f.errorString());
        // Cancelling discards the temporary file, so the old file stays untouched.
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        setError(error, f.errorString());
        return false;
    }
    if (existed)
        QFile::setPermissions(target, mode);
    return true;
}

SettingsFile::LoadResult SettingsFile::load()
{
    if (std::optional<QStringList> read = readLines(m_path)) {
        m_lines = *read;
        return LoadResult::Read;
    }
    // After a failed read the working copy still gets the defaults, whatever result is returned.
    m_lines = defaultLines();
    // Only a missing file is replaced: one that exists but cannot be read may still hold
    // the user's settings.
    if (QFileInfo::exists(m_path) || QFileInfo(m_path).isSymLink())
        return LoadResult::Unreadable;
    if (!writeLines(m_path, m_lines))
        return LoadResult::DefaultsNotWritten;
    // The written defaults are read back so that the copy holds exactly what the file holds.
    if (std::optional<QStringList> read = readLines(m_path)) {
        m_lines = *read;
        return LoadResult::DefaultsWritten;
    }
    return LoadResult::DefaultsNotWritten;
}

bool SettingsFile::save(QString *error) const
{
    return writeLines(m_path, m_lines, error);
}

bool SettingsFile::restoreDefaults(QString *error)
{
    m_lines = defaultLines();
    if (!writeLines(m_path, m_lines, error))
        return false;
    // If the reread fails, the working copy keeps the defaults and false is returned.
    if (std::optional<QStringList> read = readLines(m_path, error)) {
        m_lines = *read;
        return true;
    }
    return false;
}

void SettingsFile::setLines(const QStringList &lines)
{
    m_lines.clear();
    m_lines.reserve(lines.size());
    // Each given line is flattened, so a value containing breaks cannot shift the lines after it.
    for (const QString &l : lines)
        m_lines << oneLine(l);
}

void SettingsFile::setText(const QString &text)
{
    m_lines = splitLines(text, true);
}

QString SettingsFile::text() const
{
    return m_lines.join(u'\n');
}

QString SettingsFile::line(int n) const
{
    // Any index outside the copy gives an empty text, which number() and color() then receive as
    // the line's text.
    return n >= 0 && n < m_lines.size() ? m_lines.at(n) : QString();
}

bool SettingsFile::setLine(int n, const QString &value)
{
    if (n < 0 || n >= m_lines.size())
        return false;
    m_lines[n] = oneLine(value);
    return true;
}

std::optional<int> SettingsFile::number(int n) const
{
    return IntegerText::parse(line(n));
}

bool SettingsFile::setNumber(int n, int value)
{
    return setLine(n, QString::number(value));
}

std::optional<TColor> SettingsFile::color(int n) const
{
    return ColorText::fromText(line(n));
}

bool SettingsFile::setColor(int n, TColor color)
{
    return setLine(n, ColorText::toText(color));
}

QString SettingsFile::invalidNumberMessage(int n) const
{
    return IntegerText::invalidMessage(line(n));
}
