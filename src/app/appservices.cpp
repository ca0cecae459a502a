/*
 * Two platform services: starting a program detached from this process, and the settings file's
 * path in the per-user config folder, which is created when missing.
 */
#include "app/appservices.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

bool SystemLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

QString AppServices::defaultSettingsFile()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(dir);
    return dir + QStringLiteral("/Zentrel_data.dat");
}
