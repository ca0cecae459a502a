/*
 * Paints a gradient panel with an optional picture and caption. Each setter stores its value and
 * calls update(); the alignment, colour, caption and style setters skip both when nothing changes.
 * paintEvent draws the gradient over the whole widget, then the picture and caption at the places
 * EnhGradient::layout gives inside innerRect. setImage keeps the picture as given plus the copy
 * that is painted, so the transparency step runs once per picture rather than on every paint.
 * buttonBar sets up the preset that most windows use.
 */
#include "controls/tenhpanel.h"

#include "controls/artwork.h"

#include <QHBoxLayout>
#include <QImageReader>
#include <QPainter>
#include <QStyle>

TEnhPanel::TEnhPanel(QWidget *parent)
    : QWidget(parent)
{
}

TEnhPanel *TEnhPanel::buttonBar(QWidget *parent, const char *objectName)
{
    auto *panel = new TEnhPanel(parent);
    panel->setObjectName(QLatin1String(objectName));
    panel->setColorStart(Colors::clNavy);
    panel->setColorEnd(Colors::clSilver);
    panel->setImageAlign(iaRight);
    // Passed as not a bitmap, so the logo skips the transparency step and is drawn as it is.
    panel->setImage(Artwork::logo(24).toImage(), false);
    panel->setFixedHeight(30);
    auto *row = new QHBoxLayout(panel);
    // The wide right margin keeps the buttons clear of the logo placed at the right end.
    row->setContentsMargins(4, 2, 32, 2);
    row->setSpacing(4);
    return panel;
}

void TEnhPanel::setColorStart(TColor c)
{
    if (c == m_colorStart)
        return;
    m_colorStart = c;
    update();
}

void TEnhPanel::setColorEnd(TColor c)
{
    if (c == m_colorEnd)
        return;
    m_colorEnd = c;
    update();
}

void TEnhPanel::setImage(const QImage &picture, bool isBitmap)
{
    m_image = picture;
    m_imageIsBitmap = isBitmap;
    // The painted copy is made here, once; m_image keeps the picture unchanged so Image() returns
    // it as given.
    m_drawnImage = isBitmap ? EnhGradient::transparentBitmap(picture) : picture;
    update();
}

bool TEnhPanel::loadImage(const QString &path)
{
    QImageReader reader(path);
    // The format is read before read(); any file whose format is not "bmp" is drawn as it is.
    const bool bitmap = reader.format() == "bmp";
    QImage picture = reader.read();
    // When the file cannot be read, the current picture stays.
    if (picture.isNull())
        return false;
    setImage(picture, bitmap);
    return true;
}

void TEnhPanel::setImageAlign(TImageAlign align)
{
    if (align == m_imageAlign)
        return;
    m_imageAlign = align;
    update();
}

void TEnhPanel::setStyle3D(T3DEffect style)
{
    if (style == m_style3D)
        return;
    m_style3D = style;
    update();
}

void TEnhPanel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void TEnhPanel::setAlignment(Qt::Alignment alignment)
{
    // Vertical bits are dropped because paintEvent always centres the caption vertically;
    // AlignRight | AlignTop is stored as AlignRight.
    alignment &= Qt::AlignHorizontal_Mask;
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

void TEnhPanel::setBevelOuter(TPanelBevel bevel)
{
    // The bevel and width setters have no equality check, so they always repaint.
    m_bevelOuter = bevel;
    update();
}

void TEnhPanel::setBevelInner(TPanelBevel bevel)
{
    m_bevelInner = bevel;
    update();
}

void TEnhPanel::setBevelWidth(int width)
{
    // The bevel width is at least 1 and the border at least 0, so neither can make innerRect
    // larger than the widget.
    m_bevelWidth = qMax(1, width);
    update();
}

void TEnhPanel::setBorderWidth(int width)
{
    m_borderWidth = qMax(0, width);
    update();
}

QRect TEnhPanel::innerRect() const
{
    // Each bevel that is not bvNone takes its width from every side, and the border always does: a
    // 185 x 30 panel with a raised outer bevel of 1, a border of 2 and no inner bevel gives 179 x
    // 24.
    QRect r = rect();
    if (m_bevelOuter != bvNone)
        r.adjust(m_bevelWidth, m_bevelWidth, -m_bevelWidth, -m_bevelWidth);
    r.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    if (m_bevelInner != bvNone)
        r.adjust(m_bevelWidth, m_bevelWidth, -m_bevelWidth, -m_bevelWidth);
    return r;
}

QSize TEnhPanel::sizeHint() const
{
    return QSize(185, 30);
}

void TEnhPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The gradient covers the whole panel, bevels and border included, so those only
    // take their room from the caption and the picture.
    p.drawImage(0, 0, EnhGradient::render(size(), Colors::toQColor(m_colorStart),
                                          Colors::toQColor(m_colorEnd)));

    const QRect inner = innerRect();
    // The height of one text line in the widget's font, which the layout uses to place the
    // caption.
    const int lineHeight = fontMetrics().size(Qt::TextSingleLine, QStringLiteral("W")).height();
    const EnhGradient::Layout place =
        EnhGradient::layout(inner, lineHeight, m_drawnImage.size(), m_imageAlign, m_alignment);
    if (!m_drawnImage.isNull())
        p.drawImage(place.picture, m_drawnImage);

    if (m_caption.isEmpty())
        return;
    // Turns left into right and back in a right-to-left layout, so the caption follows the
    // widget's direction.
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), m_alignment);
    const int flags = int(horizontal) | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs;
    p.setFont(font());
    // Each pass draws the caption once more at its offset and colour, which gives the flat,
    // lowered or raised look; an invalid pass colour stands for the palette's text colour.
    for (const EnhGradient::CaptionPass &pass : EnhGradient::captionPasses(m_style3D)) {
        p.setPen(pass.colour.isValid() ? pass.colour : palette().color(QPalette::WindowText));
        p.drawText(place.caption.translated(pass.offset), flags, m_caption);
    }
}
