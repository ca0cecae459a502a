// Inserting snippets into an editor: the text, and where the caret or selection ends.
#include "host/editorops.h"
#include "tags/snippetinserter.h"

#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <vector>

namespace {

// Where a snippet leaves the caret, described by the text rather than by counts.
struct Expected
{
    // One of the three snippet groups named in the Snippets constants.
    QString group;
    // The snippet's row within its group; the ordinary rows below run from 1 to 12.
    int row;
    enum Kind { CaretAfter, Selects, AtEnd } kind;
    // For AtEnd this is empty, since the caret goes after the whole snippet.
    QString text;  // CaretAfter: the caret follows its first occurrence; Selects: the selection
};

// One entry per ordinary snippet: ten in Pohjat and twelve each in Lomake and Plus. Pohjat rows 7
// and 8 are left out because they are the frame templates tested separately.
QList<Expected> expectations()
{
    const auto P = QString(Snippets::Pohjat), L = QString(Snippets::Lomake),
               X = QString(Snippets::Plus);
    const QString mail = QStringLiteral("mailto:palaute@example.com");
    const QString otsikko = QStringLiteral("Otsikko");
    // The caret lands right after the "<LI>" that opens the first list item.
    const QString firstItem = QStringLiteral(">\r\n<LI>");
    const QString option1 = QStringLiteral("vaihtoehto1");
    // Three Plus snippets select a description that starts with this text and ends in a border
    // style name.
    const QString box = QStringLiteral("Marginaaliasetuksia muuttava CSS-tyyli, ");
    return {
        {P, 1, Expected::CaretAfter, QStringLiteral("<BODY>\r\n")},
        {P, 2, Expected::CaretAfter, firstItem},
        {P, 3, Expected::CaretAfter, QStringLiteral("NAME=\"A\">A</B></H2>\r\n")},
        {P, 4, Expected::Selects, otsikko},
        {P, 5, Expected::Selects, otsikko},
        {P, 6, Expected::Selects, otsikko},
        {P, 9, Expected::CaretAfter, firstItem},
        {P, 10, Expected::CaretAfter, firstItem},
        {P, 11, Expected::CaretAfter, firstItem},
        {P, 12, Expected::CaretAfter, firstItem},
        {L, 1, Expected::Selects, mail},
        {L, 2, Expected::Selects, mail},
        {L, 3, Expected::Selects, option1},
        {L, 4, Expected::Selects, option1},
        {L, 5, Expected::Selects, option1},
        {L, 6, Expected::Selects, QStringLiteral("palaute")},
        {L, 7, Expected::Selects, QStringLiteral("Teppo")},
        {L, 8, Expected::Selects, QStringLiteral("Sy&ouml;t&auml; salasana (max.8 merkki&auml;)")},
        {L, 9, Expected::Selects, QStringLiteral("Valitse vaihtoehto:")},
        {L, 10, Expected::AtEnd, QString()},
        {L, 11, Expected::Selects, QStringLiteral("Henkil&ouml;tiedot")},
        {L, 12, Expected::Selects, QStringLiteral("Auton tilaus")},
        {X, 1, Expected::Selects, QStringLiteral("Tekstin kova varjostus")},
        {X, 2, Expected::Selects, QStringLiteral("Tekstin pehme&auml; varjostus")},
        {X, 3, Expected::Selects, QStringLiteral("Hehkuva teksti")},
        {X, 4, Expected::Selects, QStringLiteral("Nopea liike")},
        {X, 5, Expected::Selects, QStringLiteral("Aaltoefekti")},
        {X, 6, Expected::Selects, QStringLiteral("Tekstin vieritys")},
        {X, 7, Expected::Selects, QStringLiteral("multimediatiedosto.mid")},
        {X, 8, Expected::Selects, QStringLiteral("index.htm")},
        {X, 9, Expected::Selects, QStringLiteral("index.htm")},
        {X, 10, Expected::Selects, box + QStringLiteral("double.")},
        {X, 11, Expected::Selects, box + QStringLiteral("ridge.")},
        {X, 12, Expected::Selects, box + QStringLiteral("outset.")},
    };
}

// A small document with line breaks before and after the place of insertion.
const QString Before = QStringLiteral("<P>alku\r\n");
// The selection spans a line break, so replacing it checks that a multi-line selection is removed
// whole.
const QString Selected = QStringLiteral("valittu\r\nteksti");
const QString After = QStringLiteral("\r\nloppu</P>");

} // namespace

class TestSnippetInserter : public QObject
{
    Q_OBJECT
private slots:
    void ordinary_data();
    void ordinary();
    void unknownSnippet();
    void frameTemplates_data();
    void frameTemplates();
    void frameTemplatesWithoutFreePlace();
};

// Each of the 34 expectations runs once with the selection and once without, giving 68 rows named
// after the group, the row and whether there is a selection.
void TestSnippetInserter::ordinary_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("withSelection");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    for (const Expected &e : expectations()) {
        for (bool sel : {false, true}) {
            QTest::addRow("%s %d%s", qPrintable(e.group), e.row, sel ? " over selection" : "")
                << e.group << e.row << sel << int(e.kind) << e.text;
        }
    }
}

void TestSnippetInserter::ordinary()
{
    QFETCH(QString, group);
    QFETCH(int, row);
    QFETCH(bool, withSelection);
    QFETCH(int, kind);
    QFETCH(QString, expected);
    // The row fails at once if its group and row name no snippet.
    const SnippetTemplate *snippet = Snippets::byKey(group, row);
    QVERIFY(snippet);

    QPlainTextEdit editor;
    EditorOps ops(&editor);
    ops.setText(Before + Selected + After);
    // Before is 9 characters, so the caret or selection starts at 9; with a selection it covers
    // the 15 characters of Selected.
    ops.setSelStart(Before.size());
    if (withSelection)
        ops.setSelLength(Selected.size());

    int opened = 0;
    // The callback counts requests for a new document; an ordinary snippet must make none, and it
    // goes into the current editor by its name.
    SnippetInserter inserter(&editor, [&]() -> QPlainTextEdit * { ++opened; return nullptr; });
    QVERIFY(inserter.insertByName(group, snippet->name));
    QCOMPARE(opened, 0);

    // With a selection the snippet replaces Selected; without one, it goes in before Selected,
    // which stays after it.
    const QString rest = withSelection ? After : Selected + After;
    QCOMPARE(ops.Text(), Before + snippet->text + rest);
    const int start = Before.size();
    switch (Expected::Kind(kind)) {
    // The caret ends just past the first occurrence of the expected text in the snippet, with
    // nothing selected, counted from the insertion start at 9.
    case Expected::CaretAfter: {
        const int at = snippet->text.indexOf(expected);
        QVERIFY(at >= 0);
        QCOMPARE(ops.SelLength(), 0);
        QCOMPARE(ops.SelStart(), start + at + expected.size());
        break;
    }
    // The selection is exactly the expected text, at its first occurrence in the snippet.
    case Expected::Selects:
        QCOMPARE(ops.SelText(), expected);
        QCOMPARE(ops.SelStart(), start + snippet->text.indexOf(expected));
        break;
    // The caret ends after the whole snippet, and the snippet ends with the form's closing tag.
    case Expected::AtEnd:
        QCOMPARE(ops.SelLength(), 0);
        QCOMPARE(ops.SelStart(), start + snippet->text.size());
        QVERIFY(snippet->text.endsWith(QStringLiteral("</FORM>")));
        break;
    }
}

// Row 13 is past the group's rows, and a Pohjat name looked up in the Plus group is not found;
// both calls return false and leave the text unchanged.
void TestSnippetInserter::unknownSnippet()
{
    QPlainTextEdit editor;
    EditorOps ops(&editor);
    ops.setText(QStringLiteral("abc"));
    SnippetInserter inserter(&editor);
    QVERIFY(!inserter.insert(Snippets::Pohjat, 13));
    QVERIFY(!inserter.insertByName(Snippets::Plus, QStringLiteral("HTML-Runko")));
    QCOMPARE(ops.Text(), QStringLiteral("abc"));
}

void TestSnippetInserter::frameTemplates_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("titles");
    // The titles are those of the documents in the order they are opened.
    QTest::newRow("Kehykset 1 (20x80)") << 7 << QStringList{"Index", "Main", "Titles"};
    QTest::newRow("Kehykset 2 (10/20/80)") << 8 << QStringList{"Index", "Main", "Up", "Titles"};
}

// Each file goes into a document of its own, opened in order; the document that was
// current before keeps its text.
void TestSnippetInserter::frameTemplates()
{
    QFETCH(int, row);
    QFETCH(QStringList, titles);
    QPlainTextEdit current;
    EditorOps currentOps(&current);
    currentOps.setText(QStringLiteral("vanha\r\nteksti"));
    // This selects "ha\r\n" in the old document, to show the selection is not replaced when new
    // documents are opened.
    currentOps.setSelStart(3);
    currentOps.setSelLength(4);

    // The vector owns the editors the callback opens and keeps them alive until the test ends; the
    // callback hands out only raw pointers.
    std::vector<std::unique_ptr<QPlainTextEdit>> opened;
    SnippetInserter inserter(&current, [&]() {
        opened.push_back(std::make_unique<QPlainTextEdit>());
        return opened.back().get();
    });
    QVERIFY(inserter.insert(Snippets::Pohjat, row));

    QCOMPARE(currentOps.Text(), QStringLiteral("vanha\r\nteksti"));
    // One document is opened for each template text.
    QCOMPARE(int(opened.size()), titles.size());
    for (int i = 0; i < titles.size(); ++i) {
        EditorOps ops(opened[i].get());
        const QString text = ops.Text();
        QVERIFY2(text.contains(QStringLiteral("<TITLE>") + titles[i] + QStringLiteral("</TITLE>")),
                 qPrintable(titles[i]));
        // Each document holds exactly the template text at the same index, and its caret sits at
        // the end with nothing selected.
        QCOMPARE(text, Snippets::byKey(Snippets::Pohjat, row)->documents[i]);
        QCOMPARE(ops.SelLength(), 0);
        QCOMPARE(ops.SelStart(), text.size());
    }
    // Only the last document opened is checked for this text.
    QVERIFY(EditorOps(opened.back().get()).Text().contains(QStringLiteral("Perustoiminnot")));
}

// With every document place taken the texts go one after another into the current
// document, over its selection, and nothing there is cleared.
void TestSnippetInserter::frameTemplatesWithoutFreePlace()
{
    QPlainTextEdit current;
    EditorOps ops(&current);
    // "alku\r\n" is 6 characters, so the selection covers "XX".
    ops.setText(QStringLiteral("alku\r\nXX\r\nloppu"));
    ops.setSelStart(6);
    ops.setSelLength(2);
    int asked = 0;
    // The callback always returns null, so no new document is available.
    SnippetInserter inserter(&current, [&]() -> QPlainTextEdit * { ++asked; return nullptr; });
    QVERIFY(inserter.insertByName(Snippets::Pohjat, QStringLiteral("Kehykset 2 (10/20/80)")));
    // At least one document is asked for before the texts fall back to the current document.
    QVERIFY(asked >= 1);
    const QStringList docs = Snippets::byKey(Snippets::Pohjat, 8)->documents;
    const QString inserted = docs.join(QString());
    // The texts are joined with no separator and replace "XX", while the text around the selection
    // stays.
    QCOMPARE(ops.Text(), QStringLiteral("alku\r\n") + inserted + QStringLiteral("\r\nloppu"));
    // The caret ends right after the last inserted text.
    QCOMPARE(ops.SelStart(), 6 + inserted.size());

    // Without any callback the same holds.
    QPlainTextEdit plain;
    EditorOps plainOps(&plain);
    // Without a callback the texts go into the empty editor joined in the same way.
    SnippetInserter bare(&plain);
    QVERIFY(bare.insert(Snippets::Pohjat, 7));
    QCOMPARE(plainOps.Text(), Snippets::byKey(Snippets::Pohjat, 7)->documents.join(QString()));
}

// A full application object is created here, because the test builds text-edit widgets.
QTEST_MAIN(TestSnippetInserter)
#include "tst_snippetinserter.moc"
