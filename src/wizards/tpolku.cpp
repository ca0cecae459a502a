#include "wizards/tpolku.h"

TPolku::TPolku(Host &host, Prompts &prompts, SettingsModel &settings, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
    , m_prompts(prompts)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("TPolku"));
    setWindowTitle(QStringLiteral("Polku"));
}
