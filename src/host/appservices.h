#pragma once
// What the windows need from the outside world; tests hand in fakes.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class Prompts;

// Starts external programs (the browsers).
class ProgramLauncher
{
public:
    virtual ~ProgramLauncher() = default;
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
};

class SystemLauncher : public ProgramLauncher
{
public:
    bool startDetached(const QString &program, const QStringList &arguments) override;
};

struct AppServices {
    Prompts &prompts;
    ProgramLauncher &launcher;
    QString settingsFile;                       // full path of Zentrel_data.dat
    QString journalFolder;                      // where unsaved work is kept; empty: nowhere
    int journalDelayMs = 2000;                  // quiet time before a change is journaled
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    static QString defaultSettingsFile();
};
