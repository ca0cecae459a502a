#pragma once
// The wizard start page: choose the page wizard, the table wizard or the image-map
// editor, and move on.
#include <QDialog>

class PageWizardEntry;
class QAbstractButton;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TEnhPanel;
class Tintkuva;
class TTaulukkovelho;

class TSivuvelho : public QDialog
{
    Q_OBJECT
public:
    enum class Choice { PageWizard, TableWizard, ImageMap };

    explicit TSivuvelho(QWidget *parent = nullptr);

    // The windows that "&Seuraava" leads to. The start page is created before them, so
    // they are handed over afterwards; any of them may be missing (null).
    void setWizards(TTaulukkovelho *tableWizard, Tintkuva *imageMapEditor);
    void setPageWizard(PageWizardEntry *pageWizard);

    // Shows the start page modally. "&Seuraava" closes it and runs the chosen function;
    // however it closed, the choice is afterwards back on the page wizard.
    void run();

    Choice choice() const;
    void setChoice(Choice choice);
    QToolButton *choiceButton(Choice choice) const;

    // The common look of the wizard's windows.
    static constexpr int WizardWidth = 620, WizardHeight = 400;

    QLabel *Image1;                 // the picture strip
    QPlainTextEdit *Memo1;          // instructions
    QGroupBox *GroupBox1;           // "Ohjatut toiminnot"
    TEnhPanel *Panel1;              // button bar
    QPushButton *Edellinen;         // &Edellinen, always disabled here
    QPushButton *Seuraava;          // &Seuraava
    QPushButton *Sulje;             // &Sulje

    void SeuraavaClick();
    void SuljeClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QToolButton *m_buttons[3] = {};
    TTaulukkovelho *m_tableWizard = nullptr;
    Tintkuva *m_imageMapEditor = nullptr;
    PageWizardEntry *m_pageWizard = nullptr;
    bool m_centred = false;
};
