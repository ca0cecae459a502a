#include "preview/webenginebrowser.h"

#include "controls/resources.h"
#include "preview/localfileguard.h"

#include <QApplication>
#include <QChildEvent>
#include <QClipboard>
#include <QMenu>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

WebEngineBrowser::WebEngineBrowser(QWidget *parent)
    : EmbeddedBrowser(parent)
    , m_view(new QWebEngineView(parent))
{
    m_view->setObjectName(QStringLiteral("WebBrowser1"));
    // Pages without a declared character set are read as the editor writes new ones.
    m_view->settings()->setDefaultTextEncoding(QStringLiteral("utf-8"));
    // A previewed page opens no windows and reads no local files (see LocalFileGuard).
    m_view->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    LocalFileGuard::install(m_view->page());
    // Qt WebEngine has no Finnish texts of its own: the context menu is ours.
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, &WebEngineBrowser::showContextMenu);
    connect(m_view, &QWebEngineView::urlChanged, this, &EmbeddedBrowser::historyChanged);
    connect(m_view, &QWebEngineView::loadFinished, this, [this](bool ok) {
        emit historyChanged();
        emit loadFinished(ok);
    });
    // Mouse input goes to a child that the view creates later; watch for it.
    m_view->installEventFilter(this);
}

QWidget *WebEngineBrowser::widget() const
{
    return m_view;
}

void WebEngineBrowser::load(const QUrl &url)
{
    m_view->load(url);
}

void WebEngineBrowser::back()
{
    m_view->back();
}

void WebEngineBrowser::forward()
{
    m_view->forward();
}

void WebEngineBrowser::reload()
{
    m_view->reload();
}

QUrl WebEngineBrowser::url() const
{
    return m_view->url();
}

bool WebEngineBrowser::canGoBack() const
{
    return m_view->history()->canGoBack();
}

bool WebEngineBrowser::canGoForward() const
{
    return m_view->history()->canGoForward();
}

bool WebEngineBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::ChildAdded) {
        if (QObject *child = static_cast<QChildEvent *>(event)->child(); child && child->isWidgetType())
            child->installEventFilter(this);
    } else if (watched != m_view && event->type() == QEvent::MouseButtonDblClick) {
        emit doubleClicked();
    }
    return EmbeddedBrowser::eventFilter(watched, event);
}

void WebEngineBrowser::showContextMenu(const QPoint &pos)
{
    QWebEngineContextMenuRequest *request = m_view->lastContextMenuRequest();
    QWebEnginePage *page = m_view->page();
    auto *menu = new QMenu(m_view);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *a = menu->addAction(appIcon("back"), QStringLiteral("&Edellinen"), m_view, &QWebEngineView::back);
    a->setEnabled(canGoBack());
    a = menu->addAction(appIcon("forward"), QStringLiteral("&Seuraava"), m_view, &QWebEngineView::forward);
    a->setEnabled(canGoForward());
    menu->addAction(appIcon("refresh"), QStringLiteral("&Päivitä"), m_view, &QWebEngineView::reload);
    menu->addSeparator();
    if (request && request->linkUrl().isValid()) {
        // A link in a frame is copied as the file it names, not as the frame's own address.
        const QUrl link = LocalFileGuard::fileUrl(request->linkUrl());
        menu->addAction(QStringLiteral("Kopioi &linkin osoite"), this, [link] {
            QApplication::clipboard()->setText(link.toString());
        });
    }
    a = menu->addAction(appIcon("copy"), QStringLiteral("&Kopioi"), this,
                        [page] { page->triggerAction(QWebEnginePage::Copy); });
    a->setEnabled(request && !request->selectedText().isEmpty());
    menu->addAction(appIcon("selectall"), QStringLiteral("&Valitse kaikki"), this,
                    [page] { page->triggerAction(QWebEnginePage::SelectAll); });
    menu->popup(m_view->mapToGlobal(pos));
}
