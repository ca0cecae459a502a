// The colouring editor as the user sees it: which colour each character is drawn in
// after typing, scrolling, selecting and switching documents.
#include "editor/glyphkeepinglayout.h"
#include "editor/htmlrules.h"
#include "editor/tcolormemo.h"

#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QtTest>

#include <map>
#include <memory>

using namespace Colors;

namespace {

// Turns a drawn colour into the short name used in the expected markup strings. An invalid colour
// is a character no rule coloured, so it gives an empty name and `stretch` writes no mark for it.
// A colour outside the table becomes "c" followed by its TColor value as six zero-padded hex
// digits, so an unexpected colour still shows up readably in a failed comparison.
QString colorName(const QColor &c)
{
    if (!c.isValid())
        return QString();
    static const std::map<TColor, const char *> names = {
        {clMaroon, "maroon"}, {clGreen, "green"}, {clNavy, "navy"}, {clRed, "red"},
        {clYellow, "yellow"}, {clBlue, "blue"},   {clOlive, "olive"}, {clSilver, "silver"},
    };
    // The lookup is by TColor, so a QColor matches only if it converts to exactly one of the
    // table's values.
    const TColor t = fromQColor(c);
    auto it = names.find(t);
    return it != names.end() ? QString::fromLatin1(it->second)
                             : QStringLiteral("c%1").arg(t, 6, 16, QLatin1Char('0'));
}

// A top-level window holding one editor with the HTML rules.
struct Editor {
    // The window owns the memo through Qt parenting, so both go when the Editor goes out of scope.
    QWidget window;
    TColorMemo *memo;

    // The rules and font are set before the window is shown. The text goes in only after the
    // window is exposed, and `paint()` then draws it once, so `drawnColor` reports what a real
    // paint of a real viewport coloured. Height and width are the window's size in pixels.
    explicit Editor(const QString &text, int height = 300, int width = 400)
    {
        auto *layout = new QVBoxLayout(&window);
        // Without margins the memo fills the window, so resizing the window changes the viewport
        // height pixel for pixel, which `partlyVisibleLastLineStaysPlain` relies on.
        layout->setContentsMargins(0, 0, 0, 0);
        memo = new TColorMemo(&window);
        layout->addWidget(memo);
        memo->useHtmlRules();
        // A fixed monospace font keeps line heights and glyph positions the same from run to run,
        // which the pixel counts depend on.
        memo->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
        window.resize(width, height);
        window.show();
        // A window that is not exposed only produces a warning; checks made afterwards may then
        // fail on an empty or unpainted viewport.
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window not exposed");
        memo->setPlainText(text);
        paint();
    }
    void paint()
    {
        // Pending events (resizes, scrolls, posted updates) are handled first, then `repaint()`
        // paints synchronously, so colours are current before the caller asserts anything.
        QCoreApplication::processEvents();
        memo->viewport()->repaint();
    }
    // The line's text with '<colour>' marks where the rules colour it.
    QString line(int number) const
    {
        const QTextBlock b = memo->document()->findBlockByNumber(number);
        // A block's length counts its trailing separator, so one is taken off: for "<p>a" at
        // position 0 the length is 5 and this reads characters 0 to 3.
        return stretch(b.position(), b.position() + b.length() - 1);
    }
    // The same for the document's characters from..to - 1.
    QString stretch(int from, int to) const
    {
        // `open` is the name of the mark currently open in `out`; an empty name means plain text.
        QString out, open;
        const QString text = memo->document()->toRawText().mid(from, to - from);
        // The loop runs one step past the end, where the name is empty, so the last open mark gets
        // closed. For "ab" drawn navy the result is "<navy>ab</navy>". A run of characters in the
        // same colour shares a single mark.
        for (int i = 0; i <= text.size(); ++i) {
            // Characters are addressed by document position (`from + i`), so raw-text indices must
            // line up with positions for each character to get its own colour.
            const QString name = i < text.size() ? colorName(memo->drawnColor(from + i))
                                                 : QString();
            if (name != open) {
                if (!open.isEmpty())
                    out += QLatin1String("</") + open + QLatin1Char('>');
                if (!name.isEmpty())
                    out += QLatin1Char('<') + name + QLatin1Char('>');
                open = name;
            }
            if (i < text.size())
                out += text.at(i);
        }
        return out;
    }
    // Pixels of the colour on the screen between the carets before positions from and to
    // (on one line).
    int pixels(int from, int to, const QColor &colour) const
    {
        // The viewport is grabbed once and all counting is done on that image. Only exact colour
        // matches count, so anti-aliased edge pixels in blended shades are left out.
        const QImage img = memo->viewport()->grab().toImage();
        QTextCursor c(memo->document());
        c.setPosition(from);
        const QRect a = memo->cursorRect(c);
        c.setPosition(to);
        const QRect b = memo->cursorRect(c);
        int n = 0;
        // The rows come from the caret rectangle at `from` only, so both positions must lie on the
        // same visual line. Coordinates are clipped to the image in case a caret sits partly
        // outside the viewport. Columns start one pixel right of the first caret so the caret
        // itself is not counted.
        for (int y = std::max(a.top(), 0); y <= a.bottom() && y < img.height(); ++y)
            for (int x = std::max(a.left() + 1, 0); x < b.left() && x < img.width(); ++x)
                n += img.pixelColor(x, y) == colour;
        return n;
    }
    // The first position of the first line that shows whole on the screen.
    int firstVisible() const
    {
        // Probes one pixel in from the viewport's left edge, at the height of the caret's line.
        // The result is the position shown at the left edge on the caret's line. In the
        // single-line documents of the long-line tests, that is the first character horizontally
        // in view.
        return memo->cursorForPosition(QPoint(1, memo->cursorRect(memo->textCursor()).center().y()))
            .position();
    }
    // Number of the first line that shows only partly at the bottom, or -1.
    int partlyVisibleLine() const
    {
        const int h = memo->viewport()->height();
        // The walk starts at the top visible line and stops at the first block whose caret
        // rectangle reaches the viewport bottom. If that block's top is still inside the viewport
        // it is cut off; otherwise it lies wholly below and no line is partly shown.
        for (QTextBlock b = memo->document()->findBlockByNumber(memo->TopLine()); b.isValid();
             b = b.next()) {
            const QRect r = memo->cursorRect(QTextCursor(b));
            if (r.bottom() >= h)
                return r.top() < h ? b.blockNumber() : -1;
        }
        return -1;
    }
};

// Builds count lines from pattern, joined by '\n' with no trailing break. `arg` fills every %1 in
// the pattern. For example, count 2 with "<b>%1</b>" gives "<b>0</b>\n<b>1</b>".
QString numberedLines(int count, const QString &pattern)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << pattern.arg(i);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Each private slot is run as one test. A slot ending in _data supplies the rows that the slot of
// the same name without the suffix reads with QFETCH.
class TestTColorMemo : public QObject
{
    Q_OBJECT
private slots:
    void coloursVisibleText();
    void typingRecolours();
    void typingOneCharacterScansOnlyTheCaretLine();
    void typingRecoloursOtherLines_data();
    void typingRecoloursOtherLines();
    void scrollingColoursNewLines();
    void partlyVisibleLastLineStaysPlain();
    void commentOpenedAboveTheWindow();
    void selectionKeepsBaseHighlight();
    void arrowKeyDropsSelectionAtItsEnd_data();
    void arrowKeyDropsSelectionAtItsEnd();
    void tabsAreNotPaintedOver();
    void colouredGlyphsOnScreen_data();
    void colouredGlyphsOnScreen();
    void followsTheCurrentDocument();
    void keptGlyphsStayBoundedAndDrawAlike();
    void keptLinesOutliveEditsAndTheirLayout();
    void longLinesKeepNoGlyphs();
    void ruleColourChangesReachTheScreen();
    void hotSpots();
    void caretAndTopLine();
    void longLineColoursWhereverItIsViewed_data();
    void longLineColoursWhereverItIsViewed();
    void longLineOpenedBeforeTheView_data();
    void longLineOpenedBeforeTheView();
    void longLineEditedBeforeTheView_data();
    void longLineEditedBeforeTheView();
};

void TestTColorMemo::coloursVisibleText()
{
    // Three lines: a tag with a quoted attribute and an entity, a tag with a quoted colour value,
    // and a comment that contains a tag. The tag inside the comment takes the comment colour, not
    // the tag colour.
    Editor e(QStringLiteral("<B CLASS=\"x\">&amp;</B>\n<TD BGCOLOR=\"#FF0000\">\n"
                            "<!-- <b> -->"));
    QCOMPARE(e.line(0), QStringLiteral("<navy><B CLASS=</navy><blue>\"x\"</blue><navy>></navy>"
                                       "<green>&amp;</green><navy></B></navy>"));
    QCOMPARE(e.line(1), QStringLiteral("<navy><TD BGCOLOR=</navy><red>\"#FF0000\"</red><navy>></navy>"));
    QCOMPARE(e.line(2), QStringLiteral("<yellow><!-- <b> --></yellow>"));

    // What the screen shows: the tag colour is there, drawn by the base control.
    e.memo->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 28, QFont::Bold));
    e.memo->setPlainText(QStringLiteral("<MMMM>"));
    e.paint();
    const QImage img = e.memo->viewport()->grab().toImage();
    bool navy = false;
    // The single line sits at the top, so only the upper half is scanned, and the scan stops at
    // the first navy pixel.
    for (int y = 0; y < img.height() / 2 && !navy; ++y)
        for (int x = 0; x < img.width() && !navy; ++x)
            navy = img.pixelColor(x, y) == toQColor(clNavy);
    QVERIFY(navy);
}

void TestTColorMemo::typingRecolours()
{
    Editor e(QStringLiteral("<p>a\nb"));
    e.memo->setFocus();
    QTextCursor c = e.memo->textCursor();
    // Position 4 is after "a" in "<p>a". The typed "<i" is an unfinished tag, so it stays
    // uncoloured until ">" arrives.
    c.setPosition(4); // after "a"
    e.memo->setTextCursor(c);
    QTest::keyClicks(e.memo, QStringLiteral(" &amp; <i"));
    e.paint();
    QCOMPARE(e.line(0), QStringLiteral("<navy><p></navy>a <green>&amp;</green> <i"));
    QTest::keyClick(e.memo, Qt::Key_Greater);
    e.paint();
    QCOMPARE(e.line(0), QStringLiteral("<navy><p></navy>a <green>&amp;</green> <navy><i></navy>"));
    // Enter splits the line; the tag now runs over the line break.
    QTest::keyClick(e.memo, Qt::Key_Left);
    QTest::keyClick(e.memo, Qt::Key_Return);
    e.paint();
    QCOMPARE(e.line(0), QStringLiteral("<navy><p></navy>a <green>&amp;</green> <navy><i</navy>"));
    QCOMPARE(e.line(1), QStringLiteral("<navy>></navy>"));
    // Deleting the break joins them again.
    QTest::keyClick(e.memo, Qt::Key_Backspace);
    e.paint();
    QCOMPARE(e.line(0), QStringLiteral("<navy><p></navy>a <green>&amp;</green> <navy><i></navy>"));
    QCOMPARE(e.line(1), QStringLiteral("b"));
}

void TestTColorMemo::typingOneCharacterScansOnlyTheCaretLine()
{
    Editor e(QStringLiteral("one\ntwo\nthree"));
    QStringList scanned;
    // The callback appends every text stretch handed to the rule's draw event. The rule added
    // below uses event drawing, so each scan shows up here.
    e.memo->setColorLimMax(4);
    e.memo->setOnDraw([&](TColorRule *, QStringView from, TKeyDescr *, int &) {
        scanned << from.toString();
    });
    e.memo->ColorRules().Add()->setKeyDrawingType(dtEventDraw);
    e.paint();
    QVERIFY(!scanned.isEmpty());
    // The first paint passes the whole three-line text, with lines joined by '\n'.
    QCOMPARE(scanned.last(), QStringLiteral("one\ntwo\nthree"));

    e.memo->setFocus();
    QTextCursor c = e.memo->textCursor();
    // Positions run o0 n1 e2 \n3 t4 w5, so 6 is between "w" and "o". The unshifted key inserts
    // "x", giving "twxo".
    c.setPosition(6); // inside "two"
    e.memo->setTextCursor(c);
    scanned.clear();
    QTest::keyClick(e.memo, Qt::Key_X);
    // The rescan after one typed character covers only the caret's line, and it happens during the
    // key event itself, since no `paint()` has run yet.
    QCOMPARE(scanned.value(0), QStringLiteral("twxo")); // before any repaint
    scanned.clear();
    QTest::keyClick(e.memo, Qt::Key_Return);
    // Return inserts a line break after "twx", and the next scan covers the whole text again.
    QCOMPARE(scanned.value(0), QStringLiteral("one\ntwx\no\nthree"));
}

void TestTColorMemo::typingRecoloursOtherLines_data()
{
    // One character typed at the end of line `line` changes (or leaves) the colours of
    // the other lines.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("tag opened, closed on the next line")
        << "a\nb>\nc" << 0 << "<" << QStringList{"a<navy><</navy>", "<navy>b></navy>", "c"};
    QTest::newRow("tag opened above, closed here")
        << "<a\nb\nc" << 1 << ">" << QStringList{"<navy><a</navy>", "<navy>b></navy>", "c"};
    QTest::newRow("comment opened above, closed two lines down")
        << "<!--x\ny\nz--" << 2 << ">"
        << QStringList{"<yellow><!--x</yellow>", "<yellow>y</yellow>", "<yellow>z--></yellow>"};
    QTest::newRow("tag over two lines closed on the first")
        << "<a\nb>\nc" << 0 << ">" << QStringList{"<navy><a></navy>", "b>", "c"};
    QTest::newRow("quote opened, closed on the next line")
        << "a=\nb\"\nc" << 0 << "\""
        << QStringList{"a=<blue>\"</blue>", "<blue>b\"</blue>", "c"};
    QTest::newRow("typed inside a tag, other lines alone")
        << "<b>\n<i>y</i>\n<u>" << 0 << "x"
        << QStringList{"<navy><b></navy>x", "<navy><i></navy>y<navy></i></navy>",
                       "<navy><u></navy>"};
}

void TestTColorMemo::typingRecoloursOtherLines()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    Editor e(text);
    e.memo->setFocus();
    const QTextBlock b = e.memo->document()->findBlockByNumber(line);
    QTextCursor c(b);
    // The caret goes before the block's separator, at the end of its text. It is painted first so
    // the later check shows recolouring caused by the typing, not a first colouring.
    c.setPosition(b.position() + b.length() - 1);
    e.memo->setTextCursor(c);
    e.paint();
    QTest::keyClicks(e.memo, typed);
    e.paint();
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(e.line(i), expected[i]);
}

void TestTColorMemo::scrollingColoursNewLines()
{
    Editor e(numberedLines(300, QStringLiteral("<b>line %1</b>")));
    QVERIFY(e.memo->drawnColor(0).isValid());
    QVERIFY(!e.memo->drawnColor(e.memo->document()->findBlockByNumber(200).position()).isValid());
    e.memo->setTopLine(200);
    e.paint();
    QCOMPARE(e.memo->TopLine(), 200);
    QCOMPARE(e.line(200), QStringLiteral("<navy><b></navy>line 200<navy></b></navy>"));
    e.memo->ScrollLines(-50);
    e.paint();
    QCOMPARE(e.memo->TopLine(), 150);
    QCOMPARE(e.line(151), QStringLiteral("<navy><b></navy>line 151<navy></b></navy>"));
}

void TestTColorMemo::partlyVisibleLastLineStaysPlain()
{
    Editor e(numberedLines(100, QStringLiteral("<b>%1</b>")), 200);
    const int lineHeight = QFontMetrics(e.memo->font()).lineSpacing();
    // The window grows two pixels at a time, for at most one line spacing, until some line is cut
    // off at the bottom. If none is found the QVERIFY below fails.
    for (int extra = 0; e.partlyVisibleLine() < 0 && extra < lineHeight; extra += 2) {
        e.window.resize(400, 200 + extra);
        e.paint();
    }
    const int partly = e.partlyVisibleLine();
    QVERIFY(partly > 0);
    // The cut-off line keeps no rule colours, while the whole line above it is coloured.
    QCOMPARE(e.line(partly), QStringLiteral("<b>%1</b>").arg(partly));
    QCOMPARE(e.line(partly - 1), QStringLiteral("<navy><b></navy>%1<navy></b></navy>").arg(partly - 1));
    // Scrolling one line brings the cut-off line fully into view, and it is then coloured.
    e.memo->ScrollLines(1);
    e.paint();
    QCOMPARE(e.line(partly), QStringLiteral("<navy><b></navy>%1<navy></b></navy>").arg(partly));
}

void TestTColorMemo::commentOpenedAboveTheWindow()
{
    QStringList lines = {QStringLiteral("<!--")};
    for (int i = 1; i < 40; ++i)
        lines << QStringLiteral("text %1").arg(i);
    lines[12] = QStringLiteral("end -->");
    Editor e(lines.join(QLatin1Char('\n')));
    QCOMPARE(e.line(5), QStringLiteral("<yellow>text 5</yellow>"));
    e.memo->setTopLine(10);
    e.paint();
    // Only the visible lines are scanned: the comment's start is out of reach.
    QCOMPARE(e.line(11), QStringLiteral("text 11"));
    QCOMPARE(e.line(12), QStringLiteral("end -->"));
    // Changing the first rule's reach is followed by QTRY, because the new colours appear only
    // after the event loop has repainted.
    e.memo->ColorRules()[0]->setKeyMaxHeight(11); // from line 0 on
    QTRY_COMPARE(e.line(11), QStringLiteral("<yellow>text 11</yellow>"));
    QCOMPARE(e.line(12), QStringLiteral("<yellow>end --></yellow>"));
    e.memo->ColorRules()[0]->setKeyMaxHeight(10); // from line 1: still out of reach
    QTRY_COMPARE(e.line(12), QStringLiteral("end -->"));
}

void TestTColorMemo::selectionKeepsBaseHighlight()
{
    Editor e(QStringLiteral("<TITLE>x</TITLE>"));
    e.memo->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 28, QFont::Bold));
    QTextCursor c = e.memo->textCursor();
    c.setPosition(1);
    // Selects "TITLE" (positions 1 to 6). The selected characters carry no rule colour, while the
    // brackets outside the selection stay navy.
    c.setPosition(6, QTextCursor::KeepAnchor); // "TITLE"
    e.memo->setTextCursor(c);
    e.paint();
    QCOMPARE(e.line(0), QStringLiteral("<navy><</navy>TITLE<navy>></navy>x<navy></TITLE></navy>"));
    const QImage img = e.memo->viewport()->grab().toImage();
    // The rectangle spans from the line's start to the caret at position 6. `findBlock(1)` is
    // block 0, and a cursor on a block sits at its start.
    const QRect sel = e.memo->cursorRect(c).united(e.memo->cursorRect(QTextCursor(e.memo->document()->findBlock(1))));
    int highlight = 0, navy = 0;
    for (int y = sel.top(); y <= sel.bottom(); ++y)
        for (int x = e.memo->cursorRect(QTextCursor(e.memo->document()->findBlock(0))).right() + 30;
             x < sel.right() - 2; ++x) {
            const QColor px = img.pixelColor(x, y);
            highlight += px == e.memo->palette().color(QPalette::Highlight);
            navy += px == toQColor(clNavy);
        }
    QVERIFY(highlight > 0);
    QCOMPARE(navy, 0);
    // The rest of the line keeps its colours on screen.
    int navyOnLine = 0;
    // Everything right of the selection (">x</TITLE>") must still show navy on screen.
    for (int y = sel.top(); y <= sel.bottom(); ++y)
        for (int x = sel.right() + 2; x < img.width(); ++x)
            navyOnLine += img.pixelColor(x, y) == toQColor(clNavy);
    QVERIFY(navyOnLine > 0);

    // Dropping the selection recolours it.
    c.clearSelection();
    e.memo->setTextCursor(c);
    e.paint();
    QCOMPARE(e.line(0), QStringLiteral("<navy><TITLE></navy>x<navy></TITLE></navy>"));
}

void TestTColorMemo::arrowKeyDropsSelectionAtItsEnd_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("selected");
    // Text "<b>bold</b>". In the rows, a plain Left or Right lands one step beyond the selection's
    // larger end (5 gives 4 or 6) whichever way it was selected, and Home goes to 0. Shift+Left
    // keeps the anchor and moves from 5 to 4, so the selection remains.
    QTest::newRow("left, selected forwards") << 2 << 5 << int(Qt::Key_Left) << 0 << 4 << false;
    QTest::newRow("left, selected backwards") << 5 << 2 << int(Qt::Key_Left) << 0 << 4 << false;
    QTest::newRow("right") << 5 << 2 << int(Qt::Key_Right) << 0 << 6 << false;
    QTest::newRow("home") << 2 << 5 << int(Qt::Key_Home) << 0 << 0 << false;
    QTest::newRow("shift+left extends") << 2 << 5 << int(Qt::Key_Left) << int(Qt::ShiftModifier)
                                        << 4 << true;
}

void TestTColorMemo::arrowKeyDropsSelectionAtItsEnd()
{
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, caret);
    QFETCH(bool, selected);
    Editor e(QStringLiteral("<b>bold</b>"));
    e.memo->setFocus();
    QTextCursor c = e.memo->textCursor();
    c.setPosition(anchor);
    c.setPosition(position, QTextCursor::KeepAnchor);
    e.memo->setTextCursor(c);
    // Key and modifiers are stored as int in the rows and cast back here.
    QTest::keyClick(e.memo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(e.memo->textCursor().position(), caret);
    QCOMPARE(e.memo->textCursor().hasSelection(), selected);
}

void TestTColorMemo::tabsAreNotPaintedOver()
{
    Editor e(QStringLiteral("<a href=\"x\ty\">"));
    // The tab inside the quoted value gets no mark while the characters on either side of it are
    // blue.
    QCOMPARE(e.line(0), QStringLiteral("<navy><a href=</navy><blue>\"x</blue>\t<blue>y\"</blue><navy>></navy>"));
}

void TestTColorMemo::colouredGlyphsOnScreen_data()
{
    // The text starts with "a", then something, then the tag "<B>" and "c".
    QTest::addColumn<QString>("text");
    // The rows put a space, a tab, a surrogate pair (two UTF-16 units, one glyph) or a letter with
    // a combining accent before the tag. These are cases where the count of characters before
    // "<B>" and the count of glyphs before it differ.
    QTest::newRow("plain") << QStringLiteral("a <B>c");
    QTest::newRow("tab") << QStringLiteral("a\t<B>c");
    QTest::newRow("character outside the basic plane") << QStringLiteral("a\U0001D11E<B>c");
    QTest::newRow("combining accent") << QStringLiteral("ae\u0301<B>c");
}

void TestTColorMemo::colouredGlyphsOnScreen()
{
    QFETCH(QString, text);
    Editor e(text);
    e.memo->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 24, QFont::Bold));
    e.paint();
    // `indexOf` counts UTF-16 units, which is how document positions count, so the surrogate row's
    // tag sits at 3, not 2.
    const int tag = int(text.indexOf(QLatin1Char('<')));
    QCOMPARE(e.memo->drawnColor(tag), toQColor(clNavy));
    const QImage img = e.memo->viewport()->grab().toImage();
    // Same counting as `Editor::pixels`, but without clipping to the image.
    auto count = [&](int from, int to, const QColor &colour) {
        QTextCursor c(e.memo->document());
        c.setPosition(from);
        const QRect a = e.memo->cursorRect(c);
        c.setPosition(to);
        const QRect b = e.memo->cursorRect(c);
        int n = 0;
        for (int y = a.top(); y <= a.bottom(); ++y)
            for (int x = a.left() + 1; x < b.left(); ++x)
                n += img.pixelColor(x, y) == colour;
        return n;
    };
    // Uncoloured text is expected in the palette's text colour, so "a" and "c" must show that ink
    // and the tag must show none of it.
    const QColor ink = e.memo->palette().color(QPalette::Text);
    QVERIFY(count(tag, tag + 3, toQColor(clNavy)) > 0);
    QCOMPARE(count(tag, tag + 3, ink), 0);
    QVERIFY(count(0, 1, ink) > 0);
    QCOMPARE(count(0, 1, toQColor(clNavy)), 0);
    QVERIFY(count(tag + 3, tag + 4, ink) > 0);
}

void TestTColorMemo::followsTheCurrentDocument()
{
    Editor e{QString()};
    auto makeDoc = [&](const QString &text) {
        // The documents belong to the window. They get a plain-text layout, which QPlainTextEdit
        // requires of a document it is given, and the memo's font, so lines measure as in the
        // memo's own document.
        auto *doc = new QTextDocument(&e.window);
        doc->setDocumentLayout(new QPlainTextDocumentLayout(doc));
        doc->setDefaultFont(e.memo->font());
        doc->setPlainText(text);
        return doc;
    };
    QTextDocument *first = makeDoc(QStringLiteral("<b>one</b>\nplain"));
    QTextDocument *second = makeDoc(QStringLiteral("plain\n<!-- two -->"));
    e.memo->setDocument(first);
    e.paint();
    QCOMPARE(e.line(0), QStringLiteral("<navy><b></navy>one<navy></b></navy>"));
    e.memo->setDocument(second);
    e.paint();
    QCOMPARE(e.line(1), QStringLiteral("<yellow><!-- two --></yellow>"));
    // Typing goes to the second document and is coloured there.
    e.memo->setFocus();
    e.memo->moveCursor(QTextCursor::Start);
    QTest::keyClicks(e.memo, QStringLiteral("<i>"));
    e.paint();
    QCOMPARE(e.line(0), QStringLiteral("<navy><i></navy>plain"));
    // Back to the first, changed meanwhile out of view.
    QTextCursor(first).insertText(QStringLiteral("\"q\" "));
    e.memo->setDocument(first);
    e.paint();
    QCOMPARE(e.line(0), QStringLiteral("<blue>\"q\"</blue> <navy><b></navy>one<navy></b></navy>"));
}

void TestTColorMemo::keptGlyphsStayBoundedAndDrawAlike()
{
    // 3000 lines. `arg` fills both %1 markers with the line number, so each line is slightly
    // different.
    const QString text = numberedLines(3000, QStringLiteral("<a href=\"x%1\">line %1</a> &amp; <!-- c -->"));
    Editor e(text);
    const QTextDocument *doc = e.memo->document();
    // `qobject_cast` succeeds for QPlainTextDocumentLayout or any subclass of it, so the document
    // keeps a layout the plain-text editor accepts.
    QVERIFY(qobject_cast<QPlainTextDocumentLayout *>(doc->documentLayout()));
    // Paging through every line, then back to the top.
    const int page = e.memo->viewport()->height() / e.memo->fontMetrics().height();
    for (int top = 0; top < 3000; top += page) {
        e.memo->setTopLine(top);
        e.paint();
    }
    e.memo->setTopLine(0);
    e.paint();
    // Lines past the limits give their glyphs back once the event loop runs.
    const auto keptLines = [doc] {
        int kept = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            kept += b.layout()->cacheEnabled();
        return kept;
    };
    // QTRY waits for the count to drop into 1..1000. The message prints the actual count on
    // failure.
    QTRY_VERIFY2(keptLines() > 0 && keptLines() <= 1000, qPrintable(QString::number(keptLines())));
    // Back at the top, every line on the screen except possibly the last, cut-off one keeps its
    // glyphs.
    for (int i = 0; i < page - 1; ++i)
        QVERIFY(doc->findBlockByNumber(i).layout()->cacheEnabled());
    // Lines that gave their glyphs back and were laid out again look as on a fresh editor.
    Editor fresh(text);
    e.memo->setFocus();
    fresh.memo->setFocus();
    // Both editors get focus and a zero-width caret, so neither a caret nor its blinking can make
    // the two images differ.
    e.memo->setCursorWidth(0);
    fresh.memo->setCursorWidth(0);
    e.paint();
    fresh.paint();
    QCOMPARE(e.line(1), fresh.line(1));
    // The screen of the paged-through editor must match the fresh one pixel for pixel.
    QCOMPARE(e.memo->viewport()->grab().toImage(), fresh.memo->viewport()->grab().toImage());
}

void TestTColorMemo::longLinesKeepNoGlyphs()
{
    // Lines of 10 000 characters, more of them than the kept characters allow, and one
    // line longer than any line that keeps its glyphs.
    const int longest = GlyphKeepingLayout::LongestKept;
    // 300 lines, each with 10000 "x" followed by a numbered bold tag, then one last line one
    // character longer than `LongestKept`.
    QString text =
        numberedLines(300, QString(10000, QLatin1Char('x')) + QStringLiteral("<b>%1</b>"));
    text += QLatin1Char('\n') + QString(longest + 1, QLatin1Char('y'));
    Editor e(text, 600);
    const QTextDocument *doc = e.memo->document();
    const int page = e.memo->viewport()->height() / e.memo->fontMetrics().height();
    for (int top = 0; top < 301; top += page) {
        e.memo->setTopLine(top);
        e.paint();
    }
    const auto keptCharacters = [doc] {
        qint64 kept = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            if (b.layout()->cacheEnabled())
                kept += b.length() - 1;
        return kept;
    };
    QTRY_VERIFY2(keptCharacters() > 0 && keptCharacters() <= GlyphKeepingLayout::KeptCharacters,
                 qPrintable(QString::number(keptCharacters())));
    // The last line exceeds `LongestKept` by one character, so it must never keep its glyphs.
    QVERIFY(!doc->lastBlock().layout()->cacheEnabled());
    // A kept line that grows too long gives its glyphs up; it still draws in colour.
    e.memo->setTopLine(0);
    e.paint();
    QVERIFY(doc->firstBlock().layout()->cacheEnabled());
    // Inserting "<i>" plus `longest` characters at the start pushes the first line past
    // `LongestKept`. The line must then drop its glyphs, yet the new tag still has to be drawn
    // navy.
    QTextCursor(doc->firstBlock())
        .insertText(QStringLiteral("<i>") + QString(longest, QLatin1Char('z')));
    e.paint();
    QVERIFY(!doc->firstBlock().layout()->cacheEnabled());
    QCOMPARE(e.stretch(0, 5), QStringLiteral("<navy><i></navy>zz"));
}

void TestTColorMemo::keptLinesOutliveEditsAndTheirLayout()
{
    // The document is made with no parent and owned by `unique_ptr`, so it outlives the Editor
    // created in the block below.
    auto doc = std::unique_ptr<QTextDocument>(TColorMemo::createDocument(nullptr));
    {
        Editor e{QString()};
        // The font is set before the text so the lines are laid out with the memo's font from the
        // start.
        doc->setDefaultFont(e.memo->font());
        doc->setPlainText(numberedLines(100, QStringLiteral("<b>%1</b>")));
        e.memo->setDocument(doc.get());
        e.paint();
        QTextCursor c(doc.get());
        // Selecting to the end and removing the selection empties the document; `undo()` brings
        // all 100 lines back, and they must be coloured again.
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        e.paint();
        doc->undo();
        e.paint();
        QCOMPARE(e.line(2), QStringLiteral("<navy><b></navy>2<navy></b></navy>"));
        // Replacing the whole text gives new blocks, which must be coloured too.
        doc->setPlainText(QStringLiteral("<i>x</i>"));
        e.paint();
        QCOMPARE(e.line(0), QStringLiteral("<navy><i></navy>x<navy></i></navy>"));
    }
    // The editor is gone; the document (layout first, then its lines) goes at the end.
}

void TestTColorMemo::ruleColourChangesReachTheScreen()
{
    Editor e(QStringLiteral("<!-- note -->"));
    // The comment rule starts yellow, and reading the colour back after setting it shows the
    // setter stores the new value.
    QCOMPARE(e.memo->ruleColor(HtmlRules::Comments), TColor(clYellow));
    e.memo->setRuleColor(HtmlRules::Comments, clRed);
    // `update()` only schedules a repaint, so QTRY waits for the new colour to be drawn.
    e.memo->viewport()->update();
    QTRY_COMPARE(e.line(0), QStringLiteral("<red><!-- note --></red>"));
    QCOMPARE(e.memo->ruleColor(HtmlRules::Comments), TColor(clRed));
}

void TestTColorMemo::hotSpots()
{
    // \x1e and \x1f are the hot-spot markers around "link". Positions run x0, marker 1, l2 i3 n4
    // k5, marker 6, y7.
    Editor e(QStringLiteral("x\x1elink\x1fy"));
    // The hot-spot settings are read, changed and written back as a whole.
    THotSpot hs = e.memo->HotSpot();
    hs.Active = true;
    hs.MarkerColor = clSilver;
    e.memo->setHotSpot(hs);
    e.paint();
    // The markers take the silver marker colour, the link text is blue, and only the link is
    // underlined: position 2 ("l") is, position 0 ("x") is not.
    QCOMPARE(e.line(0), QStringLiteral("x<silver>\x1e</silver><blue>link</blue><silver>\x1f</silver>y"));
    QVERIFY(e.memo->drawnFormat(2).fontUnderline());
    QVERIFY(!e.memo->drawnFormat(0).fontUnderline());

    QSignalSpy clicks(e.memo, &TColorMemo::hotSpotClick);
    QTextCursor at(e.memo->document());
    at.setPosition(3); // between "l" and "i"
    // Position 3 is the caret between "l" and "i". Two pixels to the right puts the mouse over
    // "i", inside the link.
    const QPoint onLink = e.memo->cursorRect(at).center() + QPoint(2, 0);
    QTest::mouseMove(e.memo->viewport(), onLink);
    QCOMPARE(e.memo->viewport()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(e.memo->viewport(), Qt::LeftButton, {}, onLink);
    QCOMPARE(clicks.count(), 1);
    // One click gives one signal, whose first argument is the link text without its markers.
    QCOMPARE(clicks.at(0).at(0).toString(), QStringLiteral("link"));

    at.setPosition(0);
    QTest::mouseMove(e.memo->viewport(), e.memo->cursorRect(at).center() + QPoint(2, 0));
    QCOMPARE(e.memo->viewport()->cursor().shape(), Qt::IBeamCursor);
}

void TestTColorMemo::caretAndTopLine()
{
    Editor e(numberedLines(100, QStringLiteral("line %1")));
    QTextCursor c = e.memo->textCursor();
    c.setPosition(e.memo->document()->findBlockByNumber(3).position() + 2);
    c.setPosition(e.memo->document()->findBlockByNumber(5).position(), QTextCursor::KeepAnchor);
    e.memo->setTextCursor(c);
    QCOMPARE(e.memo->CaretLine(), 3);   // the selection start
    QCOMPARE(e.memo->CaretColumn(), 2);
    QSignalSpy scrolled(e.memo, &TColorMemo::vScrolled);
    e.memo->ScrollLines(7);
    QCOMPARE(e.memo->TopLine(), 7);
    QCOMPARE(scrolled.count(), 1);
    QCOMPARE(scrolled.at(0).at(0).toInt(), 7);
}

void TestTColorMemo::longLineColoursWhereverItIsViewed_data()
{
    // A one-line page viewed at its start, middle and end, reached by moving the caret
    // there or by the horizontal scroll bar; lines short enough to keep their glyphs
    // and lines laid out afresh whenever they are drawn.
    QTest::addColumn<int>("units");
    QTest::addColumn<double>("where");
    QTest::addColumn<bool>("byScrollBar");
    // The unit has 15 characters, so the rows cover one-line documents of 12000 and 225000
    // characters. Each is viewed at its start, middle and end, reached either way: 12 rows in all.
    for (int units : {800, 15000})
        for (double where : {0.0, 0.5, 1.0})
            for (bool byScrollBar : {false, true})
                QTest::addRow("%d units, at %.1f, by %s", units, where,
                              byScrollBar ? "scroll bar" : "caret")
                    << units << where << byScrollBar;
}

void TestTColorMemo::longLineColoursWhereverItIsViewed()
{
    QFETCH(int, units);
    QFETCH(double, where);
    QFETCH(bool, byScrollBar);
    const QString unit = QStringLiteral("<b>MMMM</b>OOOO");
    // Wide window (900 pixels) so two whole units fit on the screen at the large font.
    Editor e(unit.repeated(units), 300, 900);
    e.memo->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 24, QFont::Bold));
    const int length = int(unit.size()) * units;
    if (byScrollBar) {
        QScrollBar *bar = e.memo->horizontalScrollBar();
        // The bar is set once, then the caret goes to the middle of the view near the top, so
        // `firstVisible` probes the only line there. The bar is set again in case moving the caret
        // scrolled the view.
        bar->setValue(int(bar->maximum() * where));
        QTextCursor c = e.memo->cursorForPosition(QPoint(e.memo->viewport()->width() / 2, 5));
        e.memo->setTextCursor(c);
        bar->setValue(int(bar->maximum() * where));
    } else {
        QTextCursor c(e.memo->document());
        // `where` scales the text length; at 1.0 the caret sits after the last character.
        c.setPosition(int(length * where));
        e.memo->setTextCursor(c);
        e.memo->ensureCursorVisible();
    }
    e.paint();
    // The first two whole units on the screen.
    const int tag = int(unit.repeated(units).indexOf(QLatin1String("<b>"), e.firstVisible() + 1));
    QVERIFY(tag >= 0);
    QTextCursor after(e.memo->document());
    after.setPosition(tag + 2 * int(unit.size()));
    // The caret after the second unit must still lie within the viewport, so both units are fully
    // on screen.
    QVERIFY(e.memo->cursorRect(after).left() <= e.memo->viewport()->width());
    for (int at : {tag, tag + int(unit.size())}) {
        QCOMPARE(e.stretch(at, at + int(unit.size())),
                 QStringLiteral("<navy><b></navy>MMMM<navy></b></navy>OOOO"));
        const QColor ink = e.memo->palette().color(QPalette::Text);
        // Within each unit, "<b>" must show navy and no ink, and "MMMM" must show ink and no navy.
        QVERIFY(e.pixels(at, at + 3, toQColor(clNavy)) > 0);
        QCOMPARE(e.pixels(at, at + 3, ink), 0);
        QVERIFY(e.pixels(at + 3, at + 7, ink) > 0);
        QCOMPARE(e.pixels(at + 3, at + 7, toQColor(clNavy)), 0);
    }
}

void TestTColorMemo::longLineOpenedBeforeTheView_data()
{
    // A comment, tag or quoted value opened far before the part of the line in view and
    // closed after it; the view is at viewAt.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("viewAt");
    QTest::addColumn<QString>("colour");
    // "<i>x</i>" repeated 12000 times is 96000 characters.
    const QString tags = QStringLiteral("<i>x</i>").repeated(12000);
    QTest::newRow("comment") << QStringLiteral("<!--%1-->").arg(tags) << 90000 << "yellow";
    QTest::newRow("tag") << QStringLiteral("<a href=%1>").arg(QString(90000, QLatin1Char('x')))
                         << 60000 << "navy";
    // The quote opens after the 96000 characters of tags plus `<a href="`, and runs for 90000
    // characters, so position 150000 lies inside it.
    QTest::newRow("quoted value")
        << QStringLiteral("%1<a href=\"%2\">").arg(tags, QString(90000, QLatin1Char('x')))
        << 150000 << "blue";
    // Everything between the table tags, the inner tags included, is expected in the single table
    // colour.
    QTest::newRow("table") << QStringLiteral("<TABLE BORDER=1>%1</TABLE>").arg(tags) << 50000
                           << "maroon";
}

void TestTColorMemo::longLineOpenedBeforeTheView()
{
    QFETCH(QString, text);
    QFETCH(int, viewAt);
    QFETCH(QString, colour);
    Editor e(text);
    QTextCursor c(e.memo->document());
    c.setPosition(viewAt);
    e.memo->setTextCursor(c);
    e.memo->ensureCursorVisible();
    e.paint();
    // Two characters are skipped past the left edge, so the 20 checked characters are wholly in
    // view. All of them must be in the one colour of the construct opened far to the left.
    const int from = e.firstVisible() + 2;
    QCOMPARE(e.stretch(from, from + 20),
             QStringLiteral("<%1>%2</%1>").arg(colour, text.mid(from, 20)));
}

void TestTColorMemo::longLineEditedBeforeTheView_data()
{
    // The view is near the end of a long line; the line is changed near its start, out
    // of view. The colour of the text in view before and after ("": the base control's).
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // "x y " repeated 30000 times is 120000 characters. `at` and `removed` choose the characters
    // to replace near the start.
    const QString plain = QStringLiteral("x y ").repeated(30000);
    const QString comment = QStringLiteral("<!--") + plain + QStringLiteral("-->");
    QTest::newRow("comment opened") << plain + QStringLiteral("-->") << 10 << 0 << "<!--" << ""
                                    << "yellow";
    QTest::newRow("comment closed") << comment << 10 << 0 << "-->" << "yellow" << "";
    // Removing position 0 deletes the "<" of "<!--", so the comment never opens and the text in
    // view turns plain.
    QTest::newRow("comment start deleted") << comment << 0 << 1 << "" << "yellow" << "";
    QTest::newRow("comment start typed back")
        << QStringLiteral("!--") + plain + QStringLiteral("-->") << 0 << 0 << "<" << ""
        << "yellow";
    QTest::newRow("tag opened") << plain + QStringLiteral(">") << 10 << 0 << "<" << "" << "navy";
}

void TestTColorMemo::longLineEditedBeforeTheView()
{
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(int, removed);
    QFETCH(QString, inserted);
    QFETCH(QString, before);
    QFETCH(QString, after);
    Editor e(text);
    QTextCursor end(e.memo->document());
    // The view is 2000 characters before the end of the text. Every edit happens near the start,
    // far outside that stretch.
    end.setPosition(int(text.size()) - 2000);
    e.memo->setTextCursor(end);
    e.memo->ensureCursorVisible();
    e.paint();
    // The characters are re-read from the document each time, because the edit shifts positions
    // and `firstVisible` is measured again.
    auto shownIn = [&](const QString &colour) {
        const int from = e.firstVisible() + 2;
        const QString chars = e.memo->document()->toRawText().mid(from, 20);
        QCOMPARE(e.stretch(from, from + 20),
                 colour.isEmpty() ? chars : QStringLiteral("<%1>%2</%1>").arg(colour, chars));
    };
    shownIn(before);
    // The edit comes from elsewhere (another command), leaving the view where it is.
    QTextCursor edit(e.memo->document());
    edit.setPosition(at);
    edit.setPosition(at + removed, QTextCursor::KeepAnchor);
    edit.insertText(inserted);
    e.paint();
    shownIn(after);
}

QTEST_MAIN(TestTColorMemo)
#include "tst_tcolormemo.moc"
