#include "wizards/tintkuva.h"

#include "settings/settingslines.h"
#include "settings/settingsmodel.h"
#include "settings/windowplacement.h"

Tintkuva::Tintkuva(Host &host, Prompts &prompts, SettingsModel &settings, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
    , m_prompts(prompts)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("Tintkuva"));
    setWindowTitle(QStringLiteral("Kuvakartoitin"));
    WindowPlacement::registerWindow(settings, SettingsModel::Step::ImageMapWindow, this,
                                    {SettingsLines::ImageMapState, SettingsLines::ImageMapWidth,
                                     SettingsLines::ImageMapHeight, SettingsLines::ImageMapTop,
                                     SettingsLines::ImageMapLeft});
}
