#pragma once
// Builds the whole program for a test: scripted prompts, a fake launcher, a settings file
// in a temporary folder, and the 23 windows.
#include "host/appservices.h"
#include "app/appwindows.h"
#include "scriptedprompts.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class FakeLauncher : public ProgramLauncher
{
public:
    struct Call { QString program; QStringList arguments; };
    QList<Call> calls;
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        calls.append({program, arguments});
        return true;
    }
};

class AppFixture
{
public:
    // With startEventLoopWork, posted start-up work (the settings load) is processed.
    explicit AppFixture(bool processStartup = true);
    // Journals are written this long after a change stops; short so tests need not wait.
    static constexpr int journalDelayMs = 20;
    ~AppFixture();

    QString tempPath(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    FakeLauncher launcher;
    std::unique_ptr<AppServices> services;
    std::unique_ptr<AppWindows> windows;
};
