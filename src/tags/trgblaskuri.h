#pragma once
// The RGB calculator: three sliders and a list of colour names make a colour whose six
// hexadecimal digits can be copied to the clipboard.
#include <QDialog>
#include <QStringList>
#include <functional>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class TEnhPanel;

class TRGBlaskuri : public QDialog
{
    Q_OBJECT
public:
    TRGBlaskuri();

    QGroupBox *GroupBox1;
    QFrame *Panel6;                                 // the colour swatch
    QSlider *TrackBar1, *TrackBar2, *TrackBar3;     // red, green, blue
    QLabel *Label1, *Label2, *Label3;               // "R", "G", "B"
    QLabel *Label4, *Label5, *Label6;               // the components as two hex digits
    QComboBox *ComboBox1;                           // colour names
    TEnhPanel *Panel1;                              // bottom bar
    QLabel *Label7;                                 // "#"
    QLineEdit *Edit1;                               // the six digits
    QPushButton *BitBtn1;                           // Kopioi arvo

    // Fills the colour box from the colour list (names on the even lines).
    void FillColourBox();
    // Back to white: sliders 255, labels "FF", "white" in the box, "FFFFFF".
    void ResetColour();
    // Sets the sliders to a colour code ("RRGGBB" or "#RRGGBB"); false for anything else.
    bool setColourCode(const QString &code);

    // A colour handed over from outside (the project window): opens the calculator
    // modally on that colour. When the user copies the value with "Kopioi arvo",
    // `replace` gets the six digits before the calculator closes; closing it any other way
    // drops the hand-over, and so does a code that is not a colour.
    using Replacement = std::function<void(const QString &digits)>;
    void exchangeColour(const QString &code, Replacement replace);

    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void ComboBox1Click(int index);
    void BitBtn1Click();
    // Keys on the copy button; true when the key was used.
    bool BitBtn1KeyDown(QKeyEvent *event);

    static constexpr int Step = 10;

signals:
    // "Kopioi arvo" copied the value and closed the calculator (the project window
    // refreshes itself on this).
    void valueCopied(const QString &digits);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void trackBarChanged(QSlider *slider, QLabel *label);
    void showColour();
    void copyValue();
    void edit1Edited(const QString &text);

    QStringList m_colourLines;
    Replacement m_replace;
    bool m_centred = false;
};
