#pragma once
// The composition: creates the program's windows once, in a fixed order, gives each what it
// uses (the host, the prompts, the settings model, the view states) and connects the
// features to each other. It is the only place that knows every window; nothing is
// global, so a test can build the whole program twice.
#include "settings/settingsmodel.h"
#include "settings/viewstates.h"

#include <QStringList>

struct AppServices;
class QWidget;

class TMainForm;
class TSplash;
class TProjekti;
class TSivuvelho;
class TRGBlaskuri;
class THakutiedot;
class TAboutBox;
class TTaulukkovelho;
class TSivuvelho_sivu1;
class TSivuvelho_sivu3;
class TSivuvelho_sivu4;
class TEsikatselu1;
class TInfoform;
class TAsetukset;
class Tintkuva;
class TMerkit;
class TVarit;
class TagToolbar;
class TTagiedit;
class TTagiedit2;
class TPosti;
class TPolku;
class TSivuvelho_sivu5;
class TSivuvelho_sivu2;
class PageWizard;
class TagPanels;
class FileManager;
class PreviewPage;

class AppWindows
{
public:
    explicit AppWindows(AppServices &services);
    ~AppWindows();
    AppWindows(const AppWindows &) = delete;
    AppWindows &operator=(const AppWindows &) = delete;

    AppServices &services;
    // The on/off states of the views, and the working copy of the settings.
    ViewStates views;
    SettingsModel settings;

    TMainForm *MainForm = nullptr;
    TSplash *Splash = nullptr;
    TProjekti *Projekti = nullptr;
    TSivuvelho *Sivuvelho = nullptr;
    TRGBlaskuri *RGBlaskuri = nullptr;
    THakutiedot *Hakutiedot = nullptr;
    TAboutBox *AboutBox = nullptr;
    TTaulukkovelho *Taulukkovelho = nullptr;
    TSivuvelho_sivu1 *Sivuvelho_sivu1 = nullptr;
    TSivuvelho_sivu3 *Sivuvelho_sivu3 = nullptr;
    TSivuvelho_sivu4 *Sivuvelho_sivu4 = nullptr;
    TEsikatselu1 *Esikatselu1 = nullptr;
    TInfoform *Infoform = nullptr;
    TAsetukset *Asetukset = nullptr;
    Tintkuva *intkuva = nullptr;
    TMerkit *Merkit = nullptr;
    TVarit *Varit = nullptr;
    TTagiedit *Tagiedit = nullptr;
    TTagiedit2 *Tagiedit2 = nullptr;
    TPosti *Posti = nullptr;
    TPolku *Polku = nullptr;
    TSivuvelho_sivu5 *Sivuvelho_sivu5 = nullptr;
    TSivuvelho_sivu2 *Sivuvelho_sivu2 = nullptr;
    // The page wizard's chain of pages (owned by the main window).
    PageWizard *pageWizard = nullptr;
    // The tag panel's pages in the main window, built after every window exists.
    TagPanels *tagPanels = nullptr;
    // The main window's tag bar (owned by the main window).
    TagToolbar *TagBar = nullptr;
    // The file manager panel in the main window, built after every window exists.
    FileManager *fileManager = nullptr;
    // The main window's preview page (owned by the main window).
    PreviewPage *previewPage = nullptr;

    // All windows in creation order.
    QWidget *window(int index) const;

    // Opens files named at start-up on tabs of their own, in order, once the settings have
    // been applied; a file that cannot be read shows the read error and the rest still open.
    void openAtStart(const QStringList &files);
    static constexpr int Count = 23;

private:
    void connectWindows();
    void registerLines();
};
