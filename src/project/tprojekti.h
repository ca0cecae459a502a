#pragma once
// The project window: lists the images, links and colours of the current document (as a tree
// and as three lists) and the open documents, one row per slot.
#include "project/projectscanner.h"

#include <QWidget>

class AppWindows;
class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class TProjekti : public QWidget
{
    Q_OBJECT
public:
    explicit TProjekti(AppWindows &windows);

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

    // Rescans the current document and rebuilds the tree and the lists.
    void SpeedButton1Click();
    // Turns the window off the same way as the main window's menu entry.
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

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    bool editingPageShown() const;
    void fillKind(QListWidget *list, QTreeWidgetItem *node, const QList<ProjectEntry> &entries);
    void replaceColour(const ProjectEntry &entry, const QString &digits);

    AppWindows &m_windows;
    ProjectScanner m_scanner;
};
