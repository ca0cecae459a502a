/*
 * Loads a picture file into a QImage and, on failure, returns a null image with a reason instead
 * of failing hard. load first checks that the path is a non-empty regular file. It then sends the
 * file to libjpeg (chosen by its first bytes or its suffix) or to QImageReader, which accepts only
 * PNG, GIF and BMP. Both decoders refuse pictures above MaxPixels from the header alone. Each
 * decoder returns a Failure code, and only load turns that code into message text.
 */
#include "base/pictureloader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <csetjmp>
#include <cstdlib>
#include <cstdio>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>
#include <jerror.h>

namespace {

enum class Failure { None, Missing, NotAFile, Empty, Unopenable, TooLarge, NoMemory, Damaged, UnknownFormat };

QString reason(Failure f)
{
    switch (f) {
    case Failure::Missing: return QStringLiteral("Tiedostoa ei löydy.");
    case Failure::NotAFile: return QStringLiteral("Se ei ole tavallinen tiedosto.");
    case Failure::Empty: return QStringLiteral("Tiedosto on tyhjä.");
    case Failure::Unopenable: return QStringLiteral("Tiedostoa ei voi avata.");
    case Failure::TooLarge: return QStringLiteral("Kuva on liian suuri (yli 100 megapikseliä).");
    case Failure::NoMemory: return QStringLiteral("Kuva ei mahdu muistiin.");
    case Failure::Damaged: return QStringLiteral("Kuvatiedosto on vioittunut tai katkennut.");
    case Failure::UnknownFormat: return QStringLiteral("Kuvan muotoa ei tunneta.");
    case Failure::None: break;
    }
    return QString();
}

// Products are taken in 64 bits: 10000 by 10000 is exactly the limit and passes, while 10000 by
// 10001 gives 100,010,000 and is refused.
bool tooLarge(qint64 width, qint64 height)
{
    return width * height > PictureLoader::MaxPixels;
}

// ---- JPEG

// Memory that libjpeg may use for one picture besides the image itself; beyond it libjpeg
// reports an error instead of growing.
constexpr long JpegMemory = 512L * 1024 * 1024;

// error_exit receives only a pointer to pub, so pub must stay the first member for the cast in
// jpegFail to reach jump and failure.
struct JpegErrors {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    Failure failure;
};

[[noreturn]] void jpegFail(j_common_ptr cinfo)
{
    auto *e = reinterpret_cast<JpegErrors *>(cinfo->err);
    // A failure already recorded is kept. Otherwise the memory-related codes become NoMemory, and
    // every other fatal error, including a file that is not JPEG at all, becomes Damaged.
    if (e->failure == Failure::None) {
        const int code = e->pub.msg_code;
        e->failure = code == JERR_OUT_OF_MEMORY || code == JERR_NO_BACKING_STORE
                || code == JERR_IMAGE_TOO_BIG
            ? Failure::NoMemory
            : Failure::Damaged;
    }
    // Jumps back to the setjmp in decodeJpeg, which destroys the decompressor and returns the
    // recorded failure.
    std::longjmp(e->jump, 1);
}

void jpegMessage(j_common_ptr cinfo, int level)
{
    // A file that ends early is decoded by libjpeg as grey padding; count it as damaged.
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF)
        jpegFail(cinfo);
}

void jpegQuiet(j_common_ptr) {}

// libjpeg's state lives in this frame only, so that the jump back from an error leaves no
// C++ object half made: the image is the caller's.
Failure decodeJpeg(std::FILE *file, QImage *image)
{
    jpeg_decompress_struct cinfo;
    JpegErrors errors;
    // The handlers are set before jpeg_create_decompress because that call can already report
    // errors through them.
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = jpegFail;
    errors.pub.emit_message = jpegMessage;
    errors.pub.output_message = jpegQuiet;
    errors.failure = Failure::None;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return errors.failure;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = JpegMemory;
    jpeg_stdio_src(&cinfo, file);
    // With TRUE, a file holding no image is a fatal error and jumps back as Damaged.
    jpeg_read_header(&cinfo, TRUE);
    // Checked from the header alone, before jpeg_start_decompress allocates anything for the
    // pixels.
    if (tooLarge(cinfo.image_width, cinfo.image_height)) {
        jpeg_destroy_decompress(&cinfo);
        return Failure::TooLarge;
    }
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    // Any other source space is asked for as RGB, with three samples per pixel, which is what the
    // row loop below reads.
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const int width = int(cinfo.output_width), height = int(cinfo.output_height);
    *image = QImage(width, height, QImage::Format_RGB32);
    if (image->isNull()) {
        jpeg_destroy_decompress(&cinfo);
        return Failure::NoMemory;
    }
    // The row buffer belongs to libjpeg and goes with jpeg_destroy_decompress.
    JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                cinfo.output_width * cinfo.output_components, 1);
    // Adobe writes CMYK inverted.
    const bool inverted = cmyk && cinfo.saw_Adobe_marker;
    while (cinfo.output_scanline < cinfo.output_height) {
        // The row number is taken before jpeg_read_scanlines, because that call advances
        // output_scanline.
        const int y = int(cinfo.output_scanline);
        jpeg_read_scanlines(&cinfo, row, 1);
        auto *out = reinterpret_cast<QRgb *>(image->scanLine(y));
        const JSAMPLE *in = row[0];
        if (cmyk) {
            for (int x = 0; x < width; ++x, in += 4) {
                int c = in[0], m = in[1], yl = in[2], k = in[3];
                // After this step 255 means no ink: c, m, yl and k all at 255 give white, and k at
                // 0 gives black whatever the other three are.
                if (!inverted) {
                    c = 255 - c;
                    m = 255 - m;
                    yl = 255 - yl;
                    k = 255 - k;
                }
                out[x] = qRgb(c * k / 255, m * k / 255, yl * k / 255);
            }
        } else {
            for (int x = 0; x < width; ++x, in += 3)
                out[x] = qRgb(in[0], in[1], in[2]);
        }
    }
    // Reached once every scanline has been read; a file that ended early has already jumped back
    // through jpegMessage.
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return Failure::None;
}

Failure loadJpeg(const QString &path, QImage *image)
{
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!file)
        return Failure::Unopenable;
    // decodeJpeg returns on every outcome, including after a longjmp, so the file is closed here
    // in all cases.
    const Failure f = decodeJpeg(file, image);
    std::fclose(file);
    return f;
}

// A file counts as JPEG if its first two bytes match. Failing that, or when the file cannot be
// opened, one of the four suffixes also counts, so a non-JPEG file with such a suffix fails in
// libjpeg as Damaged.
bool looksLikeJpeg(const QString &path)
{
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray head = f.read(2);
        if (head == QByteArray("\xFF\xD8", 2))
            return true;
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")
        || suffix == QLatin1String("jpe") || suffix == QLatin1String("jfif");
}

// ---- PNG, GIF, BMP

quint32 littleEndian(const QByteArray &b, int at, int bytes)
{
    // Bytes are folded from the highest index down, so 36 00 00 00 gives 0x36, that is 54. at +
    // bytes must not pass the end of b.
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

// Qt reads the rows of a BMP that ends early and keeps what it got; an uncompressed BMP
// tells how long it must be, so a short one is caught here.
bool bmpTruncated(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray h = f.read(54);
    // Too short to hold the fields read below, so such files are left to Qt to judge.
    if (h.size() < 26)
        return false;
    const qint64 offset = littleEndian(h, 10, 4);
    const quint32 infoSize = littleEndian(h, 14, 4);
    qint64 width = 0, height = 0, bits = 0;
    quint32 compression = 0;
    // A 12-byte header has 16-bit size and bit-count fields. A header of 40 bytes or more has
    // 32-bit sizes and a compression field that ends at byte 34.
    if (infoSize == 12) {
        width = qint16(littleEndian(h, 18, 2));
        height = qint16(littleEndian(h, 20, 2));
        bits = littleEndian(h, 24, 2);
    } else if (infoSize >= 40 && h.size() >= 34) {
        width = qint32(littleEndian(h, 18, 4));
        height = qint32(littleEndian(h, 22, 4));
        bits = littleEndian(h, 28, 2);
        compression = littleEndian(h, 30, 4);
    } else {
        return false;
    }
    // Only plain rows (and rows with colour masks) have a fixed length.
    if (compression != 0 && compression != 3)
        return false;
    // Rows are padded to four bytes: width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12 bytes, so
    // two rows from offset 54 need a file of at least 78 bytes. Heights are taken as absolute
    // because a negative height stores the rows top-down.
    const qint64 rowBytes = (std::abs(width) * bits + 31) / 32 * 4;
    return f.size() < offset + rowBytes * std::abs(height);
}

Failure loadOther(const QString &path, QImage *image)
{
    QImageReader reader(path);
    // The format is decided from the content, not the suffix, so a PNG named .bmp is still read.
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "png" && format != "gif" && format != "bmp")
        return Failure::UnknownFormat;
    const QSize size = reader.size();
    if (size.isValid() && tooLarge(size.width(), size.height()))
        return Failure::TooLarge;
    if (format == "bmp" && bmpTruncated(path))
        return Failure::Damaged;
    // Qt's own limit is lower than what the largest accepted picture needs.
    reader.setAllocationLimit(int(PictureLoader::MaxPixels * 4 / (1024 * 1024)) + 1);
    *image = reader.read();
    return image->isNull() ? Failure::Damaged : Failure::None;
}

} // namespace

// The checks run in order, so a missing path reports Missing and a folder reports NotAFile without
// any decoding. A decoded image is returned only with Failure::None.
QImage PictureLoader::load(const QString &path, QString *error)
{
    QImage image;
    Failure f = Failure::None;
    const QFileInfo info(path);
    if (!info.exists())
        f = Failure::Missing;
    else if (!info.isFile())
        f = Failure::NotAFile;
    else if (info.size() == 0)
        f = Failure::Empty;
    else if (looksLikeJpeg(path))
        f = loadJpeg(path, &image);
    else
        f = loadOther(path, &image);
    if (f == Failure::None)
        return image;
    // The message puts the path and the reason on two lines; *error is left untouched on success.
    if (error)
        *error = QStringLiteral("Kuvaa ei voi lukea: %1\n%2").arg(path, reason(f));
    return QImage();
}
