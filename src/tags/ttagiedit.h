#pragma once
// The tag editor of the user's twelve shortcut tags. The user places the caret where it
// is to stand after an insertion and presses Enter: the text and its back-count go into
// the settings working copy. The editor also keeps its own copy of the settings lines,
// from which the tag panel reads back-counts and the library its entries.
#include "tags/tageditordialog.h"

#include <QStringList>

class TTagiedit : public TagEditorDialog
{
    Q_OBJECT
public:
    TTagiedit(Host &host, Prompts &prompts, SettingsModel &settings);

    // GroupBox1 "Perustagi:" and the row number.
    QLineEdit *Edit1;           // the tag
    QPlainTextEdit *Memo2;      // every text stored since start-up
    QLineEdit *Edit2;           // hidden: the caret position to show on opening

    // The editor's own copy of the settings lines.
    const QStringList &editorCopy() const { return m_copy; }
    void refreshCopy();
    // Reads the copy from the settings file; false, after the standard message, when the
    // file cannot be read (the copy then stays as it was).
    bool readCopyFromFile();

    // Loads row r of the "Perus" grid (its tag text). False, after the standard message,
    // when the tag's back-count line holds no number.
    bool loadRow(int r, const QString &text);
    // The row last loaded, 0 before any; Enter stores into it.
    int loadedRow() const { return m_row; }

    void FormActivate() override;
    void Edit1KeyDown();
    void SpeedButton5Click() override;
    void SpeedButton8Click() override;

signals:
    // "Avaa talletetut tagit" read the copy from the file; the "Perus" grid shows it.
    void storedTagsOpened();
    // Enter stored a text into tag `row`; the "Perus" grid shows it.
    void tagStored(int row, const QString &text);

private:
    QStringList m_copy;
    int m_row = 0;
};
