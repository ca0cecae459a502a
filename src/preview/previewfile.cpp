/*
 * Decides by exact, case-sensitive ending whether a previewed file is an image, and builds its
 * tag.
 */
#include "preview/previewfile.h"

bool PreviewFile::isImage(const QString &path)
{
    // So "a.Jpg", "a.jpeg" and "a.png" are not images.
    for (const char *ending : {".jpg", ".JPG", ".gif", ".GIF"})
        if (path.endsWith(QLatin1String(ending), Qt::CaseSensitive))
            return true;
    return false;
}

QString PreviewFile::imageTag(const QString &path)
{
    QString src = path;
    src.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return QStringLiteral("<IMG SRC=\"") + src + QStringLiteral("\">");
}
