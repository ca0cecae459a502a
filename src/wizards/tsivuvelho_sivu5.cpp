#include "wizards/tsivuvelho_sivu5.h"

TSivuvelho_sivu5::TSivuvelho_sivu5(Host &host, Prompts &prompts, SettingsModel &settings, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
    , m_prompts(prompts)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("TSivuvelho_sivu5"));
    setWindowTitle(QStringLiteral("Ohjattu sivun luominen: Linkit"));
}
