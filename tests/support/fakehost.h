#pragma once
// A host for testing feature windows without the main window: one plain editor, and a
// record of what the window asked for.
#include "host/host.h"
#include "app/editorops.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

class FakeHost : public Host
{
    Q_OBJECT
public:
    FakeHost() : m_ops(&edit) {}

    EditorOps &editor() override { return m_ops; }
    QString currentPath() const override { return path; }
    bool openFile(const QString &file, bool newTab) override
    {
        opened.append((newTab ? QStringLiteral("new:") : QStringLiteral("here:")) + file);
        return openResult;
    }
    void openGeneratedSite(const QString &file) override { sites.append(file); }
    void showPage(Page page) override { pages.append(page); }
    QWidget *region(Region) override { return &regionWidget; }
    void showStatus(const QString &text) override { status = text; }
    QWidget *window() override { return &mainWindow; }

    QWidget mainWindow;
    QPlainTextEdit edit{&mainWindow};
    QWidget regionWidget;
    QString path;
    bool openResult = true;
    QStringList opened;
    QStringList sites;
    QList<Page> pages;
    QString status;

private:
    EditorOps m_ops;
};
