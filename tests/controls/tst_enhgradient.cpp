// The arithmetic of the gradient panel: rounding, colour table, bands, transparency,
// placement of picture and caption.
#include "controls/enhgradient.h"

#include <QTest>

class TestEnhGradient : public QObject
{
    Q_OBJECT
private slots:
    void mulDiv_data();
    void mulDiv();
    void colorTable();
    void colorTableWrapsBeyondTheEnd();
    void bands_data();
    void bands();
    void renderFlat();
    void transparentBitmap();
    void layout_data();
    void layout();
    void captionPasses();
};

void TestEnhGradient::mulDiv_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("result");
    // 127 * 192 / 254 = 96 exactly.
    QTest::newRow("exact") << 127 << 192 << 254 << 96;
    // 127 / 254 is exactly one half, which rounds up to 1.
    QTest::newRow("half rounds up") << 1 << 127 << 254 << 1;
    QTest::newRow("below half") << 1 << 126 << 254 << 0;
    // -127 / 254 is exactly minus one half, which rounds away from zero to -1.
    QTest::newRow("negative half away from zero") << 1 << -127 << 254 << -1;
    QTest::newRow("negative below half") << 1 << -126 << 254 << 0;
    // 15 / -2 = -7.5, which rounds away from zero to -8.
    QTest::newRow("negative divisor") << 3 << 5 << -2 << -8;
    // The product 6,000,000,000 does not fit in an int, but the quotient 1,500,000,000 does.
    QTest::newRow("no overflow") << 2000000000 << 3 << 4 << 1500000000;
    // Division by zero gives -1 rather than a crash.
    QTest::newRow("zero divisor") << 5 << 5 << 0 << -1;
}

void TestEnhGradient::mulDiv()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, result);
    QCOMPARE(EnhGradient::MulDiv(a, b, c), result);
}

void TestEnhGradient::colorTable()
{
    const QColor navy(0, 0, 128), silver(192, 192, 192);
    const EnhGradient::ColorTable t = EnhGradient::colorTable(navy, silver);
    QCOMPARE(t[0], navy.rgb());
    // Entry i is the start plus MulDiv(i, end - start, 254) for each component. Red: 0 +
    // MulDiv(127, 192, 254) = 96. Blue: 128 + MulDiv(127, 64, 254) = 160.
    QCOMPARE(t[127], qRgb(96, 96, 160));
    QCOMPARE(t[254], silver.rgb());
    // A falling component rounds away from zero as well.
    const EnhGradient::ColorTable down = EnhGradient::colorTable(QColor(255, 0, 0), QColor(0, 0, 0));
    QCOMPARE(qRed(down[1]), 254);   // 255 + MulDiv(1, -255, 254) = 255 - 1
    QCOMPARE(qRed(down[254]), 0);
    // Equal ends give a difference of zero, so every entry, 255 included, is the start colour.
    const EnhGradient::ColorTable flat = EnhGradient::colorTable(navy, navy);
    for (QRgb c : flat)
        QCOMPARE(c, navy.rgb());
}

void TestEnhGradient::colorTableWrapsBeyondTheEnd()
{
    // Entry 255 goes one step past the end colour and keeps only the low 8 bits.
    const EnhGradient::ColorTable t = EnhGradient::colorTable(QColor(0, 0, 0), QColor(255, 255, 255));
    QCOMPARE(t[254], qRgb(255, 255, 255));
    // MulDiv(255, 255, 254) rounds 256.004 to 256, whose low 8 bits are 0.
    QCOMPARE(t[255], qRgb(0, 0, 0));
}

void TestEnhGradient::bands_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("255 wide") << 255;
    QTest::newRow("narrow") << 100;
    QTest::newRow("wide") << 600;
    // Far narrower than the number of bands, so most bands must be empty and still start where the
    // previous one ended.
    QTest::newRow("one pixel") << 1;
}

void TestEnhGradient::bands()
{
    QFETCH(int, width);
    // The bands tile the panel left to right without gaps; the last lies beyond the edge.
    int x = 0;
    for (int i = 0; i < EnhGradient::BandCount; ++i) {
        const QRect r = EnhGradient::band(i, width, 30);
        QCOMPARE(r.left(), x);
        QCOMPARE(r.top(), 0);
        QCOMPARE(r.height(), 30);
        x += r.width();
    }
    QCOMPARE(x, width);
    // Band 255, one past the last, starts exactly at the right edge.
    QCOMPARE(EnhGradient::band(255, width, 30).left(), width);
    if (width == 255) {
        // At 255 pixels wide, every band is one pixel at x equal to its index.
        for (int i = 0; i < EnhGradient::BandCount; ++i)
            QCOMPARE(EnhGradient::band(i, width, 30), QRect(i, 0, 1, 30));
    }
}

void TestEnhGradient::renderFlat()
{
    // With equal colours, every pixel of a row is that colour.
    const QImage image = EnhGradient::render(QSize(40, 5), QColor(10, 20, 30), QColor(10, 20, 30));
    QCOMPARE(image.size(), QSize(40, 5));
    for (int x = 0; x < 40; ++x)
        QCOMPARE(image.pixel(x, 2), qRgb(10, 20, 30));
    // A zero size gives a null image rather than an empty one.
    QVERIFY(EnhGradient::render(QSize(0, 0), Qt::black, Qt::white).isNull());
}

void TestEnhGradient::transparentBitmap()
{
    // White everywhere but two pixels, so the key, the bottom-left pixel at (0, 1), is white at
    // first.
    QImage bmp(3, 2, QImage::Format_RGB32);
    bmp.fill(Qt::white);
    bmp.setPixel(1, 0, qRgb(255, 0, 0));
    bmp.setPixel(2, 1, qRgb(0, 0, 255));
    const QImage out = EnhGradient::transparentBitmap(bmp);
    QCOMPARE(qAlpha(out.pixel(0, 1)), 0);   // the key pixel itself
    QCOMPARE(qAlpha(out.pixel(0, 0)), 0);   // every other white pixel
    QCOMPARE(out.pixel(1, 0), qRgb(255, 0, 0));
    QCOMPARE(out.pixel(2, 1), qRgb(0, 0, 255));

    // The key is the bottom-left pixel, whatever colour it has.
    bmp.setPixel(0, 1, qRgb(0, 0, 255));
    // With a blue key, the blue pixel turns transparent and the white pixels stay opaque.
    const QImage blueKey = EnhGradient::transparentBitmap(bmp);
    QCOMPARE(qAlpha(blueKey.pixel(2, 1)), 0);
    QCOMPARE(blueKey.pixel(0, 0), qRgb(255, 255, 255));
    QVERIFY(EnhGradient::transparentBitmap(QImage()).isNull());
}

// Worked numbers: the caption is 14 rows centred in 28, so it starts at 1 + 7 = 8, and the picture
// starts at 8 + (14 - 10) / 2 = 10. A right picture sits at 1 + 198 - 16 = 183.
void TestEnhGradient::layout_data()
{
    QTest::addColumn<int>("imageAlign");
    QTest::addColumn<int>("align");
    QTest::addColumn<QPoint>("picture");
    QTest::addColumn<QRect>("caption");
    // Inner rectangle (1,1) 198 x 28, line height 14, picture 16 x 10.
    // Caption rows 8..21; the picture centred on them at y 10.
    QTest::newRow("right picture, right caption") << int(iaRight) << int(Qt::AlignRight)
        << QPoint(183, 10) << QRect(QPoint(1, 8), QPoint(179, 21));
    // A centred caption, or one aligned away from the picture, keeps the whole inner width.
    QTest::newRow("right picture, centred caption") << int(iaRight) << int(Qt::AlignHCenter)
        << QPoint(183, 10) << QRect(1, 8, 198, 14);
    // The picture covers x 1..16, and the caption starts at 20, leaving three clear pixels. On the
    // right, the caption ends at 179 and the picture starts at 183.
    QTest::newRow("left picture, left caption") << int(iaLeft) << int(Qt::AlignLeft)
        << QPoint(1, 10) << QRect(QPoint(20, 8), QPoint(198, 21));
    QTest::newRow("left picture, right caption") << int(iaLeft) << int(Qt::AlignRight)
        << QPoint(1, 10) << QRect(1, 8, 198, 14);
}

void TestEnhGradient::layout()
{
    QFETCH(int, imageAlign);
    QFETCH(int, align);
    QFETCH(QPoint, picture);
    QFETCH(QRect, caption);
    const EnhGradient::Layout l = EnhGradient::layout(QRect(1, 1, 198, 28), 14, QSize(16, 10),
                                                      TImageAlign(imageAlign),
                                                      Qt::Alignment(align));
    QCOMPARE(l.picture, picture);
    QCOMPARE(l.caption, caption);
}

void TestEnhGradient::captionPasses()
{
    const QColor white(255, 255, 255), gray(0x80, 0x80, 0x80);
    // One pass without offset, whose colour is left invalid.
    const auto normal = EnhGradient::captionPasses(leNormal);
    QCOMPARE(normal.size(), 1);
    QCOMPARE(normal[0].offset, QPoint(0, 0));
    QVERIFY(!normal[0].colour.isValid());

    const auto lowered = EnhGradient::captionPasses(leLowered);
    // Two shadow passes offset one pixel each way, then the final pass with an invalid colour.
    QCOMPARE(lowered.size(), 3);
    QCOMPARE(lowered[0].offset, QPoint(1, 1));
    QCOMPARE(lowered[0].colour, white);
    QCOMPARE(lowered[1].offset, QPoint(-1, -1));
    QCOMPARE(lowered[1].colour, gray);
    QVERIFY(!lowered[2].colour.isValid());

    const auto raised = EnhGradient::captionPasses(leRaised);
    QCOMPARE(raised.size(), 3);
    // Raised swaps the two shadow colours of lowered and keeps its first offset.
    QCOMPARE(raised[0].colour, gray);
    QCOMPARE(raised[1].colour, white);
    QCOMPARE(raised[0].offset, QPoint(1, 1));
}

QTEST_GUILESS_MAIN(TestEnhGradient)
#include "tst_enhgradient.moc"
