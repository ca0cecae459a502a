/*
 * Reads a slot's modified state from its text document, makes tab captions, and stores paths,
 * announcing each change.
 */
#include "base/documenttable.h"

#include <QTextDocument>

bool DocumentSlot::Modified() const
{
    return Lines && Lines->isModified();
}

void DocumentSlot::setModified(bool modified)
{
    if (Lines)
        Lines->setModified(modified);
}

QString DocumentTable::tabCaption(const QString &fileName)
{
    if (fileName.isEmpty() || fileName == Untitled)
        return Untitled;
    // Without a slash lastIndexOf gives -1, so the whole name is kept; "/tmp/readme.txt" becomes
    // "Readme.txt".
    QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1).left(20);
    if (!name.isEmpty() && name.at(0) >= QLatin1Char('a') && name.at(0) <= QLatin1Char('z'))
        name[0] = name.at(0).toUpper();
    return name;
}

void DocumentTable::setPath(int i, const QString &path)
{
    if (i < 0 || i >= Size)
        return;
    m_paths[size_t(i)] = path;
    emit pathChanged(i);
}
