#pragma once
// The page wizard's pages page, shown only for a framed site: the main page and the
// links page, always made, and up to three own pages with their names.
#include "wizards/pagewizardwindow.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class TSivuvelho_sivu2 : public PageWizardWindow
{
    Q_OBJECT
public:
    explicit TSivuvelho_sivu2(QWidget *parent = nullptr);

    QGroupBox *GroupBox1;   // "Sivuvelholla luotavat sivut"
    // "Pääsivu", "Linkit" (always made), "Oma1", "Oma2", "Oma3".
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5;
    // "Main", "Links", and the own pages' names.
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;

    // Own page 0 to 2: its check box and its name field.
    QCheckBox *ownPage(int i) const;
    QLineEdit *ownName(int i) const;
};
