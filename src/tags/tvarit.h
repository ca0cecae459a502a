#pragma once
// The colour-name picker: a borderless list of the 140 colour names under the tag bar's
// colour button. Hovering selects a name, a click puts it into the document.
#include <QDialog>

class AppWindows;
class QListWidget;

class TVarit : public QDialog
{
    Q_OBJECT
public:
    explicit TVarit(AppWindows &windows);

    QListWidget *ListView1;

    // The selected name; empty when nothing is selected.
    QString selectedName() const;

    void ListView1MouseMove(const QPoint &pos);
    void ListView1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AppWindows &m_windows;
};
