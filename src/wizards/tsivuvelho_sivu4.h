#pragma once
// The page wizard's images page: the start picture and the background picture with
// their previews, and the title, its size and the text of the main page.
#include "wizards/pagewizardwindow.h"

#include "host/prompts.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class TSivuvelho_sivu4 : public PageWizardWindow
{
    Q_OBJECT
public:
    explicit TSivuvelho_sivu4(Prompts &prompts, QWidget *parent = nullptr);

    QGroupBox *GroupBox1;           // "Kuvat"
    QLabel *Label1, *Label2;        // "Alkukuva:", "Taustakuva:"
    QLabel *Image1, *Image2;        // the stretched previews
    QPushButton *Button4;           // "Valitse kuva dokumentin alkuun"
    QPushButton *Button5;           // "Poista alkukuva"
    QPushButton *Button6;           // "Lisää kuva dokumentin taustalle"
    QPushButton *Button7;           // "Poista taustakuva"
    QGroupBox *GroupBox2;           // "Tekstit"
    QLabel *Label3, *Label4, *Label5;   // "Otsikko:", "Otsikon koko:", "Teksti:"
    QLineEdit *Edit1;               // the title
    QComboBox *ComboBox1;           // its size, "1" to "4" or typed
    QPlainTextEdit *Memo2;          // the text

    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();

    // The chosen pictures' full file names; empty when none is chosen (or it was removed).
    QString startImage() const { return m_startImage; }
    QString backgroundImage() const { return m_backgroundImage; }
    void clearBackgroundImage();

private:
    bool choose(Prompts::FileDialog &dialog, QLabel *preview, QString &chosen);
    static void showPicture(QLabel *preview, const QString &file);

    Prompts &m_prompts;
    Prompts::FileDialog m_startDialog;       // OpenPictureDialog1
    Prompts::FileDialog m_backgroundDialog;  // OpenPictureDialog2
    QString m_startImage;
    QString m_backgroundImage;
};
