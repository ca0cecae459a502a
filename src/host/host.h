#pragma once
// What feature windows may ask of the main window. The main window implements it; a
// feature window gets the host in its constructor and never sees the main window or
// another feature.
#include <QObject>
#include <QString>

class EditorOps;
class QFont;
class QWidget;

class Host : public QObject
{
    Q_OBJECT
public:
    enum class Page { Editing, Preview, QuickHelp };
    enum class Region { FileManager, TagBar, TagPages, PreviewPanel };

    using QObject::QObject;

    // Operations on the current tab's editor (CR LF positions, see EditorOps).
    virtual EditorOps &editor() = 0;
    // The current document's file path as the user gave it (letter case kept); empty for
    // a document that has never been saved.
    virtual QString currentPath() const = 0;
    // Opens a file in the current tab or on a new tab; false when it could not be read
    // (the message has been shown).
    virtual bool openFile(const QString &path, bool newTab) = 0;
    // Opens a generated site's first page on a new tab, makes it the file dialogs' file
    // name, refreshes the project window and shows the page in the preview.
    virtual void openGeneratedSite(const QString &path) = 0;
    virtual void showPage(Page page) = 0;
    // A part of the main window that a feature fills with its own widgets.
    virtual QWidget *region(Region region) = 0;
    // Text for the status bar's first panel.
    virtual void showStatus(const QString &text) = 0;
    // The window that dialogs of features are centred on and parented to.
    virtual QWidget *window() = 0;

signals:
    void currentDocumentChanged();
    void editorKeyDown(int key);
    void editorTextChanged();
    void editorFontChanged(const QFont &font);
};
