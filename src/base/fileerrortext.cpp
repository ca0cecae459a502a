/*
 * Turns an errno value, or a Qt file error when errno is 0, into a Finnish reason, and puts a
 * reason under the fixed read or write headline. reason() looks at errno first and only falls
 * through to the Qt error when errno is 0.
 */
#include "base/fileerrortext.h"

#include <cerrno>
#include <cstring>

QString FileErrorText::reason(int e, QFileDevice::FileError fallback)
{
    // Codes that share one remedy share one text, such as EACCES and EPERM, or EMFILE and ENFILE.
    switch (e) {
    // Zero means no system code, so control leaves this switch and the Qt error decides the text.
    case 0:
        break;
    case ENOSPC:
        return QStringLiteral("Levy on täynnä.");
    case EDQUOT:
        return QStringLiteral("Levytilan kiintiö on täynnä.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Lupa evätty.");
    case EROFS:
        return QStringLiteral("Levylle ei voi kirjoittaa (vain luku).");
    case ENOENT:
        return QStringLiteral("Tiedostoa tai kansiota ei ole.");
    case ENOTDIR:
        return QStringLiteral("Polussa on tiedosto kansion paikalla.");
    case EISDIR:
        return isFolder();
    case EFBIG:
        return QStringLiteral("Tiedosto on suurempi kuin sallittu enimmäiskoko.");
    case EIO:
        return QStringLiteral("Laitteen luku- tai kirjoitusvirhe.");
    case ENAMETOOLONG:
        return QStringLiteral("Nimi on liian pitkä.");
    case ELOOP:
        return QStringLiteral("Symbolisia linkkejä on liian monta peräkkäin.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Liian monta tiedostoa on auki.");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("Tiedosto on käytössä.");
    case ENOMEM:
        return QStringLiteral("Muisti loppui.");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("Laitetta ei ole.");
    default:
        // Any other code shows its number together with the C library's text for it from strerror,
        // read in the local 8-bit encoding.
        return QStringLiteral("Järjestelmän virhe %1 (%2).").arg(e).arg(QString::fromLocal8Bit(strerror(e)));
    }
    switch (fallback) {
    case QFileDevice::PermissionsError:
        // A permission error reads the same as EACCES by calling back into the errno switch.
        return reason(EACCES);
    case QFileDevice::ResourceError:
        return QStringLiteral("Levy on täynnä tai resurssit loppuivat.");
    case QFileDevice::ReadError:
        return QStringLiteral("Tiedostoa ei voi lukea.");
    case QFileDevice::WriteError:
        return QStringLiteral("Tiedostoon ei voi kirjoittaa.");
    case QFileDevice::OpenError:
        return QStringLiteral("Tiedostoa ei voi avata.");
    case QFileDevice::RenameError:
        return QStringLiteral("Valmista tiedostoa ei voi nimetä lopulliselle paikalleen.");
    // UnspecifiedError, the default argument, lands here, so reason(0) on its own gives the
    // unknown-error text.
    default:
        return QStringLiteral("Tuntematon virhe.");
    }
}

QString FileErrorText::notRegularFile()
{
    return QStringLiteral("Kohde ei ole tavallinen tiedosto vaan esimerkiksi nimetty putki tai laite.");
}

QString FileErrorText::isFolder()
{
    return QStringLiteral("Samalla nimellä on kansio.");
}

QString FileErrorText::readMessage(const QString &reason)
{
    // An empty reason leaves just the headline, so no blank second line appears.
    return reason.isEmpty() ? ReadError : ReadError + QLatin1Char('\n') + reason;
}

QString FileErrorText::writeMessage(const QString &reason)
{
    return reason.isEmpty() ? WriteError : WriteError + QLatin1Char('\n') + reason;
}
