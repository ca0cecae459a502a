// The real embedded browser with a page written by someone else: its scripts read no
// local file and open no window, while its own images, stylesheets, frames and links
// work as before.
#include "preview/webenginebrowser.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A page whose script puts what it found into the title as "tulos:...".
QByteArray scriptPage(const QByteArray &script)
{
    return "<HTML><HEAD><TITLE>alku</TITLE></HEAD><BODY>\n<SCRIPT>\n"
           "function report(t) { document.title = 'tulos:' + t; }\n"
        + script + "\n</SCRIPT></BODY></HTML>\n";
}

struct Site {
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    QWidget parent;
    WebEngineBrowser browser{&parent};

    Site()
    {
        writeFile(dir.filePath(QStringLiteral("salainen.txt")), "SALAISUUS");
        writeFile(elsewhere.filePath(QStringLiteral("muualla.txt")), "MUUALLA");
        parent.resize(400, 300);
        browser.widget()->resize(400, 300);
        parent.show();
    }
    QWebEngineView *view() const { return browser.view(); }
    QString open(const QString &name, const QByteArray &html)
    {
        const QString path = dir.filePath(name);
        writeFile(path, html);
        browser.load(QUrl::fromLocalFile(path));
        return path;
    }
};

} // namespace

class TestPreviewSafety : public QObject
{
    Q_OBJECT
private slots:
    void scriptsReadNoLocalFiles_data();
    void scriptsReadNoLocalFiles();
    void pageResourcesStillWork();
};

void TestPreviewSafety::scriptsReadNoLocalFiles_data()
{
    QTest::addColumn<QByteArray>("script");
    const QByteArray xhr = "var x = new XMLHttpRequest(); x.open('GET', URL);"
                           "x.onload = function() { report(x.responseText); };"
                           "x.onerror = function() { report('estetty'); };"
                           "try { x.send(); } catch (e) { report('estetty'); }";
    QTest::newRow("XMLHttpRequest, same folder") << QByteArray(xhr).replace("URL", "'salainen.txt'");
    QTest::newRow("XMLHttpRequest, another folder") << QByteArray(xhr).replace("URL", "ELSEWHERE");
    QTest::newRow("fetch") << QByteArray("fetch('salainen.txt').then(function(r) { return r.text(); })"
                                         ".then(report, function() { report('estetty'); });");
    QTest::newRow("frame of a text file")
        << QByteArray("var f = document.createElement('iframe'); f.src = 'salainen.txt';"
                      "f.onload = function() { try { report(f.contentDocument.body.innerText); }"
                      " catch (e) { report('estetty'); } };"
                      "document.body.appendChild(f);");
    QTest::newRow("frame of a folder")
        << QByteArray("var f = document.createElement('iframe'); f.src = './';"
                      "f.onload = function() { try { report(f.contentDocument.body.innerText.length ? 'luettu' : 'estetty'); }"
                      " catch (e) { report('estetty'); } };"
                      "document.body.appendChild(f);");
    QTest::newRow("new window") << QByteArray("report(window.open('salainen.txt') ? 'avattu' : 'estetty');");
}

void TestPreviewSafety::scriptsReadNoLocalFiles()
{
    QFETCH(QByteArray, script);
    Site site;
    const QByteArray elsewhere =
        "'" + QUrl::fromLocalFile(site.elsewhere.filePath(QStringLiteral("muualla.txt"))).toEncoded() + "'";
    site.open(QStringLiteral("vieras.htm"), scriptPage(script.replace("ELSEWHERE", elsewhere)));
    QTRY_VERIFY_WITH_TIMEOUT(site.view()->title().startsWith(QLatin1String("tulos:")), 60000);
    QCOMPARE(site.view()->title(), QStringLiteral("tulos:estetty"));
}

void TestPreviewSafety::pageResourcesStillWork()
{
    Site site;
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(site.dir.filePath(QStringLiteral("kuva.png"))));
    // Qt writes no GIF; the browser goes by the content.
    QVERIFY(picture.save(site.dir.filePath(QStringLiteral("kuva.gif")), "PNG"));
    writeFile(site.dir.filePath(QStringLiteral("tyyli.css")), "body { color: rgb(1, 2, 3); }\n");
    writeFile(site.dir.filePath(QStringLiteral("kehys.htm")),
              "<HTML><BODY>kehys<SCRIPT>parent.postMessage('kehys', '*');</SCRIPT></BODY></HTML>\n");
    const QString second = site.dir.filePath(QStringLiteral("toinen.htm"));
    writeFile(second, "<HTML><HEAD><TITLE>Toinen</TITLE></HEAD><BODY>2</BODY></HTML>\n");
    site.open(QStringLiteral("oma.htm"),
              "<HTML><HEAD><TITLE>alku</TITLE><LINK REL=\"stylesheet\" HREF=\"tyyli.css\"></HEAD><BODY>\n"
              "<IMG ID=\"kuva\" SRC=\"kuva.png\">\n"
              "<IFRAME SRC=\"kehys.htm\"></IFRAME>\n"
              "<IFRAME ID=\"kuvakehys\" SRC=\"kuva.gif\"></IFRAME>\n"
              "<A ID=\"linkki\" HREF=\"toinen.htm\">toinen</A>\n"
              "<SCRIPT>\n"
              "var frame = '', loaded = false;\n"
              "function done() {\n"
              "  if (!loaded || !frame) return;\n"
              "  var inFrame = document.getElementById('kuvakehys').contentDocument.images[0];\n"
              "  document.title = 'tulos:' + document.getElementById('kuva').naturalWidth + ' '\n"
              "    + getComputedStyle(document.body).color + ' ' + frame + ' ' + (inFrame ? inFrame.naturalWidth : 0);\n"
              "}\n"
              "window.addEventListener('message', function(e) { frame = e.data; done(); });\n"
              "window.addEventListener('load', function() { loaded = true; done(); });\n"
              "</SCRIPT></BODY></HTML>\n");
    QTRY_VERIFY_WITH_TIMEOUT(site.view()->title().startsWith(QLatin1String("tulos:")), 60000);
    QCOMPARE(site.view()->title(), QStringLiteral("tulos:3 rgb(1, 2, 3) kehys 3"));

    site.view()->page()->runJavaScript(QStringLiteral("document.getElementById('linkki').click();"));
    QTRY_COMPARE_WITH_TIMEOUT(site.view()->title(), QStringLiteral("Toinen"), 60000);
    QCOMPARE(site.view()->url(), QUrl::fromLocalFile(second));
}

QTEST_MAIN(TestPreviewSafety)
#include "tst_previewsafety.moc"
