#pragma once
// Icons and Finnish type names of files for the file list and the file dialogs, known by
// the file's name alone. Qt's own provider reads a file to learn its type, on the window's
// thread too: a file whose read never ends (a kernel log in /proc, a file on a hung network
// share) froze the program.
#include "controls/filetypenames.h"

#include <QFileIconProvider>

class FileTypeIcons : public QFileIconProvider
{
public:
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;
    using QFileIconProvider::icon;

private:
    FileTypeNames m_names;
};
