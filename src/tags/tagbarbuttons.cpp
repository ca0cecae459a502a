/*
 * Builds the square picture buttons of the tag bars and draws the narrower and wider icons, which
 * are painted in code at two sizes.
 */
#include "tags/tagbarbuttons.h"

#include "controls/hints.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

QToolButton *TagBarButtons::make(QWidget *parent, const char *objectName, const QIcon &icon,
                                 const QString &hint)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(objectName));
    // Fixed at Size (25) on both sides with an 18 x 18 icon, leaving a few pixels of frame around
    // the picture.
    b->setFixedSize(Size, Size);
    b->setIcon(icon);
    b->setIconSize(QSize(18, 18));
    b->setAutoRaise(false);
    // NoFocus keeps a click from taking keyboard focus from the widget that had it.
    b->setFocusPolicy(Qt::NoFocus);
    Hints::set(b, hint);
    return b;
}

namespace {

// "< >" brackets with two arrows between them, pointing inwards or outwards.
QIcon bracketIcon(bool inwards)
{
    QIcon icon;
    // The 36-pixel copy serves screens with a device pixel ratio of 2; QIcon picks the pixmap that
    // fits the size asked for.
    for (int size : {18, 36}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // All coordinates below are on an 18-unit grid; at 36 pixels the scale is 2, so the point
        // (4.5, 4) lands at (9, 8).
        p.scale(size / 18.0, size / 18.0);
        QPen bracket(QColor(0x3c, 0x46, 0x54), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(bracket);
        p.drawPolyline(QPolygonF({QPointF(4.5, 4), QPointF(1.5, 9), QPointF(4.5, 14)}));
        p.drawPolyline(QPolygonF({QPointF(13.5, 4), QPointF(16.5, 9), QPointF(13.5, 14)}));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2f, 0x7d, 0xd1));
        QPainterPath left, right;
        // Inward arrows meet with their tips at x = 9 in the middle; outward ones have their tips
        // at 3.5 and 14.5, next to the brackets.
        if (inwards) {
            left.addPolygon(QPolygonF({QPointF(4, 7.5), QPointF(6, 7.5), QPointF(6, 5.5),
                                       QPointF(9, 9), QPointF(6, 12.5), QPointF(6, 10.5),
                                       QPointF(4, 10.5)}));
            right.addPolygon(QPolygonF({QPointF(14, 7.5), QPointF(12, 7.5), QPointF(12, 5.5),
                                        QPointF(9, 9), QPointF(12, 12.5), QPointF(12, 10.5),
                                        QPointF(14, 10.5)}));
        } else {
            left.addPolygon(QPolygonF({QPointF(8.5, 7.5), QPointF(6.5, 7.5), QPointF(6.5, 5.5),
                                       QPointF(3.5, 9), QPointF(6.5, 12.5), QPointF(6.5, 10.5),
                                       QPointF(8.5, 10.5)}));
            right.addPolygon(QPolygonF({QPointF(9.5, 7.5), QPointF(11.5, 7.5), QPointF(11.5, 5.5),
                                        QPointF(14.5, 9), QPointF(11.5, 12.5), QPointF(11.5, 10.5),
                                        QPointF(9.5, 10.5)}));
        }
        p.drawPath(left);
        p.drawPath(right);
        // Painting ends before the pixmap is added, so the icon gets the finished picture.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace

QIcon TagBarButtons::narrowerIcon()
{
    return bracketIcon(true);
}

QIcon TagBarButtons::widerIcon()
{
    return bracketIcon(false);
}
