// The rule model: compiling the lists, finding spans, merging them, reading colours.
#include "editor/colorpass.h"
#include "editor/htmlentities.h"
#include "editor/htmlrules.h"
#include "editor/parsecolor.h"
#include "editor/scancheckpoints.h"
#include "editor/tcolorrulesowner.h"
#include "editor/tdrawrules.h"

#include <QtTest>

#include <functional>
#include <map>

using namespace Colors;

namespace {

// Names the sixteen standard colours. Any other value is written as c followed by six lowercase
// hexadecimal digits, so 0x41 shows as c000041.
QString colorName(TColor c)
{
    static const std::map<TColor, const char *> names = {
        {clBlack, "black"}, {clMaroon, "maroon"}, {clGreen, "green"},   {clOlive, "olive"},
        {clNavy, "navy"},   {clPurple, "purple"}, {clTeal, "teal"},     {clGray, "gray"},
        {clSilver, "silver"}, {clRed, "red"},     {clLime, "lime"},     {clYellow, "yellow"},
        {clBlue, "blue"},   {clFuchsia, "fuchsia"}, {clAqua, "aqua"},   {clWhite, "white"},
    };
    auto it = names.find(c);
    return it != names.end() ? QString::fromLatin1(it->second)
                             : QStringLiteral("c%1").arg(c, 6, 16, QLatin1Char('0'));
}

// The runs of a pass as '<colour>text</colour>' around the coloured stretches.
QString serialise(QStringView text, const TKeyDescrList &runs, int count)
{
    // Runs must be sorted and must not overlap, each with EndPos included; text between runs is
    // copied plain. For "<a>x" with one red run 0-2 the result is <red><a></red>x.
    QString out;
    int at = 0;
    for (int i = 0; i < count; ++i) {
        const TKeyDescr &r = runs[i];
        out += text.mid(at, r.StartPos - at);
        const QString name = colorName(r.Color);
        out += QLatin1Char('<') + name + QLatin1Char('>');
        // EndPos is inclusive, hence the +1 in the length.
        out += text.mid(r.StartPos, r.EndPos - r.StartPos + 1);
        out += QLatin1String("</") + name + QLatin1Char('>');
        at = r.EndPos + 1;
    }
    // Whatever follows the last run is copied unchanged.
    out += text.mid(at);
    return out;
}

// The raw spans one rule finds, as 'start-end:colour' items.
QString rawSpans(TColorRule &rule, QStringView text, int scanStart = 0)
{
    TKeyDescrList list;
    // The rule is asked for spans over the whole text, starting at scanStart. The return value is
    // how many entries of list were filled.
    const int n = rule.FindSpans(0, text, list, int(text.size()), scanStart);
    QStringList items;
    for (int i = 0; i < n; ++i)
        items << QStringLiteral("%1-%2:%3")
                     .arg(list[i].StartPos)
                     .arg(list[i].EndPos)
                     .arg(colorName(list[i].Color));
    return items.join(QLatin1Char(' '));
}

using Builder = std::function<void(TDrawRules &)>;

// Builds a rule from "begin;end[;colour]" lines; def colours the pairs whose line names no colour.
TColorRule *pairRule(TDrawRules &r, const QStringList &lines, TColor def = clRed)
{
    TColorRule *rule = r.Add();
    rule->setDefKeyColor(def);
    rule->setKeyBegEndLst(lines);
    return rule;
}

// Builds a keyword rule: partWord lets a keyword match inside a longer word, and keyCase keeps
// case exact instead of folding it.
TColorRule *keywordRule(TDrawRules &r, const QStringList &words, bool partWord = false,
                        bool keyCase = false, TColor def = clRed)
{
    TColorRule *rule = r.Add();
    rule->setKeyDrawingType(dtKeyShow);
    rule->setPartWord(partWord);
    rule->setKeyCase(keyCase);
    rule->setDefKeyColor(def);
    rule->setKeywords(words);
    return rule;
}

const std::map<QString, Builder> &ruleSets()
{
    // Named builders for the data rows, built once on first use. Each adds its rules to a fresh
    // set.
    static const std::map<QString, Builder> sets = {
        {"html", [](TDrawRules &r) { HtmlRules::apply(r); }},
        {"comment", [](TDrawRules &r) { pairRule(r, {"<!--;-->"}, clYellow); }},
        {"quote", [](TDrawRules &r) { pairRule(r, {"\";\""}, clBlue); }},
        {"firstEntryWins", [](TDrawRules &r) { pairRule(r, {"<;>;blue", "<A;>;red"}); }},
        {"firstEntryWins2", [](TDrawRules &r) { pairRule(r, {"<A;>;red", "<;>;blue"}); }},
        {"earliestWins", [](TDrawRules &r) { pairRule(r, {"[;];blue", "<;>;red"}); }},
        {"malformed", [](TDrawRules &r) { pairRule(r, {"<;>", "x", "\";\""}); }},
        {"leadingSemicolon", [](TDrawRules &r) { pairRule(r, {";<;>", "\";\""}); }},
        {"longKeys", [](TDrawRules &r) { pairRule(r, {"<SCRIPTX;</SCRIPTX"}); }},
        {"pairColor", [](TDrawRules &r) { pairRule(r, {"<TABLE;TABLE>;#FF0000"}, clMaroon); }},
        {"wordTD", [](TDrawRules &r) { keywordRule(r, {"TD"}); }},
        {"nbspAnyCase", [](TDrawRules &r) { keywordRule(r, {"&nbsp;"}, true); }},
        {"nbspExactCase", [](TDrawRules &r) { keywordRule(r, {"&nbsp;"}, true, true); }},
        {"bodyNavy", [](TDrawRules &r) { keywordRule(r, {"BODY;navy"}); }},
        {"aba", [](TDrawRules &r) { keywordRule(r, {"ABA"}, true); }},
        {"laterKeyword", [](TDrawRules &r) { keywordRule(r, {"AB;red", "BC;blue"}, true); }},
        {"earlierKeyword", [](TDrawRules &r) { keywordRule(r, {"BC;blue", "AB;red"}, true); }},
        {"keywordBlankLines", [](TDrawRules &r) { keywordRule(r, {"", "  ", " ;blue", "x"}); }},
        {"lineKey",
         [](TDrawRules &r) {
             TColorRule *rule = r.Add();
             rule->setKeyDrawingType(dtBeginLineEnd);
             rule->setKeyLineEndLst({"//", ";;blue", "#;green"});
             rule->Compile();
         }},
        {"zorder",
         [](TDrawRules &r) {
             // The ( ) rule comes first in the list but is raised to ZOrder 1, while the [ ] rule
             // keeps the default.
             pairRule(r, {"(;)"}, clRed)->setZOrder(1);
             pairRule(r, {"[;]"}, clBlue);
         }},
        {"disabled",
         [](TDrawRules &r) {
             pairRule(r, {"(;)"}, clRed)->setEnabled(false);
             pairRule(r, {"[;]"}, clBlue);
         }},
        {"lineKeysAndOverlaps",
         [](TDrawRules &r) {
             TColorRule *rule = r.Add();
             rule->setKeyDrawingType(dtBeginLineEnd);
             rule->setKeyLineEndLst({"//;blue"});
             keywordRule(r, {"ABA"}, true);
             pairRule(r, {"<;>"}, clNavy);
         }},
    };
    return sets;
}

// Stands in for the owner of the rules when serving an event-drawn rule. The buffer's size is the
// limit, and no buffer is handed out until a handler is set and the buffer has room.
class FakeOwner : public TColorRulesOwner
{
public:
    std::vector<TKeyDescr> buffer;
    std::function<void(QStringView, TKeyDescr *, int &)> handler;
    TKeyDescr *drawBuffer(int &limit) override
    {
        limit = int(buffer.size());
        return (handler && !buffer.empty()) ? buffer.data() : nullptr;
    }
    void callOnDraw(TColorRule *, QStringView from, TKeyDescr *a, int &n) override
    {
        handler(from, a, n);
    }
};

// Minified HTML of about the given length: tags, quoted values, entities, no comments.
QString filler(int length)
{
    // Pieces are appended alternately until the text reaches the length, then the text is cut, so
    // it may end inside a tag or value. For i=0 the piece is <TD BGCOLOR="#FF0">&ouml;. The text
    // never contains a line break.
    QString out;
    for (int i = 0; out.size() < length; ++i)
        out += i % 2 ? QStringLiteral("<P CLASS=\"x%1\">a&amp;b</P>").arg(i)
                     : QStringLiteral("<TD BGCOLOR=\"#FF%1\">&ouml;").arg(i % 10);
    out.truncate(length);
    return out;
}

// The longest line of text as a long line with the given window, coloured from the start
// of the line (or of the text when colourAll).
ScanWindow longLineWindow(QStringView text, int from, int to, ScanCheckpoints *checkpoints,
                          bool colourAll)
{
    int start = 0, best = -1, bestStart = 0;
    for (int i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == QLatin1Char('\n')) {
            if (i - start > best) {
                best = i - start;
                bestStart = start;
            }
            start = i + 1;
        }
    ScanWindow w;
    // Window ends are given as offsets within the long line and turned into text offsets by adding
    // the line's start.
    w.lines.push_back({bestStart, bestStart + best, bestStart + from, bestStart + to, checkpoints});
    // colourFrom 0 colours the lines above the long line as well; otherwise colouring starts at
    // the long line.
    w.colourFrom = colourAll ? 0 : bestStart;
    w.colourTo = int(text.size());
    return w;
}

// What a pass shows of the window's coloured stretches, stretch by stretch.
QString colouredStretches(QStringView text, const ScanWindow &w, const ColorPass &pass, int runs)
{
    std::vector<std::pair<int, int>> regions;
    // regions lists the stretches to compare as half-open [from, to) pairs.
    w.regions(regions);
    QStringList parts;
    for (const auto &[from, to] : regions) {
        QString out;
        int r = 0;
        for (int p = from; p < to;) {
            // Runs ending before p are passed over. Runs are sorted, so r only moves forward
            // within a stretch.
            while (r < runs && pass.spans()[r].EndPos < p)
                ++r;
            const TKeyDescr *run =
                r < runs && pass.spans()[r].StartPos <= p ? &pass.spans()[r] : nullptr;
            // Inside a run, the piece ends at the run's end or the stretch's end. Outside, it ends
            // where the next run starts, or at the stretch's end when no run is left.
            const int next = run ? std::min(to, run->EndPos + 1)
                                 : std::min(to, r < runs ? pass.spans()[r].StartPos : to);
            const QString part = text.mid(p, next - p).toString();
            out += run ? QStringLiteral("<%1>%2</>").arg(colorName(run->Color), part) : part;
            p = next;
        }
        parts << out;
    }
    return parts.join(QLatin1Char('|'));
}

// The coloured stretches as a pass over the whole text and as a windowed pass show them.
std::pair<QString, QString> wholeAndWindowed(const QString &rules, QStringView text,
                                             const ScanWindow &w)
{
    // One rule set is prepared once and fed to both passes, so any difference between them comes
    // from the window alone.
    TDrawRules set;
    ruleSets().at(rules)(set);
    set.PrepareRules();
    ColorPass whole, windowed;
    whole.begin(text);
    // Only the second pass is given the window; the first sees the whole text.
    windowed.begin(text, w);
    for (ColorPass *pass : {&whole, &windowed}) {
        // Tabs are added in white to both passes, so tab runs take part in the comparison too.
        pass->addTabs(clWhite);
        pass->addRules(set);
    }
    const int wholeRuns = whole.merge();
    // Both passes are read only inside the window's stretches, where they must agree.
    return {colouredStretches(text, w, whole, wholeRuns),
            colouredStretches(text, w, windowed, windowed.merge())};
}

} // namespace

class TestColorRules : public QObject
{
    Q_OBJECT
private slots:
    void mergedSpans_data();
    void mergedSpans();
    void rawSpansOfOneRule();
    void parseColor_data();
    void parseColor();
    void compiledTables();
    void keywordColourTableIsLimited();
    void keyCaseAndColourWaitForCompile();
    void prepareRulesCompilesEverySecondPass();
    void eventDrawRule();
    void ownSpansOfThePass();
    void assignCopiesRules();
    void htmlRuleSet();
    void windowOfALongLine_data();
    void windowOfALongLine();
    void checkpointsForgetEdits_data();
    void checkpointsForgetEdits();
};

void TestColorRules::mergedSpans_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The tag's span is broken by the quoted value, which has its own colour, and resumes with the
    // closing bracket.
    QTest::newRow("html: tag, quoted value, entity")
        << "html" << "<B CLASS=\"x\">&amp;</B>"
        << "<navy><B CLASS=</navy><blue>\"x\"</blue><navy>></navy><green>&amp;</green>"
           "<navy></B></navy>";
    // Three rules claim the quoted hexadecimal value: tags, quotes and hex. The red hex colour
    // wins.
    QTest::newRow("html: hexadecimal value beats quote and tag")
        << "html" << "<TD BGCOLOR=\"#FF0000\">"
        << "<navy><TD BGCOLOR=</navy><red>\"#FF0000\"</red><navy>></navy>";
    QTest::newRow("html: comment beats tags inside it")
        << "html" << "a<!-- <b> -->b" << "a<yellow><!-- <b> --></yellow>b";
    QTest::newRow("html: entity inside a word, not inside a tag")
        << "html" << "p&auml;iv&Auml; <a&amp;>"
        << "p<green>&auml;</green>iv<green>&Auml;</green> <navy><a&amp;></navy>";
    // The end key TABLE> is searched from the begin key's second character, so it closes <TABLE>
    // at once, giving a maroon span. </TABLE> is then an ordinary tag.
    QTest::newRow("html: table key ends inside its own begin key")
        << "html" << "<TABLE>x</TABLE>" << "<maroon><TABLE></maroon>x<navy></TABLE></navy>";
    QTest::newRow("html: comment over lines")
        << "html" << "<!--a\r\nb--> c" << "<yellow><!--a\r\nb--></yellow> c";

    QTest::newRow("unterminated begin adds nothing, earlier spans stay")
        << "comment" << "<!-- a --> <!-- b" << "<yellow><!-- a --></yellow> <!-- b";
    // The end-key search starts one past the opening quote, so the second quote closes the span.
    // The third quote opens a span that never ends.
    QTest::newRow("end key searched from the begin key's second character")
        << "quote" << "\"\"x\"y" << "<blue>\"\"</blue>x\"y";
    QTest::newRow("equal offsets: first entry wins")
        << "firstEntryWins" << "<A x>" << "<blue><A x></blue>";
    QTest::newRow("equal offsets: first entry wins, reversed")
        << "firstEntryWins2" << "<A x>" << "<red><A x></red>";
    // List order would try [ first, but < at offset 0 begins earlier, and its span covers the
    // brackets.
    QTest::newRow("earliest begin key wins over entry order")
        << "earliestWins" << "<a [b] c>" << "<red><a [b] c></red>";
    // The line "x" has no semicolon and stops the list, so the quote pair after it is never
    // compiled.
    QTest::newRow("malformed line ends the list")
        << "malformed" << "<a> \"q\"" << "<red><a></red> \"q\"";
    QTest::newRow("leading semicolon line ends the list")
        << "leadingSemicolon" << "<a> \"q\"" << "<a> \"q\"";
    // "<SCRIPTX" becomes "<SCRIP" and "</SCRIPTX" becomes "</SCRI", so the span stops after the
    // shortened end key.
    QTest::newRow("keys cut to six characters")
        << "longKeys" << "<SCRIPT a </SCRIPT>" << "<red><SCRIPT a </SCRI</red>PT>";
    // The pair line's own #FF0000, which reads as red, beats the maroon default.
    QTest::newRow("pair's own colour")
        << "pairColor" << "<TABLE a TABLE>" << "<red><TABLE a TABLE></red>";

    // An X after TD, an x before td and an @ before TD each block a match; a digit or an
    // underscore before TD does not.
    QTest::newRow("whole words: letters around block a keyword")
        << "wordTD" << "<TD> TD, TDX @TD 1TD _TD xtd"
        << "<<red>TD</red>> <red>TD</red>, TDX @TD 1<red>TD</red> _<red>TD</red> xtd";
    QTest::newRow("case folded keywords")
        << "nbspAnyCase" << "&NBSP; &Nbsp; &nbsp;"
        << "<red>&NBSP;</red> <red>&Nbsp;</red> <red>&nbsp;</red>";
    QTest::newRow("exact case keywords")
        << "nbspExactCase" << "&NBSP; &Nbsp; &nbsp;" << "&NBSP; &Nbsp; <red>&nbsp;</red>";
    QTest::newRow("keyword line names its colour")
        << "bodyNavy" << "<body>" << "<<navy>body</navy>>";
    // After ABA at 0-2 the search goes on at 3, so the ABA at 2-4 is never found.
    QTest::newRow("occurrences of one keyword do not overlap")
        << "aba" << "ABABA" << "<red>ABA</red>BA";
    QTest::newRow("overlapping keywords: the later keyword wins")
        << "laterKeyword" << "ABC" << "<red>A</red><blue>BC</blue>";
    QTest::newRow("overlapping keywords: the later keyword wins, reversed")
        << "earlierKeyword" << "ABC" << "<red>AB</red><blue>C</blue>";
    // Empty lines, blank lines and " ;blue", whose word is blank, add no keyword; only x remains.
    QTest::newRow("blank keyword lines are skipped")
        << "keywordBlankLines" << "x ;y" << "<red>x</red> ;y";

    // With no colour set, "//" takes red. Each span stops before \r\n. On the last line ; comes
    // before // and colours to the end of the text.
    QTest::newRow("line keys up to the line break, last line to the end")
        << "lineKey" << "a // b\r\nc # d\r\nx;y // z"
        << "a <red>// b</red>\r\nc <green># d</green>\r\nx<blue>;y // z</blue>";
    // The ( ) span with ZOrder 1 covers the whole text, so the [ ] span inside it is lost.
    QTest::newRow("higher ZOrder wins over a later rule")
        << "zorder" << "([x])" << "<red>([x])</red>";
    // With the ( ) rule disabled, the [ ] span is coloured alone.
    QTest::newRow("disabled rule gives nothing")
        << "disabled" << "([x])" << "(<blue>[x]</blue>)";
}

void TestColorRules::mergedSpans()
{
    QFETCH(QString, rules);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    TDrawRules set;
    ruleSets().at(rules)(set);
    // PrepareRules compiles the set's rules before the pass reads them.
    set.PrepareRules();
    ColorPass pass;
    pass.begin(text);
    pass.addRules(set);
    // merge settles overlaps between the rules' spans and returns how many runs spans() holds.
    const int runs = pass.merge();
    QCOMPARE(serialise(text, pass.spans(), runs), expected);
}

void TestColorRules::rawSpansOfOneRule()
{
    // HtmlRules gives six rules, in this order: comment, entities, tags, table, quotes and hex,
    // matching the colour list in htmlRuleSet.
    TDrawRules html;
    HtmlRules::apply(html);
    const QString text = QStringLiteral("<B CLASS=\"x\">&amp;</B>");
    // Raw spans come from one rule alone; this text has no comment, table or hex value.
    QCOMPARE(rawSpans(*html[0], text), QString());
    QCOMPARE(rawSpans(*html[1], text), QStringLiteral("13-17:green"));
    // Before merging, each tag spans from < to >, quoted value included.
    QCOMPARE(rawSpans(*html[2], text), QStringLiteral("0-12:navy 18-21:navy"));
    QCOMPARE(rawSpans(*html[3], text), QString());
    QCOMPARE(rawSpans(*html[4], text), QStringLiteral("9-11:blue"));
    QCOMPARE(rawSpans(*html[5], text), QString());

    const QString hex = QStringLiteral("<TD BGCOLOR=\"#FF0000\">");
    QCOMPARE(rawSpans(*html[5], hex), QStringLiteral("12-20:red"));
    QCOMPARE(rawSpans(*html[4], hex), QStringLiteral("12-20:blue"));
    QCOMPARE(rawSpans(*html[2], hex), QStringLiteral("0-21:navy"));

    // The scan begins at scanStart; offsets still count from the start of the text.
    QCOMPARE(rawSpans(*html[2], QStringLiteral("<a> <b>"), 2), QStringLiteral("4-6:navy"));
    // A keyword spans only the scanned text: nothing before scanStart is a letter.
    TDrawRules words;
    keywordRule(words, {"TD"});
    // Scanned from 1, the X is not seen, so TD counts as a whole word.
    QCOMPARE(rawSpans(*words[0], QStringLiteral("XTD"), 1), QStringLiteral("1-2:red"));
}

void TestColorRules::parseColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("color");
    // Names are trimmed and matched in any case.
    QTest::newRow("name, trimmed") << " red " << uint(clRed);
    QTest::newRow("name, any case") << "Navy" << uint(clNavy);
    QTest::newRow("html green") << "#00FF00" << uint(0x00FF00);
    // Hexadecimal text reads as RRGGBB and is stored with red in the lowest byte. $0000FF is blue,
    // so it becomes 0xFF0000. "abc" is 0x000ABC: red 00, green 0A, blue BC, giving 0xBC0A00.
    QTest::newRow("dollar blue") << "$0000FF" << uint(0xFF0000);
    QTest::newRow("hash red") << "#FF0000" << uint(clRed);
    QTest::newRow("no prefix") << "abc" << uint(0xBC0A00);
    // Anything that does not parse, such as a $ in the middle, too many digits or a bare #, gives
    // white.
    QTest::newRow("not a number") << "xyz" << uint(clWhite);
    QTest::newRow("dollar inside") << "1$2" << uint(clWhite);
    QTest::newRow("too long") << "#123456789" << uint(clWhite);
    // A $ is still accepted right after #, so #$FF reads as 0x0000FF, stored as blue.
    QTest::newRow("dollar after the hash") << "#$FF" << uint(clBlue);
    QTest::newRow("only a hash") << "#" << uint(clWhite);
}

void TestColorRules::parseColor()
{
    QFETCH(QString, text);
    QFETCH(uint, color);
    QCOMPARE(uint(ParseColor(text)), color);
}

void TestColorRules::compiledTables()
{
    TColorRule rule;
    QStringList lines;
    // 45 lines are given, and the table keeps 40.
    for (int i = 0; i < 45; ++i)
        lines << QStringLiteral("b%1;e%1").arg(i);
    rule.setKeyBegEndLst(lines);
    // The same pointer is read after each later list is set, so every list is compiled into this
    // one table.
    const TColorRule::KeyPair *pairs = rule.KeyPairs();
    QCOMPARE(pairs[39].BeginKey, QStringLiteral("b39")); // lines past the 40th are ignored
    QCOMPARE(pairs[0].Color, TColor(clRed));

    // The fourth line's keys are cut to six characters. The fifth entry stays empty and marks the
    // end of the table.
    rule.setKeyBegEndLst({"<!--;-->", "\"#;\"", "<TABLE;TABLE>;#FF0000", "abcdefgh;ijklmnop;navy"});
    QCOMPARE(pairs[0].EndKey, QStringLiteral("-->"));
    QCOMPARE(pairs[1].BeginKey, QStringLiteral("\"#"));
    QCOMPARE(pairs[2].Color, TColor(clRed));
    QCOMPARE(pairs[3].BeginKey, QStringLiteral("abcdef"));
    QCOMPARE(pairs[3].EndKey, QStringLiteral("ijklmn"));
    QCOMPARE(pairs[3].Color, TColor(clNavy));
    QVERIFY(pairs[4].BeginKey.isEmpty());

    // ";;green" makes ; the key, ";x" keeps its leading semicolon as part of the key, and the
    // empty line ends the list, so "after" is dropped.
    rule.setKeyLineEndLst({"rem;blue", ";;green", ";x", "whole", "", "after"});
    QCOMPARE(pairs[0].BeginKey, QStringLiteral("rem"));
    QCOMPARE(pairs[0].Color, TColor(clBlue));
    QCOMPARE(pairs[1].BeginKey, QStringLiteral(";"));
    QCOMPARE(pairs[1].Color, TColor(clGreen));
    QCOMPARE(pairs[2].BeginKey, QStringLiteral(";x"));
    QCOMPARE(pairs[3].BeginKey, QStringLiteral("whole"));
    QVERIFY(pairs[3].EndKey.isEmpty());
    QVERIFY(pairs[4].BeginKey.isEmpty());

    rule.setKeywords({"td", "Body;navy", "", "x;red"});
    // Keywords are upper-cased and packed between asterisks, each followed by + and a one-based
    // index into KeyColors. The empty line is skipped, and x;red reuses red's index 1.
    QCOMPARE(rule.PackedKeys(), QStringLiteral("*TD*+") + QChar(1) + QStringLiteral("*BODY*+")
                                    + QChar(2) + QStringLiteral("*X*+") + QChar(1)
                                    + QStringLiteral("*"));
    QCOMPARE(rule.KeyColors(), (std::vector<TColor>{clRed, clNavy}));

    // Keywords are cut to 31 characters.
    rule.setKeyDrawingType(dtKeyShow);
    rule.setPartWord(true);
    const QString longWord = QString(40, QLatin1Char('A'));
    rule.setKeywords({longWord});
    // Cut to 31 characters, the keyword matches offsets 0-30.
    QCOMPARE(rawSpans(rule, longWord), QStringLiteral("0-30:red"));
}

void TestColorRules::keywordColourTableIsLimited()
{
    TColorRule rule;
    rule.setKeyDrawingType(dtKeyShow);
    rule.setPartWord(true);
    QStringList words;
    // Each keyword gets its own colour, written as # followed by six decimal digits.
    for (int i = 1; i <= 43; ++i)
        words << QStringLiteral("k%1x;#%2").arg(i).arg(i, 6, 10, QLatin1Char('0'));
    words << QStringLiteral("k44x;#000005"); // a colour already in the table
    rule.setKeywords(words);
    // Forty-one colours fit. #000005 is already present, so keyword 44 adds none.
    QCOMPARE(rule.KeyColors().size(), size_t(41));
    TDrawRules set;
    // Keywords 42 and 43 take the index of the keyword before them (41's colour).
    const TColor c41 = ParseColor(QStringLiteral("#000041"));
    // Keyword 41 takes the last slot, so 42 and 43 show its colour, while 44 finds #000005 and
    // keeps it.
    QCOMPARE(rawSpans(rule, QStringLiteral("k41x k42x k43x k44x")),
             QStringLiteral("0-3:%1 5-8:%1 10-13:%1 15-18:%2")
                 .arg(colorName(c41), colorName(ParseColor(QStringLiteral("#000005")))));
}

void TestColorRules::keyCaseAndColourWaitForCompile()
{
    TDrawRules set;
    TColorRule *rule = keywordRule(set, {"tag"}, false, false, clRed);
    // Both setters only mark the rule for compiling; the compiled keyword stays TAG in red.
    rule->setKeyCase(true);
    rule->setDefKeyColor(clBlue);
    QVERIFY(rule->needsCompile());
    // Still compiled upper-case in red: the text is not folded any more.
    QCOMPARE(rawSpans(*rule, QStringLiteral("tag TAG")), QStringLiteral("4-6:red"));
    QVERIFY(rule->Compile());
    QVERIFY(!rule->needsCompile());
    // After Compile, the exact-case keyword tag matches only the lower-case word, now in blue.
    QCOMPARE(rawSpans(*rule, QStringLiteral("tag TAG")), QStringLiteral("0-2:blue"));
}

void TestColorRules::prepareRulesCompilesEverySecondPass()
{
    // PrepareRules compiles when the flag is set and then clears it; a call that finds it clear
    // sets it again. So a change made after a compile shows only on the second call after it.
    TDrawRules set;
    TColorRule *rule = pairRule(set, {"<;>"}, clRed);
    QVERIFY(set.NeedsCompile());
    set.PrepareRules(); // compiles, clears the flag
    QVERIFY(!set.NeedsCompile());
    rule->setDefKeyColor(clBlue);
    set.PrepareRules(); // only sets the flag again
    QCOMPARE(rawSpans(*rule, QStringLiteral("<a>")), QStringLiteral("0-2:red"));
    set.PrepareRules();
    QCOMPARE(rawSpans(*rule, QStringLiteral("<a>")), QStringLiteral("0-2:blue"));

    // Without any content the flag stays set, so every pass compiles.
    TDrawRules empty;
    empty.Add();
    empty.PrepareRules();
    QVERIFY(empty.NeedsCompile());
}

void TestColorRules::eventDrawRule()
{
    // The set passes the owner to its event-drawn rules, which get their spans from the owner's
    // handler.
    FakeOwner owner;
    TDrawRules set(&owner);
    TColorRule *rule = set.Add();
    rule->setKeyDrawingType(dtEventDraw);
    rule->setZOrder(7);
    QString seen;
    owner.handler = [&](QStringView from, TKeyDescr *a, int &n) {
        seen = from.toString();
        QCOMPARE(a[0].StartPos, 0); // the buffer is zeroed
        // The fourth field is the priority: the first span leaves it at 0, the second sets 9.
        a[0] = {0, 1, clBlue, 0, 0};
        a[1] = {3, 3, clGreen, 9, 0};
        n = 5; // more than the buffer holds
    };
    TKeyDescrList list;
    // No buffer (ColorLimMax 0): nothing, and the handler is not called.
    QCOMPARE(rule->FindSpans(0, u"xxabcdef", list, 8, 2), 0);
    QVERIFY(seen.isEmpty());

    // Two entries, prefilled with 5s so that the zeroing checked in the handler is a real change.
    owner.buffer.resize(2, TKeyDescr{5, 5, 5, 5, 5});
    // Limit 6 and scan start 2 hand the handler the text from 2 up to 6, "abcd". The handler's
    // count of 5 is cut to the buffer's 2.
    QCOMPARE(rule->FindSpans(0, u"xxabcdef", list, 6, 2), 2);
    QCOMPARE(seen, QStringLiteral("abcd"));
    // Spans from the handler are shifted by the scan start: 0-1 becomes 2-3, and 3 becomes 5.
    QCOMPARE(list[0].StartPos, 2);
    QCOMPARE(list[0].EndPos, 3);
    // A span with priority 0 takes the rule's ZOrder of 7; a span with its own priority keeps it.
    QCOMPARE(list[0].Priority, quint8(7));
    QCOMPARE(list[1].StartPos, 5);
    QCOMPARE(list[1].Priority, quint8(9));
}

void TestColorRules::ownSpansOfThePass()
{
    // Tabs (255) beat the selection (254), which beats every rule; hot spots get
    // markers and text.
    TDrawRules set;
    pairRule(set, {"\";\""}, clBlue)->setZOrder(253);
    // Offsets: quotes at 0 and 4, tab at 2, \x1e at 6 and 13, link at 7-10, \x1f at 11.
    const QString text = QStringLiteral("\"a\tb\" \x1elink\x1f \x1eopen");
    ColorPass pass;
    pass.begin(text);
    THotSpot hs;
    hs.Active = true;
    hs.MarkerColor = clSilver;
    pass.addHotSpots(hs);
    pass.addTabs(clWhite);
    pass.addRules(set);
    // Start 3 with length 2 covers offsets 3-4, inside the quoted span.
    pass.addSelection(3, 2);
    const int runs = pass.merge();
    QStringList got;
    for (int i = 0; i < runs; ++i)
        got << QStringLiteral("%1-%2:%3").arg(pass.spans()[i].StartPos).arg(pass.spans()[i].EndPos)
                   .arg(pass.spans()[i].Priority);
    QCOMPARE(got.join(QLatin1Char(' ')),
             QStringLiteral("0-1:253 2-2:255 3-4:254 6-6:253 7-10:252 11-11:253"));
    // An empty entry follows the last run and ends the list.
    QVERIFY(pass.spans()[runs].isEmpty());
}

void TestColorRules::assignCopiesRules()
{
    TDrawRules a;
    HtmlRules::apply(a);
    a[0]->setDefKeyColor(clPurple);
    TDrawRules b;
    // Assign takes over all six rules with their settings, including the changed colour.
    b.Assign(a);
    QCOMPARE(b.Count(), 6);
    QCOMPARE(b[0]->DefKeyColor(), TColor(clPurple));
    // The table rule is the one with KeyMaxHeight 2 and ZOrder 2.
    QCOMPARE(b[3]->KeyMaxHeight(), 2);
    QCOMPARE(b[1]->KeyDrawingType(), dtKeyShow);
    QVERIFY(b[1]->PartWord());
    QCOMPARE(b[1]->Keywords().size(), 99);
    QCOMPARE(b[3]->ZOrder(), 2);
}

void TestColorRules::htmlRuleSet()
{
    QCOMPARE(htmlRuleEntities().size(), 99);
    QCOMPARE(htmlRuleEntities().first(), QStringLiteral("&euro;"));
    QCOMPARE(htmlRuleEntities().last(), QStringLiteral("&yacute;"));
    TDrawRules sample;
    // Passing false leaves &euro; out of the entity keywords.
    HtmlRules::apply(sample, false);
    QCOMPARE(sample[1]->Keywords().size(), 98);
    QVERIFY(!sample[1]->Keywords().contains(QStringLiteral("&euro;")));
    // Every entity is found, each as one span.
    TDrawRules full;
    HtmlRules::apply(full);
    // With the entities joined by spaces, the entity rule matches each one as a single run, giving
    // 99 runs.
    const QString all = htmlRuleEntities().join(QLatin1Char(' '));
    ColorPass pass;
    pass.begin(all);
    pass.addRules(full);
    QCOMPARE(pass.merge(), 99);
    const TColor expected[] = {clYellow, clGreen, clNavy, clMaroon, clBlue, clRed};
    for (int i = 0; i < HtmlRules::Count; ++i)
        QCOMPARE(HtmlRules::ruleColor(full, i), expected[i]);
    HtmlRules::setRuleColor(full, HtmlRules::Tags, clOlive);
    // setRuleColor sets the tags rule's default colour.
    QCOMPARE(full[2]->DefKeyColor(), TColor(clOlive));
}

void TestColorRules::windowOfALongLine_data()
{
    // Windows are offsets in the long line; each is coloured twice, the second time from
    // what the first taught the line's checkpoints.
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("windows");
    QTest::addColumn<bool>("colourAll");
    // Window pairs are visited out of order, so some windows start from checkpoints learnt further
    // along the line and others from checkpoints before them.
    const QList<int> spread = {3001, 3101, 6000, 6100, 200, 300, 9000, 9100, 5000, 5030};
    // 6000 x's follow the open <A HREF=, so the windows inside that stretch lie within a tag that
    // began thousands of characters back.
    QTest::newRow("tag opened before the window")
        << "html"
        << QStringLiteral("<A HREF=%1>%2").arg(QString(6000, QLatin1Char('x')), filler(4000))
        << spread << false;
    QTest::newRow("comment opened long before the window")
        << "html" << QStringLiteral("<!--%1-->%2").arg(filler(8000), filler(3000))
        << QList<int>{100, 200, 5000, 5100, 7990, 8100, 9000, 9100} << false;
    // The <!-- at 3000 is never closed, so everything from there on is comment.
    QTest::newRow("unterminated comment")
        << "html" << filler(3000) + QStringLiteral("<!--") + filler(7000)
        << QList<int>{2950, 3050, 8000, 8100, 100, 200} << false;
    // The opening <TABLE> closes itself at once. The TABLE> after the first filler sits at 5007,
    // inside the first two windows.
    QTest::newRow("table pair, windows across key ends")
        << "html" << QStringLiteral("<TABLE>%1TABLE>%2").arg(filler(5000), filler(5000))
        << QList<int>{4990, 5010, 5005, 5015, 2047, 2049, 8190, 8200} << false;
    QTest::newRow("minified page, windows at odd places")
        << "html" << filler(12000) << QList<int>{0, 100, 4097, 4200, 11990, 12000, 6143, 6145}
        << false;
    // The long line is the third line. With colourAll, the comment opened on the second line is
    // coloured from the start of the text.
    QTest::newRow("comment opened on a line above the long line")
        << "html" << QStringLiteral("<b>\n<!--\n%1-->%2\n<i>").arg(filler(6000), filler(3000))
        << QList<int>{100, 200, 7000, 7100} << true;
    // The <a at the end of the long line is closed on the next line.
    QTest::newRow("tag from the long line's end into the next line")
        << "html" << QStringLiteral("%1<a\nhref>x<!--\n-->").arg(filler(7000))
        << QList<int>{100, 200, 3000, 3100} << true;
    QTest::newRow("line key, overlapping keyword occurrences")
        << "lineKeysAndOverlaps"
        << QStringLiteral("%1// x%2\nz <b> // w").arg(QString(5000, QLatin1Char('y')),
                                                    QStringLiteral("AB").repeated(3000))
        << QList<int>{6001, 6100, 6000, 6004, 100, 200} << true;
}

void TestColorRules::windowOfALongLine()
{
    QFETCH(QString, rules);
    QFETCH(QString, text);
    QFETCH(QList<int>, windows);
    QFETCH(bool, colourAll);
    // One set of checkpoints serves every window and round of the row, so each window is coloured
    // with what earlier windows left behind.
    ScanCheckpoints checkpoints;
    // Windows come in pairs; an odd last value would be skipped.
    for (qsizetype i = 0; i + 1 < windows.size(); i += 2)
        for (int round = 0; round < 2; ++round) {
            const ScanWindow w = longLineWindow(text, windows[i], windows[i + 1], &checkpoints,
                                                colourAll);
            const auto [whole, windowed] = wholeAndWindowed(rules, text, w);
            // On a mismatch the message shows the window, the round and both renderings.
            QVERIFY2(whole == windowed, qPrintable(QStringLiteral("window %1-%2, round %3:\n%4\n%5")
                                                       .arg(windows[i]).arg(windows[i + 1])
                                                       .arg(round).arg(whole, windowed)));
        }
}

void TestColorRules::checkpointsForgetEdits_data()
{
    // A window late in a long line is coloured, the line edited at `at` (removing
    // `removed` characters, inserting `inserted`), its checkpoints told, and the window
    // coloured again.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("inserted");
    // closedLate has "x-->" at 9000-9003, at the window's start, with no <!-- before it. openEarly
    // opens a comment at 0 and closes it at 9004, just inside the window.
    const QString closedLate = filler(9000) + QStringLiteral("x-->") + filler(3000);
    const QString openEarly =
        QStringLiteral("<!--") + filler(9000) + QStringLiteral("-->") + filler(3000);
    QTest::newRow("comment opened before the window") << closedLate << 100 << 0 << "<!--";
    QTest::newRow("comment closed before the window") << openEarly << 500 << 0 << "-->";
    QTest::newRow("comment start removed") << openEarly << 0 << 1 << "";
    // The first > at or after 4000 is removed, so that tag stays open up to the next >.
    QTest::newRow("tag bracket removed before the window")
        << filler(12000) << int(filler(12000).indexOf(QLatin1Char('>'), 4000)) << 1 << "";
    // The quote at 8990 opens ten characters before the window.
    QTest::newRow("quote typed just before the window") << filler(12000) << 8990 << 0 << "\"";
    QTest::newRow("typed inside the window") << openEarly << 9010 << 0 << "<";
    QTest::newRow("typed after the window") << closedLate << 11000 << 0 << "-->";
}

void TestColorRules::checkpointsForgetEdits()
{
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(int, removed);
    QFETCH(QString, inserted);
    ScanCheckpoints checkpoints;
    // Coloured twice (the second time from the checkpoints learnt), then after the edit.
    for (int stage = 0; stage < 3; ++stage) {
        if (stage == 2) {
            text.replace(at, removed, inserted);
            // The checkpoints are told where the edit began, and the third stage colours the
            // changed text.
            checkpoints.forgetFrom(at);
        }
        // The text has no line break, so the whole text is the long line and the window lies at
        // 9000-9100.
        const ScanWindow w = longLineWindow(text, 9000, 9100, &checkpoints, false);
        const auto [whole, windowed] = wholeAndWindowed(QStringLiteral("html"), text, w);
        QCOMPARE(windowed, whole);
    }
}

QTEST_GUILESS_MAIN(TestColorRules)
#include "tst_colorrules.moc"
