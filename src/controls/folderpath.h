#pragma once
// Folder paths of the file manager: absolute, with "/" separators and a final "/".
#include <QString>

class FolderPath
{
public:
    // "/home/x" -> "/home/x/"; "/" stays "/". Empty stays empty.
    static QString withSlash(const QString &path);
    // Without the final "/" (except for the root), as the file system APIs like it.
    static QString withoutSlash(const QString &path);
    // The parent folder with its final "/", or empty for the root.
    static QString parent(const QString &folder);
    // The folder itself when it exists, else its nearest existing ancestor, else fallback.
    static QString existingOrAncestor(const QString &folder, const QString &fallback);
    // A name that can be made inside a folder: not empty, no "/", not "." or "..".
    static bool isValidName(const QString &name);
};
