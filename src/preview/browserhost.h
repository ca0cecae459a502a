#pragma once
// The place of an embedded browser. The browser itself is made the first time it is
// needed, so that windows which never show a page never start the browser engine.
#include <QWidget>
#include <functional>

class EmbeddedBrowser;

class BrowserHost : public QWidget
{
    Q_OBJECT
public:
    // Makes a browser whose widget has the given parent.
    using Factory = std::function<EmbeddedBrowser *(QWidget *parent)>;

    explicit BrowserHost(QWidget *parent = nullptr);

    // Replaces the maker of the browser; only before the browser exists.
    void setFactory(Factory factory);
    bool hasBrowser() const { return m_browser != nullptr; }
    // The browser, made now if it does not exist yet.
    EmbeddedBrowser *browser();

signals:
    void browserCreated(EmbeddedBrowser *browser);

private:
    Factory m_factory;
    EmbeddedBrowser *m_browser = nullptr;
};
