/*
 * Looks up Finnish type descriptions in the per-type XML files of the shared MIME database under
 * each data folder, and caches every answer by type name behind a mutex.
 */
#include "controls/filetypenames.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QXmlStreamReader>

FileTypeNames::FileTypeNames()
    : FileTypeNames(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
{
}

FileTypeNames::FileTypeNames(const QStringList &dataFolders)
    : m_folders(dataFolders)
{
}

QString FileTypeNames::nameOfFile(const QFileInfo &file) const
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension);
    return name(type.name(), type.comment());
}

QString FileTypeNames::name(const QString &mimeName, const QString &fallback) const
{
    const QMutexLocker lock(&m_lock);
    auto known = m_names.constFind(mimeName);
    if (known == m_names.constEnd())
        known = m_names.insert(mimeName, finnishComment(mimeName));
    return known->isEmpty() ? fallback : *known;
}

QString FileTypeNames::finnishComment(const QString &mimeName) const
{
    // Rejecting ".." keeps the file name inside a mime folder; the first folder that has a Finnish
    // comment wins.
    if (mimeName.isEmpty() || mimeName.contains(QLatin1String("..")))
        return {};
    for (const QString &folder : m_folders) {
        QFile file(folder + QLatin1String("/mime/") + mimeName + QLatin1String(".xml"));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        // The first start element is the document's root. The loop then walks its children and
        // skips each one that is not the Finnish comment.
        if (!xml.readNextStartElement())
            continue;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("comment")
                && xml.attributes().value(QLatin1String("xml:lang")) == QLatin1String("fi"))
                return xml.readElementText().trimmed();
            xml.skipCurrentElement();
        }
    }
    return {};
}
