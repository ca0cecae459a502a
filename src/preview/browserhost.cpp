/*
 * Hosts an embedded browser, made on first request through a replaceable factory that by default
 * builds a WebEngineBrowser.
 */
#include "preview/browserhost.h"

#include "preview/webenginebrowser.h"

#include <QVBoxLayout>

BrowserHost::BrowserHost(QWidget *parent)
    : QWidget(parent)
    , m_factory([](QWidget *p) -> EmbeddedBrowser * { return new WebEngineBrowser(p); })
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void BrowserHost::setFactory(Factory factory)
{
    // The factory can be replaced only before the browser exists, and an empty factory is ignored.
    if (!m_browser && factory)
        m_factory = std::move(factory);
}

EmbeddedBrowser *BrowserHost::browser()
{
    if (!m_browser) {
        m_browser = m_factory(this);
        layout()->addWidget(m_browser->widget());
        emit browserCreated(m_browser);
    }
    return m_browser;
}
