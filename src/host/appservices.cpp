/*
 * Supplies the real program launcher and the default path of the settings file.
 */
#include "host/appservices.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

bool SystemLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

QString AppServices::defaultSettingsFile()
{
    // One fixed place, whatever the application's display name: ~/.config/zentrel.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/zentrel");
    // The folder is made here so that a later write of the settings file has somewhere to go.
    QDir().mkpath(dir);
    return dir + QStringLiteral("/Zentrel_data.dat");
}
