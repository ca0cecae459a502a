#pragma once
// The tag editor of the tag reference library: the wider and the narrower form of one
// entry. Enter in either field stores that form and the caret's place in it.
#include <QDialog>

class AppWindows;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class SettingsFile;
class TEnhPanel;

class TTagiedit2 : public QDialog
{
    Q_OBJECT
public:
    explicit TTagiedit2(AppWindows &windows);

    QGroupBox *GroupBox1;       // the element's name
    QLabel *Label2, *Label3;    // "Laajempi tagipari", "Suppeampi tagipari"
    QLineEdit *Edit1;           // wider form
    QLineEdit *Edit2;           // narrower form
    QLineEdit *Edit3;           // hidden: the entry's base line
    QLineEdit *Edit4;           // hidden: the caret position to show in Edit1 on opening
    QLabel *Label1;             // "Kursorin paikka:"
    QPlainTextEdit *Memo1;      // every text stored since start-up
    TEnhPanel *EnhPanel1;
    QToolButton *SpeedButton8;  // Tallenna nykyiset tagit
    QToolButton *SpeedButton5;  // Avaa talletetut tagit
    QToolButton *SpeedButton9;  // Sulje

    // Loads library entry r from the tag editor's copy of the settings lines. False,
    // after the standard message, when its wider back-count holds no number.
    bool loadEntry(int r);

    void FormActivate();
    void Edit1KeyDown();
    void Edit2KeyDown();
    void SpeedButton5Click();
    void SpeedButton8Click();
    void SpeedButton9Click();

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    SettingsFile &settings() const;
    // Stores a form: `offset` 1 for the wider, 3 for the narrower one.
    void store(QLineEdit *field, int offset);
    void showCaret(QLineEdit *field);

    AppWindows &m_windows;
    bool m_centred = false;
};
