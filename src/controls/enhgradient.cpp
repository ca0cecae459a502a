/*
 * Computes the gradient panel's pixels and placement without a widget. render fills 256 vertical
 * bands of an RGB32 image, band i in colour-table entry i, and MulDiv's rounded scaling sets both
 * the band edges and the table's colours. transparentBitmap keys out one colour of a picture.
 * layout centres caption and picture in the inner rectangle. captionPasses lists the offset draws
 * that give a caption its 3-D look.
 */
#include "controls/enhgradient.h"

#include <QPainter>

// The product is widened to 64 bits so it cannot overflow. A negative denominator is moved into
// the product's sign, so the half added for rounding always follows the product's sign. Example: 3
// * 1 / 2 gives (3 + 1) / 2 = 2, and -3 * 1 / 2 gives (-3 - 1) / 2 = -2.
int EnhGradient::MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    qint64 product = qint64(number) * numerator;
    qint64 div = denominator;
    if (div < 0) {
        product = -product;
        div = -div;
    }
    const qint64 half = div / 2;
    const qint64 result = product >= 0 ? (product + half) / div : (product - half) / div;
    return int(result);
}

EnhGradient::ColorTable EnhGradient::colorTable(const QColor &start, const QColor &end)
{
    const int r0 = start.red(), g0 = start.green(), b0 = start.blue();
    const int dr = end.red() - r0, dg = end.green() - g0, db = end.blue() - b0;
    ColorTable table{};
    for (int i = 0; i < 256; ++i) {
        // From black to white, entry 127 has red 0 + MulDiv(127, 255, 254) = (32385 + 127) / 254 =
        // 128; the & 0xFF keeps each component within 0..255.
        const int r = (r0 + MulDiv(i, dr, 254)) & 0xFF;
        const int g = (g0 + MulDiv(i, dg, 254)) & 0xFF;
        const int b = (b0 + MulDiv(i, db, 254)) & 0xFF;
        table[i] = qRgb(r, g, b);
    }
    return table;
}

QRect EnhGradient::band(int i, int width, int height)
{
    const int x0 = MulDiv(i, width, BandCount);
    const int x1 = MulDiv(i + 1, width, BandCount);
    return QRect(x0, 0, x1 - x0, height);
}

QImage EnhGradient::render(const QSize &size, const QColor &start, const QColor &end)
{
    // A negative size is clamped to zero, and a zero-sized image is null and is returned as it is.
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const ColorTable table = colorTable(start, end);
    QPainter p(&image);
    for (int i = 0; i <= BandCount; ++i) {
        const QRect r = band(i, size.width(), size.height());
        // Below 255 pixels some bands have no width: at width 100, band 0 runs from 0 to 0 and
        // band 1 from 0 to 1.
        if (!r.isEmpty())
            p.fillRect(r, QColor::fromRgb(table[i]));
    }
    return image;
}

QImage EnhGradient::transparentBitmap(const QImage &bitmap)
{
    if (bitmap.isNull())
        return bitmap;
    QImage out = bitmap.convertToFormat(QImage::Format_ARGB32);
    // The key leaves out alpha, and each matching pixel becomes 0, which is fully transparent.
    const QRgb key = out.pixel(0, out.height() - 1) & 0xFFFFFF;
    for (int y = 0; y < out.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0xFFFFFF) == key)
                line[x] = 0;
    }
    return out;
}

EnhGradient::Layout EnhGradient::layout(const QRect &inner, int lineHeight, const QSize &picture,
                                        TImageAlign imageAlign, Qt::Alignment align)
{
    Layout out;
    QRect caption = inner;
    caption.setTop(inner.top() + (inner.height() - lineHeight) / 2);
    caption.setHeight(lineHeight);

    // An empty picture counts as zero pixels wide at its end.
    const int x = imageAlign == iaLeft ? inner.left() : inner.left() + inner.width() - picture.width();
    const int y = caption.top() + (caption.height() - picture.height()) / 2;
    out.picture = QPoint(x, y);
    // Keep a left or right aligned caption clear of a picture at the same end.
    if ((align & Qt::AlignLeft) && imageAlign == iaLeft)
        caption.setLeft(x + picture.width() + 3);
    else if ((align & Qt::AlignRight) && imageAlign == iaRight)
        caption.setRight(x - 3 - 1);
    out.caption = caption;
    return out;
}

QList<EnhGradient::CaptionPass> EnhGradient::captionPasses(T3DEffect style)
{
    const QColor white(255, 255, 255);
    const QColor gray(0x80, 0x80, 0x80);
    QList<CaptionPass> passes;
    // The shadow passes come first and the face last, so the unshifted pass in the font colour
    // covers the two offset ones; leNormal gets only that pass.
    if (style == leLowered) {
        passes.append({QPoint(1, 1), white});
        passes.append({QPoint(-1, -1), gray});
    } else if (style == leRaised) {
        passes.append({QPoint(1, 1), gray});
        passes.append({QPoint(-1, -1), white});
    }
    passes.append({QPoint(0, 0), QColor()});
    return passes;
}
