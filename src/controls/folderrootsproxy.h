#pragma once
// The folder tree with several roots over one QFileSystemModel: each top-level row is a root
// folder (the home folder, the drives) with its own label and icon, and below it the model's
// folders as they are. A folder inside two roots (the home folder is also under "/") has a
// row under each; looked up by path it is found under the deepest root that holds it.
// One column: the folder's name.
#include <QAbstractProxyModel>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPersistentModelIndex>

class QFileSystemModel;

class FolderRootsProxy : public QAbstractProxyModel
{
    Q_OBJECT
public:
    struct Root {
        QString path;
        QString label;
        QIcon icon;
    };

    explicit FolderRootsProxy(QObject *parent = nullptr);
    ~FolderRootsProxy() override;

    // The source must be a QFileSystemModel.
    void setSourceModel(QAbstractItemModel *source) override;
    QFileSystemModel *fileSystemModel() const;
    // The roots in their order; a root whose folder does not exist is left out.
    void setRoots(const QList<Root> &roots);
    // The roots shown, as top-level rows.
    QStringList rootPaths() const;

    // The row of a folder under the deepest root that holds it; invalid when none does.
    QModelIndex indexOf(const QString &path) const;
    QString filePath(const QModelIndex &index) const;
    // The top-level row an index lies under, -1 for an invalid index.
    int rootRow(const QModelIndex &index) const;
    // The row of a source index under the given root, invalid when that root does not hold it.
    QModelIndex mapFromSource(const QModelIndex &source, int root) const;

    QModelIndex mapToSource(const QModelIndex &proxy) const override;
    QModelIndex mapFromSource(const QModelIndex &source) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &index) const override;
    QModelIndex buddy(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // The parent of a non-top-level row: which root it lies under and its source parent.
    struct Parent {
        int root;
        QPersistentModelIndex source;
    };
    struct Shown {
        Root root;
        QPersistentModelIndex source;
    };

    Parent *parentFor(int root, const QModelIndex &sourceParent) const;
    // The top-level rows whose root is index itself or one of its ancestors.
    QList<int> rootsHolding(const QModelIndex &source) const;
    // The row of source under root, which holds it.
    QModelIndex rowUnder(int root, const QModelIndex &source) const;
    bool rootsWithin(const QModelIndex &parent, int first, int last) const;
    int hiddenRows(int root, const QModelIndex &sourceParent) const;
    int toSourceRow(int root, const QModelIndex &sourceParent, int row) const;
    int toProxyRow(int root, const QModelIndex &sourceParent, int row) const;
    void resolveRoots();
    void restoreRoots();
    void clearParents();
    bool quiet() const { return m_resetting || m_removingRoot; }

    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    void sourceRowsInserted(const QModelIndex &parent, int first, int last);
    void sourceRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void sourceRowsRemoved(const QModelIndex &parent, int first, int last);
    void sourceLayoutAboutToBeChanged();
    void sourceLayoutChanged();
    void sourceAboutToBeReset();
    void sourceReset();

    QList<Root> m_roots;
    QList<Shown> m_shown;
    mutable QHash<std::pair<int, const void *>, Parent *> m_parents;
    QList<QMetaObject::Connection> m_connections;
    // Source changes seen while this model resets itself are covered by the reset.
    bool m_resetting = false;
    bool m_sourceResetting = false;
    // A removal that takes a root with it resets the model instead.
    bool m_removingRoot = false;
    // A source insertion or removal told root by root: under the roots in hidden, the
    // rows first..last of parent are not there yet (insertion) or no more (removal), so
    // each root sees its own change on its own.
    struct Change {
        QModelIndex parent;
        int first = 0;
        int last = -1;
        QList<int> hidden;
    };
    Change m_change;
    bool m_layoutPending = false;
    struct Saved {
        QModelIndex proxy;
        int root;
        QPersistentModelIndex source;
    };
    QList<Saved> m_layoutSaved;
};
