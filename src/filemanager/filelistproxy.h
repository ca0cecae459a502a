#pragma once
// The file list's view of a FileListModel: inside the shown folder only the names that
// match the mask, sorted by the chosen column with folders first.
#include "filemanager/filemask.h"

#include <QCollator>
#include <QPersistentModelIndex>
#include <QSortFilterProxyModel>

class FileListModel;

class FileListProxy : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit FileListProxy(FileListModel *source, QObject *parent = nullptr);

    FileListModel *files() const { return m_files; }
    void setMask(const FileMask &mask);
    FileMask mask() const { return m_mask; }
    // The folder whose files are filtered (a source index).
    void setFolder(const QModelIndex &sourceFolder);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    FileListModel *m_files;
    FileMask m_mask;
    QPersistentModelIndex m_folder;
    QCollator m_collator;
};
