#pragma once
// The table wizard: size, contents and look of an HTML table, built into the current
// document at the caret. Modeless; its choices stay as they were left until the next use.
#include "wizards/tablegenerator.h"

#include <QDialog>
#include <QFont>
#include <functional>

class Host;
class Prompts;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTableWidget;
class QToolButton;
class TEnhPanel;

class TTaulukkovelho : public QDialog
{
    Q_OBJECT
public:
    TTaulukkovelho(Host &host, Prompts &prompts, QWidget *parent = nullptr);

    // The point size that the page wizard's fonts page shows after "koko:"; the table's
    // FONT SIZE follows from it. Without a source the size is "8".
    using FontSizeSource = std::function<QString()>;
    void setFontSizeSource(FontSizeSource source);

    // Shows the wizard centred on the screen, with the build button focused.
    void run();
    // What the build button would build now.
    TableValues values() const;

    // Defaults of the two edge colours: there are no system colours for them here.
    static QColor defaultLightEdge() { return Qt::white; }
    static QColor defaultDarkEdge() { return QColor(0x80, 0x80, 0x80); }

    // "Taulukon koko"
    QGroupBox *GroupBox1;
    QTableWidget *previewGrid;          // columns x rows tiny cells
    QScrollBar *ScrollBar1;             // columns
    QScrollBar *ScrollBar2;             // rows
    QLabel *columnsLabel, *rowsLabel;   // after "X :" and "Y :"
    // "Taulukon sisältö"
    QGroupBox *GroupBox2;
    QLineEdit *Edit1;                   // title
    QLineEdit *Edit2;                   // cell text
    QCheckBox *CheckBox1;               // Lisää soluun numero
    // "Taulukon ulkoasu"
    QGroupBox *GroupBox3;
    QToolButton *SpeedButton6;          // font
    QToolButton *SpeedButton4;          // font colour
    QToolButton *SpeedButton7;          // background
    QToolButton *SpeedButton1;          // border, centre
    QToolButton *SpeedButton2;          // border, light edge
    QToolButton *SpeedButton3;          // border, dark edge
    QWidget *UpDown1;                   // border width, 0 to 5
    QToolButton *upDownLess, *upDownMore;
    QLabel *borderLabel;                // after "Taulukon reunan paksuus:"
    QWidget *ToolBar1;
    QToolButton *ToolButton1, *ToolButton2, *ToolButton3;   // left, centre, right
    QLabel *alignLabel;                 // after "Keskitys:"
    // Bottom bar.
    TEnhPanel *Panel1;
    QPushButton *Seuraava;              // &Rakenna taulukko
    QPushButton *Button1;               // &Sulje

    int borderWidth() const { return m_border; }
    int previewLineWidth() const;
    QFont font() const { return m_font; }

    void ScrollBar1Change();
    void ScrollBar2Change();
    // One step of the border up-down: up makes the border thicker.
    void UpDown1Click(bool up);
    void ToolButton1Click();
    void ToolButton2Click();
    void ToolButton3Click();
    void SpeedButton6Click();
    void SpeedButton4Click();
    void SpeedButton7Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SeuraavaClick();
    void Button1Click();

private:
    void buildSizeGroup();
    void buildContentGroup();
    void buildLookGroup();
    void setAlign(TableValues::Align align);
    void chooseColour(QColor &colour);
    void fitPreview();

    Host &m_host;
    Prompts &m_prompts;
    FontSizeSource m_fontSize;
    int m_border = 1;
    TableValues::Align m_align = TableValues::Align::Center;
    QFont m_font;
    QColor m_fontDialogColour = Qt::black;  // the font chooser's own colour, not used
    QColor m_fontColour = Qt::black;
    QColor m_background = Qt::white;
    QColor m_borderCentre = QColor(0xC0, 0xC0, 0xC0);
    QColor m_borderLight = defaultLightEdge();
    QColor m_borderDark = defaultDarkEdge();
};
