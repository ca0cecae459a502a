#pragma once
// The "Kirjasto" page of the tag panel: the 100 elements of the tag reference library with
// a mark each ("+" wider form, "-" narrower form), inserted by a double click; and the bar
// with the close, edit and wider/narrower buttons.
#include <QObject>
#include <QString>

class Host;
class Prompts;
class QAction;
class QLineEdit;
class QToolButton;
class QWidget;
class SettingsFile;
class SettingsModel;
class TEnhPanel;
class TagGrid;
class TTagiedit;
class TTagiedit2;

class LibraryPage : public QObject
{
    Q_OBJECT
public:
    // Entries are read from the shortcut tag editor's copy of the lines and edited in the
    // library's tag editor.
    LibraryPage(Host &host, Prompts &prompts, SettingsModel &settings, TTagiedit &tagEditor,
                TTagiedit2 &entryEditor, QWidget *page, QObject *parent);

    TagGrid *StringGrid5;
    TEnhPanel *EnhPanel5;
    QToolButton *SpeedButton16;   // close the tag panel
    QToolButton *SpeedButton15;   // Editoi tageja
    QToolButton *SpeedButton9;    // to the narrower pairs (shown at start)
    QToolButton *SpeedButton5;    // to the wider pairs
    QLineEdit *Edit7;             // hidden: the name of the row last selected
    QAction *Editoi1;             // "&Editoi tageja"
    QAction *Suppeammattagit1;    // "&Suppeammat tagit" / "&Laajemmat tagit"

    static const QString NarrowerCaption;   // "&Suppeammat tagit"
    static const QString WiderCaption;      // "&Laajemmat tagit"

    // The mark of entry r (the first cell of its row).
    QString mark(int r) const;
    // Puts the marks of a marks line (settings line 466) beside the entries.
    void applyMarks(const QString &marksLine);
    // The marks line for the entries' marks, in entry order.
    QString marksLine() const;
    // Writes the marks into the settings working copy (line 466).
    void storeMarks();
    // After the default settings were restored: every mark "+", the wider/narrower button
    // pair and the menu entry as at start.
    void restoreDefaults();

    void StringGrid5SelectCell(int col, int row);
    void StringGrid5Click(int col, int row);
    void StringGrid5DblClick();
    void SpeedButton9Click();
    void SpeedButton5Click();
    void Suppeammattagit1Click();
    void Editoi1Click();

signals:
    void closeRequested();

private:
    SettingsFile &settings() const;
    void setAllMarks(const QString &mark);
    void showNarrowerButton(bool narrower);

    Host &m_host;
    Prompts &m_prompts;
    SettingsModel &m_settings;
    TTagiedit &m_tagEditor;
    TTagiedit2 &m_entryEditor;
    // The narrower-pairs button is shown (the menu entry offers the narrower pairs).
    bool m_offersNarrower = true;
    int m_col = -1;
    int m_row = 0;
};
