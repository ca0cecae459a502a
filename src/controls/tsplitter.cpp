/*
 * Lets the user drag a bar to resize one neighbouring control. A left press records the pointer
 * position along the drag axis and the control's size; each move then sets the control's fixed
 * width or height from the distance moved, and release ends the drag. moved is emitted on every
 * step and once more on release. Nothing happens until setControl names a control.
 */
#include "controls/tsplitter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

TSplitter::TSplitter(Qt::Orientation orientation, int thickness, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
{
    // A vertical bar lies between left and right neighbours, so it has a fixed width and the drag
    // changes widths.
    if (orientation == Qt::Vertical) {
        setFixedWidth(thickness);
        setCursor(Qt::SplitHCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    } else {
        setFixedHeight(thickness);
        setCursor(Qt::SplitVCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
}

void TSplitter::setControl(QWidget *control, bool afterSplitter)
{
    m_control = control;
    m_after = afterSplitter;
}

int TSplitter::pos(const QPoint &global) const
{
    return m_orientation == Qt::Vertical ? global.x() : global.y();
}

void TSplitter::mousePressEvent(QMouseEvent *e)
{
    // A drag starts only with a visible control, so the move handler can use m_control without
    // checking it.
    if (e->button() != Qt::LeftButton || !m_control || !m_control->isVisible())
        return;
    m_dragging = true;
    m_startPos = pos(e->globalPosition().toPoint());
    m_startSize = m_orientation == Qt::Vertical ? m_control->width() : m_control->height();
}

void TSplitter::mouseMoveEvent(QMouseEvent *e)
{
    if (!m_dragging)
        return;
    int delta = pos(e->globalPosition().toPoint()) - m_startPos;
    // A control after the bar grows as the bar moves toward it: with the pointer 20 pixels left of
    // where it was pressed, delta is -20 and the size grows by 20.
    int size = m_startSize + (m_after ? -delta : delta);
    // The neighbour on the other side keeps some room too.
    QWidget *p = parentWidget();
    // With a parent 400 wide, room is 340 and the size is clamped to 30..340; std::max keeps the
    // upper bound from falling below the minimum in a small parent.
    int room = p ? (m_orientation == Qt::Vertical ? p->width() : p->height()) - 60 : size;
    size = std::clamp(size, m_minSize, std::max(m_minSize, room));
    if (m_orientation == Qt::Vertical)
        m_control->setFixedWidth(size);
    else
        m_control->setFixedHeight(size);
    emit moved();
}

void TSplitter::mouseReleaseEvent(QMouseEvent *)
{
    if (m_dragging) {
        m_dragging = false;
        emit moved();
    }
}

void TSplitter::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    // A few grip dots in the middle.
    p.setPen(palette().color(QPalette::Mid));
    QPoint c = rect().center();
    // Five dots, 4 pixels apart, centred on the bar.
    for (int i = -2; i <= 2; ++i) {
        if (m_orientation == Qt::Vertical)
            p.drawPoint(c.x(), c.y() + i * 4);
        else
            p.drawPoint(c.x() + i * 4, c.y());
    }
}
