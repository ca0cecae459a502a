#pragma once
// A browser that remembers what it was asked to load and keeps a history like a real one.
#include "preview/browserhost.h"
#include "preview/embeddedbrowser.h"

#include <QList>
#include <QUrl>
#include <QWidget>

class FakeBrowser : public EmbeddedBrowser
{
public:
    explicit FakeBrowser(QWidget *parent)
        : EmbeddedBrowser(parent), m_widget(new QWidget(parent))
    {
        m_widget->setObjectName(QStringLiteral("WebBrowser1"));
    }

    // Installs fakes in a host; *made points at the one made, once it is.
    static BrowserHost::Factory factory(FakeBrowser **made)
    {
        return [made](QWidget *parent) -> EmbeddedBrowser * {
            auto *b = new FakeBrowser(parent);
            *made = b;
            return b;
        };
    }

    QList<QUrl> loads;
    int reloads = 0;

    QWidget *widget() const override { return m_widget; }
    void load(const QUrl &url) override
    {
        loads.append(url);
        m_history = m_history.mid(0, m_index + 1);
        m_history.append(url);
        m_index = int(m_history.size()) - 1;
        emit historyChanged();
    }
    void back() override { move(-1); }
    void forward() override { move(1); }
    void reload() override { ++reloads; }
    QUrl url() const override { return m_index >= 0 ? m_history.at(m_index) : QUrl(); }
    bool canGoBack() const override { return m_index > 0; }
    bool canGoForward() const override { return m_index + 1 < m_history.size(); }

private:
    void move(int step)
    {
        m_index = qBound(0, m_index + step, int(m_history.size()) - 1);
        emit historyChanged();
    }

    QWidget *m_widget;
    QList<QUrl> m_history;
    int m_index = -1;
};
