#pragma once
// The drawing arithmetic of the gradient panel, kept apart from the widget so it can be
// checked without a screen: the colour table, the bands, the picture's transparency, the
// placement of picture and caption, and the passes that draw a 3-D caption.
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

enum TImageAlign { iaLeft, iaRight };
enum T3DEffect { leNormal, leLowered, leRaised };

class EnhGradient
{
public:
    static constexpr int BandCount = 255;
    using ColorTable = std::array<QRgb, 256>;

    // number * numerator / denominator, rounded to the nearest integer with halves away
    // from zero; -1 for a zero denominator.
    static int MulDiv(int number, int numerator, int denominator);

    // Entry i: start + MulDiv(i, end - start, 254) per component, cut to 8 bits. Entry 254
    // is the end colour; entry 255 lies beyond the panel's right edge.
    static ColorTable colorTable(const QColor &start, const QColor &end);
    // Band i (0 to 255) of a panel `width` wide: from MulDiv(i, width, 255) to
    // MulDiv(i + 1, width, 255), over the full height.
    static QRect band(int i, int width, int height);
    // The off-screen picture of the whole gradient.
    static QImage render(const QSize &size, const QColor &start, const QColor &end);

    // A bitmap with every pixel of its bottom-left pixel's colour made transparent.
    static QImage transparentBitmap(const QImage &bitmap);

    struct Layout
    {
        QRect caption;   // where the caption is drawn
        QPoint picture;  // top-left corner of the picture
    };
    // `inner` is the client rectangle less bevels and border; `lineHeight` the height of
    // "W" in the caption's font; `align` the caption's horizontal alignment.
    static Layout layout(const QRect &inner, int lineHeight, const QSize &picture,
                         TImageAlign imageAlign, Qt::Alignment align);

    struct CaptionPass
    {
        QPoint offset;
        QColor colour;  // invalid: the font colour
    };
    // The passes that draw a caption in a style, in drawing order.
    static QList<CaptionPass> captionPasses(T3DEffect style);
};
