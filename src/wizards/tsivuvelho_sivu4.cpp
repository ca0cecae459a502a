#include "wizards/tsivuvelho_sivu4.h"

TSivuvelho_sivu4::TSivuvelho_sivu4(Host &host, Prompts &prompts, SettingsModel &settings, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
    , m_prompts(prompts)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("TSivuvelho_sivu4"));
    setWindowTitle(QStringLiteral("Ohjattu sivun luominen: Kuvat & teksti"));
}
