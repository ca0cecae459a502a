#include "wizards/tsivuvelho_sivu2.h"

TSivuvelho_sivu2::TSivuvelho_sivu2(Host &host, Prompts &prompts, SettingsModel &settings, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
    , m_prompts(prompts)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("TSivuvelho_sivu2"));
    setWindowTitle(QStringLiteral("Ohjattu sivun luominen: Sivut"));
}
