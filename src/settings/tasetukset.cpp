#include "settings/tasetukset.h"

#include "app/appservices.h"
#include "app/appwindows.h"

TAsetukset::TAsetukset(AppWindows &windows)
    : QDialog(nullptr)
    , m_windows(windows)
    , m_settings(windows.services.settingsFile)
{
    setObjectName(QStringLiteral("TAsetukset"));
    setWindowTitle(QStringLiteral("Asetukset"));
}
