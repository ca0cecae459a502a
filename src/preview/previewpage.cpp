/*
 * Builds the preview page onto the host's preview panel: a button row, an address row, a separator
 * and a BrowserHost, stacked in the panel's column. Every command turns an address into a URL
 * through WebAddresses and hands it to WebBrowser1, which makes the browser on first use;
 * hasBrowser lets the history and reload checks ask without making it. The event filter watches
 * the browser's place for Show and Hide, and the reload button for Enter and MouseMove. m_ownLoad
 * and m_visibilityPending tie this page to the host's page changes, which reach it through
 * showDocumentAddress.
 */
#include "preview/previewpage.h"

#include "controls/named.h"
#include "controls/resources.h"
#include "host/host.h"
#include "preview/embeddedbrowser.h"
#include "preview/webaddresses.h"
#include "settings/viewstates.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>

PreviewPage::PreviewPage(Host &host, ViewStates &views)
    : QObject(host.window())
    , m_host(host)
    , m_views(views)
{
    setObjectName(QStringLiteral("PreviewPage"));
    QWidget *panel = host.region(Host::Region::PreviewPanel);

    // The button row, the address row, a separator and the browser below it.
    auto *addressRow = new QHBoxLayout;
    addressRow->addWidget(new QLabel(QStringLiteral("Osoite:"), panel));
    Edit1 = named(new QLineEdit(panel), "Edit1");
    addressRow->addWidget(Edit1, 1);
    auto *line = new QFrame(panel);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // Sets ButtonRow, so it must run before the row is added to the column below.
    buildButtonRow();
    BrowserPlace = named(new BrowserHost(panel), "BrowserPlace");
    // Precondition: the panel already has a QVBoxLayout, which receives the rows in this order.
    auto *column = qobject_cast<QVBoxLayout *>(panel->layout());
    column->addWidget(ButtonRow);
    column->addLayout(addressRow);
    column->addWidget(line);
    column->addWidget(BrowserPlace, 1);
    // Back and forward follow the browser's history from its creation on; the first refresh sets
    // them for whatever the new browser already holds.
    connect(BrowserPlace, &BrowserHost::browserCreated, this, [this](EmbeddedBrowser *b) {
        connect(b, &EmbeddedBrowser::historyChanged, this, &PreviewPage::refreshHistoryButtons);
        refreshHistoryButtons();
    });

    connect(Edit1, &QLineEdit::returnPressed, this, &PreviewPage::Edit1KeyPress);
    // Show and Hide of the browser's place reach eventFilter, which reports visibility changes.
    BrowserPlace->installEventFilter(this);
}

void PreviewPage::showDocumentAddress(const QString &path, bool loadIt)
{
    // A refresh after a page change: any visibility report still waiting in browserShownOrHidden
    // is dropped.
    m_visibilityPending = false;
    Edit1->setText(path);
    // Not loaded while showBrowserPanel runs, since both commands that call it load their own
    // address right after.
    if (loadIt && !m_ownLoad)
        load(path);
}

void PreviewPage::buildButtonRow()
{
    ButtonRow = named(new QWidget(m_host.region(Host::Region::PreviewPanel)), "PreviewButtons");
    auto *row = new QHBoxLayout(ButtonRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // Each button shows a 20 by 20 icon with its caption beside it and stays flat until the
    // pointer is over it.
    auto button = [this, row](const char *name, const QString &caption, const char *icon,
                              const QString &tip, const QString &statusTip) {
        auto *b = named(new QToolButton(ButtonRow), name);
        b->setText(caption);
        b->setIcon(appIcon(icon));
        b->setIconSize(QSize(20, 20));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        b->setToolTip(tip);
        b->setStatusTip(statusTip);
        row->addWidget(b);
        return b;
    };
    SpeedButton1 = button("SpeedButton1", QStringLiteral("Edellinen"), "back",
                          QStringLiteral("Palaa edelliselle sivulle"), QStringLiteral("Edellinen sivu"));
    SpeedButton2 = button("SpeedButton2", QStringLiteral("Seuraava"), "forward",
                          QStringLiteral("Mene seuraavalle sivulle"), QStringLiteral("Seuraava sivu"));
    SpeedButton17 = button("SpeedButton17", QStringLiteral("Päivitä"), "refresh",
                           QStringLiteral("Päivitä sivu"), QStringLiteral("Päivitä"));
    // The home button's tool tip is the home address itself.
    SpeedButton3 = button("SpeedButton3", QStringLiteral("Kotisivu"), "home", WebAddresses::home(),
                          QStringLiteral("Kotisivu"));
    SpeedButton4 = button("SpeedButton4", QStringLiteral("Online ohje"), "help",
                          QStringLiteral("Online ohje"), QStringLiteral("Online ohje"));
    row->addStretch(1);
    // Back and forward stay off until refreshHistoryButtons finds a browser with history.
    SpeedButton1->setEnabled(false);
    SpeedButton2->setEnabled(false);
    // Mouse tracking lets MouseMove reach the filter without a pressed button, so the reload hint
    // follows edits of the field while the pointer rests on the button.
    SpeedButton17->setMouseTracking(true);
    SpeedButton17->installEventFilter(this);

    connect(SpeedButton1, &QToolButton::clicked, this, &PreviewPage::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &PreviewPage::SpeedButton2Click);
    connect(SpeedButton17, &QToolButton::clicked, this, &PreviewPage::SpeedButton17Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &PreviewPage::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &PreviewPage::SpeedButton4Click);
}

EmbeddedBrowser *PreviewPage::WebBrowser1()
{
    // Calling this makes the browser and starts its engine; code that only asks should check
    // hasBrowser first.
    return BrowserPlace->browser();
}

void PreviewPage::load(const QString &address)
{
    const QUrl url = WebAddresses::toUrl(address);
    // An address that WebAddresses::toUrl turns into an empty URL loads nothing and makes no
    // browser.
    if (url.isEmpty())
        return;
    WebBrowser1()->load(url);
}

void PreviewPage::LoadAddress(const QString &address)
{
    // The field takes the address even when load then refuses it.
    Edit1->setText(address);
    load(address);
}

void PreviewPage::showBrowserPanel()
{
    // m_ownLoad is on only during showPreviewPanel, so a showDocumentAddress the host calls from
    // within it does not load the document.
    m_ownLoad = true;
    m_host.showPreviewPanel();
    m_ownLoad = false;
    // The command showed the browser itself; reported, the refresh would hide it again
    // over an untitled document.
    m_visibilityPending = false;
}

void PreviewPage::ShowWebPage(const QString &address)
{
    // The panel is shown first; the address is loaded last, after the other views are off.
    showBrowserPanel();
    // Turned off as their own switches do, so the settings record them as off.
    for (ViewStates::Switch room : {ViewStates::Switch::FileManager, ViewStates::Switch::TagPanel,
                                    ViewStates::Switch::ProjectWindow})
        if (m_views.isOn(room))
            m_views.set(room, false);
    LoadAddress(address);
}

void PreviewPage::ShowFileInBrowser(const QString &path)
{
    // An empty path leaves the panel and the field as they are.
    if (path.isEmpty())
        return;
    showBrowserPanel();
    LoadAddress(path);
}

void PreviewPage::SpeedButton1Click()
{
    // hasBrowser is tested first, so a click before any page never makes the browser.
    if (hasBrowser() && WebBrowser1()->canGoBack())
        WebBrowser1()->back();
}

void PreviewPage::SpeedButton2Click()
{
    if (hasBrowser() && WebBrowser1()->canGoForward())
        WebBrowser1()->forward();
}

void PreviewPage::SpeedButton17Click()
{
    // With an empty field the button does nothing, even while the browser shows a page.
    if (Edit1->text().isEmpty())
        return;
    // A browser not yet made counts as showing nothing.
    const QUrl shown = hasBrowser() ? WebBrowser1()->url() : QUrl();
    if (shown.isEmpty()) {
        // Nothing loaded yet: the field's address is what there is to show.
        load(Edit1->text());
        return;
    }
    // The field is set to what the browser shows, such as a page reached by a link, before that
    // page is reloaded.
    Edit1->setText(WebAddresses::toText(shown));
    WebBrowser1()->reload();
}

void PreviewPage::SpeedButton3Click()
{
    // Goes through LoadAddress, so the field shows the home address as it loads.
    LoadAddress(WebAddresses::home());
}

void PreviewPage::SpeedButton4Click()
{
    // As with home: the field shows the help address, then it loads.
    LoadAddress(WebAddresses::help());
}

void PreviewPage::Edit1KeyPress()
{
    load(Edit1->text());
    // Selected, so typing the next address replaces this one.
    Edit1->selectAll();
}

void PreviewPage::refreshHistoryButtons()
{
    // Without a browser both history buttons are off.
    EmbeddedBrowser *b = hasBrowser() ? WebBrowser1() : nullptr;
    SpeedButton1->setEnabled(b && b->canGoBack());
    SpeedButton2->setEnabled(b && b->canGoForward());
}

void PreviewPage::updateReloadHint(bool announce)
{
    // Example: with "a.html" in the field the hint is "Päivitä sivu: a.html".
    const QString hint = QStringLiteral("Päivitä sivu: ") + Edit1->text();
    // A mouse move with an unchanged hint does nothing; Enter always sends the hint again.
    if (m_reloadHint == hint && !announce)
        return;
    m_reloadHint = hint;
    SpeedButton17->setToolTip(hint);
    SpeedButton17->setStatusTip(hint);
    // The hint goes to the button as a status tip event at once, not only when the pointer next
    // enters.
    QStatusTipEvent tip(hint);
    QApplication::sendEvent(SpeedButton17, &tip);
}

void PreviewPage::browserShownOrHidden()
{
    // A page change shows or hides the browser and then refreshes the page itself; only a
    // change that no refresh followed is reported, once.
    if (m_visibilityPending)
        return;
    // Example: Hide then Show in one turn of the event loop set the flag once and start one timer,
    // so at most one signal follows.
    m_visibilityPending = true;
    // Runs after the current events; a showDocumentAddress or showBrowserPanel that clears the
    // flag before then cancels the report, and the timer is tied to this object's life.
    QTimer::singleShot(0, this, [this] {
        if (!m_visibilityPending)
            return;
        m_visibilityPending = false;
        emit browserVisibilityChanged();
    });
}

bool PreviewPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == BrowserPlace && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        browserShownOrHidden();
    if (watched == SpeedButton17
        && (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove))
        updateReloadHint(event->type() == QEvent::Enter);
    // Events always pass on to the watched widgets.
    return QObject::eventFilter(watched, event);
}
