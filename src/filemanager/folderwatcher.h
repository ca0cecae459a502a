#pragma once
// Watches the folder selected in the file manager and its parent for changes. A change of
// the selected folder (files or folders in it, or the folder itself going away) reports
// folderChanged; a change of the parent reports parentChanged. A watch that cannot be set
// up reports nothing. A watched folder that disappears and comes back is watched again.
#include <QObject>
#include <QString>

class QFileSystemWatcher;

class FolderWatcher : public QObject
{
    Q_OBJECT
public:
    explicit FolderWatcher(QObject *parent = nullptr);

    // Stops any running watch and starts one on folder (the folder of a file) and its parent.
    void watch(const QString &folderOrFile);
    void stop();
    // The folder being watched, with its final "/"; empty when stopped.
    QString folder() const { return m_folder; }
    QString parentFolder() const { return m_parent; }
    bool isWatching(const QString &folder) const;

signals:
    void folderChanged(const QString &folder);
    void parentChanged(const QString &folder);

private:
    void directoryChanged(const QString &path);
    void rewatch(const QString &folder);

    QFileSystemWatcher *m_watcher;
    QString m_folder, m_parent;
};
