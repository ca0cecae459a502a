#pragma once
// The main window's preview page: the button row, the address field and the embedded
// browser on the preview panel, and the commands that show pages in it.
#include "preview/browserhost.h"

#include <QObject>

class EmbeddedBrowser;
class Host;
class QLineEdit;
class QToolButton;
class ViewStates;

class PreviewPage : public QObject
{
    Q_OBJECT
public:
    // Builds onto the host's preview panel.
    PreviewPage(Host &host, ViewStates &views);

    QLineEdit *Edit1;               // the address field
    QWidget *ButtonRow;
    QToolButton *SpeedButton1;      // back
    QToolButton *SpeedButton2;      // forward
    QToolButton *SpeedButton17;     // reload
    QToolButton *SpeedButton3;      // home page
    QToolButton *SpeedButton4;      // online help
    BrowserHost *BrowserPlace;      // holds WebBrowser1 once it is needed

    // The embedded browser, made now if it does not exist yet.
    EmbeddedBrowser *WebBrowser1();
    bool hasBrowser() const { return BrowserPlace->hasBrowser(); }
    // Tests hand in a fake browser here, before the first page is shown.
    void setBrowserFactory(BrowserHost::Factory factory) { BrowserPlace->setFactory(std::move(factory)); }

    // The Help menu's web pages: the preview page shows the address, with the file
    // manager, the tag panel and the project window out of the way.
    void ShowWebPage(const QString &address);
    // The preview page became the shown page, or another document became current while it
    // is shown: the address field shows the document's path, which is loaded when load
    // is set (and no command of this page is showing the page itself).
    void showDocumentAddress(const QString &path, bool load);
    // The preview page with the browser panel, showing a file (the file list's "Avaa
    // Zentrelin selaimessa", and a generated site's front page).
    void ShowFileInBrowser(const QString &path);
    // Puts an address (or a path) into the address field and loads it.
    void LoadAddress(const QString &address);

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton17Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void Edit1KeyPress();

signals:
    // The browser was shown or hidden by something other than a refresh of the page.
    void browserVisibilityChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildButtonRow();
    void showBrowserPanel();
    void load(const QString &address);
    void refreshHistoryButtons();
    void updateReloadHint(bool announce);
    void browserShownOrHidden();

    Host &m_host;
    ViewStates &m_views;
    // While a command shows the page itself, the page change does not load the document.
    bool m_ownLoad = false;
    // A visibility change waits for the event loop; a refresh meanwhile makes it moot.
    bool m_visibilityPending = false;
    // The reload button's hint as last shown.
    QString m_reloadHint;
};
