#pragma once
// The main window: toolbars, tag bar, file manager, the editor with its document tabs,
// the tag panel and the status bar, with the file, editing and view commands.
#include "app/textsearch.h"
#include "base/documenttable.h"
#include "base/tcolor.h"
#include "host/editorops.h"
#include "host/prompts.h"
#include "settings/viewstates.h"

#include <QHash>
#include <QMainWindow>
#include <QSet>
#include <memory>
#include <optional>

struct AppServices;
class DocumentJournal;
class Host;
class MainFormHost;
class Prompts;
class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QStackedWidget;
class QTabBar;
class QTimer;
class QTabWidget;
class QToolBar;
class QToolButton;
class QPushButton;
class QLineEdit;
class SettingsModel;
class TColorMemo;
class TSplitter;
class TFindDialog;
class TReplaceDialog;

class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    // The regions follow the view states; the window owns its own lines of the settings.
    TMainForm(AppServices &services, SettingsModel &settings, ViewStates &views);
    ~TMainForm() override;

    Prompts &prompts() const;
    // What feature windows may ask of this window.
    Host &host() const;

    // ---- regions (top to bottom, left to right)
    QWidget *Panel2;            // large toolbar panel
    QToolBar *ToolBar1;
    QWidget *Panel8;            // small toolbar panel
    QToolBar *ToolBar2;
    QPushButton *Button1;       // hidden "sv": opens a generated site
    QWidget *Panel15;           // tag bar panel
    QWidget *WorkArea;
    QWidget *Panel1;            // file manager
    QWidget *Panel3;            // its folder part
    TSplitter *Splitter2;
    QWidget *Panel4;            // its file part
    TSplitter *Splitter1;
    QToolButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;
    QWidget *Panel7;            // centre
    QTabWidget *Pagecontrol2;
    QWidget *TabSheet5, *TabSheet6, *TabSheet7;
    TColorMemo *ColorMemo1;
    QTabBar *TabSet1;
    TSplitter *Splitter3;
    QTabWidget *PageControl1;   // tag panel
    QStatusBar *StatusBar1;
    QLabel *StatusPanel0, *StatusPanel1;
    // preview page
    QStackedWidget *PreviewStack;
    QWidget *Panel9;            // the preview panel (the preview page fills it)
    // quick-help page
    QToolButton *SpeedButton6, *SpeedButton7, *BitBtn5;
    QPlainTextEdit *RichEdit2;

    // ---- menus and commands
    QMenu *FileMenu, *EditMenu, *Lis1, *PvmKlo1, *Etsi1, *Code1, *HelpMenu, *Internet1;
    QAction *FileNewItem, *UusiHTMLDokumentti1, *FileOpenItem, *Suljedokumentti1, *FileSaveItem,
        *FileSaveAsItem, *FilePrintItem, *FilePrintSetupItem, *FileExitItem;
    QAction *EditUndoItem, *EditCutItem, *EditCopyItem, *EditPasteItem, *Poista1, *Valitsekaikki1;
    QAction *Lishakutiedot1, *Shkposti1, *klo1, *pvm1, *pvmklo2, *Zentrellogo1;
    QAction *Etsi2, *Etsikorvaa1;
    QAction *Esikatseleselaimessa1, *Projektipuu1, *Lispohja1, *RGBsekoitin1, *Asetukset1;
    QAction *HelpAboutItem, *Onlineohje1, *Linkit1, *Kotisivu1;
    // view menu
    QMenu *PopupMenu5;
    QAction *N14, *N21, *N31, *Onlineohje2, *Tykalupalkinasetukset1, *Projektiikkuna1,
        *Tiedostonhallinta1, *Tagipaneli1, *Tilapaneli1, *Fontinasetukset1, *Vri1,
        *Projektinpivitys1;
    // tab strip menu
    QMenu *PopupMenu2;
    QAction *Uusityhjsivu1, *UusiHTMLdokumentti2, *Avaa2, *Sulje1, *Seuraava1, *Edellinen1,
        *Ensimminen1, *Viimeinen1;
    // editor menu
    QMenu *PopupMenu3;
    QAction *Kumoa1, *Leikkaa1, *Kopioi1, *iit1, *Poista2, *Valitsekaikki2;
    // new-document and browser drop-downs
    QMenu *PopupMenu9;
    QAction *Uusityhjdokumentti1, *UusiHTMLdokumentti3;
    QMenu *PopupMenu4;
    QAction *InternetExplorer1, *NetscapeNavigator1;
    // toolbar buttons (large, small)
    QAction *ToolButton1, *ToolButton2, *ToolButton3, *ToolButton4, *ToolButton5, *ToolButton7,
        *ToolButton8, *ToolButton9, *ToolButton10, *ToolButton64, *ToolButton65, *ToolButton12,
        *ToolButton13, *ToolButton14, *ToolButton15, *ToolButton17, *ToolButton19;
    QAction *ToolButton20, *ToolButton21, *ToolButton22, *ToolButton23, *ToolButton24,
        *ToolButton26, *ToolButton27, *ToolButton28, *ToolButton29, *ToolButton60, *ToolButton61,
        *ToolButton31, *ToolButton32, *ToolButton33, *ToolButton34, *ToolButton36, *ToolButton38;

    // ---- the document table
    DocumentTable Documents;
    EditorOps editor() const;
    int CurrentSlot() const;
    int tabCount() const;
    // The path of slot i as the user gave it (kept in the document table).
    QString openFilesRow(int i) const { return Documents.path(i); }
    void setOpenFilesRow(int i, const QString &path) { Documents.setPath(i, path); }
    QString CurrentRow() const { return openFilesRow(CurrentSlot()); }
    void SetDocumentName(const QString &path);
    void MarkModified();
    void setCurrentTab(int index);

    // ---- file commands
    bool NewDocument();
    bool NewHtmlDocument();
    bool LoadDocument(const QString &path);
    bool WriteDocument(int slot);
    void OpenWithDialog();
    // Both return whether the file was loaded.
    bool OpenSelectedFile(const QString &selectedFile);
    bool OpenSelectedFileInNewTab(const QString &selectedFile);
    // Makes path the file dialogs' file name.
    void offerFileName(const QString &path);
    void SaveDocument();
    void SaveDocumentAs();
    void PrintDocument();
    void PrintSetup();
    void OpenGeneratedSite(const QString &folder);
    // The folder of a generated site; set by the site generator before it presses Button1.
    QString generatedSiteFolder;
    void RefreshFileMenu();
    void RefreshEditMenu();
    Prompts::FileDialog OpenDialog, SaveDialog;
    QPrinter *printer();

    // ---- documents and tabs
    void Suljedokumentti1Click();
    void TabSet1Change(int oldIndex);
    void TabSet1Click();
    void Seuraava1Click();
    void Edellinen1Click();
    void Ensimminen1Click();
    void Viimeinen1Click();

    // ---- editing, search, status
    void Undo();
    void Cut();
    void Copy();
    void Paste();
    void Delete();
    void SelectAll();
    void EnableCutCopy(bool enabled);
    void ShowFind();
    void ShowReplace();
    // The find and replace requests; return whether a match was selected or replaced.
    bool FindNext(const QString &what);
    bool ReplaceFirst(const QString &what, const QString &with);
    int ReplaceAll(const QString &what, const QString &with);
    void ShowCaretPosition();
    TFindDialog *FindDialog2;
    TReplaceDialog *ReplaceDialog1;

    // ---- regions: they follow the view states, which F2 to F8 and the settings turn
    using ToolbarState = ViewStates::Toolbar;
    ToolbarState toolbarState() const;
    // The set... functions change the regions as their own controls do: the settings
    // dialog's labels keep what they show.
    void setToolbarState(ToolbarState state);
    // Each switch returns its status text ("Tagipalkki päällä" and so on).
    QString ToolbarCycle();
    QString ToggleTagBar();
    QString ToggleFileManager();
    QString ToggleTagPanel();
    QString ToggleStatusBar();
    void setTagBarVisible(bool on);
    void setFileManagerVisible(bool on);
    void setTagPanelVisible(bool on);
    void setStatusBarVisible(bool on);
    bool fileManagerVisible() const;
    void ChooseEditorFont();
    void ChooseEditorBackground();
    void setEditorFont(const QFont &font, const QColor &colour);
    void setEditorBackground(const QColor &colour);
    QColor editorBackground() const;
    QColor editorTextColour() const;
    // The colours of the document's six parts.
    void setRuleColours(const QList<TColor> &colours);
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void alignSplitterButtons();
    void ResizeAddressField();
    void ShowPage(int index);
    // The window caption: the product and the current tab's caption.
    void showDocumentCaption();

    // ---- browsers
    struct Browser { QString name; QString program; };
    Browser browsers[2];
    // 0 none, 1 or 2.
    int chosenBrowser() const { return m_chosenBrowser; }
    void chooseBrowser(int which);
    void setBrowserName(int which, const QString &name);
    void setBrowserProgram(int which, const QString &program);
    void StartBrowser(const QString &path);

    // ---- insert commands and the RGB calculator
    void Lishakutiedot1Click();
    void Shkposti1Click();
    void PvmKlo1Click();
    void klo1Click();
    void pvm1Click();
    void pvmklo2Click();
    void Zentrellogo1Click();
    void RGBsekoitin1Click();
    // The project window's switch, and its refresh.
    void Projektipuu1Click();
    void Projektinpivitys1Click();

    // ---- key handling in the editor
    void ColorMemo1KeyDown(QKeyEvent *event, bool *handled);
    void ColorMemo1KeyUp(QKeyEvent *event);

    void RefreshPreviewPage();

signals:
    // A key went down in the editor, after the window's own handling (for the tag keys).
    void editorKeyDown(QKeyEvent *event, bool *handled);
    // The editor shows another text: it was edited, or another tab became current.
    void editorTextChanged();
    void currentDocumentChanged();
    void settingsSaveRequested();
    void documentSaved(const QString &path);
    // A document was opened: the preview before opening closes.
    void previewBeforeOpenCloseRequested();
    void generatedSiteOpened(const QString &indexPath);
    // The preview page shows the current document's path; load says it is to be loaded.
    void previewShown(const QString &path, bool load);
    void editorFontChanged(const QFont &font, const QColor &colour);
    void editorBackgroundChanged(const QColor &colour);
    void fileManagerResized();
    // F9 and an opened generated site: the project window rescans the document.
    void projectRefreshRequested();
    void aboutBoxRequested();
    void metaDialogRequested();
    void mailDialogRequested();
    void rgbCalculatorRequested();
    void resized();
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    // The close request; returns whether the window may close.
    bool FormCloseQuery();

    // Offers to reopen the documents of a run that ended without cleaning up; run once at
    // start-up, after the settings are applied.
    void restoreLeftBehindDocuments();
    // Keeps the journals of this run; null when the program runs without one.
    DocumentJournal *journal() const { return m_journal.get(); }

private:
    // The narrowest the tag panel gets, whatever the settings line says.
    static constexpr int TagPanelMinimumWidth = 100;

    void buildActions();
    void buildMenus();
    void buildToolbars();
    void buildWorkArea();
    void buildCentre();
    void buildStatusBar();
    void connectCommands();
    void followViewStates();
    void registerSettings(SettingsModel &settings);
    void showFileManager(bool on);
    void connectInsertCommands();
    QAction *action(const char *name, const QString &caption, const char *icon = nullptr);
    QTextDocument *newTextDocument();
    // Makes doc one of the window's documents: owned here, its changes followed.
    QTextDocument *adoptDocument(QTextDocument *doc);
    // Puts doc in the slot's place (shown at once when the slot is current), caret and
    // view at the start; the slot's earlier document is deleted.
    void replaceDocument(int slot, QTextDocument *doc);
    void enterTab(int index);
    void leaveTab(int index);
    void removeLastTab();
    void EditorChanged();
    void updateSaveButtons();
    int slotOf(const QTextDocument *doc) const;
    void documentContentsChanged(int slot);
    void documentModificationChanged(int slot, bool modified);
    void setUpJournal();
    void writeJournals();
    void copyJournalPiece();
    void forgetJournal(int slot);
    void updateWindowCaption();
    void updateCloseCaption();
    void printText(const QString &text, const QFont &font);
    bool confirmOpenOverModified();
    void newButtonPressed();
    void setNewKind(bool html);
    void editorMenuAboutToShow();
    void tabMenuAboutToShow();
    void showEditorContextMenu(const QPoint &pos);
    void quickHelpFont();
    void quickHelpBackground();
    void quickHelpPrint();

    AppServices &m_services;
    ViewStates &m_views;
    MainFormHost *m_host = nullptr;
    int m_currentTab = 0;
    bool m_switching = false;
    bool m_captionFollowsDocument = false;
    bool m_newHtml = false;     // the new-document buttons make an HTML document
    int m_chosenBrowser = 1;
    // The colours last applied to the editor, so that a system colour is written back by
    // its identifier rather than by today's value.
    std::optional<TColor> m_appliedBackground, m_appliedText;
    TextSearch m_search;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<DocumentJournal> m_journal;
    // Restarted on every change; the changed documents' journals are written when it fires.
    QTimer *m_journalTimer = nullptr;
    QSet<int> m_journalPending;
    // A big document's journal text is copied a piece at a time between the window's
    // events, by this timer, before it goes to the journal.
    struct JournalCopy;
    QHash<int, std::shared_ptr<JournalCopy>> m_journalCopies;
    QTimer *m_journalCopier = nullptr;
    // Says in the status bar that unsaved work is not being kept; hidden while it is.
    QLabel *m_journalStatus = nullptr;
};
