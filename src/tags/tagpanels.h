#pragma once
// The tag panel's pages: the user's twelve tags ("Perus"), the three snippet pages
// ("Pohjat", "Lomake", "Plus") and the tag library ("Kirjasto"), with their page menus and
// bars; and the Alt letters of the editor, which insert from the active page.
#include "tags/snippetinserter.h"

#include <QObject>
#include <QStringList>

class Host;
class LibraryPage;
class QAction;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QToolButton;
class QWidget;
class Prompts;
class QTabWidget;
class SettingsFile;
class SettingsModel;
class TEnhPanel;
class TagGrid;
class TTagiedit;
class TTagiedit2;
class ViewStates;

class TagPanels : public QObject
{
    Q_OBJECT
public:
    enum Page { Perus = 0, Pohjat = 1, Lomake = 2, Plus = 3, Kirjasto = 4 };

    // Fills the host's tag pages; the two tag editors edit the user's tags and the library.
    TagPanels(Host &host, Prompts &prompts, SettingsModel &settings, ViewStates &views,
              TTagiedit &tagEditor, TTagiedit2 &entryEditor);

    TagGrid *StringGrid1, *StringGrid2, *StringGrid3, *StringGrid4;
    TEnhPanel *EnhPanel1, *EnhPanel2, *EnhPanel3, *EnhPanel4;
    QToolButton *SpeedButton13;     // "Perus": close the panel
    QToolButton *SpeedButton14;     // "Perus": Editoi tageja
    QToolButton *SpeedButton10, *SpeedButton11, *SpeedButton12;  // close, on the snippet pages
    QLineEdit *Edit4, *Edit5, *Edit6;   // hidden: the name last selected on a snippet page
    LibraryPage *library;

    QMenu *PopupMenu11, *PopupMenu12, *PopupMenu13;
    QAction *Editoitageja1;
    QAction *Suljetagipaneli1, *Suljetagipaneli2, *Suljetagipaneli3;

    // The grid of a page (0 to 4).
    TagGrid *grid(int page) const;

    // Handlers.
    void StringGrid1SelectCell(int row);
    void StringGrid1DblClick();
    void StringGrid2SelectCell(int row) { snippetSelectCell(Pohjat, row); }
    void StringGrid3SelectCell(int row) { snippetSelectCell(Lomake, row); }
    void StringGrid4SelectCell(int row) { snippetSelectCell(Plus, row); }
    void StringGrid2DblClick() { snippetDblClick(Pohjat); }
    void StringGrid3DblClick() { snippetDblClick(Lomake); }
    void StringGrid4DblClick() { snippetDblClick(Plus); }
    // A page entry of a page menu: makes the page active.
    void choosePage(int page);
    void SpeedButton13Click();
    void Editoitageja1Click();
    // Column fit: the second column of every grid as wide as its grid.
    void ColumnFit();

    // User tag k (1 to 12) from the settings working copy.
    void insertUserTag(int k);
    // Row `row` (1 to 12) of a page, as its Alt letter inserts it.
    void insertFromPage(int page, int row);
    // The editor's key-down: column fit and the twelve Alt letters.
    void ColorMemo1KeyDown(QKeyEvent *event, bool *handled);

    // Fills the "Perus" grid from settings lines (0, 2, ... 22 are the tags).
    void fillPerusGrid(const QStringList &lines);
    // The settings were loaded and applied: the tags and the library marks.
    void settingsApplied();
    // After the default settings were restored.
    void restoreDefaults();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SettingsFile &settings() const;
    QTabWidget *pages() const;
    QWidget *page(int index) const;
    TagGrid *buildGridPage(int page, const char *gridName, const char *barName,
                           const QString &header, const QString &hint, TEnhPanel **bar,
                           QToolButton **close, const char *closeName, QLineEdit **field,
                           const char *fieldName);
    QMenu *buildMenu(const char *name, int suffix);
    QAction *addPageEntries(QMenu *menu, int suffix);
    void snippetSelectCell(int page, int row);
    void snippetDblClick(int page);
    QLineEdit *snippetField(int page) const;

    Host &m_host;
    Prompts &m_prompts;
    SettingsModel &m_settings;
    ViewStates &m_views;
    TTagiedit &m_tagEditor;
    SnippetInserter m_snippets;
};
