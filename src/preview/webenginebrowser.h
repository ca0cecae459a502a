/*
 * Declares the Qt WebEngine implementation of EmbeddedBrowser. Navigation forwards to one
 * QWebEngineView, an event filter reports double clicks from the view's children, and the view's
 * own context menu is replaced by a custom one.
 */
#pragma once
// The embedded browser on top of Qt WebEngine.
#include "preview/embeddedbrowser.h"

class QWebEngineView;

class WebEngineBrowser : public EmbeddedBrowser
{
    Q_OBJECT
public:
    explicit WebEngineBrowser(QWidget *parent);

    QWidget *widget() const override;
    void load(const QUrl &url) override;
    void back() override;
    void forward() override;
    void reload() override;
    QUrl url() const override;
    bool canGoBack() const override;
    bool canGoForward() const override;

    QWebEngineView *view() const { return m_view; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showContextMenu(const QPoint &pos);

    QWebEngineView *m_view;
};
