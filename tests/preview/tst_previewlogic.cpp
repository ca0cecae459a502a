// Which files preview as images, the image tag, and what the address field loads.
#include "preview/previewfile.h"
#include "preview/webaddresses.h"

#include <QTest>

// Tests only helper functions and no widgets, so QTEST_GUILESS_MAIN runs it.
class TestPreviewLogic : public QObject
{
    Q_OBJECT
private slots:
    void imageEndings_data();
    void imageEndings();
    void imageTag_data();
    void imageTag();
    void addresses_data();
    void addresses();
    void productPages();
};

// Only jpg, JPG, gif and GIF count: all lower or all upper case. Mixed case, jpeg and png are
// text. Only the last ending of the file name counts, so "kuva.jpg.htm" and a file inside a folder
// "a.jpg" are text, and a name without a dot has no ending.
void TestPreviewLogic::imageEndings_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("image");
    QTest::newRow("jpg") << "/kuvat/kuva.jpg" << true;
    QTest::newRow("JPG") << "/kuvat/kuva.JPG" << true;
    QTest::newRow("gif") << "/kuvat/kuva.gif" << true;
    QTest::newRow("GIF") << "/kuvat/kuva.GIF" << true;
    QTest::newRow("Jpg is text") << "/kuvat/kuva.Jpg" << false;
    QTest::newRow("jPG is text") << "/kuvat/kuva.jPG" << false;
    QTest::newRow("Gif is text") << "/kuvat/kuva.Gif" << false;
    QTest::newRow("jpeg is text") << "/kuvat/kuva.jpeg" << false;
    QTest::newRow("png is text") << "/kuvat/kuva.png" << false;
    QTest::newRow("jpg inside the name") << "/kuvat/kuva.jpg.htm" << false;
    QTest::newRow("no dot") << "/kuvat/kuvajpg" << false;
    QTest::newRow("folder with .jpg, file without") << "/a.jpg/sivu" << false;
}

void TestPreviewLogic::imageEndings()
{
    QFETCH(QString, path);
    QFETCH(bool, image);
    QCOMPARE(PreviewFile::isImage(path), image);
}

// The path goes into <IMG SRC="..."> unchanged, with spaces and letters such as ä kept. Only a
// double quote becomes &quot;, so the path cannot end the attribute early.
void TestPreviewLogic::imageTag_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("tag");
    QTest::newRow("full path") << "/home/maija/kuvat/kuva.jpg" << "<IMG SRC=\"/home/maija/kuvat/kuva.jpg\">";
    QTest::newRow("spaces and letters") << "/home/maija/omat kuvat/säätö.gif"
                                        << "<IMG SRC=\"/home/maija/omat kuvat/säätö.gif\">";
    QTest::newRow("quote cannot end the attribute") << "/tmp/a\"b.jpg" << "<IMG SRC=\"/tmp/a&quot;b.jpg\">";
}

void TestPreviewLogic::imageTag()
{
    QFETCH(QString, path);
    QFETCH(QString, tag);
    QCOMPARE(PreviewFile::imageTag(path), tag);
}

void TestPreviewLogic::addresses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << "  " << QUrl() << "";
    QTest::newRow("path with space, hash and question mark")
        << "/home/maija/omat sivut/a#1?.htm" << QUrl::fromLocalFile("/home/maija/omat sivut/a#1?.htm")
        << "/home/maija/omat sivut/a#1?.htm";
    QTest::newRow("path with surrounding blanks") << " /tmp/a.htm " << QUrl::fromLocalFile("/tmp/a.htm")
                                                  << "/tmp/a.htm";
    QTest::newRow("web address") << "https://zentrel.example.org/ohje.htm"
                                 << QUrl("https://zentrel.example.org/ohje.htm")
                                 << "https://zentrel.example.org/ohje.htm";
    QTest::newRow("host without scheme") << "zentrel.example.org/linkit.htm"
                                         << QUrl("http://zentrel.example.org/linkit.htm")
                                         << "http://zentrel.example.org/linkit.htm";
    QTest::newRow("file address") << "file:///tmp/x%20y.htm" << QUrl::fromLocalFile("/tmp/x y.htm")
                                  << "/tmp/x y.htm";
}

void TestPreviewLogic::addresses()
{
    QFETCH(QString, typed);
    QFETCH(QUrl, url);
    QFETCH(QString, shown);
    QCOMPARE(WebAddresses::toUrl(typed), url);
    QCOMPARE(WebAddresses::toText(url), shown);
}

// Each product page must start with site() and become a local-file URL, so it is read from disk.
// The file names are index.htm, ohje.htm and linkit.htm.
void TestPreviewLogic::productPages()
{
    QCOMPARE(QUrl(WebAddresses::home()).fileName(), QStringLiteral("index.htm"));
    QCOMPARE(QUrl(WebAddresses::help()).fileName(), QStringLiteral("ohje.htm"));
    QCOMPARE(QUrl(WebAddresses::links()).fileName(), QStringLiteral("linkit.htm"));
    // QVERIFY2 prints the address that failed.
    for (const QString &a : {WebAddresses::home(), WebAddresses::help(), WebAddresses::links()})
        QVERIFY2(a.startsWith(WebAddresses::site()) && WebAddresses::toUrl(a).isLocalFile(), qPrintable(a));
}

QTEST_GUILESS_MAIN(TestPreviewLogic)
#include "tst_previewlogic.moc"
