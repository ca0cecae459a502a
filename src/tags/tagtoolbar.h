#pragma once
// The formatting bar ToolBar3 in the host's tag bar region: font boxes, tag buttons that
// wrap the selection, line and empty-area tags with their menus, and the entity and colour
// buttons that open the two pickers.
#include <QToolBar>

class Host;
class CaptionPanel;
class EditorOps;
class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QMenu;
class QToolButton;
class TMerkit;
class TVarit;
class ViewStates;

class TagToolbar : public QToolBar
{
    Q_OBJECT
public:
    // Builds the bar into the host's tag bar region; the two pickers open under it.
    TagToolbar(Host &host, ViewStates &views, TMerkit &entityPicker, TVarit &colourPicker);

    QComboBox *ComboBox1;   // font face
    QComboBox *ComboBox2;   // font size
    QAction *ToolButton41, *ToolButton40, *ToolButton39, *ToolButton53;  // B I U S
    QAction *ToolButton45, *ToolButton46, *ToolButton47;                 // alignments
    QAction *ToolButton51, *ToolButton52;                                // bigger, smaller
    QAction *ToolButton55, *ToolButton56;                                // sup, sub
    QAction *ToolButton57;  // horizontal line
    QAction *ToolButton59;  // empty area
    QAction *ToolButton49;  // entity
    QAction *ToolButton66;  // colour name
    QMenu *PopupMenu6;      // line choices
    QAction *Viiva11, *Viiva21, *Viiva31, *Viiva41, *Viiva51;
    QMenu *PopupMenu7;      // empty-area choices
    QAction *Tyhjalue11, *Tyhjalue21, *Tyhjalue31, *Tyhjalue41, *Tyhjalue51;
    QMenu *PopupMenu8;      // opens the entity picker
    QMenu *PopupMenu10;     // opens the colour picker
    CaptionPanel *Panel18;  // last character
    QWidget *Panel23;
    QLabel *Label147;       // last colour name

    // The button of an action on this bar.
    QToolButton *button(QAction *action) const;

    void ComboBox1Click();
    void ComboBox2Click();
    void ToolButton41Click();
    void ToolButton40Click();
    void ToolButton39Click();
    void ToolButton53Click();
    void ToolButton45Click();
    void ToolButton46Click();
    void ToolButton47Click();
    void ToolButton51Click();
    void ToolButton52Click();
    void ToolButton55Click();
    void ToolButton56Click();
    void ToolButton57Click();
    void ToolButton59Click();
    void ToolButton49Click();
    void ToolButton66Click();
    void Viiva11Click() { chooseLine(Viiva11); }
    void Viiva21Click() { chooseLine(Viiva21); }
    void Viiva31Click() { chooseLine(Viiva31); }
    void Viiva41Click() { chooseLine(Viiva41); }
    void Viiva51Click() { chooseLine(Viiva51); }
    void Tyhjalue11Click() { chooseArea(Tyhjalue11); }
    void Tyhjalue21Click() { chooseArea(Tyhjalue21); }
    void Tyhjalue31Click() { chooseArea(Tyhjalue31); }
    void Tyhjalue41Click() { chooseArea(Tyhjalue41); }
    void Tyhjalue51Click() { chooseArea(Tyhjalue51); }
    void PopupMenu8Popup();
    void PopupMenu10Popup();
    // Ticks the first line and the first empty area, without inserting (every settings apply).
    void resetChoices();

    // Where a picker opens: offset from the main window's top left corner, moved down under
    // the large toolbar and up when neither toolbar is shown.
    QPoint pickerPosition(int left) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox *fontBox(const char *name, int width, const QStringList &items,
                       const QString &text, const QString &hint);
    QAction *dropDownButton(const char *name, const char *icon, const QString &hint, QMenu *menu,
                            const QString &caption = QString());
    QMenu *choiceMenu(const char *name, const QString &caption, QAction **entries,
                      const char *entryPrefix, void (TagToolbar::*handler)(QAction *));
    void wrapButton(int index);
    void wrapSelection(const QString &open, const QString &close);
    void insertAfterSelection(QAction *const *entries, QString (*tag)(int));
    void chooseLine(QAction *entry);
    void chooseArea(QAction *entry);
    void setStatusText(const QString &text);
    EditorOps &editor() const;

    Host &m_host;
    ViewStates &m_views;
    TMerkit &m_entityPicker;
    TVarit &m_colourPicker;
    QList<QAction *> m_wrapButtons;
    QAction *m_lines[5];
    QAction *m_areas[5];
};
