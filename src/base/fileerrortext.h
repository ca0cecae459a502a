#pragma once
// The system's reason for a failed read or write, in Finnish, and the error messages that
// carry it on their second line so the user knows what to do.
#include <QFileDevice>
#include <QString>

class FileErrorText
{
public:
    static inline const QString ReadError = QStringLiteral("Virhe luettaessa tietoa");
    static inline const QString WriteError = QStringLiteral("Virhe kirjoitettaessa tietoa");

    // The reason for errno value e; when e is 0 the Qt error stands in for it.
    static QString reason(int e, QFileDevice::FileError fallback = QFileDevice::UnspecifiedError);
    static QString notRegularFile();
    static QString isFolder();

    // "Virhe luettaessa tietoa" / "Virhe kirjoitettaessa tietoa", the reason on a line of its own.
    static QString readMessage(const QString &reason);
    static QString writeMessage(const QString &reason);
};
