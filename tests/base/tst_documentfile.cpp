// Loading and saving document files: encodings, stray bytes, line breaks, failed saves,
// files that are not regular files, owners and hard links.
#include "base/documentfile.h"
#include "base/fileerrortext.h"
#include "base/textpieces.h"
#include "base/textpositions.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>

#include <memory>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Reads raw bytes with no decoding, so tests compare exactly what save wrote.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Writes raw bytes with no line-break or encoding change, to set up a file as another program
// would leave it; QVERIFY here returns from this helper only, and the calling test goes on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Hidden and system entries are included, so a temporary copy left beside the document, even a
// dot-named one, shows up in the comparison.
QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Runs body in a child process and returns its exit code; -1 when it did not exit.
template<typename Body>
int inChild(Body body)
{
    // The child is a copy of this process, so body sees the same captured values; limits, signal
    // settings and user ids it changes stay in the child.
    pid_t pid = fork();
    // _exit skips exit handlers and stdio flushing, so the copied test framework state reports
    // nothing a second time.
    if (pid == 0)
        _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal, such as SIGXFSZ when a file size limit is passed and that signal
    // is not ignored, gives -1, which no test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// An old Windows-1252 page: every letter ä and ö is a stray byte for UTF-8.
QByteArray finnishWindows1252Page()
{
    // Every high byte here is followed by an ASCII letter or another high byte, never forming a
    // well-formed UTF-8 sequence, so only stray bytes are counted and the page decodes as
    // Windows-1252.
    return QByteArray("<P>T\xE4m\xE4 on vanha sivu. H\xE4meenlinnan k\xE4vij\xE4t "
                      "l\xF6yt\xE4v\xE4t t\xE4\xE4lt\xE4 my\xF6s s\xE4\xE4tiedot.</P>\r\n");
}

QByteArray allWindows1252High()
{
    QByteArray b;
    // 0x80 through 0xA0 is 33 values; leaving out the five skipped ones gives 28 bytes in
    // ascending order.
    for (int c = 0x80; c <= 0xA0; ++c)
        if (c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D)
            b.append(char(c));
    return b;
}

// A text over several pieces of the saving work: a CR LF pair across the first border
// (one long line up to it), then the unit over and over, and a last line without a break.
QString severalPieces(const QString &unit)
{
    // The CR appended next lands at index 1 048 575, the last of the first 2^20 characters, and
    // its LF at index 1 048 576.
    QString text(1'048'575, QLatin1Char('x'));
    text += QLatin1String("\r\n");
    // Units are appended whole, so the length stops at the first size of 4 500 000 characters or
    // more.
    while (text.size() < 4'500'000)
        text += unit;
    // The final line has no break, so the CR LF that saving adds at the end comes after the last
    // piece.
    return text + QStringLiteral("loppu");
}

} // namespace

// Each _data slot fills a table whose rows are run one by one through the slot of the same name
// without the suffix.
class TestDocumentFile : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void detectsEncoding_data();
    void detectsEncoding();
    void oddBytesSurvive();
    void strayBytesSurviveEditing();
    void strayByteInAnotherEncoding();
    void unencodableCharacterIsRefused();
    void progressSavesTheSameBytes_data();
    void progressSavesTheSameBytes();
    void withdrawnPiecesWriteNothing();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void fileSizeLimitKeepsOldFile_data();
    void fileSizeLimitKeepsOldFile();
    void symlinkKeepsPointingAtTarget();
    void ownerAndGroupKept_data();
    void ownerAndGroupKept();
    void hardLinkSeesNewText();
    void hardLinkKeepsOldTextOnFailure();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void missingFileFailsToLoad();
};

// Rows give bytes on disk before and bytes expected after a load and an unchanged save; saving
// writes each break as CR LF and ends the text with one, so LF and unterminated rows grow while CR
// LF rows come back unchanged.
void TestDocumentFile::roundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("crlf") << QByteArray("<HTML>\r\n<BODY>\r\n</HTML>\r\n")
                          << QByteArray("<HTML>\r\n<BODY>\r\n</HTML>\r\n");
    QTest::newRow("lf becomes crlf") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
    QTest::newRow("no final break gains one") << QByteArray("a\r\nb") << QByteArray("a\r\nb\r\n");
    QTest::newRow("windows-1252 high bytes")
        << (QByteArray("caf\xE9 ") + allWindows1252High() + "\r\n")
        << (QByteArray("caf\xE9 ") + allWindows1252High() + "\r\n");
    // The BOM is not part of the loaded text; it returns because load reports Utf8Bom and save
    // writes the mark again.
    QTest::newRow("utf-8 with bom") << QByteArray("\xEF\xBB\xBF\xC3\xA4iti\r\n")
                                    << QByteArray("\xEF\xBB\xBF\xC3\xA4iti\r\n");
    // Only the first BOM is taken as the mark; the second stays in the text as a character and is
    // written back as its three bytes.
    QTest::newRow("bom kept as text after the first")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\r\n") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\r\n");
    QTest::newRow("no-break space in utf-8") << QByteArray("a\xC2\xA0" "b\r\n")
                                             << QByteArray("a\xC2\xA0" "b\r\n");
    // Stray bytes in UTF-8 come back exactly as they were.
    QTest::newRow("utf-8 with a pasted windows-1252 letter")
        << QByteArray("<P>P\xC3\xA4iv\xC3\xA4\xC3\xA4 t\xE4n\xC3\xA4\xC3\xA4n</P>\r\n")
        << QByteArray("<P>P\xC3\xA4iv\xC3\xA4\xC3\xA4 t\xE4n\xC3\xA4\xC3\xA4n</P>\r\n");
    QTest::newRow("bom with an invalid byte")
        << QByteArray("\xEF\xBB\xBF\xC3\xA4\xFF\xC3\xB6\r\n") << QByteArray("\xEF\xBB\xBF\xC3\xA4\xFF\xC3\xB6\r\n");
    QTest::newRow("bom, second bom and an invalid byte")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\x80\r\n") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\x80\r\n");
    // The last two bytes start a three-byte sequence that never ends; each is kept as a stray
    // byte, and the added CR LF follows them.
    QTest::newRow("sequence cut at the end")
        << QByteArray("\xC3\xA4\xC3\xB6\r\n\xE2\x82") << QByteArray("\xC3\xA4\xC3\xB6\r\n\xE2\x82\r\n");
    // These sequences are ill-formed UTF-8, as the row name says; their bytes must still come back
    // one for one.
    QTest::newRow("encoded surrogate, overlong and too high")
        << QByteArray("\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4 \xED\xA0\x80 \xC0\xAF \xF4\x90\x80\x80\r\n")
        << QByteArray("\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4 \xED\xA0\x80 \xC0\xAF \xF4\x90\x80\x80\r\n");
    // The four-byte sequence is complete, so only the byte after it is stray; the decoder must not
    // take it into the character.
    QTest::newRow("stray byte after a four-byte character")
        << QByteArray("\xF0\x9F\x92\x80\x80\r\n") << QByteArray("\xF0\x9F\x92\x80\x80\r\n");
    QTest::newRow("windows-1252 finnish page") << finnishWindows1252Page() << finnishWindows1252Page();
}

// One decode and one encode pass with unchanged text: the compared bytes are the whole effect of
// that pass.
void TestDocumentFile::roundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Sivu.htm"));
    writeAll(path, bytes);
    DocumentFile::Loaded loaded = DocumentFile::load(path);
    QVERIFY(loaded.ok);
    // Saving with loaded.encoding rather than a fixed one lets Windows-1252 and BOM files keep
    // their encoding.
    QCOMPARE(DocumentFile::save(path, loaded.text, loaded.encoding), DocumentFile::SaveResult::Ok);
    QCOMPARE(readAll(path), saved);
}

// A byte that does not fit UTF-8 becomes the character 0xDC00 plus the byte, for example 0xE4
// gives U+DCE4; that is how stray bytes travel in the text.
void TestDocumentFile::detectsEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("text");
    // No multi-byte character and no stray byte: the tie goes to UTF-8.
    QTest::newRow("ascii") << QByteArray("abc") << int(DocumentFile::Encoding::Utf8) << QStringLiteral("abc");
    QTest::newRow("utf-8") << QByteArray("\xC3\xA4") << int(DocumentFile::Encoding::Utf8) << QStringLiteral("ä");
    QTest::newRow("bom") << QByteArray("\xEF\xBB\xBF" "a") << int(DocumentFile::Encoding::Utf8Bom) << QStringLiteral("a");
    // Two stray bytes against no well-formed character: Windows-1252, where 0x80 reads as the euro
    // sign.
    QTest::newRow("cp1252 euro") << QByteArray("\x80\xE4") << int(DocumentFile::Encoding::Windows1252)
                                 << QStringLiteral("€ä");
    // 0xC3 is followed by ( and not by a continuation byte, so it is stray; with nothing against
    // it, Windows-1252 wins and the byte reads as Ã.
    QTest::newRow("invalid utf-8 falls back") << QByteArray("\xC3(") << int(DocumentFile::Encoding::Windows1252)
                                              << QStringLiteral("Ã(");
    // Well-formed multi-byte characters against stray bytes decide between the two.
    QTest::newRow("utf-8 page with one stray byte")
        << QByteArray("H\xC3\xA4m\xC3\xA4l\xC3\xA4inen \xE4") << int(DocumentFile::Encoding::Utf8)
        << QStringLiteral("Hämäläinen ") + QChar(0xDCE4);
    // One well-formed character against one stray byte: the tie keeps UTF-8, and 0xF6 becomes
    // U+DCF6.
    QTest::newRow("as many stray bytes as characters")
        << QByteArray("\xC3\xB6 \xF6") << int(DocumentFile::Encoding::Utf8)
        << QStringLiteral("ö ") + QChar(0xDCF6);
    // One character against two stray bytes: Windows-1252, and then every byte, the well-formed
    // pair too, reads as one Windows-1252 character.
    QTest::newRow("stray bytes outnumber characters")
        << QByteArray("\xC3\xB6 \xF6\xE4") << int(DocumentFile::Encoding::Windows1252)
        << QStringLiteral("Ã¶ öä");
    // The well-formed pair is outnumbered by the three stray 0xE4 bytes after it, so it reads as
    // two Windows-1252 characters.
    QTest::newRow("windows-1252 page with a pair that looks like utf-8")
        << QByteArray("HYV\xC4\x94 p\xE4iv\xE4\xE4") << int(DocumentFile::Encoding::Windows1252)
        << QStringLiteral("HYVÄ” päivää");
    // The BOM decides alone: a stray byte after it does not move the file to Windows-1252.
    QTest::newRow("bom with an invalid byte") << QByteArray("\xEF\xBB\xBF" "a\xE4") << int(DocumentFile::Encoding::Utf8Bom)
                                              << QStringLiteral("a") + QChar(0xDCE4);
}

void TestDocumentFile::detectsEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QString, text);
    // decode must set e on every path, since it starts uninitialised here.
    DocumentFile::Encoding e;
    QCOMPARE(DocumentFile::decode(bytes, &e), text);
    QCOMPARE(int(e), encoding);
}

void TestDocumentFile::oddBytesSurvive()
{
    // NUL bytes and invalid UTF-8 come back as they were; lone CRs become line breaks.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("odd.htm"));
    // The explicit length of 11 keeps the NUL, at which the C-string constructor would stop.
    writeAll(path, QByteArray("a\0b\r\nc\xFF" "d\re\n", 11));
    DocumentFile::Loaded loaded = DocumentFile::load(path);
    QVERIFY(loaded.ok);
    // The lone 0xFF has no well-formed character against it, so the file is Windows-1252.
    QCOMPARE(loaded.encoding, DocumentFile::Encoding::Windows1252);
    QCOMPARE(DocumentFile::save(path, loaded.text, loaded.encoding), DocumentFile::SaveResult::Ok);
    // 13 bytes, two more than read: the lone CR before e became CR LF, and the final LF became CR
    // LF.
    QCOMPARE(readAll(path), QByteArray("a\0b\r\nc\xFF" "d\r\ne\r\n", 13));
}

void TestDocumentFile::strayBytesSurviveEditing()
{
    // Typing, deleting and undoing next to stray bytes in the editor's document leave each
    // of them whole: the file is written back with the same bytes around the new text.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("sivu.htm"));
    // Four well-formed two-byte letters against the two stray bytes 0xE4 0xF6, so the file loads
    // as UTF-8 with U+DCE4 and U+DCF6 side by side.
    writeAll(path, "<P>P\xC3\xA4iv\xC3\xA4\xC3\xA4 t\xE4\xF6ss\xC3\xA4</P>\r\n");
    DocumentFile::Loaded loaded = DocumentFile::load(path);
    QCOMPARE(loaded.encoding, DocumentFile::Encoding::Utf8);
    QTextDocument doc;
    doc.setPlainText(TextPositions::toEditorText(loaded.text));
    // stray, an index into loaded.text, serves as a document position below; no line break comes
    // before it.
    const int stray = int(loaded.text.indexOf(QChar(0xDCE4)));
    QCOMPARE(loaded.text.at(stray + 1), QChar(0xDCF6));

    QTextCursor c(&doc);
    c.setPosition(stray);
    c.insertText(QStringLiteral("x"));                 // before both
    c.movePosition(QTextCursor::NextCharacter);         // over the first
    c.insertText(QStringLiteral("€"));                  // between them
    c.movePosition(QTextCursor::NextCharacter);
    // A four-byte character is two UTF-16 units; it must be written as one sequence right after a
    // stray byte.
    c.insertText(QStringLiteral("😀"));                 // after both
    c.insertText(QStringLiteral("y"));
    // Typed and deleted at once, so y leaves no trace in the saved bytes.
    c.deletePreviousChar();
    c.movePosition(QTextCursor::Start);
    c.insertText(QStringLiteral("z"));
    // Undo takes back only the last edit, the z at the start; the edits beside the stray bytes
    // stay.
    doc.undo(&c);
    // crlfText turns the edited document back into text with CR LF breaks, saved in the file's own
    // encoding.
    QCOMPARE(DocumentFile::save(path, TextPositions::crlfText(&doc), loaded.encoding),
             DocumentFile::SaveResult::Ok);
    // x before 0xE4, the euro sign's three UTF-8 bytes between 0xE4 and 0xF6, the emoji's four
    // bytes after 0xF6; both stray bytes are single bytes again.
    QCOMPARE(readAll(path),
             QByteArray("<P>P\xC3\xA4iv\xC3\xA4\xC3\xA4 tx\xE4\xE2\x82\xAC\xF6\xF0\x9F\x98\x80ss\xC3\xA4</P>\r\n"));
}

void TestDocumentFile::strayByteInAnotherEncoding()
{
    // A stray byte pasted into a Windows-1252 document is still its own byte, and it does
    // not make the document need another encoding.
    const QString text = QStringLiteral("p\u00E4iv\u00E4 ") + QChar(0xDC81);
    // A stray character stands for its own byte, so U+DC81 does not count against Windows-1252.
    QVERIFY(DocumentFile::canEncode(text, DocumentFile::Encoding::Windows1252));
    bool ok = false;
    // U+DC81 is written back as byte 0x81, and encode ends the text with CR LF as save does.
    QCOMPARE(DocumentFile::encode(text, DocumentFile::Encoding::Windows1252, &ok),
             QByteArray("p\xE4iv\xE4 \x81\r\n"));
    QVERIFY(ok);
    // Only a real character outside the encoding makes canEncode refuse.
    QVERIFY(!DocumentFile::canEncode(text + QStringLiteral("日"), DocumentFile::Encoding::Windows1252));
}

void TestDocumentFile::unencodableCharacterIsRefused()
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("a.htm"));
    writeAll(path, "old\r\n");
    // CannotEncode is decided before the file is touched, so the old contents survive.
    QCOMPARE(DocumentFile::save(path, QStringLiteral("日本"), DocumentFile::Encoding::Windows1252),
             DocumentFile::SaveResult::CannotEncode);
    QCOMPARE(readAll(path), QByteArray("old\r\n"));
    QVERIFY(!DocumentFile::canEncode(QStringLiteral("日本"), DocumentFile::Encoding::Windows1252));
    // The euro sign is included: Windows-1252 has a byte for it.
    QVERIFY(DocumentFile::canEncode(QStringLiteral("äö€"), DocumentFile::Encoding::Windows1252));
}

void TestDocumentFile::failedSaveKeepsOldFile_data()
{
    // kind chooses which blocked path the test builds; reason is the exact text save must put in
    // its error argument.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("target is a folder") << QStringLiteral("folder") << QStringLiteral("Samalla nimellä on kansio.");
    QTest::newRow("parent is a file") << QStringLiteral("parentfile")
                                      << QStringLiteral("Polussa on tiedosto kansion paikalla.");
}

void TestDocumentFile::failedSaveKeepsOldFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString target;
    // A folder holds the document's name, so there is no file to replace.
    if (kind == QLatin1String("folder")) {
        target = dir.filePath(QStringLiteral("sivu.htm"));
        QVERIFY(QDir().mkdir(target));
    } else {
        writeAll(dir.filePath(QStringLiteral("file")), "x");
        target = dir.filePath(QStringLiteral("file/sivu.htm"));
    }
    QString error;
    QVERIFY(DocumentFile::save(target, QStringLiteral("new"), DocumentFile::Encoding::Utf8, &error)
            != DocumentFile::SaveResult::Ok);
    QCOMPARE(error, reason);
    // No file may be left behind: none in the folder case, only the blocking file in the other.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
             kind == QLatin1String("folder") ? 0 : 1);
}

void TestDocumentFile::fileSizeLimitKeepsOldFile_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("progress");
    // A 1024-byte limit against 100 000 one-byte characters: a single write already passes it.
    QTest::newRow("one write") << 1024 << 100000 << false;
    // With the progress followed, the write goes in pieces; a later one fails.
    QTest::newRow("in pieces") << (5 << 20) << (9 << 20) << true;
}

void TestDocumentFile::fileSizeLimitKeepsOldFile()
{
    // A child process with a small file size limit: the write fails half way, and the
    // program lives on to say why.
    QFETCH(int, limit);
    QFETCH(int, size);
    QFETCH(bool, progress);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("big.htm"));
    QByteArray old("original contents\r\n");
    writeAll(path, old);
    int code = inChild([&] {
        // By default, writing past RLIMIT_FSIZE sends SIGXFSZ, which ends the process; the child
        // has to live for save to return its error, which is why this comes before the limit is
        // set.
        DocumentFile::ignoreFileSizeSignal();
        struct rlimit fileLimit{rlim_t(limit), rlim_t(limit)};
        // Soft and hard limits are both set to limit, so the child cannot raise the soft one
        // again.
        setrlimit(RLIMIT_FSIZE, &fileLimit);
        QString big(size, QLatin1Char('x'));
        QString error;
        std::atomic<int> percent{0};
        // A non-null progress pointer is what makes save write in pieces; the first row passes
        // none.
        auto result = DocumentFile::save(path, big, DocumentFile::Encoding::Utf8, &error,
                                         progress ? &percent : nullptr);
        if (result == DocumentFile::SaveResult::Ok)
            return 0;
        // 0 is an unwanted success, 3 the expected size-limit message, 4 any other message; only 3
        // passes.
        return error == QStringLiteral("Tiedosto on suurempi kuin sallittu enimmäiskoko.") ? 3 : 4;
    });
    QCOMPARE(code, 3);
    // The old contents are untouched and the count below shows that no temporary file remains.
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestDocumentFile::symlinkKeepsPointingAtTarget()
{
    QTemporaryDir dir;
    QString target = dir.filePath(QStringLiteral("real.htm"));
    QString link = dir.filePath(QStringLiteral("link.htm"));
    writeAll(target, "old\r\n");
    // Owner read and write plus group read, nothing for others; the save has to carry these bits
    // over.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QVERIFY(QFile::link(target, link));
    QCOMPARE(DocumentFile::save(link, QStringLiteral("new"), DocumentFile::Encoding::Utf8),
             DocumentFile::SaveResult::Ok);
    // The link is still a link: save wrote through it to the target instead of putting a regular
    // file in its place.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(target), QByteArray("new\r\n"));
    // Only the group and other read bits are compared: group read must survive and others must not
    // gain it.
    QCOMPARE(QFileInfo(target).permissions() & (QFile::ReadGroup | QFile::ReadOther),
             QFile::Permissions(QFile::ReadGroup));
}

void TestDocumentFile::ownerAndGroupKept_data()
{
    // asUser makes the child switch to user 4321 before saving; owner is the file's owner
    // beforehand; groupShared says whether the group is checked afterwards.
    QTest::addColumn<bool>("asUser");
    QTest::addColumn<uid_t>("owner");
    QTest::addColumn<bool>("groupShared");
    // The superuser keeps another user's file as theirs; a user keeps a shared group they
    // belong to; a user cannot keep another owner, and that does not fail the save.
    QTest::newRow("superuser, someone else's file") << false << uid_t(4321) << true;
    QTest::newRow("user, own file in a shared group") << true << uid_t(4321) << true;
    // The file ends owned by the saving user 4321, and its group is left unchecked.
    QTest::newRow("user, someone else's writable file") << true << uid_t(4999) << false;
}

void TestDocumentFile::ownerAndGroupKept()
{
    // Changing owners and switching users in the child need root.
    if (geteuid() != 0)
        QSKIP("needs the superuser to make files of other owners and groups");
    QFETCH(bool, asUser);
    QFETCH(uid_t, owner);
    QFETCH(bool, groupShared);
    const uid_t user = 4321;
    const gid_t primary = 4321, shared = 4322;
    QTemporaryDir dir;
    // 0777 on the folder lets the child, once it is user 4321, create files in it.
    QVERIFY(chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
    const QString path = dir.filePath(QStringLiteral("yhteinen.htm"));
    writeAll(path, "old\r\n");
    const QByteArray name = QFile::encodeName(path);
    // Group 4322 is the one the child joins as a supplementary group in the user rows.
    QVERIFY(chown(name.constData(), owner, shared) == 0);
    // 0666 lets user 4321 write even the file owned by 4999.
    QVERIFY(chmod(name.constData(), 0666) == 0);

    int code = inChild([&] {
        if (asUser) {
            gid_t groups[] = {shared};
            // Groups first, then gid, then uid: once setuid drops root, setgroups and setgid are
            // no longer allowed; 5 marks that switch failing.
            if (setgroups(1, groups) != 0 || setgid(primary) != 0 || setuid(user) != 0)
                return 5;
        }
        return DocumentFile::save(path, QStringLiteral("new"), DocumentFile::Encoding::Utf8)
                == DocumentFile::SaveResult::Ok ? 0 : 3;
    });
    QCOMPARE(code, 0);
    QCOMPARE(readAll(path), QByteArray("new\r\n"));
    struct stat st{};
    QCOMPARE(stat(name.constData(), &st), 0);
    // As root the old owner stays; as user 4321 the file ends owned by 4321.
    QCOMPARE(st.st_uid, asUser ? user : owner);
    if (groupShared)
        QCOMPARE(st.st_gid, shared);
    // The permission bits stay exactly 0666.
    QCOMPARE(st.st_mode & 0777, mode_t(0666));
}

void TestDocumentFile::hardLinkSeesNewText()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.htm"));
    const QString b = dir.filePath(QStringLiteral("b.htm"));
    // The old text is longer than the new, so stale bytes would show past the new end if the
    // shared file were not cut to the new length.
    writeAll(a, "old text that is longer than the new\r\n");
    // b becomes a second name for the same file.
    QCOMPARE(link(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()), 0);
    QCOMPARE(DocumentFile::save(a, QStringLiteral("new"), DocumentFile::Encoding::Utf8),
             DocumentFile::SaveResult::Ok);
    // b sees the new text, so save wrote into the shared file instead of giving a a new one.
    QCOMPARE(readAll(b), QByteArray("new\r\n"));
    struct stat st{};
    QCOMPARE(stat(QFile::encodeName(a).constData(), &st), 0);
    // Still two names on one file.
    QCOMPARE(int(st.st_nlink), 2);
    // No safe copy or temporary file is left in the folder.
    QCOMPARE(filesIn(dir.path()), QStringList({QStringLiteral("a.htm"), QStringLiteral("b.htm")}));
}

void TestDocumentFile::hardLinkKeepsOldTextOnFailure()
{
    // The in-place write stops at a file size limit: the old text is put back under both
    // names and the safe copy is gone again.
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.htm"));
    const QString b = dir.filePath(QStringLiteral("b.htm"));
    const QByteArray old("old text\r\n");
    writeAll(a, old);
    QCOMPARE(link(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()), 0);
    int code = inChild([&] {
        DocumentFile::ignoreFileSizeSignal();
        // 1024 bytes against 100 000 characters: the in-place write passes the limit.
        struct rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        QString error;
        auto result = DocumentFile::save(a, QString(100000, QLatin1Char('x')),
                                         DocumentFile::Encoding::Utf8, &error);
        // Only WriteFailed with the size-limit message gives 0; any other result gives 4, a wrong
        // message 3.
        if (result != DocumentFile::SaveResult::WriteFailed)
            return 4;
        return error == QStringLiteral("Tiedosto on suurempi kuin sallittu enimmäiskoko.") ? 0 : 3;
    });
    QCOMPARE(code, 0);
    QCOMPARE(readAll(a), old);
    // b shows the old text too, so it was restored in the shared file itself.
    QCOMPARE(readAll(b), old);
    QCOMPARE(filesIn(dir.path()), QStringList({QStringLiteral("a.htm"), QStringLiteral("b.htm")}));
}

void TestDocumentFile::onlyRegularFilesAreRead_data()
{
    // kind is either an absolute path used as it is or a name inside the temporary folder, which
    // becomes a pipe, a folder or nothing.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    const QString notRegular = FileErrorText::notRegularFile();
    QTest::newRow("named pipe") << QStringLiteral("fifo") << notRegular;
    QTest::newRow("device") << QStringLiteral("/dev/null") << notRegular;
    QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("Samalla nimellä on kansio.");
    QTest::newRow("missing") << QStringLiteral("missing") << QStringLiteral("Tiedostoa tai kansiota ei ole.");
}

void TestDocumentFile::onlyRegularFilesAreRead()
{
    // Opening a pipe for reading would wait for a writer for ever; it is refused at once.
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path = kind.startsWith(QLatin1Char('/')) ? kind : dir.filePath(kind);
    // A named pipe, readable and writable by the owner only.
    if (kind == QLatin1String("fifo"))
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    DocumentFile::Loaded loaded = DocumentFile::load(path);
    QVERIFY(!loaded.ok);
    QCOMPARE(loaded.error, reason);
    // readMessage puts its fixed first line before the reason, separated by a newline.
    QCOMPARE(FileErrorText::readMessage(loaded.error), QStringLiteral("Virhe luettaessa tietoa\n") + reason);
}

void TestDocumentFile::missingFileFailsToLoad()
{
    // Neither the file nor its folder exists.
    QVERIFY(!DocumentFile::load(QStringLiteral("/nonexistent/x.htm")).ok);
}

void TestDocumentFile::progressSavesTheSameBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<DocumentFile::Encoding>("encoding");
    QTest::addColumn<DocumentFile::SaveResult>("result");
    // Lines ended by CR LF, U+2029 (a document's raw text), LF and a lone CR; stray bytes
    // and a four-byte character.
    const QString mixed = QStringLiteral("<P>ä\r\n😀") + QChar(0xDCE4) + QChar(QChar::ParagraphSeparator)
        + QStringLiteral("b\rc\n");
    QTest::newRow("utf-8") << severalPieces(mixed) << DocumentFile::Encoding::Utf8
                           << DocumentFile::SaveResult::Ok;
    QTest::newRow("utf-8 with bom") << severalPieces(mixed) << DocumentFile::Encoding::Utf8Bom
                                    << DocumentFile::SaveResult::Ok;
    // Windows-1252 has bytes for ä and €, and the stray U+DC81 stands for its own byte 0x81.
    QTest::newRow("windows-1252") << severalPieces(QStringLiteral("<P>ä€\r\n") + QChar(0xDC81))
                                  << DocumentFile::Encoding::Windows1252 << DocumentFile::SaveResult::Ok;
    // The one unencodable character comes after several pieces, so the failure shows up only after
    // earlier pieces could already be written.
    QTest::newRow("windows-1252 without the character")
        << severalPieces(QStringLiteral("<P>ä\r\n")) + QStringLiteral("日")
        << DocumentFile::Encoding::Windows1252 << DocumentFile::SaveResult::CannotEncode;
    // 4 500 000 characters with no line break, so the giver below never cuts and hands over
    // everything in one final piece.
    QTest::newRow("one line") << QString(4'500'000, QLatin1Char('y')) << DocumentFile::Encoding::Utf8
                              << DocumentFile::SaveResult::Ok;
}

void TestDocumentFile::progressSavesTheSameBytes()
{
    // Followed by another thread, the save goes in pieces; the file is the same. So it is
    // when the text comes in pieces from another thread while the save encodes.
    QFETCH(QString, text);
    QFETCH(DocumentFile::Encoding, encoding);
    QFETCH(DocumentFile::SaveResult, result);
    QTemporaryDir dir;
    const QString whole = dir.filePath(QStringLiteral("kerralla.htm"));
    const QString pieces = dir.filePath(QStringLiteral("paloina.htm"));
    const QString handed = dir.filePath(QStringLiteral("ojennettuna.htm"));
    std::atomic<int> percent{0};
    // The reference: the same text written in one go with no progress pointer.
    QCOMPARE(DocumentFile::save(whole, text, encoding), result);
    QCOMPARE(DocumentFile::save(pieces, text, encoding, nullptr, &percent), result);

    // Constructed with the whole text's length before any piece arrives.
    TextPieces textPieces(text.size());
    std::unique_ptr<QThread> giver(QThread::create([&] {
        // Cut after a line break once 300 000 characters are in a piece.
        qsizetype from = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            // A piece ends only at an LF or U+2029 once it holds at least 300 000 characters, so a
            // CR LF pair never splits between handed pieces and a lone CR is never a cut.
            if (i + 1 - from >= 300'000 && (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator)) {
                textPieces.append(text.sliced(from, i + 1 - from));
                from = i + 1;
            }
        }
        // The rest after the last cut goes in, then finish tells the saver no more pieces follow.
        textPieces.append(text.sliced(from));
        textPieces.finish();
    }));
    giver->start();
    std::atomic<int> handedPercent{0};
    // save takes pieces as the giver thread appends them, encoding while the text still arrives.
    QCOMPARE(DocumentFile::save(handed, textPieces, encoding, nullptr, &handedPercent), result);
    QVERIFY(giver->wait(10'000));
    // On CannotEncode neither piecewise save leaves a file at its path, though earlier pieces were
    // encodable.
    if (result != DocumentFile::SaveResult::Ok) {
        QVERIFY(!QFile::exists(pieces));
        QVERIFY(!QFile::exists(handed));
        return;
    }
    // Progress reaches exactly 100 when the save succeeds.
    QCOMPARE(percent.load(), 100);
    QCOMPARE(handedPercent.load(), 100);
    const QByteArray expected = readAll(whole);
    // Over 4 MiB written, so the rows really are as large as the piecewise work needs.
    QVERIFY(expected.size() > 4 << 20);
    QVERIFY(readAll(pieces) == expected);
    QVERIFY(readAll(handed) == expected);
}

void TestDocumentFile::withdrawnPiecesWriteNothing()
{
    // The text changed while it was handed over: the old file stays as it was.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sivu.htm"));
    writeAll(path, "vanha\r\n");
    // A total of 10 but only one five-character piece and no finish, so save keeps waiting for
    // more.
    TextPieces pieces(10);
    pieces.append(QStringLiteral("uusi\u2029"));
    std::unique_ptr<QThread> withdrawer(QThread::create([&] {
        // The pause lets save begin waiting on the pieces before they are withdrawn.
        QThread::msleep(20);
        pieces.withdraw();
    }));
    withdrawer->start();
    // save gives up with Withdrawn rather than writing the half text or waiting for ever.
    QCOMPARE(DocumentFile::save(path, pieces, DocumentFile::Encoding::Utf8),
             DocumentFile::SaveResult::Withdrawn);
    QVERIFY(withdrawer->wait(10'000));
    QCOMPARE(readAll(path), QByteArray("vanha\r\n"));
    // Only the original file: nothing temporary stays behind.
    QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("sivu.htm")});
}

QTEST_GUILESS_MAIN(TestDocumentFile)
#include "tst_documentfile.moc"
