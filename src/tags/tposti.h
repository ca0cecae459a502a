#pragma once
// The e-mail link dialog: address, subject, status-bar text and link text make a mailto
// link that replaces the editor's selection.
#include <QDialog>

class AppWindows;
class QLabel;
class QLineEdit;
class QPushButton;
class TEnhPanel;

class TPosti : public QDialog
{
    Q_OBJECT
public:
    explicit TPosti(AppWindows &windows);

    QLabel *Label1, *Label2, *Label3, *Label4;
    QLineEdit *Edit1;   // address
    QLineEdit *Edit2;   // subject
    QLineEdit *Edit4;   // status-bar text
    QLineEdit *Edit3;   // link text
    TEnhPanel *EnhPanel1;
    QPushButton *BitBtn3;   // Tyhjennä
    QPushButton *BitBtn2;   // Lisää
    QPushButton *BitBtn1;   // Sulje

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    AppWindows &m_windows;
    bool m_centred = false;
};
