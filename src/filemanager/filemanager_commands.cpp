// The file manager's commands: buttons, the list's menu and keys, and the settings.
#include "filemanager/filemanager.h"

#include "controls/folderbrowser.h"
#include "controls/folderpath.h"
#include "filemanager/filelistmodel.h"
#include "filemanager/filelistproxy.h"
#include "filemanager/folderwatcher.h"
#include "host/host.h"
#include "host/prompts.h"
#include "settings/settingslines.h"
#include "settings/settingsmodel.h"

#include <QDir>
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

// ---------------------------------------------------------------- buttons

void FileManager::ToolButton72Click()
{
    // At a top folder the parent is empty and nothing happens.
    const QString parent = FolderPath::parent(m_folder);
    if (!parent.isEmpty())
        setFolder(parent);
}

void FileManager::ToolButton70Click()
{
    // Folder, selection and tree expansion are saved first, because reloading the browser and
    // rebuilding the list model reset them.
    const QString folder = m_folder;
    const QString selected = SelectedFile();
    const bool expanded = Tree->isExpanded(Tree->currentIndex());
    m_browser->reload();
    buildListModel();
    setFolder(folder);
    if (expanded)
        Tree->expand(Tree->currentIndex());
    if (!selected.isEmpty())
        QTimer::singleShot(0, this, [this, selected] { selectFile(selected); });
}

void FileManager::setExplorerMode(bool on)
{
    m_explorer = on;
    m_browser->setReadOnly(!on);
    m_listModel->setReadOnly(!on);
    // In explorer mode a name is edited with the edit key or by clicking an item that is already
    // selected.
    const auto triggers = on ? QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked
                             : QAbstractItemView::NoEditTriggers;
    ListDetails->setEditTriggers(triggers);
    ListIcons->setEditTriggers(triggers);
    ToolBar4->setVisible(on);
    SpeedButton16->setVisible(!on);
    SpeedButton21->setVisible(on);
    // The explorer-only items are found by pointer, and their separator by its name.
    for (QAction *a : PopupMenu1->actions())
        if (a == Nimeauudelleen1 || a == Uusikansio1 || a == Paivita1
            || a->objectName() == QLatin1String("ExplorerSeparator"))
            a->setVisible(on);
}

void FileManager::SpeedButton16Click()
{
    setExplorerMode(true);
}

void FileManager::SpeedButton21Click()
{
    setExplorerMode(false);
}

void FileManager::CreateFolder()
{
    // No watching while the folder is made; our own change needs no report.
    m_watcher->stop();
    // makeFolder returns an empty string when no folder is made. The watch is set again only on
    // that failure path; on success, setFolder sets it through showFolder.
    const QString made = m_browser->makeFolder(m_folder);
    if (made.isEmpty()) {
        m_prompts.error(mainWidget(), QStringLiteral("Kansiota ei voi luoda."));
        m_watcher->watch(m_folder);
        return;
    }
    setFolder(made);
    // The new folder becomes the shown one before its name is edited in place.
    m_browser->renameInPlace(made);
}

void FileManager::RenameSelected()
{
    QAbstractItemView *view = m_view == View::Details ? static_cast<QAbstractItemView *>(ListDetails)
                                                      : static_cast<QAbstractItemView *>(ListIcons);
    const QModelIndex current = view->currentIndex();
    // Renaming needs explorer mode and a current item, and always edits column 0, the name.
    if (m_explorer && current.isValid())
        view->edit(current.siblingAtColumn(0));
}

// ---------------------------------------------------------------- the list's files

QString FileManager::SelectedFile() const
{
    // ListIcons shares this selection model, so this finds a selection made in either view.
    // Selecting whole rows gives one index per column, hence column 0 of the first.
    const QModelIndexList selected = ListDetails->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return QString();
    const QModelIndex source = m_listProxy->mapToSource(selected.first().siblingAtColumn(0));
    QString path = m_listModel->filePath(source);
    if (m_listModel->isDir(source))
        path = FolderPath::withSlash(path);
    return path;
}

bool FileManager::selectFile(const QString &path)
{
    // Paths outside the shown folder, or hidden by the mask, map to an invalid index or to another
    // parent, and are refused.
    const QModelIndex source = m_listModel->index(path);
    const QModelIndex index = m_listProxy->mapFromSource(source);
    if (!index.isValid() || index.parent() != ListDetails->rootIndex())
        return false;
    ListDetails->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}

QStringList FileManager::listedFiles() const
{
    QStringList names;
    const QModelIndex root = ListDetails->rootIndex();
    if (!root.isValid())
        return names;
    // Names are read from column 0 of the proxy, so they come in its sorted order and only for
    // files that pass the mask.
    for (int r = 0; r < m_listProxy->rowCount(root); ++r)
        names.append(m_listProxy->index(r, 0, root).data().toString());
    return names;
}

void FileManager::Avaa1Click()
{
    // With nothing selected the path is empty; the menu keeps this item disabled then.
    m_host.openFile(SelectedFile(), false);
}

void FileManager::Avaauudellasivulla1Click()
{
    m_host.openFile(SelectedFile(), true);
}

void FileManager::Avaasivulla1Click()
{
    const QString file = SelectedFile();
    if (!file.isEmpty())
        emit showInPreviewRequested(file);
}

void FileManager::Avaaselaimessa1Click()
{
    const QString file = SelectedFile();
    if (!file.isEmpty())
        emit browserRequested(file);
}

void FileManager::OpenFromList()
{
    // Opens the file at once, or first shows it when preview before opening is on.
    emit fileChosen(SelectedFile());
}

// ---------------------------------------------------------------- menus and keys

void FileManager::showListMenu(QWidget *view, const QPoint &pos)
{
    auto *itemView = qobject_cast<QAbstractItemView *>(view);
    const QModelIndex at = itemView ? itemView->indexAt(pos) : QModelIndex();
    // A right click on an item selects it first, so the menu acts on that file. On empty space the
    // selection stays as it was.
    if (at.isValid())
        itemView->selectionModel()->setCurrentIndex(
            at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    PopupMenu1->popup(view->mapToGlobal(pos));
}

void FileManager::showTreeMenu(const QPoint &pos)
{
    // In the simple mode the tree has no menu of its own; the position is handed on through
    // viewMenuRequested.
    const QPoint global = Tree->viewport()->mapToGlobal(pos);
    if (!m_explorer) {
        emit viewMenuRequested(global);
        return;
    }
    const QModelIndex at = Tree->indexAt(pos);
    if (at.isValid())
        Tree->setCurrentIndex(at);
    // A drive's own row keeps its name.
    Nimeauudelleen2->setEnabled(Tree->model()->flags(Tree->currentIndex()) & Qt::ItemIsEditable);
    FolderMenu->popup(global);
}

bool FileManager::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && (watched == ListDetails || watched == ListIcons)) {
        auto *key = static_cast<QKeyEvent *>(event);
        // An open rename editor takes its own Return; this is the list's.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            OpenFromList();
            // Returning true consumes the key, so the view does not handle Return as well.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------- settings

void FileManager::applySettings(SettingsReader &lines)
{
    // A filter line without a number stops applying and leaves the panel as it is.
    setFilterIndex(lines.number(SettingsLines::FileManagerFilter));
    setFolder(lines.line(SettingsLines::FileManagerFolder));
}

void FileManager::gatherSettings()
{
    SettingsFile &settings = m_settings.file();
    settings.setLine(SettingsLines::FileManagerFolder, m_folder);
    // Saves the shown folder, with its slash, and the filter's index, which applySettings reads
    // back.
    settings.setNumber(SettingsLines::FileManagerFilter, filterIndex());
}
