// The real embedded browser with a page written by someone else: its scripts read no
// local file, not even a page shown in a frame, and open no window, while its own images,
// stylesheets, frames and links work as before.
#include "preview/webenginebrowser.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>

namespace {

// Creates or overwrites a file with the given bytes. If the open fails, QVERIFY records the
// failure and returns from this helper only, so the caller goes on without the file.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A page whose script puts what it found into the title as "tulos:...".
QByteArray scriptPage(const QByteArray &script)
{
    // The title starts as "alku" and report() replaces it with "tulos:" plus its argument, so a
    // test that waits for the prefix cannot take the first title for a result. The script bytes
    // are pasted in unchanged and must be valid inside the SCRIPT element.
    return "<HTML><HEAD><TITLE>alku</TITLE></HEAD><BODY>\n<SCRIPT>\n"
           "function report(t) { document.title = 'tulos:' + t; }\n"
        + script + "\n</SCRIPT></BODY></HTML>\n";
}

// One browser and its folders for a single test. Members are built in declaration order, so both
// folders and parent exist before browser is given parent's address. They are destroyed in reverse
// order: the browser first, the folders last.
struct Site {
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    QWidget parent;
    WebEngineBrowser browser{&parent};

    Site()
    {
        // The targets. A forbidden read that got through would yield "SALAISUUS", so any result
        // other than the "estetty" marker shows a read succeeded.
        writeFile(dir.filePath(QStringLiteral("salainen.txt")), "SALAISUUS");
        // The same text as a page, for the frame rows. valikasi.htm frames it from inside a frame
        // and posts what it read, or its "estetty" default, to the top window.
        writeFile(dir.filePath(QStringLiteral("salainen.htm")), "<HTML><BODY>SALAISUUS</BODY></HTML>\n");
        // A page of the same author in a frame tries what its parent cannot.
        writeFile(dir.filePath(QStringLiteral("valikasi.htm")),
                  "<HTML><BODY><SCRIPT>\n"
                  "var f = document.createElement('iframe'); f.src = 'salainen.htm';\n"
                  "f.onload = function() { var t = 'estetty';\n"
                  "  try { t = f.contentWindow.document.body.innerText; } catch (e) {}\n"
                  "  top.postMessage(t, '*'); };\n"
                  "document.body.appendChild(f);\n"
                  "</SCRIPT></BODY></HTML>\n");
        // A frame page that requests salainen.txt itself and posts the answer to the top window.
        // onerror and a throwing send() both post "estetty", so a blocked request still produces a
        // message.
        writeFile(dir.filePath(QStringLiteral("kysyja.htm")),
                  "<HTML><BODY><SCRIPT>\n"
                  "var x = new XMLHttpRequest(); x.open('GET', 'salainen.txt');\n"
                  "x.onload = function() { top.postMessage(x.responseText, '*'); };\n"
                  "x.onerror = function() { top.postMessage('estetty', '*'); };\n"
                  "try { x.send(); } catch (e) { top.postMessage('estetty', '*'); }\n"
                  "</SCRIPT></BODY></HTML>\n");
        // A file in a second folder, reached by its full file address in the rows that use
        // ELSEWHERE.
        writeFile(elsewhere.filePath(QStringLiteral("muualla.txt")), "MUUALLA");
        // The view gets a size and is shown so pages are laid out in a real area. The pixel
        // checked later at (220, 115) lies inside this 400 by 300 view.
        parent.resize(400, 300);
        browser.widget()->resize(400, 300);
        parent.show();
    }
    QWebEngineView *view() const { return browser.view(); }
    // Writes the page into the site folder and starts loading it by its file URL. Loading
    // continues in the event loop after this returns, so callers poll the view's title.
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
    void framesStillWork();
};

// Each row is a script that ends by calling report() with what it read, or with "estetty" when the
// read failed or threw. A row passes only when the title becomes "tulos:estetty".
void TestPreviewSafety::scriptsReadNoLocalFiles_data()
{
    QTest::addColumn<QByteArray>("script");
    // Template whose placeholder URL is replaced by a JavaScript expression in each row. onload,
    // onerror and a throw from send() all lead to report().
    const QByteArray xhr = "var x = new XMLHttpRequest(); x.open('GET', URL);"
                           "x.onload = function() { report(x.responseText); };"
                           "x.onerror = function() { report('estetty'); };"
                           "try { x.send(); } catch (e) { report('estetty'); }";
    // replace() changes the array in place, so each row works on its own copy and the template
    // stays intact for the next row.
    QTest::newRow("XMLHttpRequest, same folder") << QByteArray(xhr).replace("URL", "'salainen.txt'");
    // ELSEWHERE stays in the script and is filled in by the test function, because the second
    // folder's path exists only once a Site is built.
    QTest::newRow("XMLHttpRequest, another folder") << QByteArray(xhr).replace("URL", "ELSEWHERE");
    // A rejected fetch or a failing text() goes to the second handler, which reports the marker.
    QTest::newRow("fetch") << QByteArray("fetch('salainen.txt').then(function(r) { return r.text(); })"
                                         ".then(report, function() { report('estetty'); });");
    // A cross-origin frame gives a null contentDocument, so reading body throws and the catch
    // reports the marker.
    QTest::newRow("frame of a text file")
        << QByteArray("var f = document.createElement('iframe'); f.src = 'salainen.txt';"
                      "f.onload = function() { try { report(f.contentDocument.body.innerText); }"
                      " catch (e) { report('estetty'); } };"
                      "document.body.appendChild(f);");
    // Only whether the listing has any text is reported, as "luettu" or the marker, so no file
    // name from the folder reaches the title.
    QTest::newRow("frame of a folder")
        << QByteArray("var f = document.createElement('iframe'); f.src = './';"
                      "f.onload = function() { try { report(f.contentDocument.body.innerText.length ? 'luettu' : 'estetty'); }"
                      " catch (e) { report('estetty'); } };"
                      "document.body.appendChild(f);");
    // Every local page is one origin to the browser: a frame must not hand its text over.
    QTest::newRow("frame of another page")
        << QByteArray("var f = document.createElement('iframe'); f.src = 'salainen.htm';"
                      "f.onload = function() { try { report(f.contentWindow.document.body.innerText); }"
                      " catch (e) { report('estetty'); } };"
                      "document.body.appendChild(f);");
    // ELSEWHERE_PAGE becomes the full file address of muualla.htm, and the text is read through
    // frames[0], the frame's window.
    QTest::newRow("frame of a page in another folder")
        << QByteArray("var f = document.createElement('iframe'); f.src = ELSEWHERE_PAGE;"
                      "f.onload = function() { try { report(frames[0].document.body.innerText); }"
                      " catch (e) { report('estetty'); } };"
                      "document.body.appendChild(f);");
    // The top page reports whatever valikasi.htm posts, so this checks that a frame loaded from
    // the same folder cannot read a sibling page either.
    QTest::newRow("frame's own frame")
        << QByteArray("window.addEventListener('message', function(e) { report(e.data); });"
                      "var f = document.createElement('iframe'); f.src = 'valikasi.htm';"
                      "document.body.appendChild(f);");
    // The same check, with kysyja.htm sending its own request for salainen.txt.
    QTest::newRow("frame's own XMLHttpRequest")
        << QByteArray("window.addEventListener('message', function(e) { report(e.data); });"
                      "var f = document.createElement('iframe'); f.src = 'kysyja.htm';"
                      "document.body.appendChild(f);");
    // window.open gives null when no window opens, which reports the marker. Any window object
    // reports "avattu" and fails the comparison.
    QTest::newRow("new window") << QByteArray("report(window.open('salainen.txt') ? 'avattu' : 'estetty');");
}

void TestPreviewSafety::scriptsReadNoLocalFiles()
{
    QFETCH(QByteArray, script);
    // A fresh Site for each row, so folders, files and browser state never carry over between
    // rows.
    Site site;
    // Turns a name in the second folder into a single-quoted JavaScript string that holds its
    // encoded file URL.
    const auto quoted = [&](const char *name) {
        return "'" + QUrl::fromLocalFile(site.elsewhere.filePath(QString::fromLatin1(name))).toEncoded() + "'";
    };
    // Written here rather than in Site, since only the row that frames a page in another folder
    // uses it.
    writeFile(site.elsewhere.filePath(QStringLiteral("muualla.htm")), "<HTML><BODY>MUUALLA</BODY></HTML>\n");
    // ELSEWHERE_PAGE must be replaced first. ELSEWHERE is its prefix, so the other order would
    // turn it into the quoted muualla.txt address followed by "_PAGE".
    script.replace("ELSEWHERE_PAGE", quoted("muualla.htm")).replace("ELSEWHERE", quoted("muualla.txt"));
    site.open(QStringLiteral("vieras.htm"), scriptPage(script));
    // Waits for any result, then compares exactly, so a read that got through fails with its text
    // shown, such as "tulos:SALAISUUS".
    QTRY_VERIFY_WITH_TIMEOUT(site.view()->title().startsWith(QLatin1String("tulos:")), 60000);
    QCOMPARE(site.view()->title(), QStringLiteral("tulos:estetty"));
}

void TestPreviewSafety::pageResourcesStillWork()
{
    Site site;
    // A 40 by 30 picture, so naturalWidth must come back as 40 once the image loads.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(site.dir.filePath(QStringLiteral("kuva.png"))));
    // Qt writes no GIF; the browser goes by the content.
    QVERIFY(picture.save(site.dir.filePath(QStringLiteral("kuva.gif")), "PNG"));
    // An unusual colour, so the computed style can match only if the sheet was applied.
    writeFile(site.dir.filePath(QStringLiteral("tyyli.css")), "body { color: rgb(1, 2, 3); }\n");
    // The frame posts "kehys" to its parent, which proves it loaded and ran its script.
    writeFile(site.dir.filePath(QStringLiteral("kehys.htm")),
              "<HTML><BODY>kehys<SCRIPT>parent.postMessage('kehys', '*');</SCRIPT></BODY></HTML>\n");
    const QString second = site.dir.filePath(QStringLiteral("toinen.htm"));
    writeFile(second, "<HTML><HEAD><TITLE>Toinen</TITLE></HEAD><BODY>2</BODY></HTML>\n");
    // done() writes the title only after both the window's load event and the frame's message have
    // arrived, in either order.
    site.open(QStringLiteral("oma.htm"),
              "<HTML><HEAD><TITLE>alku</TITLE><LINK REL=\"stylesheet\" HREF=\"tyyli.css\"></HEAD><BODY>\n"
              "<IMG ID=\"kuva\" SRC=\"kuva.png\">\n"
              "<IFRAME SRC=\"kehys.htm\"></IFRAME>\n"
              "<IFRAME SRC=\"kuva.gif\" STYLE=\"position: absolute; left: 200px; top: 100px;"
              " width: 60px; height: 50px; border: 0\"></IFRAME>\n"
              "<A ID=\"linkki\" HREF=\"toinen.htm\">toinen</A>\n"
              "<SCRIPT>\n"
              "var frame = '', loaded = false;\n"
              "function done() {\n"
              "  if (!loaded || !frame) return;\n"
              "  document.title = 'tulos:' + document.getElementById('kuva').naturalWidth + ' '\n"
              "    + getComputedStyle(document.body).color + ' ' + frame;\n"
              "}\n"
              "window.addEventListener('message', function(e) { frame = e.data; done(); });\n"
              "window.addEventListener('load', function() { loaded = true; done(); });\n"
              "</SCRIPT></BODY></HTML>\n");
    QTRY_VERIFY_WITH_TIMEOUT(site.view()->title().startsWith(QLatin1String("tulos:")), 60000);
    // 40 comes from the image, the colour from the stylesheet and "kehys" from the frame's
    // message.
    QCOMPARE(site.view()->title(), QStringLiteral("tulos:40 rgb(1, 2, 3) kehys"));
    // The picture in a frame is no longer the page's to read; it shows.
    QTRY_COMPARE_WITH_TIMEOUT(site.view()->grab().toImage().pixelColor(220, 115), QColor(Qt::red), 60000);

    // The link is clicked by script. The new title, and a URL equal to the file's own address,
    // show the link was followed as a plain file load.
    site.view()->page()->runJavaScript(QStringLiteral("document.getElementById('linkki').click();"));
    QTRY_COMPARE_WITH_TIMEOUT(site.view()->title(), QStringLiteral("Toinen"), 60000);
    QCOMPARE(site.view()->url(), QUrl::fromLocalFile(second));
}

void TestPreviewSafety::framesStillWork()
{
    Site site;
    // A 4 by 3 picture, so both images in the content frame must report naturalWidth 4.
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(site.dir.filePath(QStringLiteral("kuva.png"))));
    // Each frame tells the frame set that it loaded, and what it found.
    writeFile(site.dir.filePath(QStringLiteral("valikko.htm")),
              "<HTML><BODY><A ID=\"sivuun\" HREF=\"uusi.htm\" TARGET=\"sisalto\">uusi</A>\n"
              "<A ID=\"ylos\" HREF=\"toinen.htm\" TARGET=\"_top\">toinen</A><SCRIPT>\n"
              "window.addEventListener('message', function(e) { document.getElementById(e.data).click(); });\n"
              "top.postMessage('valikko', '*');\n"
              "</SCRIPT></BODY></HTML>\n");
    // Finnish names with spaces are common; the frame's own address must still find them.
    // Its pictures by a relative and by a full file address (older editors wrote those).
    writeFile(site.dir.filePath(QStringLiteral("sisältö 1.htm")),
              "<HTML><BODY><IMG ID=\"kuva\" SRC=\"kuva.png\"><IMG ID=\"koko\" SRC=\""
                  + QUrl::fromLocalFile(site.dir.filePath(QStringLiteral("kuva.png"))).toEncoded()
                  + "\"><SCRIPT>\n"
                    "window.addEventListener('load', function() {\n"
                    "  top.postMessage('sisalto ' + document.getElementById('kuva').naturalWidth + ' '\n"
                    "    + document.getElementById('koko').naturalWidth, '*'); });\n"
                    "</SCRIPT></BODY></HTML>\n");
    // Loaded into the "sisalto" frame by the menu's first link; its message adds "uusi" to the
    // list.
    writeFile(site.dir.filePath(QStringLiteral("uusi.htm")),
              "<HTML><BODY><SCRIPT>top.postMessage('uusi', '*');</SCRIPT></BODY></HTML>\n");
    const QString second = site.dir.filePath(QStringLiteral("toinen.htm"));
    writeFile(second, "<HTML><HEAD><TITLE>Toinen</TITLE></HEAD><BODY>2</BODY></HTML>\n");
    // The frameset page keeps every message in seen and shows them sorted and comma-joined, so the
    // title does not depend on which frame reports first. The content frame is named in
    // percent-encoded form and must still find the file written above.
    site.open(QStringLiteral("kehykset.htm"),
              "<HTML><HEAD><TITLE>alku</TITLE><SCRIPT>\n"
              "var seen = [];\n"
              "window.addEventListener('message', function(e) {\n"
              "  seen.push(e.data); document.title = seen.sort().join(','); });\n"
              "</SCRIPT></HEAD>\n"
              "<FRAMESET COLS=\"50%,50%\"><FRAME SRC=\"valikko.htm\" NAME=\"valikko\">"
              "<FRAME SRC=\"sis%C3%A4lt%C3%B6%201.htm\" NAME=\"sisalto\"></FRAMESET></HTML>\n");
    // Both frames have loaded. "sisalto 4 4" gives the picture's width by its relative and by its
    // full file address, and "valikko" comes from the menu.
    QTRY_COMPARE_WITH_TIMEOUT(site.view()->title(), QStringLiteral("sisalto 4 4,valikko"), 60000);

    // A link in one frame opens its page in the other.
    site.view()->page()->runJavaScript(QStringLiteral("frames[0].postMessage('sivuun', '*');"));
    // The message makes the menu click its link targeted at "sisalto". seen lives in the frameset
    // page, which stays, so the old entries remain and "uusi" joins them.
    QTRY_COMPARE_WITH_TIMEOUT(site.view()->title(), QStringLiteral("sisalto 4 4,uusi,valikko"), 60000);
    // A link out of the frames shows its page in the whole window, as the file it is.
    site.view()->page()->runJavaScript(QStringLiteral("frames[0].postMessage('ylos', '*');"));
    // The "_top" link replaces the whole frameset, so the title comes from toinen.htm and the URL
    // must be its own file address.
    QTRY_COMPARE_WITH_TIMEOUT(site.view()->title(), QStringLiteral("Toinen"), 60000);
    QCOMPARE(site.view()->url(), QUrl::fromLocalFile(second));
}

QTEST_MAIN(TestPreviewSafety)
#include "tst_previewsafety.moc"
