// The image-map editor driven with the mouse on its drawing layer: rectangles, circles
// and polygons, adding and unchecking areas, the prompts and messages, building the map
// into the editor, emptying, unreadable pictures, and the window's settings lines.
#include "support/fakehost.h"
#include "support/scriptedprompts.h"

#include "settings/settingsfile.h"
#include "settings/settingslines.h"
#include "wizards/imagemaplayer.h"
#include "wizards/tintkuva.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using Coords = QList<int>;

namespace {

// One editor window per test, with its own temporary directory, settings file, fake host and
// scripted prompts. Member order matters: settings uses dir, and w takes host, prompts and
// settings by reference, so all of them are constructed before w.
struct Editor
{
    QTemporaryDir dir;
    FakeHost host;
    ScriptedPrompts prompts;
    SettingsFile settings{dir.filePath(QStringLiteral("Zentrel_data.dat"))};
    Tintkuva w{host, prompts, settings};
    QString picture = dir.filePath(QStringLiteral("talo.png"));

    // Writes a 200 x 150 solid picture into the directory for load() to open, then shows the
    // window.
    Editor()
    {
        QImage image(200, 150, QImage::Format_RGB32);
        image.fill(QColor(0, 100, 0));
        image.save(picture);
        w.show();
    }
    ~Editor()
    {
        // Every queued answer was asked for.
        if (!QTest::currentTestFailed())
            QCOMPARE(prompts.pending(), 0);
    }
    ImageMapLayer *layer() const { return w.Image1; }
    // Queues the picture path as the answer to the open-picture prompt, then presses the button
    // that asks for it.
    void load()
    {
        prompts.openPicture(picture);
        w.SpeedButton1->click();
    }
    // Press, the midpoint, the end and then release, so the layer sees real moves during the drag
    // and not just a press and a release. The midpoint uses integer division.
    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(layer(), button, {}, from);
        QTest::mouseMove(layer(), (from + to) / 2);
        QTest::mouseMove(layer(), to);
        QTest::mouseRelease(layer(), button, {}, to);
    }
    void click(QPoint p) { QTest::mouseClick(layer(), Qt::LeftButton, {}, p); }
    // Adds what is drawn, answering the link and alternative-text prompts.
    void add(const QString &href, const QString &alt)
    {
        // The answers are queued in the order they are asked: link first, then alternative text.
        prompts.input(href).input(alt);
        addButton()->click();
    }
    // Only one of the two add buttons shows at a time. SpeedButton6 shows while a drawn outline
    // waits, and SpeedButton7 shows after an area has been added, so this returns whichever is
    // showing.
    QToolButton *addButton() const
    {
        return w.SpeedButton6->isHidden() ? w.SpeedButton7 : w.SpeedButton6;
    }
    // Renders each list item as "[x] " or "[ ] " plus its text, so one comparison checks both the
    // check state and the tag.
    QStringList listTexts() const
    {
        QStringList out;
        for (int i = 0; i < w.CheckListBox1->count(); ++i) {
            QListWidgetItem *item = w.CheckListBox1->item(i);
            out << (item->checkState() == Qt::Checked ? QStringLiteral("[x] ") : QStringLiteral("[ ] "))
                    + item->text();
        }
        return out;
    }
    QString editorText() { return host.editor().Text(); }
};

// Whether the line colour was drawn at p or right next to it (curves and slanted lines
// may fall a pixel aside).
bool drawnNear(const QImage &surface, QPoint p, const QColor &colour = Qt::yellow)
{
    // Checks the 3 x 3 block around p.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (surface.pixelColor(p + QPoint(dx, dy)) == colour)
                return true;
    return false;
}

// Sends a plain move with no button held, delivered at once through sendEvent, so the labels
// update as they would for hovering.
void hover(QWidget *w, QPoint p)
{
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Builds the expected rectangle tag. The defaults "h" and "a" match the answers most tests give.
QString rect(const QString &coords, const QString &href = QStringLiteral("h"),
             const QString &alt = QStringLiteral("a"))
{
    return QStringLiteral("<area shape=\"rect\" coords=\"%1\" href=\"%2\" alt=\"%3\">").arg(coords, href, alt);
}

} // namespace

class TestImageMapEditor : public QObject
{
    Q_OBJECT
private slots:
    void rectangleAnyDirection_data();
    void rectangleAnyDirection();
    void rectangleKeptOnTheImage_data();
    void rectangleKeptOnTheImage();
    void circleIsSquare();
    void moveToolCarriesTheOutline();
    void polygonOfThreeClicks();
    void addingTwiceUnchecks();
    void cancelledPromptKeepsLastAnswer();
    void buildsCheckedAreasInOrder_data();
    void buildsCheckedAreasInOrder();
    void enterInMapNameBuilds();
    void chooseImageFirst();
    void mapNameMissing();
    void buildNeedsImageAndAreas();
    void emptying_data();
    void emptying();
    void unreadablePictureLeavesEditor_data();
    void unreadablePictureLeavesEditor();
    void coordinateLabels();
    void frameSwitchCaption();
    void lineColour();
    void settings_data();
    void settings();
    void gathersSettings();
};

void TestImageMapEditor::rectangleAnyDirection_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // The end points are kept the same in every row. Only the direction changes, so the tag below
    // is always 20,30,120,90.
    QTest::newRow("down right") << QPoint(20, 30) << QPoint(120, 90);
    QTest::newRow("up left") << QPoint(120, 90) << QPoint(20, 30);
    QTest::newRow("up right") << QPoint(20, 90) << QPoint(120, 30);
    QTest::newRow("down left") << QPoint(120, 30) << QPoint(20, 90);
}

void TestImageMapEditor::rectangleAnyDirection()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    Editor e;
    e.load();
    e.w.SpeedButton3->click();
    // SpeedButton3 selects the rectangle tool, which shows a cross cursor.
    QCOMPARE(e.layer()->cursor().shape(), Qt::CrossCursor);
    e.drag(from, to);
    // The labels show the press and release points as given, not normalised.
    QCOMPARE(e.w.x1Label->text(), QStringLiteral("X1:%1").arg(from.x()));
    QCOMPARE(e.w.y1Label->text(), QStringLiteral("Y1:%1").arg(from.y()));
    QCOMPARE(e.w.x2Label->text(), QStringLiteral("X2:%1").arg(to.x()));
    QCOMPARE(e.w.y2Label->text(), QStringLiteral("Y2:%1").arg(to.y()));
    QVERIFY(e.layer()->outlineVisible());
    QVERIFY(!e.w.SpeedButton6->isHidden());
    QVERIFY(e.w.SpeedButton7->isHidden());

    e.add(QStringLiteral("h"), QStringLiteral("a"));
    QCOMPARE(e.listTexts(), QStringList{"[x] " + rect(QStringLiteral("20,30,120,90"))});
    // Fixed: drawn onto the layer, the outline gone, the other add button showing.
    QVERIFY(!e.layer()->outlineVisible());
    // (20,60) lies on the left edge, between y 30 and 90. (70,60) lies inside and stays
    // transparent, so only the border is drawn.
    QCOMPARE(e.layer()->surface().pixelColor(20, 60), QColor(Qt::yellow));
    QCOMPARE(e.layer()->surface().pixelColor(70, 60), QColor(Qt::transparent));
    QVERIFY(e.w.SpeedButton6->isHidden());
    QVERIFY(!e.w.SpeedButton7->isHidden());
    const QList<ScriptedPrompts::Asked> &asked = e.prompts.asked();
    // Index 0 is the open-picture prompt from load(); the link and alt prompts follow it.
    QCOMPARE(asked.size(), 3);
    QCOMPARE(asked.at(1).text, QStringLiteral("Linkki"));
    QCOMPARE(asked.at(1).caption, QStringLiteral("Linkin osoite:"));
    QCOMPARE(asked.at(2).text, QStringLiteral("Alt"));
    QCOMPARE(asked.at(2).caption, QStringLiteral("Vaihtoehtoinen teksti:"));
}

void TestImageMapEditor::rectangleKeptOnTheImage_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("coords");
    // The image is 200 x 150.
    QTest::newRow("past the right edge") << QPoint(150, 20) << QPoint(260, 60) << "150,20,200,60";
    QTest::newRow("past the bottom edge") << QPoint(10, 100) << QPoint(50, 400) << "10,100,50,150";
    QTest::newRow("past the corner") << QPoint(180, 140) << QPoint(900, 900) << "180,140,200,150";
    // Dragging up and left past the image gives 0,0, and the press point becomes the far corner.
    QTest::newRow("past the left and top") << QPoint(40, 30) << QPoint(-20, -5) << "0,0,40,30";
}

void TestImageMapEditor::rectangleKeptOnTheImage()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    Editor e;
    e.load();
    e.w.SpeedButton3->click();
    e.drag(from, to);
    e.add(QStringLiteral("h"), QStringLiteral("a"));
    QFETCH(QString, coords);
    QCOMPARE(e.w.areas().at(0).tag(), rect(coords));
}

// While dragging, the circle outline stays square, as in span: 40 wide beats 20 tall, then 60 tall
// beats 10 wide, then up and left anchors at (10,30).
void TestImageMapEditor::circleIsSquare()
{
    Editor e;
    e.load();
    e.w.SpeedButton4->click();
    QTest::mousePress(e.layer(), Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(e.layer(), QPoint(90, 70));
    QCOMPARE(e.layer()->outlineShape(), ImageMapLayer::OutlineShape::Circle);
    QCOMPARE(e.layer()->outline(), QRect(50, 50, 40, 40));
    QTest::mouseMove(e.layer(), QPoint(60, 110));
    QCOMPARE(e.layer()->outline(), QRect(50, 50, 60, 60));
    QTest::mouseMove(e.layer(), QPoint(10, 30));
    QCOMPARE(e.layer()->outline(), QRect(10, 30, 40, 40));
    QTest::mouseRelease(e.layer(), Qt::LeftButton, {}, QPoint(10, 30));
    QCOMPARE(e.w.tool(), Tintkuva::Tool::Circle);
    e.add(QStringLiteral("pallo.htm"), QStringLiteral("Pallo"));
    // Centre and half the height.
    QCOMPARE(e.w.areas().at(0).tag(),
             QStringLiteral("<area shape=\"circle\" coords=\"30,50,20\" href=\"pallo.htm\" alt=\"Pallo\">"));
    // (30,30) is the top of the circle; the centre (30,50) stays undrawn.
    QVERIFY(drawnNear(e.layer()->surface(), QPoint(30, 30)));
    QVERIFY(!drawnNear(e.layer()->surface(), QPoint(30, 50)));
}

void TestImageMapEditor::moveToolCarriesTheOutline()
{
    Editor e;
    e.load();
    e.w.SpeedButton3->click();
    // The outline is 40 x 30.
    e.drag(QPoint(10, 10), QPoint(50, 40));
    e.w.SpeedButton2->click();
    QCOMPARE(e.layer()->cursor().shape(), Qt::ArrowCursor);
    // The lower right corner follows the pointer, the size stays.
    e.drag(QPoint(45, 35), QPoint(150, 120), Qt::RightButton);
    QCOMPARE(e.layer()->outline(), QRect(110, 90, 40, 30));
    // Releasing over a rectangle outline takes the rectangle tool again.
    QCOMPARE(e.w.tool(), Tintkuva::Tool::Rect);
    QCOMPARE(e.layer()->cursor().shape(), Qt::CrossCursor);
    e.add(QStringLiteral("h"), QStringLiteral("a"));
    // x2 = 110+40 = 150 and y2 = 90+30 = 120.
    QCOMPARE(e.w.areas().at(0).tag(), rect(QStringLiteral("110,90,150,120")));
}

void TestImageMapEditor::polygonOfThreeClicks()
{
    Editor e;
    e.load();
    // With the move tool and no outline, a click starts a polygon.
    QCOMPARE(e.w.tool(), Tintkuva::Tool::Move);
    // After load the move tool is active.
    e.click(QPoint(10, 10));
    QCOMPARE(e.w.tool(), Tintkuva::Tool::Poly);
    e.click(QPoint(60, 10));
    e.click(QPoint(30, 50));
    QCOMPARE(e.w.polygonPoints(), (QList<QPoint>{{10, 10}, {60, 10}, {30, 50}}));
    // The sides so far are drawn; the closing side comes with adding.
    QVERIFY(drawnNear(e.layer()->surface(), QPoint(35, 10)));
    QVERIFY(drawnNear(e.layer()->surface(), QPoint(45, 30)));
    QVERIFY(!drawnNear(e.layer()->surface(), QPoint(20, 30)));
    e.add(QStringLiteral("kolmio.htm"), QStringLiteral("Kolmio"));
    QVERIFY(drawnNear(e.layer()->surface(), QPoint(20, 30)));
    QCOMPARE(e.listTexts(),
             QStringList{"[x] <area shape=\"poly\" coords=\"10,10,60,10,30,50\" href=\"kolmio.htm\" alt=\"Kolmio\">"});
    QVERIFY(e.w.polygonPoints().isEmpty());

    // The next click starts a new polygon: no side from the last point.
    e.click(QPoint(100, 100));
    QCOMPARE(e.w.polygonPoints(), QList<QPoint>{QPoint(100, 100)});
    QVERIFY(!drawnNear(e.layer()->surface(), QPoint(65, 75)));
    // One or two points are not an area yet: adding waits for the third.
    e.click(QPoint(150, 100));
    // No prompt answers are queued here; with two points the press asks nothing and adds nothing.
    e.addButton()->click();
    QCOMPARE(e.w.areas().size(), 1);
    e.click(QPoint(150, 140));
    e.add(QStringLiteral("toinen.htm"), QStringLiteral("Toinen"));
    QCOMPARE(e.w.areas().size(), 2);
    QCOMPARE(e.w.areas().at(1).coords, (Coords{100, 100, 150, 100, 150, 140}));
}

void TestImageMapEditor::addingTwiceUnchecks()
{
    Editor e;
    e.load();
    e.w.SpeedButton3->click();
    e.drag(QPoint(10, 10), QPoint(50, 40));
    e.add(QStringLiteral("h"), QStringLiteral("a"));
    // A second press with no new outline unchecks the last area instead of adding another one, and
    // SpeedButton6 shows again.
    e.addButton()->click();     // no prompts this time
    QCOMPARE(e.listTexts(), QStringList{"[ ] " + rect(QStringLiteral("10,10,50,40"))});
    QVERIFY(!e.w.SpeedButton6->isHidden());
    QVERIFY(e.w.SpeedButton7->isHidden());
    e.w.Edit1->setText(QStringLiteral("kartta"));
    // Building with the only area unchecked writes no area tag.
    e.w.Button1->click();
    QVERIFY(!e.editorText().contains(QStringLiteral("<area")));

    // Pressed once more, the same area is checked again as it was.
    e.w.show();
    e.addButton()->click();
    QCOMPARE(e.listTexts(), QStringList{"[x] " + rect(QStringLiteral("10,10,50,40"))});
}

void TestImageMapEditor::cancelledPromptKeepsLastAnswer()
{
    Editor e;
    e.load();
    e.w.SpeedButton3->click();
    e.drag(QPoint(10, 10), QPoint(50, 40));
    e.add(QStringLiteral("eka.htm"), QStringLiteral("Eka"));
    e.drag(QPoint(60, 60), QPoint(90, 80));
    // The link prompt is cancelled and the alt prompt answered. The tag keeps the previous link,
    // eka.htm.
    e.prompts.cancel(ScriptedPrompts::Kind::Input).input(QStringLiteral("Toka"));
    e.addButton()->click();
    QCOMPARE(e.w.areas().at(1).tag(), rect(QStringLiteral("60,60,90,80"), QStringLiteral("eka.htm"),
                                           QStringLiteral("Toka")));
}

void TestImageMapEditor::buildsCheckedAreasInOrder_data()
{
    QTest::addColumn<bool>("frame");
    QTest::addColumn<QString>("imageEnd");
    // The expected ending of the img tag, from the closing quote of usemap onwards.
    QTest::newRow("frame on") << true << "\">";
    QTest::newRow("frame off") << false << "\" border=0>";
}

void TestImageMapEditor::buildsCheckedAreasInOrder()
{
    QFETCH(bool, frame);
    QFETCH(QString, imageEnd);
    Editor e;
    // The selection covers "VALITTU" (positions 5 to 12); building replaces the selected text with
    // the map.
    e.host.edit.setPlainText(QStringLiteral("alku VALITTU loppu"));
    QTextCursor c = e.host.edit.textCursor();
    c.setPosition(5);
    c.setPosition(12, QTextCursor::KeepAnchor);
    e.host.edit.setTextCursor(c);

    e.load();
    e.w.SpeedButton3->click();
    e.drag(QPoint(10, 10), QPoint(50, 40));
    e.add(QStringLiteral("1.htm"), QStringLiteral("Yksi"));
    e.w.SpeedButton4->click();
    e.drag(QPoint(100, 100), QPoint(120, 110));
    e.add(QStringLiteral("2.htm"), QStringLiteral("Kaksi"));
    // SpeedButton5 selects the polygon tool, and the three clicks below are its corners.
    e.w.SpeedButton5->click();
    e.click(QPoint(150, 10));
    e.click(QPoint(190, 10));
    e.click(QPoint(170, 40));
    e.add(QStringLiteral("3.htm"), QStringLiteral("Kolme"));
    // The user unchecks the circle in the list.
    e.w.CheckListBox1->item(1)->setCheckState(Qt::Unchecked);
    QVERIFY(!e.w.areas().at(1).checked);

    if (!frame) {
        QTest::mouseClick(e.w.CheckBox1, Qt::LeftButton);
        QCOMPARE(e.w.CheckBox1->text(), QStringLiteral("Kehykset pois"));
    }
    e.w.Edit1->setText(QStringLiteral("kartta"));
    e.w.Button1->click();
    // The circle is left out; the rectangle and the polygon keep their list order.
    const QString map = QStringLiteral("<map name=\"kartta\">\r\n") + rect(QStringLiteral("10,10,50,40"),
                                                                          QStringLiteral("1.htm"), QStringLiteral("Yksi"))
        + QStringLiteral("\r\n<area shape=\"poly\" coords=\"150,10,190,10,170,40\" href=\"3.htm\" alt=\"Kolme\">\r\n")
        + QStringLiteral("<img src=\"") + e.picture + QStringLiteral("\" usemap=\"#kartta") + imageEnd
        + QStringLiteral("\r\n");
    QCOMPARE(e.editorText(), QStringLiteral("alku ") + map + QStringLiteral(" loppu"));
    QVERIFY(!e.w.isVisible());
    // After building, the window is hidden, the last list row is current and the window counts as
    // clean.
    QCOMPARE(e.w.CheckListBox1->currentRow(), 2);
    QVERIFY(e.w.isClean());
}

void TestImageMapEditor::enterInMapNameBuilds()
{
    Editor e;
    e.load();
    e.w.SpeedButton3->click();
    e.drag(QPoint(10, 10), QPoint(50, 40));
    e.add(QStringLiteral("h"), QStringLiteral("a"));
    e.w.Edit1->setText(QStringLiteral("k"));
    // Pressing Return in the map name field builds the map just as Button1 does.
    QTest::keyClick(e.w.Edit1, Qt::Key_Return);
    QVERIFY(e.editorText().startsWith(QStringLiteral("<map name=\"k\">\r\n") + rect(QStringLiteral("10,10,50,40"))));
    QVERIFY(!e.w.isVisible());
}

void TestImageMapEditor::chooseImageFirst()
{
    Editor e;
    // With no picture loaded, pressing add asks a yes/no question. The answer No leaves it without
    // a picture.
    e.prompts.answer(Prompts::No);
    e.addButton()->click();
    QCOMPARE(e.prompts.messages(), QStringList{"Valitse ensin kuva!"});
    QCOMPARE(e.prompts.asked().at(0).buttons, Prompts::Yes | Prompts::No);
    QVERIFY(e.w.imageFile().isEmpty());

    // Yes runs "Valitse kuva".
    e.prompts.answer(Prompts::Yes).openPicture(e.picture);
    e.addButton()->click();
    QCOMPARE(e.w.imageFile(), e.picture);
    QCOMPARE(e.w.fileNameLabel->text(), e.picture);
    QVERIFY(e.w.Image2->isVisible());
    QVERIFY(e.w.Image1->isVisible());
    QCOMPARE(e.w.Image1->size(), QSize(200, 150));
}

void TestImageMapEditor::mapNameMissing()
{
    Editor e;
    e.load();
    e.w.SpeedButton3->click();
    e.drag(QPoint(10, 10), QPoint(50, 40));
    e.add(QStringLiteral("h"), QStringLiteral("a"));
    e.w.activateWindow();
    // Queued for the message about the missing name.
    e.prompts.answer(Prompts::Yes);
    e.w.Button1->setFocus();
    e.w.Button1->click();
    QCOMPARE(e.prompts.messages(), QStringList{"Kirjoita kuvan nimi!"});
    QVERIFY(e.editorText().isEmpty());
    QVERIFY(e.w.isVisible());
    // QTRY_COMPARE waits, because focus moves to the name field only after the event loop runs.
    QTRY_COMPARE(e.w.focusWidget(), static_cast<QWidget *>(e.w.Edit1));
}

void TestImageMapEditor::buildNeedsImageAndAreas()
{
    Editor e;
    e.w.Edit1->setText(QStringLiteral("kartta"));
    // Both presses must stay silent; any message would break the empty-messages check below.
    e.w.Button1->click();       // no image: nothing, not even a message
    e.load();
    e.w.Button1->click();       // no areas
    QVERIFY(e.editorText().isEmpty());
    QVERIFY(e.w.isVisible());
    QVERIFY(e.prompts.messages().isEmpty());
}

void TestImageMapEditor::emptying_data()
{
    // A drag alone, with no add, leaves the window clean, so emptying asks nothing.
    QTest::addColumn<bool>("drawn");        // an area added since the window was shown
    QTest::addColumn<int>("answer");        // to the question, when it is asked
    QTest::addColumn<bool>("emptied");
    QTest::newRow("clean, no question") << false << 0 << true;
    QTest::newRow("drawn, yes") << true << int(Prompts::Yes) << true;
    QTest::newRow("drawn, no") << true << int(Prompts::No) << false;
}

void TestImageMapEditor::emptying()
{
    QFETCH(bool, drawn);
    QFETCH(int, answer);
    QFETCH(bool, emptied);
    Editor e;
    e.load();
    e.w.Edit1->setText(QStringLiteral("kartta"));
    e.w.SpeedButton3->click();
    e.drag(QPoint(10, 10), QPoint(50, 40));
    if (drawn)
        e.add(QStringLiteral("h"), QStringLiteral("a"));
    // 0 means no answer is queued, because no question is expected.
    if (answer)
        e.prompts.answer(Prompts::Button(answer));
    // SpeedButton9 empties the editor, asking first only when an area has been added.
    e.w.SpeedButton9->click();
    QCOMPARE(e.prompts.messages(),
             drawn ? QStringList{"Haluatko poistaa interaktiivisen kuvan?"} : QStringList());
    if (!emptied) {
        QCOMPARE(e.w.imageFile(), e.picture);
        QCOMPARE(e.w.areas().size(), 1);
        QCOMPARE(e.w.Edit1->text(), QStringLiteral("kartta"));
        QVERIFY(e.w.Image1->isVisible());
        return;
    }
    // Emptied means no picture, areas, list items or name, both image widgets hidden, the move
    // tool checked, and the window clean.
    QVERIFY(e.w.imageFile().isEmpty());
    QVERIFY(e.w.fileNameLabel->text().isEmpty());
    QVERIFY(e.w.areas().isEmpty());
    QCOMPARE(e.w.CheckListBox1->count(), 0);
    QVERIFY(e.w.Edit1->text().isEmpty());
    QVERIFY(!e.w.Image1->isVisible());
    QVERIFY(!e.w.Image2->isVisible());
    QCOMPARE(e.w.tool(), Tintkuva::Tool::Move);
    QVERIFY(e.w.SpeedButton2->isChecked());
    QVERIFY(e.w.isClean());
}

void TestImageMapEditor::unreadablePictureLeavesEditor_data()
{
    QTest::addColumn<QByteArray>("bytes");      // empty: the chooser is cancelled
    QTest::addColumn<QString>("reason");
    // Cancelling the chooser gives no message. The unreadable files give one error message ending
    // with the reason, acknowledged with Ok.
    QTest::newRow("cancelled") << QByteArray() << QString();
    QTest::newRow("random bytes") << QByteArray(3000, 'x') << "Kuvatiedosto on vioittunut tai katkennut.";
    QTest::newRow("truncated jpeg") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11)
                                    << "Kuvatiedosto on vioittunut tai katkennut.";
}

void TestImageMapEditor::unreadablePictureLeavesEditor()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    Editor e;
    e.load();
    e.w.SpeedButton3->click();
    e.drag(QPoint(10, 10), QPoint(50, 40));
    e.add(QStringLiteral("h"), QStringLiteral("a"));
    // The surface is copied now so it can be compared after the failed load.
    const QImage surface = e.layer()->surface();

    if (bytes.isEmpty()) {
        e.prompts.cancel(ScriptedPrompts::Kind::OpenPicture);
    } else {
        const QString bad = e.dir.filePath(QStringLiteral("rikki.jpg"));
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        e.prompts.openPicture(bad);
        e.prompts.answer(Prompts::Ok);
    }
    e.w.SpeedButton1->click();
    if (!reason.isEmpty()) {
        QCOMPARE(e.prompts.messages().size(), 1);
        QVERIFY2(e.prompts.messages().at(0).endsWith(reason), qPrintable(e.prompts.messages().at(0)));
        QCOMPARE(e.prompts.asked().constLast().icon, Prompts::Icon::Error);
    }
    // Whatever happens with the load, the earlier picture, area and drawing all stay.
    QCOMPARE(e.w.imageFile(), e.picture);
    QCOMPARE(e.w.fileNameLabel->text(), e.picture);
    QCOMPARE(e.w.areas().size(), 1);
    QCOMPARE(e.layer()->surface(), surface);
    QCOMPARE(e.w.image().size(), QSize(200, 150));
}

void TestImageMapEditor::coordinateLabels()
{
    Editor e;
    e.load();
    // Over the layer, the labels show the pointer position.
    hover(e.layer(), QPoint(33, 44));
    QCOMPARE(e.w.pointerLabel->text(), QStringLiteral("Osoitin:"));
    QCOMPARE(e.w.xLabel->text(), QStringLiteral("X:33"));
    QCOMPARE(e.w.yLabel->text(), QStringLiteral("Y:44"));
    // Outside the image, in the white margin: the image's size.
    hover(e.w.ScrollBox1->widget(), QPoint(2, 2));
    QCOMPARE(e.w.pointerLabel->text(), QStringLiteral("Koko:"));
    QCOMPARE(e.w.xLabel->text(), QStringLiteral("X:200"));
    QCOMPARE(e.w.yLabel->text(), QStringLiteral("Y:150"));
}

void TestImageMapEditor::frameSwitchCaption()
{
    Editor e;
    // The frame check box starts checked, and each click switches its caption.
    QVERIFY(e.w.CheckBox1->isChecked());
    QTest::mouseClick(e.w.CheckBox1, Qt::LeftButton);
    QCOMPARE(e.w.CheckBox1->text(), QStringLiteral("Kehykset pois"));
    QTest::mouseClick(e.w.CheckBox1, Qt::LeftButton);
    QCOMPARE(e.w.CheckBox1->text(), QStringLiteral("Kehykset päällä"));
}

void TestImageMapEditor::lineColour()
{
    Editor e;
    e.load();
    // Queues red for the first colour chooser; the prompt's text shows the colour the chooser
    // opened with.
    e.prompts.colour(Qt::red);
    e.w.SpeedButton8->click();
    // The chooser opened with yellow; a cancel keeps red.
    QCOMPARE(e.prompts.asked().constLast().text, QColor(Qt::yellow).name());
    e.prompts.cancel(ScriptedPrompts::Kind::Colour);
    // The second chooser opens with red, and cancelling it keeps red.
    e.w.SpeedButton8->click();
    QCOMPARE(e.prompts.asked().constLast().text, QColor(Qt::red).name());
    e.w.SpeedButton3->click();
    e.drag(QPoint(10, 10), QPoint(50, 40));
    e.add(QStringLiteral("h"), QStringLiteral("a"));
    // (10,20) is on the left edge of the rectangle from (10,10) to (50,40).
    QCOMPARE(e.layer()->surface().pixelColor(10, 20), QColor(Qt::red));
}

void TestImageMapEditor::settings_data()
{
    // The five lines are width, height, top, left and state. "placed" gives left 40, top 30, size
    // 750 x 610.
    QTest::addColumn<QStringList>("lines");     // 59 to 63
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("badLine");
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<QRect>("geometry");
    // "Max" maximises the window, so its geometry is not checked.
    QTest::newRow("defaults maximize") << QStringList{"896", "649", "46", "204", "Max"} << true << 0 << true
                                       << QRect();
    QTest::newRow("placed") << QStringList{"750", "610", "30", "40", "Min"} << true << 0 << false
                            << QRect(40, 30, 750, 610);
    // "Min" applies the numbers, with the size kept at least 700 x 600.
    QTest::newRow("never smaller than 700 x 600") << QStringList{"100", "50", "0", "0", "Min"} << true << 0
                                                  << false << QRect(0, 0, 700, 600);
    QTest::newRow("bad height") << QStringList{"750", "x", "30", "40", "Min"} << false << 60 << false << QRect();
    QTest::newRow("bad left") << QStringList{"750", "610", "30", "", "Min"} << false << 62 << false << QRect();
    // Any state other than "Max" or "Min" changes nothing and succeeds, even with bad numbers.
    QTest::newRow("other state changes nothing") << QStringList{"x", "x", "x", "x", "?"} << true << 0 << false
                                                 << QRect();
}

void TestImageMapEditor::settings()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, ok);
    QFETCH(int, badLine);
    QFETCH(bool, maximized);
    QFETCH(QRect, geometry);
    Editor e;
    e.w.hide();
    e.settings.load();
    for (int i = 0; i < 5; ++i)
        QVERIFY(e.settings.setLine(SettingsLines::ImageMapWidth + i, lines.at(i)));
    int bad = 0;
    QCOMPARE(e.w.applySettings(&bad), ok);
    QCOMPARE(bad, badLine);
    QCOMPARE(bool(e.w.windowState() & Qt::WindowMaximized), maximized);
    if (geometry.isValid()) {
        QCOMPARE(e.w.pos(), geometry.topLeft());
        QCOMPARE(e.w.size(), geometry.size());
    }
    QCOMPARE(e.w.minimumSize(), QSize(700, 600));
}

void TestImageMapEditor::gathersSettings()
{
    Editor e;
    e.settings.load();
    QCOMPARE(e.w.size(), QSize(896, 649));
    e.w.hide();
    // Gathering writes width, height, top (34), left (12) and state.
    e.w.move(12, 34);
    e.w.resize(800, 640);
    e.w.gatherSettings();
    QCOMPARE(e.settings.lines().mid(SettingsLines::ImageMapWidth, 5),
             (QStringList{"800", "640", "34", "12", "Min"}));
    // Maximized while hidden: the window has no size of its own, only the state is kept.
    e.w.setWindowState(Qt::WindowMaximized);
    e.w.gatherSettings();
    QCOMPARE(e.settings.lines().mid(SettingsLines::ImageMapWidth, 5),
             (QStringList{"800", "640", "34", "12", "Max"}));
}

QTEST_MAIN(TestImageMapEditor)
#include "tst_imagemapeditor.moc"
