/*
 * Turns an area into the text of its HTML area tag.
 */
#include "wizards/imagemaparea.h"

#include <QStringList>

QString ImageMapArea::shapeName(Shape shape)
{
    switch (shape) {
    case Shape::Circle: return QStringLiteral("circle");
    case Shape::Poly: return QStringLiteral("poly");
    // Rect breaks out to the return after the switch, so every path of the function returns a
    // name.
    case Shape::Rect: break;
    }
    return QStringLiteral("rect");
}

QString ImageMapArea::tag() const
{
    const QString head = QStringLiteral("<area shape=\"") + shapeName(shape) + QStringLiteral("\" coords=\"");
    // An area with no coordinates gets these placeholders whatever its href and alt hold.
    if (!defined())
        return head + QStringLiteral("x1,y1,x2,y2\" href=\"?\" alt=\"?\">");
    QStringList numbers;
    numbers.reserve(coords.size());
    // Coordinates go out in stored order, comma-joined: {10,20,30,40} gives "10,20,30,40". href
    // and alt are inserted as they stand.
    for (int c : coords)
        numbers << QString::number(c);
    return head + numbers.join(QLatin1Char(',')) + QStringLiteral("\" href=\"") + href
        + QStringLiteral("\" alt=\"") + alt + QStringLiteral("\">");
}
