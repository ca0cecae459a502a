#pragma once
// The page wizard's links page: five links, each a description and an address, and the
// button that builds the site.
#include "wizards/pagewizardwindow.h"

class QGroupBox;
class QLabel;
class QLineEdit;

class TSivuvelho_sivu5 : public PageWizardWindow
{
    Q_OBJECT
public:
    explicit TSivuvelho_sivu5(QWidget *parent = nullptr);

    QGroupBox *GroupBox1;   // "Linkkien nimet/osoitteet"
    // Descriptions in the odd fields, addresses in the even ones: Edit1 and Edit2 are
    // link 1, Edit9 and Edit10 link 5.
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10;

    // Link 0 to 4.
    QLineEdit *description(int link) const;
    QLineEdit *address(int link) const;

    // Runs every time the page is shown.
    void FormShow();

signals:
    // The page has been shown: the builder's working texts are emptied.
    void shown();

protected:
    void showEvent(QShowEvent *event) override;
};
