#pragma once
// The "drives" of the file manager: the home folder and the mounted file systems a user
// keeps files on. The drive box and the folder tree both show this one list.
#include <QList>
#include <QStringList>

class DriveList
{
public:
    struct Drive {
        // With a final "/".
        QString path;
        // As the user sees it: "Kotikansio", a volume's name or its mount point.
        QString label;
        bool home = false;

        bool operator==(const Drive &) const = default;
    };

    // The home folder first, then the mount points.
    static QList<Drive> drives();
    // The mounted file systems, the root first, without the system's own pseudo file
    // systems (proc, sysfs, tmpfs and the like), each named by its volume name or else
    // its mount point.
    static QList<Drive> mounts();
    // The longest of roots that holds folder (all with a final "/"); empty when none does.
    static QString rootOf(const QString &folder, const QStringList &roots);
};
