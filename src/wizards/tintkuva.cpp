/*
 * Runs the image-map editor window: the constructor builds the widgets in four parts and lays them
 * out around a vertical splitter, and the button, list and mouse handlers then change one shared
 * state made of the current tool, the loaded image, the polygon points, the last link and
 * alternative text, and the list of areas. A press, drag and release on the drawing layer shapes
 * an outline or adds polygon points; the add button turns that outline or polygon into an area,
 * asking for its link, and the list's check boxes mark which areas go into the map. The build
 * button hands the name, areas, file name and frame choice to ImageMap::build and inserts the
 * result at the host editor's caret. The window's place and size go to and come from the settings
 * file through applySettings and gatherSettings.
 */
#include "wizards/tintkuva.h"

#include "controls/hints.h"

#include "host/editorops.h"
#include "base/pictureloader.h"
#include "controls/named.h"
#include "controls/resources.h"
#include "controls/tenhpanel.h"
#include "host/host.h"
#include "settings/settingsfile.h"
#include "settings/settingslines.h"
#include "wizards/imagemap.h"
#include "wizards/imagemapgeometry.h"
#include "wizards/imagemaplayer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSplitter>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace SettingsLines;

namespace {

// White space around the image inside the scroll box.
constexpr int Margin = 8;
// A damaged settings file must not make the window vanish off every screen.
constexpr int MaxExtent = 10000;

// Makes one of the left column's tool buttons: icon and caption side by side, as wide as the
// column allows, with the caption also as its hint.
QToolButton *optionButton(QWidget *parent, const char *name, const char *icon, const QString &caption)
{
    auto *b = named(new QToolButton(parent), name);
    b->setIcon(appIcon(icon));
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setIconSize(QSize(20, 20));
    Hints::set(b, caption);
    return b;
}

const QString LinkCaption = QStringLiteral("Linkki");
const QString LinkLabel = QStringLiteral("Linkin osoite:");
const QString AltCaption = QStringLiteral("Alt");
const QString AltLabel = QStringLiteral("Vaihtoehtoinen teksti:");

} // namespace

// The four build steps must come before the layout below, because the layout uses the member
// pointers they fill; setTool and showAddButton come last because they need the tool buttons and
// the stacked add place.
Tintkuva::Tintkuva(Host &host, Prompts &prompts, SettingsFile &settings, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , m_host(host)
    , m_prompts(prompts)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("Tintkuva"));
    setWindowTitle(QStringLiteral("Kuvakartoitin"));
    setSizeGripEnabled(true);

    m_pictureDialog.caption = QStringLiteral("Valitse kuva");
    m_pictureDialog.filters = {QStringLiteral("Kuvat (*.jpg *.jpeg *.png *.gif *.bmp)"),
                               QStringLiteral("JPEG-kuvat (*.jpg *.jpeg)"),
                               QStringLiteral("PNG-kuvat (*.png)"),
                               QStringLiteral("GIF-kuvat (*.gif)"),
                               QStringLiteral("Bittikartat (*.bmp)"),
                               QStringLiteral("Kaikki tiedostot (*)")};

    buildTopBar();
    buildLeftColumn();
    buildImageArea();
    buildBottom();

    // The centre row puts the two group boxes in a column on the left and gives all spare width to
    // the scroll box.
    auto *centre = new QWidget;
    auto *row = new QHBoxLayout(centre);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto *left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(GroupBox1);
    left->addWidget(GroupBox2);
    left->addStretch(1);
    row->addLayout(left);
    row->addWidget(ScrollBox1, 1);

    auto *bottom = new QWidget;
    auto *bottomColumn = new QVBoxLayout(bottom);
    bottomColumn->setContentsMargins(0, 0, 0, 0);
    bottomColumn->setSpacing(0);
    bottomColumn->addWidget(CheckListBox1, 1);
    bottomColumn->addWidget(Panel2);

    // With stretch factors 1 and 0, extra height goes to the image part and the area list keeps
    // its size; the list cannot be collapsed away.
    Splitter1 = named(new QSplitter(Qt::Vertical, this), "Splitter1");
    Splitter1->setChildrenCollapsible(false);
    Splitter1->addWidget(centre);
    Splitter1->addWidget(bottom);
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    Splitter1->setSizes({460, 130});

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 0);
    v->setSpacing(6);
    v->addWidget(Panel1);
    v->addWidget(Splitter1, 1);

    setMinimumSize(MinWidth, MinHeight);
    resize(DefaultWidth, DefaultHeight);

    setTool(Tool::Move);
    showAddButton(SpeedButton6);
}

// The name field's event filter lets Enter build the map; the file name label ignores its text's
// width, so a long path does not widen the window.
void Tintkuva::buildTopBar()
{
    Panel1 = named(new QWidget(this), "Panel1");
    auto *row = new QHBoxLayout(Panel1);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(6);
    auto *nameLabel = new QLabel(QStringLiteral("Kartan nimi:"), Panel1);
    Edit1 = named(new QLineEdit(Panel1), "Edit1");
    Edit1->setMinimumWidth(160);
    Hints::set(Edit1, QStringLiteral("Kartan nimi"));
    nameLabel->setBuddy(Edit1);
    Edit1->installEventFilter(this);
    CheckBox1 = named(new QCheckBox(QStringLiteral("Kehykset päällä"), Panel1), "CheckBox1");
    CheckBox1->setChecked(true);
    auto *fileLabel = new QLabel(QStringLiteral("Tiedoston nimi:"), Panel1);
    fileNameLabel = new QLabel(Panel1);
    fileNameLabel->setObjectName(QStringLiteral("fileNameLabel"));
    fileNameLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fileNameLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(nameLabel);
    row->addWidget(Edit1);
    row->addSpacing(12);
    row->addWidget(CheckBox1);
    row->addSpacing(12);
    row->addWidget(fileLabel);
    row->addWidget(fileNameLabel, 1);
    connect(CheckBox1, &QCheckBox::clicked, this, &Tintkuva::CheckBox1Click);
}

// The four drawing tools sit in one QButtonGroup, which is exclusive by default, so checking one
// unchecks the other three; the other buttons are not checkable.
void Tintkuva::buildLeftColumn()
{
    GroupBox1 = named(new QGroupBox(QStringLiteral("Valinnat"), this), "GroupBox1");
    SpeedButton1 = optionButton(GroupBox1, "SpeedButton1", "picture", QStringLiteral("Valitse kuva"));
    SpeedButton2 = optionButton(GroupBox1, "SpeedButton2", "map_move", QStringLiteral("Siirrä aluetta"));
    SpeedButton3 = optionButton(GroupBox1, "SpeedButton3", "map_rect", QStringLiteral("Piirrä neliö"));
    SpeedButton4 = optionButton(GroupBox1, "SpeedButton4", "map_circle", QStringLiteral("Piirrä ympyrä"));
    SpeedButton5 = optionButton(GroupBox1, "SpeedButton5", "map_poly", QStringLiteral("Piirrä polygoni"));
    SpeedButton9 = optionButton(GroupBox1, "SpeedButton9", "clear", QStringLiteral("Tyhjennä kuvakartoitin"));
    SpeedButton8 = optionButton(GroupBox1, "SpeedButton8", "colour",
                                QStringLiteral("Valitse kuvioiden viivan väri"));
    SpeedButton6 = optionButton(GroupBox1, "SpeedButton6", "map_add", QStringLiteral("Lisää määritelty alue"));
    SpeedButton7 = optionButton(GroupBox1, "SpeedButton7", "map_add", QStringLiteral("Lisää määritelty alue"));
    auto *tools = new QButtonGroup(this);
    for (QToolButton *b : {SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5}) {
        b->setCheckable(true);
        tools->addButton(b);
    }
    auto *grid = new QGridLayout(GroupBox1);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setVerticalSpacing(3);
    int r = 0;
    // Seven buttons take grid rows 0 to 6, and the shared add place takes row 7.
    for (QToolButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5,
                           SpeedButton9, SpeedButton8})
        grid->addWidget(b, r++, 0);
    // The two add buttons share one place; exactly one of them shows.
    auto *addPlace = new QWidget(GroupBox1);
    // SpeedButton6 and SpeedButton7 both run SpeedButton6Click; which one shows only tells whether
    // the selected area was just fixed.
    m_addButtons = new QStackedLayout(addPlace);
    m_addButtons->addWidget(SpeedButton6);
    m_addButtons->addWidget(SpeedButton7);
    grid->addWidget(addPlace, r, 0);

    GroupBox2 = named(new QGroupBox(QStringLiteral("Koordinaatit"), this), "GroupBox2");
    auto *coords = new QGridLayout(GroupBox2);
    coords->setContentsMargins(8, 6, 8, 6);
    coords->setHorizontalSpacing(12);
    coords->setVerticalSpacing(2);
    auto label = [this](const QString &text) { return new QLabel(text, GroupBox2); };
    pointerLabel = label(QStringLiteral("Osoitin:"));
    xLabel = label(QStringLiteral("X:0"));
    yLabel = label(QStringLiteral("Y:0"));
    auto *areaLabel = label(QStringLiteral("Alue:"));
    x1Label = label(QStringLiteral("X1:0"));
    y1Label = label(QStringLiteral("Y1:0"));
    x2Label = label(QStringLiteral("X2:0"));
    y2Label = label(QStringLiteral("Y2:0"));
    coords->addWidget(pointerLabel, 0, 0, 1, 2);
    coords->addWidget(xLabel, 1, 0);
    coords->addWidget(yLabel, 1, 1);
    coords->addWidget(areaLabel, 2, 0, 1, 2);
    coords->addWidget(x1Label, 3, 0);
    coords->addWidget(y1Label, 3, 1);
    coords->addWidget(x2Label, 4, 0);
    coords->addWidget(y2Label, 4, 1);
    // Room for four-digit coordinates, so the column does not jump while the mouse moves.
    const int w = fontMetrics().horizontalAdvance(QStringLiteral("X2:00000"));
    coords->setColumnMinimumWidth(0, w);
    coords->setColumnMinimumWidth(1, w);
    coords->setColumnStretch(2, 1);

    connect(SpeedButton1, &QToolButton::clicked, this, &Tintkuva::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tintkuva::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &Tintkuva::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &Tintkuva::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &Tintkuva::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &Tintkuva::SpeedButton6Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &Tintkuva::SpeedButton6Click);
    connect(SpeedButton8, &QToolButton::clicked, this, &Tintkuva::SpeedButton8Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &Tintkuva::SpeedButton9Click);
}

// The picture label is created before the drawing layer, so the layer lies over it; both sit
// Margin pixels in from the canvas corner, so layer and image coordinates match.
void Tintkuva::buildImageArea()
{
    ScrollBox1 = named(new QScrollArea(this), "ScrollBox1");
    // A resizable scroll widget fills the viewport, and the minimum size set when a picture loads
    // makes the scroll bars appear once the image is larger than the view.
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_canvas = new QWidget;
    m_canvas->setObjectName(QStringLiteral("ScrollBox1Canvas"));
    QPalette white = m_canvas->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_canvas->setPalette(white);
    m_canvas->setAutoFillBackground(true);
    // Mouse tracking and the event filter let eventFilter see moves over the canvas with no button
    // held.
    m_canvas->setMouseTracking(true);
    m_canvas->installEventFilter(this);
    Image2 = named(new QLabel(m_canvas), "Image2");
    Image2->move(Margin, Margin);
    Image2->hide();
    Image1 = named(new ImageMapLayer(m_canvas), "Image1");
    Image1->move(Margin, Margin);
    Image1->setLineColour(m_lineColour);
    Image1->hide();
    ScrollBox1->setWidget(m_canvas);
    ScrollBox1->viewport()->setPalette(white);
    ScrollBox1->viewport()->setAutoFillBackground(true);

    connect(Image1, &ImageMapLayer::pressed, this, &Tintkuva::Image1MouseDown);
    connect(Image1, &ImageMapLayer::moved, this, &Tintkuva::Image1MouseMove);
    connect(Image1, &ImageMapLayer::released, this, &Tintkuva::Image1MouseUp);
}

void Tintkuva::buildBottom()
{
    CheckListBox1 = named(new QListWidget(this), "CheckListBox1");
    Hints::set(CheckListBox1, QStringLiteral("Valitse lisättävät alueet"));
    CheckListBox1->setMinimumHeight(48);
    connect(CheckListBox1, &QListWidget::itemChanged, this, &Tintkuva::listItemChanged);

    // The cast takes the button bar's layout to be a QHBoxLayout; the close button comes first and
    // the stretch after both keeps them at the left.
    Panel2 = TEnhPanel::buttonBar(this, "Panel2");
    auto *bar = static_cast<QHBoxLayout *>(Panel2->layout());
    Button2 = named(new QPushButton(appIcon("close"), QStringLiteral("&Sulje"), Panel2), "Button2");
    Hints::set(Button2, QStringLiteral("Sulje"));
    Button1 = named(new QPushButton(appIcon("map_add"), QStringLiteral("&Rakenna kuva"), Panel2), "Button1");
    Hints::set(Button1, QStringLiteral("Rakenna kuva"));
    // Enter belongs to the map-name field, not to a default button.
    for (QPushButton *b : {Button1, Button2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    bar->addWidget(Button2);
    bar->addWidget(Button1);
    bar->addStretch(1);
    connect(Button1, &QPushButton::clicked, this, &Tintkuva::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tintkuva::Button2Click);
}

// ---- settings

bool Tintkuva::applySettings(int *badLine)
{
    // Any value other than "Max" or "Min", an empty one included, leaves the window as the
    // constructor made it and counts as success.
    const QString state = m_settings.line(ImageMapState);
    if (state == QLatin1String("Max")) {
        setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen))
                       | Qt::WindowMaximized);
        return true;
    }
    if (state != QLatin1String("Min"))
        return true;
    // All four numbers are read before anything changes, so a bad line returns false with the
    // window untouched.
    int values[4];
    const int lines[4] = {ImageMapWidth, ImageMapHeight, ImageMapTop, ImageMapLeft};
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> v = m_settings.number(lines[i]);
        if (!v) {
            if (badLine)
                *badLine = lines[i];
            return false;
        }
        values[i] = *v;
    }
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    // The lines are read as width, height, top, left, so values[3] is x and values[2] is y; a
    // width of 200 becomes MinWidth 700 and a left of 50000 becomes 10000.
    move(std::clamp(values[3], -MaxExtent, MaxExtent), std::clamp(values[2], -MaxExtent, MaxExtent));
    resize(std::clamp(values[0], MinWidth, MaxExtent), std::clamp(values[1], MinHeight, MaxExtent));
    return true;
}

void Tintkuva::gatherSettings()
{
    // A maximized window that is visible writes its maximized width, height and place to the four
    // number lines.
    const bool maximized = windowState() & Qt::WindowMaximized;
    m_settings.setLine(ImageMapState, maximized ? QStringLiteral("Max") : QStringLiteral("Min"));
    // A maximized window that was never shown has no size of its own yet.
    if (maximized && !isVisible())
        return;
    m_settings.setNumber(ImageMapWidth, width());
    m_settings.setNumber(ImageMapHeight, height());
    m_settings.setNumber(ImageMapTop, y());
    m_settings.setNumber(ImageMapLeft, x());
}

// Non-spontaneous, so showEvent marks the editor clean.
void Tintkuva::run()
{
    show();
    raise();
    activateWindow();
}

// ---- tools

void Tintkuva::setTool(Tool tool)
{
    // The enum order Move, Rect, Circle, Poly must match this array; checking a button from code
    // does not emit clicked, so this does not run the click handlers again.
    m_tool = tool;
    QToolButton *buttons[] = {SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5};
    buttons[int(tool)]->setChecked(true);
    Image1->setCursor(tool == Tool::Move ? Qt::ArrowCursor : Qt::CrossCursor);
}

// Going through the click handlers, rather than setTool, keeps the polygon tool's extra step of
// hiding the outline.
void Tintkuva::pressTool(Tool tool)
{
    switch (tool) {
    case Tool::Move: SpeedButton2Click(); break;
    case Tool::Rect: SpeedButton3Click(); break;
    case Tool::Circle: SpeedButton4Click(); break;
    case Tool::Poly: SpeedButton5Click(); break;
    }
}

void Tintkuva::SpeedButton2Click()
{
    setTool(Tool::Move);
}

void Tintkuva::SpeedButton3Click()
{
    setTool(Tool::Rect);
}

void Tintkuva::SpeedButton4Click()
{
    setTool(Tool::Circle);
}

// A polygon is drawn as lines, so any rectangle or circle outline left from an earlier tool is
// hidden.
void Tintkuva::SpeedButton5Click()
{
    setTool(Tool::Poly);
    Image1->setOutlineVisible(false);
}

void Tintkuva::showAddButton(QToolButton *button)
{
    m_addButtons->setCurrentWidget(button);
}

void Tintkuva::SpeedButton8Click()
{
    // The colour prompt opens with the current colour; on cancel both the stored colour and the
    // layer's line colour stay.
    QColor c = m_lineColour;
    if (!m_prompts.colour(this, c))
        return;
    m_lineColour = c;
    Image1->setLineColour(c);
}

// Only the caption changes here; Button1Click reads the checked state when the map is built.
void Tintkuva::CheckBox1Click()
{
    CheckBox1->setText(CheckBox1->isChecked() ? QStringLiteral("Kehykset päällä")
                                              : QStringLiteral("Kehykset pois"));
}

// ---- the image

void Tintkuva::SpeedButton1Click()
{
    // A cancelled chooser or a picture that cannot be read leaves everything as it was.
    Prompts::FileDialog dialog = m_pictureDialog;
    if (!m_prompts.openPicture(this, dialog))
        return;
    // The chooser's new state is stored before the picture is read, so the next chooser opens from
    // it even if reading fails.
    m_pictureDialog = dialog;
    QString error;
    QImage picture = PictureLoader::load(dialog.fileName, &error);
    if (picture.isNull()) {
        m_prompts.error(this, error);
        return;
    }
    // The new image replaces the areas and polygon points, whose coordinates belonged to the old
    // one; a 640 by 480 picture gives the canvas a minimum of 656 by 496.
    m_image = picture;
    m_imageFile = dialog.fileName;
    Image2->setPixmap(QPixmap::fromImage(m_image));
    Image2->setFixedSize(m_image.size());
    Image1->resetSurface(m_image.size());
    Image1->setOutlineVisible(false);
    m_canvas->setMinimumSize(m_image.size() + QSize(2 * Margin, 2 * Margin));
    fileNameLabel->setText(m_imageFile);
    m_areas.clear();
    refreshList();
    m_points.clear();
    Image2->show();
    Image1->show();
    // The drawing layer is raised again so it stays above the picture label and receives the
    // mouse.
    Image1->raise();
}

void Tintkuva::SpeedButton9Click()
{
    // The question is asked only when the editor is not clean; any answer but Yes leaves
    // everything.
    if (!m_clean
        && m_prompts.message(this, QStringLiteral("Haluatko poistaa interaktiivisen kuvan?"), QString(),
                             Prompts::Icon::Question, Prompts::Yes | Prompts::No)
            != Prompts::Yes)
        return;
    emptyEditor();
}

// Puts the editor back to no image, no areas, no name and the move tool, and marks it clean; the
// chosen line colour and the last link and alternative text stay.
void Tintkuva::emptyEditor()
{
    Image2->hide();
    Image1->hide();
    Image2->clear();
    m_image = QImage();
    m_imageFile.clear();
    m_areas.clear();
    refreshList();
    m_points.clear();
    Edit1->clear();
    fileNameLabel->clear();
    Image1->setOutlineVisible(false);
    pressTool(Tool::Move);
    m_clean = true;
    Image1->resetSurface(QSize(0, 0));
    m_canvas->setMinimumSize(0, 0);
}

// ---- the mouse on the drawing layer

void Tintkuva::showCorner(QLabel *xl, QLabel *yl, const char *x, const char *y, const QPoint &p)
{
    // For "X1:" and the point (12, 34) the labels read "X1:12" and "Y1:34".
    xl->setText(QLatin1String(x) + QString::number(p.x()));
    yl->setText(QLatin1String(y) + QString::number(p.y()));
}

void Tintkuva::Image1MouseDown(const QPoint &pos, Qt::MouseButton)
{
    // A rectangle or circle starts as a zero-size outline at the press point, and that point stays
    // in m_corner1 while dragging.
    if (m_tool == Tool::Rect || m_tool == Tool::Circle) {
        Image1->setOutline(m_tool == Tool::Circle ? ImageMapLayer::OutlineShape::Circle
                                                  : ImageMapLayer::OutlineShape::Rect,
                           QRect(pos, QSize(0, 0)));
        Image1->setOutlineVisible(true);
        m_corner1 = pos;
        showCorner(x1Label, y1Label, "X1:", "Y1:", pos);
        showAddButton(SpeedButton6);
    } else if (m_tool == Tool::Poly) {
        // For the polygon tool the press only records the point; the release adds it to the
        // polygon.
        m_corner2 = pos;
    }
}

void Tintkuva::Image1MouseMove(const QPoint &pos, Qt::MouseButtons buttons)
{
    pointerLabel->setText(QStringLiteral("Osoitin:"));
    showCorner(xLabel, yLabel, "X:", "Y:", pos);
    // Without a held left or right button a move only updates the pointer coordinates.
    const bool held = buttons & (Qt::LeftButton | Qt::RightButton);
    if (!held)
        return;
    if (m_tool == Tool::Move)
        Image1->setOutlineRect(ImageMapGeometry::moved(Image1->outline(), pos));
    else if (m_tool == Tool::Rect || m_tool == Tool::Circle)
        Image1->setOutlineRect(ImageMapGeometry::span(m_corner1, pos, m_tool == Tool::Circle));
}

void Tintkuva::Image1MouseUp(const QPoint &pos, Qt::MouseButton)
{
    m_corner2 = pos;
    showCorner(x2Label, y2Label, "X2:", "Y2:", pos);
    Image1->setCursor(Qt::CrossCursor);
    // Clearing m_areaFixed makes the next add button press turn the outline into a new area.
    m_areaFixed = false;
    // The tool is chosen again from what the layer shows: no visible outline switches to the
    // polygon tool, a circle outline to the circle tool, any other outline to the rectangle tool.
    if (!Image1->outlineVisible())
        pressTool(Tool::Poly);
    else if (Image1->outlineShape() == ImageMapLayer::OutlineShape::Circle)
        pressTool(Tool::Circle);
    else
        pressTool(Tool::Rect);
    if (m_tool != Tool::Poly)
        return;
    // The first point of a polygon only moves the layer's pen; each later one draws a line from
    // the previous point, and every point is kept in m_points.
    if (m_newPolygon || m_points.isEmpty()) {
        // Points left over from an unfinished polygon do not belong to the new one.
        m_points.clear();
        Image1->moveTo(pos);
        showAddButton(SpeedButton6);
        m_newPolygon = false;
    } else {
        Image1->lineTo(pos);
    }
    m_points.append(pos);
}

// Reached through eventFilter for mouse moves the canvas itself receives; the coordinate box then
// shows the image's width and height instead of a pointer position.
void Tintkuva::ScrollBox1MouseMove()
{
    pointerLabel->setText(QStringLiteral("Koko:"));
    xLabel->setText(QStringLiteral("X:") + QString::number(m_image.width()));
    yLabel->setText(QStringLiteral("Y:") + QString::number(m_image.height()));
}

// ---- areas

void Tintkuva::askLink()
{
    // The prompts work on copies, so a cancelled one leaves m_href or m_alt as they were and the
    // next area opens with the same answer.
    QString href = m_href;
    if (m_prompts.input(this, LinkCaption, LinkLabel, href))
        m_href = href;
    QString alt = m_alt;
    if (m_prompts.input(this, AltCaption, AltLabel, alt))
        m_alt = alt;
}

// The outline is hidden and drawn onto the layer for good; coordinates are taken before the
// prompts, so the area's shape does not depend on the answers.
void Tintkuva::fixArea(ImageMapArea &area)
{
    const QRect outline = Image1->outline();
    Image1->setOutlineVisible(false);
    if (area.shape == ImageMapArea::Shape::Circle) {
        Image1->drawEllipse(outline);
        area.coords = ImageMapGeometry::circle(outline);
    } else {
        // The rectangle coordinates are x1, y1, x2, y2, worked out with the layer's surface size;
        // 10, 20, 60, 50 is drawn as QRect(10, 20, 50, 30).
        area.coords = ImageMapGeometry::rectangle(outline, Image1->surface().size());
        const QList<int> &c = area.coords;
        Image1->drawRectangle(QRect(c[0], c[1], c[2] - c[0], c[3] - c[1]));
    }
    m_areaFixed = true;
    // The list shows the placeholder while the prompts are open.
    askLink();
    // The area always takes the current m_href and m_alt, whether or not the prompts were
    // cancelled.
    area.href = m_href;
    area.alt = m_alt;
}

void Tintkuva::SpeedButton6Click()
{
    // A polygon needs three points; with one or two the user is still clicking.
    if (m_tool == Tool::Poly && !m_points.isEmpty() && m_points.size() < 3)
        return;
    // Whatever follows, the next polygon click starts a new polygon.
    m_newPolygon = true;
    // A drawn rectangle or circle first enters the list as a placeholder with only its shape and
    // becomes the current row; fixArea gives it coordinates and a link further down.
    if (!m_areaFixed && Image1->outlineVisible() && (m_tool == Tool::Rect || m_tool == Tool::Circle)) {
        ImageMapArea area;
        area.shape = m_tool == Tool::Circle ? ImageMapArea::Shape::Circle : ImageMapArea::Shape::Rect;
        m_areas.append(area);
        refreshList();
        CheckListBox1->setCurrentRow(int(m_areas.size()) - 1);
    }
    // A polygon with three or more points is closed with a line from its last point to its first,
    // takes its link at once, and goes into the list as the current row with its points cleared.
    if (m_tool == Tool::Poly && !m_points.isEmpty()) {
        Image1->drawLine(m_points.constFirst(), m_points.constLast());
        askLink();
        ImageMapArea area;
        area.shape = ImageMapArea::Shape::Poly;
        area.coords = ImageMapGeometry::polygon(m_points);
        area.href = m_href;
        area.alt = m_alt;
        m_areas.append(area);
        m_clean = false;
        refreshList();
        CheckListBox1->setCurrentRow(int(m_areas.size()) - 1);
        m_points.clear();
    }
    // With no areas at all the user is offered the picture chooser, whether or not a picture is
    // loaded.
    if (m_areas.isEmpty()) {
        if (m_prompts.message(this, QStringLiteral("Valitse ensin kuva!"), QString(),
                              Prompts::Icon::Question, Prompts::Yes | Prompts::No)
            == Prompts::Yes)
            SpeedButton1Click();
        return;
    }
    // The rest toggles the current row: a checked area is unchecked, an unchecked one is checked
    // and, if still a placeholder, fixed from the outline.
    const int row = CheckListBox1->currentRow();
    if (row < 0 || row >= m_areas.size())
        return;
    ImageMapArea &area = m_areas[row];
    if (area.checked) {
        area.checked = false;
        showAddButton(SpeedButton6);
    } else {
        area.checked = true;
        // Only an area just drawn takes the outline; an earlier one is only checked
        // again, so its shape and link are never replaced by whatever is drawn now.
        if (!area.defined()) {
            fixArea(area);
            m_clean = false;
        }
        showAddButton(SpeedButton7);
    }
    refreshList();
}

void Tintkuva::refreshList()
{
    // clear() resets the current row, so it is kept first and set again when that row still
    // exists; blocking signals keeps listItemChanged from running for each new item.
    const int row = CheckListBox1->currentRow();
    const QSignalBlocker block(CheckListBox1);
    CheckListBox1->clear();
    for (const ImageMapArea &a : std::as_const(m_areas)) {
        auto *item = new QListWidgetItem(a.tag(), CheckListBox1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(a.checked ? Qt::Checked : Qt::Unchecked);
    }
    if (row >= 0 && row < CheckListBox1->count())
        CheckListBox1->setCurrentRow(row);
}

// Runs when the user ticks or unticks a row; the area's checked flag follows the box.
void Tintkuva::listItemChanged(QListWidgetItem *item)
{
    const int row = CheckListBox1->row(item);
    if (row < 0 || row >= m_areas.size())
        return;
    // An area still waiting for its link cannot go into the map.
    const bool checked = item->checkState() == Qt::Checked && m_areas[row].defined();
    m_areas[row].checked = checked;
    // The box is reset with signals blocked, so this handler does not run again for its own
    // change.
    if (!checked && item->checkState() == Qt::Checked) {
        const QSignalBlocker block(CheckListBox1);
        item->setCheckState(Qt::Unchecked);
    }
}

// ---- building

bool Tintkuva::Edit1KeyDown(QKeyEvent *event)
{
    // Any key other than Return or Enter goes on to the field as usual.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    Button1->click();
    return true;
}

void Tintkuva::Button1Click()
{
    // The editor is marked clean even when nothing is built and the function returns early.
    m_clean = true;
    if (m_areas.isEmpty() || m_imageFile.isEmpty())
        return;
    if (Edit1->text().isEmpty()) {
        // A Yes answer only moves the focus to the name field; nothing is built until the button
        // is pressed again.
        if (m_prompts.message(this, QStringLiteral("Kirjoita kuvan nimi!"), QString(),
                              Prompts::Icon::Question, Prompts::Yes | Prompts::No)
            == Prompts::Yes)
            Edit1->setFocus();
        return;
    }
    CheckListBox1->setCurrentRow(int(m_areas.size()) - 1);
    // The map built from the name, all areas, the image file name and the frame choice is inserted
    // at the host editor's caret before the window closes.
    m_host.editor().insertAtCaret(ImageMap::build(Edit1->text(), m_areas, m_imageFile,
                                                  CheckBox1->isChecked()));
    close();
}

void Tintkuva::Button2Click()
{
    close();
}

bool Tintkuva::eventFilter(QObject *watched, QEvent *event)
{
    // Return or Enter in the name field is consumed after clicking the build button; other keys go
    // to the base filter.
    if (watched == Edit1 && event->type() == QEvent::KeyPress)
        return Edit1KeyDown(static_cast<QKeyEvent *>(event)) || QDialog::eventFilter(watched, event);
    if (watched == m_canvas && event->type() == QEvent::MouseMove)
        ScrollBox1MouseMove();
    return QDialog::eventFilter(watched, event);
}

void Tintkuva::showEvent(QShowEvent *event)
{
    // A show that the program asks for marks the editor clean, while one the window system sends,
    // such as restoring a minimized window, keeps the current state.
    if (!event->spontaneous())
        m_clean = true;
    QDialog::showEvent(event);
}
