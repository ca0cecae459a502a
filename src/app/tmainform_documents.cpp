// The document tabs and the file commands of the main window.
#include "app/tmainform.h"

#include "app/fileloading.h"
#include "app/textprinter.h"
#include "base/documentfile.h"
#include "base/fileerrortext.h"
#include "controls/resources.h"
#include "editor/tcolormemo.h"
#include "host/appservices.h"

#include <QAction>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPrinter>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>

namespace {
// %1 takes the tab's caption, which for a file is DocumentTable::tabCaption of its lower-cased
// name.
const QString SaveQuestion = QStringLiteral("Tallennetaanko muutokset %1?");
const QString OpenQuestion = QStringLiteral("  Haluatko avata tallentamatta edellistä?");
} // namespace

// ---------------------------------------------------------------- the document table

int TMainForm::CurrentSlot() const
{
    // m_currentTab is the slot the editor shows; only enterTab and removeLastTab set it, so during
    // a tab change it can differ from TabSet1's current index.
    return m_currentTab;
}

int TMainForm::tabCount() const
{
    return TabSet1->count();
}

void TMainForm::SetDocumentName(const QString &path)
{
    int slot = CurrentSlot();
    // Names are kept lower-cased; WriteDocument compares the save dialog's name lower-cased
    // against this one.
    Documents[slot].FileName = path.toLower();
    TabSet1->setTabText(slot, DocumentTable::tabCaption(Documents[slot].FileName));
    updateWindowCaption();
}

void TMainForm::MarkModified()
{
    Documents[CurrentSlot()].setModified(true);
}

void TMainForm::updateWindowCaption()
{
    // The title follows the document only once EditorChanged has set m_captionFollowsDocument;
    // before that, naming or clearing a document leaves the title unchanged.
    if (m_captionFollowsDocument)
        showDocumentCaption();
}

void TMainForm::showDocumentCaption()
{
    setWindowTitle(QStringLiteral("Zentrel light - ") + TabSet1->tabText(CurrentSlot()));
}

void TMainForm::updateCloseCaption()
{
    // Closing the last of several tabs removes it; anything else clears the document.
    bool removes = CurrentSlot() == tabCount() - 1 && tabCount() > 1;
    QString caption = removes ? QStringLiteral("Sulje") : QStringLiteral("Tyhjennä");
    Suljedokumentti1->setText(caption);
    Sulje1->setText(caption);
    // Both close commands get the same caption, and the icon and image index follow the same
    // choice.
    Suljedokumentti1->setIcon(appIcon(removes ? "close" : "clear"));
    Suljedokumentti1->setProperty("imageIndex", removes ? 17 : 21);
}

void TMainForm::EditorChanged()
{
    updateSaveButtons();
    emit editorTextChanged();
    ColorMemo1->viewport()->setCursor(Qt::IBeamCursor);
    m_captionFollowsDocument = true;
    updateWindowCaption();
}

void TMainForm::updateSaveButtons()
{
    // A changed document can always be saved from the keyboard too.
    const bool modified = Documents[CurrentSlot()].Modified();
    for (QAction *a : {ToolButton4, ToolButton23, FileSaveItem})
        a->setEnabled(modified);
}

void TMainForm::leaveTab(int index)
{
    if (index < 0 || index >= tabCount())
        return;
    // Leaving a tab always goes back to the editor page, so the next tab starts there.
    Pagecontrol2->setCurrentIndex(0);
    // Keep exactly where the caret and the view were.
    Documents.CaretPositions[size_t(index)] = editor().SelStart();
    Documents.TopLines[size_t(index)] = ColorMemo1->TopLine();
}

void TMainForm::enterTab(int index)
{
    // m_currentTab is set first, so the signal, the close caption and every step below already see
    // the entered slot.
    m_currentTab = index;
    emit currentDocumentChanged();
    updateCloseCaption();
    DocumentSlot &slot = Documents[index];
    // A slot gets its document on first entry, so slots never shown hold none.
    if (!slot.Lines)
        slot.Lines = newTextDocument();
    // setDocument emits textChanged and may scroll; m_switching keeps those from running
    // EditorChanged or recording a top line, and EditorChanged then runs once explicitly.
    m_switching = true;
    if (ColorMemo1->document() != slot.Lines)
        ColorMemo1->setDocument(slot.Lines);
    m_switching = false;
    EditorChanged();
    EditorOps ops = editor();
    // Caret and top line are restored after the swap, from the values leaveTab stored or the zeros
    // a load or reset wrote.
    ops.setSelStart(Documents.CaretPositions[size_t(index)]);
    ColorMemo1->setTopLine(Documents.TopLines[size_t(index)]);
    ShowCaretPosition();
}

void TMainForm::replaceDocument(int index, QTextDocument *doc)
{
    DocumentSlot &slot = Documents[index];
    QTextDocument *old = slot.Lines;
    // The new document is adopted and entered before the old one is handed to deleteAside, so the
    // editor is never left on the document being deleted.
    slot.Lines = adoptDocument(doc);
    // Caret and view start at the top of the replacing text.
    Documents.CaretPositions[size_t(index)] = 0;
    Documents.TopLines[size_t(index)] = 0;
    if (index == CurrentSlot())
        enterTab(index);
    // Whatever the journal kept of the earlier text is no longer this slot's.
    forgetJournal(index);
    FileLoading::deleteAside(old);
}

void TMainForm::setCurrentTab(int index)
{
    if (index < 0 || index >= tabCount())
        return;
    // When the bar already shows index but the editor is on another slot, the bar emits no
    // currentChanged, so leaving and entering run here directly.
    if (index == TabSet1->currentIndex()) {
        if (index != m_currentTab) {
            leaveTab(m_currentTab);
            enterTab(index);
        }
        return;
    }
    TabSet1->setCurrentIndex(index); // runs leave and enter through currentChanged
}

void TMainForm::TabSet1Change(int oldIndex)
{
    leaveTab(oldIndex);
}

void TMainForm::TabSet1Click()
{
    enterTab(TabSet1->currentIndex());
}

void TMainForm::Seuraava1Click()
{
    // At the last tab, next does nothing, and at the first, previous does nothing; there is no
    // wrap-around.
    if (CurrentSlot() < tabCount() - 1)
        setCurrentTab(CurrentSlot() + 1);
}

void TMainForm::Edellinen1Click()
{
    if (CurrentSlot() > 0)
        setCurrentTab(CurrentSlot() - 1);
}

void TMainForm::Ensimminen1Click()
{
    setCurrentTab(0);
}

void TMainForm::Viimeinen1Click()
{
    setCurrentTab(tabCount() - 1);
}

void TMainForm::tabMenuAboutToShow()
{
    bool several = tabCount() > 1;
    for (QAction *a : {Seuraava1, Edellinen1, Ensimminen1, Viimeinen1})
        a->setEnabled(several);
}

void TMainForm::removeLastTab()
{
    int last = tabCount() - 1;
    // At least two tabs are expected, since the tab before the last is the one shown afterwards.
    DocumentSlot &slot = Documents[last];
    // Show the tab before it first, so the editor never holds a freed document.
    m_switching = true;
    m_currentTab = last - 1;
    TabSet1->setCurrentIndex(last - 1);
    TabSet1->removeTab(last);
    m_switching = false;
    enterTab(last - 1);
    // Once the editor holds the other document, the removed slot's journal, document, name, caret,
    // view and row are cleared so NewDocument can reuse the slot.
    forgetJournal(last);
    FileLoading::deleteAside(slot.Lines);
    slot = DocumentSlot();
    Documents.CaretPositions[size_t(last)] = 0;
    Documents.TopLines[size_t(last)] = 0;
    setOpenFilesRow(last, QString());
}

void TMainForm::Suljedokumentti1Click()
{
    int slot = CurrentSlot();
    if (Documents[slot].Modified()) {
        Prompts::Button answer = prompts().message(
            this, SaveQuestion.arg(TabSet1->tabText(slot)), QStringLiteral("Zentrel light"),
            Prompts::Icon::Question, Prompts::Yes | Prompts::No | Prompts::Cancel);
        if (answer == Prompts::Cancel)
            return;
        // Yes tries to save; No drops the modified flag so the text can be thrown away.
        if (answer == Prompts::Yes)
            SaveDocument();
        else
            Documents[slot].setModified(false);
    }
    // Still modified means no save happened, for example a cancelled Save As, so the document
    // stays as it was.
    if (Documents[slot].Modified())
        return;
    // The last tab is removed only when there are several; any other tab, or a single one, is
    // cleared in place and becomes Untitled with UTF-8 encoding. With tabs 0, 1 and 2, closing 2
    // removes it while closing 1 clears it.
    if (slot == tabCount() - 1 && slot > 0) {
        removeLastTab();
        return;
    }
    setOpenFilesRow(slot, DocumentTable::Untitled);
    Documents[slot].FileName = DocumentTable::Untitled;
    Documents[slot].encoding = DocumentFile::Encoding::Utf8;
    ColorMemo1->clear();
    Documents[slot].setModified(false);
    forgetJournal(slot);
    TabSet1->setTabText(slot, DocumentTable::Untitled);
    updateWindowCaption();
    ShowCaretPosition();
}

bool TMainForm::FormCloseQuery()
{
    bool canClose = true;
    // Every slot up to DocumentTable::Size is checked; Cancel returns false at once, before
    // settings are requested to be saved.
    for (int i = 0; i < DocumentTable::Size; ++i) {
        if (!Documents[i].Modified())
            continue;
        Prompts::Button answer = prompts().message(
            this, SaveQuestion.arg(TabSet1->tabText(i)), QStringLiteral("Zentrel light"),
            Prompts::Icon::Question, Prompts::Yes | Prompts::No | Prompts::Cancel);
        if (answer == Prompts::Cancel)
            return false;
        if (answer == Prompts::Yes) {
            // The tab is made current first because SaveDocument works on the current slot.
            setCurrentTab(i);
            SaveDocument();
        } else {
            Documents[i].setModified(false);
        }
    }
    // A second pass decides the answer: any document still modified, such as one whose save
    // failed, keeps the window open.
    for (int i = 0; i < DocumentTable::Size; ++i)
        if (Documents[i].Modified())
            canClose = false;
    Pagecontrol2->setCurrentIndex(0);
    // Settings are requested to be saved whenever no Cancel was given, even if canClose ends up
    // false.
    emit settingsSaveRequested();
    return canClose;
}

// ---------------------------------------------------------------- file commands

bool TMainForm::NewDocument()
{
    // With every slot in use, false is returned without a message; OpenSelectedFileInNewTab and
    // OpenGeneratedSite check for room first and tell the user.
    if (tabCount() >= DocumentTable::Size)
        return false;
    int index = tabCount();
    DocumentSlot &slot = Documents[index];
    // A slot used before keeps its document, which is reused and cleared rather than replaced.
    if (!slot.Lines)
        slot.Lines = newTextDocument();
    slot.Lines->clear();
    slot.FileName = DocumentTable::Untitled;
    slot.encoding = DocumentFile::Encoding::Utf8;
    Documents.CaretPositions[size_t(index)] = 0;
    Documents.TopLines[size_t(index)] = 0;
    TabSet1->addTab(DocumentTable::Untitled);
    // The new tab is made current before ColorMemo1->clear, so the clear reaches the new slot's
    // document.
    setCurrentTab(index);
    setOpenFilesRow(index, DocumentTable::Untitled);
    ColorMemo1->clear();
    slot.setModified(false);
    return true;
}

bool TMainForm::NewHtmlDocument()
{
    if (!NewDocument())
        return false;
    static const char *skeleton[] = {"<HTML>", "", "<HEAD>", "<TITLE>Zentrel light dokumentti</TITLE>",
                                     "</HEAD>", "", "<BODY>", "", "</BODY>", "", "</HTML>"};
    EditorOps ops = editor();
    QString text;
    for (const char *line : skeleton)
        text += QString::fromLatin1(line) + QLatin1String("\r\n");
    // The skeleton goes in at the start of the freshly cleared document.
    ops.setSelStart(0);
    ops.setSelText(text);
    ops.SetFocus();
    // Back 21 characters: the empty line between <BODY> and </BODY>.
    ops.setSelStart(ops.SelStart() - 21);
    // A new page, not a change: nothing to undo back to an empty page.
    ColorMemo1->document()->clearUndoRedoStacks();
    // The skeleton counts as unmodified, so closing the page untouched asks nothing.
    Documents[CurrentSlot()].setModified(false);
    ShowCaretPosition();
    return true;
}

bool TMainForm::LoadDocument(const QString &path)
{
    // A big file is read into a document of its own aside, without freezing the window, and
    // takes the tab's place whole; Esc leaves the tab as it was.
    FileLoading loading(this, StatusPanel0);
    const int slot = CurrentSlot();
    DocumentFile::Loaded loaded;
    QTextDocument *built = nullptr;
    // FileLoading::isBig chooses between reading into a fresh document built aside and reading
    // into a string that is then set as the editor's text.
    if (FileLoading::isBig(path))
        built = loading.readInto(path, ColorMemo1->createDocumentToFill(), &loaded);
    else
        loaded = loading.read(path);
    // A cancelled load returns false with no message, and the tab keeps its text and name.
    if (loading.cancelled())
        return false;
    if (!loaded.ok) {
        prompts().message(this, FileErrorText::readMessage(loaded.error),
                          QStringLiteral("Zentrel light"), Prompts::Icon::Error, Prompts::Ok);
        return false;
    }
    // A built document takes the slot's place through replaceDocument; a small file's text is set
    // into the document the editor already holds.
    if (built)
        replaceDocument(slot, built);
    else
        ColorMemo1->setPlainText(loaded.text);
    // The encoding found on reading is kept so that saving writes the file back the same way.
    Documents[slot].encoding = loaded.encoding;
    SetDocumentName(path);
    // After the fill: the text just read is no change.
    Documents[slot].setModified(false);
    // Caret and view start at the top of the loaded text.
    Documents.CaretPositions[size_t(slot)] = 0;
    Documents.TopLines[size_t(slot)] = 0;
    // The caret stands at the start of the new text.
    ShowCaretPosition();
    return true;
}

bool TMainForm::WriteDocument(int slot)
{
    setOpenFilesRow(CurrentSlot(), SaveDialog.fileName);
    // Files are written at the path as the user gave it; the slot keeps it lower-cased.
    QString path = SaveDialog.fileName;
    // With the slot named c:/web/a.htm and the dialog holding C:/Web/A.htm, the names match
    // lower-cased and the file is written as C:/Web/A.htm; when they differ, the slot's row from
    // openFilesRow is used.
    if (path.toLower() != Documents[slot].FileName)
        path = openFilesRow(slot);
    const QTextDocument *text = Documents[slot].Lines;
    DocumentFile::Encoding encoding = Documents[slot].encoding;
    QString error;
    FileLoading saving(this, StatusPanel0);
    // The write goes through FileLoading, with its progress shown in StatusPanel0.
    DocumentFile::SaveResult saved = saving.save(path, text, encoding, &error);
    if (saved == DocumentFile::SaveResult::CannotEncode) {
        // Nothing was written yet.
        Prompts::Button answer = prompts().message(
            this,
            QStringLiteral("Dokumentissa on merkkejä, joita ei voi tallentaa sen omalla merkistöllä "
                           "(Windows-1252).\nTallennetaanko dokumentti UTF-8-muodossa?"),
            QStringLiteral("!"), Prompts::Icon::Question, Prompts::Ok | Prompts::Cancel);
        if (answer != Prompts::Ok)
            return false;
        // The retry uses UTF-8; the slot's encoding changes only after a successful write, so a
        // refusal or a failed retry keeps the old one.
        encoding = DocumentFile::Encoding::Utf8;
        saved = saving.save(path, text, encoding, &error);
    }
    // Any result other than Ok is reported with FileErrorText and leaves the document modified.
    if (saved != DocumentFile::SaveResult::Ok) {
        prompts().message(this, FileErrorText::writeMessage(error), QStringLiteral("Zentrel light"),
                          Prompts::Icon::Error, Prompts::Ok);
        return false;
    }
    Documents[slot].encoding = encoding;
    Documents[slot].setModified(false);
    emit documentSaved(path);
    return true;
}

bool TMainForm::confirmOpenOverModified()
{
    if (!Documents[CurrentSlot()].Modified())
        return true;
    // Opening over unsaved changes goes ahead only on Ok; a closed or cancelled question counts as
    // no.
    return prompts().message(this, OpenQuestion, QStringLiteral("!"), Prompts::Icon::Warning,
                             Prompts::Ok | Prompts::Cancel)
        == Prompts::Ok;
}

void TMainForm::OpenWithDialog()
{
    // The name is cleared so the open dialog starts with no file chosen.
    OpenDialog.fileName.clear();
    if (!confirmOpenOverModified()) {
        // When the user will not open over the unsaved changes, the current document is saved
        // instead and nothing is opened.
        SaveDocument();
        return;
    }
    if (!prompts().openFile(this, OpenDialog))
        return;
    // Row, save name and File menu follow only a successful load; a failed one has already been
    // reported by LoadDocument.
    if (LoadDocument(OpenDialog.fileName)) {
        setOpenFilesRow(CurrentSlot(), OpenDialog.fileName);
        SaveDialog.fileName = OpenDialog.fileName;
        RefreshFileMenu();
    }
}

bool TMainForm::OpenSelectedFile(const QString &selectedFile)
{
    // The editor page is shown before any check, so even a call that opens nothing leaves it in
    // front.
    Pagecontrol2->setCurrentIndex(0);
    if (selectedFile.isEmpty())
        return false;
    if (!confirmOpenOverModified())
        return false;
    if (!LoadDocument(selectedFile))
        return false;
    emit previewBeforeOpenCloseRequested();
    RefreshFileMenu();
    setOpenFilesRow(CurrentSlot(), selectedFile);
    OpenDialog.fileName = SaveDialog.fileName = selectedFile;
    return true;
}

bool TMainForm::OpenSelectedFileInNewTab(const QString &selectedFile)
{
    Pagecontrol2->setCurrentIndex(0);
    if (selectedFile.isEmpty())
        return false;
    if (tabCount() >= DocumentTable::Size) {
        prompts().message(this,
                          QStringLiteral("Avoinna on jo %1 dokumenttia. Sulje jokin niistä ennen "
                                         "uuden avaamista.").arg(DocumentTable::Size),
                          QStringLiteral("Zentrel light"), Prompts::Icon::Information, Prompts::Ok);
        return false;
    }
    // NewDocument has room here, as the check above returned on a full table.
    NewDocument();
    if (!LoadDocument(selectedFile)) {
        // Nothing to keep in the new tab: take it away again.
        removeLastTab();
        return false;
    }
    // The save buttons are enabled directly after the load, without RefreshFileMenu.
    ToolButton4->setEnabled(true);
    ToolButton23->setEnabled(true);
    emit previewBeforeOpenCloseRequested();
    setOpenFilesRow(CurrentSlot(), selectedFile);
    OpenDialog.fileName = SaveDialog.fileName = selectedFile;
    return true;
}

void TMainForm::offerFileName(const QString &path)
{
    OpenDialog.fileName = SaveDialog.fileName = path;
    RefreshFileMenu();
}

void TMainForm::SaveDocument()
{
    // SaveDialog starts from the current row, which WriteDocument compares with the slot's name
    // and the Save As dialog shows first.
    SaveDialog.fileName = CurrentRow();
    // An Untitled document has no file to write to, so it goes through Save As.
    if (Documents[CurrentSlot()].FileName != DocumentTable::Untitled)
        WriteDocument(CurrentSlot());
    else
        SaveDocumentAs();
    RefreshFileMenu();
    // The browser preview is enabled after RefreshFileMenu, which would otherwise disable it for a
    // document that is no longer modified.
    for (QAction *a : {ToolButton17, ToolButton36, Esikatseleselaimessa1})
        a->setEnabled(true);
}

void TMainForm::SaveDocumentAs()
{
    SaveDialog.fileName = CurrentRow();
    if (prompts().saveFile(this, SaveDialog)) {
        // The old name and row are kept so a failed write can put them back.
        QString oldName = Documents[CurrentSlot()].FileName;
        QString oldRow = CurrentRow();
        // The slot is renamed before writing so that WriteDocument finds the dialog's name equal
        // to the slot's and writes at the path as typed.
        SetDocumentName(SaveDialog.fileName);
        if (!WriteDocument(CurrentSlot())) {
            // The document was not written under the new name: it keeps its old one.
            Documents[CurrentSlot()].FileName = oldName;
            TabSet1->setTabText(CurrentSlot(), DocumentTable::tabCaption(oldName));
            setOpenFilesRow(CurrentSlot(), oldRow);
            updateWindowCaption();
        }
    }
    RefreshFileMenu();
    for (QAction *a : {ToolButton17, ToolButton36, Esikatseleselaimessa1})
        a->setEnabled(true);
}

QPrinter *TMainForm::printer()
{
    // The printer is created on first use and kept for the form's lifetime, so one set of settings
    // serves document printing, setup and quick help.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return m_printer.get();
}

void TMainForm::PrintDocument()
{
    if (!prompts().print(this, *printer()))
        return;
    printText(editor().Text(), ColorMemo1->font());
}

void TMainForm::PrintSetup()
{
    prompts().printerSetup(this, *printer());
}

void TMainForm::printText(const QString &text, const QFont &font)
{
    // A result of 0 from TextPrinter::print is taken as the printer not having been opened.
    if (TextPrinter::print(printer(), text, font) == 0)
        prompts().message(this, QStringLiteral("Tulostus ei onnistunut: tulostinta ei voitu avata."),
                          QStringLiteral("Zentrel light"), Prompts::Icon::Error, Prompts::Ok);
}

void TMainForm::OpenGeneratedSite(const QString &folder)
{
    // The room check comes before anything is created, so a full table leaves every tab untouched.
    if (tabCount() >= DocumentTable::Size) {
        prompts().message(this,
                          QStringLiteral("Sivusto luotiin, mutta sen etusivua ei voi avata: avoinna "
                                         "on jo %1 dokumenttia.").arg(DocumentTable::Size),
                          QStringLiteral("Zentrel light"), Prompts::Icon::Information, Prompts::Ok);
        return;
    }
    const QString index = folder + QStringLiteral("/Index.htm");
    NewDocument();
    if (!LoadDocument(index))
        return;
    RefreshFileMenu();
    emit previewBeforeOpenCloseRequested();
    setOpenFilesRow(CurrentSlot(), index);
    OpenDialog.fileName = SaveDialog.fileName = index;
    // Listeners are told to refresh the project and that the site's front page is open, only after
    // a successful load.
    emit projectRefreshRequested();
    emit generatedSiteOpened(index);
}

void TMainForm::RefreshFileMenu()
{
    // Every item is enabled first, then the save and preview items are narrowed down below.
    for (QAction *a : FileMenu->actions())
        a->setEnabled(true);
    ToolButton4->setEnabled(true);
    ToolButton23->setEnabled(true);
    const DocumentSlot &slot = Documents[CurrentSlot()];
    // Save and browser preview stay enabled only for a modified document with a file name; an
    // edited Untitled tab leaves them disabled.
    if (!(slot.Modified() && slot.FileName != DocumentTable::Untitled)) {
        for (QAction *a : {FileSaveItem, ToolButton4, ToolButton23, ToolButton17, ToolButton36,
                           Esikatseleselaimessa1})
            a->setEnabled(false);
    }
}

void TMainForm::newButtonPressed()
{
    if (m_newHtml)
        NewHtmlDocument();
    else
        NewDocument();
}

void TMainForm::setNewKind(bool html)
{
    m_newHtml = html;
    // The image numbers of the buttons, shown for the record only.
    ToolButton1->setProperty("imageIndex", html ? 18 : 0);
    ToolButton20->setProperty("imageIndex", html ? 16 : 0);
    QIcon i = appIcon(html ? "newhtml" : "new");
    ToolButton1->setIcon(i);
    ToolButton20->setIcon(i);
    // Triggering ToolButton20 runs newButtonPressed, so choosing a kind also creates a document of
    // that kind.
    ToolButton20->trigger();
}

// ---------------------------------------------------------------- browsers

void TMainForm::chooseBrowser(int which)
{
    // which equal to 2 picks the second set of icons and image indexes, any other value the first;
    // the ticks follow which, so a value other than 1 or 2 clears both.
    m_chosenBrowser = which;
    QIcon i = appIcon(which == 2 ? "browser2" : "browser1");
    ToolButton36->setProperty("imageIndex", which == 2 ? 19 : 4);
    Esikatseleselaimessa1->setProperty("imageIndex", which == 2 ? 19 : 4);
    ToolButton17->setProperty("imageIndex", which == 2 ? 15 : 9);
    for (QAction *a : {ToolButton17, ToolButton36, Esikatseleselaimessa1})
        a->setIcon(i);
    InternetExplorer1->setChecked(which == 1);
    NetscapeNavigator1->setChecked(which == 2);
}

void TMainForm::setBrowserName(int which, const QString &name)
{
    if (which < 1 || which > 2)
        return;
    // Only 1 and 2 are accepted; the name is stored and shown as the matching menu item's text.
    browsers[which - 1].name = name;
    (which == 1 ? InternetExplorer1 : NetscapeNavigator1)->setText(name);
}

void TMainForm::setBrowserProgram(int which, const QString &program)
{
    if (which >= 1 && which <= 2)
        browsers[which - 1].program = program;
}

void TMainForm::StartBrowser(const QString &path)
{
    // With no valid choice or an empty path nothing starts, and no message is shown.
    if (m_chosenBrowser < 1 || m_chosenBrowser > 2 || path.isEmpty())
        return;
    const QString program = browsers[m_chosenBrowser - 1].program;
    if (program.isEmpty())
        return;
    // The path is one argument, even with spaces; nothing goes through a shell.
    m_services.launcher.startDetached(program, {path});
}
