#include "wizards/ttaulukkovelho.h"

TTaulukkovelho::TTaulukkovelho(Host &host, Prompts &prompts, SettingsModel &settings, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
    , m_prompts(prompts)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("TTaulukkovelho"));
    setWindowTitle(QStringLiteral("Taulukon luominen sivulle"));
}
