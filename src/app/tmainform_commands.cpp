// Wiring of the main window's commands; editing, search, status, keys and the regions.
#include "app/tmainform.h"

#include "app/tfinddialog.h"
#include "base/textpositions.h"
#include "controls/tsplitter.h"
#include "editor/tcolormemo.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

void TMainForm::connectCommands()
{
    // The on helper connects an action's triggered signal straight to a member of this form that
    // takes no arguments, so the loops below can hook several menu items and toolbar buttons to
    // one handler.
    auto on = [this](QAction *a, void (TMainForm::*fn)()) {
        connect(a, &QAction::triggered, this, fn);
    };
    // File
    for (QAction *a : {FileNewItem, Uusityhjsivu1})
        connect(a, &QAction::triggered, this, [this] { NewDocument(); });
    for (QAction *a : {UusiHTMLDokumentti1, UusiHTMLdokumentti2})
        connect(a, &QAction::triggered, this, [this] { NewHtmlDocument(); });
    // The two new buttons go through newButtonPressed, which creates either kind of document
    // depending on the kind last chosen with setNewKind, rather than being bound to one fixed
    // command.
    for (QAction *a : {ToolButton1, ToolButton20})
        on(a, &TMainForm::newButtonPressed);
    // Choosing a kind here also switches the buttons' icons and creates a document at once,
    // because setNewKind ends by triggering ToolButton20.
    connect(Uusityhjdokumentti1, &QAction::triggered, this, [this] { setNewKind(false); });
    connect(UusiHTMLdokumentti3, &QAction::triggered, this, [this] { setNewKind(true); });
    for (QAction *a : {FileOpenItem, ToolButton2, ToolButton21, Avaa2})
        on(a, &TMainForm::OpenWithDialog);
    for (QAction *a : {Suljedokumentti1, ToolButton3, ToolButton22, Sulje1})
        on(a, &TMainForm::Suljedokumentti1Click);
    for (QAction *a : {FileSaveItem, ToolButton4, ToolButton23})
        on(a, &TMainForm::SaveDocument);
    on(FileSaveAsItem, &TMainForm::SaveDocumentAs);
    for (QAction *a : {FilePrintItem, ToolButton5, ToolButton24})
        on(a, &TMainForm::PrintDocument);
    on(FilePrintSetupItem, &TMainForm::PrintSetup);
    // Exit closes the window, so closeEvent and its save questions run; a Cancel there keeps the
    // application running.
    for (QAction *a : {FileExitItem, ToolButton19, ToolButton38})
        connect(a, &QAction::triggered, this, &QWidget::close);
    // The folder is read from generatedSiteFolder when the button is clicked, not when the
    // connection is made.
    connect(Button1, &QPushButton::clicked, this, [this] { OpenGeneratedSite(generatedSiteFolder); });
    // The File menu's enabled items are worked out each time it opens rather than kept current on
    // every edit.
    connect(FileMenu, &QMenu::aboutToShow, this, &TMainForm::RefreshFileMenu);

    // Edit
    for (QAction *a : {EditUndoItem, ToolButton7, ToolButton26, Kumoa1})
        on(a, &TMainForm::Undo);
    for (QAction *a : {EditCutItem, ToolButton8, ToolButton27, Leikkaa1})
        on(a, &TMainForm::Cut);
    for (QAction *a : {EditCopyItem, ToolButton9, ToolButton28, Kopioi1})
        on(a, &TMainForm::Copy);
    for (QAction *a : {EditPasteItem, ToolButton10, ToolButton29, iit1})
        on(a, &TMainForm::Paste);
    for (QAction *a : {Poista1, Poista2})
        on(a, &TMainForm::Delete);
    for (QAction *a : {Valitsekaikki1, Valitsekaikki2})
        on(a, &TMainForm::SelectAll);
    connect(EditMenu, &QMenu::aboutToShow, this, &TMainForm::RefreshEditMenu);
    // The editor's context menu enables its cut, copy and delete items from the selection each
    // time it opens.
    connect(PopupMenu3, &QMenu::aboutToShow, this, &TMainForm::editorMenuAboutToShow);
    // ColorMemo1 asks for a custom context menu, so right-clicks in the editor open PopupMenu3
    // through showEditorContextMenu.
    connect(ColorMemo1, &QWidget::customContextMenuRequested, this, &TMainForm::showEditorContextMenu);

    // Search
    for (QAction *a : {Etsi2, ToolButton64, ToolButton60})
        on(a, &TMainForm::ShowFind);
    for (QAction *a : {Etsikorvaa1, ToolButton65, ToolButton61})
        on(a, &TMainForm::ShowReplace);
    // Both dialogs send their find requests to the same FindNext, so they share the one stored
    // search state in m_search.
    connect(FindDialog2, &TFindDialog::findNext, this, &TMainForm::FindNext);
    connect(ReplaceDialog1, &TReplaceDialog::findNext, this, &TMainForm::FindNext);
    // Replace and replace all take the search text and the replacement; their return values go
    // back to the dialog that emitted them.
    connect(ReplaceDialog1, &TReplaceDialog::replace, this, &TMainForm::ReplaceFirst);
    connect(ReplaceDialog1, &TReplaceDialog::replaceAll, this, &TMainForm::ReplaceAll);

    // Browsers
    for (QAction *a : {Esikatseleselaimessa1, ToolButton17, ToolButton36})
        connect(a, &QAction::triggered, this, [this] {
            // A document with no file has nothing a browser could read.
            const QString row = CurrentRow();
            if (row.isEmpty() || row == DocumentTable::Untitled) {
                prompts().message(
                    this, QStringLiteral("Tallenna dokumentti ennen kuin esikatselet sitä selaimessa."),
                    QStringLiteral("Zentrel light"), Prompts::Icon::Information, Prompts::Ok);
                return;
            }
            StartBrowser(row);
        });
    // The two choices are numbered 1 and 2; StartBrowser subtracts one to index browsers, so
    // choice 1 uses browsers[0].
    connect(InternetExplorer1, &QAction::triggered, this, [this] { chooseBrowser(1); });
    connect(NetscapeNavigator1, &QAction::triggered, this, [this] { chooseBrowser(2); });
    // These are starting values for both entries; setBrowserName and setBrowserProgram can replace
    // them later.
    browsers[0] = {QStringLiteral("Oletusselain"), QStringLiteral("/usr/bin/xdg-open")};
    browsers[1] = {QStringLiteral("Chromium"), QStringLiteral("/usr/bin/chromium")};

    // Help
    connect(HelpAboutItem, &QAction::triggered, this, &TMainForm::aboutBoxRequested);

    // View keys
    connect(N14, &QAction::triggered, this, [this] { ShowPage(0); });
    connect(N21, &QAction::triggered, this, [this] {
        // Already showing: the page change refreshes nothing, so refresh here.
        if (Pagecontrol2->currentIndex() == 1)
            RefreshPreviewPage();
        else
            ShowPage(1);
    });
    connect(N31, &QAction::triggered, this, [this] { ShowPage(2); });
    // The toggle and cycle handlers return the new state's text, which a triggered connection
    // drops; the showing and hiding is done by the ViewStates signals wired in followViewStates.
    connect(Tykalupalkinasetukset1, &QAction::triggered, this, &TMainForm::ToolbarCycle);
    connect(Projektiikkuna1, &QAction::triggered, this, &TMainForm::ToggleTagBar);
    for (QAction *a : {Projektipuu1, ToolButton13, ToolButton32})
        connect(a, &QAction::triggered, this, &TMainForm::Projektipuu1Click);
    connect(Projektinpivitys1, &QAction::triggered, this, &TMainForm::Projektinpivitys1Click);
    connect(Tiedostonhallinta1, &QAction::triggered, this, &TMainForm::ToggleFileManager);
    connect(Tagipaneli1, &QAction::triggered, this, &TMainForm::ToggleTagPanel);
    connect(Tilapaneli1, &QAction::triggered, this, &TMainForm::ToggleStatusBar);
    connect(Fontinasetukset1, &QAction::triggered, this, &TMainForm::ChooseEditorFont);
    connect(Vri1, &QAction::triggered, this, &TMainForm::ChooseEditorBackground);
    connectInsertCommands();

    // Tabs
    connect(TabSet1, &QTabBar::currentChanged, this, [this](int index) {
        // Code that adds, removes or swaps tabs sets m_switching and calls enterTab itself; index
        // -1 means the bar has no current tab. m_currentTab still names the tab being left, since
        // only enterTab and removeLastTab update it, so the old tab's caret and view are stored
        // before the new tab is entered.
        if (m_switching || index < 0)
            return;
        TabSet1Change(m_currentTab);
        TabSet1Click();
    });
    connect(TabSet1, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        // The point arrives in the tab bar's own coordinates and is mapped to the screen for the
        // popup.
        PopupMenu2->popup(TabSet1->mapToGlobal(p));
    });
    // The tab navigation items are enabled only when more than one tab is open.
    connect(PopupMenu2, &QMenu::aboutToShow, this, &TMainForm::tabMenuAboutToShow);
    on(Seuraava1, &TMainForm::Seuraava1Click);
    on(Edellinen1, &TMainForm::Edellinen1Click);
    on(Ensimminen1, &TMainForm::Ensimminen1Click);
    on(Viimeinen1, &TMainForm::Viimeinen1Click);

    // Editor
    connect(ColorMemo1, &QPlainTextEdit::textChanged, this, [this] {
        // The last match belongs to the text it was found in.
        m_search.reset();
        // enterTab swaps the editor's document with m_switching set, which emits textChanged;
        // EditorChanged is skipped then, and enterTab calls it once itself after the swap.
        if (!m_switching)
            EditorChanged();
    });
    connect(ColorMemo1, &TColorMemo::keyDown, this, &TMainForm::ColorMemo1KeyDown);
    connect(ColorMemo1, &TColorMemo::keyUp, this, &TMainForm::ColorMemo1KeyUp);
    connect(ColorMemo1, &TColorMemo::mouseMoved, this, [this] {
        // A selection made by dragging enables or disables cut and copy as the mouse moves,
        // without waiting for a menu to open.
        EnableCutCopy(ColorMemo1->textCursor().hasSelection());
    });
    connect(ColorMemo1, &TColorMemo::mousePressed, this, [this] {
        ColorMemo1->viewport()->setCursor(Qt::IBeamCursor);
    });
    connect(ColorMemo1, &TColorMemo::focusLost, this, [this] {
        ColorMemo1->viewport()->setCursor(Qt::ArrowCursor);
    });
    connect(ColorMemo1, &TColorMemo::vScrolled, this, [this](int top) {
        // The top line is recorded per slot so that entering the tab again restores its view;
        // scrolling caused by a document swap is not recorded.
        if (!m_switching)
            Documents.TopLines[size_t(CurrentSlot())] = top;
    });

    // Layout
    connect(BitBtn1, &QToolButton::clicked, this, &TMainForm::BitBtn1Click);
    connect(BitBtn2, &QToolButton::clicked, this, &TMainForm::BitBtn2Click);
    connect(BitBtn3, &QToolButton::clicked, this, &TMainForm::BitBtn3Click);
    connect(BitBtn4, &QToolButton::clicked, this, &TMainForm::BitBtn4Click);
    // The splitter buttons sit at fixed offsets on top of the splitters, so they are realigned
    // after every move and, through the event filter installed below, every resize.
    connect(Splitter1, &TSplitter::moved, this, &TMainForm::alignSplitterButtons);
    connect(Splitter2, &TSplitter::moved, this, &TMainForm::alignSplitterButtons);
    // Any change of page refreshes the preview stack and the enabled state of the toolbars.
    connect(Pagecontrol2, &QTabWidget::currentChanged, this, [this](int) { RefreshPreviewPage(); });
    Splitter1->installEventFilter(this);
    Splitter2->installEventFilter(this);
    // Right-clicks on parts of the window that handle no context menu themselves open PopupMenu5
    // at the click.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        PopupMenu5->popup(mapToGlobal(p));
    });

    // Quick help
    connect(SpeedButton6, &QToolButton::clicked, this, &TMainForm::quickHelpFont);
    connect(SpeedButton7, &QToolButton::clicked, this, &TMainForm::quickHelpBackground);
    connect(BitBtn5, &QToolButton::clicked, this, &TMainForm::quickHelpPrint);
}

// ---------------------------------------------------------------- editing

// The commands that change the text work on the current document whatever page is
// shown; the change is shown where it can be seen.
void TMainForm::Undo()
{
    // Undo and cut change the editor's text, so the editor page is brought forward first; Copy and
    // SelectAll change no text and leave the page as it is.
    ShowPage(0);
    ColorMemo1->undo();
}

void TMainForm::Cut()
{
    ShowPage(0);
    ColorMemo1->cut();
}

void TMainForm::Copy()
{
    ColorMemo1->copy();
}

void TMainForm::Paste()
{
    // Only text is pasted; when the clipboard holds no text, nothing happens and the shown page
    // stays as it is.
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return;
    ShowPage(0);
    // The clipboard text goes in through editor().setSelText, the same call Delete uses with an
    // empty string and ReplaceFirst uses with the replacement.
    editor().setSelText(data->text());
}

void TMainForm::Delete()
{
    ShowPage(0);
    editor().setSelText(QString());
}

void TMainForm::SelectAll()
{
    ColorMemo1->selectAll();
    // Only the toolbar buttons are enabled here, without checking the text; the menu items follow
    // when the Edit menu opens and RefreshEditMenu checks the selection.
    for (QAction *a : {ToolButton8, ToolButton9, ToolButton27, ToolButton28})
        a->setEnabled(true);
}

void TMainForm::EnableCutCopy(bool enabled)
{
    // Menu items and both toolbars' buttons are switched together, so they cannot disagree after a
    // selection change.
    for (QAction *a : {EditCutItem, EditCopyItem, ToolButton8, ToolButton9, ToolButton27, ToolButton28})
        a->setEnabled(enabled);
}

void TMainForm::RefreshEditMenu()
{
    // Every item is enabled first, then cut, copy and paste are narrowed to what the selection and
    // clipboard allow; any other item added to EditMenu stays enabled.
    for (QAction *a : EditMenu->actions())
        a->setEnabled(true);
    EnableCutCopy(ColorMemo1->textCursor().hasSelection());
    const QMimeData *data = QApplication::clipboard()->mimeData();
    EditPasteItem->setEnabled(data && data->hasText());
}

void TMainForm::editorMenuAboutToShow()
{
    bool selected = ColorMemo1->textCursor().hasSelection();
    for (QAction *a : {Leikkaa1, Kopioi1, Poista2})
        a->setEnabled(selected);
}

void TMainForm::showEditorContextMenu(const QPoint &pos)
{
    // The position arrives in viewport coordinates, so it is mapped from the viewport, not from
    // the editor frame.
    PopupMenu3->popup(ColorMemo1->viewport()->mapToGlobal(pos));
}

// ---------------------------------------------------------------- search

void TMainForm::ShowFind()
{
    // Show, raise and activate bring a dialog that is already open but behind other windows to the
    // front with focus.
    FindDialog2->show();
    FindDialog2->raise();
    FindDialog2->activateWindow();
}

void TMainForm::ShowReplace()
{
    ReplaceDialog1->show();
    ReplaceDialog1->raise();
    ReplaceDialog1->activateWindow();
}

bool TMainForm::FindNext(const QString &what)
{
    // The search state in m_search is reset on every text change (see connectCommands); a null
    // cursor means no match, and the editor and page are then left untouched.
    const QTextCursor found = m_search.findNext(ColorMemo1->document(), what);
    if (found.isNull())
        return false;
    // The dialogs stay open over the other pages; the match is shown, as the edits are.
    ShowPage(0);
    // Focus goes to the editor before the cursor is set, so the found selection is shown as
    // active.
    ColorMemo1->setFocus();
    ColorMemo1->setTextCursor(found);
    return true;
}

bool TMainForm::ReplaceFirst(const QString &what, const QString &with)
{
    // Replace looks for its match with TextSearch::findFirst instead of m_search, and the
    // replacement goes through setSelText on the found selection, whose text change then resets
    // m_search.
    const QTextCursor found = TextSearch::findFirst(ColorMemo1->document(), what);
    if (found.isNull())
        return false;
    ShowPage(0);
    ColorMemo1->setTextCursor(found);
    editor().setSelText(with);
    return true;
}

int TMainForm::ReplaceAll(const QString &what, const QString &with)
{
    QTextCursor last;
    // last receives a cursor from replaceAll; the editor moves to it only when at least one
    // replacement was made, so a count of 0 leaves the caret and the page alone.
    const int count = TextSearch::replaceAll(ColorMemo1->document(), what, with, &last);
    if (count > 0) {
        ShowPage(0);
        ColorMemo1->setTextCursor(last);
    }
    return count;
}

// ---------------------------------------------------------------- status and keys

void TMainForm::ShowCaretPosition()
{
    // CaretLine and CaretColumn are zero-based and shown one-based, so a caret at the very start
    // reads 1/1.
    StatusPanel1->setText(QStringLiteral("Kursorin sijainti: %1/%2")
                              .arg(ColorMemo1->CaretLine() + 1)
                              .arg(ColorMemo1->CaretColumn() + 1));
}

void TMainForm::ColorMemo1KeyDown(QKeyEvent *event, bool *handled)
{
    // The position is shown before the key acts and again on key up, so the panel is current once
    // the key is released.
    ShowCaretPosition();
    ColorMemo1->viewport()->setCursor(Qt::IBeamCursor);
    // The editor takes Ctrl+A before the menu's shortcut; it does what the menu does.
    if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
        *handled = true;
        return;
    }
    // Each Alt key below marks the event handled even when nothing moves, for example Alt+Left on
    // the first page.
    if (event->modifiers() & Qt::AltModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Alt+Enter switches between maximized and normal; a minimized window is left as it
            // is.
            if (isMaximized())
                showNormal();
            else if (!isMinimized())
                showMaximized();
            *handled = true;
            break;
        case Qt::Key_Left:
            // The tag panel's page moves only while the panel is visible, and never past its first
            // or last page.
            if (PageControl1->isVisible() && PageControl1->currentIndex() > 0)
                PageControl1->setCurrentIndex(PageControl1->currentIndex() - 1);
            *handled = true;
            break;
        case Qt::Key_Right:
            if (PageControl1->isVisible() && PageControl1->currentIndex() < PageControl1->count() - 1)
                PageControl1->setCurrentIndex(PageControl1->currentIndex() + 1);
            *handled = true;
            break;
        case Qt::Key_Up:
            // Alt+Up goes to the next tab and Alt+Down to the previous one, through the same
            // handlers as the tab menu.
            Seuraava1Click();
            *handled = true;
            break;
        case Qt::Key_Down:
            Edellinen1Click();
            *handled = true;
            break;
        default:
            break;
        }
    }
    // Listeners get the key after the built-in Alt keys and may set handled too; the Alt-letter
    // rule below marks the key handled whatever they decided.
    emit editorKeyDown(event, handled);
    // Alt with a letter is a command key, never text: the letter is not typed.
    if ((event->modifiers() & Qt::AltModifier) && !(event->modifiers() & Qt::ControlModifier)
        && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        *handled = true;
    // The stored caret is worked out from SelStart before the key acts: Backspace one back, Delete
    // unchanged, any other key one forward, never below 0; with the caret at 0, Backspace gives
    // -1, stored as 0.
    int caret = editor().SelStart();
    if (event->key() == Qt::Key_Backspace)
        caret -= 1;
    else if (event->key() != Qt::Key_Delete)
        caret += 1;
    Documents.CaretPositions[size_t(CurrentSlot())] = std::max(0, caret);
}

void TMainForm::ColorMemo1KeyUp(QKeyEvent *)
{
    ShowCaretPosition();
}

// ---------------------------------------------------------------- regions

void TMainForm::followViewStates()
{
    // The setters and toggles below only change m_views; these two connections do all the showing
    // and hiding, so they must be made before the first change is to be seen.
    connect(&m_views, &ViewStates::toolbarChanged, this, [this](ViewStates::Toolbar state) {
        // Large shows Panel2, Small shows Panel8 and Both shows the two; any other state hides
        // both.
        Panel2->setVisible(state == ToolbarState::Large || state == ToolbarState::Both);
        Panel8->setVisible(state == ToolbarState::Small || state == ToolbarState::Both);
    });
    connect(&m_views, &ViewStates::changed, this,
            [this](ViewStates::Switch which, bool on, ViewStates::Origin origin) {
                switch (which) {
                case ViewStates::Switch::TagBar:
                    Panel15->setVisible(on);
                    break;
                case ViewStates::Switch::FileManager:
                    showFileManager(on);
                    break;
                case ViewStates::Switch::TagPanel:
                    PageControl1->setVisible(on);
                    // The splitter stays beside the centre panel either way; it follows the panel.
                    Splitter3->setVisible(on);
                    // Showing or hiding the tag panel changes the width left to the address row,
                    // so its layout is asked to update.
                    ResizeAddressField();
                    break;
                case ViewStates::Switch::StatusBar:
                    StatusBar1->setVisible(on);
                    break;
                case ViewStates::Switch::ProjectWindow:
                    // The tick shows the switch; the window's close box leaves it as it was.
                    if (origin != ViewStates::Origin::Window)
                        Projektipuu1->setChecked(on);
                    break;
                // These switches have no widget in this window and need nothing here.
                case ViewStates::Switch::PreviewOnOpen:
                case ViewStates::Switch::StartScreen:
                    break;
                }
            });
}

TMainForm::ToolbarState TMainForm::toolbarState() const
{
    return m_views.toolbar();
}

void TMainForm::setToolbarState(ToolbarState state)
{
    // The setters pass Origin::Window; the changed handler tells origins apart only for the
    // project window, whose menu tick it then leaves alone.
    m_views.setToolbar(state, ViewStates::Origin::Window);
}

QString TMainForm::ToolbarCycle()
{
    // When cycleToolbar reports no change, the caller gets an empty string instead of a state
    // text.
    if (!m_views.cycleToolbar())
        return QString();
    return ViewStates::toolbarText(m_views.toolbar(), ViewStates::Origin::User);
}

void TMainForm::setTagBarVisible(bool on)
{
    m_views.set(ViewStates::Switch::TagBar, on, ViewStates::Origin::Window);
}

QString TMainForm::ToggleTagBar()
{
    m_views.toggle(ViewStates::Switch::TagBar);
    // The returned text describes the state after the toggle, as given by ViewStates::text.
    return ViewStates::text(ViewStates::Switch::TagBar, m_views.isOn(ViewStates::Switch::TagBar));
}

bool TMainForm::fileManagerVisible() const
{
    return m_views.isOn(ViewStates::Switch::FileManager);
}

void TMainForm::setFileManagerVisible(bool on)
{
    m_views.set(ViewStates::Switch::FileManager, on, ViewStates::Origin::Window);
}

QString TMainForm::ToggleFileManager()
{
    m_views.toggle(ViewStates::Switch::FileManager);
    return ViewStates::text(ViewStates::Switch::FileManager, fileManagerVisible());
}

void TMainForm::setTagPanelVisible(bool on)
{
    m_views.set(ViewStates::Switch::TagPanel, on, ViewStates::Origin::Window);
}

QString TMainForm::ToggleTagPanel()
{
    m_views.toggle(ViewStates::Switch::TagPanel);
    return ViewStates::text(ViewStates::Switch::TagPanel, m_views.isOn(ViewStates::Switch::TagPanel));
}

void TMainForm::setStatusBarVisible(bool on)
{
    m_views.set(ViewStates::Switch::StatusBar, on, ViewStates::Origin::Window);
}

QString TMainForm::ToggleStatusBar()
{
    m_views.toggle(ViewStates::Switch::StatusBar);
    return ViewStates::text(ViewStates::Switch::StatusBar, m_views.isOn(ViewStates::Switch::StatusBar));
}

QColor TMainForm::editorBackground() const
{
    // Background and text colour are read from the editor's palette, the same roles
    // setEditorBackground and setEditorFont write.
    return ColorMemo1->palette().color(QPalette::Base);
}

QColor TMainForm::editorTextColour() const
{
    return ColorMemo1->palette().color(QPalette::Text);
}

void TMainForm::setEditorFont(const QFont &font, const QColor &colour)
{
    ColorMemo1->setFont(font);
    // The font also becomes the default font of each open tab's document, skipping slots with no
    // document yet, so every tab shows it when entered.
    for (int i = 0; i < tabCount(); ++i)
        if (Documents[i].Lines)
            Documents[i].Lines->setDefaultFont(font);
    QPalette pal = ColorMemo1->palette();
    pal.setColor(QPalette::Text, colour);
    ColorMemo1->setPalette(pal);
    // Listeners hear the new font and colour after both are applied to the editor.
    emit editorFontChanged(font, colour);
}

void TMainForm::setEditorBackground(const QColor &colour)
{
    QPalette pal = ColorMemo1->palette();
    pal.setColor(QPalette::Base, colour);
    ColorMemo1->setPalette(pal);
    emit editorBackgroundChanged(colour);
}

void TMainForm::ChooseEditorFont()
{
    QFont f = ColorMemo1->font();
    QColor c = editorTextColour();
    // prompts().font edits f and c in place and returns true on acceptance; a cancel leaves the
    // editor unchanged.
    if (prompts().font(this, f, c))
        setEditorFont(f, c);
}

void TMainForm::ChooseEditorBackground()
{
    QColor c = editorBackground();
    if (prompts().colour(this, c))
        setEditorBackground(c);
}

void TMainForm::BitBtn1Click()
{
    // Both buttons go through m_views, so the switch and the panel stay in step; showFileManager
    // then does the showing.
    setFileManagerVisible(false);
}

void TMainForm::BitBtn2Click()
{
    setFileManagerVisible(true);
}

void TMainForm::showFileManager(bool on)
{
    // Exactly one of BitBtn1 and BitBtn2 is visible: the hide button while the panel is shown, the
    // show button while it is hidden.
    if (on) {
        BitBtn1->show();
        Panel1->show();
        BitBtn2->hide();
    } else {
        Panel1->hide();
        BitBtn1->hide();
        BitBtn2->show();
    }
    alignSplitterButtons();
    ResizeAddressField();
}

void TMainForm::BitBtn3Click()
{
    // Panel3 is shown and hidden here directly, not through m_views, and the pair BitBtn3 and
    // BitBtn4 swap the same way as BitBtn1 and BitBtn2.
    Panel3->hide();
    BitBtn3->hide();
    BitBtn4->show();
    alignSplitterButtons();
}

void TMainForm::BitBtn4Click()
{
    BitBtn3->show();
    Panel3->show();
    BitBtn4->hide();
    alignSplitterButtons();
}

void TMainForm::alignSplitterButtons()
{
    // The panel buttons sit at the top of their splitter, the folder-tree buttons one pixel
    // below the top of theirs, at the right end of the file manager.
    BitBtn1->move(0, 0);
    BitBtn2->move(0, 0);
    // x keeps a 44-pixel right margin: a Splitter2 200 pixels wide puts both buttons at x 156, one
    // narrower than 44 pixels puts them at 0.
    int x = std::max(0, Splitter2->width() - 44);
    BitBtn3->move(x, 1);
    BitBtn4->move(x, 1);
    // Listeners are told after every realignment, whether it came from a splitter move, a resize
    // or a panel being shown or hidden.
    emit fileManagerResized();
}

void TMainForm::ResizeAddressField()
{
    // The address row lives in a layout, so it always fills its panel; nothing to move.
    Panel9->updateGeometry();
}

void TMainForm::ShowPage(int index)
{
    Pagecontrol2->setCurrentIndex(index);
}

void TMainForm::RefreshPreviewPage()
{
    const QString p = CurrentRow();
    // A document with no name or with the Untitled name gets stack page 1 and a false second
    // argument in previewShown.
    bool titled = !p.isEmpty() && p != DocumentTable::Untitled;
    PreviewStack->setCurrentIndex(titled ? 0 : 1);
    // On the editor page nothing is announced; on any other page previewShown is emitted, with
    // true only for page 1 and a named document.
    if (Pagecontrol2->currentIndex() != 0)
        emit previewShown(p, titled && Pagecontrol2->currentIndex() == 1);
    bool editing = Pagecontrol2->currentIndex() == 0;
    // The toolbars and Panel15 work only while the editor page is shown.
    for (QWidget *bar : {static_cast<QWidget *>(ToolBar1), static_cast<QWidget *>(ToolBar2), Panel15})
        bar->setEnabled(editing);
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    // Only resizes of the two splitters matter here; every event still goes on to the base class
    // filter.
    if (event->type() == QEvent::Resize && (watched == Splitter1 || watched == Splitter2))
        alignSplitterButtons();
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The hint panel gives up width before the caret position is pushed past the edge;
    // the rest of the bar is the size grip and the gaps between panels.
    constexpr int HintPanelWidth = 400, GripAndGaps = 40;
    // With a window 1000 pixels wide and a caret panel minimum of 150, 1000 - 150 - 40 = 810 is
    // cut to 400; at 300 wide it is 110, and at 150 wide -40 is raised to 0.
    StatusPanel0->setFixedWidth(
        std::clamp(width() - StatusPanel1->minimumWidth() - GripAndGaps, 0, HintPanelWidth));
    ResizeAddressField();
    emit resized();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // FormCloseQuery asks about each modified document; a false return, after Cancel or a failed
    // save, ignores the event and keeps the window open, so closed is emitted only when the window
    // closes.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

// ---------------------------------------------------------------- quick help

void TMainForm::quickHelpFont()
{
    // The quick help text keeps its own font and colours in RichEdit2's font and palette, apart
    // from the editor's.
    QFont f = RichEdit2->font();
    QColor c = RichEdit2->palette().color(QPalette::Text);
    if (!prompts().font(this, f, c))
        return;
    RichEdit2->setFont(f);
    QPalette pal = RichEdit2->palette();
    pal.setColor(QPalette::Text, c);
    RichEdit2->setPalette(pal);
}

void TMainForm::quickHelpBackground()
{
    QColor c = RichEdit2->palette().color(QPalette::Base);
    if (!prompts().colour(this, c))
        return;
    QPalette pal = RichEdit2->palette();
    pal.setColor(QPalette::Base, c);
    RichEdit2->setPalette(pal);
}

void TMainForm::quickHelpPrint()
{
    // The same shared printer as document printing is used, so settings chosen in either dialog
    // carry over.
    if (!prompts().print(this, *printer()))
        return;
    // The quick help text is converted to CRLF line ends and printed with the editor's font, not
    // RichEdit2's.
    printText(TextPositions::toCrlfText(RichEdit2->toPlainText()), ColorMemo1->font());
}

void TMainForm::Projektipuu1Click()
{
    m_views.toggle(ViewStates::Switch::ProjectWindow);
    // The action ticks itself when triggered; the tick shows the switch.
    Projektipuu1->setChecked(m_views.isOn(ViewStates::Switch::ProjectWindow));
}

void TMainForm::Projektinpivitys1Click()
{
    // The refresh itself is done by whoever listens to projectRefreshRequested.
    emit projectRefreshRequested();
}
