#pragma once
// The drive and path box and the folder tree, linked: the box shows the drives (the home
// folder and the mounted file systems) and the folders on the way to the current one; the
// tree has the same drives as its roots. Choosing a place in the box, or a folder in the
// tree, asks for that folder to be shown. The owner decides what showing means and calls
// showFolder, which selects the folder in the tree and fills the box.
#include "controls/drivelist.h"

#include <QFileIconProvider>
#include <QObject>
#include <QString>

class FolderRootsProxy;
class QComboBox;
class QFileSystemModel;
class QTimer;
class QTreeView;
class QWidget;

class FolderBrowser : public QObject
{
    Q_OBJECT
public:
    // The box is made inside boxParent and the tree inside treeParent; the owner puts
    // them into its layouts.
    FolderBrowser(QWidget *boxParent, QWidget *treeParent, QObject *parent = nullptr);

    QComboBox *Combo;
    QTreeView *Tree;

    QFileSystemModel *model() const { return m_model; }
    // The tree's own model: the drives as roots over model().
    FolderRootsProxy *treeModel() const { return m_roots; }
    // The drives of the box and the tree's roots; the system's unless setDrives gave others.
    QList<DriveList::Drive> drives() const { return m_drives; }
    // Puts these drives in place of the system's, for good (reload keeps them).
    void setDrives(const QList<DriveList::Drive> &drives);
    // The folder shown, with its final "/".
    QString folder() const { return m_folder; }
    // Shows folder in the box, and selects it in the tree unless the tree chose it.
    void showFolder(const QString &folder, bool selectInTree = true);
    // Reads the drives and the tree again from the file system.
    void reload();
    // Renaming folders in place on or off.
    void setReadOnly(bool readOnly);
    // The path of a tree row.
    QString pathOf(const QModelIndex &index) const;
    // Makes "Uusi kansio" in parent, or "Uusi kansio (2)" and so on when that is taken,
    // and puts it into the tree at once. Its path with a final "/", empty on failure.
    QString makeFolder(const QString &parent);
    // Opens the name of a folder in the tree for editing (when renaming is on).
    void renameInPlace(const QString &folder);

signals:
    // A place chosen in the box, or the new path of the shown folder after a rename.
    void folderRequested(const QString &folder);
    // The tree's selection settled on a folder the user chose.
    void treeFolderChosen(const QString &folder);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildModel();
    void applyDrives();
    QIcon iconOf(const DriveList::Drive &drive) const;
    void selectInTree(const QString &folder);
    void scrollTreeToCurrent();
    void treeSelectionSettled();
    void fillCombo();
    void folderRenamed(const QString &path, const QString &oldName, const QString &newName);

    QFileIconProvider m_icons;
    QFileSystemModel *m_model = nullptr;
    FolderRootsProxy *m_roots;
    QList<DriveList::Drive> m_drives;
    bool m_ownDrives = false;
    QTimer *m_treeDelay;
    QString m_folder;
    bool m_readOnly = true;
    bool m_selectingTree = false;
};
