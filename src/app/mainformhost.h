/*
 * Declares MainFormHost, the Host that is backed by a TMainForm. It keeps a reference to the form,
 * which must therefore outlive it. It also owns an EditorOps for the form's editor, which editor()
 * hands out by reference.
 */
#pragma once
// The main window as the host of the feature windows.
#include "host/editorops.h"
#include "host/host.h"

class TMainForm;

class MainFormHost : public Host
{
    Q_OBJECT
public:
    explicit MainFormHost(TMainForm &main);

    EditorOps &editor() override { return m_editor; }
    QString currentPath() const override;
    QString currentCaption() const override;
    bool currentModified() const override;
    const DocumentTable &documents() const override;
    int currentIndex() const override;
    int documentCount() const override;
    void setCurrentIndex(int index) override;
    bool openFile(const QString &path, bool newTab) override;
    bool newDocument() override;
    void offerFileName(const QString &path) override;
    void openGeneratedSite(const QString &folder) override;
    void showPage(Page page) override;
    void showPreviewPanel() override;
    Page currentPage() const override;
    QWidget *region(Region region) override;
    void showStatus(const QString &text) override;
    QWidget *window() override;

private:
    TMainForm &m_main;
    EditorOps m_editor;
};
