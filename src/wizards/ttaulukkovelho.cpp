/*
 * Builds a modeless table dialog whose three groups set a table's size, its contents and its look,
 * and inserts the generated table into the editor. The column and row scroll bars and the border
 * up-down redraw a miniature grid. PreviewCells paints that grid's cells at the current border
 * width. The font, colour and alignment controls only update members and labels. values() gathers
 * the scroll bar values, text fields and members into a TableValues, which SeuraavaClick() passes
 * to TableGenerator::build() before inserting the result through the host's editor.
 */
#include "wizards/ttaulukkovelho.h"

#include "controls/centring.h"
#include "controls/hints.h"

#include "host/editorops.h"
#include "host/prompts.h"
#include "controls/named.h"
#include "controls/resources.h"
#include "controls/tenhpanel.h"
#include "host/host.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each preview cell is 12 x 8 pixels plus the current line width. The scroll bars allow at most 20
// columns and 30 rows, and the up-down allows a border of 0 to 5.
constexpr int CellWidth = 12, CellHeight = 8;
constexpr int MaxColumns = 20, MaxRows = 30, MaxBorder = 5;

// Paints each preview cell in the grid's base colour with grid lines of the chosen
// width along its right and bottom edges.
class PreviewCells : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // UpDown1Click() sets this to the border width; 0 paints the cells with no grid lines.
    int lineWidth = 1;

    // Fills the whole cell grey, then covers all but a lineWidth strip on the right and bottom
    // with the Base colour. For example, with lineWidth 2 a 14 x 10 cell gets a 12 x 8 base area
    // and 2-pixel grey lines. Falls back to white when the option has no widget.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        const QRect r = option.rect;
        p->fillRect(r, QColor(0x80, 0x80, 0x80));
        p->fillRect(r.adjusted(0, 0, -lineWidth, -lineWidth),
                    option.widget ? option.widget->palette().color(QPalette::Base) : Qt::white);
    }
};

// The cast holds because buildSizeGroup() installs a PreviewCells as previewGrid's delegate, so
// that delegate must stay a PreviewCells.
PreviewCells *cells(const QTableWidget *grid)
{
    return static_cast<PreviewCells *>(grid->itemDelegate());
}

// Labels for the X and Y counts, drawn in a 16-pixel font.
QLabel *bigLabel(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    QFont f = l->font();
    f.setPixelSize(16);
    l->setFont(f);
    return l;
}

} // namespace

TTaulukkovelho::TTaulukkovelho(Host &host, Prompts &prompts, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , m_host(host)
    , m_prompts(prompts)
    , m_fontSize([] { return QStringLiteral("8"); })
    , m_font(QStringLiteral("MS Sans Serif"), 8)
{
    setObjectName(QStringLiteral("TTaulukkovelho"));
    setWindowTitle(QStringLiteral("Taulukon luominen sivulle"));

    // The groups must exist before the layout below places GroupBox1 to GroupBox3.
    buildSizeGroup();
    buildContentGroup();
    buildLookGroup();

    Panel1 = TEnhPanel::buttonBar(this, "Panel1");
    // The cast takes Panel1's layout to be the QHBoxLayout that buttonBar() gives it.
    auto *bar = static_cast<QHBoxLayout *>(Panel1->layout());
    Seuraava = named(new QPushButton(appIcon("new"), QStringLiteral("&Rakenna taulukko"), Panel1),
                     "Seuraava");
    Hints::set(Seuraava, QStringLiteral("Rakenna taulukko"));
    Seuraava->setDefault(true);
    Button1 = named(new QPushButton(appIcon("close"), QStringLiteral("&Sulje"), Panel1), "Button1");
    Hints::set(Button1, QStringLiteral("Sulje"));
    // Not auto-default, so focusing Sulje does not take Enter away from the default build button.
    Button1->setAutoDefault(false);
    bar->addWidget(Seuraava);
    bar->addWidget(Button1);
    bar->addStretch(1);

    auto *right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(GroupBox2);
    right->addWidget(GroupBox3, 1);
    auto *body = new QHBoxLayout;
    body->setContentsMargins(8, 8, 8, 4);
    body->setSpacing(8);
    body->addWidget(GroupBox1);
    body->addLayout(right, 1);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    v->addLayout(body, 1);
    v->addWidget(Panel1);

    // The build button comes first in the tab order.
    QWidget *order[] = {Seuraava, Button1, ScrollBar1, ScrollBar2, Edit1, Edit2, CheckBox1,
                        SpeedButton6, SpeedButton4, SpeedButton7, SpeedButton1, SpeedButton2,
                        SpeedButton3, upDownLess, upDownMore, ToolButton1, ToolButton2, ToolButton3};
    // setTabOrder links each pair in turn, so focus follows the array from Seuraava to
    // ToolButton3.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TTaulukkovelho::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TTaulukkovelho::ScrollBar2Change);
    connect(upDownLess, &QToolButton::clicked, this, [this] { UpDown1Click(false); });
    connect(upDownMore, &QToolButton::clicked, this, [this] { UpDown1Click(true); });
    connect(ToolButton1, &QToolButton::clicked, this, &TTaulukkovelho::ToolButton1Click);
    connect(ToolButton2, &QToolButton::clicked, this, &TTaulukkovelho::ToolButton2Click);
    connect(ToolButton3, &QToolButton::clicked, this, &TTaulukkovelho::ToolButton3Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TTaulukkovelho::SpeedButton6Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TTaulukkovelho::SpeedButton4Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &TTaulukkovelho::SpeedButton7Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TTaulukkovelho::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TTaulukkovelho::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TTaulukkovelho::SpeedButton3Click);
    connect(Seuraava, &QPushButton::clicked, this, &TTaulukkovelho::SeuraavaClick);
    connect(Button1, &QPushButton::clicked, this, &TTaulukkovelho::Button1Click);

    // The scroll bars were set to 2 before these connections existed, so the preview is sized here
    // once by hand. setFixedSize then fixes the dialog at the size its finished layout asks for.
    ScrollBar1Change();
    ScrollBar2Change();
    setFixedSize(sizeHint());
}

void TTaulukkovelho::buildSizeGroup()
{
    GroupBox1 = named(new QGroupBox(QStringLiteral("Taulukon koko"), this), "GroupBox1");
    // Starts at 2 x 2 to match the scroll bars' initial values and the "2" labels.
    previewGrid = named(new QTableWidget(2, 2, GroupBox1), "PreviewGrid");
    previewGrid->setItemDelegate(new PreviewCells(previewGrid));
    previewGrid->horizontalHeader()->hide();
    previewGrid->verticalHeader()->hide();
    // Lets rows and columns be as small as a cell plus the line width, rather than held at the
    // header's default minimum.
    previewGrid->horizontalHeader()->setMinimumSectionSize(1);
    previewGrid->verticalHeader()->setMinimumSectionSize(1);
    previewGrid->setShowGrid(false);
    previewGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    previewGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    previewGrid->setSelectionMode(QAbstractItemView::NoSelection);
    previewGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grid only displays: it takes no focus, selection, edits or mouse input, and only the
    // scroll bars and up-down change it.
    previewGrid->setFocusPolicy(Qt::NoFocus);
    previewGrid->setAttribute(Qt::WA_TransparentForMouseEvents);
    previewGrid->setFrameStyle(QFrame::Box | QFrame::Plain);
    previewGrid->setLineWidth(1);
    // The cell delegate paints with this palette's Base colour, so the preview shows the table
    // background; SpeedButton7Click() updates it.
    QPalette white = previewGrid->palette();
    white.setColor(QPalette::Base, m_background);
    previewGrid->setPalette(white);

    // The grid grows inside a fixed, sunken field; the scroll bars stay where they are.
    auto *field = new QFrame(GroupBox1);
    field->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    const int inset = 4;
    // Sized for the largest grid at line width 1 with its 1-pixel frame: 20 x 13 + 2 + 8 = 270 by
    // 30 x 9 + 2 + 8 = 280 pixels.
    field->setFixedSize(MaxColumns * (CellWidth + 1) + 2 + 2 * inset, MaxRows * (CellHeight + 1) + 2 + 2 * inset);
    // The grid sits in no layout, so fitPreview() resizes it freely at the inset position.
    previewGrid->setParent(field);
    previewGrid->move(inset, inset);

    ScrollBar1 = named(new QScrollBar(Qt::Horizontal, GroupBox1), "ScrollBar1");
    ScrollBar1->setRange(1, MaxColumns);
    // A page step of 1 means clicking the trough changes the count by one.
    ScrollBar1->setPageStep(1);
    ScrollBar1->setValue(2);
    Hints::set(ScrollBar1, QStringLiteral("Muuta tauluko horisontaalista kokoa"));
    ScrollBar2 = named(new QScrollBar(Qt::Vertical, GroupBox1), "ScrollBar2");
    ScrollBar2->setRange(1, MaxRows);
    ScrollBar2->setPageStep(1);
    ScrollBar2->setValue(2);
    Hints::set(ScrollBar2, QStringLiteral("Muuta taulukon vertikaalista kokoa"));

    auto *x = bigLabel(QStringLiteral("X :"), GroupBox1);
    columnsLabel = bigLabel(QStringLiteral("2"), GroupBox1);
    auto *y = bigLabel(QStringLiteral("Y :"), GroupBox1);
    rowsLabel = bigLabel(QStringLiteral("2"), GroupBox1);
    // The count labels are as wide as "000" in this font, so the layout does not shift when a
    // count gains a second digit.
    const int numberWidth = columnsLabel->fontMetrics().horizontalAdvance(QStringLiteral("000"));
    columnsLabel->setMinimumWidth(numberWidth);
    rowsLabel->setMinimumWidth(numberWidth);

    auto *grid = new QGridLayout(GroupBox1);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(2);
    grid->addWidget(field, 0, 0);
    grid->addWidget(ScrollBar2, 0, 1);
    grid->addWidget(ScrollBar1, 1, 0);
    auto *counts = new QHBoxLayout;
    counts->setSpacing(4);
    counts->addWidget(x);
    counts->addWidget(columnsLabel);
    counts->addSpacing(16);
    counts->addWidget(y);
    counts->addWidget(rowsLabel);
    counts->addStretch(1);
    grid->addLayout(counts, 2, 0, 1, 2);
    // The empty row below takes the spare height, which keeps the field at the top.
    grid->setRowStretch(3, 1);
}

void TTaulukkovelho::buildContentGroup()
{
    GroupBox2 = named(new QGroupBox(QStringLiteral("Taulukon sisältö"), this), "GroupBox2");
    Edit1 = named(new QLineEdit(QStringLiteral("Zentrel light taulukko"), GroupBox2), "Edit1");
    Hints::set(Edit1, QStringLiteral("Taulukon otsikko"));
    Edit2 = named(new QLineEdit(QStringLiteral("Solu"), GroupBox2), "Edit2");
    Hints::set(Edit2, QStringLiteral("Solujen teksti"));
    CheckBox1 = named(new QCheckBox(QStringLiteral("Lisää soluun numero"), GroupBox2), "CheckBox1");
    // values().numbered therefore starts true.
    CheckBox1->setChecked(true);
    auto *title = new QLabel(QStringLiteral("Otsikko"), GroupBox2);
    title->setBuddy(Edit1);
    auto *text = new QLabel(QStringLiteral("Teksti"), GroupBox2);
    text->setBuddy(Edit2);
    auto *grid = new QGridLayout(GroupBox2);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    grid->addWidget(title, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(text, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(CheckBox1, 2, 1);
}

void TTaulukkovelho::buildLookGroup()
{
    GroupBox3 = named(new QGroupBox(QStringLiteral("Taulukon ulkoasu"), this), "GroupBox3");
    auto *grid = new QGridLayout(GroupBox3);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);
    int row = 0;
    // Adds one button-and-label row and advances row. row is captured by reference and shared with
    // the rows added after the choosers.
    auto chooser = [&](const char *name, const char *icon, const QString &hint, const QString &label) {
        auto *b = named(new QToolButton(GroupBox3), name);
        b->setIcon(appIcon(icon));
        b->setIconSize(QSize(18, 18));
        Hints::set(b, hint);
        auto *l = new QLabel(label, GroupBox3);
        l->setBuddy(b);
        grid->addWidget(b, row, 0, Qt::AlignLeft);
        grid->addWidget(l, row, 1);
        ++row;
        return b;
    };
    const QString colourHint = QStringLiteral("Määritä väri");
    SpeedButton6 = chooser("SpeedButton6", "font", QStringLiteral("Taulukon fontin ominaisuudet"),
                           QStringLiteral("Fontin ominaisuudet"));
    SpeedButton4 = chooser("SpeedButton4", "colour", colourHint, QStringLiteral("Fontin väri"));
    SpeedButton7 = chooser("SpeedButton7", "colour", colourHint, QStringLiteral("Taulukon taustan väri"));
    SpeedButton1 = chooser("SpeedButton1", "colour", colourHint,
                           QStringLiteral("Taulukon reunan väri  (keskiosa)"));
    SpeedButton2 = chooser("SpeedButton2", "colour", colourHint,
                           QStringLiteral("Taulukon reunan väri  (vaalea reuna)"));
    SpeedButton3 = chooser("SpeedButton3", "colour", colourHint,
                           QStringLiteral("Taulukon reunan väri  (tumma reuna)"));

    UpDown1 = named(new QWidget(GroupBox3), "UpDown1");
    Hints::set(UpDown1, QStringLiteral("Muuta taulukon reunan paksuutta"));
    auto *arrows = new QHBoxLayout(UpDown1);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    upDownLess = named(new QToolButton(UpDown1), "UpDown1Less");
    upDownLess->setArrowType(Qt::LeftArrow);
    upDownMore = named(new QToolButton(UpDown1), "UpDown1More");
    upDownMore->setArrowType(Qt::RightArrow);
    for (QToolButton *b : {upDownLess, upDownMore}) {
        Hints::set(b, QStringLiteral("Muuta taulukon reunan paksuutta"));
        // While an arrow is held, auto-repeat keeps stepping the border, and UpDown1Click() keeps
        // it within 0 to 5.
        b->setAutoRepeat(true);
        arrows->addWidget(b);
    }
    borderLabel = new QLabel(QStringLiteral("1"), GroupBox3);
    // A label and the value it introduces, side by side.
    auto labelled = [&](const QString &text, QLabel *value) {
        auto *pair = new QHBoxLayout;
        pair->setSpacing(6);
        pair->addWidget(new QLabel(text, GroupBox3));
        pair->addWidget(value);
        pair->addStretch(1);
        return pair;
    };
    grid->addWidget(UpDown1, row, 0, Qt::AlignLeft);
    grid->addLayout(labelled(QStringLiteral("Taulukon reunan paksuus:"), borderLabel), row, 1);
    ++row;

    ToolBar1 = named(new QWidget(GroupBox3), "ToolBar1");
    auto *tools = new QHBoxLayout(ToolBar1);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(1);
    // A QButtonGroup is exclusive by default, so checking one alignment button unchecks the
    // others, including when setAlign() checks one in code.
    auto *group = new QButtonGroup(this);
    auto alignButton = [&](const char *name, const char *icon) {
        auto *b = named(new QToolButton(ToolBar1), name);
        b->setIcon(appIcon(icon));
        b->setCheckable(true);
        b->setAutoRaise(true);
        Hints::set(b, QStringLiteral("Tekstin keskitys"));
        group->addButton(b);
        tools->addWidget(b);
        return b;
    };
    ToolButton1 = alignButton("ToolButton1", "align_left");
    ToolButton2 = alignButton("ToolButton2", "align_center");
    ToolButton3 = alignButton("ToolButton3", "align_right");
    // Matches m_align's initial Center and the "Keskelle" label.
    ToolButton2->setChecked(true);
    alignLabel = new QLabel(QStringLiteral("Keskelle"), GroupBox3);
    // Sized to fit "Vasemmalle", so the row keeps its width when the word changes.
    alignLabel->setMinimumWidth(alignLabel->fontMetrics().horizontalAdvance(QStringLiteral("Vasemmalle")));
    grid->addWidget(ToolBar1, row, 0, Qt::AlignLeft);
    grid->addLayout(labelled(QStringLiteral("Keskitys:"), alignLabel), row, 1);
    grid->setColumnStretch(1, 1);
    // A stretch row under the last used row keeps the controls at the top.
    grid->setRowStretch(row + 1, 1);
}

void TTaulukkovelho::setFontSizeSource(FontSizeSource source)
{
    // An empty function is replaced by the "8" default, so values() can always call m_fontSize().
    m_fontSize = source ? std::move(source) : FontSizeSource([] { return QStringLiteral("8"); });
}

void TTaulukkovelho::run()
{
    // show, raise and activateWindow bring the dialog to the front even if it is already open.
    centreOnScreen(this);
    show();
    raise();
    activateWindow();
    Seuraava->setFocus();
}

TableValues TTaulukkovelho::values() const
{
    TableValues v;
    // The counts come straight from the scroll bars, so they are 1 to 20 columns and 1 to 30 rows.
    v.columns = ScrollBar1->value();
    v.rows = ScrollBar2->value();
    v.border = m_border;
    v.align = m_align;
    v.title = Edit1->text();
    v.cellText = Edit2->text();
    v.numbered = CheckBox1->isChecked();
    // Only the family comes from the chosen font. The size comes from the source set with
    // setFontSizeSource(), passed through TableGenerator::fontSize().
    v.fontFace = m_font.family();
    v.fontSize = TableGenerator::fontSize(m_fontSize());
    v.fontColour = m_fontColour;
    v.background = m_background;
    v.borderCentre = m_borderCentre;
    v.borderLight = m_borderLight;
    v.borderDark = m_borderDark;
    return v;
}

int TTaulukkovelho::previewLineWidth() const
{
    return cells(previewGrid)->lineWidth;
}

void TTaulukkovelho::fitPreview()
{
    // Every column and row gets the cell size plus the line width, and the widget is resized to
    // fit them exactly. For example, 2 columns with line width 1 and a 1-pixel frame give a width
    // of 2 x 13 + 2 = 28.
    const int lw = previewLineWidth();
    for (int c = 0; c < previewGrid->columnCount(); ++c)
        previewGrid->setColumnWidth(c, CellWidth + lw);
    for (int r = 0; r < previewGrid->rowCount(); ++r)
        previewGrid->setRowHeight(r, CellHeight + lw);
    const int frame = 2 * previewGrid->frameWidth();
    previewGrid->resize(previewGrid->columnCount() * (CellWidth + lw) + frame,
                        previewGrid->rowCount() * (CellHeight + lw) + frame);
    // The delegate reads lineWidth at paint time, so the viewport is repainted even when the
    // counts have not changed.
    previewGrid->viewport()->update();
}

void TTaulukkovelho::ScrollBar1Change()
{
    // Runs on each value change and once from the constructor; the label shows the same count that
    // values() will report.
    previewGrid->setColumnCount(ScrollBar1->value());
    columnsLabel->setText(QString::number(ScrollBar1->value()));
    fitPreview();
}

void TTaulukkovelho::ScrollBar2Change()
{
    previewGrid->setRowCount(ScrollBar2->value());
    rowsLabel->setText(QString::number(ScrollBar2->value()));
    fitPreview();
}

void TTaulukkovelho::UpDown1Click(bool up)
{
    // Moves one step per click, kept within 0 to 5: a step up at 5 leaves 5, and a step down at 0
    // leaves 0. The preview's lines then take the same width.
    m_border = std::clamp(m_border + (up ? 1 : -1), 0, MaxBorder);
    borderLabel->setText(QString::number(m_border));
    cells(previewGrid)->lineWidth = m_border;
    fitPreview();
}

void TTaulukkovelho::setAlign(TableValues::Align align)
{
    m_align = align;
    alignLabel->setText(TableGenerator::alignWord(align));
    // Indexed by the enum's integer value, so the order of ToolButton1 to ToolButton3 must match
    // the order of Left, Center and Right in TableValues::Align.
    QToolButton *buttons[] = {ToolButton1, ToolButton2, ToolButton3};
    buttons[int(align)]->setChecked(true);
}

void TTaulukkovelho::ToolButton1Click()
{
    setAlign(TableValues::Align::Left);
}

void TTaulukkovelho::ToolButton2Click()
{
    setAlign(TableValues::Align::Center);
}

void TTaulukkovelho::ToolButton3Click()
{
    setAlign(TableValues::Align::Right);
}

void TTaulukkovelho::SpeedButton6Click()
{
    // Works on copies, so a cancelled font prompt leaves m_font and m_fontDialogColour unchanged.
    QFont f = m_font;
    QColor c = m_fontDialogColour;
    if (!m_prompts.font(this, f, c))
        return;
    m_font = f;
    m_fontDialogColour = c;
}

void TTaulukkovelho::chooseColour(QColor &colour)
{
    QColor c = colour;
    // The colour changes only when the prompt is accepted; otherwise the member keeps its value.
    if (m_prompts.colour(this, c))
        colour = c;
}

void TTaulukkovelho::SpeedButton4Click()
{
    chooseColour(m_fontColour);
}

void TTaulukkovelho::SpeedButton7Click()
{
    chooseColour(m_background);
    // Copies the background into the grid's Base colour, which the cell delegate paints with.
    QPalette p = previewGrid->palette();
    p.setColor(QPalette::Base, m_background);
    previewGrid->setPalette(p);
}

void TTaulukkovelho::SpeedButton1Click()
{
    chooseColour(m_borderCentre);
}

void TTaulukkovelho::SpeedButton2Click()
{
    chooseColour(m_borderLight);
}

void TTaulukkovelho::SpeedButton3Click()
{
    chooseColour(m_borderDark);
}

void TTaulukkovelho::SeuraavaClick()
{
    EditorOps &editor = m_host.editor();
    // Builds from the current values() and inserts the result with TableGenerator::CaretBack as
    // the back count. The dialog then closes, and focus returns to the editor.
    editor.insertWithBackCount(TableGenerator::build(values()), TableGenerator::CaretBack);
    close();
    editor.SetFocus();
}

void TTaulukkovelho::Button1Click()
{
    // Only closes: nothing is inserted, and the members keep all choices.
    close();
}
