/*
 * Locates the product's local pages and builds their addresses as plain local paths, then converts
 * between the address field's text and a QUrl. helpFolder probes two candidate folders for
 * index.htm. site, home, help and links all go through that probe, so each call checks the file
 * system again.
 */
#include "preview/webaddresses.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString WebAddresses::helpFolder()
{
    return helpFolder(QCoreApplication::applicationDirPath());
}

QString WebAddresses::helpFolder(const QString &programFolder)
{
    const QDir program(programFolder);
    const QString beside = QDir::cleanPath(program.filePath(QStringLiteral("help")));
    const QString installed = QDir::cleanPath(program.filePath(QStringLiteral("../share/zentrel/help")));
    // The candidates are checked in order, so a "help" folder beside the program wins over the
    // installed copy when both hold index.htm.
    for (const QString &folder : {beside, installed}) {
        if (QFileInfo(folder + QStringLiteral("/index.htm")).isFile())
            return folder;
    }
    return beside;
}

QString WebAddresses::site()
{
    return helpFolder() + QLatin1Char('/');
}

QString WebAddresses::home()
{
    return site() + QStringLiteral("index.htm");
}

QString WebAddresses::help()
{
    return site() + QStringLiteral("ohje.htm");
}

QString WebAddresses::links()
{
    return site() + QStringLiteral("linkit.htm");
}

QUrl WebAddresses::toUrl(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return QUrl();
    if (QDir::isAbsolutePath(text))
        return QUrl::fromLocalFile(text);
    return QUrl::fromUserInput(text);
}

QString WebAddresses::toText(const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    return url.toString();
}
