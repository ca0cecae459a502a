#pragma once
// What the insert dialogs with four labelled fields have in common: the fields, the
// button bar "Tyhjennä", "Lisää", "Sulje" below them, and centring on the first showing.
#include <QDialog>
#include <QList>

class Host;
class Prompts;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class TEnhPanel;

class InsertDialog : public QDialog
{
    Q_OBJECT
public:
    QLabel *Label1, *Label2, *Label3, *Label4;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
    TEnhPanel *EnhPanel1;
    QPushButton *BitBtn3;   // Tyhjennä
    QPushButton *BitBtn2;   // Lisää
    QPushButton *BitBtn1;   // Sulje

    void BitBtn1Click();
    virtual void BitBtn2Click() = 0;
    // Empties the fields.
    void BitBtn3Click();

protected:
    InsertDialog(Host &host, Prompts &prompts, const char *name, const QString &title);

    // Creates a field holding `text` with the caret at its start, and its label.
    void makeField(QLabel *&label, QLineEdit *&edit, const char *labelName,
                   const char *editName, const QString &caption, const QString &text);
    // Puts `fields` above the button bar, `addIcon` being the icon of "Lisää", and
    // connects the buttons.
    void addButtonBar(QLayout *fields, const char *addIcon);

    void showEvent(QShowEvent *event) override;

    Host &m_host;
    Prompts &m_prompts;

private:
    QList<QLineEdit *> m_fields;    // in the order made
    bool m_centred = false;
};
