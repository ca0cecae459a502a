/*
 * Draws the logo and banner with QPainter at any size. The logo is laid out on a 32 by 32 grid and
 * scaled by size / 32, and banner draws the logo into its left side.
 */
#include "controls/artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Artwork {

QPixmap logo(int size)
{
    QPixmap pm(size, size);
    // Filled transparent so that everything outside the sheet stays see-through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size / 32.0;
    // The sheet with a folded corner.
    QPainterPath sheet;
    sheet.moveTo(5 * s, 2 * s);
    sheet.lineTo(21 * s, 2 * s);
    sheet.lineTo(27 * s, 8 * s);
    sheet.lineTo(27 * s, 30 * s);
    sheet.lineTo(5 * s, 30 * s);
    sheet.closeSubpath();
    // The gradient spans the full pixmap height, from white at the top to pale blue at the bottom.
    QLinearGradient g(0, 0, 0, size);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(214, 226, 244));
    p.setBrush(g);
    p.setPen(QPen(QColor(40, 70, 130), 1.2 * s));
    p.drawPath(sheet);
    QPainterPath fold;
    fold.moveTo(21 * s, 2 * s);
    fold.lineTo(21 * s, 8 * s);
    fold.lineTo(27 * s, 8 * s);
    p.setBrush(QColor(180, 200, 230));
    p.drawPath(fold);
    // The tag brackets "< >" and a slash.
    p.setPen(QPen(QColor(200, 40, 30), 2.4 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(12 * s, 12 * s), QPointF(8 * s, 17 * s), QPointF(12 * s, 22 * s)}));
    p.drawPolyline(QPolygonF({QPointF(20 * s, 12 * s), QPointF(24 * s, 17 * s), QPointF(20 * s, 22 * s)}));
    p.setPen(QPen(QColor(30, 120, 40), 2.0 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17.5 * s, 11 * s), QPointF(14.5 * s, 23 * s));
    return pm;
}

QPixmap banner(int width, int height)
{
    QPixmap pm(width, height);
    // No fill is needed, because the gradient below covers the whole pixmap.
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, width, height);
    g.setColorAt(0, QColor(16, 42, 96));
    g.setColorAt(1, QColor(70, 130, 200));
    p.fillRect(pm.rect(), g);
    // Faint source lines in the background.
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    // Line height grows with the banner but never drops below 9 pixels: a 160-pixel banner gives
    // 10.
    mono.setPixelSize(std::max(9, height / 16));
    p.setFont(mono);
    p.setPen(QColor(255, 255, 255, 40));
    const char *lines[] = {"<HTML>", "<HEAD>", "<TITLE>Kotisivu</TITLE>", "</HEAD>",
                           "<BODY BGCOLOR=\"#FFFFFF\">", "<H1>Tervetuloa!</H1>",
                           "<A HREF=\"linkit.htm\">Linkit</A>", "</BODY>", "</HTML>"};
    int y = mono.pixelSize() + 4;
    for (const char *l : lines) {
        // Lines start at the horizontal middle, so the left half stays clear for the logo and
        // title.
        p.drawText(width / 2, y, QString::fromLatin1(l));
        y += mono.pixelSize() + 3;
    }
    // For a banner 160 high, the logo is 80 pixels, drawn at (20, 40), and the title starts at x =
    // 20 + 80 + 16 = 116.
    int logoSize = height * 5 / 10;
    p.drawPixmap(height / 8, (height - logoSize) / 2, logo(logoSize));
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(height / 6);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    int x = height / 8 + logoSize + height / 10;
    // The title's baseline is at mid-height, and the subtitle's is one seventh of the height
    // lower.
    p.drawText(x, height / 2, QStringLiteral("Zentrel light"));
    QFont sub(QStringLiteral("DejaVu Sans"));
    sub.setPixelSize(height / 13);
    p.setFont(sub);
    p.setPen(QColor(220, 232, 250));
    p.drawText(x, height / 2 + height / 7, QStringLiteral("HTML-editori v2.0"));
    return pm;
}

} // namespace Artwork
