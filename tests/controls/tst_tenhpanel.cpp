// The gradient panel as it paints: band colours, the picture, the caption styles.
#include "controls/tenhpanel.h"

#include <QLayout>
#include <QPushButton>
#include <QTest>

namespace {

// grab renders the widget off screen. Converting to RGB32 makes pixel() return opaque 0xffRRGGBB
// values, which compare directly with qRgb.
QImage paint(TEnhPanel &panel)
{
    return panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Number of pixels of one colour in a rectangle.
int count(const QImage &image, const QRect &area, QRgb colour)
{
    // Alpha is masked off on both sides, and right() and bottom() are included, so a QRect(x, y,
    // 10, 10) covers exactly 100 pixels.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

} // namespace

class TestTEnhPanel : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void bandColours_data();
    void bandColours();
    void bitmapIsTransparent();
    void otherPictureDrawnAsIs();
    void captionStyles();
    void buttonBar();
};

void TestTEnhPanel::defaults()
{
    TEnhPanel panel;
    QCOMPARE(panel.About(), QStringLiteral("1.0"));
    QCOMPARE(panel.ColorStart(), Colors::clBtnShadow);
    QCOMPARE(panel.ColorEnd(), Colors::clSilver);
    QVERIFY(panel.Image().isNull());
    QCOMPARE(panel.ImageAlign(), iaRight);
    QCOMPARE(panel.Style3D(), leNormal);
}

void TestTEnhPanel::bandColours_data()
{
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("end");
    QTest::addColumn<QRgb>("at0");
    QTest::addColumn<QRgb>("at127");
    QTest::addColumn<QRgb>("at254");
    // At column 127, halfway across 255 bands, each channel lies halfway: navy's 0 and 128 against
    // silver's 192 give 96 and 160. Column 254 is the end colour itself.
    QTest::newRow("navy to silver") << quint32(Colors::clNavy) << quint32(Colors::clSilver)
                                    << qRgb(0, 0, 128) << qRgb(96, 96, 160) << qRgb(192, 192, 192);
    QTest::newRow("red to blue") << quint32(Colors::clRed) << quint32(Colors::clBlue)
                                 << qRgb(255, 0, 0) << qRgb(127, 0, 128) << qRgb(0, 0, 255);
    // Equal start and end colours give one flat colour across the whole panel.
    QTest::newRow("flat") << quint32(Colors::clTeal) << quint32(Colors::clTeal)
                          << qRgb(0, 128, 128) << qRgb(0, 128, 128) << qRgb(0, 128, 128);
}

// A panel 255 pixels wide has bands one pixel wide; bevels do not show through.
void TestTEnhPanel::bandColours()
{
    QFETCH(quint32, start);
    QFETCH(quint32, end);
    QFETCH(QRgb, at0);
    QFETCH(QRgb, at127);
    QFETCH(QRgb, at254);
    TEnhPanel panel;
    panel.resize(255, 30);
    panel.setColorStart(start);
    panel.setColorEnd(end);
    const QImage image = paint(panel);
    // The top, middle and bottom rows all hold the band colour, so the gradient fills the full
    // height.
    for (int y : {0, 15, 29}) {
        QCOMPARE(image.pixel(0, y), at0);
        QCOMPARE(image.pixel(127, y), at127);
        QCOMPARE(image.pixel(254, y), at254);
    }
}

void TestTEnhPanel::bitmapIsTransparent()
{
    TEnhPanel panel;
    panel.resize(255, 30);
    panel.setColorStart(Colors::clNavy);
    panel.setColorEnd(Colors::clSilver);
    // With no outer bevel, only the gradient and the picture are drawn in the checked area.
    panel.setBevelOuter(bvNone);
    // White with a black centre; white is the bottom-left pixel, so it drops out.
    QImage bmp(10, 10, QImage::Format_RGB32);
    bmp.fill(Qt::white);
    for (int y = 3; y < 7; ++y)
        for (int x = 3; x < 7; ++x)
            bmp.setPixel(x, y, qRgb(0, 0, 0));
    panel.setImage(bmp);
    // setImage with its default argument treats the picture as a bitmap, whose bottom-left colour
    // is drawn transparent.
    QVERIFY(panel.imageIsBitmap());
    const QImage image = paint(panel);
    // Picture at the right end, centred vertically: x 245..254, y 10..19.
    QCOMPARE(count(image, QRect(245, 10, 10, 10), qRgb(255, 255, 255)), 0);
    // Column 245 lies near the silver end of the navy-to-silver gradient, so the channels sit
    // close to silver's 192, with blue a little higher.
    QCOMPARE(image.pixel(245, 10), qRgb(185, 185, 190));  // the gradient shows through
    // The black centre is drawn unscaled: all 4x4=16 pixels at columns 248..251 and rows 13..16.
    QCOMPARE(count(image, QRect(248, 13, 4, 4), qRgb(0, 0, 0)), 16);
    // A rectangle one pixel larger on every side still holds exactly 16 black pixels. So the
    // picture sits exactly in place, and the gradient adds no black.
    QCOMPARE(count(image, QRect(244, 9, 12, 12), qRgb(0, 0, 0)), 16);
}

void TestTEnhPanel::otherPictureDrawnAsIs()
{
    TEnhPanel panel;
    panel.resize(255, 30);
    panel.setBevelOuter(bvNone);
    panel.setImageAlign(iaLeft);
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Passing false makes the picture plain, so its white is drawn instead of being dropped.
    panel.setImage(picture, false);
    const QImage image = paint(panel);
    // With iaLeft the picture starts at column 0, and all 100 of its pixels stay white.
    QCOMPARE(count(image, QRect(0, 10, 10, 10), qRgb(255, 255, 255)), 100);
}

// Normal draws the caption once in the font colour; lowered and raised add a white and
// a gray copy one pixel off.
void TestTEnhPanel::captionStyles()
{
    const QRgb white = qRgb(255, 255, 255), gray = qRgb(0x80, 0x80, 0x80);
    // Each style is drawn on a black panel with red as the text colour, so any white or gray pixel
    // can only come from the caption's copies.
    auto render = [](T3DEffect style) {
        TEnhPanel panel;
        panel.resize(120, 30);
        panel.setColorStart(Colors::clBlack);
        panel.setColorEnd(Colors::clBlack);
        QPalette pal = panel.palette();
        pal.setColor(QPalette::WindowText, QColor(255, 0, 0));
        panel.setPalette(pal);
        // Wide letters give enough text pixels for every copy to show.
        panel.setCaption(QStringLiteral("WWW"));
        panel.setStyle3D(style);
        return paint(panel);
    };
    const QRect all(0, 0, 120, 30);
    const QImage normal = render(leNormal);
    QVERIFY(count(normal, all, qRgb(255, 0, 0)) > 0);
    QCOMPARE(count(normal, all, white), 0);
    QCOMPARE(count(normal, all, gray), 0);
    for (T3DEffect style : {leLowered, leRaised}) {
        const QImage image = render(style);
        QVERIFY(count(image, all, qRgb(255, 0, 0)) > 0);
        QVERIFY(count(image, all, white) > 0);
        QVERIFY(count(image, all, gray) > 0);
    }
    // Lowered: white lies below-right of the text, so the lowest row of copies is white.
    const QImage lowered = render(leLowered);
    const QImage raised = render(leRaised);
    // For each image the lowest row holding white (lowered) or gray (raised) is kept; -1 means no
    // row had it.
    int lowestWhite = -1, lowestGray = -1;
    for (int y = 0; y < 30; ++y) {
        if (count(lowered, QRect(0, y, 120, 1), white))
            lowestWhite = y;
        if (count(raised, QRect(0, y, 120, 1), gray))
            lowestGray = y;
    }
    QVERIFY(lowestWhite > 0);
    // The raised style's gray copy must reach the same lowest row as the lowered style's white
    // one, so the two styles mirror each other.
    QCOMPARE(lowestGray, lowestWhite);
}

void TestTEnhPanel::buttonBar()
{
    QWidget window;
    // buttonBar builds a ready panel parented to window, so the window deletes it.
    TEnhPanel *bar = TEnhPanel::buttonBar(&window, "EnhPanel1");
    QCOMPARE(bar->objectName(), QStringLiteral("EnhPanel1"));
    QCOMPARE(bar->ColorStart(), Colors::clNavy);
    QCOMPARE(bar->ColorEnd(), Colors::clSilver);
    QCOMPARE(bar->ImageAlign(), iaRight);
    QVERIFY(!bar->Image().isNull());
    QVERIFY(bar->layout());
    auto *button = new QPushButton(QStringLiteral("&Sulje"), bar);
    // The bar comes with a layout, so buttons are added to it directly and become the bar's
    // children.
    bar->layout()->addWidget(button);
    QCOMPARE(button->parentWidget(), bar);
}

QTEST_MAIN(TestTEnhPanel)
#include "tst_tenhpanel.moc"
