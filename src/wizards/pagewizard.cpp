/*
 * Runs a five-page site wizard over page windows it only references. Each page's buttons are wired
 * to navigation, and show keeps at most one page visible by hiding the current one. With a
 * frameless layout the pages page is skipped in both directions between the frames and fonts
 * pages. At the end, values gathers every page's input into SiteValues, and Button2Click builds
 * the site with SiteGenerator and writes it to the chosen folder. The links page's buttons are
 * disabled by the build and enabled again only by start.
 */
#include "wizards/pagewizard.h"

#include "host/prompts.h"
#include "host/host.h"
#include "wizards/tpolku.h"
#include "wizards/tsivuvelho_sivu1.h"
#include "wizards/tsivuvelho_sivu2.h"
#include "wizards/tsivuvelho_sivu3.h"
#include "wizards/tsivuvelho_sivu4.h"
#include "wizards/tsivuvelho_sivu5.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>

PageWizard::PageWizard(Host &host, Prompts &prompts, TSivuvelho_sivu1 &frames,
                       TSivuvelho_sivu2 &pages, TSivuvelho_sivu3 &fonts, TSivuvelho_sivu4 &images,
                       TSivuvelho_sivu5 &links, TPolku &folders, QObject *parent)
    : QObject(parent), m_host(host), m_prompts(prompts), m_frames(frames), m_pages(pages),
      m_fonts(fonts), m_images(images), m_links(links), m_folders(folders)
{
    setObjectName(QStringLiteral("PageWizard"));

    // Every "&Sulje" ends the wizard without writing anything.
    for (PageWizardWindow *page : {static_cast<PageWizardWindow *>(&m_frames),
                                   static_cast<PageWizardWindow *>(&m_pages),
                                   static_cast<PageWizardWindow *>(&m_fonts),
                                   static_cast<PageWizardWindow *>(&m_images),
                                   static_cast<PageWizardWindow *>(&m_links)})
        connect(page->Button3, &QPushButton::clicked, this, &PageWizard::close);

    // close comes before the signal, so the wizard is hidden before anyone acting on the
    // start-page request runs.
    connect(m_frames.Button1, &QPushButton::clicked, this, [this] {
        close();
        emit startPageRequested();
    });
    connect(m_frames.Button2, &QPushButton::clicked, this, &PageWizard::framesNext);
    connect(m_frames.Button4, &QToolButton::clicked, this, &PageWizard::openFolderChooser);
    // The folder chooser writes its folder straight into the frames page's folder field.
    connect(&m_folders, &TPolku::folderChosen, m_frames.Edit1, &QLineEdit::setText);

    connect(m_pages.Button1, &QPushButton::clicked, this, [this] { show(&m_frames); });
    connect(m_pages.Button2, &QPushButton::clicked, this, [this] { show(&m_fonts); });

    connect(m_fonts.Button1, &QPushButton::clicked, this, &PageWizard::fontsBack);
    connect(m_fonts.Button2, &QPushButton::clicked, this, [this] { show(&m_images); });

    connect(m_images.Button1, &QPushButton::clicked, this, [this] { show(&m_fonts); });
    connect(m_images.Button2, &QPushButton::clicked, this, [this] { show(&m_links); });

    connect(m_links.Button1, &QPushButton::clicked, this, [this] { show(&m_images); });
    connect(m_links.Button2, &QPushButton::clicked, this, &PageWizard::Button2Click);
    // The generator is cleared every time the links page is shown.
    connect(&m_links, &TSivuvelho_sivu5::shown, this, [this] { m_generator.clear(); });

    // All pages are one size, the size the fullest of them needs.
    QSize size(600, 420);
    // Example: a page whose minimum hint is 650 by 400 makes the size 650 by 420.
    for (PageWizardWindow *page : allPages())
        size = size.expandedTo(page->minimumSizeHint());
    fitPageSize(size);
}

QList<PageWizardWindow *> PageWizard::allPages() const
{
    return {&m_frames, &m_pages, &m_fonts, &m_images, &m_links};
}

QSize PageWizard::fitPageSize(const QSize &atLeast)
{
    // Once the pages are fixed, m_frames.minimumSize() is their current size, so a later call can
    // keep or grow the size but not shrink it.
    const QSize size = atLeast.expandedTo(m_frames.minimumSize());
    for (PageWizardWindow *page : allPages())
        page->setFixedSize(size);
    return size;
}

void PageWizard::resetRunValues()
{
    m_images.clearBackgroundImage();
    // These are the only values reset here; every other field keeps what the previous run left in
    // it.
    m_fonts.resetColours();
}

void PageWizard::start()
{
    // These buttons are enabled again here because the last build disabled them.
    m_links.Button1->setEnabled(true);
    m_links.Button2->setEnabled(true);
    show(&m_frames);
}

QString PageWizard::fontSizeText() const
{
    return m_fonts.fontSizeText();
}

PageWizardWindow *PageWizard::currentPage() const
{
    // The first visible page in this order is returned; nullptr when none is visible.
    for (PageWizardWindow *page : {static_cast<PageWizardWindow *>(&m_frames),
                                   static_cast<PageWizardWindow *>(&m_pages),
                                   static_cast<PageWizardWindow *>(&m_fonts),
                                   static_cast<PageWizardWindow *>(&m_images),
                                   static_cast<PageWizardWindow *>(&m_links)})
        if (page->isVisible())
            return page;
    return nullptr;
}

void PageWizard::show(PageWizardWindow *page)
{
    // The visible page is hidden only when it is another page, so showing the current page again
    // just raises and activates it.
    if (PageWizardWindow *current = currentPage(); current && current != page)
        current->hide();
    page->show();
    page->raise();
    page->activateWindow();
}

void PageWizard::close()
{
    // currentPage yields one visible page at a time, so the loop hides pages until none is
    // visible.
    while (PageWizardWindow *page = currentPage())
        page->hide();
}

bool PageWizard::framed() const
{
    return m_frames.layout() != SiteValues::Layout::NoFrames;
}

void PageWizard::framesNext()
{
    // With no folder entered, Next opens the folder chooser instead of moving on.
    if (m_frames.Edit1->text().isEmpty()) {
        openFolderChooser();
        return;
    }
    show(framed() ? static_cast<PageWizardWindow *>(&m_pages) : &m_fonts);
}

void PageWizard::fontsBack()
{
    show(framed() ? static_cast<PageWizardWindow *>(&m_pages) : &m_frames);
}

void PageWizard::openFolderChooser()
{
    m_folders.showAt(m_frames.Edit1->text());
    // The chooser is placed at the frames page's folder and its field gets that same text.
    m_folders.Edit1->setText(m_frames.Edit1->text());
    m_folders.show();
    m_folders.raise();
    m_folders.activateWindow();
}

SiteValues PageWizard::values() const
{
    SiteValues v;
    v.layout = m_frames.layout();
    v.framesVisible = m_frames.CheckBox1->isChecked();
    v.folder = m_frames.Edit1->text();
    // Three own pages, each its check state and name, by position.
    for (int i = 0; i < 3; ++i)
        v.ownPages[i] = {m_pages.ownPage(i)->isChecked(), m_pages.ownName(i)->text()};

    v.fontFace = m_fonts.Label11->text();
    v.fontSize = m_fonts.Label12->text();
    const QFont font = m_fonts.chosenFont();
    v.bold = font.bold();
    v.italic = font.italic();
    v.underline = font.underline();
    v.strikeOut = font.strikeOut();
    // The text and background colours are set only when chosen, so otherwise SiteValues keeps its
    // own defaults; the three link colours are always taken.
    if (m_fonts.textColourChosen())
        v.textColour = m_fonts.textColour();
    if (m_fonts.backgroundChosen())
        v.background = m_fonts.backgroundColour();
    v.link = m_fonts.linkColour(TSivuvelho_sivu3::Passive);
    v.visitedLink = m_fonts.linkColour(TSivuvelho_sivu3::Visited);
    v.activeLink = m_fonts.linkColour(TSivuvelho_sivu3::Active);

    v.startImage = m_images.startImage();
    v.backgroundImage = m_images.backgroundImage();
    v.title = m_images.Edit1->text();
    v.titleSize = m_images.ComboBox1->currentText();
    // Raw text keeps no-break spaces; its paragraph separators become lines.
    v.text = m_images.Memo2->document()->toRawText();

    // Five links, each a description and an address, by position.
    for (int i = 0; i < 5; ++i)
        v.links[i] = {m_links.description(i)->text(), m_links.address(i)->text()};
    return v;
}

void PageWizard::Button2Click()
{
    // Values are taken before the buttons are disabled and the generator runs.
    const SiteValues v = values();
    m_generator.clear();
    // One build per run of the wizard.
    m_links.Button1->setEnabled(false);
    m_links.Button2->setEnabled(false);

    // The clock is read at build time, once per build.
    m_generator.build(v, m_clock(), m_locale);
    const SiteGenerator::WriteResult written = m_generator.write(v.folder);
    if (!written.ok()) {
        // The pages written so far stay; the links page stays open to be closed.
        m_prompts.error(&m_links, QStringLiteral("Virhe kirjoitettaessa tietoa\n")
                                      + QDir::toNativeSeparators(written.failedPath)
                                      + QStringLiteral(": ") + written.reason);
        return;
    }
    // On success the wizard closes before the host opens the generated site's folder.
    close();
    m_host.openGeneratedSite(v.folder);
}
