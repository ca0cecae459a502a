#pragma once
// What feature windows may ask of the main window. The main window implements it; a
// feature window gets the host in its constructor and never sees the main window or
// another feature. Links between two features are made by the composition, not here.
#include <QObject>
#include <QString>

class DocumentTable;
class EditorOps;
class QColor;
class QFont;
class QKeyEvent;
class QWidget;

class Host : public QObject
{
    Q_OBJECT
public:
    enum class Page { Editing, Preview, QuickHelp };
    // Parts of the main window that a feature fills with its own widgets. Each has a
    // layout already (a vertical one, except the tag bar's horizontal row); the tag pages
    // are the five pages of the tag panel, region(TagPages) being their QTabWidget.
    enum class Region { FileManagerFolders, FileManagerFiles, TagBar, TagPages, PreviewPanel };

    using QObject::QObject;

    // ---- the current document
    // Operations on the current tab's editor (CR LF positions, see EditorOps). The editor
    // widget stays the same while tabs change; only its document is swapped.
    virtual EditorOps &editor() = 0;
    // The current document's file path as the user gave it (letter case kept); the
    // untitled name or empty for a document that has never been saved.
    virtual QString currentPath() const = 0;
    // The current tab's caption.
    virtual QString currentCaption() const = 0;
    // Whether the current document changed since it was loaded, created or saved.
    virtual bool currentModified() const = 0;
    // The open documents, one slot per tab; paths as given and lower-cased.
    virtual const DocumentTable &documents() const = 0;
    virtual int currentIndex() const = 0;
    virtual int documentCount() const = 0;
    virtual void setCurrentIndex(int index) = 0;

    // ---- opening
    // Opens a file in the current tab or on a new tab; false when nothing was opened
    // (the user was asked or told why).
    virtual bool openFile(const QString &path, bool newTab) = 0;
    // A new empty tab, made current; false when every tab is in use.
    virtual bool newDocument() = 0;
    // Makes path the file dialogs' file name, as if the user had just opened it.
    virtual void offerFileName(const QString &path) = 0;
    // Opens the first page (folder + "/Index.htm") of a site just written to folder on a
    // new tab, makes it the file dialogs' file name, refreshes the project window and
    // shows the page in the preview.
    virtual void openGeneratedSite(const QString &folder) = 0;

    // ---- the main window's parts
    virtual void showPage(Page page) = 0;
    // The preview page with its preview panel, also for a document that has no file yet.
    virtual void showPreviewPanel() = 0;
    virtual Page currentPage() const = 0;
    virtual QWidget *region(Region region) = 0;
    // Text for the status bar's first panel.
    virtual void showStatus(const QString &text) = 0;
    // The window that dialogs of features are centred on and parented to.
    virtual QWidget *window() = 0;

signals:
    // Another tab became current.
    void currentDocumentChanged();
    // A key went down in the editor, after the main window's own keys; a receiver that
    // takes the key sets *handled so the editor does not type it.
    void editorKeyDown(QKeyEvent *event, bool *handled);
    void editorTextChanged();
    void editorFontChanged(const QFont &font, const QColor &colour);
    void editorBackgroundChanged(const QColor &colour);
};
