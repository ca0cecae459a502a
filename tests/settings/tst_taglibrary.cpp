/*
 * Tests TagLibrary, which reads tag insertions from a flat list of settings lines. Each entry,
 * numbered from 1, has a wider and a narrower text, and each text is followed by a back count: how
 * many characters from the end the caret goes. A further line of single-character marks chooses
 * the form per entry. The tests build such a list, look entries up by name, ask for insertions in
 * a chosen form, and check the text, the caret and how damaged or short lines are handled.
 */
#include "settings/taglibrary.h"

#include "libraryreference.h"

#include <QTest>

class TstTagLibrary : public QObject
{
    Q_OBJECT
private slots:
    void defaultsMatchReference();
    void lineNumbers();
    void namesAndNumbers();
    void insertion_data();
    void insertion();
    void backCountThatIsNoNumber();
    void marks();
    void widerCaret();
};

void TstTagLibrary::defaultsMatchReference()
{
    // The built-in defaults must equal the separate reference copy, and the marks line starts as
    // 100 wider marks, one per entry.
    QCOMPARE(TagLibrary::defaultLines(), LibraryReference::lines());
    QCOMPARE(TagLibrary::defaultMarks(), QString(100, u'+'));
    QStringList names;
    // The names must come back in the reference order.
    for (const char *n : LibraryReference::kNames)
        names << QLatin1String(n);
    QCOMPARE(TagLibrary::names(), names);
}

void TstTagLibrary::lineNumbers()
{
    using F = TagLibrary::Form;
    // The expected numbers fit four lines per entry after baseLine(r) = 61 + 4*r: wider text,
    // wider back count, narrower text, narrower back count. For entry 100 the narrower back count
    // is 61 + 400 + 4 = 465.
    QCOMPARE(TagLibrary::textLine(1, F::Wider), 66);
    QCOMPARE(TagLibrary::backCountLine(1, F::Wider), 67);
    QCOMPARE(TagLibrary::textLine(1, F::Narrower), 68);
    QCOMPARE(TagLibrary::backCountLine(1, F::Narrower), 69);
    QCOMPARE(TagLibrary::baseLine(2), 69);
    QCOMPARE(TagLibrary::backCountLine(100, F::Narrower), 465);
}

void TstTagLibrary::namesAndNumbers()
{
    QCOMPARE(TagLibrary::numberOf(QStringLiteral("<!DOCTYPE>")), 1);
    QCOMPARE(TagLibrary::numberOf(QStringLiteral("<A>")), 2);
    QCOMPARE(TagLibrary::numberOf(QStringLiteral("<WBR>")), 100);
    // Lookup is exact. Lower-case <a>, text that is no tag name and an empty string all give 0,
    // which no entry uses.
    QCOMPARE(TagLibrary::numberOf(QStringLiteral("<a>")), 0);
    QCOMPARE(TagLibrary::numberOf(QStringLiteral("Tagit")), 0);
    QCOMPARE(TagLibrary::numberOf(QString()), 0);
}

// The settings lines as a whole file would hold them: 66 lines before the library.
static QStringList settingsLines()
{
    // Sixty-six empty lines put entry 1's wider text at index 66, where textLine(1, Wider) points,
    // and the marks line comes right after the library.
    QStringList lines;
    for (int i = 0; i < 66; ++i)
        lines << QString();
    return lines + TagLibrary::defaultLines() + QStringList{TagLibrary::defaultMarks()};
}

void TstTagLibrary::insertion_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("beforeCaret");
    // beforeCaret is the text minus its last backCount characters, which is where the caret lands
    // after inserting.
    QTest::newRow("wider A") << "<A>" << "+" << "<A href=\"\" name=\"\" target=\"\"></A>" << "<A href=\"";
    QTest::newRow("narrower A") << "<A>" << "-" << "<A href></A>" << "<A href>";
    // Any mark other than + selects the narrower form, not only -.
    QTest::newRow("other mark is narrower") << "<A>" << "x" << "<A href></A>" << "<A href>";
    QTest::newRow("wider BR") << "<BR>" << "+" << "<BR clear>" << "<BR clear>";
    // For paired tags the caret can land between the opening and the closing tag rather than
    // inside an attribute.
    QTest::newRow("BUTTON between tags") << "<BUTTON>" << "+"
        << "<BUTTON name=\"\" value=\"\" type=\"\"></BUTTON>" << "<BUTTON name=\"\" value=\"\" type=\"\">";
    QTest::newRow("bare pair") << "<ADDRESS>" << "+" << "<ADDRESS></ADDRESS>" << "<ADDRESS>";
    // Here beforeCaret equals the whole text, so the back count is 0 and the caret goes to the
    // end.
    QTest::newRow("last entry") << "<WBR>" << "-" << "<WBR>" << "<WBR>";
}

void TstTagLibrary::insertion()
{
    QFETCH(QString, name);
    QFETCH(QString, mark);
    QFETCH(QString, text);
    QFETCH(QString, beforeCaret);
    const int r = TagLibrary::numberOf(name);
    const TagLibrary::Insertion ins =
        TagLibrary::insertion(settingsLines(), r, TagLibrary::formForMark(mark));
    QCOMPARE(ins.text, text);
    // Every default entry in these rows is expected to have a readable back count.
    QVERIFY(ins.backCount);
    QCOMPARE(ins.text.left(ins.text.size() - *ins.backCount), beforeCaret);
}

void TstTagLibrary::backCountThatIsNoNumber()
{
    QStringList lines = settingsLines();
    const int r = TagLibrary::numberOf(QStringLiteral("<A>"));
    // A back count that is not a number keeps the text, gives no backCount, and hands back the raw
    // line in backCountText.
    lines[TagLibrary::backCountLine(r, TagLibrary::Form::Wider)] = QStringLiteral("kaksi");
    TagLibrary::Insertion ins = TagLibrary::insertion(lines, r, TagLibrary::Form::Wider);
    QCOMPARE(ins.text, QStringLiteral("<A href=\"\" name=\"\" target=\"\"></A>"));
    QVERIFY(!ins.backCount);
    QCOMPARE(ins.backCountText, QStringLiteral("kaksi"));
    // widerCaret gives no value either when the back count cannot be read.
    QVERIFY(!TagLibrary::widerCaret(lines, r));

    // A settings copy too short for the entry reads as empty lines.
    ins = TagLibrary::insertion(lines.mid(0, 70), 2, TagLibrary::Form::Narrower);
    QCOMPARE(ins.text, QString());
    QVERIFY(!ins.backCount);
    // Entry 0, which numberOf returns for unknown names, yields an empty insertion.
    ins = TagLibrary::insertion(lines, 0, TagLibrary::Form::Wider);
    QVERIFY(ins.text.isEmpty() && !ins.backCount);
}

void TstTagLibrary::marks()
{
    // Toggling swaps + and - and leaves any other text, including an empty one, unchanged.
    QCOMPARE(TagLibrary::toggledMark("+"), QStringLiteral("-"));
    QCOMPARE(TagLibrary::toggledMark("-"), QStringLiteral("+"));
    QCOMPARE(TagLibrary::toggledMark("<A>"), QStringLiteral("<A>"));
    QCOMPARE(TagLibrary::toggledMark(QString()), QString());

    const QString line = QStringLiteral("+-") + QString(98, u'+');
    // markOf counts entries from 1, so in "+-+++..." entry 2's mark is -.
    QCOMPARE(TagLibrary::markOf(line, 2), QStringLiteral("-"));
    QCOMPARE(TagLibrary::formForMark(TagLibrary::markOf(line, 2)), TagLibrary::Form::Narrower);
    QCOMPARE(TagLibrary::markOf(line, 1), QStringLiteral("+"));
    QStringList cells = TagLibrary::marksFromLine(line);
    // The 100-character line splits into one cell per entry and joins back unchanged.
    QCOMPARE(cells.size(), 100);
    QCOMPARE(TagLibrary::lineFromMarks(cells), line);

    // A short line fills the rest with the wider form; a long one is cut to the entries.
    cells = TagLibrary::marksFromLine(QStringLiteral("--"));
    QCOMPARE(cells.size(), 100);
    // Cells are 0-based: at(1) is entry 2, still - from the short line, and at(2) is entry 3,
    // filled with +.
    QCOMPARE(cells.at(1), QStringLiteral("-"));
    QCOMPARE(cells.at(2), QStringLiteral("+"));
    QCOMPARE(TagLibrary::marksFromLine(QString(150, u'-')).size(), 100);
    // Joining turns an empty cell into + and keeps other text such as x, then pads to 100 with +.
    QCOMPARE(TagLibrary::lineFromMarks({"-", "", "x"}), QStringLiteral("-+x") + QString(97, u'+'));
    // Other marks from a damaged file come back as they were read.
    const QString damaged = QStringLiteral("+-x ?") + QString(95, u'-');
    // x, space and ? survive a split and a join, so reading and rewriting a damaged marks line
    // does not alter it.
    QCOMPARE(TagLibrary::lineFromMarks(TagLibrary::marksFromLine(damaged)), damaged);
}

void TstTagLibrary::widerCaret()
{
    QStringList lines = settingsLines();
    // widerCaret is the text length minus the back count. "<A href=\"\" name=\"\"
    // target=\"\"></A>" has 33 characters, and the default count leaves 9, just after href=".
    QCOMPARE(TagLibrary::widerCaret(lines, 2), std::optional<int>(9));   // <A href="|
    lines[TagLibrary::backCountLine(2, TagLibrary::Form::Wider)] = QStringLiteral("500");
    // A back count of 500 would place the caret at 33 - 500; it is clamped to 0.
    QCOMPARE(TagLibrary::widerCaret(lines, 2), std::optional<int>(0));
    lines[TagLibrary::backCountLine(2, TagLibrary::Form::Wider)] = QStringLiteral("-5");
    // A negative back count would go past the end, to 33 + 5 = 38; it is clamped to the text
    // length, 33.
    QCOMPARE(TagLibrary::widerCaret(lines, 2), std::optional<int>(33));
}

QTEST_GUILESS_MAIN(TstTagLibrary)
#include "tst_taglibrary.moc"
