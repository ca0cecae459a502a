#include "wizards/tsivuvelho.h"

TSivuvelho::TSivuvelho(Host &host, Prompts &prompts, SettingsModel &settings, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
    , m_prompts(prompts)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("TSivuvelho"));
    setWindowTitle(QStringLiteral("Sivuvelho"));
}
