#pragma once
#include <QDialog>

class Host;
class Prompts;
class SettingsModel;

class Tintkuva : public QDialog
{
    Q_OBJECT
public:
    Tintkuva(Host &host, Prompts &prompts, SettingsModel &settings, QWidget *parent = nullptr);

private:
    Host &m_host;
    Prompts &m_prompts;
    SettingsModel &m_settings;
};
