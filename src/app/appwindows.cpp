/*
 * Builds and wires the whole program. The constructor creates the main window first, because most
 * other windows take its host, then every other window and panel, each given the host, prompts,
 * settings model or view states it takes. connectWindows ties the main window's commands and the
 * panels' signals to the windows that answer them, and registerLines hooks windows into the
 * settings model's apply steps. Restoring left-behind documents and opening the start-up files are
 * both queued, so they run only once the event loop does. window() lists the 23 windows in
 * creation order for the destructor.
 */
#include "app/appwindows.h"

#include "app/taboutbox.h"
#include "app/tmainform.h"
#include "app/tsplash.h"
#include "editor/tcolormemo.h"
#include "filemanager/filemanager.h"
#include "host/appservices.h"
#include "host/host.h"
#include "host/prompts.h"
#include "preview/previewpage.h"
#include "preview/tesikatselu1.h"
#include "preview/webaddresses.h"
#include "project/tinfoform.h"
#include "project/tprojekti.h"
#include "settings/tasetukset.h"
#include "tags/tagpanels.h"
#include "tags/tagtoolbar.h"
#include "tags/thakutiedot.h"
#include "tags/tmerkit.h"
#include "tags/tposti.h"
#include "tags/trgblaskuri.h"
#include "tags/ttagiedit.h"
#include "tags/ttagiedit2.h"
#include "tags/tvarit.h"
#include "wizards/pagewizard.h"
#include "wizards/tintkuva.h"
#include "wizards/tpolku.h"
#include "wizards/tsivuvelho.h"
#include "wizards/tsivuvelho_sivu1.h"
#include "wizards/tsivuvelho_sivu2.h"
#include "wizards/tsivuvelho_sivu3.h"
#include "wizards/tsivuvelho_sivu4.h"
#include "wizards/tsivuvelho_sivu5.h"
#include "wizards/ttaulukkovelho.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QWindow>

// Members are initialised in declaration order: services, views, then settings, which takes its
// file name from the services.
AppWindows::AppWindows(AppServices &s)
    : services(s)
    , settings(s.settingsFile)
{
    // The order matters: the main window first, the settings dialog after the windows
    // that its settings reach, and every window exists before the settings are applied.
    Prompts &prompts = s.prompts;
    // Made first: host() on the next line comes from it, and the constructors after it take that
    // host.
    MainForm = new TMainForm(s, settings, views);
    Host &host = MainForm->host();
    Splash = new TSplash(settings, views);
    Projekti = new TProjekti(host, settings, views);
    Sivuvelho = new TSivuvelho;
    RGBlaskuri = new TRGBlaskuri;
    Hakutiedot = new THakutiedot(host, prompts);
    AboutBox = new TAboutBox(MainForm);
    Taulukkovelho = new TTaulukkovelho(host, prompts);
    Sivuvelho_sivu1 = new TSivuvelho_sivu1;
    Sivuvelho_sivu3 = new TSivuvelho_sivu3(prompts);
    Sivuvelho_sivu4 = new TSivuvelho_sivu4(prompts);
    Esikatselu1 = new TEsikatselu1(host, prompts, settings, views);
    Infoform = new TInfoform;
    Asetukset = new TAsetukset(host, prompts, settings, views);
    intkuva = new Tintkuva(host, prompts, settings.file());
    Merkit = new TMerkit(host);
    Varit = new TVarit(host);
    Tagiedit = new TTagiedit(host, prompts, settings);
    // Takes a reference to Tagiedit, so it must come after it.
    Tagiedit2 = new TTagiedit2(host, prompts, settings, *Tagiedit);
    Posti = new TPosti(host, prompts);
    Polku = new TPolku;
    Sivuvelho_sivu5 = new TSivuvelho_sivu5;
    Sivuvelho_sivu2 = new TSivuvelho_sivu2;
    // Comes after Merkit and Varit, which it is given by reference.
    TagBar = new TagToolbar(host, views, *Merkit, *Varit);
    // Comes after both tag editors, which it is given.
    tagPanels = new TagPanels(host, prompts, settings, views, *Tagiedit, *Tagiedit2);
    fileManager = new FileManager(host, prompts, settings);
    previewPage = new PreviewPage(host, views);
    // Takes all five wizard pages and Polku by reference, so it must follow every one of them.
    pageWizard = new PageWizard(host, prompts, *Sivuvelho_sivu1, *Sivuvelho_sivu2,
                                *Sivuvelho_sivu3, *Sivuvelho_sivu4, *Sivuvelho_sivu5, *Polku,
                                MainForm);
    // Dereferences every pointer set above, so it may run only after all of them exist.
    connectWindows();
    registerLines();
    // Queued after the settings are applied at start-up.
    QMetaObject::invokeMethod(MainForm, &TMainForm::restoreLeftBehindDocuments,
                              Qt::QueuedConnection);
}

AppWindows::~AppWindows()
{
    // Deletes in reverse creation order and only windows without a parent, leaving the others to
    // their parents. MainForm, at index 0, goes last, so each child's parent() is read while that
    // parent still lives. The panels that window() does not list are not deleted here.
    for (int i = Count - 1; i >= 0; --i) {
        QWidget *w = window(i);
        if (w && !w->parent())
            delete w;
    }
}

void AppWindows::connectWindows()
{
    TMainForm *main = MainForm;

    // The main window's commands that open other windows.
    QObject::connect(main, &TMainForm::aboutBoxRequested, AboutBox, [this] { AboutBox->exec(); });
    QObject::connect(main, &TMainForm::metaDialogRequested, Hakutiedot,
                     [this] { Hakutiedot->exec(); });
    QObject::connect(main, &TMainForm::mailDialogRequested, Posti, [this] { Posti->exec(); });
    // Each opening resets the calculator's colour before showing it.
    QObject::connect(main, &TMainForm::rgbCalculatorRequested, RGBlaskuri, [this] {
        RGBlaskuri->ResetColour();
        RGBlaskuri->exec();
    });
    QObject::connect(main->Asetukset1, &QAction::triggered, Asetukset,
                     [this] { Asetukset->exec(); });
    // Answered by the dialog's Button1Click handler directly, with no exec, so the dialog is not
    // opened.
    QObject::connect(main, &TMainForm::settingsSaveRequested, Asetukset, &TAsetukset::Button1Click);

    // The wizards: the start page leads to the table wizard, the image-map editor or the
    // page wizard's chain; the table wizard takes its font size from the fonts page.
    Sivuvelho->setWizards(Taulukkovelho, intkuva);
    Sivuvelho->setPageWizard(pageWizard);
    // Asked on each call, so the table wizard gets the fonts page's size as it is at that moment.
    Taulukkovelho->setFontSizeSource([this] { return pageWizard->fontSizeText(); });
    // Queued, so the start page runs only after the page wizard's signal emission has returned.
    QObject::connect(pageWizard, &PageWizard::startPageRequested, Sivuvelho,
                     [this] { QMetaObject::invokeMethod(Sivuvelho, &TSivuvelho::run, Qt::QueuedConnection); });
    // Three actions open the same start page directly.
    for (QAction *a : {main->Lispohja1, main->ToolButton12, main->ToolButton31})
        QObject::connect(a, &QAction::triggered, Sivuvelho, [this] { Sivuvelho->run(); });

    // The entity and colour pickers close when the text changes or the window is resized.
    for (QWidget *picker : {static_cast<QWidget *>(Merkit), static_cast<QWidget *>(Varit)}) {
        QObject::connect(main, &TMainForm::editorTextChanged, picker, &QWidget::hide);
        QObject::connect(main, &TMainForm::resized, picker, &QWidget::hide);
    }

    // Project window: refreshes, the open documents' menu, colours to the RGB calculator.
    Projekti->setPleaseWait(Infoform);
    QObject::connect(main, &TMainForm::projectRefreshRequested, Projekti,
                     &TProjekti::SpeedButton1Click);
    // Shows the main window's document menu at the point the project window gives.
    QObject::connect(Projekti, &TProjekti::documentMenuRequested, main,
                     [main](const QPoint &pos) { main->PopupMenu2->popup(pos); });
    QObject::connect(Projekti, &TProjekti::colourExchangeRequested, RGBlaskuri,
                     [this](const QString &code, const TProjekti::ColourReply &replace) {
                         RGBlaskuri->exchangeColour(code, replace);
                     });

    // Preview before opening and the preview page.
    QObject::connect(main, &TMainForm::previewBeforeOpenCloseRequested, Esikatselu1,
                     &QWidget::close);
    QObject::connect(main, &TMainForm::previewShown, previewPage,
                     &PreviewPage::showDocumentAddress);
    QObject::connect(previewPage, &PreviewPage::browserVisibilityChanged, main,
                     &TMainForm::RefreshPreviewPage);
    QObject::connect(main, &TMainForm::generatedSiteOpened, previewPage,
                     &PreviewPage::ShowFileInBrowser);
    // Both online-help actions open the same address.
    const std::pair<QAction *, QString> webPages[] = {
        {main->Onlineohje1, WebAddresses::help()},
        {main->Onlineohje2, WebAddresses::help()},
        {main->Linkit1, WebAddresses::links()},
        {main->Kotisivu1, WebAddresses::home()},
    };
    // Each lambda holds its own copy of its address.
    for (const auto &[action, address] : webPages)
        QObject::connect(action, &QAction::triggered, previewPage,
                         [this, address] { previewPage->ShowWebPage(address); });

    // File manager.
    QObject::connect(fileManager, &FileManager::fileChosen, main, [this](const QString &file) {
        // Opens the file at once, or first shows it when preview before opening is on.
        if (!file.isEmpty())
            Esikatselu1->ShowPreviewBeforeOpen(file);
        MainForm->RefreshPreviewPage();
        MainForm->showDocumentCaption();
    });
    QObject::connect(fileManager, &FileManager::showInPreviewRequested, previewPage,
                     &PreviewPage::ShowFileInBrowser);
    QObject::connect(fileManager, &FileManager::browserRequested, main, &TMainForm::StartBrowser);
    QObject::connect(fileManager, &FileManager::viewMenuRequested, main,
                     [main](const QPoint &pos) { main->PopupMenu5->popup(pos); });

    // The meta dialog on an empty document: the page of HTML skeletons.
    QObject::connect(Hakutiedot, &THakutiedot::templatesWanted, tagPanels,
                     [this] { tagPanels->choosePage(TagPanels::Pohjat); });

    // Settings dialog: browsers, colours of the document's parts, font and background.
    QObject::connect(Asetukset, &TAsetukset::browserProgramChanged, main,
                     &TMainForm::setBrowserProgram);
    QObject::connect(Asetukset, &TAsetukset::browserNameChanged, main, &TMainForm::setBrowserName);
    QObject::connect(Asetukset, &TAsetukset::ruleColoursChanged, main, &TMainForm::setRuleColours);
    QObject::connect(Asetukset, &TAsetukset::editorFontWanted, main, &TMainForm::ChooseEditorFont);
    QObject::connect(Asetukset, &TAsetukset::editorBackgroundWanted, main,
                     &TMainForm::ChooseEditorBackground);
    // Restored defaults always close the start screen; saved settings close it only when its timer
    // is not running, as the finish step does.
    QObject::connect(Asetukset, &TAsetukset::restoredDefaultsApplied, Splash, &QWidget::close);
    QObject::connect(Asetukset, &TAsetukset::savedSettingsApplied, Splash, [this] {
        if (!Splash->timerRunning())
            Splash->close();
    });
}

void AppWindows::registerLines()
{
    // The calculator's colour box is filled while the settings are applied.
    QObject::connect(&settings, &SettingsModel::aboutToApply, RGBlaskuri,
                     &TRGBlaskuri::FillColourBox);
    QObject::connect(&settings, &SettingsModel::aboutToApply, TagBar, &TagToolbar::resetChoices);
    // The first argument is ignored; only the message is shown, with the main window as its
    // parent.
    settings.setInvalidLineHandler([this](int, const QString &message) {
        // The start screen stays on top and would hide the message.
        Splash->close();
        services.prompts.error(MainForm, message);
    });
    settings.registerLines(
        SettingsModel::Step::ImageMapWindow,
        [this](SettingsReader &reader) {
            // On failure applySettings returns false and fills bad, which then goes to the reader.
            int bad = 0;
            if (!intkuva->applySettings(&bad))
                reader.number(bad); // stops applying with the standard message
        },
        [this](SettingsFile &) { intkuva->gatherSettings(); });
    // The last step: focus goes to the editor, and the start screen closes unless its timer still
    // runs.
    settings.registerLines(SettingsModel::Step::Finish, [this](SettingsReader &) {
        MainForm->ColorMemo1->setFocus();
        if (!Splash->timerRunning())
            Splash->close();
    });
}

// files is captured by value; each name is made absolute when the queued call runs, against the
// working directory at that moment, and the files are opened in list order.
void AppWindows::openAtStart(const QStringList &files)
{
    // Queued behind the settings load that the settings dialog posted when it was made.
    QMetaObject::invokeMethod(
        MainForm,
        [this, files] {
            for (const QString &file : files)
                MainForm->host().openFile(QFileInfo(file).absoluteFilePath(), true);
        },
        Qt::QueuedConnection);
}

QWidget *AppWindows::window(int index) const
{
    // Rebuilt from the current members on each call, so a member still null gives null.
    // pageWizard, tagPanels, TagBar, fileManager and previewPage are not listed.
    QWidget *all[Count] = {
        static_cast<QWidget *>(MainForm), static_cast<QWidget *>(Splash),
        static_cast<QWidget *>(Projekti), static_cast<QWidget *>(Sivuvelho),
        static_cast<QWidget *>(RGBlaskuri), static_cast<QWidget *>(Hakutiedot),
        static_cast<QWidget *>(AboutBox), static_cast<QWidget *>(Taulukkovelho),
        static_cast<QWidget *>(Sivuvelho_sivu1), static_cast<QWidget *>(Sivuvelho_sivu3),
        static_cast<QWidget *>(Sivuvelho_sivu4), static_cast<QWidget *>(Esikatselu1),
        static_cast<QWidget *>(Infoform), static_cast<QWidget *>(Asetukset),
        static_cast<QWidget *>(intkuva), static_cast<QWidget *>(Merkit),
        static_cast<QWidget *>(Varit), static_cast<QWidget *>(Tagiedit),
        static_cast<QWidget *>(Tagiedit2), static_cast<QWidget *>(Posti),
        static_cast<QWidget *>(Polku), static_cast<QWidget *>(Sivuvelho_sivu5),
        static_cast<QWidget *>(Sivuvelho_sivu2)};
    // An index outside 0 to Count-1 gives null rather than reading past the array.
    return index >= 0 && index < Count ? all[index] : nullptr;
}
