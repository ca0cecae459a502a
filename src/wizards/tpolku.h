#pragma once
// The folder chooser of the page wizard: the drive box and the folder tree of the file
// manager, and the chosen path in a field below them.
#include <QDialog>

class FolderBrowser;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeView;

class TPolku : public QDialog
{
    Q_OBJECT
public:
    explicit TPolku(QWidget *parent = nullptr);

    QComboBox *Combo;
    QTreeView *Tree;
    QLabel *Label1;             // "Polku:"
    QLineEdit *Edit1;           // the chosen folder
    QPushButton *Button1;       // "&OK"
    QPushButton *Button2;       // "Peruuta"
    QStatusBar *StatusBar1;     // the hints of the controls

    // Shows the chooser at folder (or its nearest existing parent).
    void showAt(const QString &folder);

    void TreeClick(const QModelIndex &index);
    void Button1Click();
    void Button2Click();

signals:
    // "&OK" with the field's text.
    void folderChosen(const QString &folder);

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    FolderBrowser *m_browser;
    bool m_centred = false;
};
