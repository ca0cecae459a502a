#pragma once
// The page wizard's frames page: the frame layout, whether frame borders show, and the
// folder the site is written into.
#include "wizards/pagewizardwindow.h"
#include "wizards/sitegenerator.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QToolButton;

class TSivuvelho_sivu1 : public PageWizardWindow
{
    Q_OBJECT
public:
    explicit TSivuvelho_sivu1(QWidget *parent = nullptr);

    QGroupBox *GroupBox1;       // "Kehysmallit"
    QToolButton *SpeedButton1;  // no frames
    QToolButton *SpeedButton2;  // "Kehykset 1": titles at the left
    QToolButton *SpeedButton3;  // "Kehykset 2": titles at the top
    QToolButton *SpeedButton4;  // "Kehykset 3": a top frame, titles at the left
    QCheckBox *CheckBox1;       // "Kehykset näkyvissä"
    QGroupBox *GroupBox2;       // "Polku"
    QToolButton *Button4;       // opens the folder chooser
    QLineEdit *Edit1;           // the folder

    SiteValues::Layout layout() const;
    void setLayout(SiteValues::Layout layout);

private:
    QButtonGroup *m_layouts;
};
