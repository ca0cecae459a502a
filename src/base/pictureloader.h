#pragma once
// Reads the pictures that windows show: PNG, GIF and BMP through Qt, JPEG through libjpeg.
// A picture that cannot be read gives an empty image and a Finnish error text; damaged,
// truncated or oversized files never end the program.
#include <QImage>
#include <QString>

class PictureLoader
{
public:
    // Larger pictures are refused before any pixel is decoded.
    static constexpr qint64 MaxPixels = 100'000'000;

    // The picture, or a null image with the reason in *error (when given).
    static QImage load(const QString &path, QString *error = nullptr);
};
