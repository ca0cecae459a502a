#include "wizards/tsivuvelho_sivu3.h"

TSivuvelho_sivu3::TSivuvelho_sivu3(Host &host, Prompts &prompts, SettingsModel &settings, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
    , m_prompts(prompts)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("TSivuvelho_sivu3"));
    setWindowTitle(QStringLiteral("Ohjattu sivun luominen : Fontit ja värit"));
}
