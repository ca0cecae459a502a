#pragma once
// The client-side image map that the image-map editor inserts into the document.
#include "wizards/imagemaparea.h"

class ImageMap
{
public:
    // The map start tag, the tag of every checked area in list order and the image tag,
    // each line ending in CR LF; no end tag of the map. Without a frame the image tag
    // gets " border=0".
    static QString build(const QString &name, const QList<ImageMapArea> &areas,
                         const QString &imageFile, bool frame);
};
