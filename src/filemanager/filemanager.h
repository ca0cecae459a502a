#pragma once
// The file manager panel at the left of the main window: the drive and path box, the folder
// tree, the file type box, the button row and the file list. The three browsing controls
// show the same folder; a watcher follows changes of that folder made outside the program.
#include "controls/filetypeicons.h"
#include "filemanager/filemask.h"

#include <QObject>

class Host;
class Prompts;
class FileListModel;
class FileListProxy;
class FolderBrowser;
class FolderWatcher;
class QAction;
class QComboBox;
class QItemSelectionModel;
class QListView;
class QMenu;
class QStackedWidget;
class QTableView;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeView;
class SettingsModel;
class SettingsReader;

class FileManager : public QObject
{
    Q_OBJECT
public:
    // Fills the host's two file manager regions and owns lines 55 and 56 of the settings.
    FileManager(Host &host, Prompts &prompts, SettingsModel &settings);
    ~FileManager() override;

    // ---- controls (in the host's two file manager regions)
    QWidget *Panel5;
    QComboBox *Combo;
    QTreeView *Tree;
    QComboBox *FilterComboBox1;
    QWidget *Panel34;
    QToolButton *SpeedButton16, *SpeedButton21, *ToolButton72;
    QToolBar *ToolBar4;
    QToolButton *ToolButton68, *ToolButton69, *ToolButton70;
    // The file list: a details table and an icon view of the same files, one shown.
    QStackedWidget *List;
    QTableView *ListDetails;
    QListView *ListIcons;
    QMenu *PopupMenu14;
    QAction *Suuretkuvakkeet1, *Pienetkuvakkeet1, *Luettelo1, *Tiedot1;
    QMenu *PopupMenu1;
    QAction *Avaa1, *Avaauudellasivulla1, *Avaasivulla1, *Avaaselaimessa1;
    // Shown in explorer mode only: renaming, a new folder, refreshing.
    QAction *Nimeauudelleen1, *Uusikansio1, *Paivita1;
    // The folder tree's menu in explorer mode.
    QMenu *FolderMenu;
    QAction *Uusikansio2, *Nimeauudelleen2, *Paivita2;

    enum class View { LargeIcons, SmallIcons, List, Details };
    View view() const { return m_view; }
    void setView(View view);

    // The folder shown, with its final "/".
    QString folder() const { return m_folder; }
    // Shows folder (or its nearest existing ancestor) in the box, the tree and the list.
    void setFolder(const QString &folder);
    int filterIndex() const;
    void setFilterIndex(int index);
    FileMask mask() const;
    bool explorerMode() const { return m_explorer; }
    FolderWatcher &watcher() const { return *m_watcher; }

    // The full path of the file selected in the list; empty when none is.
    QString SelectedFile() const;
    // Selects the list's item for path (when it is listed); false when it is not.
    bool selectFile(const QString &path);
    // The file names the list shows now, in its order.
    QStringList listedFiles() const;

    // ---- handlers
    void FilterComboBox1Change();
    void ToolButton72Click();   // up
    void ToolButton70Click();   // refresh
    void ToolButton69Click();   // next view
    void SpeedButton16Click();  // explorer mode
    void SpeedButton21Click();  // simple mode
    void CreateFolder();
    void Avaa1Click();
    void Avaauudellasivulla1Click();
    void Avaasivulla1Click();
    void Avaaselaimessa1Click();
    void OpenFromList();
    void RenameSelected();

signals:
    void folderChanged(const QString &folder);
    // Return or a double click in the list (file empty when nothing is selected): the file
    // goes through the preview before opening.
    void fileChosen(const QString &file);
    // "Avaa Zentrelin selaimessa": the file in the preview page.
    void showInPreviewRequested(const QString &file);
    // "Avaa selaimessa": the file in the chosen external browser.
    void browserRequested(const QString &file);
    // The folder tree's menu in the simple mode is the main window's view menu.
    void viewMenuRequested(const QPoint &globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFolderPart();
    void buildFilePart();
    void buildMenus();
    void buildListModel();
    void showFolder(const QString &folder, bool fromTree);
    void folderContentChanged(const QString &folder);
    void parentContentChanged(const QString &folder);
    void setExplorerMode(bool on);
    void showListMenu(QWidget *view, const QPoint &pos);
    void showTreeMenu(const QPoint &pos);
    void applySettings(SettingsReader &lines);
    void gatherSettings();
    QWidget *mainWidget() const;

    Host &m_host;
    Prompts &m_prompts;
    SettingsModel &m_settings;
    FileTypeIcons m_icons;
    FolderBrowser *m_browser = nullptr;
    FileListModel *m_listModel = nullptr;
    FileListProxy *m_listProxy = nullptr;
    FolderWatcher *m_watcher;
    QString m_folder;
    View m_view = View::Details;
    bool m_explorer = false;
};
