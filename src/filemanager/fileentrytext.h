#pragma once
// Texts of the file list's columns: size, modification time and attributes.
#include <QDateTime>
#include <QFileInfo>
#include <QString>

class FileEntryText
{
public:
    // Whole kilobytes rounded up, as file browsers show them: 0 -> "0 kt", 1 -> "1 kt",
    // 1536 -> "2 kt", 12345678 -> "12 057 kt".
    static QString size(qint64 bytes);
    // "d.M.yyyy H:mm"
    static QString modified(const QDateTime &when);
    // Letters for the attributes: R read-only, H hidden, L symbolic link, X executable.
    static QString attributes(const QFileInfo &info);
};
