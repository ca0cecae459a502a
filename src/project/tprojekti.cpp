/*
 * Builds the project window: tabs for a tree and lists of the current document's images, links and
 * colours, and one row per document-table slot. A refresh scans the editor text with
 * ProjectScanner and fills the tree and the lists from the same entries. Later clicks look entries
 * up again in the scanner, so the lists are only right while they come from the scanner's latest
 * scan. The window's visibility follows the project-window switch of ViewStates in both
 * directions. Its geometry and shown state are read and written through the settings model.
 */
#include "project/tprojekti.h"

#include "base/documenttable.h"
#include "controls/hints.h"
#include "controls/named.h"
#include "host/editorops.h"
#include "host/host.h"
#include "project/tinfoform.h"
#include "settings/settingslines.h"
#include "settings/settingsmodel.h"
#include "settings/viewstates.h"
#include "settings/windowplacement.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int LongText = 400;   // lines; longer texts get the please-wait window
constexpr int Findable = 200;   // entries of each kind a tree click looks through

} // namespace

TProjekti::TProjekti(Host &host, SettingsModel &settings, ViewStates &views)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint)
    , m_host(host)
    , m_views(views)
{
    setObjectName(QStringLiteral("TProjekti"));
    setWindowTitle(QStringLiteral("Projekti"));
    resize(184, 302);
    setMinimumSize(141, 200);
    PageControl1 = named(new QTabWidget(this), "PageControl1");

    TreeView1 = named(new QTreeWidget(this), "TreeView1");
    TreeView1->setHeaderHidden(true);
    Hints::set(TreeView1, QStringLiteral("Puu-näkymä|Ohjelma etsii listan objektin"));
    ListBox1 = named(new QListWidget(this), "ListBox1");
    Hints::set(ListBox1, QStringLiteral("Kuvat|Lisää kuva hiiren tuplapainalluksella"));
    ListBox2 = named(new QListWidget(this), "ListBox2");
    Hints::set(ListBox2, QStringLiteral("Linkit|Lisää linkki hiiren tuplapainalluksella"));
    auto *hexPage = named(new QWidget(this), "TabSheet4");
    ListBox3 = named(new QListWidget(hexPage), "ListBox3");
    Hints::set(ListBox3, QStringLiteral("Hexakoodit|Siirrä RGBlaskuriin tuplapainalluksella"));
    CheckBox1 = named(new QCheckBox(QStringLiteral("kopioi"), hexPage), "CheckBox1");
    CheckBox1->hide();
    auto *hexLayout = new QVBoxLayout(hexPage);
    hexLayout->setContentsMargins(0, 0, 0, 0);
    hexLayout->addWidget(ListBox3);
    hexLayout->addWidget(CheckBox1);
    ListBox4 = named(new QListWidget(this), "ListBox4");
    Hints::set(ListBox4, QStringLiteral(
        "Tiedostot|Kaikki tällähetkellä avatut tiedostot, valitse hiiren tuplapainalluksella"));
    // One row per slot of the document table, showing its path as given.
    for (int i = 0; i < DocumentTable::Size; ++i)
        ListBox4->addItem(host.documents().path(i));
    // Only the changed slot's row is rewritten, so the list keeps one row per table slot.
    connect(&host.documents(), &DocumentTable::pathChanged, this, &TProjekti::showDocumentPath);
    // Row numbers equal document indexes, which ListBox4Click also relies on.
    connect(&host, &Host::currentDocumentChanged, this,
            [this] { ListBox4->setCurrentRow(m_host.currentIndex()); });

    PageControl1->addTab(TreeView1, QStringLiteral("Puu"));
    PageControl1->addTab(ListBox1, QStringLiteral("Kuvat"));
    PageControl1->addTab(ListBox2, QStringLiteral("Linkit"));
    PageControl1->addTab(hexPage, QStringLiteral("Hex"));
    PageControl1->addTab(ListBox4, QStringLiteral("Dokumentit"));

    auto *bar = named(new QWidget(this), "Panel1");
    SpeedButton1 = named(new QToolButton(bar), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("Päivitä"));
    Hints::set(SpeedButton1, QStringLiteral("Päivitä|Päivitä projekti-ikkunan tiedot"));
    SpeedButton2 = named(new QToolButton(bar), "SpeedButton2");
    SpeedButton2->setText(QStringLiteral("Sulje"));
    Hints::set(SpeedButton2, QStringLiteral("Sulje|Sulje projekti-ikkuna"));
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(2, 2, 2, 2);
    barLayout->addWidget(SpeedButton1);
    barLayout->addWidget(SpeedButton2);
    barLayout->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(bar);

    connect(SpeedButton1, &QToolButton::clicked, this, &TProjekti::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TProjekti::SpeedButton2Click);
    connect(TreeView1, &QTreeWidget::itemClicked, this, &TProjekti::TreeView1Click);
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, &TProjekti::TreeView1DblClick);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TProjekti::ListBox1DblClick);
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, &TProjekti::ListBox2DblClick);
    connect(ListBox3, &QListWidget::itemDoubleClicked, this, &TProjekti::ListBox3DblClick);
    connect(ListBox4, &QListWidget::itemClicked, this, &TProjekti::ListBox4Click);
    ListBox4->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListBox4, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        emit documentMenuRequested(ListBox4->viewport()->mapToGlobal(pos));
    });

    connect(&views, &ViewStates::changed, this,
            [this](ViewStates::Switch which, bool on, ViewStates::Origin origin) {
                // States that showEvent or hideEvent report with Origin::Window are not acted on
                // again. Only a user's switch also changes the stay-on-top style.
                if (which == ViewStates::Switch::ProjectWindow
                    && origin != ViewStates::Origin::Window)
                    followSwitch(on, origin == ViewStates::Origin::User);
            });
    settings.registerLines(
        SettingsModel::Step::ProjectWindow,
        [this](SettingsReader &lines) {
            using namespace SettingsLines;
            // Only the exact text "1" counts as shown; any other text leaves the window hidden.
            const bool shown = lines.line(ProjectShown) == QLatin1String("1");
            m_views.set(ViewStates::Switch::ProjectWindow, shown, ViewStates::Origin::Settings);
            const int top = lines.number(ProjectTop), left = lines.number(ProjectLeft);
            const int width = lines.number(ProjectWidth), height = lines.number(ProjectHeight);
            // The client area, as for the other windows: this one may be on screen already.
            setGeometry(WindowPlacement::position(left), WindowPlacement::position(top),
                        WindowPlacement::extent(width, minimumWidth()),
                        WindowPlacement::extent(height, minimumHeight()));
        },
        [this](SettingsFile &file) {
            using namespace SettingsLines;
            file.setLine(ProjectShown, isVisible() ? QStringLiteral("1") : QStringLiteral("0"));
            // Saves the geometry in the same client-area terms that setGeometry takes when the
            // lines are read back.
            const QRect r = geometry();
            file.setNumber(ProjectTop, r.y());
            file.setNumber(ProjectLeft, r.x());
            file.setNumber(ProjectWidth, r.width());
            file.setNumber(ProjectHeight, r.height());
        });
}

void TProjekti::showDocumentPath(int slot)
{
    // A slot outside the list has no item and is skipped.
    if (QListWidgetItem *item = ListBox4->item(slot))
        item->setText(m_host.documents().path(slot));
}

void TProjekti::followSwitch(bool on, bool bySwitch)
{
    // The switch keeps the window above the others; the settings only show or hide it.
    if (on) {
        if (bySwitch)
            setStayOnTop(true);
        show();
        // Each show through the switch rescans, so the lists match the current document.
        SpeedButton1Click();
    } else {
        hide();
        if (bySwitch)
            setStayOnTop(false);
    }
}

bool TProjekti::editingPageShown() const
{
    return m_host.currentPage() == Host::Page::Editing;
}

int TProjekti::shownLineCount(const QTextDocument &document)
{
    // A line break at the very end starts no line of its own.
    int lines = document.blockCount();
    // Example: "a\nb\n" has blocks "a", "b" and an empty last block of length 1, so it counts 2
    // lines. An empty document stays at 1.
    if (lines > 1 && document.lastBlock().length() <= 1)
        --lines;
    return lines;
}

void TProjekti::SpeedButton1Click()
{
    // The wait below lets events through; a refresh asked for meanwhile is this one.
    if (m_scanning)
        return;
    m_host.showPage(Host::Page::Editing);
    TInfoform *wait = nullptr;
    // The please-wait window appears only when one was set with setPleaseWait and the text has
    // more than LongText shown lines.
    if (m_pleaseWait && shownLineCount(*m_host.editor().editor()->document()) > LongText) {
        wait = m_pleaseWait;
        wait->start();
    }
    // Set before the tick can call processEvents, so a refresh reached from those events returns
    // at once.
    m_scanning = true;

    ListBox1->clear();
    ListBox2->clear();
    ListBox3->clear();
    TreeView1->clear();
    // The three kind nodes are matched by their texts in TreeView1DblClick.
    auto *root = new QTreeWidgetItem(TreeView1, {m_host.currentCaption()});
    auto *images = new QTreeWidgetItem(root, {QStringLiteral("Kuvat")});
    auto *links = new QTreeWidgetItem(root, {QStringLiteral("Linkit")});
    auto *colours = new QTreeWidgetItem(root, {QStringLiteral("Hexat")});

    // The waiting window's animation runs on timer events.
    std::function<void()> tick;
    if (wait)
        tick = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    m_scanner.scan(m_host.editor().Text(), tick);
    fillKind(ListBox1, images, m_scanner.images());
    fillKind(ListBox2, links, m_scanner.links());
    fillKind(ListBox3, colours, m_scanner.colours());
    TreeView1->expandAll();

    m_scanning = false;
    if (wait)
        wait->stop();
}

void TProjekti::fillKind(QListWidget *list, QTreeWidgetItem *node, const QList<ProjectEntry> &entries)
{
    // Each entry goes to the list and to the tree node in the same order. List row i is therefore
    // scanner entry i, which the double-click handlers rely on.
    QStringList texts;
    texts.reserve(entries.size());
    for (const ProjectEntry &e : entries) {
        texts.append(e.display);
        new QTreeWidgetItem(node, {e.display});
    }
    list->addItems(texts);
}

void TProjekti::SpeedButton2Click()
{
    m_views.toggle(ViewStates::Switch::ProjectWindow);
}

void TProjekti::TreeView1Click(QTreeWidgetItem *item)
{
    if (!item)
        return;
    m_host.showPage(Host::Page::Editing);
    const QString text = item->text(0);
    // Matches by display text, which carries a number within each kind, so the root and kind nodes
    // select nothing. Only the first Findable entries of each kind are searched, so from the 201st
    // entry on a click selects nothing.
    for (const QList<ProjectEntry> *kind :
         {&m_scanner.images(), &m_scanner.links(), &m_scanner.colours()}) {
        for (int i = 0; i < qMin(Findable, int(kind->size())); ++i) {
            const ProjectEntry &e = kind->at(i);
            if (e.display == text) {
                EditorOps &ed = m_host.editor();
                ed.setSelStart(e.position);
                ed.setSelLength(e.length);
                ed.SetFocus();
                return;
            }
        }
    }
}

void TProjekti::TreeView1DblClick(QTreeWidgetItem *item)
{
    // Only the root's direct children, the three kind nodes, switch tabs; the root and entry nodes
    // return here.
    if (!item || !item->parent() || item->parent()->parent())
        return;
    const QString text = item->text(0);
    // Tab indexes follow the constructor's addTab order: 1 images, 2 links, 3 hex.
    if (text == QLatin1String("Kuvat"))
        PageControl1->setCurrentIndex(1);
    else if (text == QLatin1String("Linkit"))
        PageControl1->setCurrentIndex(2);
    else if (text == QLatin1String("Hexat"))
        PageControl1->setCurrentIndex(3);
}

void TProjekti::ListBox1DblClick(QListWidgetItem *item)
{
    const int row = item ? ListBox1->row(item) : -1;
    // Nothing is inserted unless the editing page is shown, and the row must be within the
    // scanner's list.
    if (!editingPageShown() || row < 0 || row >= m_scanner.images().size())
        return;
    EditorOps &ed = m_host.editor();
    ed.insertAtCaret(QStringLiteral("<IMG SRC=\"%1\">").arg(m_scanner.images().at(row).name));
    ed.SetFocus();
}

void TProjekti::ListBox2DblClick(QListWidgetItem *item)
{
    const int row = item ? ListBox2->row(item) : -1;
    if (!editingPageShown() || row < 0 || row >= m_scanner.links().size())
        return;
    EditorOps &ed = m_host.editor();
    // 4 is the length of "</A>".
    ed.insertWithBackCount(QStringLiteral("<A HREF=\"%1\"></A>").arg(m_scanner.links().at(row).name), 4);
    ed.SetFocus();
}

void TProjekti::ListBox3DblClick(QListWidgetItem *item)
{
    const int row = item ? ListBox3->row(item) : -1;
    if (!editingPageShown() || row < 0 || row >= m_scanner.colours().size())
        return;
    const ProjectEntry entry = m_scanner.colours().at(row);
    const QString code = ProjectScanner::colourCode(entry);
    // colourCode takes whatever follows the last '#', so the six characters are checked again
    // before they go to the calculator.
    if (!ProjectScanner::isColourAt(QStringLiteral("#") + code, 0))
        return;
    // The hidden check box is on only while the signal is delivered.
    CheckBox1->setChecked(true);
    EditorOps &ed = m_host.editor();
    ed.setSelStart(entry.position);
    ed.setSelLength(entry.length);
    // The entry is captured by value, so the reply keeps its position and old digits after a
    // rescan replaces the scanner's lists.
    emit colourExchangeRequested(QStringLiteral("#") + code, [this, entry](const QString &digits) {
        replaceColour(entry, digits);
    });
    CheckBox1->setChecked(false);
}

void TProjekti::ListBox4Click(QListWidgetItem *item)
{
    const int row = item ? ListBox4->row(item) : -1;
    const int count = m_host.documentCount();
    if (row < 0 || count == 0)
        return;
    // Example: with 3 documents, a click on row 7, an empty slot, selects index 2, the last
    // document.
    const int tab = row < count ? row : count - 1;
    m_host.setCurrentIndex(tab);
    ListBox4->setCurrentRow(tab);
}

void TProjekti::replaceColour(const ProjectEntry &entry, const QString &digits)
{
    // The lists are not kept up to date while the user types: write the new digits only
    // where the old ones still stand.
    EditorOps &ed = m_host.editor();
    const QString code = ProjectScanner::colourCode(entry);
    // Digits are accepted with or without '#', so "FF0000" becomes "#FF0000".
    const QString colour = digits.startsWith(QLatin1Char('#')) ? digits : QStringLiteral("#") + digits;
    // The size test rejects longer text, since isColourAt reads only the first seven characters.
    // The old digits must still stand at the entry's position.
    if (colour.size() != 7 || !ProjectScanner::isColourAt(colour, 0)
        || ed.Text().mid(entry.position, entry.length) != code)
        return;
    ed.setSelStart(entry.position);
    ed.setSelLength(entry.length);
    // Only the six digits are replaced; the '#' already in the document stays.
    ed.setSelText(colour.mid(1));
    // Rescans so that the lists and positions show the new colour.
    SpeedButton1Click();
}

void TProjekti::setStayOnTop(bool on)
{
    // An unchanged style returns early and avoids the hide that setWindowFlag causes on a visible
    // widget.
    if (bool(windowFlags() & Qt::WindowStaysOnTopHint) == on)
        return;
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    // setWindowFlag hides a visible widget, so it is shown again.
    if (wasVisible)
        show();
}

void TProjekti::closeEvent(QCloseEvent *event)
{
    // The close box hides the window without its stay-on-top style.
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    // Accepting lets the close hide the window; hideEvent then turns the switch off with
    // Origin::Window.
    event->accept();
}

void TProjekti::setVisible(bool visible)
{
    // The window manager keeps a tool window above the window it belongs to, told when the
    // window is mapped; a change of style makes a new native window, so tell it every time.
    QWidget *main = visible ? m_host.window() : nullptr;
    // winId makes this window's native window, so windowHandle is not null when its transient
    // parent is set.
    if (main && main->windowHandle()) {
        winId();
        windowHandle()->setTransientParent(main->windowHandle());
    }
    QWidget::setVisible(visible);
}

// Shown or hidden other than by its switch (the close box, for one): the state follows the
// window, while the menu tick and the settings dialog's label keep what they showed.
void TProjekti::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system and leave the switch alone. The switch is set
    // only when it differs, so a show done by followSwitch changes nothing.
    if (!event->spontaneous() && !m_views.isOn(ViewStates::Switch::ProjectWindow))
        m_views.set(ViewStates::Switch::ProjectWindow, true, ViewStates::Origin::Window);
}

void TProjekti::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous() && m_views.isOn(ViewStates::Switch::ProjectWindow))
        m_views.set(ViewStates::Switch::ProjectWindow, false, ViewStates::Origin::Window);
}

bool TProjekti::event(QEvent *event)
{
    // The long part of a hint goes to the main window's status bar.
    if (event->type() == QEvent::StatusTip) {
        m_host.showStatus(static_cast<QStatusTipEvent *>(event)->tip());
        // The tip is consumed here and goes no further.
        return true;
    }
    return QWidget::event(event);
}
