/*
 * Adapts QFileSystemModel for the file list. For display and tooltips, the size, date and
 * attribute texts come from FileEntryText and the type from the icon provider by way of typeName.
 * Size and Attributes are right-aligned in both cells and headers. Only the name column stays
 * editable. Attributes is a fifth column that the base model does not have, so data answers for it
 * itself.
 */
#include "filemanager/filelistmodel.h"

#include "filemanager/fileentrytext.h"

FileListModel::FileListModel(QObject *parent)
    : QFileSystemModel(parent)
{
}

int FileListModel::columnCount(const QModelIndex &parent) const
{
    // Cells in a later column have no children; every other parent gets all five columns.
    return parent.column() > 0 ? 0 : int(ColumnCount);
}

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int column = index.column();
    if (role == Qt::TextAlignmentRole)
        return (column == Size || column == Attributes) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                        : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        switch (column) {
        case Size:
            // Folders show an empty size cell.
            return isDir(index) ? QString() : FileEntryText::size(size(index));
        case Type:
            return typeName(index);
        case Modified:
            return FileEntryText::modified(lastModified(index));
        case Attributes:
            return FileEntryText::attributes(fileInfo(index));
        default:
            break;
        }
    }
    // Other roles for Attributes return nothing, since the base model has only four columns.
    if (column == Attributes)
        return {};
    return QFileSystemModel::data(index, role);
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        // Indexed by the Column values, so the order must follow the enum.
        static const char *const names[] = {"Nimi", "Koko", "Tyyppi", "Muokattu", "Atribuutit"};
        return section >= 0 && section < ColumnCount ? QString::fromUtf8(names[section]) : QString();
    }
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return (section == Size || section == Attributes) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                          : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    return QFileSystemModel::headerData(section, orientation, role);
}

QString FileListModel::typeName(const QModelIndex &index) const
{
    // The base model's type() asks its installed icon provider, so the provider decides this text.
    return type(index);
}

Qt::ItemFlags FileListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QFileSystemModel::flags(index);
    // Only the name can be edited (renamed).
    if (index.column() != Name)
        f &= ~Qt::ItemIsEditable;
    return f;
}
