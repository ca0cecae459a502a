// The main window's preview page with a fake browser: what it loads and when, the address
// field, the buttons and the product's web pages from the Help menu.
#include "fakebrowser.h"
#include "preview/previewpage.h"
#include "preview/webaddresses.h"
#include "project/tprojekti.h"
#include "settings/tasetukset.h"
#include "support/mainwindowtest.h"

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

// The program with a fake browser in the preview page.
struct Preview {
    AppFixture f;
    FakeBrowser *browser = nullptr;
    Preview() { page()->setBrowserFactory(FakeBrowser::factory(&browser)); }
    TMainForm *main() { return f.windows->MainForm; }
    PreviewPage *page() { return f.windows->previewPage; }
    bool panelShown() { return main()->PreviewStack->currentWidget() == main()->Panel9; }
    QUrl lastLoad() { return browser && !browser->loads.isEmpty() ? browser->loads.last() : QUrl(); }
};

} // namespace

class TestPreviewPage : public QObject
{
    Q_OBJECT
private slots:
    void untitledShowsTextInsteadOfPanel();
    void previewShowsLastSavedState();
    void secondBrowserGetsPathAsOneArgument();
    void helpMenuShowsProductPages_data();
    void helpMenuShowsProductPages();
    void addressFieldEnterLoadsAndSelects();
    void backAndForwardFollowHistory();
    void reloadTakesShownAddress();
    void homeAndHelpButtons();
    void fileShownInBrowserOverUntitledDocument();
    void f11OnShownPageRefreshes();
    void browserVisibilityChangeRefreshes();
    void shownWindowKeepsCommandPagesOverUntitledDocument_data();
    void shownWindowKeepsCommandPagesOverUntitledDocument();
    void browserPreviewOfDocumentWithoutFile();
};

void TestPreviewPage::untitledShowsTextInsteadOfPanel()
{
    Preview p;
    actionNamed(p.main(), "N21")->trigger();
    QCOMPARE(p.main()->Pagecontrol2->currentIndex(), 1);
    QVERIFY(!p.panelShown());
    auto *label = qobject_cast<QLabel *>(p.main()->PreviewStack->currentWidget());
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Ei valittua/tallennettua dokumenttia."));
    // Nothing to show, so the browser engine is not even started.
    QVERIFY(!p.page()->hasBrowser());
}

void TestPreviewPage::previewShowsLastSavedState()
{
    Preview p;
    TMainForm *w = p.main();
    const QString path = p.f.tempPath(QStringLiteral("oma sivu.htm"));
    typeInEditor(w, QStringLiteral("<B>tallennettu</B>"));
    p.f.prompts.saveFile(path);
    w->SaveDocument();
    typeInEditor(w, QStringLiteral(" ja lisää"));

    actionNamed(w, "N21")->trigger();
    QVERIFY(p.panelShown());
    QCOMPARE(p.page()->Edit1->text(), path);
    QCOMPARE(p.lastLoad(), QUrl::fromLocalFile(path));
    // The browser reads the file, which holds the state of the save only.
    QCOMPARE(fileBytes(path), QByteArray("<B>tallennettu</B>\r\n"));
    QVERIFY(!w->ToolBar1->isEnabled());

    // Coming back to the page loads the file again, so a new save shows.
    actionNamed(w, "N14")->trigger();
    QVERIFY(w->ToolBar1->isEnabled());
    actionNamed(w, "N21")->trigger();
    QCOMPARE(p.browser->loads.size(), 2);
}

void TestPreviewPage::secondBrowserGetsPathAsOneArgument()
{
    Preview p;
    TMainForm *w = p.main();
    const QString path = p.f.tempPath(QStringLiteral("sivu jossa \"välejä\".htm"));
    writeFile(path, "<P>");
    w->OpenSelectedFile(path);
    w->SaveDocument();
    actionNamed(w, "NetscapeNavigator1")->trigger();
    QCOMPARE(actionNamed(w, "ToolButton17")->property("imageIndex").toInt(), 15);
    actionNamed(w, "ToolButton17")->trigger();
    QCOMPARE(p.f.launcher.calls.size(), 1);
    QCOMPARE(p.f.launcher.calls[0].program, w->browsers[1].program);
    QCOMPARE(p.f.launcher.calls[0].arguments, QStringList{path});
}

void TestPreviewPage::helpMenuShowsProductPages_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("address");
    QTest::newRow("online help") << "Onlineohje1" << WebAddresses::help();
    QTest::newRow("F1") << "Onlineohje2" << WebAddresses::help();
    QTest::newRow("link list") << "Linkit1" << WebAddresses::links();
    QTest::newRow("home page") << "Kotisivu1" << WebAddresses::home();
}

void TestPreviewPage::helpMenuShowsProductPages()
{
    QFETCH(QString, action);
    QFETCH(QString, address);
    Preview p;
    TMainForm *w = p.main();
    // A titled document: its load on the page change must not be the last word.
    const QString path = p.f.tempPath(QStringLiteral("a.htm"));
    writeFile(path, "<P>");
    w->OpenSelectedFile(path);
    w->setFileManagerVisible(true);
    w->setTagPanelVisible(true);
    p.f.windows->Projekti->show();

    QAction *a = actionNamed(w, qPrintable(action));
    QVERIFY(a->isEnabled());
    a->trigger();
    QCOMPARE(w->Pagecontrol2->currentIndex(), 1);
    QVERIFY(p.panelShown());
    QCOMPARE(p.page()->Edit1->text(), address);
    QCOMPARE(p.browser->loads, QList<QUrl>{WebAddresses::toUrl(address)});
    // Shipped with the program: read from disk, no network needed.
    QVERIFY(p.browser->loads.first().isLocalFile());
    QVERIFY(!w->fileManagerVisible());
    QVERIFY(w->PageControl1->isHidden());
    QVERIFY(!p.f.windows->Projekti->isVisible());
    // Hidden as their own switches do, so the settings record them as off.
    QCOMPARE(p.f.windows->Asetukset->Label2->text(), QStringLiteral("Tiedostonhallinta pois"));
    QCOMPARE(p.f.windows->Asetukset->Label3->text(), QStringLiteral("Tagipaneli pois"));
}

void TestPreviewPage::addressFieldEnterLoadsAndSelects()
{
    Preview p;
    QLineEdit *edit = p.page()->Edit1;
    const QString path = p.f.tempPath(QStringLiteral("kansio #1/a.htm"));
    edit->setText(path);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(p.lastLoad(), QUrl::fromLocalFile(path));
    QCOMPARE(edit->selectedText(), path);

    edit->setText(QStringLiteral("zentrel.example.org/linkit.htm"));
    QTest::keyClick(edit, Qt::Key_Enter);
    QCOMPARE(p.lastLoad(), QUrl(QStringLiteral("http://zentrel.example.org/linkit.htm")));

    edit->clear();
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(p.browser->loads.size(), 2);
}

void TestPreviewPage::backAndForwardFollowHistory()
{
    Preview p;
    PreviewPage *page = p.page();
    QVERIFY(!page->SpeedButton1->isEnabled());
    QVERIFY(!page->SpeedButton2->isEnabled());
    page->LoadAddress(WebAddresses::home());
    QVERIFY(!page->SpeedButton1->isEnabled());
    page->LoadAddress(WebAddresses::help());
    QVERIFY(page->SpeedButton1->isEnabled());
    QVERIFY(!page->SpeedButton2->isEnabled());

    QTest::mouseClick(page->SpeedButton1, Qt::LeftButton);
    QCOMPARE(p.browser->url(), WebAddresses::toUrl(WebAddresses::home()));
    QVERIFY(!page->SpeedButton1->isEnabled());
    QVERIFY(page->SpeedButton2->isEnabled());
    QTest::mouseClick(page->SpeedButton2, Qt::LeftButton);
    QCOMPARE(p.browser->url(), WebAddresses::toUrl(WebAddresses::help()));
    QVERIFY(!page->SpeedButton2->isEnabled());
}

void TestPreviewPage::reloadTakesShownAddress()
{
    Preview p;
    PreviewPage *page = p.page();
    TMainForm *w = p.main();
    // An empty field: nothing happens.
    page->SpeedButton17Click();
    QVERIFY(!page->hasBrowser());

    page->LoadAddress(WebAddresses::home());
    page->LoadAddress(WebAddresses::links());
    page->SpeedButton1Click();
    // The field still says where the user last went; reloading shows the truth.
    QCOMPARE(p.page()->Edit1->text(), WebAddresses::links());
    page->SpeedButton17Click();
    QCOMPARE(p.page()->Edit1->text(), WebAddresses::home());
    QCOMPARE(p.browser->reloads, 1);

    // Hovering names the page that would be reloaded, in the status bar too.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(page->SpeedButton17, &enter);
    const QString hint = QStringLiteral("Päivitä sivu: ") + WebAddresses::home();
    QCOMPARE(page->SpeedButton17->toolTip(), hint);
    QCOMPARE(w->StatusPanel0->text(), hint);
}

void TestPreviewPage::homeAndHelpButtons()
{
    Preview p;
    PreviewPage *page = p.page();
    QCOMPARE(page->SpeedButton3->toolTip(), WebAddresses::home());
    QCOMPARE(page->SpeedButton3->statusTip(), QStringLiteral("Kotisivu"));
    QTest::mouseClick(page->SpeedButton3, Qt::LeftButton);
    QCOMPARE(p.page()->Edit1->text(), WebAddresses::home());
    QCOMPARE(p.lastLoad(), WebAddresses::toUrl(WebAddresses::home()));
    QTest::mouseClick(page->SpeedButton4, Qt::LeftButton);
    QCOMPARE(p.page()->Edit1->text(), WebAddresses::help());
    QCOMPARE(p.lastLoad(), WebAddresses::toUrl(WebAddresses::help()));
}

void TestPreviewPage::fileShownInBrowserOverUntitledDocument()
{
    Preview p;
    TMainForm *w = p.main();
    const QString path = p.f.tempPath(QStringLiteral("Index.htm"));
    writeFile(path, "<P>");
    p.page()->ShowFileInBrowser(path);
    QCOMPARE(w->Pagecontrol2->currentIndex(), 1);
    QVERIFY(p.panelShown());
    QCOMPARE(p.page()->Edit1->text(), path);
    QCOMPARE(p.browser->loads, QList<QUrl>{QUrl::fromLocalFile(path)});
    // The current document is still untitled and untouched.
    QCOMPARE(w->CurrentRow(), QStringLiteral("Nimetön"));

    // A generated site's front page goes the same way.
    emit w->generatedSiteOpened(path);
    QCOMPARE(p.browser->loads.size(), 2);
}

void TestPreviewPage::f11OnShownPageRefreshes()
{
    Preview p;
    TMainForm *w = p.main();
    const QString path = p.f.tempPath(QStringLiteral("a.htm"));
    typeInEditor(w, QStringLiteral("<P>yksi"));
    p.f.prompts.saveFile(path);
    w->SaveDocument();
    QAction *f11 = actionNamed(w, "N21");
    f11->trigger();
    QCOMPARE(p.browser->loads.size(), 1);

    // A save while the page shows: F11 again shows the saved change.
    typeInEditor(w, QStringLiteral(" kaksi"));
    w->SaveDocument();
    f11->trigger();
    QCOMPARE(p.browser->loads.size(), 2);
    QCOMPARE(p.lastLoad(), QUrl::fromLocalFile(path));

    // After following a link elsewhere, F11 brings the document back.
    p.page()->LoadAddress(WebAddresses::home());
    f11->trigger();
    QCOMPARE(p.lastLoad(), QUrl::fromLocalFile(path));
    QCOMPARE(p.page()->Edit1->text(), path);
}

void TestPreviewPage::browserVisibilityChangeRefreshes()
{
    Preview p;
    TMainForm *w = p.main();
    const QString path = p.f.tempPath(QStringLiteral("a.htm"));
    writeFile(path, "<P>");
    w->OpenSelectedFile(path);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    actionNamed(w, "N21")->trigger();
    QCoreApplication::processEvents();
    // The page change itself loads once, not again for the browser it showed.
    QCOMPARE(p.browser->loads.size(), 1);

    p.page()->LoadAddress(WebAddresses::home());
    w->hide();
    w->show();
    QCoreApplication::processEvents();
    QCOMPARE(p.lastLoad(), QUrl::fromLocalFile(path));
    QCOMPARE(p.browser->loads.size(), 3);
}

void TestPreviewPage::shownWindowKeepsCommandPagesOverUntitledDocument_data()
{
    QTest::addColumn<bool>("fromPreviewPage");
    QTest::addColumn<bool>("file");
    QTest::newRow("F1 from the editing page") << false << false;
    QTest::newRow("F1 on the preview page") << true << false;
    QTest::newRow("file from the editing page") << false << true;
    QTest::newRow("file on the preview page") << true << true;
}

void TestPreviewPage::shownWindowKeepsCommandPagesOverUntitledDocument()
{
    // In the shown window the browser panel's appearance is a visibility change of the
    // browser; the page the command showed must stay, though the document is untitled.
    QFETCH(bool, fromPreviewPage);
    QFETCH(bool, file);
    Preview p;
    TMainForm *w = p.main();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    if (fromPreviewPage)
        actionNamed(w, "N21")->trigger();
    QCoreApplication::processEvents();
    QVERIFY(!p.panelShown());

    const QString path = p.f.tempPath(QStringLiteral("Index.htm"));
    writeFile(path, "<P>");
    const QString address = file ? path : WebAddresses::help();
    if (file)
        p.page()->ShowFileInBrowser(path);
    else
        actionNamed(w, "Onlineohje2")->trigger();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(p.panelShown());
    QCOMPARE(p.page()->Edit1->text(), address);
    QCOMPARE(p.browser->loads, QList<QUrl>{WebAddresses::toUrl(address)});
}

void TestPreviewPage::browserPreviewOfDocumentWithoutFile()
{
    Preview p;
    TMainForm *w = p.main();
    typeInEditor(w, QStringLiteral("<P>"));
    // A cancelled save as leaves the document without a file but the command enabled.
    p.f.prompts.cancel(ScriptedPrompts::Kind::SaveFile);
    w->SaveDocument();
    QVERIFY(actionNamed(w, "Esikatseleselaimessa1")->isEnabled());
    p.f.prompts.answer(Prompts::Ok);
    actionNamed(w, "Esikatseleselaimessa1")->trigger();
    QVERIFY(p.f.launcher.calls.isEmpty());
    QCOMPARE(p.f.prompts.messages(),
             QStringList{QStringLiteral("Tallenna dokumentti ennen kuin esikatselet sitä selaimessa.")});
}

QTEST_MAIN(TestPreviewPage)
#include "tst_previewpage.moc"
