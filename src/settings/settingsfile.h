#pragma once
// The working copy of the settings file: its lines, addressed by number. Reading a line
// the copy does not have gives an empty text; setting one does nothing, so a short file
// stays short. The copy is written back only as a whole, and a failed write leaves both
// the old file and the copy as they were.
#include "base/tcolor.h"

#include <QString>
#include <QStringList>
#include <optional>

class SettingsFile
{
public:
    enum class LoadResult {
        Read,               // the file was read
        DefaultsWritten,    // there was no file: the defaults were written and read
        DefaultsNotWritten, // there was no file and none could be written: defaults in use
        Unreadable          // the file exists but cannot be read: defaults in use, file left
    };

    // homeFolder is the file manager's default folder in the default lines.
    explicit SettingsFile(const QString &path, const QString &homeFolder = QString());

    QString path() const { return m_path; }

    // Reads the file into the working copy, writing the defaults first when it is missing.
    LoadResult load();
    // Writes the whole working copy (UTF-8, every line followed by CR LF).
    bool save(QString *error = nullptr) const;
    // Writes the default lines to the file and loads them. On a failed write the defaults
    // are still taken into the working copy and false is returned.
    bool restoreDefaults(QString *error = nullptr);

    QStringList defaultLines() const;

    const QStringList &lines() const { return m_lines; }
    int lineCount() const { return int(m_lines.size()); }
    // Replaces the whole copy, e.g. from the raw-text page.
    void setLines(const QStringList &lines);
    // The raw-text page's text as lines: CR LF, LF, CR and paragraph separators break lines,
    // and a final break adds no empty line.
    void setText(const QString &text);
    QString text() const;

    QString line(int n) const;
    // False when the copy has no line n; line breaks inside value become spaces.
    bool setLine(int n, const QString &value);

    // A whole number, or empty when the line holds none (or does not exist).
    std::optional<int> number(int n) const;
    bool setNumber(int n, int value);
    // A colour text, or empty when the line holds neither an identifier nor a number.
    std::optional<TColor> color(int n) const;
    bool setColor(int n, TColor color);
    // The standard message for line n when it holds no whole number.
    QString invalidNumberMessage(int n) const;

    // The lines of a settings file as they are on disk (BOM, UTF-8 or Windows-1252;
    // CR LF, LF or CR), without touching any working copy.
    static std::optional<QStringList> readLines(const QString &path, QString *error = nullptr);
    static bool writeLines(const QString &path, const QStringList &lines,
                           QString *error = nullptr);
    // Splits decoded file text into lines by the string-list rules.
    static QStringList splitLines(const QString &text, bool paragraphSeparators = false);

private:
    QString m_path;
    QString m_homeFolder;
    QStringList m_lines;
};
