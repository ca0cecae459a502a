/*
 * Draws the image-map editor's layer as two parts. A persistent transparent surface holds the
 * fixed areas, and an outline exists only in paintEvent. The draw methods paint onto the surface
 * through drawOn with a 1-pixel pen in the line colour and schedule a repaint. The outline setters
 * only change state and repaint. Mouse events are passed on as signals in widget coordinates,
 * which are image pixels because resetSurface fixes the widget to the surface's size.
 */
#include "wizards/imagemaplayer.h"

#include <QMouseEvent>
#include <QPainter>

ImageMapLayer::ImageMapLayer(QWidget *parent)
    : QWidget(parent)
{
    // A translucent background lets the image underneath show through the unpainted parts of the
    // surface.
    setAttribute(Qt::WA_TranslucentBackground);
    // Mouse tracking makes moved fire even with no button held, so the outline can follow the
    // pointer.
    setMouseTracking(true);
    // Starts with an empty surface and a zero fixed size until resetSurface is given the image's
    // size.
    resetSurface(QSize(0, 0));
}

void ImageMapLayer::resetSurface(const QSize &size)
{
    // A QImage of empty size is null, so drawOn then does nothing.
    m_surface = QImage(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage is not cleared, so it is filled transparent before use.
    m_surface.fill(Qt::transparent);
    m_pen = QPoint(0, 0);
    setFixedSize(size);
    update();
}

void ImageMapLayer::setLineColour(const QColor &colour)
{
    m_lineColour = colour;
    // Only later drawing and the outline use the new colour; lines already on the surface keep the
    // old one.
    update();
}

void ImageMapLayer::drawOn(const std::function<void(QPainter &)> &draw)
{
    if (m_surface.isNull())
        return;
    QPainter p(&m_surface);
    p.setPen(QPen(m_lineColour, 1));
    p.setBrush(Qt::NoBrush);
    draw(p);
    update();
}

void ImageMapLayer::lineTo(const QPoint &to)
{
    drawLine(m_pen, to);
    // Moving the pen to the end lets calls chain: moveTo(a), lineTo(b), lineTo(c) draws a-b and
    // b-c.
    m_pen = to;
}

void ImageMapLayer::drawLine(const QPoint &from, const QPoint &to)
{
    drawOn([&](QPainter &p) { p.drawLine(from, to); });
}

void ImageMapLayer::drawRectangle(const QRect &box)
{
    drawOn([&](QPainter &p) { p.drawRect(box); });
}

void ImageMapLayer::drawEllipse(const QRect &box)
{
    drawOn([&](QPainter &p) { p.drawEllipse(box); });
}

void ImageMapLayer::setOutline(OutlineShape shape, const QRect &box)
{
    m_outlineShape = shape;
    m_outline = box;
    update();
}

void ImageMapLayer::setOutlineRect(const QRect &box)
{
    m_outline = box;
    update();
}

void ImageMapLayer::setOutlineVisible(bool visible)
{
    m_outlineVisible = visible;
    update();
}

void ImageMapLayer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, m_surface);
    // The outline is painted over the surface and never onto it, so hiding or moving it leaves the
    // fixed areas as they were.
    if (!m_outlineVisible)
        return;
    // Dotted in the line colour over a faint dark line, so it shows on light images too.
    const QRect box = m_outline;
    auto shape = [&](QPainter &painter) {
        if (m_outlineShape == OutlineShape::Circle)
            painter.drawEllipse(box);
        else
            painter.drawRect(box);
    };
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    shape(p);
    p.setPen(QPen(m_lineColour, 1, Qt::DotLine));
    shape(p);
}

void ImageMapLayer::mousePressEvent(QMouseEvent *event)
{
    // Press and release report the single button that caused the event; moved reports every button
    // held.
    emit pressed(event->position().toPoint(), event->button());
}

void ImageMapLayer::mouseMoveEvent(QMouseEvent *event)
{
    emit moved(event->position().toPoint(), event->buttons());
}

void ImageMapLayer::mouseReleaseEvent(QMouseEvent *event)
{
    emit released(event->position().toPoint(), event->button());
}
