/*
 * Builds and drives the tag formatting bar that sits in the host's tag bar region. The constructor
 * fills the bar in order: two editable font boxes, a row of wrap buttons driven by the TagBarTexts
 * button table, two drop-down buttons whose checkable menus choose which line or empty-area tag to
 * insert, and the entity and colour buttons whose arrows open the TMerkit and TVarit pickers
 * through the event filter. Every command ends in the host's editor, which either wraps the
 * selection, replaces it, or appends a tag to it. The pickers report back through signals that
 * refresh the caption panel and the colour label, and the two buttons read these when clicked
 * again.
 */
#include "tags/tagtoolbar.h"

#include "controls/named.h"
#include "controls/resources.h"
#include "host/editorops.h"
#include "host/host.h"
#include "settings/viewstates.h"
#include "tags/captionpanel.h"
#include "tags/tagbartexts.h"
#include "tags/tmerkit.h"
#include "tags/tvarit.h"

#include <QActionGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>

namespace {

// Sizes in pixels of the wrap buttons; the font boxes and the two panels also take their heights
// from ButtonHeight.
constexpr int ButtonWidth = 25;
constexpr int ButtonHeight = 23;
constexpr int DropDownWidth = 36;
// Pixel offsets from the main window's frame corner, which pickerPosition uses to place the two
// pickers.
constexpr int EntityPickerLeft = 597;
constexpr int ColourPickerLeft = 660;
constexpr int PickerTop = 98;

} // namespace

TagToolbar::TagToolbar(Host &host, ViewStates &views, TMerkit &entityPicker, TVarit &colourPicker)
    : QToolBar(host.region(Host::Region::TagBar))
    , m_host(host)
    , m_views(views)
    , m_entityPicker(entityPicker)
    , m_colourPicker(colourPicker)
{
    setObjectName(QStringLiteral("ToolBar3"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setContentsMargins(0, 0, 0, 0);
    // With a spacing of one pixel, the fixed-size buttons pack closely together.
    layout()->setSpacing(1);

    ComboBox1 = fontBox("ComboBox1", 145, TagBarTexts::fontFaces(), TagBarTexts::initialFontFace(),
                        QStringLiteral("Valitun alueen fontin tyyppi"));
    ComboBox2 = fontBox("ComboBox2", 42, TagBarTexts::fontSizes(), TagBarTexts::initialFontSize(),
                        QStringLiteral("Valitun alueen fontin koko"));
    connect(ComboBox1, &QComboBox::activated, this, &TagToolbar::ComboBox1Click);
    connect(ComboBox2, &QComboBox::activated, this, &TagToolbar::ComboBox2Click);
    addWidget(ComboBox1);
    addWidget(ComboBox2);
    addSeparator();

    // The table order sets both the button order and the index each button passes to wrapButton;
    // the assignments below need at least eleven rows.
    const QList<TagBarButton> &table = TagBarTexts::buttons();
    for (int i = 0; i < table.size(); ++i) {
        const TagBarButton &b = table[i];
        auto *a = named(new QAction(appIcon(b.icon), b.toolTip, this), b.name);
        a->setToolTip(b.toolTip);
        a->setStatusTip(b.statusTip);
        // The lambda captures the row index rather than the row, so the open and close texts are
        // looked up again on each click.
        connect(a, &QAction::triggered, this, [this, i] { wrapButton(i); });
        addAction(a);
        // The tool button exists only after addAction, so its size is set here rather than on the
        // action.
        button(a)->setFixedSize(ButtonWidth, ButtonHeight);
        m_wrapButtons.append(a);
        if (b.separatorAfter)
            addSeparator();
    }
    // Each index here matches the one in the ToolButtonNNClick methods; for example, ToolButton53
    // is row 3 and ToolButton53Click calls wrapButton(3).
    ToolButton41 = m_wrapButtons[0];
    ToolButton40 = m_wrapButtons[1];
    ToolButton39 = m_wrapButtons[2];
    ToolButton53 = m_wrapButtons[3];
    ToolButton45 = m_wrapButtons[4];
    ToolButton46 = m_wrapButtons[5];
    ToolButton47 = m_wrapButtons[6];
    ToolButton51 = m_wrapButtons[7];
    ToolButton52 = m_wrapButtons[8];
    ToolButton55 = m_wrapButtons[9];
    ToolButton56 = m_wrapButtons[10];

    // choiceMenu fills m_lines and m_areas, so the named entries can only be taken from them
    // afterwards; indices 0 to 4 need ChoiceCount to be at least five.
    PopupMenu6 = choiceMenu("PopupMenu6", QStringLiteral("Viiva &%1"), m_lines, "Viiva",
                            &TagToolbar::chooseLine);
    PopupMenu7 = choiceMenu("PopupMenu7", QStringLiteral("Tyhjä alue &%1"), m_areas, "Tyhjalue",
                            &TagToolbar::chooseArea);
    Viiva11 = m_lines[0], Viiva21 = m_lines[1], Viiva31 = m_lines[2], Viiva41 = m_lines[3],
    Viiva51 = m_lines[4];
    Tyhjalue11 = m_areas[0], Tyhjalue21 = m_areas[1], Tyhjalue31 = m_areas[2],
    Tyhjalue41 = m_areas[3], Tyhjalue51 = m_areas[4];

    // A click on the button face inserts the ticked choice; the arrow opens the menu, and picking
    // an entry there ticks it and inserts it at once.
    ToolButton57 = dropDownButton("ToolButton57", "line", QStringLiteral("Lisää horisontaalinen viiva"),
                                  PopupMenu6);
    connect(ToolButton57, &QAction::triggered, this, &TagToolbar::ToolButton57Click);
    ToolButton59 = dropDownButton("ToolButton59", "space", QStringLiteral("Lisää tyhjä alue"), PopupMenu7);
    connect(ToolButton59, &QAction::triggered, this, &TagToolbar::ToolButton59Click);
    addSeparator();

    // The entity and colour menus stay empty: their arrows open the pickers instead.
    PopupMenu8 = named(new QMenu(this), "PopupMenu8");
    // Without an icon, the button shows the caption as bold text, and eventFilter catches the
    // press on its arrow.
    ToolButton49 = dropDownButton("ToolButton49", nullptr, QStringLiteral("Lisää entiteetti"), PopupMenu8,
                                  QStringLiteral("ä"));
    connect(ToolButton49, &QAction::triggered, this, &TagToolbar::ToolButton49Click);
    Panel18 = named(new CaptionPanel(this), "Panel18");
    Panel18->setFixedSize(14, ButtonHeight - 2);
    addWidget(Panel18);
    addSeparator();

    PopupMenu10 = named(new QMenu(this), "PopupMenu10");
    ToolButton66 = dropDownButton("ToolButton66", "colourtag", QStringLiteral("Lisää väri"), PopupMenu10);
    connect(ToolButton66, &QAction::triggered, this, &TagToolbar::ToolButton66Click);
    Panel23 = named(new QFrame(this), "Panel23");
    // Panel23 is declared as a QWidget, so the cast is needed to reach the frame setters.
    static_cast<QFrame *>(Panel23)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel23->setFixedSize(100, ButtonHeight - 2);
    Label147 = named(new QLabel(Panel23), "Label147");
    Label147->setTextFormat(Qt::PlainText);
    auto *l = new QHBoxLayout(Panel23);
    l->setContentsMargins(4, 0, 2, 0);
    l->addWidget(Label147);
    addWidget(Panel23);

    // The region must already have a layout; the bar is added at its end.
    host.region(Host::Region::TagBar)->layout()->addWidget(this);

    // Each chosen character's caption lands in Panel18, which ToolButton49Click reads for its
    // status text.
    connect(&entityPicker, &TMerkit::characterChosen, Panel18, &CaptionPanel::setCaption);
    // An empty name keeps the last colour in Label147, and ToolButton66Click then inserts that
    // earlier name, or nothing when no name was ever chosen.
    connect(&colourPicker, &TVarit::colourChosen, this, [this](const QString &name) {
        if (!name.isEmpty())
            Label147->setText(name);
        ToolButton66Click();
    });
}

// Makes an editable box whose edit text starts as text, whatever the list holds; activated from
// the list is its only command route.
QComboBox *TagToolbar::fontBox(const char *name, int width, const QStringList &items,
                               const QString &text, const QString &hint)
{
    auto *box = named(new QComboBox(this), name);
    box->setEditable(true);
    // Typing never inserts an item or runs the command; only a choice from the list does.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    // The box shows as many rows as there are items, so the whole list opens without a scroll bar.
    box->setMaxVisibleItems(items.size());
    box->setEditText(text);
    // An editable box also reports a choice when its text names an item and the text
    // is left by Enter or by the focus, as when the list opens; only the list chooses.
    QObject::disconnect(box->lineEdit(), &QLineEdit::returnPressed, box, nullptr);
    QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
    box->setFixedSize(width, ButtonHeight - 1);
    // Only a click gives the box focus; tabbing passes it by.
    box->setFocusPolicy(Qt::ClickFocus);
    box->setToolTip(hint);
    box->setStatusTip(hint);
    return box;
}

// Adds an action whose tool button has a separate arrow: the face triggers the action and the
// arrow opens the menu. eventFilter watches every such button but acts only on the entity and
// colour buttons.
QAction *TagToolbar::dropDownButton(const char *name, const char *icon, const QString &hint,
                                    QMenu *menu, const QString &caption)
{
    // The hint doubles as the text when no caption is given; with an icon, the bar's icon-only
    // style hides that text.
    auto *a = named(new QAction(caption.isEmpty() ? hint : caption, this), name);
    if (icon)
        a->setIcon(appIcon(icon));
    a->setToolTip(hint);
    a->setStatusTip(hint);
    addAction(a);
    QToolButton *b = button(a);
    b->setMenu(menu);
    b->setPopupMode(QToolButton::MenuButtonPopup);
    b->setFixedSize(DropDownWidth, ButtonHeight);
    if (!icon) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        QFont f = b->font();
        f.setBold(true);
        f.setPixelSize(15);
        b->setFont(f);
    }
    b->installEventFilter(this);
    return a;
}

// Builds a menu of ChoiceCount checkable entries in one exclusive group, so ticking one entry
// unticks the rest, and writes each entry into entries, which must hold ChoiceCount pointers.
QMenu *TagToolbar::choiceMenu(const char *name, const QString &caption, QAction **entries,
                              const char *entryPrefix, void (TagToolbar::*handler)(QAction *))
{
    auto *menu = named(new QMenu(this), name);
    auto *group = new QActionGroup(menu);
    group->setExclusive(true);
    for (int i = 0; i < TagBarTexts::ChoiceCount; ++i) {
        QAction *a = menu->addAction(caption.arg(i + 1));
        // Object names follow the member names: with the prefix Viiva, i = 0 gives Viiva11 and i =
        // 4 gives Viiva51.
        a->setObjectName(QLatin1String(entryPrefix) + QString::number(i + 1) + QLatin1Char('1'));
        a->setCheckable(true);
        group->addAction(a);
        entries[i] = a;
        // Because handler is a member pointer, one loop serves both chooseLine and chooseArea.
        connect(a, &QAction::triggered, this, [this, handler, a] { (this->*handler)(a); });
    }
    // Starting with the first entry ticked means insertAfterSelection always finds one tick.
    entries[0]->setChecked(true);
    return menu;
}

// Returns null for an action that is not on this bar, since widgetForAction then returns null.
QToolButton *TagToolbar::button(QAction *action) const
{
    return qobject_cast<QToolButton *>(widgetForAction(action));
}

EditorOps &TagToolbar::editor() const
{
    return m_host.editor();
}

void TagToolbar::setStatusText(const QString &text)
{
    m_host.showStatus(text);
}

void TagToolbar::wrapSelection(const QString &open, const QString &close)
{
    editor().wrapSelection(open, close);
}

// index must be a valid row of the button table.
void TagToolbar::wrapButton(int index)
{
    const TagBarButton &b = TagBarTexts::buttons().at(index);
    wrapSelection(b.open, b.close);
}

// The text comes from the box after the list choice has set it; focus then returns to the editor
// so typing continues there.
void TagToolbar::ComboBox1Click()
{
    wrapSelection(TagBarTexts::fontFaceOpening(ComboBox1->currentText()), TagBarTexts::fontClosing());
    editor().SetFocus();
}

void TagToolbar::ComboBox2Click()
{
    wrapSelection(TagBarTexts::fontSizeOpening(ComboBox2->currentText()), TagBarTexts::fontClosing());
    editor().SetFocus();
}

void TagToolbar::ToolButton41Click() { wrapButton(0); }
void TagToolbar::ToolButton40Click() { wrapButton(1); }
void TagToolbar::ToolButton39Click() { wrapButton(2); }
void TagToolbar::ToolButton53Click() { wrapButton(3); }
void TagToolbar::ToolButton45Click() { wrapButton(4); }
void TagToolbar::ToolButton46Click() { wrapButton(5); }
void TagToolbar::ToolButton47Click() { wrapButton(6); }
void TagToolbar::ToolButton51Click() { wrapButton(7); }
void TagToolbar::ToolButton52Click() { wrapButton(8); }
void TagToolbar::ToolButton55Click() { wrapButton(9); }
void TagToolbar::ToolButton56Click() { wrapButton(10); }

// The exclusive groups leave just one entry ticked, so its tag, numbered from 1, is appended to
// the selected text and the result replaces the selection; for example, a ticked third entry gives
// tag(3).
void TagToolbar::insertAfterSelection(QAction *const *entries, QString (*tag)(int))
{
    EditorOps ed = editor();
    for (int i = 0; i < TagBarTexts::ChoiceCount; ++i) {
        if (entries[i]->isChecked())
            ed.setSelText(ed.SelText() + tag(i + 1));
    }
}

void TagToolbar::ToolButton57Click()
{
    insertAfterSelection(m_lines, &TagBarTexts::lineTag);
}

void TagToolbar::ToolButton59Click()
{
    insertAfterSelection(m_areas, &TagBarTexts::areaTag);
}

// Triggering an entry already leaves it ticked in the exclusive group; ticking it again also
// covers calls from the ViivaNNClick methods, and then the tag is inserted at once.
void TagToolbar::chooseLine(QAction *entry)
{
    entry->setChecked(true);
    ToolButton57Click();
}

void TagToolbar::chooseArea(QAction *entry)
{
    entry->setChecked(true);
    ToolButton59Click();
}

// Only ticks the entries and inserts nothing; the exclusive groups untick the other entries.
void TagToolbar::resetChoices()
{
    Viiva11->setChecked(true);
    Tyhjalue11->setChecked(true);
}

// The picker's click runs first so that its characterChosen signal updates Panel18 before the
// status text reads the caption. With nothing selected in the picker, nothing is inserted and the
// old caption stays.
void TagToolbar::ToolButton49Click()
{
    m_entityPicker.ListView1Click();
    setStatusText(QStringLiteral("Lisää merkki: ") + Panel18->caption());
}

void TagToolbar::ToolButton66Click()
{
    const QString name = Label147->text();
    // Nothing chosen yet: leave a selection alone rather than replace it by nothing.
    if (!name.isEmpty())
        editor().setSelText(name);
    setStatusText(QStringLiteral("Lisää väri: ") + name);
}

// For example, with the Large toolbar the colour picker opens at the frame's top left plus (660,
// 111); with no toolbar shown, it opens at plus (660, 68).
QPoint TagToolbar::pickerPosition(int left) const
{
    QPoint p = m_host.window()->frameGeometry().topLeft() + QPoint(left, PickerTop);
    const ViewStates::Toolbar bars = m_views.toolbar();
    if (bars == ViewStates::Toolbar::Large || bars == ViewStates::Toolbar::Both)
        p.ry() += 13;
    if (bars == ViewStates::Toolbar::None)
        p.ry() -= 30;
    return p;
}

// The picker is moved before it is shown so that it appears in place; focus on its list lets the
// keyboard pick at once.
void TagToolbar::PopupMenu8Popup()
{
    TMerkit *picker = &m_entityPicker;
    picker->move(pickerPosition(EntityPickerLeft));
    picker->show();
    picker->ListView1->setFocus();
}

void TagToolbar::PopupMenu10Popup()
{
    TVarit *picker = &m_colourPicker;
    picker->move(pickerPosition(ColourPickerLeft));
    picker->show();
    picker->ListView1->setFocus();
}

bool TagToolbar::eventFilter(QObject *watched, QEvent *event)
{
    // A press on the arrow of the entity or colour button opens its picker; the empty menu
    // behind the arrow is never shown.
    if (event->type() == QEvent::MouseButtonPress) {
        auto *b = qobject_cast<QToolButton *>(watched);
        auto *me = static_cast<QMouseEvent *>(event);
        if (b && me->button() == Qt::LeftButton
            && (b == button(ToolButton49) || b == button(ToolButton66))) {
            // The option is built by hand with the menu-button features so that the style reports
            // where this button's arrow lies.
            QStyleOptionToolButton opt;
            opt.initFrom(b);
            opt.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
            opt.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
            QRect arrow = b->style()->subControlRect(QStyle::CC_ToolButton, &opt,
                                                     QStyle::SC_ToolButtonMenu, b);
            // A press on the button face falls through and triggers the action as usual.
            if (arrow.contains(me->position().toPoint())) {
                if (b == button(ToolButton49))
                    PopupMenu8Popup();
                else
                    PopupMenu10Popup();
                // The picker takes the mouse; the button would otherwise stay lit.
                b->setAttribute(Qt::WA_UnderMouse, false);
                b->update();
                // Returning true swallows the press, so the button never opens its empty menu.
                return true;
            }
        }
    }
    return QToolBar::eventFilter(watched, event);
}
