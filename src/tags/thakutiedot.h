#pragma once
// The meta-information dialog: four fields whose texts go into META lines after the
// document's HTML tag.
#include <QDialog>

class AppWindows;
class QLabel;
class QLineEdit;
class QPushButton;
class TEnhPanel;

class THakutiedot : public QDialog
{
    Q_OBJECT
public:
    explicit THakutiedot(AppWindows &windows);

    QLabel *Label1, *Label2, *Label3, *Label4;
    QLineEdit *Edit1;   // description
    QLineEdit *Edit2;   // author
    QLineEdit *Edit3;   // title
    QLineEdit *Edit4;   // keywords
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
