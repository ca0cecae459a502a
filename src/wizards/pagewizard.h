#pragma once
// The page wizard's chain of windows: frames page, pages page (only for a framed site),
// fonts page, images page and links page, with the folder chooser. It moves between the
// pages, collects their values and builds the site once per run.
#include "wizards/pagewizardentry.h"
#include "wizards/sitegenerator.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <functional>

class Host;
class PageWizardWindow;
class Prompts;
class TPolku;
class TSivuvelho_sivu1;
class TSivuvelho_sivu2;
class TSivuvelho_sivu3;
class TSivuvelho_sivu4;
class TSivuvelho_sivu5;

class PageWizard : public QObject, public PageWizardEntry
{
    Q_OBJECT
public:
    PageWizard(Host &host, Prompts &prompts, TSivuvelho_sivu1 &frames, TSivuvelho_sivu2 &pages,
               TSivuvelho_sivu3 &fonts, TSivuvelho_sivu4 &images, TSivuvelho_sivu5 &links,
               TPolku &folders, QObject *parent = nullptr);

    void resetRunValues() override;
    void start() override;
    QSize fitPageSize(const QSize &atLeast) override;

    // The size after "koko:" on the fonts page; the table wizard's font size.
    QString fontSizeText() const;
    // The values the pages hold now.
    SiteValues values() const;
    // The page shown now; null when the wizard is not running.
    PageWizardWindow *currentPage() const;

    // The links page's "&Rakenna sivu": builds and writes the site and opens its first page.
    void Button2Click();

    // For tests: the clock and the locale of the date in the pages.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    void setLocale(const QLocale &locale) { m_locale = locale; }
    const SiteGenerator &generator() const { return m_generator; }

signals:
    // The frames page's "&Edellinen": back to the wizards' start page.
    void startPageRequested();

private:
    void show(PageWizardWindow *page);
    void close();
    void framesNext();
    void fontsBack();
    void openFolderChooser();
    bool framed() const;
    QList<PageWizardWindow *> allPages() const;

    Host &m_host;
    Prompts &m_prompts;
    TSivuvelho_sivu1 &m_frames;
    TSivuvelho_sivu2 &m_pages;
    TSivuvelho_sivu3 &m_fonts;
    TSivuvelho_sivu4 &m_images;
    TSivuvelho_sivu5 &m_links;
    TPolku &m_folders;
    SiteGenerator m_generator;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
    QLocale m_locale; // the default locale, which start-up sets to the regional one
};
