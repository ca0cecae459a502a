// Construction of the main window: actions, menus, toolbars and the regions.
#include "app/tmainform.h"

#include "app/fileloading.h"
#include "app/mainformactions.h"
#include "app/mainformhost.h"
#include "app/quickhelp.h"
#include "app/tfinddialog.h"
#include "controls/hints.h"
#include "controls/named.h"
#include "controls/resources.h"
#include "controls/tsplitter.h"
#include "editor/tcolormemo.h"
#include "base/documentjournal.h"
#include "host/appservices.h"
#include "settings/settingsmodel.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

// A thin wrapper so the build code can ask appIcon for an icon by its resource name.
QIcon icon(const char *name)
{
    return appIcon(name);
}

// Creates a bare child widget of parent, passed through named with the given name; the regions and
// tab pages are built from these.
QWidget *panel(QWidget *parent, const char *name)
{
    auto *w = named(new QWidget(parent), name);
    return w;
}

} // namespace

// The order of construction matters. The actions must exist before the menus and toolbars collect
// them, and the drop-down menus before buildToolbars attaches them to buttons. The editor, made
// inside buildWorkArea, must exist before the first document is created so that newTextDocument
// can copy its font.
TMainForm::TMainForm(AppServices &services, SettingsModel &settings, ViewStates &views)
    : m_services(services)
    , m_views(views)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Zentrel light v2.0"));
    setWindowIcon(appWindowIcon());
    setGeometry(128, 115, 847, 554);
    setMinimumSize(500, 350);
    setAttribute(Qt::WA_QuitOnClose);

    // Both file dialogs get the same filter list through one chained assignment, with HTML first
    // and the catch-all entry last.
    OpenDialog.filters = SaveDialog.filters = {
        QStringLiteral("HTML-dokumentit (*.htm)"), QStringLiteral("TXT-tiedostot (*.txt)"),
        QStringLiteral("DOC-tiedostot (*.doc)"),   QStringLiteral("DAT-tiedostot (*.dat)"),
        QStringLiteral("ASP-tiedostot (*.asp)"),   QStringLiteral("Kaikki tiedostot (*.*)")};
    OpenDialog.caption = QStringLiteral("Avaa");
    SaveDialog.caption = QStringLiteral("Tallenna nimellä");
    SaveDialog.defaultSuffix = QStringLiteral("htm");

    buildActions();
    buildMenus();
    buildToolbars();
    buildWorkArea();
    buildStatusBar();

    // Stacks the regions top to bottom: large toolbar, small toolbar, tag bar, then the work area.
    // Only the work area has stretch 1, so it takes all the spare height; zero margins and spacing
    // let the panels touch.
    auto *central = named(new QWidget(this), "MainPanel");
    auto *v = new QVBoxLayout(central);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(Panel2);
    v->addWidget(Panel8);
    v->addWidget(Panel15);
    v->addWidget(WorkArea, 1);
    setCentralWidget(central);

    // The dialogs are created once and kept, parented to the window, before connectCommands runs.
    FindDialog2 = new TFindDialog(this);
    ReplaceDialog1 = new TReplaceDialog(this);

    connectCommands();

    setUpJournal();

    // The document set starts with one untitled document.
    Documents[0].FileName = DocumentTable::Untitled;
    // Slot 0 gets its file name and its path set to the untitled marker, then a fresh text
    // document that the window owns.
    Documents.setPath(0, DocumentTable::Untitled);
    Documents[0].Lines = newTextDocument();
    // m_switching stays raised while the editor is handed the document and the first tab is added,
    // and is lowered once both are done.
    m_switching = true;
    ColorMemo1->setDocument(Documents[0].Lines);
    TabSet1->addTab(DocumentTable::Untitled);
    m_switching = false;
    updateCloseCaption();
    // The empty document starts with nothing selected, so cut and copy start disabled; the browser
    // preview command and both browser buttons also start disabled.
    EnableCutCopy(false);
    Esikatseleselaimessa1->setEnabled(false);
    ToolButton17->setEnabled(false);
    ToolButton36->setEnabled(false);
    ShowCaretPosition();

    // m_host is created only here, after every widget exists; host() dereferences it, so host()
    // must not be called earlier in construction.
    m_host = new MainFormHost(*this);
    // The regions are tied to the view states and the settings are registered last, when every
    // widget they touch has been built.
    followViewStates();
    registerSettings(settings);
}

TMainForm::~TMainForm()
{
    // Documents being freed aside are gone before the window is.
    FileLoading::finishDeletions();
}

Prompts &TMainForm::prompts() const
{
    return m_services.prompts;
}

Host &TMainForm::host() const
{
    return *m_host;
}

// Wraps the single editor widget in a fresh EditorOps value on each call.
EditorOps TMainForm::editor() const
{
    return EditorOps(ColorMemo1);
}

// Uses the window's font while ColorMemo1 is still null; otherwise each new document takes the
// editor's font as it is at that moment.
QTextDocument *TMainForm::newTextDocument()
{
    QTextDocument *doc = TColorMemo::createDocument(this);
    doc->setDefaultFont(ColorMemo1 ? ColorMemo1->font() : font());
    return adoptDocument(doc);
}

// Reparents the document to the window, so the window owns it and finally deletes it. Each lambda
// looks up the slot with slotOf when the signal fires instead of capturing an index, so a document
// that moves to another slot reports its current one. Using this as the context ends the
// connections when the window goes.
QTextDocument *TMainForm::adoptDocument(QTextDocument *doc)
{
    doc->setParent(this);
    connect(doc, &QTextDocument::contentsChanged, this,
            [this, doc] { documentContentsChanged(slotOf(doc)); });
    connect(doc, &QTextDocument::modificationChanged, this,
            [this, doc](bool modified) { documentModificationChanged(slotOf(doc), modified); });
    return doc;
}

// Creates a window-owned action with the given name and caption; the icon is set only when
// iconName is non-null.
QAction *TMainForm::action(const char *name, const QString &caption, const char *iconName)
{
    auto *a = named(new QAction(caption, this), name);
    if (iconName)
        a->setIcon(icon(iconName));
    return a;
}

// Builds every action from the mainFormActions table, so a new command means a new table entry and
// a field to receive it. When an entry has no caption, the caption is taken from the short part of
// its hint. Shortcuts and hints are applied only when the entry has them.
void TMainForm::buildActions()
{
    for (const MainFormAction &entry : mainFormActions()) {
        const QString hint = entry.hint ? QString::fromUtf8(entry.hint) : QString();
        const QString caption =
            entry.caption ? QString::fromUtf8(entry.caption) : Hints::shortPart(hint);
        QAction *a = action(entry.name, caption, entry.icon);
        if (entry.shortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
        if (entry.hint)
            Hints::set(a, hint);
        // Stores through a pointer to member, so each entry must name a QAction* field of this
        // class.
        this->*entry.member = a;
    }
    // Only the project tree command is made checkable here; the two browser choices are made
    // checkable in buildMenus.
    Projektipuu1->setCheckable(true);
    // The drop-down entries only show the shortcuts of the menu items.
    for (QAction *a : {Uusityhjdokumentti1, UusiHTMLdokumentti3})
        a->setShortcutContext(Qt::WidgetShortcut);
    // The image numbers of the buttons, kept for the record only.
    Esikatseleselaimessa1->setProperty("imageIndex", 4);
    ToolButton1->setProperty("imageIndex", 0);
    ToolButton20->setProperty("imageIndex", 0);
    ToolButton17->setProperty("imageIndex", 9);
    ToolButton36->setProperty("imageIndex", 4);
}

void TMainForm::buildMenus()
{
    QMenuBar *MainMenu = menuBar();
    MainMenu->setObjectName(QStringLiteral("MainMenu"));

    FileMenu = named(MainMenu->addMenu(QStringLiteral("&Tiedosto")), "FileMenu");
    FileMenu->addActions({FileNewItem, UusiHTMLDokumentti1, FileOpenItem, Suljedokumentti1,
                          FileSaveItem, FileSaveAsItem});
    FileMenu->addSeparator();
    FileMenu->addActions({FilePrintItem, FilePrintSetupItem});
    FileMenu->addSeparator();
    FileMenu->addAction(FileExitItem);

    EditMenu = named(MainMenu->addMenu(QStringLiteral("&Muokkaa")), "EditMenu");
    EditMenu->addAction(EditUndoItem);
    EditMenu->addSeparator();
    EditMenu->addActions({EditCutItem, EditCopyItem, EditPasteItem, Poista1});
    EditMenu->addSeparator();
    EditMenu->addAction(Valitsekaikki1);

    Lis1 = named(MainMenu->addMenu(QStringLiteral("&Lisää")), "Lis1");
    Lis1->addActions({Lishakutiedot1, Shkposti1});
    PvmKlo1 = named(Lis1->addMenu(icon("datetime"), QStringLiteral("&Päivämäärä/aika")), "PvmKlo1");
    PvmKlo1->addActions({klo1, pvm1, pvmklo2});
    Lis1->addSeparator();
    Lis1->addAction(Zentrellogo1);

    Etsi1 = named(MainMenu->addMenu(QStringLiteral("&Etsi")), "Etsi1");
    Etsi1->addActions({Etsi2, Etsikorvaa1});

    Code1 = named(MainMenu->addMenu(QStringLiteral("T&yökalut")), "Code1");
    Code1->addActions({Esikatseleselaimessa1, Projektipuu1, Lispohja1, RGBsekoitin1});
    Code1->addSeparator();
    Code1->addAction(Asetukset1);

    HelpMenu = named(MainMenu->addMenu(QStringLiteral("&Ohje")), "HelpMenu");
    HelpMenu->addAction(HelpAboutItem);
    Internet1 = named(HelpMenu->addMenu(icon("web"), QStringLiteral("Zentrel light internetissä")), "Internet1");
    Internet1->addActions({Onlineohje1, Linkit1, Kotisivu1});

    // The view menu is the main window's context menu; its keys work everywhere.
    PopupMenu5 = named(new QMenu(this), "PopupMenu5");
    PopupMenu5->addActions({N14, N21, N31, Onlineohje2});
    PopupMenu5->addSeparator();
    PopupMenu5->addActions({Tykalupalkinasetukset1, Projektiikkuna1, Tiedostonhallinta1,
                            Tagipaneli1, Tilapaneli1});
    PopupMenu5->addSeparator();
    PopupMenu5->addActions({Fontinasetukset1, Vri1});
    PopupMenu5->addSeparator();
    PopupMenu5->addAction(Projektinpivitys1);
    addActions(PopupMenu5->actions());

    PopupMenu2 = named(new QMenu(this), "PopupMenu2");
    PopupMenu2->addActions({Uusityhjsivu1, UusiHTMLdokumentti2, Avaa2, Sulje1});
    PopupMenu2->addSeparator();
    PopupMenu2->addActions({Seuraava1, Edellinen1, Ensimminen1, Viimeinen1});

    PopupMenu3 = named(new QMenu(this), "PopupMenu3");
    PopupMenu3->addAction(Kumoa1);
    PopupMenu3->addSeparator();
    PopupMenu3->addActions({Leikkaa1, Kopioi1, iit1});
    PopupMenu3->addSeparator();
    PopupMenu3->addActions({Poista2, Valitsekaikki2});

    PopupMenu9 = named(new QMenu(this), "PopupMenu9");
    PopupMenu9->addActions({Uusityhjdokumentti1, UusiHTMLdokumentti3});

    PopupMenu4 = named(new QMenu(this), "PopupMenu4");
    // The two browser choices are plain checkable actions with the first one checked, which agrees
    // with m_chosenBrowser starting at 1; they are not put in an action group here.
    InternetExplorer1->setCheckable(true);
    NetscapeNavigator1->setCheckable(true);
    InternetExplorer1->setChecked(true);
    PopupMenu4->addActions({InternetExplorer1, NetscapeNavigator1});

    // Most styles mark a checked menu item that has an icon only with a faint frame round
    // the icon; the items that switch something on and off show their tick instead.
    for (QAction *a : {Projektipuu1, InternetExplorer1, NetscapeNavigator1})
        a->setIconVisibleInMenu(false);

    // Ctrl+E opens the File menu.
    auto *openFileMenu = new QAction(this);
    openFileMenu->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    addAction(openFileMenu);
    // setActiveAction on the File menu's own menu action opens that menu from the keyboard, as its
    // mnemonic would.
    connect(openFileMenu, &QAction::triggered, this, [this] {
        menuBar()->setActiveAction(FileMenu->menuAction());
    });
}

// Puts each toolbar inside its own panel with a margin layout, not in the main window's toolbar
// areas, so the central layout can stack, show and hide the panels. The bars can be neither moved
// nor floated.
void TMainForm::buildToolbars()
{
    auto makeBar = [this](QWidget *host, const char *name, QSize iconSize) {
        auto *bar = named(new QToolBar(host), name);
        bar->setIconSize(iconSize);
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        auto *l = new QHBoxLayout(host);
        l->setContentsMargins(2, 1, 2, 1);
        l->setSpacing(0);
        l->addWidget(bar);
        return bar;
    };

    Panel2 = panel(this, "Panel2");
    Panel2->setFixedHeight(44);
    ToolBar1 = makeBar(Panel2, "ToolBar1", QSize(28, 28));
    Panel8 = panel(this, "Panel8");
    ToolBar2 = makeBar(Panel8, "ToolBar2", QSize(16, 16));
    Panel8->hide();

    // Worked with ToolBar1's list of 17 actions: separators follow index 4 (ToolButton5), 8
    // (ToolButton10), 10 (ToolButton65) and 14 (ToolButton15). Only the small bar, passed true,
    // adds one after index 15 (ToolButton36). Separators are placed by position, so reordering or
    // inserting an entry moves them.
    auto fill = [](QToolBar *bar, const QList<QAction *> &actions, bool extraSeparator) {
        // Separators after print, paste, replace, meta information (and before exit on the
        // small bar).
        for (int i = 0; i < actions.size(); ++i) {
            bar->addAction(actions[i]);
            if (i == 4 || i == 8 || i == 10 || i == 14 || (extraSeparator && i == 15))
                bar->addSeparator();
        }
    };
    fill(ToolBar1, {ToolButton1, ToolButton2, ToolButton3, ToolButton4, ToolButton5, ToolButton7,
                    ToolButton8, ToolButton9, ToolButton10, ToolButton64, ToolButton65,
                    ToolButton12, ToolButton13, ToolButton14, ToolButton15, ToolButton17,
                    ToolButton19},
         false);
    fill(ToolBar2, {ToolButton20, ToolButton21, ToolButton22, ToolButton23, ToolButton24,
                    ToolButton26, ToolButton27, ToolButton28, ToolButton29, ToolButton60,
                    ToolButton61, ToolButton31, ToolButton32, ToolButton33, ToolButton34,
                    ToolButton36, ToolButton38},
         true);
    // Separators have no QToolButton, so the cast skips them. Large-bar buttons get 45×38.
    // Small-bar buttons are 25 wide, except the two drop-down buttons ToolButton20 and
    // ToolButton36, which are 36 wide and also show a menu arrow.
    for (QToolBar *bar : {ToolBar1, ToolBar2}) {
        for (QAction *a : bar->actions()) {
            if (auto *b = qobject_cast<QToolButton *>(bar->widgetForAction(a))) {
                b->setAutoRaise(true);
                if (bar == ToolBar1)
                    b->setFixedSize(45, 38);
                else
                    b->setFixedWidth(a == ToolButton20 || a == ToolButton36 ? 36 : 25);
            }
        }
    }
    // The two buttons with the new-document drop-down, ToolButton1 on the large bar and
    // ToolButton20 on the small bar, share PopupMenu9, which buildMenus must already have made. In
    // MenuButtonPopup mode a click on the button triggers its action, and only the arrow opens the
    // menu.
    for (QAction *a : {ToolButton1, ToolButton20}) {
        auto *b = qobject_cast<QToolButton *>((a == ToolButton1 ? ToolBar1 : ToolBar2)->widgetForAction(a));
        b->setMenu(PopupMenu9);
        b->setPopupMode(QToolButton::MenuButtonPopup);
    }
    // In the same way, the two browser buttons share PopupMenu4 with its browser choices.
    for (QAction *a : {ToolButton17, ToolButton36}) {
        auto *b = qobject_cast<QToolButton *>((a == ToolButton17 ? ToolBar1 : ToolBar2)->widgetForAction(a));
        b->setMenu(PopupMenu4);
        b->setPopupMode(QToolButton::MenuButtonPopup);
    }
    // These two overrides must come after the sizing loop, which would otherwise leave them at
    // 45×38; the wider 58 makes room for the drop-down arrow beside the large icon.
    qobject_cast<QToolButton *>(ToolBar1->widgetForAction(ToolButton1))->setFixedSize(58, 38);
    qobject_cast<QToolButton *>(ToolBar1->widgetForAction(ToolButton17))->setFixedSize(58, 38);

    // The site generator presses this hidden button to open the site it wrote.
    Button1 = named(new QPushButton(QStringLiteral("sv"), Panel8), "Button1");
    Button1->hide();

    // The tag bar panel gets only a fixed 28-pixel height and an empty, tight horizontal layout
    // here.
    Panel15 = panel(this, "Panel15");
    Panel15->setFixedHeight(28);
    auto *tagBarLayout = new QHBoxLayout(Panel15);
    tagBarLayout->setContentsMargins(2, 0, 2, 0);
    tagBarLayout->setSpacing(0);
}

// Lays out the work area left to right: file manager, its splitter, the centre (the only part with
// stretch 1), the tag panel's splitter and the tag panel. buildCentre must run before the layout
// is filled, since it creates Panel7.
void TMainForm::buildWorkArea()
{
    WorkArea = panel(this, "WorkArea");
    auto *h = new QHBoxLayout(WorkArea);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);

    // File manager: the folder part, its splitter and the file part.
    Panel1 = panel(WorkArea, "Panel1");
    Panel1->setFixedWidth(230);
    auto *fm = new QVBoxLayout(Panel1);
    fm->setContentsMargins(0, 0, 0, 0);
    fm->setSpacing(0);
    Panel3 = panel(Panel1, "Panel3");
    Panel3->setFixedHeight(158);
    // Each layout is owned by the panel it is created on and is reached afterwards through
    // layout().
    new QVBoxLayout(Panel3);
    Panel3->layout()->setContentsMargins(1, 1, 1, 1);
    Splitter2 = named(new TSplitter(Qt::Horizontal, 9, Panel1), "Splitter2");
    Splitter2->setControl(Panel3, false);
    Splitter2->setToolTip(QStringLiteral("Suurenna/pienennä"));
    Splitter2->setStatusTip(QStringLiteral("Muuta tiedostonhallinnan kokoa"));
    Panel4 = panel(Panel1, "Panel4");
    new QVBoxLayout(Panel4);
    Panel4->layout()->setContentsMargins(1, 1, 1, 1);
    fm->addWidget(Panel3);
    fm->addWidget(Splitter2);
    fm->addWidget(Panel4, 1);

    Splitter1 = named(new TSplitter(Qt::Vertical, 8, WorkArea), "Splitter1");
    Splitter1->setControl(Panel1, false);
    Splitter1->setMinSize(60);
    Splitter1->setToolTip(QStringLiteral("Suurenna/pienennä"));
    Splitter1->setStatusTip(QStringLiteral("Muuta tiedostonhallinnan kokoa"));

    // Builds one of the splitters' small arrow buttons, with a fixed size, its own cursor and no
    // keyboard focus, so a click leaves the focus where it was.
    auto makeNarrow = [this](QWidget *parent, const char *name, QSize size, const QString &hint,
                             const QCursor &cursor, Qt::ArrowType arrow) {
        auto *b = named(new QToolButton(parent), name);
        b->setFixedSize(size);
        b->setArrowType(arrow);
        b->setAutoRaise(false);
        b->setIconSize(QSize(6, 6));
        Hints::set(b, hint);
        b->setCursor(cursor);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    // The four arrow cursors: up 2, down 3, right 4, left 5.
    const QCursor yla = arrowCursor("yla", 16, 2), ala = arrowCursor("ala", 16, 29),
                  oik = arrowCursor("oik", 29, 16), vas = arrowCursor("vas", 2, 16);
    // Each splitter carries a shrink button and a grow button, and only the shrink button starts
    // visible. The vertical splitter's buttons are 8×44 and the horizontal splitter's are 44×8.
    BitBtn1 = makeNarrow(Splitter1, "BitBtn1", QSize(8, 44),
                         QStringLiteral("Pienennä|Pienennä tiedostonhallintaikkuna"), vas, Qt::LeftArrow);
    BitBtn2 = makeNarrow(Splitter1, "BitBtn2", QSize(8, 44),
                         QStringLiteral("Suurenna|Suurenna tiedostonhallintaikkuna"), oik, Qt::RightArrow);
    BitBtn2->hide();
    BitBtn3 = makeNarrow(Splitter2, "BitBtn3", QSize(44, 8),
                         QStringLiteral("Pienennä|Piilota hakemistopuu"), yla, Qt::UpArrow);
    BitBtn4 = makeNarrow(Splitter2, "BitBtn4", QSize(44, 8),
                         QStringLiteral("Suurenna|Näytä hakemistopuu"), ala, Qt::DownArrow);
    BitBtn4->hide();

    buildCentre();

    Splitter3 = named(new TSplitter(Qt::Vertical, 3, WorkArea), "Splitter3");
    PageControl1 = named(new QTabWidget(WorkArea), "PageControl1");
    // setFixedWidth sets both limits to 160, then the minimum is lowered to TagPanelMinimumWidth,
    // so the tag panel may be 100 to 160 pixels wide.
    PageControl1->setFixedWidth(160);
    PageControl1->setMinimumWidth(TagPanelMinimumWidth);
    PageControl1->setUsesScrollButtons(true);
    // Adds five empty pages, each named TabSheet_ plus its caption, for example TabSheet_Perus.
    for (const char *page : {"Perus", "Pohjat", "Lomake", "Plus", "Kirjasto"}) {
        auto *w = new QWidget(PageControl1);
        w->setObjectName(QStringLiteral("TabSheet_%1").arg(QLatin1String(page)));
        PageControl1->addTab(w, QString::fromUtf8(page));
    }
    Splitter3->setControl(PageControl1, true);
    Splitter3->setMinSize(100);

    h->addWidget(Panel1);
    h->addWidget(Splitter1);
    h->addWidget(Panel7, 1);
    h->addWidget(Splitter3);
    h->addWidget(PageControl1);
}

// Builds the centre: a tab widget whose pages are, in index order, 0 the editor, 1 the preview and
// 2 the quick help, with the document tab strip below it.
void TMainForm::buildCentre()
{
    Panel7 = panel(WorkArea, "Panel7");
    auto *v = new QVBoxLayout(Panel7);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    Pagecontrol2 = named(new QTabWidget(Panel7), "Pagecontrol2");
    Pagecontrol2->setDocumentMode(true);

    // Page 0: the editor.
    TabSheet5 = panel(Pagecontrol2, "TabSheet5");
    auto *l5 = new QVBoxLayout(TabSheet5);
    l5->setContentsMargins(0, 0, 0, 0);
    // Clearing the field first means the null test in newTextDocument sees null, not an unset
    // pointer, until the editor exists.
    ColorMemo1 = nullptr;
    ColorMemo1 = named(new TColorMemo(TabSheet5), "ColorMemo1");
    // With a custom policy the editor emits customContextMenuRequested instead of showing its
    // built-in menu.
    ColorMemo1->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont editorFont(QStringLiteral("DejaVu Sans Mono"));
    editorFont.setPointSize(10);
    ColorMemo1->setFont(editorFont);
    // The HTML rule set; the settings give its six rules their colours.
    ColorMemo1->useHtmlRules();
    l5->addWidget(ColorMemo1);
    Pagecontrol2->addTab(TabSheet5, icon("editpage"), QStringLiteral("Editointi (F10)"));

    // Page 1: the preview.
    TabSheet6 = panel(Pagecontrol2, "TabSheet6");
    auto *l6 = new QVBoxLayout(TabSheet6);
    l6->setContentsMargins(0, 0, 0, 0);
    // The preview stack holds Panel9 at index 0 and the no-document label at index 1, and it
    // starts on the label.
    PreviewStack = named(new QStackedWidget(TabSheet6), "PreviewStack");
    Panel9 = panel(PreviewStack, "Panel9");
    auto *p9 = new QVBoxLayout(Panel9);
    p9->setContentsMargins(2, 2, 2, 2);
    auto *noDocument = named(new QLabel(QStringLiteral("Ei valittua/tallennettua dokumenttia."), PreviewStack), "NoDocumentLabel");
    noDocument->setAlignment(Qt::AlignCenter);
    PreviewStack->addWidget(Panel9);
    PreviewStack->addWidget(noDocument);
    PreviewStack->setCurrentWidget(noDocument);
    l6->addWidget(PreviewStack);
    Pagecontrol2->addTab(TabSheet6, icon("previewpage"), QStringLiteral("Esikatselu (F11)"));

    // Page 2: the quick help.
    TabSheet7 = panel(Pagecontrol2, "TabSheet7");
    auto *l7 = new QVBoxLayout(TabSheet7);
    l7->setContentsMargins(0, 0, 0, 0);
    l7->setSpacing(0);
    // The quick-help buttons sit in a parentless row layout that addLayout takes over further
    // down.
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(2, 2, 2, 2);
    auto makeButton = [this](const char *name, const QString &caption, const char *iconName,
                             const QString &hint) {
        auto *b = named(new QToolButton(TabSheet7), name);
        b->setText(caption);
        b->setIcon(icon(iconName));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        Hints::set(b, hint);
        return b;
    };
    SpeedButton6 = makeButton("SpeedButton6", QStringLiteral("&Fontti"), "font",
                              QStringLiteral("Fontin ominaisuudet|Fontin ominaisuudet"));
    SpeedButton7 = makeButton("SpeedButton7", QStringLiteral("Taustan &väri"), "colour",
                              QStringLiteral("Taustaväri|Vaihda taustaväriä"));
    BitBtn5 = makeButton("BitBtn5", QStringLiteral("&Tulosta"), "print",
                         QStringLiteral("Tulosta|Tulosta pikaohje"));
    buttons->addWidget(SpeedButton6);
    buttons->addWidget(SpeedButton7);
    buttons->addWidget(BitBtn5);
    buttons->addStretch(1);
    l7->addLayout(buttons);
    RichEdit2 = named(new QPlainTextEdit(TabSheet7), "RichEdit2");
    RichEdit2->setReadOnly(true);
    RichEdit2->setPlainText(QuickHelp::text());
    // The quick help is drawn black on light grey through its palette.
    QPalette pal = RichEdit2->palette();
    pal.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    pal.setColor(QPalette::Text, Qt::black);
    RichEdit2->setPalette(pal);
    l7->addWidget(RichEdit2, 1);
    Pagecontrol2->addTab(TabSheet7, icon("quickhelp"), QStringLiteral("Pikaohje (F12)"));

    v->addWidget(Pagecontrol2, 1);

    // The document tab strip under the pages has its tabs along the bottom edge, no stretching,
    // scroll buttons when the tabs overflow, and a custom context menu. The constructor adds its
    // first tab, for slot 0.
    TabSet1 = named(new QTabBar(Panel7), "TabSet1");
    TabSet1->setShape(QTabBar::RoundedSouth);
    TabSet1->setExpanding(false);
    TabSet1->setUsesScrollButtons(true);
    TabSet1->setDrawBase(true);
    TabSet1->setDocumentMode(true);
    TabSet1->setToolTip(QStringLiteral("Dokumentit"));
    TabSet1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Without autoFillBackground, the Window colour set in the palette below would not be painted
    // behind the tabs.
    TabSet1->setAutoFillBackground(true);
    QPalette tp = TabSet1->palette();
    tp.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    TabSet1->setPalette(tp);
    v->addWidget(TabSet1);
}

// Two label panels: the first is fixed at 400 for hints and the second stretches to fill the rest.
// Both are ordinary status bar widgets, so a temporary showMessage hides them while it shows.
void TMainForm::buildStatusBar()
{
    StatusBar1 = named(new QStatusBar(this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(true);
    StatusPanel0 = named(new QLabel(StatusBar1), "StatusPanel0");
    StatusPanel0->setFixedWidth(400);
    StatusPanel1 = named(new QLabel(StatusBar1), "StatusPanel1");
    // The last panel reaches the right edge, so that long documents' positions show whole.
    StatusPanel1->setMinimumWidth(150);
    StatusBar1->addWidget(StatusPanel0);
    StatusBar1->addWidget(StatusPanel1, 1);
    setStatusBar(StatusBar1);
}

// A StatusTip event reaches the window when the pointer moves over something with a status tip,
// and with empty text when it leaves. Taking the event here and returning true stops QMainWindow
// from showing it as a temporary message. The hint lands in StatusPanel0 instead, and an empty tip
// clears the panel.
bool TMainForm::event(QEvent *e)
{
    // Long hints go to the first status panel.
    if (e->type() == QEvent::StatusTip) {
        StatusPanel0->setText(static_cast<QStatusTipEvent *>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}
