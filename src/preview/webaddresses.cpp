#include "preview/webaddresses.h"

#include <QDir>

QString WebAddresses::site()
{
    return QStringLiteral("https://zentrel.example.org/");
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
