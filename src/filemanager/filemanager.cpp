/*
 * Builds the file manager panel inside the host's two regions and keeps its folder box, folder
 * tree and file list on one folder. The constructor builds the controls, the menus and the list
 * model in a fixed order, then sets the filter, the view, the mode and the home folder. m_folder
 * is assigned only in showFolder, which re-roots the model, the proxy and both list views, updates
 * the browser and points the watcher at the new folder. The two list views share one proxy and one
 * selection model, so a selection made in either is seen by the other.
 */
#include "filemanager/filemanager.h"

#include "controls/folderbrowser.h"
#include "controls/folderpath.h"
#include "controls/hints.h"
#include "controls/named.h"
#include "controls/resources.h"
#include "filemanager/filelistmodel.h"
#include "filemanager/filelistproxy.h"
#include "filemanager/filetypes.h"
#include "filemanager/folderwatcher.h"
#include "host/host.h"
#include "host/prompts.h"
#include "settings/settingslines.h"
#include "settings/settingsmodel.h"

#include <QActionGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

QToolButton *smallButton(QWidget *parent, const char *name, const char *icon, const QString &hintText)
{
    // The icon is 16×16 and the button is flat until hovered. The button never takes keyboard
    // focus, so clicking it leaves focus in the list or tree.
    auto *b = named(new QToolButton(parent), name);
    b->setIcon(appIcon(icon));
    b->setIconSize(QSize(16, 16));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    Hints::set(b, hintText);
    return b;
}

} // namespace

// The parent is the host's window, so this object is destroyed with the window. The watcher is a
// child of this object and is created before the body runs, so the connections below have a live
// sender.
FileManager::FileManager(Host &host, Prompts &prompts, SettingsModel &settings)
    : QObject(host.window()), m_host(host), m_prompts(prompts), m_settings(settings),
      m_watcher(new FolderWatcher(this))
{
    setObjectName(QStringLiteral("FileManager"));
    connect(m_watcher, &FolderWatcher::folderChanged, this, &FileManager::folderContentChanged);
    connect(m_watcher, &FolderWatcher::parentChanged, this, &FileManager::parentContentChanged);

    // The order matters: buildMenus attaches its view menu to ToolButton69 from buildFilePart, and
    // buildListModel sets models on ListDetails and ListIcons, which also come from buildFilePart.
    buildFolderPart();
    buildFilePart();
    buildMenus();
    buildListModel();

    // These calls need the built parts: setView checks the menu actions, and setExplorerMode
    // touches m_listModel and PopupMenu1. setFilterIndex runs before the first folder is shown, so
    // the mask is in place when the list first fills.
    setFilterIndex(FileTypes::AllFiles);
    setView(View::Details);
    setExplorerMode(false);
    setFolder(QDir::homePath());

    // The first lambda applies the saved lines when settings are read. The second copies the
    // current state back when settings are written.
    settings.registerLines(
        SettingsModel::Step::FileManager,
        [this](SettingsReader &lines) { applySettings(lines); },
        [this](SettingsFile &) { gatherSettings(); });
}

FileManager::~FileManager()
{
    // The watcher is a child and is only destroyed later, in the QObject destructor. Stopping it
    // here keeps it from signalling into handlers of an object that is already being torn down.
    m_watcher->stop();
}

QWidget *FileManager::mainWidget() const
{
    return m_host.window();
}

// ---------------------------------------------------------------- building

void FileManager::buildFolderPart()
{
    QWidget *panel3 = m_host.region(Host::Region::FileManagerFolders);
    // The region must already have a QVBoxLayout; the cast result is used without a check.
    auto *v = qobject_cast<QVBoxLayout *>(panel3->layout());
    v->setSpacing(1);

    Panel5 = named(new QWidget(panel3), "Panel5");
    Hints::set(Panel5, QStringLiteral("Valitse asema"));
    auto *h = new QHBoxLayout(Panel5);
    h->setContentsMargins(0, 0, 0, 0);
    // The browser builds the drive combo box and the folder tree. This object only places them:
    // the combo in Panel5's row, the tree below it with stretch 1.
    m_browser = new FolderBrowser(Panel5, panel3, this);
    Combo = m_browser->Combo;
    Tree = m_browser->Tree;
    h->addWidget(Combo);
    connect(m_browser, &FolderBrowser::folderRequested, this, &FileManager::setFolder);
    // A folder picked in the tree goes straight to showFolder, without the existence check that
    // setFolder does, and is flagged as coming from the tree.
    connect(m_browser, &FolderBrowser::treeFolderChosen, this,
            [this](const QString &folder) { showFolder(folder, true); });
    connect(Tree, &QWidget::customContextMenuRequested, this, &FileManager::showTreeMenu);

    v->addWidget(Panel5);
    v->addWidget(Tree, 1);
}

void FileManager::buildFilePart()
{
    QWidget *panel4 = m_host.region(Host::Region::FileManagerFiles);
    auto *v = qobject_cast<QVBoxLayout *>(panel4->layout());
    v->setSpacing(1);

    FilterComboBox1 = named(new QComboBox(panel4), "FilterComboBox1");
    Hints::set(FilterComboBox1, QStringLiteral("Valitse tiedostotyyppi|Valitse tiedostotyyppi"));
    FilterComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FilterComboBox1->setMinimumContentsLength(4);
    for (int i = 0; i < FileTypes::count(); ++i)
        FilterComboBox1->addItem(FileTypes::label(i));
    // The labels are longer than the narrow panel; the open list shows them whole.
    FilterComboBox1->view()->setMinimumWidth(FilterComboBox1->view()->sizeHintForColumn(0) + 24);
    connect(FilterComboBox1, &QComboBox::currentIndexChanged, this, &FileManager::FilterComboBox1Change);

    Panel34 = named(new QWidget(panel4), "Panel34");
    auto *row = new QHBoxLayout(Panel34);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    SpeedButton16 = smallButton(Panel34, "SpeedButton16", "explorer",
                                QStringLiteral("Resurssienhallinta|Resurssienhallinta"));
    SpeedButton21 = smallButton(Panel34, "SpeedButton21", "filemanager",
                                QStringLiteral("Zentrel light - tiedostonhallinta|Zentrel light - tiedostonhallinta"));
    // Only the explorer-mode button is shown at first; setExplorerMode switches SpeedButton16,
    // SpeedButton21 and ToolBar4 between the two modes.
    SpeedButton21->hide();
    ToolButton72 = smallButton(Panel34, "ToolButton72", "up",
                               QStringLiteral("Ylempi kansio|Siirry ylempään kansioon"));
    ToolBar4 = named(new QToolBar(Panel34), "ToolBar4");
    ToolBar4->setIconSize(QSize(16, 16));
    ToolBar4->setMovable(false);
    ToolBar4->setFloatable(false);
    ToolBar4->setStyleSheet(QStringLiteral("QToolBar { border: none; padding: 0px; spacing: 0px; }"));
    ToolButton68 = smallButton(ToolBar4, "ToolButton68", "newfolder",
                               QStringLiteral("Uusi kansio|Luo uusi kansio"));
    ToolButton69 = smallButton(ToolBar4, "ToolButton69", "views", QStringLiteral("Näkymät|Näkymät"));
    ToolButton69->setPopupMode(QToolButton::MenuButtonPopup);
    ToolButton70 = smallButton(ToolBar4, "ToolButton70", "refresh",
                               QStringLiteral("Päivitä|Päivitä tiedot"));
    ToolBar4->addWidget(ToolButton68);
    ToolBar4->addWidget(ToolButton69);
    ToolBar4->addSeparator();
    ToolBar4->addWidget(ToolButton70);
    ToolBar4->hide();
    row->addWidget(SpeedButton16);
    row->addWidget(SpeedButton21);
    row->addWidget(ToolButton72);
    row->addWidget(ToolBar4);
    row->addStretch(1);
    connect(SpeedButton16, &QToolButton::clicked, this, &FileManager::SpeedButton16Click);
    connect(SpeedButton21, &QToolButton::clicked, this, &FileManager::SpeedButton21Click);
    connect(ToolButton72, &QToolButton::clicked, this, &FileManager::ToolButton72Click);
    connect(ToolButton68, &QToolButton::clicked, this, &FileManager::CreateFolder);
    connect(ToolButton69, &QToolButton::clicked, this, &FileManager::ToolButton69Click);
    connect(ToolButton70, &QToolButton::clicked, this, &FileManager::ToolButton70Click);

    List = named(new QStackedWidget(panel4), "List");
    Hints::set(List, QStringLiteral("Valitse tiedosto|Valitse tiedosto"));
    ListDetails = named(new QTableView(List), "ListDetails");
    ListDetails->setShowGrid(true);
    ListDetails->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListDetails->setSelectionMode(QAbstractItemView::SingleSelection);
    ListDetails->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListDetails->setWordWrap(false);
    ListDetails->setTextElideMode(Qt::ElideRight);
    ListDetails->verticalHeader()->hide();
    ListDetails->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of one font line plus 4 pixels. For a font 15 pixels high, every
    // row is 19 pixels.
    ListDetails->verticalHeader()->setDefaultSectionSize(ListDetails->fontMetrics().height() + 4);
    ListDetails->horizontalHeader()->setHighlightSections(false);
    ListDetails->horizontalHeader()->setSectionsMovable(false);
    ListDetails->setIconSize(QSize(16, 16));
    ListIcons = named(new QListView(List), "ListIcons");
    ListIcons->setSelectionMode(QAbstractItemView::SingleSelection);
    ListIcons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListIcons->setResizeMode(QListView::Adjust);
    ListIcons->setMovement(QListView::Static);
    ListIcons->setUniformItemSizes(false);
    // Both views get the same setup. The event filter turns Return into opening, a double click
    // opens the selected file, and a right click shows the list menu at that view's position.
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(ListDetails),
                                    static_cast<QAbstractItemView *>(ListIcons)}) {
        Hints::set(view, QStringLiteral("Valitse tiedosto|Valitse tiedosto"));
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        view->installEventFilter(this);
        connect(view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &) {
            OpenFromList();
        });
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint &pos) { showListMenu(view, pos); });
    }
    // Details is page 0 of the stack and icons page 1; setView picks one with setCurrentWidget,
    // not by number.
    List->addWidget(ListDetails);
    List->addWidget(ListIcons);

    v->addWidget(FilterComboBox1);
    v->addWidget(Panel34);
    v->addWidget(List, 1);
}

void FileManager::buildMenus()
{
    PopupMenu14 = named(new QMenu(mainWidget()), "PopupMenu14");
    // A new QActionGroup is exclusive, so at most one view item is checked at a time.
    auto *views = new QActionGroup(this);
    auto viewItem = [&](const char *name, const QString &caption, View view) {
        auto *a = named(new QAction(caption, PopupMenu14), name);
        a->setCheckable(true);
        views->addAction(a);
        PopupMenu14->addAction(a);
        connect(a, &QAction::triggered, this, [this, view] { setView(view); });
        return a;
    };
    // setView checks the matching item itself, so the menu and ToolButton69's cycling stay in
    // step.
    Suuretkuvakkeet1 = viewItem("Suuretkuvakkeet1", QStringLiteral("&Suuret kuvakkeet"), View::LargeIcons);
    Pienetkuvakkeet1 = viewItem("Pienetkuvakkeet1", QStringLiteral("&Pienet kuvakkeet"), View::SmallIcons);
    Luettelo1 = viewItem("Luettelo1", QStringLiteral("&Luettelo"), View::List);
    Tiedot1 = viewItem("Tiedot1", QStringLiteral("&Tiedot"), View::Details);
    ToolButton69->setMenu(PopupMenu14);

    PopupMenu1 = named(new QMenu(mainWidget()), "PopupMenu1");
    auto item = [this](QMenu *menu, const char *name, const QString &caption, const char *icon,
                       void (FileManager::*handler)()) {
        auto *a = named(new QAction(caption, menu), name);
        // Items without an icon, such as the rename item, pass nullptr.
        if (icon)
            a->setIcon(appIcon(icon));
        menu->addAction(a);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    Avaa1 = item(PopupMenu1, "Avaa1", QStringLiteral("&Avaa editorissa"), "open", &FileManager::Avaa1Click);
    Avaauudellasivulla1 = item(PopupMenu1, "Avaauudellasivulla1", QStringLiteral("Avaa &uudella sivulla"),
                               "new", &FileManager::Avaauudellasivulla1Click);
    PopupMenu1->addSeparator();
    Avaasivulla1 = item(PopupMenu1, "Avaasivulla1", QStringLiteral("Avaa &Zentrelin selaimessa"),
                        "previewpage", &FileManager::Avaasivulla1Click);
    Avaaselaimessa1 = item(PopupMenu1, "Avaaselaimessa1", QStringLiteral("Avaa &selaimessa"), "web",
                           &FileManager::Avaaselaimessa1Click);
    QAction *explorerSeparator = PopupMenu1->addSeparator();
    // setExplorerMode finds this separator by its object name, because it has no member pointer.
    explorerSeparator->setObjectName(QStringLiteral("ExplorerSeparator"));
    Nimeauudelleen1 = item(PopupMenu1, "Nimeauudelleen1", QStringLiteral("&Nimeä uudelleen"), nullptr,
                           &FileManager::RenameSelected);
    Uusikansio1 = item(PopupMenu1, "Uusikansio1", QStringLiteral("Uusi &kansio..."), "newfolder",
                       &FileManager::CreateFolder);
    Paivita1 = item(PopupMenu1, "Paivita1", QStringLiteral("&Päivitä"), "refresh",
                    &FileManager::ToolButton70Click);
    // The file actions are enabled each time the menu opens, and only when a file is selected. The
    // new-folder and refresh items stay enabled either way.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] {
        const bool file = !SelectedFile().isEmpty();
        for (QAction *a : {Avaa1, Avaauudellasivulla1, Avaasivulla1, Avaaselaimessa1, Nimeauudelleen1})
            a->setEnabled(file);
    });

    FolderMenu = named(new QMenu(mainWidget()), "FolderMenu");
    Uusikansio2 = item(FolderMenu, "Uusikansio2", QStringLiteral("Uusi &kansio..."), "newfolder",
                       &FileManager::CreateFolder);
    Nimeauudelleen2 = named(new QAction(QStringLiteral("&Nimeä uudelleen"), FolderMenu), "Nimeauudelleen2");
    FolderMenu->addAction(Nimeauudelleen2);
    // Rename works on the tree's current row, and only when there is one; showTreeMenu makes the
    // clicked row current first.
    connect(Nimeauudelleen2, &QAction::triggered, this, [this] {
        if (Tree->currentIndex().isValid())
            Tree->edit(Tree->currentIndex());
    });
    FolderMenu->addSeparator();
    Paivita2 = item(FolderMenu, "Paivita2", QStringLiteral("&Päivitä"), "refresh",
                    &FileManager::ToolButton70Click);
}

void FileManager::buildListModel()
{
    // This also runs on refresh. The old model and proxy are kept until the views hold the new
    // ones, and only then deleted.
    FileListModel *oldModel = m_listModel;
    FileListProxy *oldProxy = m_listProxy;
    m_listModel = new FileListModel(this);
    m_listModel->setIconProvider(&m_icons);
    m_listModel->setFilter(QDir::Files | QDir::NoDotAndDotDot);
    m_listModel->setReadOnly(!m_explorer);
    m_listProxy = new FileListProxy(m_listModel, this);
    if (oldProxy)
        m_listProxy->setMask(oldProxy->mask());

    ListDetails->setModel(m_listProxy);
    ListIcons->setModel(m_listProxy);
    // One selection for both views, so changing the view keeps the selected file.
    QItemSelectionModel *oldIcons = ListIcons->selectionModel();
    ListIcons->setSelectionModel(ListDetails->selectionModel());
    // The view's own selection model, which setModel just created for the new model, is freed
    // here, before the view switches to the shared one.
    delete oldIcons;
    ListIcons->setModelColumn(0);

    QHeaderView *header = ListDetails->horizontalHeader();
    // The widths go by column number, so ColumnCount must not be greater than the five entries
    // here.
    const int widths[] = {120, 60, 120, 120, 60};
    for (int c = 0; c < FileListModel::ColumnCount; ++c)
        header->resizeSection(c, widths[c]);
    // By name at first; a refresh keeps the order the user chose.
    if (oldProxy)
        ListDetails->sortByColumn(header->sortIndicatorSection(), header->sortIndicatorOrder());
    else
        ListDetails->sortByColumn(FileListModel::Name, Qt::AscendingOrder);
    // Enabling sorting after sortByColumn sorts by the indicator just set, so the order stays the
    // same.
    ListDetails->setSortingEnabled(true);
    if (oldProxy)
        oldProxy->deleteLater();
    if (oldModel)
        oldModel->deleteLater();
}

// ---------------------------------------------------------------- folder

void FileManager::setFolder(const QString &folder)
{
    // A missing folder falls back to its nearest existing ancestor, or to the home folder.
    showFolder(FolderPath::existingOrAncestor(folder, QDir::homePath()), false);
}

void FileManager::showFolder(const QString &folder, bool fromTree)
{
    // m_folder always ends in the slash, while the model takes the path without it. For example,
    // "/home/a" gives m_folder "/home/a/" and path "/home/a".
    m_folder = FolderPath::withSlash(folder);
    const QString path = FolderPath::withoutSlash(m_folder);

    const QModelIndex source = m_listModel->setRootPath(path);
    // The proxy gets the source index so its filter knows which folder's rows to show. The root
    // must be mapped only after this, because the folder's own row has to pass the new filter.
    m_listProxy->setFolder(source);
    const QModelIndex root = m_listProxy->mapFromSource(source);
    // The selection is cleared first, so a file from the previous folder is not left selected
    // under the new root.
    ListDetails->selectionModel()->clear();
    ListDetails->setRootIndex(root);
    ListIcons->setRootIndex(root);

    // The second argument is true unless the request came from the tree.
    m_browser->showFolder(m_folder, !fromTree);
    m_watcher->watch(m_folder);
    // At a top folder FolderPath::parent is empty, and the up button is disabled.
    ToolButton72->setEnabled(!FolderPath::parent(m_folder).isEmpty());
    emit folderChanged(m_folder);
}

// ---------------------------------------------------------------- watching

void FileManager::folderContentChanged(const QString &folder)
{
    // The check is on the text, so a report only matches when written like m_folder, with the
    // final slash.
    if (folder != m_folder)
        return;
    const QFileInfo info(FolderPath::withoutSlash(folder));
    if (info.isDir()) {
        // The models follow the content themselves; make sure the watch stays.
        m_watcher->watch(m_folder);
        return;
    }
    // Gone, or a file took its name: the nearest folder that is left.
    setFolder(FolderPath::parent(folder));
}

void FileManager::parentContentChanged(const QString &folder)
{
    if (folder != m_folder)
        return;
    // The folder's parent changed: only a shown folder that has been removed or replaced by a file
    // makes the panel move up.
    if (!QFileInfo(FolderPath::withoutSlash(folder)).isDir())
        setFolder(FolderPath::parent(folder));
}

// ---------------------------------------------------------------- filter and views

int FileManager::filterIndex() const
{
    return FilterComboBox1->currentIndex();
}

void FileManager::setFilterIndex(int index)
{
    // Out-of-range numbers, −1 among them, leave the filter as it is.
    if (index < 0 || index >= FileTypes::count())
        return;
    // When the index is already current, setCurrentIndex would not emit currentIndexChanged, so
    // the handler is called directly. Either way the mask is applied again.
    if (FilterComboBox1->currentIndex() == index)
        FilterComboBox1Change();
    else
        FilterComboBox1->setCurrentIndex(index);
}

FileMask FileManager::mask() const
{
    return m_listProxy->mask();
}

void FileManager::FilterComboBox1Change()
{
    // Each call builds the mask for the current index and replaces the proxy's mask.
    m_listProxy->setMask(FileMask(FileTypes::mask(FilterComboBox1->currentIndex())));
}

void FileManager::setView(View view)
{
    m_view = view;
    Suuretkuvakkeet1->setChecked(view == View::LargeIcons);
    Pienetkuvakkeet1->setChecked(view == View::SmallIcons);
    Luettelo1->setChecked(view == View::List);
    Tiedot1->setChecked(view == View::Details);
    // Details only switches the stack page; the icon view keeps whatever layout it had.
    if (view == View::Details) {
        List->setCurrentWidget(ListDetails);
        return;
    }
    ListIcons->setWrapping(true);
    switch (view) {
    case View::LargeIcons:
        ListIcons->setViewMode(QListView::IconMode);
        ListIcons->setIconSize(QSize(32, 32));
        {
            // Room under the icon for a name of a dozen characters, on two lines at most.
            const QFontMetrics fm = ListIcons->fontMetrics();
            // The width is 13 average characters plus 8 pixels, but at least 75; the height is the
            // 32-pixel icon, two text lines and 12 pixels. With a 7-pixel average and 16-pixel
            // line spacing: 99 by 76.
            ListIcons->setGridSize(QSize(std::max(75, fm.averageCharWidth() * 13 + 8),
                                         32 + 2 * fm.lineSpacing() + 12));
        }
        ListIcons->setWordWrap(true);
        ListIcons->setFlow(QListView::LeftToRight);
        break;
    case View::SmallIcons:
        ListIcons->setViewMode(QListView::ListMode);
        ListIcons->setIconSize(QSize(16, 16));
        ListIcons->setGridSize(QSize());
        ListIcons->setWordWrap(false);
        ListIcons->setFlow(QListView::LeftToRight);
        ListIcons->setWrapping(true);
        break;
    default:
        ListIcons->setViewMode(QListView::ListMode);
        ListIcons->setIconSize(QSize(16, 16));
        ListIcons->setGridSize(QSize());
        ListIcons->setWordWrap(false);
        // The list view fills columns top to bottom and wraps to a new column, while small icons
        // fill rows left to right.
        ListIcons->setFlow(QListView::TopToBottom);
        ListIcons->setWrapping(true);
        break;
    }
    ListIcons->setMovement(QListView::Static);
    List->setCurrentWidget(ListIcons);
}

void FileManager::ToolButton69Click()
{
    // Cycles Details, large icons, small icons, list, then back to Details.
    switch (m_view) {
    case View::Details: setView(View::LargeIcons); break;
    case View::LargeIcons: setView(View::SmallIcons); break;
    case View::SmallIcons: setView(View::List); break;
    case View::List: setView(View::Details); break;
    }
}
