#include "preview/previewpage.h"

#include "app/appwindows.h"
#include "app/tmainform.h"
#include "controls/named.h"
#include "controls/resources.h"
#include "preview/embeddedbrowser.h"
#include "preview/webaddresses.h"
#include "project/tprojekti.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QToolButton>

PreviewPage::PreviewPage(AppWindows &windows)
    : QObject(windows.MainForm)
    , m_windows(windows)
    , m_main(windows.MainForm)
{
    setObjectName(QStringLiteral("PreviewPage"));
    buildButtonRow();

    // The browser panel: the button row goes above the address row, the browser into the
    // room left for it below the separator.
    auto *panel = qobject_cast<QVBoxLayout *>(m_main->Panel9->layout());
    if (panel->count() > 0 && panel->itemAt(panel->count() - 1)->spacerItem())
        delete panel->takeAt(panel->count() - 1);
    panel->insertWidget(0, ButtonRow);
    BrowserPlace = named(new BrowserHost(m_main->Panel9), "BrowserPlace");
    panel->addWidget(BrowserPlace, 1);
    connect(BrowserPlace, &BrowserHost::browserCreated, this, [this](EmbeddedBrowser *b) {
        connect(b, &EmbeddedBrowser::historyChanged, this, &PreviewPage::refreshHistoryButtons);
        refreshHistoryButtons();
    });

    connect(m_main->Edit1, &QLineEdit::returnPressed, this, &PreviewPage::Edit1KeyPress);
    connect(m_main, &TMainForm::previewRequested, this, [this](const QString &path) {
        if (!m_ownLoad)
            load(path);
    });
    connect(m_main, &TMainForm::generatedSiteOpened, this, &PreviewPage::ShowFileInBrowser);

    connect(m_main->Onlineohje1, &QAction::triggered, this, [this] { ShowWebPage(WebAddresses::help()); });
    connect(m_main->Onlineohje2, &QAction::triggered, this, [this] { ShowWebPage(WebAddresses::help()); });
    connect(m_main->Linkit1, &QAction::triggered, this, [this] { ShowWebPage(WebAddresses::links()); });
    connect(m_main->Kotisivu1, &QAction::triggered, this, [this] { ShowWebPage(WebAddresses::home()); });
}

void PreviewPage::buildButtonRow()
{
    ButtonRow = named(new QWidget(m_main->Panel9), "PreviewButtons");
    auto *row = new QHBoxLayout(ButtonRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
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
    SpeedButton3 = button("SpeedButton3", QStringLiteral("Kotisivu"), "home", WebAddresses::home(),
                          QStringLiteral("Kotisivu"));
    SpeedButton4 = button("SpeedButton4", QStringLiteral("Online ohje"), "help",
                          QStringLiteral("Online ohje"), QStringLiteral("Online ohje"));
    row->addStretch(1);
    SpeedButton1->setEnabled(false);
    SpeedButton2->setEnabled(false);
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
    return BrowserPlace->browser();
}

void PreviewPage::load(const QString &address)
{
    const QUrl url = WebAddresses::toUrl(address);
    if (url.isEmpty())
        return;
    WebBrowser1()->load(url);
}

void PreviewPage::LoadAddress(const QString &address)
{
    m_main->Edit1->setText(address);
    load(address);
}

void PreviewPage::showBrowserPanel()
{
    m_ownLoad = true;
    m_main->ShowPage(1);
    m_ownLoad = false;
    m_main->PreviewStack->setCurrentWidget(m_main->Panel9);
}

void PreviewPage::ShowWebPage(const QString &address)
{
    showBrowserPanel();
    if (m_main->fileManagerVisible())
        m_main->Tiedostonhallinta1->trigger();
    if (!m_main->PageControl1->isHidden())
        m_main->Tagipaneli1->trigger();
    if (TProjekti *project = m_windows.Projekti; project && project->isVisible()) {
        // The menu command keeps its tick and the settings label in step; before that
        // command is available the window is simply hidden.
        if (m_main->Projektipuu1->isEnabled())
            m_main->Projektipuu1->trigger();
        else
            project->hide();
    }
    LoadAddress(address);
}

void PreviewPage::ShowFileInBrowser(const QString &path)
{
    if (path.isEmpty())
        return;
    showBrowserPanel();
    LoadAddress(path);
}

void PreviewPage::SpeedButton1Click()
{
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
    if (m_main->Edit1->text().isEmpty())
        return;
    const QUrl shown = hasBrowser() ? WebBrowser1()->url() : QUrl();
    if (shown.isEmpty()) {
        // Nothing loaded yet: the field's address is what there is to show.
        load(m_main->Edit1->text());
        return;
    }
    m_main->Edit1->setText(WebAddresses::toText(shown));
    WebBrowser1()->reload();
}

void PreviewPage::SpeedButton3Click()
{
    LoadAddress(WebAddresses::home());
}

void PreviewPage::SpeedButton4Click()
{
    LoadAddress(WebAddresses::help());
}

void PreviewPage::Edit1KeyPress()
{
    load(m_main->Edit1->text());
    m_main->Edit1->selectAll();
}

void PreviewPage::refreshHistoryButtons()
{
    EmbeddedBrowser *b = hasBrowser() ? WebBrowser1() : nullptr;
    SpeedButton1->setEnabled(b && b->canGoBack());
    SpeedButton2->setEnabled(b && b->canGoForward());
}

void PreviewPage::updateReloadHint(bool announce)
{
    const QString hint = QStringLiteral("Päivitä sivu: ") + m_main->Edit1->text();
    if (SpeedButton17->toolTip() == hint && !announce)
        return;
    SpeedButton17->setToolTip(hint);
    SpeedButton17->setStatusTip(hint);
    QStatusTipEvent tip(hint);
    QApplication::sendEvent(SpeedButton17, &tip);
}

bool PreviewPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SpeedButton17
        && (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove))
        updateReloadHint(event->type() == QEvent::Enter);
    return QObject::eventFilter(watched, event);
}
