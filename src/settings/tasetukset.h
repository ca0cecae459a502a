#pragma once
// The settings dialog: loads, applies, saves and restores the working copy of the settings
// lines, and shows it as raw text. Its switches turn the view states at once and its
// labels show them; the browsers and the colours of the document's parts are its own lines.
#include "base/tcolor.h"

#include <QDialog>
#include <QList>

class Host;
class Prompts;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class SettingsFile;
class SettingsModel;
class TColorMemo;
class ViewStates;

class TAsetukset : public QDialog
{
    Q_OBJECT
public:
    TAsetukset(Host &host, Prompts &prompts, SettingsModel &settings, ViewStates &views);

    // The working copy that the tag panels and tag editors read and write by line number.
    SettingsFile &workingCopy();

    // ---- controls
    QTabWidget *PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3;
    // "Yleiset"
    QToolButton *SpeedButton1, *SpeedButton12, *SpeedButton2, *SpeedButton3, *SpeedButton5,
        *SpeedButton11, *SpeedButton4, *SpeedButton8, *SpeedButton6, *SpeedButton7;
    QLabel *Label1, *Label14, *Label2, *Label3, *Label5, *Label13, *Label4, *Label6, *Label7,
        *Label8;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
    QToolButton *SpeedButton9, *SpeedButton10;
    // "Värikoodaus"
    QGroupBox *RadioGroup1;
    QButtonGroup *RadioGroup1Items;
    QComboBox *ComboBox1;
    TColorMemo *ColorMemo1;
    // "Zentrel_dat.dat"
    QPlainTextEdit *Memo1;
    QPushButton *BitBtn5, *BitBtn2, *BitBtn3, *Button1;
    // bottom bar
    QPushButton *BitBtn1;

    // ---- handlers
    void BitBtn1Click();    // "Sulje"
    void BitBtn2Click();    // "Avaa": load and apply
    void BitBtn3Click();    // "Tallenna": gather, save, load and apply
    void Button1Click();    // gather and save (at exit)
    void BitBtn5Click();    // "Palauta": defaults
    void SpeedButton1Click();   // toolbar cycle
    void SpeedButton12Click();  // tag bar
    void SpeedButton2Click();   // file manager
    void SpeedButton3Click();   // tag panel (also the tag panel's close buttons)
    void SpeedButton5Click();   // status bar
    void SpeedButton11Click();  // preview when opening a file
    void SpeedButton4Click();   // project window
    void SpeedButton8Click();   // start screen at the next start
    void SpeedButton6Click();   // editor font
    void SpeedButton7Click();   // editor background
    void SpeedButton9Click();   // browser 1 program
    void SpeedButton10Click();  // browser 2 program
    void RadioGroup1Click();
    void ComboBox1Change();

    // The part chosen on the colour page (0 comments .. 5 hexadecimal values).
    int currentPart() const;

    // Copies the working copy into the raw page.
    void showWorkingCopy();
    // The file cannot be written: tell the user; the working copy keeps the changes.
    void reportSaveError(const QString &error);

signals:
    // The browser fields: a program path or a name (which is 1 or 2) changed.
    void browserProgramChanged(int which, const QString &program);
    void browserNameChanged(int which, const QString &name);
    // The colours of the document's six parts changed; the main editor takes them.
    void ruleColoursChanged(const QList<TColor> &colours);
    // "Fontin ominaisuudet" and "Muistion väri": the editor's font or background.
    void editorFontWanted();
    void editorBackgroundWanted();
    // The defaults were applied ("Palauta"); the start screen closes.
    void restoredDefaultsApplied();
    // The settings were saved and applied again ("Tallenna"); an idle start screen closes.
    void savedSettingsApplied();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildGeneralPage();
    void buildColourPage();
    void buildRawPage();
    void registerLines();
    void followEditorFont(const QFont &font, const QColor &colour);
    void followEditorBackground(const QColor &colour);
    QList<TColor> ruleColours() const;
    bool gatherAndSave();

    Prompts &m_prompts;
    SettingsModel &m_model;
    SettingsFile &m_settings;
    ViewStates &m_views;
    bool m_syncingMemo = false;
    bool m_choosingPart = false;
};
