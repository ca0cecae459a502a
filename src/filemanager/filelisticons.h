#pragma once
// Icons and type names of the file list, known by the file's name alone. Qt's own
// provider reads a file to learn its type, on the window's thread too: a file whose read
// never ends (a kernel log in /proc, a file on a hung network share) froze the program.
#include "filemanager/filetypenames.h"

#include <QFileIconProvider>

class FileListIcons : public QFileIconProvider
{
public:
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;
    using QFileIconProvider::icon;

private:
    FileTypeNames m_names;
};
