/*
 * Builds the path box and the folder tree and links them. The tree views a FolderRootsProxy over a
 * folders-only QFileSystemModel, with the drive list as its roots, and fillCombo rebuilds the box
 * from the same drives. User choices go out as signals: folderRequested from the box or after a
 * rename, and treeFolderChosen from the tree after a short settle delay. The owner answers with
 * showFolder, which records m_folder, selects it in the tree and refills the box. m_selectingTree
 * and the timer keep the code's own tree selections from coming back as requests.
 */
#include "controls/folderbrowser.h"

#include "controls/hints.h"
#include "controls/named.h"
#include "controls/drivelist.h"
#include "controls/folderpath.h"
#include "controls/folderrootsproxy.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>

namespace {

// The tree's selection must rest this long before it counts, so moving through rows with the keys
// does not request every folder passed.
constexpr int TreeDelayMs = 100;

} // namespace

FolderBrowser::FolderBrowser(QWidget *boxParent, QWidget *treeParent, QObject *parent)
    : QObject(parent), m_roots(new FolderRootsProxy(this)), m_drives(DriveList::drives()),
      m_treeDelay(new QTimer(this))
{
    m_treeDelay->setSingleShot(true);
    m_treeDelay->setInterval(TreeDelayMs);
    connect(m_treeDelay, &QTimer::timeout, this, &FolderBrowser::treeSelectionSettled);

    Combo = named(new QComboBox(boxParent), "Combo");
    Hints::set(Combo, QStringLiteral("Valitse polku|Valitse polku"));
    Combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Combo->setMinimumContentsLength(4);
    Combo->setIconSize(QSize(16, 16));
    // Each item's data is its folder path, and activated fires only when the user chooses an item.
    connect(Combo, &QComboBox::activated, this, [this](int index) {
        const QString path = Combo->itemData(index).toString();
        if (!path.isEmpty())
            emit folderRequested(path);
    });

    Tree = named(new QTreeView(treeParent), "Tree");
    Hints::set(Tree, QStringLiteral("Valitse polku|Valitse polku"));
    Tree->setIndentation(19);
    Tree->setHeaderHidden(true);
    Tree->setUniformRowHeights(true);
    Tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tree->setContextMenuPolicy(Qt::CustomContextMenu);
    Tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Tree->header()->setStretchLastSection(false);
    Tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A tree that is not laid out yet cannot scroll; it does so once it is shown.
    Tree->installEventFilter(this);
    Tree->setModel(m_roots);
    // Read again from the top (a drive came back): the shown folder stays selected, once
    // the model that reset is done with its change.
    connect(
        m_roots, &QAbstractItemModel::modelReset, this,
        [this] {
            if (!m_folder.isEmpty())
                selectInTree(m_folder);
        },
        Qt::QueuedConnection);
    connect(Tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                // Selections made by selectInTree are skipped. A user's selection restarts the
                // timer, so only the last one in a quick run is reported.
                if (!m_selectingTree && current.isValid())
                    m_treeDelay->start();
            });

    buildModel();
}

void FolderBrowser::buildModel()
{
    // reload replaces the whole model. The old one is deleted only once control returns to the
    // event loop, after the proxy has moved to the new one.
    QFileSystemModel *old = m_model;
    m_model = new QFileSystemModel(this);
    m_model->setIconProvider(&m_icons);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_model->setReadOnly(m_readOnly);
    // Loading starts from "/", above every drive, and the filter keeps folders only, without "."
    // and "..".
    m_model->setRootPath(QStringLiteral("/"));
    m_roots->setSourceModel(m_model);
    // The proxy resolves its roots against the new model.
    applyDrives();
    connect(m_model, &QFileSystemModel::fileRenamed, this, &FolderBrowser::folderRenamed);
    // The tree reads folders in the background; keep the current one in sight as they come.
    connect(m_model, &QFileSystemModel::directoryLoaded, this, [this](const QString &path) {
        // The loaded folder matters only when the shown one lies at or under it; for example,
        // loading "/home/" matters for "/home/u/a/".
        if (m_folder.startsWith(FolderPath::withSlash(path)))
            scrollTreeToCurrent();
    });
    if (old)
        old->deleteLater();
}

void FolderBrowser::reload()
{
    // Drives given by setDrives are kept.
    if (!m_ownDrives)
        m_drives = DriveList::drives();
    buildModel();
    fillCombo();
}

void FolderBrowser::setDrives(const QList<DriveList::Drive> &drives)
{
    m_ownDrives = true;
    m_drives = drives;
    // applyDrives resets the tree's model and so loses its selection; the shown folder is selected
    // again below.
    applyDrives();
    fillCombo();
    if (!m_folder.isEmpty())
        selectInTree(m_folder);
}

void FolderBrowser::applyDrives()
{
    QList<FolderRootsProxy::Root> roots;
    for (const DriveList::Drive &d : std::as_const(m_drives))
        roots.append({d.path, d.label, iconOf(d)});
    m_roots->setRoots(roots);
}

QIcon FolderBrowser::iconOf(const DriveList::Drive &drive) const
{
    // The home folder gets the theme's home icon when there is one, else a folder icon.
    if (drive.home)
        return QIcon::fromTheme(QStringLiteral("user-home"), m_icons.icon(QAbstractFileIconProvider::Folder));
    return m_icons.icon(QAbstractFileIconProvider::Drive);
}

void FolderBrowser::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_model->setReadOnly(readOnly);
    Tree->setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                                   : QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
}

QString FolderBrowser::pathOf(const QModelIndex &index) const
{
    return m_roots->filePath(index);
}

QString FolderBrowser::makeFolder(const QString &parent)
{
    const QString base = FolderPath::withSlash(parent);
    const QString first = QStringLiteral("Uusi kansio");
    QString name = first;
    // When "Uusi kansio" and "Uusi kansio (2)" are taken, the loop ends at "Uusi kansio (3)";
    // after 9999 tries it gives up.
    for (int n = 2; QFileInfo::exists(base + name); ++n) {
        if (n > 9999)
            return QString();
        name = QStringLiteral("%1 (%2)").arg(first).arg(n);
    }
    // When the parent is already in the model, making the folder through the model adds its row at
    // once; otherwise the folder is only made on disk.
    const QModelIndex at = m_model->index(FolderPath::withoutSlash(base));
    if (at.isValid()) {
        if (!m_model->mkdir(at, name).isValid())
            return QString();
    } else if (!QDir().mkdir(base + name)) {
        return QString();
    }
    return base + name + QLatin1Char('/');
}

void FolderBrowser::renameInPlace(const QString &folder)
{
    // A drive's own row keeps its name.
    const QModelIndex index = m_roots->indexOf(folder);
    // Besides root rows, every row of a read-only model lacks ItemIsEditable, so nothing opens
    // while renaming is off.
    if (!(m_roots->flags(index) & Qt::ItemIsEditable))
        return;
    Tree->scrollTo(index);
    Tree->setFocus(Qt::OtherFocusReason);
    Tree->edit(index);
}

void FolderBrowser::showFolder(const QString &folder, bool selectTree)
{
    m_folder = FolderPath::withSlash(folder);
    // selectTree is false when the tree itself chose the folder, so the tree's selection is left
    // alone.
    if (selectTree)
        selectInTree(m_folder);
    fillCombo();
}

void FolderBrowser::selectInTree(const QString &folder)
{
    // Stops any delay started by an earlier user selection, so that selection cannot report a
    // folder after this one is shown.
    m_treeDelay->stop();
    const QModelIndex index = m_roots->indexOf(folder);
    // A folder under no root, or not in the model, leaves the tree as it is.
    if (!index.isValid())
        return;
    // While the flag is set, the currentChanged handler ignores this change and starts no timer.
    m_selectingTree = true;
    Tree->setCurrentIndex(index);
    m_selectingTree = false;
    // A drive shown by itself opens, so the tree is more than its list of drives.
    if (!index.parent().isValid())
        Tree->expand(index);
    scrollTreeToCurrent();
}

void FolderBrowser::scrollTreeToCurrent()
{
    // After the pending layout, so the rows read meanwhile are counted.
    QTimer::singleShot(0, this, [this] {
        if (!Tree->currentIndex().isValid())
            return;
        Tree->scrollTo(Tree->currentIndex(), QAbstractItemView::PositionAtCenter);
        // Deep folders would push the tree's lines out at the left; keep them in view.
        Tree->horizontalScrollBar()->setValue(0);
    });
}

void FolderBrowser::treeSelectionSettled()
{
    const QModelIndex current = Tree->currentIndex();
    if (!current.isValid())
        return;
    const QString path = m_roots->filePath(current);
    // Selecting the shown folder again, as selectInTree does, reports nothing.
    if (FolderPath::withSlash(path) != m_folder)
        emit treeFolderChosen(path);
}

void FolderBrowser::fillCombo()
{
    // Keeps the box's signals quiet while its items are rebuilt.
    const QSignalBlocker block(Combo);
    Combo->clear();
    QStringList places;
    for (const DriveList::Drive &d : std::as_const(m_drives))
        places.append(d.path);
    // The longest drive path that holds the folder: with drives "/home/u/" and "/", the folder
    // "/home/u/a/b/" gets "/home/u/".
    const QString root = DriveList::rootOf(m_folder, places);
    int current = -1;
    for (const DriveList::Drive &drive : std::as_const(m_drives)) {
        const QString &place = drive.path;
        Combo->addItem(iconOf(drive), drive.label, place);
        Combo->setItemData(Combo->count() - 1, place, Qt::ToolTipRole);
        if (place == m_folder)
            current = Combo->count() - 1;
        // Only the root drive gets the path below it, and only when the folder is not the drive
        // itself; the deepest item added then becomes current. In the example, "  a" leads to
        // "/home/u/a/" and "    b" to "/home/u/a/b/", which is current.
        if (place != root || place == m_folder)
            continue;
        // The folders on the way from the drive to the current one, indented by depth.
        const QStringList parts =
            m_folder.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        QString path = root;
        for (int depth = 0; depth < parts.size(); ++depth) {
            path += parts.at(depth) + QLatin1Char('/');
            Combo->addItem(m_icons.icon(QAbstractFileIconProvider::Folder),
                           QString(2 * (depth + 1), QLatin1Char(' ')) + parts.at(depth), path);
            Combo->setItemData(Combo->count() - 1, path, Qt::ToolTipRole);
        }
        current = Combo->count() - 1;
    }
    // current stays -1 when no drive holds the folder, and the box then has no selection.
    Combo->setCurrentIndex(current);
    Combo->setToolTip(QDir::toNativeSeparators(m_folder));
}

void FolderBrowser::folderRenamed(const QString &path, const QString &oldName, const QString &newName)
{
    // Only a rename of the shown folder or of one of its ancestors matters: renaming "a" to "c" in
    // "/home/u" moves "/home/u/a/b/" to "/home/u/c/b/".
    const QString oldPath = FolderPath::withSlash(path) + oldName + QLatin1Char('/');
    if (!m_folder.startsWith(oldPath))
        return;
    const QString moved = FolderPath::withSlash(path) + newName + QLatin1Char('/') + m_folder.mid(oldPath.size());
    // After the edit has finished, so the tree is not changed under its editor.
    QTimer::singleShot(0, this, [this, moved] { emit folderRequested(moved); });
}

bool FolderBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Tree && event->type() == QEvent::Show)
        scrollTreeToCurrent();
    // The base result is false, so the tree still gets the event.
    return QObject::eventFilter(watched, event);
}
