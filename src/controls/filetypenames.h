#pragma once
// Type names of files in Finnish, whatever the user's locale: the Finnish
// description of the file's type from the shared MIME database, else the type's own.
// Safe to use from the file system model's own thread.
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

class QFileInfo;

class FileTypeNames
{
public:
    // The folders that hold the database ("mime/text/html.xml"); the system's by default.
    FileTypeNames();
    explicit FileTypeNames(const QStringList &dataFolders);

    // The type of the file by its name alone (reading it would hold up the list).
    QString nameOfFile(const QFileInfo &file) const;
    // The Finnish description of the named type, or the fallback when there is none.
    QString name(const QString &mimeName, const QString &fallback) const;

private:
    QString finnishComment(const QString &mimeName) const;

    QStringList m_folders;
    mutable QMutex m_lock;
    mutable QHash<QString, QString> m_names;
};
