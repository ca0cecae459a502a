/*
 * Picks icons and type names for files by name alone and leaves everything else to Qt's provider.
 */
#include "filemanager/filelisticons.h"

#include <QFileInfo>
#include <QMimeDatabase>

QIcon FileListIcons::icon(const QFileInfo &info) const
{
    if (!info.isFile())
        return QFileIconProvider::icon(info);
    // Matching by extension alone keeps the database from opening the file; the icon falls back to
    // the generic theme icon, then the plain file icon.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    return QIcon::fromTheme(type.iconName(),
                            QIcon::fromTheme(type.genericIconName(), QFileIconProvider::icon(File)));
}

QString FileListIcons::type(const QFileInfo &info) const
{
    return info.isFile() ? m_names.nameOfFile(info) : QFileIconProvider::type(info);
}
