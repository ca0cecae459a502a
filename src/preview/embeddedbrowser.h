#pragma once
// What the program needs from an embedded browser. The real one is a QWebEngineView;
// tests put a fake in its place.
#include <QObject>
#include <QUrl>

class QWidget;

class EmbeddedBrowser : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~EmbeddedBrowser() override;

    // The control to lay out; its object name is "WebBrowser1".
    virtual QWidget *widget() const = 0;
    virtual void load(const QUrl &url) = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual void reload() = 0;
    // The address the browser currently shows.
    virtual QUrl url() const = 0;
    virtual bool canGoBack() const = 0;
    virtual bool canGoForward() const = 0;

signals:
    // Back or forward may have become possible or impossible.
    void historyChanged();
    void loadFinished(bool ok);
    void doubleClicked();
};
