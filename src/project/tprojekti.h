#pragma once
// The project window: lists the images, links and colours of the current document (as a tree
// and as three lists) and the open documents, one row per slot.
#include "project/projectscanner.h"

#include <QWidget>
#include <functional>

class Host;
class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextDocument;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class SettingsModel;
class TInfoform;
class ViewStates;

class TProjekti : public QWidget
{
    Q_OBJECT
public:
    // Shows the host's current document; owns lines 29 to 33 of the settings and follows
    // the project window's switch.
    TProjekti(Host &host, SettingsModel &settings, ViewStates &views);
    // Writes a colour's new digits back into the document.
    using ColourReply = std::function<void(const QString &digits)>;
    // The please-wait window shown while a long document is scanned.
    void setPleaseWait(TInfoform *window) { m_pleaseWait = window; }

    QTabWidget *PageControl1;
    QTreeWidget *TreeView1;     // "Puu"
    QListWidget *ListBox1;      // "Kuvat"
    QListWidget *ListBox2;      // "Linkit"
    QListWidget *ListBox3;      // "Hex"
    QCheckBox *CheckBox1;       // hidden "kopioi": the colour goes back to the document
    QListWidget *ListBox4;      // "Dokumentit"
    QToolButton *SpeedButton1;  // "Päivitä"
    QToolButton *SpeedButton2;  // "Sulje"

    const ProjectScanner &scanner() const { return m_scanner; }
    // Lines as the editor numbers them: a final line break adds none.
    static int shownLineCount(const QTextDocument &document);

    // Rescans the current document and rebuilds the tree and the lists.
    void SpeedButton1Click();
    // Turns the window off with its switch, as the main window's menu entry does.
    void SpeedButton2Click();
    void TreeView1Click(QTreeWidgetItem *item);
    void TreeView1DblClick(QTreeWidgetItem *item);
    void ListBox1DblClick(QListWidgetItem *item);
    void ListBox2DblClick(QListWidgetItem *item);
    void ListBox3DblClick(QListWidgetItem *item);
    // Switches to the clicked document; an empty slot selects the last document.
    void ListBox4Click(QListWidgetItem *item);

    // Turns the stay-on-top style on or off; the window keeps its visibility.
    void setStayOnTop(bool on);

signals:
    // A double click on a colour: the RGB calculator takes it over; `replace` writes the
    // calculator's digits back over it.
    void colourExchangeRequested(const QString &code, const TProjekti::ColourReply &replace);
    // The open documents' list asks for the tab strip's menu.
    void documentMenuRequested(const QPoint &globalPos);

protected:
    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool event(QEvent *event) override;

private:
    void followSwitch(bool on, bool bySwitch);
    void showDocumentPath(int slot);
    bool editingPageShown() const;
    void fillKind(QListWidget *list, QTreeWidgetItem *node, const QList<ProjectEntry> &entries);
    void replaceColour(const ProjectEntry &entry, const QString &digits);

    Host &m_host;
    ViewStates &m_views;
    TInfoform *m_pleaseWait = nullptr;
    ProjectScanner m_scanner;
    bool m_scanning = false;
};
