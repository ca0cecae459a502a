#include "wizards/tsivuvelho_sivu1.h"

TSivuvelho_sivu1::TSivuvelho_sivu1(Host &host, Prompts &prompts, SettingsModel &settings, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
    , m_prompts(prompts)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("TSivuvelho_sivu1"));
    setWindowTitle(QStringLiteral("Ohjattu sivun luominen : Kehykset"));
}
