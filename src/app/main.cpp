#include "host/appservices.h"
#include "app/appwindows.h"
#include "base/datetimetext.h"
#include "base/documentfile.h"
#include "base/documentjournal.h"
#include "base/finnishqttexts.h"
#include "host/qtprompts.h"
#include "app/tmainform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    DocumentFile::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentrel light v2.0"));
    QApplication::setOrganizationName(QStringLiteral("zentrel"));

    // Qt's own Finnish texts for the standard buttons and dialogs.
    QTranslator qtFinnish;
    if (qtFinnish.load(QLocale(QLocale::Finnish), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtFinnish);
    // Installed last, so asked first: the few texts that translation lacks.
    FinnishQtTexts missingFinnish;
    app.installTranslator(&missingFinnish);

    // Dates, times and numbers in the user's regional formats, Finnish without any.
    QLocale::setDefault(DateTimeText::regional());

    QtPrompts prompts;
    SystemLauncher launcher;
    AppServices services{prompts, launcher, AppServices::defaultSettingsFile(),
                         DocumentJournal::defaultFolder()};
    AppWindows windows(services);
    QObject::connect(windows.MainForm, &TMainForm::closed, &app, &QApplication::quit);
    windows.MainForm->showMaximized();
    // Pages named on the command line (as a file manager's "Open with" passes them).
    windows.openAtStart(app.arguments().mid(1));
    return app.exec();
}
