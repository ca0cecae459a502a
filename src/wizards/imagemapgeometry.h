#pragma once
// How the image-map editor's outline follows the mouse and how an outline or a row of
// clicked points becomes an area's coordinates. All values are image pixels; an outline
// is a QRect read only through x(), y(), width() and height().
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class ImageMapGeometry
{
public:
    // The outline spanned from the press point to the pointer, whichever way the pointer
    // lies; a circle's outline is made square by growing its shorter side.
    static QRect span(const QPoint &press, const QPoint &pointer, bool circle);
    // The outline moved so that its lower right corner is at the pointer.
    static QRect moved(const QRect &outline, const QPoint &pointer);
    // left, top, right, bottom of a rectangle outline, kept on an image of that size.
    static QList<int> rectangle(const QRect &outline, const QSize &image);
    // Centre x, centre y and radius (half the height) of a circle outline.
    static QList<int> circle(const QRect &outline);
    // x1, y1, x2, y2 ... of the points in click order.
    static QList<int> polygon(const QList<QPoint> &points);
};
