/*
 * A modal, always-on-top folder chooser: a FolderBrowser supplies the drive combo box and the
 * folder tree, and Edit1 follows whichever folder the browser is sent to or the tree picks. OK
 * reads Edit1, closes the dialog and only then emits folderChosen with that text, while Peruuta
 * just closes. Widgets are placed by hand in resizeEvent from the fixed sizes below, status tips
 * are shown in the dialog's own status bar, and the window is centred on its first show only.
 */
#include "wizards/tpolku.h"

#include "controls/centring.h"
#include "controls/folderbrowser.h"
#include "controls/folderpath.h"
#include "controls/named.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTreeView>

namespace {

constexpr int Margin = 4;
constexpr int Gap = 6;
constexpr int ButtonWidth = 64;
// The field is this much narrower than the window: the label before it, the buttons after.
constexpr int FieldShortfall = 193;
// Everything right of the field: the gap, the two buttons, the margin between them and the right
// margin, 6 + 128 + 4 + 4 = 142 pixels.
constexpr int RightPart = Gap + 2 * ButtonWidth + Margin + Margin;
// The field's left edge, 193 − 142 = 51, which leaves the label 43 pixels between its margins.
constexpr int FieldLeft = FieldShortfall - RightPart;

} // namespace

TPolku::TPolku(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TPolku"));
    setWindowTitle(QStringLiteral("Polku"));
    setModal(true);
    setSizeGripEnabled(false);

    m_browser = new FolderBrowser(this, this, this);
    Combo = m_browser->Combo;
    Tree = m_browser->Tree;
    Tree->setContextMenuPolicy(Qt::NoContextMenu);

    Label1 = named(new QLabel(QStringLiteral("Polku:"), this), "Label1");
    Edit1 = named(new QLineEdit(this), "Edit1");
    Label1->setBuddy(Edit1);
    Button1 = named(new QPushButton(QStringLiteral("&OK"), this), "Button1");
    Button2 = named(new QPushButton(QStringLiteral("Peruuta"), this), "Button2");
    Button1->setDefault(true);
    StatusBar1 = named(new QStatusBar(this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(true);

    // The browser can end up at another folder than the one asked for, so the field is filled from
    // m_browser->folder() afterwards, with no trailing slash.
    connect(m_browser, &FolderBrowser::folderRequested, this, [this](const QString &folder) {
        showAt(folder);
        Edit1->setText(FolderPath::withoutSlash(m_browser->folder()));
    });
    connect(m_browser, &FolderBrowser::treeFolderChosen, this,
            [this](const QString &folder) {
                // Also a folder reached with the keys.
                m_browser->showFolder(folder, false);
                Edit1->setText(folder);
            });
    connect(Tree, &QTreeView::clicked, this, &TPolku::TreeClick);
    connect(Button1, &QPushButton::clicked, this, &TPolku::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TPolku::Button2Click);

    setMinimumSize(320, 260);
    resize(400, 360);
}

void TPolku::showAt(const QString &folder)
{
    m_browser->showFolder(FolderPath::existingOrAncestor(folder, QDir::homePath()));
}

void TPolku::TreeClick(const QModelIndex &index)
{
    if (index.isValid())
        Edit1->setText(m_browser->pathOf(index));
}

void TPolku::Button1Click()
{
    // The text is read before close() so the signal carries it, and receivers run with the chooser
    // already hidden.
    const QString folder = Edit1->text();
    close();
    emit folderChosen(folder);
}

void TPolku::Button2Click()
{
    close();
}

bool TPolku::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        // Handled here so tips show in the dialog's own bar; returning true marks the event as
        // dealt with.
        StatusBar1->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

void TPolku::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The box is 8 pixels and the field 193 pixels narrower than the window; the tree
    // takes what is left between them.
    const int w = width();
    const int rowHeight = std::max({Edit1->sizeHint().height(), Button1->sizeHint().height(),
                                    Combo->sizeHint().height()});
    const int statusHeight = StatusBar1->sizeHint().height();
    Combo->setGeometry(Margin, Margin, w - 2 * Margin, Combo->sizeHint().height());
    const int bottomRow = height() - statusHeight - Margin - rowHeight;
    const int treeTop = Combo->geometry().bottom() + 1 + Margin;
    // Clamped at zero so a short window gives the tree no height instead of a negative one.
    Tree->setGeometry(Margin, treeTop, w - 2 * Margin, std::max(0, bottomRow - Margin - treeTop));
    Label1->setGeometry(Margin, bottomRow, FieldLeft - 2 * Margin, rowHeight);
    Edit1->setGeometry(FieldLeft, bottomRow, w - FieldShortfall, rowHeight);
    // For a 400-pixel window the field covers x 51 to 257, OK 264 to 327 and Peruuta 332 to 395,
    // leaving the 4-pixel right margin.
    const int buttonsLeft = w - RightPart + Gap;
    Button1->setGeometry(buttonsLeft, bottomRow, ButtonWidth, rowHeight);
    Button2->setGeometry(buttonsLeft + ButtonWidth + Margin, bottomRow, ButtonWidth, rowHeight);
    StatusBar1->setGeometry(0, height() - statusHeight, w, statusHeight);
}

void TPolku::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred only on the first show, so a later reopening keeps the place the window was moved
    // to.
    if (m_centred)
        return;
    m_centred = true;
    centreOnScreen(this);
}
