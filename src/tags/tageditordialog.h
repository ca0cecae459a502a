#pragma once
// What the two tag editors have in common: a group box of fields over the caret label
// and the log of stored texts, and the button bar "Tallenna nykyiset tagit", "Avaa
// talletetut tagit", "Sulje". The editor centres itself on its first showing.
#include <QDialog>

class Host;
class Prompts;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QVBoxLayout;
class SettingsFile;
class SettingsModel;
class TEnhPanel;

class TagEditorDialog : public QDialog
{
    Q_OBJECT
public:
    QGroupBox *GroupBox1;
    QLabel *Label1;             // "Kursorin paikka:" and the caret position
    TEnhPanel *EnhPanel1;
    QToolButton *SpeedButton8;  // Tallenna nykyiset tagit
    QToolButton *SpeedButton5;  // Avaa talletetut tagit
    QToolButton *SpeedButton9;  // Sulje

    virtual void FormActivate() = 0;
    virtual void SpeedButton5Click() = 0;
    virtual void SpeedButton8Click() = 0;
    void SpeedButton9Click();

    void setVisible(bool visible) override;

protected:
    TagEditorDialog(Host &host, Prompts &prompts, SettingsModel &settings, const char *name);

    // After GroupBox1 and the fields: the caret label, the log `memoName` below it and
    // the button bar, whose buttons it connects. Returns the log.
    QPlainTextEdit *addLogAndButtons(const char *memoName);

    void showEvent(QShowEvent *event) override;

    SettingsFile &settings() const;
    void showCaret(QLineEdit *field);
    // Puts the caret of `field` where `position` says and focuses the field.
    void activate(QLineEdit *field, QLineEdit *position);
    // Saves the settings working copy and closes; on failure shows the error and stays.
    void saveAndClose();
    // Writes a tag text and its back-count into the working copy; false, after telling
    // so, when the copy is too short to have those lines.
    bool storeTag(int textLine, const QString &text, int backCount);

    Host &m_host;
    Prompts &m_prompts;
    SettingsModel &m_settings;

private:
    QVBoxLayout *m_layout;
    bool m_centred = false;
};
