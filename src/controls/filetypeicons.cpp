/*
 * Gives files their icons and Finnish type names by extension alone, and hands anything that is
 * not a regular file to Qt's own provider.
 */
#include "controls/filetypeicons.h"

#include <QFileInfo>
#include <QMimeDatabase>

QIcon FileTypeIcons::icon(const QFileInfo &info) const
{
    if (!info.isFile())
        return QFileIconProvider::icon(info);
    // The theme icon for the type is used first, then its generic icon, then Qt's plain file icon.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    return QIcon::fromTheme(type.iconName(),
                            QIcon::fromTheme(type.genericIconName(), QFileIconProvider::icon(File)));
}

QString FileTypeIcons::type(const QFileInfo &info) const
{
    if (info.isFile())
        return m_names.nameOfFile(info);
    return info.isDir() ? m_names.name(QStringLiteral("inode/directory"), QFileIconProvider::type(info))
                        : QFileIconProvider::type(info);
}
