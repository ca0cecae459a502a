/*
 * Turns paths into the file manager's folder form and back, and walks folders upward.
 */
#include "controls/folderpath.h"

#include <QDir>
#include <QFileInfo>

QString FolderPath::withSlash(const QString &path)
{
    if (path.isEmpty())
        return path;
    // cleanPath drops doubled and final slashes and folds "." and "..", so a folder has only one
    // spelling; "/" comes back as "/" and gets no second slash.
    QString p = QDir::cleanPath(QDir::fromNativeSeparators(path));
    if (!p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p;
}

QString FolderPath::withoutSlash(const QString &path)
{
    QString p = QDir::cleanPath(QDir::fromNativeSeparators(path));
    // An empty path comes out as the root.
    return p.isEmpty() ? QStringLiteral("/") : p;
}

QString FolderPath::parent(const QString &folder)
{
    const QString p = withoutSlash(folder);
    if (p == QLatin1String("/") || p.isEmpty())
        return QString();
    // "/home/x" gives "/home/", and "/home", whose slash is at 0, gives "/".
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    return withSlash(slash == 0 ? QStringLiteral("/") : p.left(slash));
}

QString FolderPath::existingOrAncestor(const QString &folder, const QString &fallback)
{
    QString p = withSlash(folder);
    // Only absolute paths lead anywhere; "C:\" from an old settings file does not.
    if (!QDir::isAbsolutePath(p))
        return withSlash(fallback);
    // Above the root, parent returns empty, which ends the walk.
    while (!p.isEmpty()) {
        if (QFileInfo(withoutSlash(p)).isDir())
            return p;
        p = parent(p);
    }
    return withSlash(fallback);
}

bool FolderPath::isValidName(const QString &name)
{
    return !name.trimmed().isEmpty() && !name.contains(QLatin1Char('/'))
        && !name.contains(QChar(0)) && name != QLatin1String(".") && name != QLatin1String("..");
}
