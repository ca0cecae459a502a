/*
 * Formats the file list's size, date and attribute texts from a byte count, a timestamp and a
 * QFileInfo.
 */
#include "filemanager/fileentrytext.h"

QString FileEntryText::size(qint64 bytes)
{
    // Zero and negative sizes show as 0; others round up, so 1025 bytes give 2.
    const qint64 kb = bytes <= 0 ? 0 : (bytes + 1023) / 1024;
    // Groups of three digits apart, with a no-break space so the column never wraps.
    QString digits = QString::number(kb);
    // Inserting from the right keeps earlier positions valid: for "12057", at starts at 2, giving
    // "12 057".
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QChar(0x00A0));
    return digits + QStringLiteral(" kt");
}

QString FileEntryText::modified(const QDateTime &when)
{
    return when.isValid() ? when.toString(QStringLiteral("d.M.yyyy H:mm")) : QString();
}

QString FileEntryText::attributes(const QFileInfo &info)
{
    QString a;
    if (!info.isWritable())
        a += QLatin1Char('R');
    if (info.isHidden())
        a += QLatin1Char('H');
    if (info.isSymLink())
        a += QLatin1Char('L');
    // Folders get no X even when executable.
    if (info.isExecutable() && !info.isDir())
        a += QLatin1Char('X');
    return a;
}
