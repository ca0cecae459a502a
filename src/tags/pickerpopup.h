#pragma once
// A borderless list popup under a tag bar button. Hovering over the list selects an item;
// a left click, Enter or Space takes it.
#include <QDialog>

class Host;
class QListWidget;

class PickerPopup : public QDialog
{
    Q_OBJECT
public:
    QListWidget *ListView1;

    virtual void ListView1MouseMove(const QPoint &pos) = 0;
    virtual void ListView1Click() = 0;

protected:
    // A single-selection list filling a popup of `size`, in a menu's colours, its font
    // `fontPixels` high.
    PickerPopup(Host &host, const char *name, QSize size, int fontPixels);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Makes the item under `pos` current, if there is one.
    void selectItemAt(const QPoint &pos);
    // The text of the selected item; empty when nothing is selected.
    QString selectedText() const;
    // Shows `status` in the main window's status bar and `tip` as the list's tooltip.
    void showHint(const QString &status, const QString &tip);

    Host &m_host;
};
