#pragma once
// The page wizard's fonts page: the page font (face, size, style and colour), the
// background colour and the three link colours, shown on a preview.
#include "wizards/pagewizardwindow.h"

#include <QColor>
#include <QFont>
#include <array>

class Prompts;
class QComboBox;
class QGroupBox;
class QLabel;

class TSivuvelho_sivu3 : public PageWizardWindow
{
    Q_OBJECT
public:
    explicit TSivuvelho_sivu3(Prompts &prompts, QWidget *parent = nullptr);

    QGroupBox *GroupBox1;       // "Esikatselu"
    QPlainTextEdit *Memo2;      // "Teksti näyttää tältä" in the page's font and colours
    QLabel *Label9, *Label11;   // "fontti:" and the face
    QLabel *Label10, *Label12;  // "koko:" and the size in whole points
    QLabel *Label1;             // "Passiivinen linkki"
    QLabel *Label2;             // "Vierailtu linkki"
    QLabel *Label3;             // "Aktiivinen linkki"
    QGroupBox *GroupBox2;       // "Valintakontrollit"
    QPushButton *Button6;       // "Fontin ominaisuudet"
    QPushButton *Button5;       // "Taustan väri"
    QComboBox *ComboBox1;       // which link colour to choose

    enum LinkKind { Passive, Visited, Active };

    void Button6Click();
    void Button5Click();
    void ComboBox1Change(int index);

    // The size shown after "koko:"; the table wizard takes it as its font size.
    QString fontSizeText() const;
    // The font last confirmed in the font chooser.
    QFont chosenFont() const { return m_font; }
    QColor textColour() const { return m_textColour; }
    QColor backgroundColour() const { return m_background; }
    // A colour counts as chosen once it differs from the system's.
    bool textColourChosen() const;
    bool backgroundChosen() const;
    QColor linkColour(LinkKind kind) const { return m_links[kind]; }
    // The preview back to the window colour and the window-text colour.
    void resetColours();

    static QColor windowColour();
    static QColor windowTextColour();

private:
    void showPreview();

    Prompts &m_prompts;
    QFont m_font;                   // the font chooser's font
    QColor m_fontColour;            // and its colour
    QColor m_textColour;
    QColor m_background;
    std::array<QColor, 3> m_links;
    QColor m_linkChooserColour;     // one chooser for the three kinds, opening at its last
};
