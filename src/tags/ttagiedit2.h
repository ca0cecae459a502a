#pragma once
// The tag editor of the tag reference library: the wider and the narrower form of one
// entry. Enter in either field stores that form and the caret's place in it.
#include "tags/tageditordialog.h"

class TTagiedit;

class TTagiedit2 : public TagEditorDialog
{
    Q_OBJECT
public:
    // The library's entries are read from the shortcut tag editor's copy of the lines.
    TTagiedit2(Host &host, Prompts &prompts, SettingsModel &settings, TTagiedit &tagEditor);

    // GroupBox1 shows the element's name.
    QLabel *Label2, *Label3;    // "Laajempi tagipari", "Suppeampi tagipari"
    QLineEdit *Edit1;           // wider form
    QLineEdit *Edit2;           // narrower form
    QLineEdit *Edit3;           // hidden: the entry's base line
    QLineEdit *Edit4;           // hidden: the caret position to show in Edit1 on opening
    QPlainTextEdit *Memo1;      // every text stored since start-up

    // Loads library entry r from the tag editor's copy of the settings lines. False,
    // after the standard message, when its wider back-count holds no number.
    bool loadEntry(int r);

    void FormActivate() override;
    void Edit1KeyDown();
    void Edit2KeyDown();
    void SpeedButton5Click() override;
    void SpeedButton8Click() override;

private:
    // Stores a form: `offset` 1 for the wider, 3 for the narrower one.
    void store(QLineEdit *field, int offset);

    TTagiedit &m_tagEditor;
};
