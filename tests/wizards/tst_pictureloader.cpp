// Pictures for the image-map editor: JPEG files made here with libjpeg decode to their
// size and colours, PNG, GIF and BMP come through Qt, and every damaged, empty, oversized
// or odd file gives a Finnish error instead of a picture.
#include "base/pictureloader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <sys/stat.h>

#include <jpeglib.h>

namespace {

enum class Space { Rgb, Grey, Cmyk };

// The four blocks of the test picture: red, green / blue, white.
QColor blockColour(int x, int y, int w, int h)
{
    // Each half is split at the integer middle, so for w = 64 columns 0 to 31 are left and 32 to
    // 63 right; with an odd width such as 5, w / 2 = 2 puts three columns on the right.
    const bool right = x >= w / 2, bottom = y >= h / 2;
    if (!bottom)
        return right ? QColor(0, 255, 0) : QColor(255, 0, 0);
    return right ? QColor(255, 255, 255) : QColor(0, 0, 255);
}

// Encodes the four-block picture with libjpeg into memory and returns the bytes; progressive turns
// on the multi-scan mode, so the loader is given both kinds of JPEG.
QByteArray jpegBytes(int w, int h, Space space, bool progressive = false)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    // The error manager has to be set before jpeg_create_compress, which already reports through
    // it.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows the buffer itself and stores its final size at
    // jpeg_finish_compress; both start empty so it allocates fresh memory.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(h);
    // One sample per pixel for grey, four for CMYK, three for RGB; the row buffer below is sized
    // from this count.
    cinfo.input_components = space == Space::Grey ? 1 : space == Space::Cmyk ? 4 : 3;
    cinfo.in_color_space = space == Space::Grey ? JCS_GRAYSCALE : space == Space::Cmyk ? JCS_CMYK : JCS_RGB;
    // Must come after in_color_space, because jpeg_set_defaults chooses the stored colour space
    // from it.
    jpeg_set_defaults(&cinfo);
    // A high quality keeps the decoded block colours inside the tolerance that near allows.
    jpeg_set_quality(&cinfo, 95, TRUE);
    if (progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    // One scanline of interleaved samples, reused for every row; for w = 64 in RGB that is 192
    // samples.
    std::vector<JSAMPLE> row(size_t(w) * cinfo.input_components);
    while (cinfo.next_scanline < cinfo.image_height) {
        // next_scanline counts the rows already written, so it is the y of the row about to be
        // filled.
        const int y = int(cinfo.next_scanline);
        for (int x = 0; x < w; ++x) {
            const QColor c = blockColour(x, y, w, h);
            JSAMPLE *p = &row[size_t(x) * cinfo.input_components];
            if (space == Space::Grey) {
                // Grey pictures hold the Qt luminance of each block colour, which decodes()
                // recomputes the same way for its expected values.
                p[0] = JSAMPLE(qGray(c.rgb()));
            } else {
                p[0] = JSAMPLE(c.red());
                p[1] = JSAMPLE(c.green());
                p[2] = JSAMPLE(c.blue());
                // Stored the Adobe way, inverted: full ink values give the colour itself.
                if (space == Space::Cmyk)
                    p[3] = 255;
            }
        }
        // jpeg_write_scanlines takes an array of row pointers; one row is passed per call.
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    // Finishing flushes the last data into the buffer and sets size; the struct is destroyed only
    // after that.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The bytes are copied into the QByteArray before the buffer that libjpeg allocated is
    // released with free.
    QByteArray out(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return out;
}

// Serialises a QImage in the given Qt format through a QBuffer that writes straight into the
// returned array.
QByteArray imageBytes(const QImage &image, const char *format)
{
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    image.save(&b, format);
    return out;
}

// The same four blocks as the JPEGs, drawn pixel by pixel, so PNG and BMP are checked at the same
// sample points and colours.
QImage blocks(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelColor(x, y, blockColour(x, y, w, h));
    return image;
}

// A 2 x 1 GIF: a red and a blue pixel.
QByteArray gifBytes()
{
    // Screen 2 x 1 with a two-colour table, one image, LZW codes clear, 0, 1, end.
    return QByteArray::fromHex("474946383961" "0200" "0100" "80" "00" "00"
                               "ff0000" "0000ff"
                               "2c" "0000" "0000" "0200" "0100" "00"
                               "02" "02" "440a" "00" "3b");
}

// A BMP header that claims 10001 x 10000 pixels, just over the limit, and carries none.
QByteArray hugeBmp()
{
    QByteArray b = QByteArray::fromHex("424d" "36000000" "00000000" "36000000"
                                       "28000000" "11270000" "10270000" "0100" "1800"
                                       "00000000" "00000000" "130b0000" "130b0000" "00000000" "00000000");
    return b;
}

// A real JPEG whose frame header is changed to claim 20000 x 20000 pixels.
QByteArray hugeJpeg()
{
    // A small baseline JPEG is encoded first, so that everything except the claimed frame size is
    // what libjpeg wrote.
    QByteArray b = jpegBytes(16, 16, Space::Rgb);
    // Baseline encoding writes its frame header after this marker; if it is not found the function
    // returns an empty array.
    const int sof = int(b.indexOf(QByteArray("\xFF\xC0", 2)));
    if (sof < 0)
        return QByteArray();
    // Marker, length (2), precision (1), height (2), width (2).
    b[sof + 5] = char(0x4E);
    b[sof + 6] = char(0x20);
    b[sof + 7] = char(0x4E);
    b[sof + 8] = char(0x20);
    return b;
}

// Makes n pseudo-random bytes from a fixed seed, so every run writes the same file and a failure
// can be repeated.
QByteArray randomBytes(int n)
{
    QRandomGenerator gen(20260101);
    QByteArray b(n, Qt::Uninitialized);
    for (char &c : b)
        c = char(gen.bounded(256));
    // Not even the JPEG start marker by chance.
    b[0] = 'Z';
    return b;
}

// Lossy JPEG output shifts colours a little, so each channel may differ by up to 24 of 255; alpha
// is not compared.
bool near(const QColor &a, const QColor &b)
{
    const int tolerance = 24;
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

// Data-driven tests of PictureLoader::load on files written into one temporary folder that lives
// as long as the test object.
class TestPictureLoader : public QObject
{
    Q_OBJECT
private slots:
    void decodes_data();
    void decodes();
    void gif();
    void refuses_data();
    void refuses();
    void refusesWhatIsNoFile();

private:
    // Writes the bytes to a file of that name in the temporary folder and returns its path, or an
    // empty string if opening or a full write fails, which each test checks before loading.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    // Removed with its contents when the test object is destroyed, after all test functions have
    // run.
    QTemporaryDir m_dir;
};

// Each row: a file name whose extension need not match the contents, the file bytes, the expected
// size, and whether colours are compared as grey.
void TestPictureLoader::decodes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("grey");

    QTest::newRow("jpeg") << "kuva.jpg" << jpegBytes(64, 48, Space::Rgb) << QSize(64, 48) << false;
    QTest::newRow("jpeg, progressive") << "kuva.jpeg" << jpegBytes(64, 48, Space::Rgb, true) << QSize(64, 48)
                                       << false;
    QTest::newRow("jpeg, grey") << "harmaa.jpg" << jpegBytes(40, 30, Space::Grey) << QSize(40, 30) << true;
    QTest::newRow("jpeg, cmyk") << "cmyk.jpg" << jpegBytes(32, 32, Space::Cmyk) << QSize(32, 32) << false;
    // JPEG bytes under a .png name are expected to decode as the JPEG, so here the contents, not
    // the extension, decide.
    QTest::newRow("jpeg named .png") << "nimi vaarin.png" << jpegBytes(64, 48, Space::Rgb) << QSize(64, 48)
                                     << false;
    QTest::newRow("png") << "kuva.png" << imageBytes(blocks(30, 20), "PNG") << QSize(30, 20) << false;
    QTest::newRow("bmp") << "kuva.bmp" << imageBytes(blocks(30, 20), "BMP") << QSize(30, 20) << false;
}

void TestPictureLoader::decodes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(bool, grey);
    const QString path = write(name, bytes);
    QVERIFY(!path.isEmpty());
    // Set to a marker first, so that a failed load shows whatever load left in error.
    QString error = QStringLiteral("unchanged");
    const QImage image = PictureLoader::load(path, &error);
    QVERIFY2(!image.isNull(), qPrintable(error));
    QCOMPARE(image.size(), size);
    // The middle of each block.
    const int w = size.width(), h = size.height();
    // Sample points sit a quarter of the way into each block, away from the block edges where JPEG
    // smears colours; for 64 x 48 they are (16,12), (48,12), (16,36) and (48,36).
    for (const QPoint p : {QPoint(w / 4, h / 4), QPoint(3 * w / 4, h / 4), QPoint(w / 4, 3 * h / 4),
                           QPoint(3 * w / 4, 3 * h / 4)}) {
        QColor expected = blockColour(p.x(), p.y(), w, h);
        if (grey)
            expected = QColor(qGray(expected.rgb()), qGray(expected.rgb()), qGray(expected.rgb()));
        const QColor got = image.pixelColor(p);
        // On failure, prints the point and both colours as #rrggbb names.
        QVERIFY2(near(got, expected), qPrintable(QStringLiteral("%1,%2: %3, expected %4")
                                                     .arg(p.x()).arg(p.y()).arg(got.name(), expected.name())));
    }
}

// The GIF is lossless, so its two pixels are compared exactly, without near.
void TestPictureLoader::gif()
{
    const QString path = write(QStringLiteral("kuva.gif"), gifBytes());
    QString error;
    const QImage image = PictureLoader::load(path, &error);
    QVERIFY2(!image.isNull(), qPrintable(error));
    QCOMPARE(image.size(), QSize(2, 1));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(image.pixelColor(1, 0), QColor(Qt::blue));
}

// Each row: the file name, its bytes and the reason expected on the second line of the error.
void TestPictureLoader::refuses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    // The same text is expected for every truncated or corrupt file, whatever the format.
    const QString damaged = QStringLiteral("Kuvatiedosto on vioittunut tai katkennut.");
    const QString tooLarge = QStringLiteral("Kuva on liian suuri (yli 100 megapikseliä).");
    const QByteArray jpeg = jpegBytes(64, 48, Space::Rgb);
    const QByteArray png = imageBytes(blocks(64, 48), "PNG");
    const QByteArray bmp = imageBytes(blocks(64, 48), "BMP");
    QTest::newRow("empty jpeg") << "tyhja.jpg" << QByteArray() << "Tiedosto on tyhjä.";
    QTest::newRow("empty png") << "tyhja.png" << QByteArray() << "Tiedosto on tyhjä.";
    // The same random bytes are expected to count as damaged under a .jpg name but as an unknown
    // format under the .png name further down.
    QTest::newRow("random bytes named .jpg") << "satunnainen.jpg" << randomBytes(5000) << damaged;
    // Only the two-byte start-of-image marker, with no header after it.
    QTest::newRow("jpeg start marker only") << "alku.jpg" << QByteArray("\xFF\xD8", 2) << damaged;
    // The first 60 percent of the file: the headers are whole but the scan data stops.
    QTest::newRow("jpeg cut in the middle") << "katkennut.jpg" << jpeg.left(jpeg.size() * 6 / 10) << damaged;
    // Keeps everything up to the start-of-scan marker plus 20 bytes, so all headers are present
    // but nearly all image data is missing.
    QTest::newRow("jpeg cut after its header") << "otsake.jpg" << jpeg.left(jpeg.indexOf("\xFF\xDA") + 20)
                                               << damaged;
    QTest::newRow("progressive jpeg cut")
        << "asteittain.jpg" << jpegBytes(64, 48, Space::Rgb, true).left(jpeg.size() / 2) << damaged;
    // The refusal has to come from the header alone, since hugeJpeg carries data for only 16 x 16
    // pixels.
    QTest::newRow("jpeg over 100 megapixels") << "valtava.jpg" << hugeJpeg() << tooLarge;
    QTest::newRow("bmp over 100 megapixels") << "valtava.bmp" << hugeBmp() << tooLarge;
    QTest::newRow("png cut in the middle") << "katkennut.png" << png.left(png.size() / 2) << damaged;
    QTest::newRow("bmp cut in the middle") << "katkennut.bmp" << bmp.left(bmp.size() / 2) << damaged;
    QTest::newRow("random bytes named .png") << "satunnainen.png" << randomBytes(5000)
                                             << "Kuvan muotoa ei tunneta.";
    // HTML text under a .gif name is expected to be an unknown format, not a damaged GIF.
    QTest::newRow("text") << "teksti.gif" << QByteArray("<HTML></HTML>") << "Kuvan muotoa ei tunneta.";
}

// The error must be exactly the Finnish prefix, the path, a newline and the row's reason, and the
// image must be null.
void TestPictureLoader::refuses()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString path = write(name, bytes);
    QVERIFY(!path.isEmpty());
    QString error;
    const QImage image = PictureLoader::load(path, &error);
    QVERIFY(image.isNull());
    QCOMPARE(error, QStringLiteral("Kuvaa ei voi lukea: %1\n%2").arg(path, reason));
}

// A path that does not exist and two that exist but are not regular files must all fail with their
// own reason.
void TestPictureLoader::refusesWhatIsNoFile()
{
    QString error;
    // Never created, so the loader finds nothing at this path.
    const QString missing = m_dir.filePath(QStringLiteral("puuttuu.jpg"));
    QVERIFY(PictureLoader::load(missing, &error).isNull());
    QVERIFY(error.endsWith(QStringLiteral("Tiedostoa ei löydy.")));

    // A folder with a picture's extension, so the name alone does not make it loadable.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("kansio.jpg")));
    QVERIFY(PictureLoader::load(m_dir.filePath(QStringLiteral("kansio.jpg")), &error).isNull());
    QVERIFY(error.endsWith(QStringLiteral("Se ei ole tavallinen tiedosto.")));

    // A pipe would block a reader for ever.
    const QString pipe = m_dir.filePath(QStringLiteral("putki.jpg"));
    // mkfifo returns 0 on success; the FIFO stays in the temporary folder and is removed with it.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY(PictureLoader::load(pipe, &error).isNull());
    QVERIFY(error.endsWith(QStringLiteral("Se ei ole tavallinen tiedosto.")));
}

QTEST_GUILESS_MAIN(TestPictureLoader)
#include "tst_pictureloader.moc"
