#pragma once
// The transparent drawing layer that lies over the image in the image-map editor: it
// keeps the fixed areas drawn on a surface of the image's size, shows the dotted outline
// of the area being drawn, and reports the mouse in image pixels.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>

class ImageMapLayer : public QWidget
{
    Q_OBJECT
public:
    enum class OutlineShape { Rect, Circle };

    explicit ImageMapLayer(QWidget *parent = nullptr);

    // A fresh blank transparent surface of that size; the pen back at 0,0.
    void resetSurface(const QSize &size);
    const QImage &surface() const { return m_surface; }

    QColor lineColour() const { return m_lineColour; }
    void setLineColour(const QColor &colour);

    // The pen: where the next line starts.
    QPoint penPos() const { return m_pen; }
    void moveTo(const QPoint &p) { m_pen = p; }
    void lineTo(const QPoint &p);
    // 1-pixel outlines on the surface, not filled; the box is left, top, width, height.
    void drawRectangle(const QRect &box);
    void drawEllipse(const QRect &box);
    void drawLine(const QPoint &from, const QPoint &to);

    OutlineShape outlineShape() const { return m_outlineShape; }
    QRect outline() const { return m_outline; }
    bool outlineVisible() const { return m_outlineVisible; }
    void setOutline(OutlineShape shape, const QRect &box);
    void setOutlineRect(const QRect &box);
    void setOutlineVisible(bool visible);

    QSize sizeHint() const override { return m_surface.size(); }

signals:
    void pressed(const QPoint &pos, Qt::MouseButton button);
    void moved(const QPoint &pos, Qt::MouseButtons buttons);
    void released(const QPoint &pos, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drawOn(const std::function<void(QPainter &)> &draw);

    QImage m_surface;
    QColor m_lineColour = Qt::yellow;
    QPoint m_pen;
    OutlineShape m_outlineShape = OutlineShape::Rect;
    QRect m_outline;
    bool m_outlineVisible = false;
};
