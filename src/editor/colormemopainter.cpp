/*
 * Paints a TColorMemo's viewport. paint walks the visible blocks as the base control does,
 * collecting each block's selections and block caret, then hands a block that has a ColouredLine
 * to drawColouredLine and any other to its QTextLayout. drawColouredLine cuts the selected
 * stretches out of the clip and draws the rest with drawColours, which colours the layout's own
 * shaped glyphs by the line's format ranges; the layout then draws the selected stretches on top.
 * When drawColours declines, the layout draws the line itself. After all blocks, drawKeyRuns hands
 * the memo's key runs to its draw-key handler.
 */
#include "editor/colormemopainter.h"

#include "editor/glyphkeepinglayout.h"

#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QRawFont>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QVarLengthArray>

namespace {

// How one stretch of a coloured line is drawn.
struct Ink {
    QColor colour;
    QColor background; // invalid: none
    bool underline = false;
    // A fully transparent colour marks a stretch whose glyphs drawColours leaves out, so the key
    // handler draws it instead.
    bool hidden() const { return colour.alpha() == 0; }
};

Ink inkOf(const QTextCharFormat *format, const QColor &plain)
{
    // Starts from the pen colour with no background and no underline; a null format returns just
    // that.
    Ink ink{plain, QColor(), false};
    if (format) {
        if (format->hasProperty(QTextFormat::ForegroundBrush))
            ink.colour = format->foreground().color();
        if (format->hasProperty(QTextFormat::BackgroundBrush))
            ink.background = format->background().color();
        ink.underline = format->fontUnderline();
    }
    return ink;
}

// Glyphs of one colour and font, drawn with a single call.
struct GlyphBatch {
    QColor colour;
    QGlyphRun::GlyphRunFlags flags;
    QRawFont font;
    QList<quint32> glyphs;
    QList<QPointF> positions;
};

// A layout that keeps no glyphs lets go of those shaped for drawing it, as the base
// control's drawing of a line does; an empty drawing of it does that.
void dropGlyphs(QPainter &painter, const QTextLayout &layout)
{
    // The clip rectangle lies far above the layout's position, so this call paints nothing; it
    // runs only when the layout keeps no cache.
    if (!layout.cacheEnabled())
        layout.draw(&painter, QPointF(), {}, QRectF(0, layout.position().y() - 1e6, 1, 1));
}

} // namespace

void ColorMemoPainter::paint(QPaintEvent *e)
{
    TColorMemo &m = m_memo;
    QPainter painter(m.viewport());
    QPointF offset(m.contentOffset());
    QRect er = e->rect();
    const QRect viewportRect = m.viewport()->rect();
    const bool editable = !m.isReadOnly();
    QTextBlock block = m.firstVisibleBlock();
    const qreal maximumWidth = m.document()->documentLayout()->documentSize().width();
    painter.setBrushOrigin(offset);
    // The right edge of whichever is wider, the viewport or the document, less the document margin
    // plus room for the caret; the exposed rectangle is cut there so nothing is drawn past the
    // text.
    const int maxX = int(offset.x() + qMax(qreal(viewportRect.width()), maximumWidth)
                         - m.document()->documentMargin() + m.cursorWidth());
    er.setRight(qMin(er.right(), maxX));
    painter.setClipRect(er);

    // The placeholder appears only while the document is empty; the block loop still runs
    // afterwards.
    if (m.document()->isEmpty() && !m.placeholderText().isEmpty()) {
        QColor col = m.palette().placeholderText().color();
        painter.setPen(col);
        const int margin = int(m.document()->documentMargin());
        painter.drawText(viewportRect.adjusted(margin, margin, -margin, -margin),
                         Qt::AlignTop | Qt::TextWordWrap, m.placeholderText());
    }

    const QAbstractTextDocumentLayout::PaintContext context = m.getPaintContext();
    painter.setPen(context.palette.text().color());
    GlyphKeepingLayout *keeper = GlyphKeepingLayout::of(m.document());
    while (block.isValid()) {
        // keep(block) runs before the block's layout is used below, so the layout is drawn from
        // its kept glyphs.
        if (keeper) // drawn from the glyphs of its layout
            keeper->keep(block);
        const QRectF r = m.blockBoundingRect(block).translated(offset);
        QTextLayout *layout = block.layout();
        // A hidden block still moves the offset down by its bounding height, so later blocks keep
        // their places.
        if (!block.isVisible()) {
            offset.ry() += r.height();
            block = block.next();
            continue;
        }
        // Only blocks that touch the exposed rectangle are drawn; the others just move the offset
        // on.
        if (r.bottom() >= er.top() && r.top() <= er.bottom()) {
            const QTextBlockFormat blockFormat = block.blockFormat();
            const QBrush bg = blockFormat.background();
            if (bg != Qt::NoBrush) {
                QRectF contentsRect = r;
                // The block background reaches the full document width, so backgrounds of short
                // and long lines end at the same edge.
                contentsRect.setWidth(qMax(r.width(), maximumWidth));
                painter.fillRect(contentsRect, bg);
            }
            QList<QTextLayout::FormatRange> selections;
            const int blpos = block.position();
            const int bllen = block.length();
            for (const QAbstractTextDocumentLayout::Selection &range : context.selections) {
                // Selection ends are made relative to the block: for a block at 100 of length 20,
                // a selection 95..110 becomes -5..10 and is kept, since it ends after 0 and starts
                // before 20.
                const int selStart = range.cursor.selectionStart() - blpos;
                const int selEnd = range.cursor.selectionEnd() - blpos;
                if (selStart < bllen && selEnd > 0 && selEnd > selStart) {
                    selections.append({selStart, selEnd - selStart, range.format});
                } else if (!range.cursor.hasSelection()
                           && range.format.hasProperty(QTextFormat::FullWidthSelection)
                           && block.contains(range.cursor.position())) {
                    // A full-width format with no selected text covers the line that holds the
                    // cursor; on the block's last line the range takes one more character, the
                    // line break.
                    const QTextLine l = layout->lineForTextPosition(range.cursor.position() - blpos);
                    QTextLayout::FormatRange o{l.textStart(), l.textLength(), range.format};
                    if (o.start + o.length == bllen - 1)
                        ++o.length; // include the line break
                    selections.append(o);
                }
            }
            // The caret is drawn in this block only when the memo is editable or
            // keyboard-selectable and the cursor position falls inside the block.
            const bool drawCursor =
                (editable || (m.textInteractionFlags() & Qt::TextSelectableByKeyboard))
                && context.cursorPosition >= blpos && context.cursorPosition < blpos + bllen;
            const bool drawCursorAsBlock = drawCursor && m.overwriteMode();
            if (drawCursorAsBlock) {
                // In overwrite mode a caret at the block's end has no character to invert, so a
                // text-coloured box of the average character width is filled; elsewhere the
                // character under it is drawn as a one-character selection with base and text
                // colours swapped.
                if (context.cursorPosition == blpos + bllen - 1) {
                    const QFontMetrics fm(m.font());
                    const QTextLine line = layout->lineForTextPosition(context.cursorPosition - blpos);
                    QRectF rect(line.cursorToX(context.cursorPosition - blpos) + offset.x(),
                                line.y() + offset.y(), fm.averageCharWidth(), line.height());
                    painter.fillRect(rect, context.palette.text());
                } else {
                    QTextLayout::FormatRange o;
                    o.start = context.cursorPosition - blpos;
                    o.length = 1;
                    o.format.setForeground(m.palette().base());
                    o.format.setBackground(m.palette().text());
                    selections.append(o);
                }
            }
            if (const ColouredLine *coloured = m.colouredLine(block))
                drawColouredLine(painter, *layout, *coloured, offset, selections, er);
            else
                layout->draw(&painter, offset, selections, er);
            // A cursor position below -1 stands for a place in the preedit text: cpos becomes the
            // preedit position minus (cpos + 2), so -5 gives the preedit position plus 3.
            if ((drawCursor && !drawCursorAsBlock)
                || (editable && context.cursorPosition < -1
                    && !layout->preeditAreaText().isEmpty())) {
                int cpos = context.cursorPosition;
                if (cpos < -1)
                    cpos = layout->preeditAreaPosition() - (cpos + 2);
                else
                    cpos -= blpos;
                layout->drawCursor(&painter, offset, cpos, m.cursorWidth());
            }
        }
        offset.ry() += r.height();
        // Drawing stops once past the viewport's bottom; the block is then still valid, so the
        // fill below is skipped.
        if (offset.y() > viewportRect.height())
            break;
        block = block.next();
    }
    // The area under the last block takes the window colour only when the document ended within
    // the exposed part and the view either centres on scroll or cannot scroll.
    if (m.backgroundVisible() && !block.isValid() && offset.y() <= er.bottom()
        && (m.centerOnScroll() || m.verticalScrollBar()->maximum() == m.verticalScrollBar()->minimum()))
        painter.fillRect(QRect(QPoint(int(er.left()), int(offset.y())), er.bottomRight()),
                         m.palette().window());

    // Key runs are drawn after all the text, so they lie on top of it.
    drawKeyRuns(painter);
}

bool ColorMemoPainter::drawColours(QPainter &painter, const QTextLayout &layout,
                                   const ColouredLine &coloured, const QPointF &offset,
                                   const QRect &clip, bool *shaped)
{
    // The glyphs that Qt shaped for the line, so every character lands exactly where the
    // base control puts it (and where selection and caret go); characters without a
    // rule colour take the pen's colour, as the base control draws them. Of a long line
    // only the coloured window around the part in view is asked for and drawn: each
    // question about a place in a line makes the layout walk the line up to there.
    const QPointF origin = offset + layout.position();
    // First pass, line by line: the part of the coloured text each line shows in the clip, and its
    // glyph runs; a line out of view or without coloured text gets the pair {0, 0} and no glyphs.
    const int lineCount = layout.lineCount();
    const QString &text = coloured.text;
    const int textEnd = coloured.from + int(text.size());
    QVarLengthArray<std::pair<int, int>, 4> parts; // per line: the characters drawn
    QVarLengthArray<QList<QGlyphRun>, 4> glyphs;
    for (int i = 0; i < lineCount; ++i) {
        const QTextLine line = layout.lineAt(i);
        const QRectF rect = line.rect().translated(origin);
        const int lineStart = line.textStart(), lineEnd = lineStart + line.textLength();
        const int from = std::max(lineStart, coloured.from), to = std::min(lineEnd, textEnd);
        if (rect.bottom() < clip.top() || rect.top() > clip.bottom() || from >= to) {
            parts.append({0, 0});
            glyphs.append({});
            continue;
        }
        *shaped = true;
        // shaped is set as soon as any line's glyphs are asked for, even when the function returns
        // false later, so the caller knows glyphs were shaped.
        glyphs.append(line.glyphRuns(from, to - from));
        parts.append({from, to});
        // The window must reach both edges of the view, unless the line ends there.
        qreal left = qInf(), right = -qInf();
        for (const QGlyphRun &run : glyphs.back()) {
            if (run.positions().isEmpty())
                continue;
            left = std::min(left, run.positions().first().x());
            right = std::max(right, run.positions().last().x());
        }
        const qreal viewLeft = clip.left() - origin.x(), viewRight = clip.right() - origin.x();
        // When the coloured window starts inside the line but its leftmost glyph lies right of the
        // view's left edge, or ends inside the line short of the right edge, part of the view
        // would stay blank; false makes the caller draw with the layout instead.
        if ((from > lineStart && left > viewLeft) || (to < lineEnd && right < viewRight))
            return false;
    }
    // Maps a layout position to the coloured text; valid only from coloured.from up to textEnd.
    auto at = [&](int c) { return text.at(c - coloured.from); };

    // The pen's colour is used for characters without a format and is set back at the end.
    const QColor plain = painter.pen().color();
    const QList<QTextLayout::FormatRange> &formats = coloured.formats;
    QVarLengthArray<Ink, 32> inks;
    for (const QTextLayout::FormatRange &r : formats)
        inks.append(inkOf(&r.format, plain));
    const Ink plainInk{plain, QColor(), false};

    // Backgrounds (hot-spot markers) lie under the glyphs.
    for (qsizetype f = 0; f < formats.size(); ++f) {
        // Backgrounds are filled for the drawn part of each line only; min and abs keep the
        // rectangle right when the second x lies left of the first.
        if (!inks[f].background.isValid())
            continue;
        for (int i = 0; i < lineCount; ++i) {
            const QTextLine line = layout.lineAt(i);
            const int s = std::max(formats[f].start, parts[i].first);
            const int e = std::min(formats[f].start + formats[f].length, parts[i].second);
            if (s >= e)
                continue;
            const qreal x1 = line.cursorToX(s), x2 = line.cursorToX(e);
            painter.fillRect(QRectF(origin.x() + std::min(x1, x2), origin.y() + line.y(),
                                    std::abs(x2 - x1), line.height()),
                             inks[f].background);
        }
    }

    // One glyph per character, left to right (tabs give none): each glyph takes the ink
    // of its character, and the glyphs of one ink are drawn together.
    std::vector<GlyphBatch> batches;
    // A batch is found by colour, flags (with Underline added for an underlined ink) and font; the
    // search is linear over the batches made so far.
    auto batchFor = [&](const Ink &ink, const QRawFont &font,
                        QGlyphRun::GlyphRunFlags flags) -> GlyphBatch & {
        if (ink.underline)
            flags |= QGlyphRun::Underline;
        for (GlyphBatch &b : batches)
            if (b.colour == ink.colour && b.flags == flags && b.font == font)
                return b;
        batches.push_back({ink.colour, flags, font, {}, {}});
        return batches.back();
    };
    for (int i = 0; i < lineCount; ++i) {
        const auto [from, to] = parts[i];
        if (from >= to)
            continue;
        const QTextLine line = layout.lineAt(i);
        const QList<QGlyphRun> &runs = glyphs[i];
        qsizetype glyphCount = 0;
        bool simple = true;
        for (const QGlyphRun &run : runs) {
            glyphCount += run.glyphIndexes().size();
            simple = simple && !run.isRightToLeft();
        }
        qsizetype characters = 0;
        for (int c = from; c < to; ++c)
            characters += at(c) != QLatin1Char('\t');
        // Fast path: with no right-to-left run and one glyph for each character that is not a tab,
        // the g-th glyph belongs to the g-th such character, so "a\tb" gives two glyphs for a and
        // b.
        if (simple && glyphCount == characters) {
            int c = from;
            qsizetype f = 0;
            for (const QGlyphRun &run : runs) {
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                const QRawFont font = run.rawFont();
                const QGlyphRun::GlyphRunFlags flags = run.flags();
                const Ink *lastInk = nullptr;
                GlyphBatch *batch = nullptr;
                for (qsizetype g = 0; g < glyphs.size(); ++g, ++c) {
                    while (at(c) == QLatin1Char('\t'))
                        ++c;
                    // f only moves forward, so the format ranges must be in order of start for
                    // each character to find its own.
                    while (f < formats.size() && formats[f].start + formats[f].length <= c)
                        ++f;
                    const Ink &ink = (f < formats.size() && formats[f].start <= c) ? inks[f]
                                                                                   : plainInk;
                    if (ink.hidden())
                        continue; // drawn by the key drawing handler
                    // The batch is looked up again only when the ink changes; comparing addresses
                    // works because ink always refers into inks or to plainInk.
                    if (&ink != lastInk) {
                        lastInk = &ink;
                        batch = &batchFor(ink, font, flags);
                    }
                    batch->glyphs.append(glyphs[g]);
                    batch->positions.append(positions[g]);
                }
            }
            continue;
        }
        // Ligatures, right-to-left text, characters outside the basic plane: the glyphs
        // of each stretch are asked for separately.
        auto stretch = [&](int start, int length, const Ink &ink) {
            // Clamps the stretch to the part drawn on this line and adds the glyphs of each of its
            // runs to the batch of the run's font and flags.
            const int s = std::max(start, from), e = std::min(start + length, to);
            if (s >= e || ink.hidden())
                return;
            for (const QGlyphRun &run : line.glyphRuns(s, e - s)) {
                GlyphBatch &b = batchFor(ink, run.rawFont(), run.flags());
                b.glyphs.append(run.glyphIndexes());
                b.positions.append(run.positions());
            }
        };
        // Walks the formats in order and fills the gaps with plain ink: for a line part 0..10 and
        // one format 3..5, stretches 0..3 plain, 3..5 in the format, 5..10 plain.
        int done = from;
        for (qsizetype f = 0; f < formats.size(); ++f) {
            if (formats[f].start + formats[f].length <= from || formats[f].start >= to)
                continue;
            if (formats[f].start > done)
                stretch(done, formats[f].start - done, plainInk);
            stretch(formats[f].start, formats[f].length, inks[f]);
            done = formats[f].start + formats[f].length;
        }
        if (done < to)
            stretch(done, to - done, plainInk);
    }
    // One glyph-run call per batch; the positions are relative to the layout's origin.
    for (const GlyphBatch &b : batches) {
        QGlyphRun run;
        run.setRawFont(b.font);
        run.setGlyphIndexes(b.glyphs);
        run.setPositions(b.positions);
        run.setFlags(b.flags);
        painter.setPen(b.colour);
        painter.drawGlyphRun(origin, run);
    }
    painter.setPen(plain);
    return true;
}

void ColorMemoPainter::drawColouredLine(QPainter &painter, const QTextLayout &layout,
                                        const ColouredLine &coloured, const QPointF &offset,
                                        const QList<QTextLayout::FormatRange> &selections,
                                        const QRect &clip)
{
    // Selected stretches (and a block caret) are drawn by the document's layout exactly
    // as the base control draws them; the rest of the line in the rule colours.
    QRegion covered;
    QList<QTextLayout::FormatRange> overText;
    // For each selection, the region it covers line by line; pastEnd marks a selection that goes
    // on past the line, so its rectangle reaches the clip's right edge.
    for (const QTextLayout::FormatRange &sel : selections) {
        const bool fullWidth = sel.format.hasProperty(QTextFormat::FullWidthSelection);
        QRegion region;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const int lineStart = line.textStart(), lineEnd = lineStart + line.textLength();
            const int from = std::max(sel.start, lineStart);
            const int to = std::min(sel.start + sel.length, lineEnd);
            const bool pastEnd = sel.start + sel.length > lineEnd;
            // A line the selection does not reach, or reaches with no characters and does not
            // pass, adds nothing.
            if (from > to || (from == to && !pastEnd))
                continue;
            // A full-width selection spans from the clip's left edge to its right edge, whatever
            // text it holds.
            const qreal x1 = fullWidth ? qreal(clip.left()) - offset.x() : line.cursorToX(from);
            const qreal x2 = (fullWidth || pastEnd) ? qreal(clip.right() + 1) - offset.x()
                                                    : line.cursorToX(to);
            region += QRectF(offset.x() + x1, offset.y() + line.y(), x2 - x1, line.height())
                          .toAlignedRect();
        }
        if (region.isEmpty())
            continue;
        // A whole-line highlight that only sets a background lies under the text.
        if (fullWidth && !sel.format.hasProperty(QTextFormat::ForegroundBrush)) {
            painter.fillRect(region.boundingRect() & clip, sel.format.background());
            continue;
        }
        covered += region;
        overText.append(sel);
    }
    bool shaped = false;
    // With nothing covered, the coloured drawing is all; when drawColours declines, the layout
    // draws the whole line, and when it drew shaped glyphs, dropGlyphs follows.
    if (covered.isEmpty()) {
        if (!drawColours(painter, layout, coloured, offset, clip, &shaped))
            layout.draw(&painter, offset, {}, clip);
        else if (shaped)
            dropGlyphs(painter, layout);
        return;
    }
    painter.save();
    // The coloured text is drawn everywhere except the covered region; when drawColours declines,
    // the layout draws the line with all its selections instead.
    painter.setClipRegion(QRegion(clip) - covered, Qt::IntersectClip);
    const bool drawn = drawColours(painter, layout, coloured, offset, clip, &shaped);
    painter.restore();
    if (!drawn) {
        layout.draw(&painter, offset, selections, clip);
        return;
    }
    painter.save();
    // Then the layout draws only inside the covered region with the selections that lie over the
    // text, so selected characters take the selection colours.
    painter.setClipRegion(covered & clip, Qt::IntersectClip);
    layout.draw(&painter, offset, overText, clip);
    painter.restore();
}

void ColorMemoPainter::drawKeyRuns(QPainter &p)
{
    const TColorMemo &m = m_memo;
    // Nothing is drawn without a draw-key handler or without any key runs.
    if (!m.m_onDrawKey || m.m_keyRuns.empty())
        return;
    // Clipping is turned off here; runs are checked against m_paintRect below instead.
    p.setClipping(false);
    const QFontMetrics fm(m.font());
    const QTextDocument *doc = m.document();
    const TColor fontColor = Colors::fromQColor(m.palette().color(QPalette::Text));
    p.setFont(m.font());
    for (const TColorMemo::KeyRun &k : m.m_keyRuns) {
        const QTextBlock b = doc->findBlockByNumber(k.block);
        // A run must end inside the block's text, which is its length less the block separator:
        // for a block "abc" of length 4, a run starting at 2 of length 2 ends at 4 and is skipped.
        if (!b.isValid() || k.start + k.length > b.length() - 1)
            continue;
        QTextCursor c(b);
        c.setPosition(b.position() + k.start);
        // The run's rectangle starts at the caret place of its first character and is as wide as
        // its text in the memo's font.
        const QRect caret = m.cursorRect(c);
        const QRect rect(caret.left(), caret.top(), fm.horizontalAdvance(k.text), caret.height());
        if (!rect.intersects(m.m_paintRect))
            continue;
        // The pen takes the run's colour; the handler also gets the palette's text colour.
        p.setPen(Colors::toQColor(k.color));
        m.m_onDrawKey(&p, k.text, rect, fontColor);
    }
}
