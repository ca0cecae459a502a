#pragma once
// A panel that paints its background as a horizontal gradient, with an optional picture
// at one end and a flat, lowered or raised caption. Child widgets lie on it as on any
// panel; most windows use it as the bar that carries their buttons.
#include "controls/enhgradient.h"
#include "base/tcolor.h"

#include <QImage>
#include <QWidget>

enum TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };

class TEnhPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TEnhPanel(QWidget *parent = nullptr);

    // A button bar as the windows use it: navy to silver, the logo at the right, about
    // 30 pixels high, with a horizontal layout for the buttons.
    static TEnhPanel *buttonBar(QWidget *parent, const char *objectName);

    QString About() const { return m_about; }

    TColor ColorStart() const { return m_colorStart; }
    void setColorStart(TColor c);
    TColor ColorEnd() const { return m_colorEnd; }
    void setColorEnd(TColor c);

    QImage Image() const { return m_image; }
    bool imageIsBitmap() const { return m_imageIsBitmap; }
    // Copies the picture. A bitmap is drawn with the colour of its bottom-left pixel
    // transparent; any other picture is drawn as it is.
    void setImage(const QImage &picture, bool isBitmap = true);
    // Loads a picture file; .bmp files count as bitmaps. False when it cannot be read.
    bool loadImage(const QString &path);

    TImageAlign ImageAlign() const { return m_imageAlign; }
    void setImageAlign(TImageAlign align);
    T3DEffect Style3D() const { return m_style3D; }
    void setStyle3D(T3DEffect style);

    // The panel's own properties.
    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // Horizontal alignment of the caption: Qt::AlignLeft, AlignHCenter or AlignRight.
    Qt::Alignment Alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    TPanelBevel BevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(TPanelBevel bevel);
    TPanelBevel BevelInner() const { return m_bevelInner; }
    void setBevelInner(TPanelBevel bevel);
    int BevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int width);
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);

    // The client rectangle less the bevels and the border.
    QRect innerRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_about = QStringLiteral("1.0");
    TColor m_colorStart = Colors::clBtnShadow;
    TColor m_colorEnd = Colors::clSilver;
    QImage m_image;
    QImage m_drawnImage;  // the picture as painted (transparency applied)
    bool m_imageIsBitmap = true;
    TImageAlign m_imageAlign = iaRight;
    T3DEffect m_style3D = leNormal;
    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    TPanelBevel m_bevelOuter = bvRaised;
    TPanelBevel m_bevelInner = bvNone;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
};
