#pragma once
// The preview before opening: shows a file chosen in the file manager, as text or, for an
// image, in a browser, and lets the user open it, open it on a new tab or insert it.
#include "preview/browserhost.h"

#include <QDialog>

class EmbeddedBrowser;
class Host;
class Prompts;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class SettingsModel;
class ViewStates;

class TEsikatselu1 : public QDialog
{
    Q_OBJECT
public:
    // Owns lines 43 to 47 (its place) and 57 (preview before opening) of the settings.
    TEsikatselu1(Host &host, Prompts &prompts, SettingsModel &settings, ViewStates &views);

    QStackedWidget *Views;          // the text view and the browser in one place
    QPlainTextEdit *EsiRichEdit1;
    BrowserHost *BrowserPlace;      // holds WebBrowser1 once it is needed
    QLabel *Label1;                 // "Tiedosto:"
    QLabel *Label2;                 // the previewed file's path
    QCheckBox *CheckBox1;           // preview before opening on or off
    QPushButton *BitBtn3;           // "&Liitä"
    QPushButton *BitBtn2;           // "&Avaa"
    QPushButton *BitBtn1;           // "&Sulje"
    QPushButton *BitBtn4;           // "&Uusi sivu"

    // The file list's double click: previews f here, or opens it at once when the
    // preview is off.
    void ShowPreviewBeforeOpen(const QString &f);

    // On while the window shows an image in its browser.
    bool imageFlag() const { return m_image; }
    QString previewedFile() const { return m_path; }

    EmbeddedBrowser *WebBrowser1();
    void setBrowserFactory(BrowserHost::Factory factory) { BrowserPlace->setFactory(std::move(factory)); }

    void BitBtn3Click();
    void BitBtn2Click();
    void BitBtn1Click();
    void BitBtn4Click();
    void CheckBox1Click(bool checked);

private:
    void showText(bool text);
    void announce(const QString &f);
    void toggleMaximized();

    Host &m_host;
    Prompts &m_prompts;
    ViewStates &m_views;
    QString m_path;
    bool m_image = false;
};
