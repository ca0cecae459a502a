#pragma once
// The entity picker: a borderless list of characters under the tag bar's entity button.
// Hovering selects a character, a click puts its entity into the document.
#include <QDialog>

class AppWindows;
class QListWidget;
class QListWidgetItem;

class TMerkit : public QDialog
{
    Q_OBJECT
public:
    explicit TMerkit(AppWindows &windows);

    QListWidget *ListView1;

    // The character of the selected item; a null character when nothing is selected.
    QChar selectedCharacter() const;
    // The tag bar's caption for a character: the ampersand doubles.
    static QString captionFor(QChar character);

    void ListView1MouseMove(const QPoint &pos);
    void ListView1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AppWindows &m_windows;
};
