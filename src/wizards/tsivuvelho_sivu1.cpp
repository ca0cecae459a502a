/*
 * The frames page of the page wizard: four checkable tool buttons, each with a small drawn picture
 * of its frame layout, a check box for visible frame borders, and a folder field with a button
 * beside it. The buttons share one QButtonGroup whose ids are the SiteValues::Layout values, so
 * layout() and setLayout() move between the checked button and the enum through those ids. The
 * page's title and instruction lines go to the PageWizardWindow constructor, and the group boxes
 * are added to its content() layout.
 */
#include "wizards/tsivuvelho_sivu1.h"

#include "controls/named.h"
#include "controls/resources.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A small drawing of a frame layout: the page, and the frames as lighter panes.
QIcon layoutPicture(SiteValues::Layout layout)
{
    const QSize size(56, 42);
    QPixmap pm(size);
    // A transparent fill, so only the drawn page shows on the button.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // The page spans (1,1) to (53,39), 53 × 39, which keeps its outline inside the 56 × 42 pixmap.
    const QRect page(1, 1, size.width() - 3, size.height() - 3);
    p.setPen(QColor(0x28, 0x46, 0x7f));
    p.setBrush(Qt::white);
    p.drawRect(page);
    const QColor pane(0x9f, 0xc0, 0xea);
    // With that page, top is 1 + 39 / 5 = 8 and left is 1 + 53 / 5 = 11; the top strip of Frames3
    // ends at 1 + 39 / 8 = 5.
    const int top = page.top() + page.height() / 5;
    const int left = page.left() + page.width() / 5;
    p.setBrush(pane);
    switch (layout) {
    case SiteValues::Layout::NoFrames:
        break;
    case SiteValues::Layout::Frames1:
        p.drawRect(QRect(page.topLeft(), QPoint(left, page.bottom())));
        break;
    case SiteValues::Layout::Frames2:
        p.drawRect(QRect(page.topLeft(), QPoint(page.right(), top)));
        break;
    case SiteValues::Layout::Frames3:
        p.drawRect(QRect(page.topLeft(), QPoint(page.right(), page.top() + page.height() / 8)));
        p.drawRect(QRect(QPoint(page.left(), page.top() + page.height() / 8), QPoint(left, page.bottom())));
        break;
    }
    // A few lines of text in the main part.
    p.setPen(QPen(QColor(0x7d, 0x8f, 0xa8), 2));
    // Text starts right of a left pane where there is one (x 16, else 7) and below the top pane
    // for Frames2 (y 14, else 10).
    const int textLeft = (layout == SiteValues::Layout::Frames1 || layout == SiteValues::Layout::Frames3)
                             ? left + 5 : page.left() + 6;
    const int textTop = layout == SiteValues::Layout::Frames2 ? top + 6 : page.top() + page.height() / 4;
    // Lines every 6 pixels while above y 35: five lines from y 10, four from y 14, each running to
    // x 47.
    for (int y = textTop; y < page.bottom() - 4; y += 6)
        p.drawLine(textLeft, y, page.right() - 6, y);
    return QIcon(pm);
}

} // namespace

// m_layouts is made in the initialiser list, so it exists before the lambda below adds buttons to
// it.
TSivuvelho_sivu1::TSivuvelho_sivu1(QWidget *parent)
    : PageWizardWindow("TSivuvelho_sivu1", QStringLiteral("Ohjattu sivun luominen : Kehykset"),
                       {QStringLiteral("Sivuvelhon ohjatulla sivunluomistoiminnolla voit luoda itsellesi kotisivun helposti. Kun olet luonut "),
                        QStringLiteral("sivuvelholla sivun, voit jatkaa sen muokkaamista editorissa. Valitse ensin allaolevista kehyksistä "),
                        QStringLiteral("sopiva ja senjälkeen hakemisto johon haluat kotisivun luotavan. Kun olet suorittanut haluamasi "),
                        QStringLiteral("määrittelyt kussakin osiossa, paina seuraava nappia jolla siirryt seuraavaan osioon.")},
                       parent),
      m_layouts(new QButtonGroup(this))
{
    GroupBox1 = named(new QGroupBox(QStringLiteral("Kehysmallit"), this), "GroupBox1");
    auto *layouts = new QVBoxLayout(GroupBox1);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    // Each button's group id is its Layout value, which layout() casts back; the hint serves as
    // both tool tip and status tip.
    auto layoutButton = [&](const char *name, SiteValues::Layout layout, const QString &hint) {
        auto *b = named(new QToolButton(GroupBox1), name);
        b->setCheckable(true);
        b->setIcon(layoutPicture(layout));
        b->setIconSize(QSize(56, 42));
        b->setToolTip(hint);
        b->setStatusTip(hint);
        m_layouts->addButton(b, int(layout));
        buttons->addWidget(b);
        return b;
    };
    SpeedButton1 = layoutButton("SpeedButton1", SiteValues::Layout::NoFrames, QStringLiteral("Ei kehyksiä"));
    SpeedButton2 = layoutButton("SpeedButton2", SiteValues::Layout::Frames1, QStringLiteral("Kehykset 1"));
    SpeedButton3 = layoutButton("SpeedButton3", SiteValues::Layout::Frames2, QStringLiteral("Kehykset 2"));
    SpeedButton4 = layoutButton("SpeedButton4", SiteValues::Layout::Frames3, QStringLiteral("Kehykset 3"));
    buttons->addStretch(1);
    // No frames is the starting choice, so a button is checked from the start.
    SpeedButton1->setChecked(true);
    CheckBox1 = named(new QCheckBox(QStringLiteral("Kehykset näkyvissä"), GroupBox1), "CheckBox1");
    CheckBox1->setChecked(true);
    layouts->addLayout(buttons);
    layouts->addWidget(CheckBox1);

    GroupBox2 = named(new QGroupBox(QStringLiteral("Polku"), this), "GroupBox2");
    auto *folderRow = new QHBoxLayout(GroupBox2);
    Button4 = named(new QToolButton(GroupBox2), "Button4");
    Button4->setIcon(appIcon("open"));
    Button4->setToolTip(QStringLiteral("Valitse polku kotisivuillesi"));
    Button4->setStatusTip(Button4->toolTip());
    // The old "C:" drive is the home folder here.
    Edit1 = named(new QLineEdit(QDir::homePath(), GroupBox2), "Edit1");
    // Click focus only, so tabbing through the page skips the folder field.
    Edit1->setFocusPolicy(Qt::ClickFocus);
    folderRow->addWidget(Button4);
    folderRow->addWidget(Edit1, 1);

    content()->addWidget(GroupBox1);
    content()->addWidget(GroupBox2);
    content()->addStretch(1);
}

SiteValues::Layout TSivuvelho_sivu1::layout() const
{
    // Relies on one button being checked, as the constructor leaves it; with none checked,
    // checkedId() gives -1.
    return SiteValues::Layout(m_layouts->checkedId());
}

void TSivuvelho_sivu1::setLayout(SiteValues::Layout layout)
{
    // A layout with no button in the group leaves the current choice as it is.
    if (QAbstractButton *b = m_layouts->button(int(layout)))
        b->setChecked(true);
}
