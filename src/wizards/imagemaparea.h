#pragma once
// One clickable area of an image map: its shape, coordinates in image pixels, link
// address, alternative text, and whether it goes into the map.
#include <QList>
#include <QString>

struct ImageMapArea {
    enum class Shape { Rect, Circle, Poly };

    Shape shape = Shape::Rect;
    // rect: left, top, right, bottom; circle: centre x, centre y, radius; poly: x1, y1,
    // x2, y2 ... Empty while a drawn area waits for its link and alternative text.
    QList<int> coords;
    QString href;
    QString alt;
    bool checked = false;

    bool defined() const { return !coords.isEmpty(); }
    // The area tag, as the area list shows it and the map holds it. An area not yet
    // defined shows placeholders.
    QString tag() const;
    static QString shapeName(Shape shape);
};
