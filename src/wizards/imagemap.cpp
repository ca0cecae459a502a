/*
 * Builds the map text from the area list, using each checked area's own tag text.
 */
#include "wizards/imagemap.h"

QString ImageMap::build(const QString &name, const QList<ImageMapArea> &areas,
                        const QString &imageFile, bool frame)
{
    const QString crlf = QStringLiteral("\r\n");
    QString out = QStringLiteral("<map name=\"") + name + QStringLiteral("\">") + crlf;
    for (const ImageMapArea &a : areas)
        if (a.checked)
            out += a.tag() + crlf;
    out += QStringLiteral("<img src=\"") + imageFile + QStringLiteral("\" usemap=\"#") + name
        + QLatin1Char('"') + (frame ? QString() : QStringLiteral(" border=0")) + QLatin1Char('>') + crlf;
    return out;
}
