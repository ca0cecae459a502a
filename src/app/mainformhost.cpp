/*
 * Adapts TMainForm to the Host interface used by the feature windows. Each override forwards to a
 * member or widget of the form. The constructor relays the form's document and editor signals as
 * Host's own signals. Apart from an EditorOps built on the form's editor, the host keeps no
 * document state, so every answer reflects the form at the moment of the call.
 */
#include "app/mainformhost.h"

#include "app/tmainform.h"
#include "editor/tcolormemo.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

// m_editor is built from whatever ColorMemo1 holds at this point, so create the host only after
// the form has made its editor.
MainFormHost::MainFormHost(TMainForm &main)
    : Host(&main)
    , m_main(main)
    , m_editor(main.ColorMemo1)
{
    // These are signal-to-signal connections: each Host signal is emitted whenever the form's
    // matching signal is, with the same arguments.
    connect(&main, &TMainForm::currentDocumentChanged, this, &Host::currentDocumentChanged);
    connect(&main, &TMainForm::editorKeyDown, this, &Host::editorKeyDown);
    connect(&main, &TMainForm::editorTextChanged, this, &Host::editorTextChanged);
    connect(&main, &TMainForm::editorFontChanged, this, &Host::editorFontChanged);
    connect(&main, &TMainForm::editorBackgroundChanged, this, &Host::editorBackgroundChanged);
}

QString MainFormHost::currentPath() const
{
    return m_main.CurrentRow();
}

QString MainFormHost::currentCaption() const
{
    return m_main.TabSet1->tabText(m_main.TabSet1->currentIndex());
}

bool MainFormHost::currentModified() const
{
    // The current slot indexes the document table directly, with no bounds check here.
    return m_main.Documents[m_main.CurrentSlot()].Modified();
}

const DocumentTable &MainFormHost::documents() const
{
    return m_main.Documents;
}

int MainFormHost::currentIndex() const
{
    return m_main.CurrentSlot();
}

int MainFormHost::documentCount() const
{
    return m_main.tabCount();
}

void MainFormHost::setCurrentIndex(int index)
{
    m_main.setCurrentTab(index);
}

bool MainFormHost::openFile(const QString &path, bool newTab)
{
    // newTab picks between opening in a new tab and opening in the current one. The form's result
    // is returned unchanged.
    return newTab ? m_main.OpenSelectedFileInNewTab(path) : m_main.OpenSelectedFile(path);
}

bool MainFormHost::newDocument()
{
    return m_main.NewDocument();
}

void MainFormHost::offerFileName(const QString &path)
{
    m_main.offerFileName(path);
}

void MainFormHost::openGeneratedSite(const QString &folder)
{
    m_main.OpenGeneratedSite(folder);
}

void MainFormHost::showPage(Page page)
{
    m_main.ShowPage(int(page));
}

void MainFormHost::showPreviewPanel()
{
    // The preview page is shown first, then the panel inside its stack.
    m_main.ShowPage(int(Page::Preview));
    m_main.PreviewStack->setCurrentWidget(m_main.Panel9);
}

Host::Page MainFormHost::currentPage() const
{
    // The index is cast straight to Page, so Page's values must follow the page order of
    // Pagecontrol2. showPage relies on the same match in the other direction.
    return Page(m_main.Pagecontrol2->currentIndex());
}

QWidget *MainFormHost::region(Region region)
{
    switch (region) {
    case Region::FileManagerFolders: return m_main.Panel3;
    case Region::FileManagerFiles: return m_main.Panel4;
    case Region::TagBar: return m_main.Panel15;
    case Region::TagPages: return m_main.PageControl1;
    case Region::PreviewPanel: return m_main.Panel9;
    }
    // Reached only for a value outside the listed cases.
    return nullptr;
}

void MainFormHost::showStatus(const QString &text)
{
    m_main.StatusPanel0->setText(text);
}

QWidget *MainFormHost::window()
{
    return &m_main;
}
