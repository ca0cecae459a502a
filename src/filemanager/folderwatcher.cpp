/*
 * Keeps a QFileSystemWatcher on the selected folder and its parent, and turns its reports into
 * folderChanged or parentChanged. watch stops the previous watch and reduces a file path to its
 * folder. It then stores both paths with a trailing slash and adds them through rewatch.
 * directoryChanged compares the reported paths against those stored forms and re-adds watches
 * before emitting.
 */
#include "filemanager/folderwatcher.h"

#include "controls/folderpath.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

FolderWatcher::FolderWatcher(QObject *parent)
    : QObject(parent), m_watcher(new QFileSystemWatcher(this))
{
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &FolderWatcher::directoryChanged);
}

void FolderWatcher::stop()
{
    const QStringList dirs = m_watcher->directories();
    if (!dirs.isEmpty())
        m_watcher->removePaths(dirs);
    m_folder.clear();
    m_parent.clear();
}

void FolderWatcher::watch(const QString &folderOrFile)
{
    stop();
    QString folder = folderOrFile;
    const QFileInfo info(FolderPath::withoutSlash(folderOrFile));
    // A path to an existing file is replaced by its folder; a path that does not exist is kept as
    // given and taken as a folder.
    if (info.exists() && !info.isDir())
        folder = info.absolutePath();
    m_folder = FolderPath::withSlash(folder);
    m_parent = FolderPath::parent(m_folder);
    rewatch(m_folder);
    // When FolderPath::parent gives nothing, only the folder itself is watched.
    if (!m_parent.isEmpty())
        rewatch(m_parent);
}

bool FolderWatcher::isWatching(const QString &folder) const
{
    return m_watcher->directories().contains(FolderPath::withoutSlash(folder));
}

void FolderWatcher::rewatch(const QString &folder)
{
    const QString path = FolderPath::withoutSlash(folder);
    // The check skips paths already watched, so repeated calls add no second watch. It also skips
    // a folder that does not exist, which stays unwatched until a later call finds it.
    if (!m_watcher->directories().contains(path) && QFileInfo(path).isDir())
        m_watcher->addPath(path);
}

void FolderWatcher::directoryChanged(const QString &path)
{
    // The watcher reports paths as they were added, without the slash; adding it makes them
    // comparable with m_folder and m_parent.
    const QString changed = FolderPath::withSlash(path);
    if (changed == m_folder) {
        // The folder may have been removed (the watch is gone then) and made again.
        rewatch(m_folder);
        emit folderChanged(m_folder);
    } else if (changed == m_parent) {
        rewatch(m_parent);
        // A selected folder that was deleted and made again lost its watch.
        rewatch(m_folder);
        // Both signals carry the selected folder, not the path that changed.
        emit parentChanged(m_folder);
    }
}
