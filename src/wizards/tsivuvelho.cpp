/*
 * A modal start page for the wizards offers three checkable tool buttons in one button group (page
 * wizard, table wizard, image-map editor) and a button bar where Seuraava accepts and Sulje
 * rejects. The windows it leads to are handed in after construction through setWizards and
 * setPageWizard. run() calls exec(), and on acceptance starts whichever window the checked button
 * names, skipping any that is null. Each button's index in m_buttons and its group id equal its
 * Choice value, which choice(), setChoice() and choiceButton() rely on.
 */
#include "wizards/tsivuvelho.h"

#include "controls/centring.h"
#include "controls/hints.h"
#include "controls/named.h"
#include "controls/resources.h"
#include "controls/tenhpanel.h"
#include "wizards/pagewizardentry.h"
#include "wizards/tintkuva.h"
#include "wizards/ttaulukkovelho.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The name picks an SVG under the :/wizard resource prefix; initAppResources is called first on
// every lookup.
QIcon wizardPicture(const char *name)
{
    initAppResources();
    return QIcon(QStringLiteral(":/wizard/%1.svg").arg(QLatin1String(name)));
}

} // namespace

TSivuvelho::TSivuvelho(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TSivuvelho"));
    setWindowTitle(QStringLiteral("Sivuvelho"));
    setModal(true);

    Image1 = named(new QLabel(this), "Image1");
    Image1->setFixedWidth(120);
    Image1->setPixmap(wizardPicture("strip").pixmap(QSize(120, 320)));
    Image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    Image1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    Image1->setStyleSheet(QStringLiteral("background-color: #4682c8;"));

    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    // The three lines run on as one paragraph that wraps at the memo's width.
    Memo1->setPlainText(QStringLiteral(
        "Sivuvelhon ohjatuilla toiminnoilla voit luoda helposti kotisivuja, taulukoita tai interaktiivisia kuvia. "
        "Valitse allaolevista vaihtoehdoista jokin ja paina seuraava-nappia. Velhon osiot neuvovat sinua "
        "eteenpäin ohjatun toiminnon käytössä."));
    // Five text lines plus 12 pixels; with a line spacing of 16 that is 16 × 5 + 12 = 92 pixels.
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 5 + 12);

    GroupBox1 = named(new QGroupBox(QStringLiteral("Ohjatut toiminnot"), this), "GroupBox1");
    auto *choices = new QHBoxLayout(GroupBox1);
    choices->setContentsMargins(10, 12, 10, 12);
    choices->setSpacing(10);
    auto *group = new QButtonGroup(this);
    const char *pictures[] = {"page", "table", "imagemap"};
    const QString captions[] = {QStringLiteral("Ohjattu sivu luominen"), QStringLiteral("Taulukon luominen"),
                                QStringLiteral("Kuvakartoitin")};
    // All three buttons get the width of the widest caption plus 24, so they are the same size;
    // the height fits the 48-pixel icon, two lines of the dialog's font and 16 pixels more.
    int widest = 0;
    for (const QString &c : captions)
        widest = std::max(widest, fontMetrics().horizontalAdvance(c));
    // Button i gets group id i and goes into m_buttons[i], so its position matches the Choice
    // enum's order: page, table, image map.
    for (int i = 0; i < 3; ++i) {
        auto *b = new QToolButton(GroupBox1);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 1));
        b->setIcon(wizardPicture(pictures[i]));
        b->setIconSize(QSize(48, 48));
        b->setText(captions[i]);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setCheckable(true);
        b->setFixedSize(widest + 24, 48 + 2 * fontMetrics().height() + 16);
        Hints::set(b, captions[i]);
        group->addButton(b, i);
        choices->addWidget(b);
        m_buttons[i] = b;
    }
    // The page wizard is the starting choice, the same one run() returns to afterwards.
    m_buttons[0]->setChecked(true);

    Panel1 = TEnhPanel::buttonBar(this, "Panel1");
    // The static_cast holds only if TEnhPanel::buttonBar gives the panel a QHBoxLayout.
    auto *bar = static_cast<QHBoxLayout *>(Panel1->layout());
    Edellinen = named(new QPushButton(appIcon("previous"), QStringLiteral("&Edellinen"), Panel1), "Edellinen");
    Hints::set(Edellinen, QStringLiteral("Edellinen"));
    Edellinen->setEnabled(false);
    Seuraava = named(new QPushButton(appIcon("next"), QStringLiteral("&Seuraava"), Panel1), "Seuraava");
    Hints::set(Seuraava, QStringLiteral("Seuraava"));
    Seuraava->setDefault(true);
    Sulje = named(new QPushButton(appIcon("close"), QStringLiteral("&Sulje"), Panel1), "Sulje");
    Hints::set(Sulje, QStringLiteral("Sulje"));
    // Only Seuraava is the default button, so Enter moves on; Sulje and Edellinen do not become
    // default when they have focus.
    Sulje->setAutoDefault(false);
    Edellinen->setAutoDefault(false);
    // The stretch pushes the three buttons to the right end of the bar.
    bar->addStretch(1);
    bar->addWidget(Edellinen);
    bar->addWidget(Seuraava);
    bar->addWidget(Sulje);

    auto *right = new QVBoxLayout;
    right->setContentsMargins(10, 10, 10, 6);
    right->setSpacing(10);
    right->addWidget(Memo1);
    right->addWidget(GroupBox1);
    right->addStretch(1);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(right, 1);
    column->addWidget(Panel1);
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    h->addWidget(Image1);
    h->addLayout(column, 1);

    // Each dimension is the larger of the common wizard size and the contents' size hint, so a 600
    // × 430 hint gives 620 × 430; fixed, so the user cannot resize it.
    setFixedSize(QSize(WizardWidth, WizardHeight).expandedTo(sizeHint()));

    connect(Seuraava, &QPushButton::clicked, this, &TSivuvelho::SeuraavaClick);
    connect(Sulje, &QPushButton::clicked, this, &TSivuvelho::SuljeClick);
}

void TSivuvelho::setWizards(TTaulukkovelho *tableWizard, Tintkuva *imageMapEditor)
{
    m_tableWizard = tableWizard;
    m_imageMapEditor = imageMapEditor;
}

void TSivuvelho::setPageWizard(PageWizardEntry *pageWizard)
{
    // A null page wizard leaves the size as it was.
    m_pageWizard = pageWizard;
    // Moving on shows the next window in this one's place, so they share one size.
    if (pageWizard)
        setFixedSize(pageWizard->fitPageSize(size()));
}

TSivuvelho::Choice TSivuvelho::choice() const
{
    // Returns the index of the first checked button as a Choice, and the page wizard when none is
    // checked.
    for (int i = 0; i < 3; ++i)
        if (m_buttons[i]->isChecked())
            return Choice(i);
    return Choice::PageWizard;
}

void TSivuvelho::setChoice(Choice choice)
{
    // choice must be one of the three enum values, as it indexes m_buttons with no range check.
    m_buttons[int(choice)]->setChecked(true);
}

QToolButton *TSivuvelho::choiceButton(Choice choice) const
{
    return m_buttons[int(choice)];
}

void TSivuvelho::run()
{
    // Focus goes to Seuraava before exec() so Enter moves on at once.
    Seuraava->setFocus();
    // exec() blocks until Seuraava accepts, or Sulje or the window's close button rejects; the
    // chosen window runs only after this page has closed.
    const bool next = exec() == QDialog::Accepted;
    if (next) {
        // Every run of a wizard starts without the last run's background image and colours.
        if (m_pageWizard)
            m_pageWizard->resetRunValues();
        // Read after exec() returns, so it is the button that was checked when the page closed.
        switch (choice()) {
        case Choice::PageWizard:
            if (m_pageWizard)
                m_pageWizard->start();
            break;
        case Choice::TableWizard:
            if (m_tableWizard)
                m_tableWizard->run();
            break;
        case Choice::ImageMap:
            if (m_imageMapEditor)
                m_imageMapEditor->run();
            break;
        }
    }
    setChoice(Choice::PageWizard);
}

void TSivuvelho::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred once, as the pages are, so moving on shows the next page in this place.
    if (m_centred)
        return;
    m_centred = true;
    centreOnScreen(this);
}

void TSivuvelho::SeuraavaClick()
{
    // Ends exec() in run() with Accepted, which starts the chosen window.
    accept();
}

void TSivuvelho::SuljeClick()
{
    // Ends exec() in run() with Rejected, so nothing is started.
    reject();
}
