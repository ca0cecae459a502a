/*
 * Wires AppServices to the fixture's prompts, launcher and temporary files, with standard paths in
 * test mode, then builds the windows on them and can run the posted start-up work.
 */
#include "appfixture.h"

#include <QCoreApplication>
#include <QStandardPaths>

AppFixture::AppFixture(bool processStartup)
{
    QStandardPaths::setTestModeEnabled(true);
    services = std::make_unique<AppServices>(
        AppServices{prompts, launcher, dir.filePath(QStringLiteral("Zentrel_data.dat")),
                    dir.filePath(QStringLiteral("journal")), journalDelayMs});
    windows = std::make_unique<AppWindows>(*services);
    if (processStartup)
        QCoreApplication::processEvents();
}

AppFixture::~AppFixture()
{
    windows.reset();
}
