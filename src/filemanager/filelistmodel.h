#pragma once
// The file system as the file list shows it: five columns ("Nimi", "Koko", "Tyyppi",
// "Muokattu", "Atribuutit") with the size in kilobytes, a Finnish type name and a Finnish date.
#include <QFileSystemModel>

class FileListModel : public QFileSystemModel
{
    Q_OBJECT
public:
    enum Column { Name, Size, Type, Modified, Attributes, ColumnCount };
    explicit FileListModel(QObject *parent = nullptr);

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The type as the "Tyyppi" column shows it: the icon provider's (see FileTypeIcons),
    // in Finnish and by the file's name.
    QString typeName(const QModelIndex &index) const;
};
