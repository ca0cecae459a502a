/*
 * Builds the list of starting folders and finds which of them a folder lies under. The list holds
 * the home folder, then the root, then mounted volumes sorted by path. Pseudo file systems, system
 * folders and mounts of single files are left out.
 */
#include "controls/drivelist.h"

#include "controls/folderpath.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

QList<DriveList::Drive> DriveList::drives()
{
    // A mount at the home folder itself is dropped below, so the home folder appears once, at the
    // front.
    const QString home = FolderPath::withSlash(QDir::homePath());
    QList<Drive> list{{home, QStringLiteral("Kotikansio"), true}};
    for (const Drive &d : mounts())
        if (d.path != home)
            list.append(d);
    return list;
}

QList<DriveList::Drive> DriveList::mounts()
{
    static const QStringList pseudo = {
        QStringLiteral("proc"), QStringLiteral("sysfs"), QStringLiteral("devtmpfs"),
        QStringLiteral("devpts"), QStringLiteral("tmpfs"), QStringLiteral("cgroup"),
        QStringLiteral("cgroup2"), QStringLiteral("securityfs"), QStringLiteral("debugfs"),
        QStringLiteral("tracefs"), QStringLiteral("mqueue"), QStringLiteral("pstore"),
        QStringLiteral("bpf"), QStringLiteral("configfs"), QStringLiteral("fusectl"),
        QStringLiteral("hugetlbfs"), QStringLiteral("autofs"), QStringLiteral("binfmt_misc"),
        QStringLiteral("squashfs"), QStringLiteral("nsfs"), QStringLiteral("efivarfs")};
    static const QStringList systemFolders = {QStringLiteral("/proc/"), QStringLiteral("/sys/"),
                                              QStringLiteral("/dev/"), QStringLiteral("/run/"),
                                              QStringLiteral("/snap/"), QStringLiteral("/etc/")};
    // "/" goes in first and stays first: the sort skips it, and the duplicate check drops the
    // mounted root.
    QList<Drive> list{{QStringLiteral("/"), QStringLiteral("/"), false}};
    for (const QStorageInfo &s : QStorageInfo::mountedVolumes()) {
        if (!s.isValid() || !s.isReady())
            continue;
        const QString type = QString::fromLatin1(s.fileSystemType());
        if (pseudo.contains(type))
            continue;
        const QString root = FolderPath::withSlash(s.rootPath());
        bool system = false;
        for (const QString &f : systemFolders)
            system = system || root.startsWith(f);
        // Removable media live under /run/media; the rest of /run is the system's.
        if (root.startsWith(QLatin1String("/run/media/")))
            system = false;
        // Containers mount single files (/etc/hosts and the like); only folders are drives.
        if (system || !QFileInfo(s.rootPath()).isDir())
            continue;
        if (std::any_of(list.cbegin(), list.cend(), [&](const Drive &d) { return d.path == root; }))
            continue;
        const QString name = s.name();
        // A volume without a name is shown by its path without the trailing slash.
        list.append({root, name.isEmpty() ? FolderPath::withoutSlash(root) : name, false});
    }
    std::sort(list.begin() + 1, list.end(),
              [](const Drive &a, const Drive &b) { return a.path < b.path; });
    return list;
}

QString DriveList::rootOf(const QString &folder, const QStringList &roots)
{
    // Matching is by string prefix, so roots are expected in the same withSlash form that drives
    // gives them.
    const QString f = FolderPath::withSlash(folder);
    QString best;
    // The longest matching root wins, so a folder under both / and a mount below it gets the
    // mount. With no match the result is empty.
    for (const QString &r : roots)
        if (f.startsWith(r) && r.size() > best.size())
            best = r;
    return best;
}
