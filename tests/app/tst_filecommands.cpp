// New, open, save, save as and print, driven through the main window.
#include "support/mainwindowtest.h"

#include "base/fileerrortext.h"

#include <QDir>
#include <QProcess>
#include <QTabBar>

#include <cerrno>

// Each slot builds its own fixture with scripted prompts and temporary files. writeFile and
// fileBytes compare the exact bytes on disk.
class TestFileCommands : public QObject
{
    Q_OBJECT
private slots:
    void newHtmlDocument();
    void saveUntitledAsksForName();
    void saveUntitledWritesCrlfFile();
    void openQuestionCancelSavesInstead();
    void openKeepsPathCaseForWriting();
    void longNameTabCaption();
    void loadThenSaveIsByteIdentical_data();
    void loadThenSaveIsByteIdentical();
    void failedSaveKeepsOldFileAndModified_data();
    void failedSaveKeepsOldFileAndModified();
    void unreadableFileLeavesDocument();
    void unencodableCharacterAsksBeforeUtf8();
    void openInNewTabWhenFull();
    void refreshFileMenuDisablesSave();
    void newButtonRepeatsLastKind();
    void previewInChosenBrowser();
    void printToPdfMatchesText();
    void filesNamedAtStartOpenOnTabs();
};

void TestFileCommands::newHtmlDocument()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    actionNamed(w, "UusiHTMLDokumentti1")->trigger();
    QCOMPARE(w->TabSet1->count(), 2);
    QCOMPARE(w->editor().Text(),
             QStringLiteral("<HTML>\r\n\r\n<HEAD>\r\n<TITLE>Zentrel light dokumentti</TITLE>\r\n"
                            "</HEAD>\r\n\r\n<BODY>\r\n\r\n</BODY>\r\n\r\n</HTML>\r\n"));
    QCOMPARE(w->ColorMemo1->CaretLine(), 7);
    QCOMPARE(w->ColorMemo1->CaretColumn(), 0);
    QVERIFY(!w->Documents[1].Modified());

    // The skeleton is where the new page starts: undo goes back to it and no further.
    const QString skeleton = w->editor().Text();
    typeInEditor(w, QStringLiteral("x"));
    // Three undos are more than the one typed "x" needs. The extra ones must stop at the skeleton,
    // leaving it unmodified, not empty the document.
    for (int i = 0; i < 3; ++i)
        w->Undo();
    QCOMPARE(w->editor().Text(), skeleton);
    QVERIFY(!w->Documents[1].Modified());
}

void TestFileCommands::saveUntitledAsksForName()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    typeInEditor(w, QStringLiteral("x"));
    f.prompts.cancel(ScriptedPrompts::Kind::SaveFile);
    actionNamed(w, "FileSaveItem")->trigger();
    QCOMPARE(f.prompts.asked().size(), 1);
    // The cancelled dialog was offered the htm filter and default suffix. Cancelling it keeps the
    // untitled name and the modified flag.
    QCOMPARE(f.prompts.asked().first().file.filters.first(), QStringLiteral("HTML-dokumentit (*.htm)"));
    QCOMPARE(f.prompts.asked().first().file.defaultSuffix, QStringLiteral("htm"));
    QCOMPARE(w->Documents[0].FileName, QStringLiteral("Nimetön"));
    QVERIFY(w->Documents[0].Modified());
    // Save as still enables the preview in a browser.
    QVERIFY(actionNamed(w, "Esikatseleselaimessa1")->isEnabled());
}

void TestFileCommands::saveUntitledWritesCrlfFile()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    typeInEditor(w, QStringLiteral("a"));
    QTest::keyClick(w->ColorMemo1, Qt::Key_Return);
    typeInEditor(w, QStringLiteral("ä"));
    QString path = f.tempPath(QStringLiteral("Uusi.htm"));
    f.prompts.saveFile(path);
    w->SaveDocument();
    // The Return becomes CR LF, "ä" is written as the UTF-8 bytes C3 A4, and the file ends with a
    // CR LF although none was typed after it.
    QCOMPARE(fileBytes(path), QByteArray("a\r\n\xC3\xA4\r\n"));
    QVERIFY(!w->Documents[0].Modified());
    // After the save the tab shows the file name, the open-files row the full path, and the window
    // title ends in the file name.
    QCOMPARE(w->TabSet1->tabText(0), QStringLiteral("Uusi.htm"));
    QCOMPARE(w->CurrentRow(), path);
    QCOMPARE(w->windowTitle(), QStringLiteral("Zentrel light - Uusi.htm"));
}

void TestFileCommands::openQuestionCancelSavesInstead()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    typeInEditor(w, QStringLiteral("luonnos"));
    // Cancel on the question before opening does not abort: it leads to a save dialog, which the
    // second scripted step cancels, so nothing is opened and the draft stays.
    f.prompts.answer(Prompts::Cancel).cancel(ScriptedPrompts::Kind::SaveFile);
    actionNamed(w, "FileOpenItem")->trigger();
    QCOMPARE(f.prompts.asked().at(0).text, QStringLiteral("  Haluatko avata tallentamatta edellistä?"));
    QCOMPARE(f.prompts.asked().at(0).caption, QStringLiteral("!"));
    QCOMPARE(f.prompts.asked().at(1).kind, ScriptedPrompts::Kind::SaveFile);
    QCOMPARE(w->editor().Text(), QStringLiteral("luonnos"));
    // No scripted answer is left over, so both prompts were really asked, in this order.
    QCOMPARE(f.prompts.pending(), 0);
}

void TestFileCommands::openKeepsPathCaseForWriting()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    QDir(f.dir.path()).mkdir(QStringLiteral("Kansio"));
    QString path = f.tempPath(QStringLiteral("Kansio/Etusivu.HTM"));
    writeFile(path, "<HTML>\r\n");
    f.prompts.openFile(path);
    actionNamed(w, "FileOpenItem")->trigger();
    // The document's name is stored in lower case, while the tab shows "Etusivu.htm" and the
    // open-files row keeps the path as written.
    QCOMPARE(w->Documents[0].FileName, path.toLower());
    QCOMPARE(w->TabSet1->tabText(0), QStringLiteral("Etusivu.htm"));
    QCOMPARE(w->CurrentRow(), path);
    typeInEditor(w, QStringLiteral("x"));
    w->SaveDocument();
    QCOMPARE(fileBytes(path), QByteArray("x<HTML>\r\n"));
    // The typed "x" lands at caret 0, before the loaded text. Saving goes to the path as written,
    // so no second, lower-case file appears beside it.
    QVERIFY(!QFile::exists(path.toLower()));
}

void TestFileCommands::longNameTabCaption()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    QString path = f.tempPath(QStringLiteral("hyvin_pitka_tiedostonimi.htm"));
    writeFile(path, "x");
    w->OpenSelectedFile(path);
    // The caption is cut to 20 characters, "Hyvin_pitka_tiedosto", with a capital first letter;
    // the window title uses the same short form.
    QCOMPARE(w->TabSet1->tabText(0), QStringLiteral("Hyvin_pitka_tiedosto"));
    typeInEditor(w, QStringLiteral("y"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Zentrel light - Hyvin_pitka_tiedosto"));
}

void TestFileCommands::loadThenSaveIsByteIdentical_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved");
    QByteArray high;
    // The loop collects the bytes 0x80 to 0xA0 except five that Windows-1252 leaves without a
    // character, so every byte in the row can be read and written back as itself.
    for (int c = 0x80; c <= 0xA0; ++c)
        if (c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D)
            high.append(char(c));
    QTest::newRow("crlf") << QByteArray("<P>a</P>\r\n<P>b</P>\r\n") << QByteArray("<P>a</P>\r\n<P>b</P>\r\n");
    // Bare LF line ends are not kept; each is written back as CR LF.
    QTest::newRow("lf") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
    // Windows-1252 text is written back in it, one byte per character, not turned into UTF-8.
    QTest::newRow("windows-1252") << (QByteArray("p\xE4iv\xE4 ") + high + "\r\n")
                                  << (QByteArray("p\xE4iv\xE4 ") + high + "\r\n");
    // A file that starts with a UTF-8 BOM keeps its BOM.
    QTest::newRow("utf-8 with bom") << QByteArray("\xEF\xBB\xBF<P>\xC3\xB6</P>\r\n")
                                    << QByteArray("\xEF\xBB\xBF<P>\xC3\xB6</P>\r\n");
}

void TestFileCommands::loadThenSaveIsByteIdentical()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);
    AppFixture f;
    TMainForm *w = mainForm(f);
    QString path = f.tempPath(QStringLiteral("sivu.htm"));
    writeFile(path, bytes);
    f.prompts.openFile(path);
    w->OpenWithDialog();
    w->SaveDocument();
    QCOMPARE(fileBytes(path), saved);
}

void TestFileCommands::failedSaveKeepsOldFileAndModified_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // The write fails in two ways: the target is an existing folder, or a part of its path is the
    // regular file vanha.htm, reported as ENOTDIR. The expected text comes from FileErrorText, so
    // it matches the program's wording.
    QTest::newRow("target is a folder") << QStringLiteral("folder") << FileErrorText::isFolder();
    QTest::newRow("parent is a file") << QStringLiteral("parentfile")
                                      << FileErrorText::reason(ENOTDIR);
}

void TestFileCommands::failedSaveKeepsOldFileAndModified()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    AppFixture f;
    TMainForm *w = mainForm(f);
    QString original = f.tempPath(QStringLiteral("vanha.htm"));
    writeFile(original, "vanha\r\n");
    w->OpenSelectedFile(original);
    typeInEditor(w, QStringLiteral("uusi "));
    QString target;
    if (kind == QLatin1String("folder")) {
        target = f.tempPath(QStringLiteral("kansio.htm"));
        QDir().mkdir(target);
    } else {
        target = f.tempPath(QStringLiteral("vanha.htm/alla.htm"));
    }
    // The path answers the save-as dialog, and Ok dismisses the error message.
    f.prompts.saveFile(target).answer(Prompts::Ok);
    w->SaveDocumentAs();
    // The message says why on its second line.
    QCOMPARE(f.prompts.messages().size(), 1);
    const QStringList lines = f.prompts.messages().first().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("Virhe kirjoitettaessa tietoa"));
    QVERIFY(!reason.isEmpty());
    QCOMPARE(lines[1], reason);
    QCOMPARE(f.prompts.asked().last().icon, Prompts::Icon::Error);
    // After a failed save-as the document stays modified, the old file keeps its bytes, and the
    // name is not switched to the failed target.
    QVERIFY(w->Documents[0].Modified());
    QCOMPARE(fileBytes(original), QByteArray("vanha\r\n"));
    // The document keeps its old name, so the next save goes to the old file.
    QCOMPARE(w->CurrentRow(), original);
    w->SaveDocument();
    // "uusi " was typed at caret 0, before "vanha\r\n".
    QCOMPARE(fileBytes(original), QByteArray("uusi vanha\r\n"));
}

void TestFileCommands::unreadableFileLeavesDocument()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    typeInEditor(w, QStringLiteral("jää"));
    // Three prompts are scripted in order: an Ok, the folder as the file to open, and an Ok for
    // the read error. The failed read leaves the typed text and the untitled name.
    f.prompts.answer(Prompts::Ok).openFile(f.dir.path()).answer(Prompts::Ok);
    w->OpenWithDialog();
    QCOMPARE(f.prompts.messages().last(), FileErrorText::readMessage(FileErrorText::isFolder()));
    QCOMPARE(w->editor().Text(), QStringLiteral("jää"));
    QCOMPARE(w->Documents[0].FileName, QStringLiteral("Nimetön"));
}

void TestFileCommands::unencodableCharacterAsksBeforeUtf8()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    QString path = f.tempPath(QStringLiteral("vanha.htm"));
    writeFile(path, "caf\xE9\r\n");
    w->OpenSelectedFile(path);
    w->editor().setSelText(QStringLiteral("日本 "));
    f.prompts.answer(Prompts::Cancel);
    // Cancel on the question leaves the file as it was. Ok rewrites the whole file in UTF-8, with
    // the byte E9 coming back as é, C3 A9, and no BOM in front.
    w->SaveDocument();
    QCOMPARE(fileBytes(path), QByteArray("caf\xE9\r\n"));
    f.prompts.answer(Prompts::Ok);
    w->SaveDocument();
    QCOMPARE(fileBytes(path), QByteArray("\xE6\x97\xA5\xE6\x9C\xAC caf\xC3\xA9\r\n"));
}

void TestFileCommands::openInNewTabWhenFull()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    QString path = f.tempPath(QStringLiteral("a.htm"));
    writeFile(path, "A");
    w->OpenSelectedFileInNewTab(path);
    QCOMPARE(w->TabSet1->count(), 2);
    QCOMPARE(w->editor().Text(), QStringLiteral("A"));
    // The empty loop adds tabs until NewDocument refuses at the limit.
    while (w->NewDocument()) {
    }
    w->editor().setText(QStringLiteral("viimeinen"));
    f.prompts.answer(Prompts::Ok);
    w->OpenSelectedFileInNewTab(path);
    // Opening in a new tab when full shows one message, dismissed by the Ok, and leaves the last
    // tab's text in place; opening a generated site is refused the same way.
    QCOMPARE(f.prompts.asked().size(), 1);
    QCOMPARE(w->editor().Text(), QStringLiteral("viimeinen"));
    f.prompts.answer(Prompts::Ok);
    w->OpenGeneratedSite(f.dir.path());
    QCOMPARE(f.prompts.asked().size(), 2);
    QCOMPARE(w->editor().Text(), QStringLiteral("viimeinen"));
}

void TestFileCommands::filesNamedAtStartOpenOnTabs()
{
    AppFixture f(false);
    TMainForm *w = mainForm(f);
    const QString first = f.tempPath(QStringLiteral("Eka.htm"));
    const QString second = f.tempPath(QStringLiteral("toka.htm"));
    writeFile(first, "eka");
    writeFile(second, "toka");
    // Relative names are taken from the current folder, as a shell gives them.
    const QString previous = QDir::currentPath();
    // The folder is changed before openAtStart and restored only after the events are processed,
    // so the relative name is resolved against the fixture folder whenever the opening runs.
    QDir::setCurrent(f.dir.path());
    f.windows->openAtStart({QStringLiteral("Eka.htm"), f.tempPath(QStringLiteral("puuttuu.htm")),
                            second});
    f.prompts.answer(Prompts::Ok);
    QCoreApplication::processEvents();
    QDir::setCurrent(previous);
    // The missing one says why; the others are on tabs of their own after the untitled one.
    QCOMPARE(f.prompts.messages().size(), 1);
    QVERIFY(f.prompts.messages().first().startsWith(QStringLiteral("Virhe luettaessa tietoa")));
    // The untitled tab stays at 0, the two files follow in the order given, and the last one
    // opened is current; their names are stored in lower case.
    QCOMPARE(w->TabSet1->count(), 3);
    QCOMPARE(w->editor().Text(), QStringLiteral("toka"));
    QCOMPARE(w->Documents[1].FileName, first.toLower());
    QCOMPARE(w->Documents[2].FileName, second.toLower());
}

void TestFileCommands::refreshFileMenuDisablesSave()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    QString path = f.tempPath(QStringLiteral("a.htm"));
    writeFile(path, "A");
    w->OpenSelectedFile(path);
    w->SaveDocument();
    // After the save, showing the File menu recomputes the items: with nothing unsaved the save
    // items, ToolButton17 and the preview are all disabled.
    QVERIFY(actionNamed(w, "ToolButton17")->isEnabled());
    emit w->FileMenu->aboutToShow();
    QVERIFY(!actionNamed(w, "FileSaveItem")->isEnabled());
    QVERIFY(!actionNamed(w, "ToolButton4")->isEnabled());
    QVERIFY(!actionNamed(w, "ToolButton17")->isEnabled());
    QVERIFY(!actionNamed(w, "Esikatseleselaimessa1")->isEnabled());
    // Typing enables ToolButton4 at once, while FileSaveItem waits for the next time the menu is
    // shown.
    typeInEditor(w, QStringLiteral("b"));
    QVERIFY(actionNamed(w, "ToolButton4")->isEnabled());
    emit w->FileMenu->aboutToShow();
    QVERIFY(actionNamed(w, "FileSaveItem")->isEnabled());
}

void TestFileCommands::newButtonRepeatsLastKind()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    actionNamed(w, "UusiHTMLdokumentti3")->trigger();
    QCOMPARE(w->TabSet1->count(), 2);
    QVERIFY(w->editor().Text().startsWith(QStringLiteral("<HTML>")));
    // After an HTML document, ToolButton1 carries imageIndex 18 and makes another HTML document.
    QCOMPARE(actionNamed(w, "ToolButton1")->property("imageIndex").toInt(), 18);
    actionNamed(w, "ToolButton1")->trigger();
    QVERIFY(w->editor().Text().startsWith(QStringLiteral("<HTML>")));
    actionNamed(w, "Uusityhjdokumentti1")->trigger();
    QCOMPARE(w->editor().Text(), QString());
    actionNamed(w, "ToolButton20")->trigger();
    // After an empty document is chosen, ToolButton20 makes another empty one; the first tab plus
    // four new ones gives five.
    QCOMPARE(w->TabSet1->count(), 5);
    QCOMPARE(w->editor().Text(), QString());
}

void TestFileCommands::previewInChosenBrowser()
{
    AppFixture f;
    TMainForm *w = mainForm(f);
    QString path = f.tempPath(QStringLiteral("oma sivu.htm"));
    writeFile(path, "A");
    w->OpenSelectedFile(path);
    w->SaveDocument();
    // The browser chosen by the menu item is the program launched, and the path, space included,
    // is passed as one argument.
    actionNamed(w, "NetscapeNavigator1")->trigger();
    actionNamed(w, "Esikatseleselaimessa1")->trigger();
    QCOMPARE(f.launcher.calls.size(), 1);
    QCOMPARE(f.launcher.calls[0].program, QStringLiteral("/usr/bin/chromium"));
    QCOMPARE(f.launcher.calls[0].arguments, QStringList{path});
}

void TestFileCommands::printToPdfMatchesText()
{
    // The PDF is read back with the external pdftotext tool, so the test is skipped where that
    // tool is missing.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    AppFixture f;
    TMainForm *w = mainForm(f);
    typeInEditor(w, QStringLiteral("Ensimmainen rivi"));
    QTest::keyClick(w->ColorMemo1, Qt::Key_Return);
    typeInEditor(w, QStringLiteral("Toinen rivi <B>"));
    QString pdf = f.tempPath(QStringLiteral("tuloste.pdf"));
    f.prompts.printToPdf(pdf);
    actionNamed(w, "FilePrintItem")->trigger();
    QProcess p;
    // "-layout" keeps the page's line layout and "-" sends the text to standard output. "<B>" must
    // come out as literal text, and the first line must come before the second.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(30000));
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(text.contains(QStringLiteral("Ensimmainen rivi")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Toinen rivi <B>")), qPrintable(text));
    QVERIFY(text.indexOf(QStringLiteral("Ensimmainen")) < text.indexOf(QStringLiteral("Toinen")));
}

// QTEST_MAIN supplies main and runs each private slot of TestFileCommands in turn.
QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
