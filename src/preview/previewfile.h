#pragma once
// What the preview before opening makes of a file: an image or a text, and the tag that
// puts an image into a document.
#include <QString>

class PreviewFile
{
public:
    // Only these four endings count as images: ".jpg", ".JPG", ".gif", ".GIF".
    static bool isImage(const QString &path);
    // <IMG SRC="path"> with the full path; a double quote in the path is written as
    // &quot; so it cannot end the attribute early.
    static QString imageTag(const QString &path);
};
