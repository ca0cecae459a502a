#include "app/appwindows.h"

#include "app/appservices.h"
#include "app/tmainform.h"
#include "app/tsplash.h"
#include "app/taboutbox.h"
#include "filemanager/filemanager.h"
#include "host/host.h"
#include "preview/previewpage.h"
#include "preview/tesikatselu1.h"
#include "project/tinfoform.h"
#include "project/tprojekti.h"
#include "settings/tasetukset.h"
#include "tags/thakutiedot.h"
#include "tags/tagtoolbar.h"
#include "tags/tmerkit.h"
#include "tags/tposti.h"
#include "tags/trgblaskuri.h"
#include "tags/ttagiedit.h"
#include "tags/ttagiedit2.h"
#include "tags/tagpanels.h"
#include "tags/tvarit.h"
#include "wizards/tintkuva.h"
#include "wizards/tpolku.h"
#include "wizards/tsivuvelho.h"
#include "wizards/tsivuvelho_sivu1.h"
#include "wizards/tsivuvelho_sivu2.h"
#include "wizards/tsivuvelho_sivu3.h"
#include "wizards/tsivuvelho_sivu4.h"
#include "wizards/tsivuvelho_sivu5.h"
#include "wizards/ttaulukkovelho.h"

namespace {

// Stands in for the main window as the wizards' host until the main window implements
// the host itself; the wizards use only the editor and the window.
class MainFormHost : public Host
{
public:
    explicit MainFormHost(TMainForm *main) : Host(main), m_main(main), m_ops(main->editor()) {}
    EditorOps &editor() override { return m_ops; }
    QString currentPath() const override { return QString(); }
    bool openFile(const QString &, bool) override { return false; }
    void openGeneratedSite(const QString &) override {}
    void showPage(Page) override {}
    QWidget *region(Region) override { return nullptr; }
    void showStatus(const QString &) override {}
    QWidget *window() override { return m_main; }

private:
    TMainForm *m_main;
    EditorOps m_ops;
};

} // namespace

AppWindows::AppWindows(AppServices &s)
    : services(s)
{
    // The order matters: the main window first, the settings dialog after the windows
    // that its settings reach, and every window exists before the settings are applied.
    MainForm = new TMainForm(*this);
    Host &host = *new MainFormHost(MainForm);
    Splash = new TSplash(*this);
    Projekti = new TProjekti(*this);
    Sivuvelho = new TSivuvelho;
    RGBlaskuri = new TRGBlaskuri;
    Hakutiedot = new THakutiedot(*this);
    AboutBox = new TAboutBox(MainForm);
    Taulukkovelho = new TTaulukkovelho(host, services.prompts);
    Sivuvelho_sivu1 = new TSivuvelho_sivu1;
    Sivuvelho_sivu3 = new TSivuvelho_sivu3(services.prompts);
    Sivuvelho_sivu4 = new TSivuvelho_sivu4(services.prompts);
    Esikatselu1 = new TEsikatselu1(*this);
    Infoform = new TInfoform;
    Asetukset = new TAsetukset(*this);
    // The calculator's colour box is filled while the settings are applied.
    QObject::connect(Asetukset, &TAsetukset::aboutToApply, RGBlaskuri, &TRGBlaskuri::FillColourBox);
    intkuva = new Tintkuva(host, services.prompts, Asetukset->workingCopy());
    Sivuvelho->setWizards(Taulukkovelho, intkuva);
    Merkit = new TMerkit(*this);
    Varit = new TVarit(*this);
    Tagiedit = new TTagiedit(*this);
    Tagiedit2 = new TTagiedit2(*this);
    Posti = new TPosti(*this);
    Polku = new TPolku;
    Sivuvelho_sivu5 = new TSivuvelho_sivu5;
    Sivuvelho_sivu2 = new TSivuvelho_sivu2;
    TagBar = new TagToolbar(*this);
    tagPanels = new TagPanels(*this);
    fileManager = new FileManager(*this);
    previewPage = new PreviewPage(*this);
}

AppWindows::~AppWindows()
{
    for (int i = Count - 1; i >= 0; --i) {
        QWidget *w = window(i);
        if (w && !w->parent())
            delete w;
    }
}

QWidget *AppWindows::window(int index) const
{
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
    return index >= 0 && index < Count ? all[index] : nullptr;
}
