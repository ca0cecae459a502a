// The document table behind the tab strip: round trips, the modified flag, close and
// clear, the exit questions and the 100-tab limit.
#include "support/mainwindowtest.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTextBlock>

#include "project/tprojekti.h"

class TestDocumentTabs : public QObject
{
    Q_OBJECT
private slots:
    void tabRoundTripKeepsTextCaretAndScroll();
    void onlyKeyPressesMarkModified();
    void closeOrClear_data();
    void closeOrClear();
    void closeAsksAndCancelKeeps();
    void cancelAtExitKeepsEverythingOpen();
    void exitSavesAnsweredDocuments();
    void hundredTabLimit();
    void tabMenuNavigation();
    void openFilesListFollowsTabs();
};

void TestDocumentTabs::tabRoundTripKeepsTextCaretAndScroll()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->resize(800, 500);
    w->show();
    QString big;
    for (int i = 0; i < 300; ++i)
        big += QStringLiteral("rivi %1\r\n").arg(i);
    w->editor().setText(big);
    w->editor().setSelStart(2005);
    w->ColorMemo1->setTopLine(120);
    int caret = w->editor().SelStart();
    QVERIFY(w->NewDocument());
    typeInEditor(w, QStringLiteral("toinen"));
    QCOMPARE(w->TabSet1->count(), 2);
    w->TabSet1->setCurrentIndex(0);
    QCOMPARE(w->editor().Text(), big);
    QCOMPARE(w->editor().SelStart(), caret);
    QCOMPARE(w->ColorMemo1->TopLine(), 120);
    w->TabSet1->setCurrentIndex(1);
    QCOMPARE(w->editor().Text(), QStringLiteral("toinen"));
    QCOMPARE(w->editor().SelStart(), 6);
}

void TestDocumentTabs::onlyKeyPressesMarkModified()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    w->editor().insertPair(QStringLiteral("<B>"), QStringLiteral("</B>"));
    w->Paste();
    QVERIFY(!w->Documents[0].Modified);
    QCOMPARE(w->windowTitle(), QStringLiteral("Zentrel light - Nimetön"));
    QTest::keyClick(w->ColorMemo1, Qt::Key_Right);
    QVERIFY(w->Documents[0].Modified);
}

void TestDocumentTabs::closeOrClear_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("tabsAfter");
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<QString>("closeCaption");
    QTest::newRow("only tab is cleared") << 1 << 0 << 1 << 0 << QStringLiteral("Tyhjennä");
    QTest::newRow("middle tab is cleared in place") << 3 << 1 << 3 << 1 << QStringLiteral("Tyhjennä");
    QTest::newRow("last tab is removed") << 3 << 2 << 2 << 1 << QStringLiteral("Sulje");
}

void TestDocumentTabs::closeOrClear()
{
    QFETCH(int, tabs);
    QFETCH(int, current);
    QFETCH(int, tabsAfter);
    QFETCH(int, currentAfter);
    QFETCH(QString, closeCaption);
    AppFixture f;
    TMainForm *w = mainForm(f);
    const QStringList texts{QStringLiteral("A-teksti"), QStringLiteral("B-teksti"), QStringLiteral("C-teksti")};
    for (int i = 0; i < tabs; ++i) {
        if (i > 0)
            w->NewDocument();
        w->editor().setText(texts[i]);
        w->editor().setSelStart(i + 1);
        writeFile(f.tempPath(texts[i] + QStringLiteral(".htm")), texts[i].toUtf8());
        w->SetDocumentName(f.tempPath(texts[i] + QStringLiteral(".htm")));
    }
    w->setCurrentTab(current);
    QCOMPARE(actionNamed(w, "Suljedokumentti1")->text(), closeCaption);
    w->Suljedokumentti1Click();
    QCOMPARE(w->TabSet1->count(), tabsAfter);
    QCOMPARE(w->CurrentSlot(), currentAfter);
    if (tabsAfter == tabs) {
        QCOMPARE(w->TabSet1->tabText(current), QStringLiteral("Nimetön"));
        QCOMPARE(w->editor().Text(), QString());
        QCOMPARE(w->CurrentRow(), QStringLiteral("Nimetön"));
    } else {
        QCOMPARE(w->editor().Text(), texts[currentAfter]);
        QCOMPARE(w->editor().SelStart(), currentAfter + 1);
        QVERIFY(w->Documents[tabs - 1].FileName.isEmpty());
        QCOMPARE(w->openFilesRow(tabs - 1), QString());
    }
}

void TestDocumentTabs::closeAsksAndCancelKeeps()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    typeInEditor(w, QStringLiteral("tärkeä"));
    f.prompts.answer(Prompts::Cancel);
    w->Suljedokumentti1Click();
    QCOMPARE(f.prompts.messages(), QStringList{QStringLiteral("Tallennetaanko muutokset Nimetön?")});
    QCOMPARE(w->editor().Text(), QStringLiteral("tärkeä"));
    // Yes on an untitled document asks for a name; cancelling that keeps the text.
    f.prompts.answer(Prompts::Yes).cancel(ScriptedPrompts::Kind::SaveFile);
    w->Suljedokumentti1Click();
    QCOMPARE(w->editor().Text(), QStringLiteral("tärkeä"));
    QVERIFY(w->Documents[0].Modified);
    f.prompts.answer(Prompts::No);
    w->Suljedokumentti1Click();
    QCOMPARE(w->editor().Text(), QString());
    QVERIFY(!w->Documents[0].Modified);
}

void TestDocumentTabs::cancelAtExitKeepsEverythingOpen()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    typeInEditor(w, QStringLiteral("eka"));
    w->NewDocument();
    w->NewDocument();
    typeInEditor(w, QStringLiteral("kolmas"));
    QSignalSpy settings(w, &TMainForm::settingsSaveRequested);
    f.prompts.answer(Prompts::No).answer(Prompts::Cancel);
    QVERIFY(!w->close());
    QCOMPARE(f.prompts.messages().size(), 2);
    QCOMPARE(w->TabSet1->count(), 3);
    QVERIFY(!w->Documents[0].Modified);  // answered No
    QVERIFY(w->Documents[2].Modified);
    QCOMPARE(w->editor().Text(), QStringLiteral("kolmas"));
    QCOMPARE(settings.count(), 0);
}

void TestDocumentTabs::exitSavesAnsweredDocuments()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    QString path = f.tempPath(QStringLiteral("Eka.htm"));
    typeInEditor(w, QStringLiteral("eka"));
    w->NewDocument();
    QSignalSpy settings(w, &TMainForm::settingsSaveRequested);
    f.prompts.answer(Prompts::Yes).saveFile(path);
    QVERIFY(w->FormCloseQuery());
    QCOMPARE(fileBytes(path), QByteArray("eka\r\n"));
    QCOMPARE(settings.count(), 1);
}

void TestDocumentTabs::hundredTabLimit()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    for (int i = 1; i < 100; ++i)
        QVERIFY(w->NewDocument());
    QCOMPARE(w->TabSet1->count(), 100);
    QVERIFY(!w->NewDocument());
    QVERIFY(!w->NewHtmlDocument());
    QCOMPARE(w->TabSet1->count(), 100);
    QCOMPARE(f.prompts.asked().size(), 0);
    w->Suljedokumentti1Click();
    QCOMPARE(w->TabSet1->count(), 99);
    QVERIFY(w->NewDocument());
    QCOMPARE(w->TabSet1->count(), 100);
    QCOMPARE(w->CurrentSlot(), 99);
}

void TestDocumentTabs::tabMenuNavigation()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    QMenu *menu = w->PopupMenu2;
    emit menu->aboutToShow();
    QVERIFY(!actionNamed(w, "Seuraava1")->isEnabled());
    w->NewDocument();
    w->NewDocument();
    emit menu->aboutToShow();
    QVERIFY(actionNamed(w, "Seuraava1")->isEnabled());
    actionNamed(w, "Ensimminen1")->trigger();
    QCOMPARE(w->CurrentSlot(), 0);
    actionNamed(w, "Edellinen1")->trigger();
    QCOMPARE(w->CurrentSlot(), 0);
    actionNamed(w, "Seuraava1")->trigger();
    QCOMPARE(w->CurrentSlot(), 1);
    actionNamed(w, "Viimeinen1")->trigger();
    QCOMPARE(w->CurrentSlot(), 2);
    actionNamed(w, "Seuraava1")->trigger();
    QCOMPARE(w->CurrentSlot(), 2);
}

void TestDocumentTabs::openFilesListFollowsTabs()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    QListWidget *list = f.windows->Projekti->ListBox4;
    QCOMPARE(list->count(), 100);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Nimetön"));
    QCOMPARE(list->item(1)->text(), QString());
    w->NewDocument();
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(list->item(1)->text(), QStringLiteral("Nimetön"));
    w->setCurrentTab(0);
    QCOMPARE(list->currentRow(), 0);
}

QTEST_MAIN(TestDocumentTabs)
#include "tst_documenttabs.moc"
