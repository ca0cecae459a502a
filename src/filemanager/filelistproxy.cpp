/*
 * Filters and sorts the file model for the list. Only rows directly under the chosen folder are
 * tested, and there folders are dropped and file names must match the mask. setMask and setFolder
 * both refilter at once. Sorting keeps folders ahead of files, compares the sort column, and
 * breaks ties by name with a numeric, case-insensitive collator.
 */
#include "filemanager/filelistproxy.h"

#include "filemanager/fileentrytext.h"
#include "filemanager/filelistmodel.h"

FileListProxy::FileListProxy(FileListModel *source, QObject *parent)
    : QSortFilterProxyModel(parent), m_files(source)
{
    // Numeric mode puts file2 before file10.
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    setSourceModel(source);
    setDynamicSortFilter(true);
    // Ancestor rows are kept by filterAcceptsRow itself, not because a descendant matched.
    setRecursiveFilteringEnabled(false);
}

void FileListProxy::setMask(const FileMask &mask)
{
    m_mask = mask;
    invalidateFilter();
}

void FileListProxy::setFolder(const QModelIndex &sourceFolder)
{
    m_folder = sourceFolder;
    invalidateFilter();
}

bool FileListProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // The folders above the shown one must stay, or the view would lose its root.
    if (!m_folder.isValid() || sourceParent != QModelIndex(m_folder))
        return true;
    const QModelIndex index = m_files->index(sourceRow, 0, sourceParent);
    // The model keeps the folders on the way to ones it has shown; the list shows none.
    return !m_files->isDir(index) && m_mask.matches(m_files->fileName(index));
}

bool FileListProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const bool leftDir = m_files->isDir(left), rightDir = m_files->isDir(right);
    // Folder against file decides first. In descending order the view asks lessThan(right, left),
    // and returning rightDir then makes the folder the greater one, so folders lead in both
    // orders.
    if (leftDir != rightDir)
        return sortOrder() == Qt::AscendingOrder ? leftDir : rightDir;
    // Names are read from the column 0 siblings; the Name column falls to the default case and is
    // ordered by byName alone.
    const QModelIndex l = left.siblingAtColumn(0), r = right.siblingAtColumn(0);
    const int byName = m_collator.compare(m_files->fileName(l), m_files->fileName(r));
    int result = 0;
    switch (left.column()) {
    case FileListModel::Size: {
        const qint64 a = m_files->size(l), b = m_files->size(r);
        result = a < b ? -1 : (a > b ? 1 : 0);
        break;
    }
    case FileListModel::Type:
        result = m_collator.compare(m_files->typeName(l), m_files->typeName(r));
        break;
    case FileListModel::Modified: {
        const QDateTime a = m_files->lastModified(l), b = m_files->lastModified(r);
        result = a < b ? -1 : (a > b ? 1 : 0);
        break;
    }
    case FileListModel::Attributes:
        // Attribute strings compare by code unit, so an empty string sorts first and "H" before
        // "R".
        result = QString::compare(FileEntryText::attributes(m_files->fileInfo(l)),
                                  FileEntryText::attributes(m_files->fileInfo(r)));
        break;
    default:
        break;
    }
    // Equal values fall back to the name, so two files of the same size order as "a.txt" before
    // "B.txt".
    return (result != 0 ? result : byName) < 0;
}
