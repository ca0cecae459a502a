#pragma once
#include <QDialog>

class Host;
class Prompts;
class SettingsModel;

class TSivuvelho_sivu4 : public QDialog
{
    Q_OBJECT
public:
    TSivuvelho_sivu4(Host &host, Prompts &prompts, SettingsModel &settings, QWidget *parent = nullptr);

private:
    Host &m_host;
    Prompts &m_prompts;
    SettingsModel &m_settings;
};
