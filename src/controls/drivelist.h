#pragma once
// The "drives" of the file manager: the mounted file systems a user keeps files on.
#include <QStringList>

class DriveList
{
public:
    // Mount points with a final "/", the root first, without the system's own pseudo
    // file systems (proc, sysfs, tmpfs and the like).
    static QStringList mountPoints();
    // The longest of roots that holds folder (all with a final "/"); empty when none does.
    static QString rootOf(const QString &folder, const QStringList &roots);
};
