#pragma once
// A host for testing feature windows without the main window: one plain editor, and a
// record of what the window asked for.
#include "base/documenttable.h"
#include "host/editorops.h"
#include "host/host.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QTabWidget>
#include <QBoxLayout>
#include <QWidget>

class FakeHost : public Host
{
    Q_OBJECT
public:
    // m_ops wraps the editor; edit is declared earlier, so it already exists when m_ops is built.
    FakeHost() : m_ops(&edit)
    {
        // Each region widget gets a layout that a feature window can add to; the tag bar lays out
        // horizontally.
        for (QWidget *w : {&regionWidget, &folders, &files, &previewPanel})
            new QVBoxLayout(w);
        new QHBoxLayout(&tagBar);
    }

    EditorOps &editor() override { return m_ops; }
    QString currentPath() const override { return path; }
    QString currentCaption() const override { return caption; }
    bool currentModified() const override { return modified; }
    const DocumentTable &documents() const override { return table; }
    int currentIndex() const override { return 0; }
    int documentCount() const override { return 1; }
    void setCurrentIndex(int) override {}
    bool openFile(const QString &file, bool newTab) override
    {
        // Each request is recorded with new: or here: in front of the file name and answered with
        // openResult.
        opened.append((newTab ? QStringLiteral("new:") : QStringLiteral("here:")) + file);
        return openResult;
    }
    bool newDocument() override { return false; }
    void offerFileName(const QString &file) override { offered = file; }
    void openGeneratedSite(const QString &folder) override { sites.append(folder); }
    void showPage(Page p) override { pages.append(p); page = p; }
    // Goes through showPage, so the preview page is recorded like any other page.
    void showPreviewPanel() override { showPage(Page::Preview); }
    Page currentPage() const override { return page; }
    QWidget *region(Region r) override
    {
        switch (r) {
        case Region::FileManagerFolders: return &folders;
        case Region::FileManagerFiles: return &files;
        case Region::TagBar: return &tagBar;
        case Region::TagPages: return &tagPages;
        case Region::PreviewPanel: return &previewPanel;
        }
        // Regions not listed in the switch share regionWidget.
        return &regionWidget;
    }
    void showStatus(const QString &text) override { status = text; }
    QWidget *window() override { return &mainWindow; }

    QWidget mainWindow;
    // mainWindow is declared before edit, so edit, its child, is destroyed first and is not
    // deleted twice.
    QPlainTextEdit edit{&mainWindow};
    QWidget regionWidget, folders, files, tagBar, previewPanel;
    QTabWidget tagPages;
    DocumentTable table;
    QString path;
    QString caption;
    bool modified = false;
    bool openResult = true;
    Page page = Page::Editing;
    QStringList opened;
    QStringList sites;
    QString offered;
    QList<Page> pages;
    QString status;

private:
    EditorOps m_ops;
};
