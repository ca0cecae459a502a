#include "controls/drivelist.h"

#include "controls/folderpath.h"

#include <QStorageInfo>

QStringList DriveList::mountPoints()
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
                                              QStringLiteral("/boot/"), QStringLiteral("/snap/"),
                                              QStringLiteral("/etc/")};
    QStringList roots{QStringLiteral("/")};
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
        if (!system && !roots.contains(root))
            roots.append(root);
    }
    std::sort(roots.begin() + 1, roots.end());
    return roots;
}

QString DriveList::rootOf(const QString &folder, const QStringList &roots)
{
    const QString f = FolderPath::withSlash(folder);
    QString best;
    for (const QString &r : roots)
        if (f.startsWith(r) && r.size() > best.size())
            best = r;
    return best;
}
