/*
 * Tests SettingsFile, which keeps a working copy of a settings file as a list of text lines.
 * load() reads the file or, when it is missing, writes the built-in defaults, and reports which of
 * these happened. Readers and setters for lines, numbers and colours work on that copy, and save()
 * writes it back. Each test builds a file in a QTemporaryDir, runs a SettingsFile over it, and
 * compares both the lines held in memory and the raw bytes on disk. A second SettingsFile on the
 * same path then shows that what was saved reads back the same.
 */
#include "settings/settingsfile.h"

#include "libraryreference.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The default file written out from the product's tables, lines 0 to 474.
QStringList referenceDefaults(const QString &home)
{
    // Entries 0 to 65, whose positions typedReaders relies on: index 26 is "147", 36 is "MS Sans
    // Serif", 40 is "-4", 42 is "Max", 48 is "clWhite" and 65 is "226".
    QStringList l = {
        "<B></B>", "4", "<U></U>", "4", "<I></I>", "4", "<HR>", "0", "<BR>", "0",
        "<CENTER></CENTER>", "9", "<IMG SRC=\"\">", "2", "<A HREF=\"http://\"></A>", "6",
        "<PRE></PRE>", "6", "<H1></H1>", "5", "<FONT SIZE=\"\">", "2", "<FONT FACE=\"\">", "2",
        "1", "1", "147", "274", "1", "0", "131", "18", "171", "350", "1", "1",
        "MS Sans Serif", "8", "1032", "748", "-4", "-4", "Max",
        "697", "612", "68", "150", "Min", "clWhite", "clBlack",
        "/usr/bin/xdg-open", "/usr/bin/chromium", "Oletusselain", "Chromium", "1",
        home + "/", "6", "0", "1", "896", "649", "46", "204", "Max", "<B></B>", "226",
    };
    // Guards the count so that the library lines appended next start at index 66.
    Q_ASSERT(l.size() == 66);
    l << LibraryReference::lines();
    // Closing entries after the library lines; the one before the last, clGray, is what color(473)
    // reads in typedReaders.
    l << QString(100, u'+') << "0"
      << "clSilver" << "clGreen" << "clOlive" << "clMaroon" << "clRed" << "clGray"
      << "Zentrel light HTML-editorin asetustiedosto.";
    return l;
}

// Returns a marker rather than empty bytes when the file cannot be opened, so an expected empty
// file cannot match a missing one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

// Truncate makes each call replace the whole file, so a shorter byte array leaves no older tail
// behind.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TstSettingsFile : public QObject
{
    Q_OBJECT
private slots:
    void firstStartWritesDefaults();
    void existingFileIsRead();
    void lineBreaks_data();
    void lineBreaks();
    void encodings_data();
    void encodings();
    void shortFileStaysShort();
    void valuesCannotBreakLines();
    void typedReaders();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void unreadableFileIsNotReplaced();
    void restoreDefaults();
    void symlinkKeepsPointingAtTarget();
};

void TstSettingsFile::firstStartWritesDefaults()
{
    QTemporaryDir tmp;
    // The config folders do not exist yet, so load() has to create the parent folders before it
    // can write the defaults.
    const QString path = tmp.filePath("config/zentrel/Zentrel_data.dat");
    SettingsFile sf(path, QStringLiteral("/home/tester"));
    QCOMPARE(sf.load(), SettingsFile::LoadResult::DefaultsWritten);

    const QByteArray bytes = readAll(path);
    QVERIFY(bytes.endsWith("\r\n"));
    // 477 lines in all, each ended by CR LF.
    QCOMPARE(bytes.count("\r\n"), 477);
    QCOMPARE(bytes.count('\n'), 477);   // no bare LF
    QCOMPARE(bytes.count('\r'), 477);   // no bare CR
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    QVERIFY(!utf8.hasError());

    // The final CR LF leaves one empty piece after the split; it is removed so the list holds
    // exactly the file's lines.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.size(), 477);
    // Every table entry must match the line at its position; the message names the first index
    // that differs.
    const QStringList expected = referenceDefaults(QStringLiteral("/home/tester"));
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(lines.at(i) == expected.at(i), qPrintable(QStringLiteral("line %1: '%2'").arg(i).arg(lines.at(i))));
    // These two lines are not compared literally: the version line must carry text after its
    // 28-character prefix, and the next line must hold an @.
    QVERIFY(lines.at(475).startsWith(QStringLiteral("Uusin Zentrel light versio: ")));
    QVERIFY(lines.at(475).size() > 28);
    QVERIFY(lines.at(476).startsWith(QStringLiteral("e-mail: ")));
    QVERIFY(lines.at(476).contains(u'@'));
    // What load() wrote and what it keeps in memory are the same list.
    QCOMPARE(sf.lines(), lines);
}

void TstSettingsFile::existingFileIsRead()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("Zentrel_data.dat");
    // An existing file, however short, is taken as it is and not filled up with defaults.
    writeBytes(path, "<EM></EM>\r\n0\r\n");
    SettingsFile sf(path);
    QCOMPARE(sf.load(), SettingsFile::LoadResult::Read);
    QCOMPARE(sf.lines(), QStringList({"<EM></EM>", "0"}));
    // Loading alone must not rewrite the file.
    QCOMPARE(readAll(path), QByteArray("<EM></EM>\r\n0\r\n"));
}

void TstSettingsFile::lineBreaks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // CR LF, a lone LF and a lone CR each end a line; a break at the very end adds no empty line,
    // while an empty line before it is kept.
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("no final break") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("empty last line") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
    // LF followed by CR is not a pair, so it counts as two breaks with an empty line between them.
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    // An empty file still counts as read, with no lines.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    // Spaces are kept as they are, not trimmed.
    QTest::newRow("one space") << QByteArray(" \r\n") << QStringList{" "};
}

void TstSettingsFile::lineBreaks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QTemporaryDir tmp;
    const QString path = tmp.filePath("s.dat");
    writeBytes(path, bytes);
    SettingsFile sf(path);
    QCOMPARE(sf.load(), SettingsFile::LoadResult::Read);
    QCOMPARE(sf.lines(), lines);

    // Saved back: every line ends in CR LF, nothing added or lost.
    QVERIFY(sf.save());
    // Expected bytes are rebuilt from the lines, so a lost final line or a missing break shows up
    // as a difference.
    QByteArray expected;
    for (const QString &l : lines)
        expected += l.toUtf8() + "\r\n";
    QCOMPARE(readAll(path), expected);
}

void TstSettingsFile::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("savedAsRead");
    // Not valid UTF-8, so the whole file is taken as Windows-1252, including 0x80 to 0x9F; saving
    // writes UTF-8, so the bytes change and savedAsRead is false.
    QTest::newRow("windows-1252") << QByteArray("Sis\xe4lt\xf6\r\n\x80 \x9f \xa0\r\n")
                                  << QStringList{QString::fromUtf8("Sisältö"),
                                                 QString::fromUtf8("€ Ÿ \u00a0")}
                                  << false;
    QTest::newRow("utf-8") << QByteArray("Sis\xc3\xa4lt\xc3\xb6\r\n")
                           << QStringList{QString::fromUtf8("Sisältö")} << true;
    // Only the first byte-order mark is dropped; the second becomes U+FEFF at the start of the
    // line, and since the saved bytes must match, save() writes a mark in front again.
    QTest::newRow("byte-order mark stripped once")
        << QByteArray("\xef\xbb\xbf\xef\xbb\xbf" "a\r\n")
        << QStringList{QString(QChar(0xFEFF)) + u'a'} << true;
    // A pasted Windows-1252 letter in a UTF-8 file: the other letters stay right and the
    // stray byte is written back as it was.
    QTest::newRow("utf-8 with a stray byte") << QByteArray("Sis\xc3\xa4lt\xc3\xb6 \xe4\r\n")
                                             << QStringList{QString::fromUtf8("Sisältö ") + QChar(0xDCE4)}
                                             << true;
}

void TstSettingsFile::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(bool, savedAsRead);
    QTemporaryDir tmp;
    const QString path = tmp.filePath("s.dat");
    writeBytes(path, bytes);
    SettingsFile sf(path);
    // The load result is not checked here; only the decoded lines matter.
    sf.load();
    QCOMPARE(sf.lines(), lines);

    // Written as UTF-8 and read back the same.
    QVERIFY(sf.save());
    // A fresh object reads what save() wrote, so the check covers writing and decoding together.
    SettingsFile again(path);
    again.load();
    QCOMPARE(again.lines(), lines);
    // Only rows whose input was already UTF-8 reproduce their bytes exactly.
    if (savedAsRead)
        QCOMPARE(readAll(path), bytes);
}

void TstSettingsFile::shortFileStaysShort()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("s.dat");
    QByteArray bytes;
    // Thirty lines, indices 0 to 29, far fewer than the default table.
    for (int i = 0; i < 30; ++i)
        bytes += QByteArray::number(i) + "\r\n";
    writeBytes(path, bytes);

    SettingsFile sf(path);
    sf.load();
    // Setters refuse any index outside the loaded lines instead of extending the file; indices 468
    // and 48 exist only in the default table.
    QVERIFY(!sf.setLine(30, "x"));
    QVERIFY(!sf.setLine(468, "clRed"));
    QVERIFY(!sf.setColor(48, Colors::clRed));
    QVERIFY(!sf.setLine(-1, "x"));
    // The last existing index is accepted.
    QVERIFY(sf.setNumber(29, 7));
    // Reading outside the lines gives an empty string rather than failing.
    QCOMPARE(sf.line(468), QString());
    QCOMPARE(sf.line(-1), QString());
    QVERIFY(sf.save());

    SettingsFile again(path);
    again.load();
    QCOMPARE(again.lineCount(), 30);
    QCOMPARE(again.line(29), QStringLiteral("7"));
    QCOMPARE(again.line(28), QStringLiteral("28"));
}

void TstSettingsFile::valuesCannotBreakLines()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("s.dat");
    writeBytes(path, "a\r\nb\r\nc\r\n");
    SettingsFile sf(path);
    sf.load();
    // setLine still reports success for a value that contains breaks.
    QVERIFY(sf.setLine(0, QStringLiteral("x\r\ny\nz")));
    sf.setLines({QStringLiteral("p\nq"), QStringLiteral("r")});
    // U+2029 counts as a break too and becomes a single space.
    sf.setLine(1, QStringLiteral("s") + QChar(0x2029) + QStringLiteral("t"));
    QVERIFY(sf.save());
    SettingsFile again(path);
    again.load();
    QCOMPARE(again.lines(), QStringList({"p q", "s t"}));

    // The raw-text page hands its text over whole: its own line breaks count.
    sf.setText(QStringLiteral("a\r\nb") + QChar(0x2029) + QStringLiteral("c\n"));
    QCOMPARE(sf.lines(), QStringList({"a", "b", "c"}));
}

void TstSettingsFile::typedReaders()
{
    QTemporaryDir tmp;
    // No file exists at this path, so load() writes the defaults and the readers below see the
    // default table.
    SettingsFile sf(tmp.filePath("s.dat"));
    sf.load();
    QCOMPARE(sf.number(26), std::optional<int>(147));
    QCOMPARE(sf.number(40), std::optional<int>(-4));
    QCOMPARE(sf.color(48), std::optional<TColor>(Colors::clWhite));
    QCOMPARE(sf.color(473), std::optional<TColor>(Colors::clGray));

    // A line that holds no number, or does not exist, fails with the standard message.
    QVERIFY(!sf.number(36));
    // The message quotes the line's text as it stands.
    QCOMPARE(sf.invalidNumberMessage(36),
             QStringLiteral("'MS Sans Serif' ei ole kelvollinen kokonaislukuarvo"));
    // Index 1065 lies past the end; its message, like the one for 1000, quotes an empty string.
    QVERIFY(!sf.number(65 + 1000));
    QCOMPARE(sf.invalidNumberMessage(1000), QStringLiteral("'' ei ole kelvollinen kokonaislukuarvo"));
    // A blank line is not a number either.
    QVERIFY(sf.setLine(65, QStringLiteral(" ")));
    QVERIFY(!sf.number(65));
    // Index 42 holds "Max", which is not a colour.
    QVERIFY(!sf.color(42));

    // A colour without a name is written as $ plus eight hex digits; a named one, such as
    // clWindowText, is written by its name.
    QVERIFY(sf.setColor(48, 0x00123456));
    QCOMPARE(sf.line(48), QStringLiteral("$00123456"));
    QVERIFY(sf.setColor(49, Colors::clWindowText));
    QCOMPARE(sf.line(49), QStringLiteral("clWindowText"));
}

void TstSettingsFile::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("parent is a file") << "parent-file";
    QTest::newRow("target is a folder") << "target-dir";
    QTest::newRow("folder not writable") << "read-only";
}

void TstSettingsFile::failedSaveKeepsOldFile()
{
    QFETCH(QString, kind);
    QTemporaryDir tmp;
    const QString oldPath = tmp.filePath("old.dat");
    // Non-UTF-8 bytes, which any rewrite by save() in UTF-8 would change.
    const QByteArray oldBytes("Sis\xe4lt\xf6\r\nvanha\r\n");
    writeBytes(oldPath, oldBytes);

    QString path;
    if (kind == "parent-file") {
        // old.dat is a regular file, so the target's parent folder can neither exist nor be made.
        path = oldPath + "/Zentrel_data.dat";
    } else if (kind == "target-dir") {
        path = tmp.filePath("dir.dat");
        // A folder with content sits where the file should go; save() must neither delete nor
        // replace it.
        QVERIFY(QDir().mkpath(path + "/inside"));
    } else {
        // Permissions do not stop root, so this case is skipped there.
        if (geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        QVERIFY(QDir().mkpath(tmp.filePath("ro")));
        path = tmp.filePath("ro/Zentrel_data.dat");
        writeBytes(path, oldBytes);
        // Read and search only: the old file can be read, but nothing in the folder can be
        // created, renamed or removed.
        QFile::setPermissions(tmp.filePath("ro"), QFile::ReadOwner | QFile::ExeOwner);
    }
    // Folder contents before the save, so that afterwards it can be shown that no temporary file
    // was left.
    const QStringList before = QDir(QFileInfo(path).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden);

    SettingsFile sf(path);
    // No load(): the working copy holds only these two lines.
    sf.setLines({QStringLiteral("uusi"), QStringLiteral("12")});
    QString error;
    // save() reports failure both by its result and through the error text.
    QVERIFY(!sf.save(&error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(sf.lines(), QStringList({"uusi", "12"}));   // the working copy keeps the changes

    QCOMPARE(readAll(oldPath), oldBytes);
    if (kind == "target-dir") {
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(QFileInfo::exists(path + "/inside"));
    }
    if (kind == "read-only") {
        QCOMPARE(readAll(path), oldBytes);
        // Write permission is given back so QTemporaryDir can remove the folder.
        QFile::setPermissions(tmp.filePath("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // No temporary file left behind.
    if (QFileInfo(path).absoluteDir().exists())
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden), before);
}

void TstSettingsFile::unreadableFileIsNotReplaced()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("Zentrel_data.dat");
    // A folder stands in the file's place.
    QVERIFY(QDir().mkpath(path));
    SettingsFile sf(path, QStringLiteral("/home/tester"));
    // An existing path that cannot be read gives Unreadable; the defaults are used in memory but
    // are not written over it.
    QCOMPARE(sf.load(), SettingsFile::LoadResult::Unreadable);
    QCOMPARE(sf.lines(), sf.defaultLines());
    QVERIFY(QFileInfo(path).isDir());

    // A named pipe is refused at once instead of waiting for a writer.
    const QString pipe = tmp.filePath("pipe.dat");
    // mkfifo returns 0 on success; the pipe is created with mode 0600.
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    SettingsFile piped(pipe);
    QCOMPARE(piped.load(), SettingsFile::LoadResult::Unreadable);
    QCOMPARE(piped.lines(), piped.defaultLines());

    // Root can read a file that has no permissions, so this part runs only for other users.
    if (geteuid() != 0) {
        const QString locked = tmp.filePath("locked.dat");
        writeBytes(locked, "oma\r\n");
        // No permission bits at all, so opening fails.
        QFile::setPermissions(locked, QFile::Permissions());
        SettingsFile other(locked);
        QCOMPARE(other.load(), SettingsFile::LoadResult::Unreadable);
        // Access is restored only to show that the content was left as it was.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(readAll(locked), QByteArray("oma\r\n"));
    }

    // No file and no place to write one: the defaults are used all the same.
    writeBytes(tmp.filePath("plain"), "x");
    // The parent "plain" is a regular file, so nothing can be written there, yet load() still
    // fills the copy with all 477 default lines.
    SettingsFile nowhere(tmp.filePath("plain/Zentrel_data.dat"));
    QCOMPARE(nowhere.load(), SettingsFile::LoadResult::DefaultsNotWritten);
    QCOMPARE(nowhere.lineCount(), 477);
}

void TstSettingsFile::restoreDefaults()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("s.dat");
    // A one-line file, so 477 lines afterwards can only have come from the defaults.
    writeBytes(path, "vanha\r\n");
    SettingsFile sf(path, QStringLiteral("/home/tester"));
    sf.load();
    // restoreDefaults() replaces the working copy and also writes it to disk, as the fresh object
    // below reads the same lines back.
    QVERIFY(sf.restoreDefaults());
    QCOMPARE(sf.lineCount(), 477);
    QCOMPARE(sf.line(26), QStringLiteral("147"));
    SettingsFile again(path, QStringLiteral("/home/tester"));
    QCOMPARE(again.load(), SettingsFile::LoadResult::Read);
    QCOMPARE(again.lines(), sf.lines());
}

void TstSettingsFile::symlinkKeepsPointingAtTarget()
{
    QTemporaryDir tmp;
    const QString target = tmp.filePath("real.dat");
    const QString link = tmp.filePath("Zentrel_data.dat");
    writeBytes(target, "a\r\n");
    // link becomes a symbolic link to target.
    QVERIFY(QFile::link(target, link));
    SettingsFile sf(link);
    sf.load();
    sf.setLine(0, "b");
    QVERIFY(sf.save());
    // save() writes through the link: the link remains, and the new content lands in the target
    // file.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(target), QByteArray("b\r\n"));
}

QTEST_GUILESS_MAIN(TstSettingsFile)
#include "tst_settingsfile.moc"
