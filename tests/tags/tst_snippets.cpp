// The snippet library as data: its shape, the exact texts, the frame sets.
#include "tags/snippets.h"

#include <QCryptographicHash>
#include <QSet>
#include <QTest>

namespace {

// Hashes the UTF-8 bytes of the text and returns the digest as lowercase hex, the same form as the
// checksum strings in texts_data and frameSets_data.
QString md5(const QString &text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace

// Each slot checks the static Snippets data; every slot ending in _data fills the table that QTest
// feeds, row by row, to the slot of the same name without the suffix.
class TestSnippets : public QObject
{
    Q_OBJECT
private slots:
    void library();
    void lookups();
    void texts_data();
    void texts();
    void anchorIndexFigures();
    void sampleValuesFollowPlacement();
    void frameSets_data();
    void frameSets();
    void upFrameIsMainWithThreeLinesChanged();
};

// The 36 templates come in one fixed order, twelve per group, so each position decides the group,
// row and key. For example, index 13 gives groups[1] = "Lomake", row 13 % 12 + 1 = 2 and key
// "Alt+S".
void TestSnippets::library()
{
    const QList<SnippetTemplate> &all = Snippets::all();
    QCOMPARE(all.size(), 36);
    const QStringList groups = {QStringLiteral("Pohjat"), QStringLiteral("Lomake"),
                                QStringLiteral("Plus")};
    QCOMPARE(Snippets::groups(), groups);
    const QStringList keys = {"Alt+A", "Alt+S", "Alt+D", "Alt+F", "Alt+G", "Alt+H",
                              "Alt+Z", "Alt+X", "Alt+C", "Alt+V", "Alt+B", "Alt+N"};
    for (int i = 0; i < all.size(); ++i) {
        const SnippetTemplate &t = all[i];
        QCOMPARE(t.group, groups[i / 12]);
        QCOMPARE(t.row, i % 12 + 1);
        QCOMPARE(t.key, keys[i % 12]);
        QVERIFY(!t.name.isEmpty());
        // Templates that open new documents carry no inline text, so the back and length checks
        // below do not apply to them and they are skipped.
        if (t.placement == SnippetPlacement::NewDocuments) {
            QVERIFY(t.text.isEmpty());
            continue;
        }
        // A count must land inside the text and never between CR and LF.
        const int at = t.text.size() - t.back;
        // `at` is the caret position counted back from the end of the text. For example, a
        // 102-character text with back 10 gives at = 92, and a selection of `length` characters
        // must still end within the text.
        QVERIFY2(t.back >= 0 && at >= 0, qPrintable(t.name));
        QVERIFY2(at + t.length <= t.text.size(), qPrintable(t.name));
        // A two-character window that starts one character before `at` reads "\r\n" only when `at`
        // falls between CR and LF. Positions 0 and the end are excluded because there the window
        // would run past the text.
        QVERIFY2(at == 0 || at == t.text.size() || t.text.mid(at - 1, 2) != QLatin1String("\r\n"),
                 qPrintable(t.name));
    }
    // Names are gathered into a set, so a name used twice within a group leaves fewer than 12
    // entries and fails the comparison.
    for (const QString &g : groups) {
        QSet<QString> names;
        for (const SnippetTemplate &t : Snippets::inGroup(g))
            names.insert(t.name);
        QCOMPARE(names.size(), 12);
    }
    // Rows outside 1..12 have no key. "Perus" is not a snippet group, so asking for it yields no
    // templates.
    QCOMPARE(Snippets::keyForRow(0), QString());
    QCOMPARE(Snippets::keyForRow(13), QString());
    QVERIFY(Snippets::inGroup(QStringLiteral("Perus")).isEmpty());
}

// Lookups by exact name, by row and by key letter must all agree with the fixed layout checked in
// library().
void TestSnippets::lookups()
{
    const SnippetTemplate *t = Snippets::find(Snippets::Pohjat, QStringLiteral("Taulukko 1 (2x2)"));
    QVERIFY(t);
    QCOMPARE(t->row, 5);
    QCOMPARE(t->key, QStringLiteral("Alt+G"));
    QCOMPARE(Snippets::byKey(Snippets::Lomake, 8)->name, QStringLiteral("Salasanakenttä"));
    // 'n' matches Alt+N, the twelfth key, and 'Z' matches Alt+Z, the seventh. The letter therefore
    // matches in either case.
    QCOMPARE(Snippets::byLetter(Snippets::Plus, QLatin1Char('n'))->name,
             QStringLiteral("css-kehys 3 - outset"));
    QCOMPARE(Snippets::byLetter(Snippets::Plus, QLatin1Char('Z'))->row, 7);

    // Names belong to their group and compare exactly.
    QVERIFY(!Snippets::find(Snippets::Lomake, QStringLiteral("Taulukko 1 (2x2)")));
    // The same name with a lowercase first letter is not found, so name matching is
    // case-sensitive.
    QVERIFY(!Snippets::find(Snippets::Pohjat, QStringLiteral("taulukko 1 (2x2)")));
    // Rows 0 and 13 and an unknown group give null. So does a letter that none of the twelve keys
    // uses, including a character outside plain ASCII.
    QVERIFY(!Snippets::byKey(Snippets::Pohjat, 0));
    QVERIFY(!Snippets::byKey(Snippets::Pohjat, 13));
    QVERIFY(!Snippets::byKey(QStringLiteral("Perus"), 1));
    QVERIFY(!Snippets::byLetter(Snippets::Pohjat, QLatin1Char('Q')));
    QVERIFY(!Snippets::byLetter(Snippets::Pohjat, QChar(0x00C4)));
}

// Length and checksum of every text, taken from a separate transcription, so a single
// wrong character shows.
void TestSnippets::texts_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("checksum");
    // Names the data rows after group and row, for example "Pohjat 3". Names are decoded from
    // UTF-8 because several contain "ä".
    auto addRow = [](const QString &group, int row, const char *name, int length,
                     const char *sum) {
        QTest::addRow("%s %d", qPrintable(group), row)
            << group << row << QString::fromUtf8(name) << length << QString::fromLatin1(sum);
    };
    // Pohjat rows 7 and 8 are left out here because they are the frame sets, whose text is empty
    // and which frameSets checks instead. That leaves 34 rows.
    addRow(Snippets::Pohjat, 1, "HTML-Runko", 102, "8afe1242a1261768a566325b7f03adee");
    addRow(Snippets::Pohjat, 2, "Luettelo", 39, "e9598c361b3df577dda3c4d26467292d");
    addRow(Snippets::Pohjat, 3, "Ankkuri", 1436, "92d55a53549cc47a5e5f3136b2bd2535");
    addRow(Snippets::Pohjat, 4, "Sisennys", 102, "68016cc319dcc5d08d140ddea6caa66b");
    addRow(Snippets::Pohjat, 5, "Taulukko 1 (2x2)", 181, "6fa5be7c45bf7cf40ee3b5222f890d5b");
    addRow(Snippets::Pohjat, 6, "Taulukko 2 (3x4)", 344, "648ad41332891e07ec8e5b6feb2089fa");
    addRow(Snippets::Pohjat, 9, "Lista 1 (A)", 54, "3cd5328056215c8733bbc3cd49ab0aaf");
    addRow(Snippets::Pohjat, 10, "Lista 2 (a)", 54, "78d0fd60030eba990e4056c206a83544");
    addRow(Snippets::Pohjat, 11, "Lista 3 (I)", 54, "a501d174f1ecfe0c8a9359f9d37011e1");
    addRow(Snippets::Pohjat, 12, "Lista 4 (i)", 54, "5fd8ac6b7bc16ba9f68b415c0602bf08");
    addRow(Snippets::Lomake, 1, "Palautelomake", 320, "bc2ba411c9fbcd3b45e14d374fedc682");
    addRow(Snippets::Lomake, 2, "Tiedoston lähetys", 266, "a7373736216d69d0bd7fb02d2b6d9a95");
    addRow(Snippets::Lomake, 3, "Luetteloruutu", 233, "06b367d4ec909f7a7035d5ffb1c8ccb4");
    addRow(Snippets::Lomake, 4, "Valintaruutu", 172, "0ec90c2d058661dce13a171a566cac13");
    addRow(Snippets::Lomake, 5, "Monivalintaruutu", 409, "bfe9db121305a94e2bbed831c93eee34");
    addRow(Snippets::Lomake, 6, "Tekstialue", 156, "67424c2d129d62ea79ba5876c2125d14");
    addRow(Snippets::Lomake, 7, "Tekstikenttä", 156, "f94e9fa5200a07e00b721dc021a29f86");
    addRow(Snippets::Lomake, 8, "Salasanakenttä", 165, "bb77c9e337a28fc70469109b25f25233");
    addRow(Snippets::Lomake, 9, "Valintanapit", 513, "54e1577d4b7c554284043ffd46e96168");
    addRow(Snippets::Lomake, 10, "Painikkeet", 107, "6ed014ebe08bc182af388030764317ed");
    addRow(Snippets::Lomake, 11, "Tilauskaavake 1", 1148, "97c247bb6b030796b1667605a9a4812d");
    addRow(Snippets::Lomake, 12, "Tilauskaavake 2", 1328, "68373cca409e32b251b67604e8cfbd24");
    addRow(Snippets::Plus, 1, "Tekstiefekti 1 - varjo1", 199, "577d698b2e780887a09a9f6b0ee1c44f");
    addRow(Snippets::Plus, 2, "Tekstiefekti 2 - varjo2", 202, "e8cdb0b7fc7a41363ceb811ac48209c4");
    addRow(Snippets::Plus, 3, "Tekstiefekti 3 - Hehku", 185, "913b46b63c360dd34f093c8abb7c38b2");
    addRow(Snippets::Plus, 4, "Tekstiefekti 4 - Liike", 182, "a850c2f22f2ea4327240b480bedc096b");
    addRow(Snippets::Plus, 5, "Tekstiefekti 5 - Aalto", 182, "44c4868e361bb247ec44ba8d4275feac");
    addRow(Snippets::Plus, 6, "Tekstin vieritys", 98, "53b6772d984b3157f2e0ae75abe153c3");
    addRow(Snippets::Plus, 7, "Embed - multimedia", 130, "4376bf0b5307c89300a5f086c88cf0c4");
    addRow(Snippets::Plus, 8, "Inline - kehys", 127, "3374dbf5c96b5af3b7b0b3bfdd272d82");
    addRow(Snippets::Plus, 9, "Ikkuna", 363, "d7bda4b35be0cc069d01772f2e28f832");
    addRow(Snippets::Plus, 10, "css-kehys 1 - double", 428, "437b3162341b9c56310b773465e8157a");
    addRow(Snippets::Plus, 11, "css-kehys 2 - ridge", 426, "3e5421dd163edaac46455cbd71b37b85");
    addRow(Snippets::Plus, 12, "css-kehys 3 - outset", 428, "69b4bb16ec8a884da6c520ed7fe934d2");
}

// The template is fetched by group and row, and its name, length and digest must all match the
// row's data.
void TestSnippets::texts()
{
    QFETCH(QString, group);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(int, length);
    QFETCH(QString, checksum);
    const SnippetTemplate *t = Snippets::byKey(group, row);
    QVERIFY(t);
    QCOMPARE(t->name, name);
    QCOMPARE(t->text.size(), length);
    QCOMPARE(md5(t->text), checksum);
    // Line breaks are CR LF pairs only.
    QCOMPARE(t->text.count(QLatin1Char('\r')), t->text.count(QStringLiteral("\r\n")));
    // Together with the check above, this rules out a lone CR and a lone LF. For example,
    // "a\r\nb\n" has one pair but two LFs, so this comparison fails.
    QCOMPARE(t->text.count(QLatin1Char('\n')), t->text.count(QStringLiteral("\r\n")));
}

// With 1436 characters and back 829, the caret lands at 607. That must be exactly the end of the
// line holding the "A" heading, so the caret opens right below that heading.
void TestSnippets::anchorIndexFigures()
{
    const SnippetTemplate *t = Snippets::find(Snippets::Pohjat, QStringLiteral("Ankkuri"));
    QVERIFY(t);
    QCOMPARE(t->text.size(), 1436);
    QCOMPARE(t->placement, SnippetPlacement::Caret);
    QCOMPARE(t->back, 829);
    const QString aHeading = QStringLiteral("<H2><B><A NAME=\"A\">A</B></H2>\r\n");
    QCOMPARE(t->text.size() - t->back, t->text.indexOf(aHeading) + aHeading.size());
    // The text starts with a line break and then the "A" index link, and it ends with the "Z"
    // heading followed by a blank line.
    QVERIFY(t->text.startsWith(QStringLiteral("\r\n[<A HREF=\"#A\">A</A>]\r\n")));
    QVERIFY(t->text.endsWith(QStringLiteral("<H2><B><A NAME=\"Z\">Z</B></H2>\r\n\r\n")));
}

// The sample address and town are ours; the selections follow them.
void TestSnippets::sampleValuesFollowPlacement()
{
    // The selection in the two mailing forms must be the whole mailto target built from the sample
    // address.
    const QString target = QStringLiteral("mailto:") + Snippets::SampleEmail;
    QVERIFY(Snippets::SampleEmail.endsWith(QLatin1String("@example.com")));
    for (int row : {1, 2}) {
        const SnippetTemplate *t = Snippets::byKey(Snippets::Lomake, row);
        QCOMPARE(t->text.mid(t->text.size() - t->back, t->length), target);
        // `ACTION="` is 8 characters long, so the selection begins right at "mailto:" inside the
        // ACTION attribute.
        QCOMPARE(t->text.size() - t->back, t->text.indexOf(QStringLiteral("ACTION=\"mailto:")) + 8);
    }
    // Lomake row 11 uses the sample town in a VALUE attribute, and its selection covers a heading
    // text instead.
    const SnippetTemplate *order = Snippets::byKey(Snippets::Lomake, 11);
    QVERIFY(order->text.contains(QStringLiteral("  VALUE=\"") + Snippets::SamplePostalTown
                                 + QStringLiteral("\" SIZE=\"20\" MAXLENGTH=\"15\">\r\n")));
    QCOMPARE(order->text.mid(order->text.size() - order->back, order->length),
             QStringLiteral("Henkil&ouml;tiedot"));
}

// One data row per frame set, with one file name and one checksum per document, in document order.
// The empty checksum for up.htm skips the digest; upFrameIsMainWithThreeLinesChanged checks that
// document instead. main.htm and titles.htm share their digests between both sets.
void TestSnippets::frameSets_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("checksums");
    QTest::newRow("Kehykset 1") << 7 << QStringLiteral("Kehykset 1 (20x80)")
                                << QStringList{"index.htm", "main.htm", "titles.htm"}
                                << QStringList{"62d1d22968105532c02e75e02bed2be0",
                                               "4554ffb3be65b32739684d33615e8bbc",
                                               "8e321c2d78209d49810cee450baf49ea"};
    QTest::newRow("Kehykset 2") << 8 << QStringLiteral("Kehykset 2 (10/20/80)")
                                << QStringList{"index.htm", "main.htm", "up.htm", "titles.htm"}
                                << QStringList{"cc4fa752b2e14afd0add2d0e83451e1d",
                                               "4554ffb3be65b32739684d33615e8bbc", QString(),
                                               "8e321c2d78209d49810cee450baf49ea"};
}

// Every document of a frame set must have the HTML frame lines at both ends and a save-as comment
// naming its file. Document order therefore has to match the file list.
void TestSnippets::frameSets()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QStringList, files);
    QFETCH(QStringList, checksums);
    const SnippetTemplate *t = Snippets::byKey(Snippets::Pohjat, row);
    QVERIFY(t);
    QCOMPARE(t->name, name);
    QCOMPARE(t->placement, SnippetPlacement::NewDocuments);
    QCOMPARE(t->documents.size(), files.size());
    for (int i = 0; i < files.size(); ++i) {
        const QString &doc = t->documents[i];
        QVERIFY(doc.startsWith(QStringLiteral("<HTML>\r\n\r\n")));
        QVERIFY(doc.endsWith(QStringLiteral("\r\n\r\n</HTML>\r\n")));
        QVERIFY2(doc.contains(QStringLiteral("<!-- Tallenna nimellä ") + files[i]
                              + QStringLiteral(" -->\r\n")),
                 qPrintable(files[i]));
        // An empty checksum skips only the digest; the frame and file-name checks above still
        // apply.
        if (!checksums[i].isEmpty())
            QCOMPARE(md5(doc), checksums[i]);
    }
}

// In the second frame set, documents[1] is main.htm and documents[2] is up.htm. The up document is
// expected to equal main with its frame comment, save-as comment and title replaced.
void TestSnippets::upFrameIsMainWithThreeLinesChanged()
{
    const SnippetTemplate *t = Snippets::byKey(Snippets::Pohjat, 8);
    QString expected = t->documents[1];
    expected.replace(QStringLiteral("<!-- Pääkehys -->"), QStringLiteral("<!-- Yläkehys -->"));
    expected.replace(QStringLiteral("<!-- Tallenna nimellä main.htm -->"),
                     QStringLiteral("<!-- Tallenna nimellä up.htm -->"));
    expected.replace(QStringLiteral("<HEAD><TITLE>Main</TITLE></HEAD>"),
                     QStringLiteral("<HEAD><TITLE>Up</TITLE></HEAD>"));
    // This guards that the replacements actually matched something in main. Without it, changed
    // search strings would leave `expected` equal to main, and the comparison would no longer
    // check the three changed lines.
    QVERIFY(expected != t->documents[1]);
    QCOMPARE(t->documents[2], expected);
}

// The test needs no widgets, so it runs on a core application. Because the Q_OBJECT class is
// declared in this .cpp file, the moc output has to be included here.
QTEST_GUILESS_MAIN(TestSnippets)
#include "tst_snippets.moc"
