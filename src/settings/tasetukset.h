#pragma once
// The settings dialog. It owns the working copy of the settings lines, applies them to the
// windows and gathers the windows' state back into them.
#include "settings/settingsfile.h"

#include <QDialog>

class AppWindows;

class TAsetukset : public QDialog
{
    Q_OBJECT
public:
    explicit TAsetukset(AppWindows &windows);

    // The working copy that the tag panels and tag editors read and write by line number.
    SettingsFile &workingCopy() { return m_settings; }

signals:
    // The settings were loaded and applied (the tag grids fill themselves from the copy).
    void applied();

private:
    AppWindows &m_windows;
    SettingsFile m_settings;
};
