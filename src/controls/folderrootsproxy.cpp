/*
 * Presents folders of a QFileSystemModel as the top-level rows of a one-column tree, each with the
 * source's own subtree below it. Top-level rows map to entries of m_shown. Deeper rows carry a
 * Parent record, which parentFor makes on demand and m_parents owns until the next reset, so
 * mapping back needs only the record and the row. Source row insertions and removals are passed on
 * root by root, with m_change hiding the changed rows from roots not yet told. Removing a root's
 * folder, resetting the source or calling setRoots resets the whole model instead. No rows exist
 * until setSourceModel has given a source and setRoots the roots.
 */
#include "controls/folderrootsproxy.h"

#include "controls/folderpath.h"

#include <QFileInfo>
#include <QFileSystemModel>

// A top-level row carries no pointer; any other row points to its Parent, which names the
// root it lies under and its source parent. The same source folder can so have a row under
// each root that holds it.

FolderRootsProxy::FolderRootsProxy(QObject *parent)
    : QAbstractProxyModel(parent)
{
}

// The Parent records are owned here; clearParents also frees them on each reset.
FolderRootsProxy::~FolderRootsProxy()
{
    qDeleteAll(m_parents);
}

QFileSystemModel *FolderRootsProxy::fileSystemModel() const
{
    return qobject_cast<QFileSystemModel *>(sourceModel());
}

void FolderRootsProxy::setSourceModel(QAbstractItemModel *source)
{
    // Only a QFileSystemModel is accepted, since paths are looked up through it.
    Q_ASSERT(!source || qobject_cast<QFileSystemModel *>(source));
    beginResetModel();
    // While this is set, sourceAboutToBeReset opens no second reset inside this one.
    m_resetting = true;
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    // A pending row change and a saved layout belong to the old source, so they are dropped.
    m_change = Change();
    m_layoutSaved.clear();
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        m_connections = {
            connect(source, &QAbstractItemModel::dataChanged, this, &FolderRootsProxy::sourceDataChanged),
            connect(source, &QAbstractItemModel::rowsInserted, this, &FolderRootsProxy::sourceRowsInserted),
            connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                    &FolderRootsProxy::sourceRowsAboutToBeRemoved),
            connect(source, &QAbstractItemModel::rowsRemoved, this, &FolderRootsProxy::sourceRowsRemoved),
            connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this,
                    &FolderRootsProxy::sourceLayoutAboutToBeChanged),
            connect(source, &QAbstractItemModel::layoutChanged, this, &FolderRootsProxy::sourceLayoutChanged),
            connect(source, &QAbstractItemModel::modelAboutToBeReset, this,
                    &FolderRootsProxy::sourceAboutToBeReset),
            connect(source, &QAbstractItemModel::modelReset, this, &FolderRootsProxy::sourceReset),
        };
    }
    resolveRoots();
    m_resetting = false;
    endResetModel();
}

void FolderRootsProxy::setRoots(const QList<Root> &roots)
{
    beginResetModel();
    m_resetting = true;
    m_roots = roots;
    resolveRoots();
    m_resetting = false;
    endResetModel();
}

QStringList FolderRootsProxy::rootPaths() const
{
    QStringList paths;
    for (const Shown &s : m_shown)
        paths.append(s.root.path);
    return paths;
}

void FolderRootsProxy::resolveRoots()
{
    // Looking a path up makes the source insert its rows; this model resets meanwhile.
    clearParents();
    m_shown.clear();
    QFileSystemModel *model = fileSystemModel();
    if (!model)
        return;
    // Roots whose path is not in the model are left out, so m_shown can be shorter than m_roots;
    // restoreRoots relies on that difference.
    for (const Root &root : std::as_const(m_roots)) {
        const QModelIndex source = model->index(FolderPath::withoutSlash(root.path));
        if (source.isValid())
            m_shown.append({root, QPersistentModelIndex(source)});
    }
}

void FolderRootsProxy::clearParents()
{
    qDeleteAll(m_parents);
    m_parents.clear();
}

FolderRootsProxy::Parent *FolderRootsProxy::parentFor(int root, const QModelIndex &sourceParent) const
{
    // A folder's source index points to its own node, which lives as long as the folder
    // is in the model; a node made anew at a freed address takes over the old entry.
    Parent *&p = m_parents[{root, sourceParent.internalPointer()}];
    if (!p)
        p = new Parent{root, QPersistentModelIndex(sourceParent)};
    else if (p->source != sourceParent)
        p->source = QPersistentModelIndex(sourceParent);
    return p;
}

// Walks from source up to the top and collects each shown root it meets, so the deepest comes
// first. A root equal to source itself is included. With roots "/" (0) and "/home/u/" (1),
// "/home/u/a" gives [1, 0].
QList<int> FolderRootsProxy::rootsHolding(const QModelIndex &source) const
{
    QList<int> rows;
    for (QModelIndex at = source; at.isValid(); at = at.parent())
        for (int r = 0; r < m_shown.size(); ++r)
            if (m_shown.at(r).source == at)
                rows.append(r);
    return rows;
}

bool FolderRootsProxy::rootsWithin(const QModelIndex &parent, int first, int last) const
{
    for (const Shown &s : m_shown) {
        // A root whose folder is already gone counts as inside the range, so the caller resets.
        if (!s.source.isValid())
            return true;
        for (QModelIndex at = s.source; at.isValid(); at = at.parent())
            if (at.parent() == parent && at.row() >= first && at.row() <= last)
                return true;
    }
    return false;
}

// During an insert or a removal, the roots in m_change.hidden do not see rows first..last under
// m_change.parent: for them these rows are not yet inserted, or already removed.
int FolderRootsProxy::hiddenRows(int root, const QModelIndex &sourceParent) const
{
    if (!m_change.hidden.contains(root) || sourceParent != m_change.parent)
        return 0;
    return m_change.last - m_change.first + 1;
}

int FolderRootsProxy::toSourceRow(int root, const QModelIndex &sourceParent, int row) const
{
    const int hidden = hiddenRows(root, sourceParent);
    // With rows 2 to 4 hidden, proxy row 2 is source row 5.
    return hidden && row >= m_change.first ? row + hidden : row;
}

int FolderRootsProxy::toProxyRow(int root, const QModelIndex &sourceParent, int row) const
{
    const int hidden = hiddenRows(root, sourceParent);
    if (!hidden || row < m_change.first)
        return row;
    // With rows 2 to 4 hidden, source rows 2 to 4 have no proxy row, and source row 6 is proxy row
    // 3.
    return row <= m_change.last ? -1 : row - hidden;
}

int FolderRootsProxy::rootRow(const QModelIndex &index) const
{
    if (!index.isValid())
        return -1;
    // A top-level row is its own root number.
    if (!index.internalPointer())
        return index.row();
    return static_cast<const Parent *>(index.internalPointer())->root;
}

QModelIndex FolderRootsProxy::indexOf(const QString &path) const
{
    QFileSystemModel *model = fileSystemModel();
    if (!model)
        return QModelIndex();
    // The row comes from mapFromSource, which picks the deepest root holding the folder.
    return mapFromSource(model->index(FolderPath::withoutSlash(path)));
}

QString FolderRootsProxy::filePath(const QModelIndex &index) const
{
    QFileSystemModel *model = fileSystemModel();
    return model ? model->filePath(mapToSource(index)) : QString();
}

QModelIndex FolderRootsProxy::mapToSource(const QModelIndex &proxy) const
{
    // The model check keeps an index of another model from having its pointer read as a Parent.
    if (!proxy.isValid() || !sourceModel() || proxy.model() != this)
        return QModelIndex();
    if (!proxy.internalPointer()) {
        if (proxy.row() >= m_shown.size())
            return QModelIndex();
        return m_shown.at(proxy.row()).source;
    }
    const Parent *p = static_cast<const Parent *>(proxy.internalPointer());
    if (!p->source.isValid())
        return QModelIndex();
    // The row is moved past any rows hidden from this root during a change.
    return sourceModel()->index(toSourceRow(p->root, p->source, proxy.row()), proxy.column(), p->source);
}

QModelIndex FolderRootsProxy::mapFromSource(const QModelIndex &source) const
{
    // The deepest root comes first on the way up.
    const QList<int> roots = rootsHolding(source);
    return roots.isEmpty() ? QModelIndex() : mapFromSource(source, roots.first());
}

QModelIndex FolderRootsProxy::mapFromSource(const QModelIndex &source, int root) const
{
    if (!source.isValid() || source.column() != 0 || root < 0 || root >= m_shown.size())
        return QModelIndex();
    // The source must be the root's own folder or lie below it.
    if (source != m_shown.at(root).source && !rootsHolding(source.parent()).contains(root))
        return QModelIndex();
    return rowUnder(root, source);
}

QModelIndex FolderRootsProxy::rowUnder(int root, const QModelIndex &source) const
{
    // The root's own folder is its top-level row, even where that folder also lies under a
    // shallower root.
    if (source == m_shown.at(root).source)
        return createIndex(root, 0);
    const int row = toProxyRow(root, source.parent(), source.row());
    return row < 0 ? QModelIndex() : createIndex(row, 0, parentFor(root, source.parent()));
}

QModelIndex FolderRootsProxy::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column != 0)
        return QModelIndex();
    if (!parent.isValid())
        return row < m_shown.size() ? createIndex(row, 0) : QModelIndex();
    const QModelIndex sourceParent = mapToSource(parent);
    if (!sourceParent.isValid() || row >= rowCount(parent))
        return QModelIndex();
    // A child takes the record for its parent's root and source index.
    return createIndex(row, 0, parentFor(rootRow(parent), sourceParent));
}

QModelIndex FolderRootsProxy::parent(const QModelIndex &child) const
{
    if (!child.isValid() || !child.internalPointer())
        return QModelIndex();
    const Parent *p = static_cast<const Parent *>(child.internalPointer());
    // A record whose root is gone, or whose source parent was removed, has no parent row.
    if (p->root >= m_shown.size() || !p->source.isValid())
        return QModelIndex();
    // A parent lies under its root by how it was made; no need to look.
    return rowUnder(p->root, p->source);
}

QModelIndex FolderRootsProxy::sibling(int row, int column, const QModelIndex &index) const
{
    // Under the same root, never the deepest one the source row would map to.
    return this->index(row, column, parent(index));
}

QModelIndex FolderRootsProxy::buddy(const QModelIndex &index) const
{
    // The base class would go through the source and might land under another root; returning the
    // row itself keeps editing where it is.
    return index;
}

int FolderRootsProxy::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(m_shown.size());
    if (parent.column() != 0)
        return 0;
    const QModelIndex source = mapToSource(parent);
    if (!source.isValid())
        return 0;
    // Rows hidden from this root during a change are left out of its count.
    return sourceModel()->rowCount(source) - hiddenRows(rootRow(parent), source);
}

int FolderRootsProxy::columnCount(const QModelIndex &) const
{
    // Only the name column is shown; index, mapFromSource and sourceDataChanged refuse other
    // columns.
    return 1;
}

bool FolderRootsProxy::hasChildren(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return !m_shown.isEmpty();
    const QModelIndex source = mapToSource(parent);
    // The top level has children whenever a root is shown; below it, the source decides.
    return source.isValid() && sourceModel()->hasChildren(source);
}

bool FolderRootsProxy::canFetchMore(const QModelIndex &parent) const
{
    const QModelIndex source = mapToSource(parent);
    // An invalid parent maps to no source index, so the top level never fetches.
    return source.isValid() && sourceModel()->canFetchMore(source);
}

void FolderRootsProxy::fetchMore(const QModelIndex &parent)
{
    const QModelIndex source = mapToSource(parent);
    if (source.isValid())
        sourceModel()->fetchMore(source);
}

QVariant FolderRootsProxy::data(const QModelIndex &index, int role) const
{
    if (index.isValid() && !index.internalPointer() && index.row() < m_shown.size()) {
        const Root &root = m_shown.at(index.row()).root;
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return root.label;
        case Qt::DecorationRole:
            // A root without its own icon shows the source folder's icon.
            if (!root.icon.isNull())
                return root.icon;
            break;
        case Qt::ToolTipRole:
            return FolderPath::withoutSlash(root.path);
        default:
            break;
        }
    }
    const QModelIndex source = mapToSource(index);
    return source.isValid() ? sourceModel()->data(source, role) : QVariant();
}

bool FolderRootsProxy::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // A root is renamed nowhere from here.
    if (!index.isValid() || !index.internalPointer())
        return false;
    // Other rows are written through to the source.
    return QAbstractProxyModel::setData(index, value, role);
}

Qt::ItemFlags FolderRootsProxy::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractProxyModel::flags(index);
    // Root rows cannot be renamed or dragged, and renameInPlace checks ItemIsEditable for that.
    if (index.isValid() && !index.internalPointer())
        f &= ~(Qt::ItemIsEditable | Qt::ItemIsDragEnabled);
    return f;
}

QVariant FolderRootsProxy::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the first section exists here.
    if (!sourceModel() || section != 0)
        return QVariant();
    return sourceModel()->headerData(section, orientation, role);
}

// ---------------------------------------------------------------- following the source

void FolderRootsProxy::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                         const QList<int> &roles)
{
    // Other columns have no rows in this model.
    if (quiet() || topLeft.column() != 0)
        return;
    const QModelIndex parent = topLeft.parent();
    for (int r : rootsHolding(parent)) {
        const QModelIndex first = mapFromSource(topLeft, r);
        const QModelIndex last = mapFromSource(bottomRight.siblingAtColumn(0), r);
        // Either end may lie outside this root, and then no signal is sent for it.
        if (first.isValid() && last.isValid())
            emit dataChanged(first, last, roles);
    }
    // A root's own row, among the changed ones.
    for (int r = 0; r < m_shown.size(); ++r) {
        const QModelIndex s = m_shown.at(r).source;
        if (s.parent() == parent && s.row() >= topLeft.row() && s.row() <= bottomRight.row()) {
            const QModelIndex row = createIndex(r, 0);
            emit dataChanged(row, row, roles);
        }
    }
}

void FolderRootsProxy::sourceRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (quiet())
        return;
    // The rows are there under every root that holds the parent; each root is told in
    // turn and sees them only from then on.
    const QList<int> roots = rootsHolding(parent);
    m_change = {parent, first, last, roots};
    // Every root starts hidden. With roots 0 and 1, root 0 counts the new rows from its own
    // endInsertRows on, while root 1 does not count them until its turn.
    for (int r : roots) {
        beginInsertRows(mapFromSource(parent, r), first, last);
        m_change.hidden.removeOne(r);
        endInsertRows();
    }
    // Once every root has been told, nothing is hidden any more.
    m_change = Change();
}

void FolderRootsProxy::sourceRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    if (quiet())
        return;
    if (rootsWithin(parent, first, last)) {
        // A root's folder goes: the top level changes, so everything is read again.
        beginResetModel();
        // The reset is finished in sourceRowsRemoved, after the source has let the rows go.
        m_removingRoot = true;
        return;
    }
    // Each root in turn sees the rows go, before the source lets them go.
    m_change = {parent, first, last, {}};
    for (int r : rootsHolding(parent)) {
        beginRemoveRows(mapFromSource(parent, r), first, last);
        // Once told, a root counts the rows as gone, even though the source keeps them until
        // sourceRowsRemoved.
        m_change.hidden.append(r);
        endRemoveRows();
    }
}

void FolderRootsProxy::sourceRowsRemoved(const QModelIndex &, int, int)
{
    // The source no longer has the rows, so nothing stays hidden.
    m_change = Change();
    if (!m_removingRoot)
        return;
    m_removingRoot = false;
    clearParents();
    // Parent records, and the roots whose folder went, are dropped before the reset ends.
    m_shown.removeIf([](const Shown &s) { return !s.source.isValid(); });
    endResetModel();
    // The source also drops folders that are still there (a listing that comes in for a
    // folder it no longer has empties its top level, "/" with it); those come back.
    QMetaObject::invokeMethod(this, &FolderRootsProxy::restoreRoots, Qt::QueuedConnection);
}

void FolderRootsProxy::restoreRoots()
{
    // There is nothing to do when every root is shown.
    if (quiet() || m_shown.size() == m_roots.size())
        return;
    for (const Root &root : std::as_const(m_roots))
        if (!rootPaths().contains(root.path) && QFileInfo(root.path).isDir()) {
            setRoots(m_roots);
            return;
        }
}

void FolderRootsProxy::sourceLayoutAboutToBeChanged()
{
    if (quiet())
        return;
    emit layoutAboutToBeChanged();
    m_layoutPending = true;
    m_layoutSaved.clear();
    // Each persistent proxy index is saved with its root and its source index, and the source
    // keeps the saved index up to date through the move.
    for (const QModelIndex &proxy : persistentIndexList())
        m_layoutSaved.append({proxy, rootRow(proxy),
                              QPersistentModelIndex(mapToSource(proxy))});
}

void FolderRootsProxy::sourceLayoutChanged()
{
    if (!m_layoutPending)
        return;
    m_layoutPending = false;
    // Rows move within their parents; each keeps its root.
    for (const Saved &s : std::as_const(m_layoutSaved))
        changePersistentIndex(s.proxy, mapFromSource(s.source, s.root));
    m_layoutSaved.clear();
    emit layoutChanged();
}

void FolderRootsProxy::sourceAboutToBeReset()
{
    // A reset that this proxy began itself, in setSourceModel or setRoots, is already open.
    if (m_resetting)
        return;
    beginResetModel();
    m_resetting = m_sourceResetting = true;
}

void FolderRootsProxy::sourceReset()
{
    if (!m_sourceResetting)
        return;
    // The roots are looked up in the reset source before the reset ends.
    resolveRoots();
    m_resetting = m_sourceResetting = false;
    endResetModel();
}
