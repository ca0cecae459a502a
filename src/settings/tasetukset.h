#pragma once
// The settings dialog. It owns the working copy of the settings lines, applies them to the
// windows and gathers the windows' state back into them. Its switches act on the main
// window at once; their labels hold the state that the settings file stores.
#include "settings/settingsfile.h"

#include <QDialog>

class AppWindows;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TColorMemo;
class SettingsApplier;

class TAsetukset : public QDialog
{
    Q_OBJECT
public:
    explicit TAsetukset(AppWindows &windows);
    ~TAsetukset() override;

    // The working copy that the tag panels and tag editors read and write by line number.
    SettingsFile &workingCopy() { return m_settings; }
    AppWindows &windows() const { return m_windows; }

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
    // The main window's F2 to F8.
    void viewSwitch(int functionKey);
    // Status texts that other windows' switches record here.
    void setPreviewOnOpenLabel(bool on);
    void setProjectLabel(bool shown);

    // Copies the working copy into the raw page.
    void showWorkingCopy();
    // The file cannot be written: tell the user; the working copy keeps the changes.
    void reportSaveError(const QString &error);

signals:
    // Applying starts (preparations of other windows).
    void aboutToApply();
    // The settings were loaded and applied (the tag grids fill themselves from the copy).
    void applied();
    // The state is being gathered into the working copy before a save; windows that own
    // lines of their own write them now.
    void gathering();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildGeneralPage();
    void buildColourPage();
    void buildRawPage();
    void followEditorFont(const QFont &font, const QColor &colour);
    void followEditorBackground(const QColor &colour);
    void copyRuleColoursToMainEditor();
    bool gatherAndSave();
    void closeStartScreenWhenIdle();

    AppWindows &m_windows;
    SettingsFile m_settings;
    SettingsApplier *m_applier;
    bool m_syncingMemo = false;
    bool m_choosingPart = false;
};
