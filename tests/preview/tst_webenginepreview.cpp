// The real embedded browser: the preview page shows a saved local page, and going to a
// second page makes "Edellinen" available.
#include "preview/previewpage.h"
#include "preview/embeddedbrowser.h"
#include "support/mainwindowtest.h"

#include <QLineEdit>
#include <QToolButton>
#include <QWebEngineView>

class TestWebEnginePreview : public QObject
{
    Q_OBJECT
private slots:
    void showsLocalPage();
};

void TestWebEnginePreview::showsLocalPage()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    PreviewPage *page = f.windows->previewPage;
    // The first name contains a space; the URL comparison below checks that the page is loaded
    // under its exact file address.
    const QString first = f.tempPath(QStringLiteral("eka sivu.htm"));
    const QString second = f.tempPath(QStringLiteral("toka.htm"));
    // The title is written as UTF-8 bytes with no charset declared in the page, and must come back
    // as the title compared below.
    writeFile(first, "<HTML><HEAD><TITLE>Ensimm\xC3\xA4inen</TITLE></HEAD><BODY>S\xC3\xA4\xC3\xA4 on t\xC3\xA4n\xC3\xA4\xC3\xA4n h\xC3\xA4m\xC3\xA4r\xC3\xA4 ja p\xC3\xA4iv\xC3\xA4 on l\xC3\xA4mmin, y\xC3\xB6 viile\xC3\xA4.</BODY></HTML>\r\n");
    writeFile(second, "<HTML><HEAD><TITLE>Toinen</TITLE></HEAD><BODY>2</BODY></HTML>\r\n");
    w->OpenSelectedFile(first);
    w->show();

    // The browser is expected to exist only after the N21 action.
    QVERIFY(!page->hasBrowser());
    actionNamed(w, "N21")->trigger();
    auto *view = qobject_cast<QWebEngineView *>(page->WebBrowser1()->widget());
    QVERIFY(view);
    QCOMPARE(view->objectName(), QStringLiteral("WebBrowser1"));
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("Ensimmäinen"), 60000);
    QCOMPARE(view->url(), QUrl::fromLocalFile(first));
    // Only one page has been visited, so SpeedButton1 must be disabled.
    QVERIFY(!page->SpeedButton1->isEnabled());

    // A path typed into Edit1 and confirmed with Return loads that page.
    page->Edit1->setText(second);
    QTest::keyClick(page->Edit1, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("Toinen"), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(page->SpeedButton1->isEnabled(), 60000);
    // Clicking SpeedButton1 returns to the first page, after which SpeedButton2 must become
    // enabled.
    QTest::mouseClick(page->SpeedButton1, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("Ensimmäinen"), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(page->SpeedButton2->isEnabled(), 60000);
}

QTEST_MAIN(TestWebEnginePreview)
#include "tst_webenginepreview.moc"
