// Image-map logic: how the outline follows the mouse, how outlines and clicked points
// become coordinates, the area tags, and the map text.
#include "wizards/imagemap.h"
#include "wizards/imagemapgeometry.h"

#include <QTest>

using Coords = QList<int>;

class TestImageMap : public QObject
{
    Q_OBJECT
private slots:
    void span_data();
    void span();
    void moved();
    void rectangle_data();
    void rectangle();
    void circle_data();
    void circle();
    void polygon();
    void tags_data();
    void tags();
    void map_data();
    void map();
};

// The rows cover all four drag directions, so span has to normalise the result to a top-left
// origin. For example, press (50,40) with pointer (10,20) gives x 10, y 20, width 40, height 20.
// Circle rows take the larger of the two extents as both sides: (10,20) to (20,80) is 10 wide and
// 60 tall, so the result is 60 x 60.
void TestImageMap::span_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<bool>("circle");
    QTest::addColumn<QRect>("outline");
    QTest::newRow("down right") << QPoint(10, 20) << QPoint(50, 40) << false << QRect(10, 20, 40, 20);
    QTest::newRow("up left") << QPoint(50, 40) << QPoint(10, 20) << false << QRect(10, 20, 40, 20);
    QTest::newRow("up right") << QPoint(10, 40) << QPoint(50, 20) << false << QRect(10, 20, 40, 20);
    QTest::newRow("down left") << QPoint(50, 20) << QPoint(10, 40) << false << QRect(10, 20, 40, 20);
    // A press with no movement gives a zero-sized rectangle at the press point, which is compared
    // as it stands.
    QTest::newRow("no move") << QPoint(7, 7) << QPoint(7, 7) << false << QRect(7, 7, 0, 0);
    QTest::newRow("circle, wide") << QPoint(10, 20) << QPoint(50, 40) << true << QRect(10, 20, 40, 40);
    QTest::newRow("circle, tall") << QPoint(10, 20) << QPoint(20, 80) << true << QRect(10, 20, 60, 60);
    // The square is anchored at the smaller x and the smaller y of the two points. Here that is
    // (10,30), with side 40 taken from the x distance 50-10, so it reaches below the press point.
    QTest::newRow("circle, up left") << QPoint(50, 40) << QPoint(10, 30) << true << QRect(10, 30, 40, 40);
}

void TestImageMap::span()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, pointer);
    QFETCH(bool, circle);
    QTEST(ImageMapGeometry::span(press, pointer, circle), "outline");
}

// moved keeps the size and puts the lower right edge at the point, so x = point.x - width. Here
// 100-40 = 60 and 90-30 = 60. Nothing clamps the result, so the second call gives 5-40 = -35 and
// 5-30 = -25.
void TestImageMap::moved()
{
    QCOMPARE(ImageMapGeometry::moved(QRect(10, 20, 40, 30), QPoint(100, 90)), QRect(60, 60, 40, 30));
    QCOMPARE(ImageMapGeometry::moved(QRect(10, 20, 40, 30), QPoint(5, 5)), QRect(-35, -25, 40, 30));
}

void TestImageMap::rectangle_data()
{
    QTest::addColumn<QRect>("outline");
    QTest::addColumn<Coords>("coords");
    // On an image of 200 x 100.
    QTest::newRow("inside") << QRect(10, 20, 40, 30) << Coords{10, 20, 50, 50};
    // x2 is x + width, clipped to the image width. Here 150+90 = 240 becomes 200.
    QTest::newRow("past the right edge") << QRect(150, 20, 90, 30) << Coords{150, 20, 200, 50};
    QTest::newRow("past the bottom edge") << QRect(10, 80, 40, 60) << Coords{10, 80, 50, 100};
    QTest::newRow("past both") << QRect(180, 90, 500, 500) << Coords{180, 90, 200, 100};
    // Negative origins clip to 0 while the far corner stays where it was: -30+60 = 30 and -10+40 =
    // 30.
    QTest::newRow("past the left and top") << QRect(-30, -10, 60, 40) << Coords{0, 0, 30, 30};
    QTest::newRow("a point") << QRect(5, 6, 0, 0) << Coords{5, 6, 5, 6};
}

void TestImageMap::rectangle()
{
    QFETCH(QRect, outline);
    QTEST(ImageMapGeometry::rectangle(outline, QSize(200, 100)), "coords");
}

// The centre is x + width/2, y + height/2 with integer halves, and the radius is half the height.
// A 7 x 7 outline gives 7/2 = 3 for all three values. A 40 x 20 outline gives centre 30,20 and
// radius 10, so the width plays no part in the radius.
void TestImageMap::circle_data()
{
    QTest::addColumn<QRect>("outline");
    QTest::addColumn<Coords>("coords");
    QTest::newRow("even") << QRect(10, 20, 30, 30) << Coords{25, 35, 15};
    QTest::newRow("odd rounds down") << QRect(0, 0, 7, 7) << Coords{3, 3, 3};
    QTest::newRow("radius from the height") << QRect(10, 10, 40, 20) << Coords{30, 20, 10};
}

void TestImageMap::circle()
{
    QFETCH(QRect, outline);
    QTEST(ImageMapGeometry::circle(outline), "coords");
}

void TestImageMap::polygon()
{
    // The points are flattened in order into x,y pairs, and an empty point list gives an empty
    // coordinate list.
    QCOMPARE(ImageMapGeometry::polygon({QPoint(1, 2), QPoint(30, 4), QPoint(5, 60)}), (Coords{1, 2, 30, 4, 5, 60}));
    QCOMPARE(ImageMapGeometry::polygon({}), Coords{});
}

void TestImageMap::tags_data()
{
    // The shape column holds the enum's integer (0 rect, 1 circle, 2 poly), cast back in tags().
    QTest::addColumn<int>("shape");
    QTest::addColumn<Coords>("coords");
    QTest::addColumn<QString>("tag");
    QTest::newRow("rect") << 0 << Coords{1, 2, 3, 4} << "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"a.htm\" alt=\"A\">";
    QTest::newRow("circle") << 1 << Coords{25, 35, 15}
                            << "<area shape=\"circle\" coords=\"25,35,15\" href=\"a.htm\" alt=\"A\">";
    QTest::newRow("poly") << 2 << Coords{1, 2, 30, 4, 5, 60}
                          << "<area shape=\"poly\" coords=\"1,2,30,4,5,60\" href=\"a.htm\" alt=\"A\">";
    // With no coordinates the tag shows the four-value placeholder and question marks for href and
    // alt, even though tags() sets both. The placeholder is the same for a circle.
    QTest::newRow("rect waiting") << 0 << Coords{} << "<area shape=\"rect\" coords=\"x1,y1,x2,y2\" href=\"?\" alt=\"?\">";
    QTest::newRow("circle waiting") << 1 << Coords{}
                                    << "<area shape=\"circle\" coords=\"x1,y1,x2,y2\" href=\"?\" alt=\"?\">";
}

void TestImageMap::tags()
{
    QFETCH(int, shape);
    QFETCH(Coords, coords);
    ImageMapArea a;
    a.shape = ImageMapArea::Shape(shape);
    a.coords = coords;
    a.href = QStringLiteral("a.htm");
    a.alt = QStringLiteral("A");
    QTEST(a.tag(), "tag");
}

void TestImageMap::map_data()
{
    QTest::addColumn<bool>("frame");
    QTest::addColumn<QList<bool>>("checked");
    QTest::addColumn<QString>("text");
    // Each line of the map ends in CRLF. Checked areas follow the opening line in list order, and
    // the img line closes the text.
    const QString start = QStringLiteral("<map name=\"kartta\">\r\n");
    const QString one = QStringLiteral("<area shape=\"rect\" coords=\"1,2,3,4\" href=\"1.htm\" alt=\"yksi\">\r\n");
    const QString two = QStringLiteral("<area shape=\"circle\" coords=\"5,6,7\" href=\"2.htm\" alt=\"kaksi\">\r\n");
    const QString three = QStringLiteral("<area shape=\"poly\" coords=\"1,1,9,1,5,9\" href=\"3.htm\" alt=\"kolme\">\r\n");
    const QString img = QStringLiteral("<img src=\"/kuvat/talo.png\" usemap=\"#kartta\"");
    QTest::newRow("all, frame") << true << QList<bool>{true, true, true}
                                << start + one + two + three + img + ">\r\n";
    QTest::newRow("all, no frame") << false << QList<bool>{true, true, true}
                                   << start + one + two + three + img + " border=0>\r\n";
    QTest::newRow("middle left out") << true << QList<bool>{true, false, true}
                                     << start + one + three + img + ">\r\n";
    // With every area unchecked, the opening line and the img line are still written.
    QTest::newRow("none") << true << QList<bool>{false, false, false} << start + img + ">\r\n";
}

void TestImageMap::map()
{
    QFETCH(bool, frame);
    QFETCH(QList<bool>, checked);
    // areas[0] keeps the default shape, which the expected text shows as rect.
    QList<ImageMapArea> areas(3);
    areas[0].coords = {1, 2, 3, 4};
    areas[0].href = QStringLiteral("1.htm");
    areas[0].alt = QStringLiteral("yksi");
    areas[1].shape = ImageMapArea::Shape::Circle;
    areas[1].coords = {5, 6, 7};
    areas[1].href = QStringLiteral("2.htm");
    areas[1].alt = QStringLiteral("kaksi");
    areas[2].shape = ImageMapArea::Shape::Poly;
    areas[2].coords = {1, 1, 9, 1, 5, 9};
    areas[2].href = QStringLiteral("3.htm");
    areas[2].alt = QStringLiteral("kolme");
    // Only the check state changes between rows; the three areas themselves are the same in every
    // row.
    for (int i = 0; i < 3; ++i)
        areas[i].checked = checked.at(i);
    QTEST(ImageMap::build(QStringLiteral("kartta"), areas, QStringLiteral("/kuvat/talo.png"), frame), "text");
}

// QTEST_APPLESS_MAIN runs the tests without an application object, so this logic needs no widgets.
QTEST_APPLESS_MAIN(TestImageMap)
#include "tst_imagemap.moc"
