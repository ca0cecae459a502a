/*
 * Stateless helpers that turn mouse positions into an outline rectangle and an outline or a list
 * of clicked points into coordinate lists.
 */
#include "wizards/imagemapgeometry.h"

#include <algorithm>
#include <cstdlib>

QRect ImageMapGeometry::span(const QPoint &press, const QPoint &pointer, bool circle)
{
    int width = std::abs(pointer.x() - press.x());
    int height = std::abs(pointer.y() - press.y());
    if (circle)
        width = height = std::max(width, height);
    return QRect(std::min(press.x(), pointer.x()), std::min(press.y(), pointer.y()), width, height);
}

QRect ImageMapGeometry::moved(const QRect &outline, const QPoint &pointer)
{
    // Example: a 30 by 15 outline with the pointer at (100,50) starts at (70,35).
    return QRect(pointer.x() - outline.width(), pointer.y() - outline.height(), outline.width(),
                 outline.height());
}

QList<int> ImageMapGeometry::rectangle(const QRect &outline, const QSize &image)
{
    // The outline may reach past the image when the mouse was released outside it.
    auto inX = [&](int v) { return std::clamp(v, 0, std::max(0, image.width())); };
    auto inY = [&](int v) { return std::clamp(v, 0, std::max(0, image.height())); };
    const int x1 = inX(outline.x()), x2 = inX(outline.x() + outline.width());
    const int y1 = inY(outline.y()), y2 = inY(outline.y() + outline.height());
    // Example: outline x -5, width 20 on a 10-pixel-wide image gives x1 0 and x2 10.
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

QList<int> ImageMapGeometry::circle(const QRect &outline)
{
    // Only the height gives the radius; integer division drops the half, so height 31 gives radius
    // 15 and centre y top + 15.
    return {outline.x() + outline.width() / 2, outline.y() + outline.height() / 2,
            outline.height() / 2};
}

QList<int> ImageMapGeometry::polygon(const QList<QPoint> &points)
{
    QList<int> out;
    out.reserve(points.size() * 2);
    for (const QPoint &p : points)
        out << p.x() << p.y();
    return out;
}
