#include "editor/tcolormemo.h"

#include "editor/glyphkeepinglayout.h"
#include "editor/htmlrules.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QVarLengthArray>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <climits>

TColorMemo::TColorMemo(QWidget *parent)
    : QPlainTextEdit(parent)
    , m_rules(this)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(false);
    setMouseTracking(true);
    // The editor's own document keeps the glyphs of its lines, as documents made for it do;
    // like the base control's, it belongs to the base control's text handling.
    QTextDocument *own = createDocument(document()->parent());
    own->setDefaultFont(font());
    setDocument(own);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        emit vScrolled(v);
        DrawColors(false);
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int) {
        emit hScrolled();
        DrawColors(false);
    });
    connect(this, &QPlainTextEdit::textChanged, this, &TColorMemo::onTextChanged);
}

TColorMemo::~TColorMemo() = default;

QTextDocument *TColorMemo::createDocument(QObject *parent)
{
    auto *doc = new QTextDocument(parent);
    doc->setDocumentLayout(new GlyphKeepingLayout(doc));
    return doc;
}

int TColorMemo::CaretLine() const
{
    return document()->findBlock(textCursor().selectionStart()).blockNumber();
}

int TColorMemo::CaretColumn() const
{
    const int pos = textCursor().selectionStart();
    return pos - document()->findBlock(pos).position();
}

int TColorMemo::TopLine() const
{
    return firstVisibleBlock().blockNumber();
}

void TColorMemo::setTopLine(int line)
{
    // Without wrapping, the scroll bar counts lines.
    verticalScrollBar()->setValue(line);
}

void TColorMemo::ScrollLines(int lines)
{
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->value() + lines);
}

void TColorMemo::setColorRules(const TDrawRules &rules)
{
    m_rules.Assign(rules);
}

void TColorMemo::useHtmlRules(bool withEuro)
{
    HtmlRules::apply(m_rules, withEuro);
}

TColor TColorMemo::ruleColor(int index) const
{
    return HtmlRules::ruleColor(m_rules, index);
}

void TColorMemo::setRuleColor(int index, TColor color)
{
    HtmlRules::setRuleColor(m_rules, index, color);
}

void TColorMemo::setColorLimMax(int count)
{
    m_colorLimMax = std::max(count, 0);
    m_drawBuffer.assign(size_t(m_colorLimMax), TKeyDescr{});
    m_drawBuffer.shrink_to_fit();
    ++m_settingsVersion;
    viewport()->update();
}

void TColorMemo::setRedrawAlways(bool on)
{
    m_redrawAlways = on;
    ++m_settingsVersion;
    viewport()->update();
}

void TColorMemo::setHotSpot(const THotSpot &hotSpot)
{
    m_hotSpot.Assign(hotSpot);
    ++m_settingsVersion;
    viewport()->update();
}

void TColorMemo::setOnDraw(TDrawEvent handler)
{
    m_onDraw = std::move(handler);
    ++m_settingsVersion;
    viewport()->update();
}

void TColorMemo::setOnDrawKey(TKeyDrawEvent handler)
{
    m_onDrawKey = std::move(handler);
    ++m_settingsVersion;
    viewport()->update();
}

TKeyDescr *TColorMemo::drawBuffer(int &limit)
{
    limit = m_colorLimMax;
    return (m_onDraw && m_colorLimMax > 0) ? m_drawBuffer.data() : nullptr;
}

void TColorMemo::callOnDraw(TColorRule *sender, QStringView fromPos, TKeyDescr *a,
                            int &itemsCount)
{
    if (m_onDraw)
        m_onDraw(sender, fromPos, a, itemsCount);
}

void TColorMemo::rulesChanged()
{
    viewport()->update();
}

void TColorMemo::onTextChanged()
{
    ++m_textVersion;
    const QTextDocument *doc = document();
    const int lines = doc->blockCount();
    const int length = doc->characterCount() - 1;
    if (m_redrawAlways)
        DrawColors(false);
    else if (doc == m_countsDoc && lines == m_lineCount && length == m_textLength + 1)
        DrawColors(true); // one character typed on a line: that line only
    else
        DrawColors(false);
    m_countsDoc = doc;
    m_lineCount = lines;
    m_textLength = length;
}

TColorMemo::ViewKey TColorMemo::currentKey() const
{
    ViewKey k;
    k.doc = document();
    k.textVersion = m_textVersion;
    k.rulesVersion = m_rules.changeCount();
    k.settingsVersion = m_settingsVersion;
    const QTextBlock top = firstVisibleBlock();
    k.topBlock = top.blockNumber();
    k.topY = int(contentOffset().y());
    k.height = viewport()->height();
    const QTextCursor c = textCursor();
    k.selStart = c.selectionStart();
    k.selEnd = c.selectionEnd();
    k.caret = m_redrawAlways ? c.position() : -1;
    k.enabled = isEnabled();
    return k;
}

void TColorMemo::DrawColors(bool caretLineOnly)
{
    if (!isVisible())
        return;
    const ViewKey key = currentKey();
    bool eventRules = false;
    for (int i = 0; i < m_rules.Count(); ++i)
        if (m_rules[i]->Enabled() && m_rules[i]->KeyDrawingType() == dtEventDraw)
            eventRules = true;
    if (!caretLineOnly && key == m_lastFull && !eventRules && !m_rules.anyNeedsCompile())
        return; // nothing on screen can have changed since the last full pass
    if (!caretLineOnly)
        m_lastFull = key;

    m_rules.PrepareRules();

    const QTextDocument *doc = document();
    const QTextBlock lineL = caretLineOnly ? doc->findBlock(textCursor().selectionStart())
                                           : firstVisibleBlock();
    if (!lineL.isValid())
        return;
    const int L = lineL.blockNumber();
    int S = L;
    if (m_rules.Count() > 0 && L > 0)
        S = std::clamp(L - (m_rules[0]->KeyMaxHeight() - 1), 0, L);

    if (m_linesDoc != doc) {
        forgetColouredLines();
        m_linesDoc = doc;
    }

    // Walk the lines from L while they are fully inside the client area; a partly
    // visible last line is left out.
    QAbstractTextDocumentLayout *docLayout = doc->documentLayout();
    const qreal bottom = viewport()->height();
    qreal top = blockBoundingGeometry(lineL).translated(contentOffset()).top();
    QTextBlock last; // last line taken
    bool stopped = false;
    {
        QTextBlock b = lineL;
        for (int n = 0; b.isValid() && (!caretLineOnly || n < 1); b = b.next(), ++n) {
            const qreal h = docLayout->blockBoundingRect(b).height();
            if (top < 0 || top + h > bottom) {
                stopped = true;
                break;
            }
            top += h;
            last = b;
        }
        if (!caretLineOnly) {
            // Only the lines coloured now stay coloured; a line that stopped the walk
            // but shows partly keeps no rule colours.
            const int from = L, to = last.isValid() ? last.blockNumber() : L - 1;
            for (auto it = m_lines.begin(); it != m_lines.end();) {
                if (it->first < from || it->first > to) {
                    if (stopped && b.isValid() && it->first == b.blockNumber())
                        updateRow(b);
                    it = m_lines.erase(it);
                } else {
                    ++it;
                }
            }
        }
    }

    // The scanned text: lines S .. last, each followed by its line break when the walk
    // stopped at a later line.
    m_window.clear();
    int offsetL = 0;
    QTextBlock first = (S == L) ? lineL : doc->findBlockByNumber(S);
    const int windowStart = first.position();
    if (last.isValid() || S < L) {
        const int lastNumber = last.isValid() ? last.blockNumber() : L - 1;
        for (QTextBlock b = first; b.isValid() && b.blockNumber() <= lastNumber; b = b.next()) {
            if (b.blockNumber() == L)
                offsetL = int(m_window.size());
            m_window += b.text();
            if (b.blockNumber() < lastNumber || stopped)
                m_window += QLatin1Char('\n');
        }
    }

    m_pass.begin(m_window);
    const bool colouring = isEnabled();
    if (colouring) {
        m_pass.addHotSpots(m_hotSpot);
        if (!tabChangesFocus())
            m_pass.addTabs(Colors::fromQColor(palette().color(QPalette::Base)));
        const QTextCursor c = textCursor();
        if (m_redrawAlways) {
            const int caret = c.selectionStart();
            const int lineStart = doc->findBlock(caret).position();
            m_pass.addSpan(lineStart - windowStart, caret - windowStart,
                           Colors::fromQColor(palette().color(QPalette::Text)), 0);
        }
        m_pass.addRules(m_rules);
        if (c.hasSelection())
            m_pass.addSelection(c.selectionStart() - windowStart,
                                c.selectionEnd() - c.selectionStart());
    }
    const int runs = m_pass.merge();
    if (last.isValid())
        applyFormats(lineL, last, offsetL, runs);

    // Rules whose lists or colours changed are compiled on every second pass; make sure
    // that pass comes.
    if (m_rules.anyNeedsCompile())
        QTimer::singleShot(0, viewport(), qOverload<>(&QWidget::update));
}

const QTextCharFormat &TColorMemo::formatFor(const TKeyDescr &run, bool ownKeyDrawing)
{
    quint64 kind = 0;
    if (ownKeyDrawing)
        kind = 1;
    else if (run.Priority == SpanPriority::HotSpotMarker)
        kind = 2;
    else if (run.Priority == SpanPriority::HotSpotText && m_hotSpot.Underlined)
        kind = 3;
    const quint64 key = (kind << 32) | run.Color;
    auto it = m_formats.find(key);
    if (it != m_formats.end())
        return *it;
    QTextCharFormat f;
    const QColor color = Colors::toQColor(run.Color);
    switch (kind) {
    case 1: // the key drawing handler paints these characters
        f.setForeground(QColor(Qt::transparent));
        break;
    case 2: // a solid block that hides the marker character
        f.setForeground(color);
        f.setBackground(color);
        break;
    case 3:
        f.setForeground(color);
        f.setFontUnderline(true);
        break;
    default:
        f.setForeground(color);
    }
    return *m_formats.insert(key, f);
}

void TColorMemo::updateRow(const QTextBlock &block)
{
    updateRows(block, block);
}

void TColorMemo::updateRows(const QTextBlock &first, const QTextBlock &last)
{
    const QPointF offset = contentOffset();
    const QRectF top = blockBoundingGeometry(first).translated(offset);
    const QRectF bottom = first == last ? top : blockBoundingGeometry(last).translated(offset);
    const QRect rows(0, int(top.top()), viewport()->width(),
                     int(bottom.bottom() - top.top()) + 1);
    // During a paint the painted area already shows the new colours.
    if (!(m_inPaint && m_paintRect.contains(rows)))
        viewport()->update(rows);
}

void TColorMemo::markChanged(const QTextBlock &block)
{
    if (!m_firstChanged.isValid())
        m_firstChanged = block;
    m_lastChanged = block;
}

void TColorMemo::setBlockFormats(const QTextBlock &block,
                                 const QList<QTextLayout::FormatRange> &f)
{
    const int n = block.blockNumber();
    auto it = m_lines.find(n);
    if (f.isEmpty()) {
        if (it != m_lines.end()) {
            m_lines.erase(it);
            markChanged(block);
        }
        return;
    }
    const QString text = block.text();
    if (it != m_lines.end() && it->second.formats == f && it->second.text == text)
        return;
    ColouredLine &line = m_lines[n];
    line.text = text;
    line.formats = f;
    markChanged(block);
}

const TColorMemo::ColouredLine *TColorMemo::colouredLine(const QTextBlock &block) const
{
    auto it = m_lines.find(block.blockNumber());
    if (it == m_lines.end())
        return nullptr;
    const QTextLayout *base = block.layout();
    // Input-method text being composed, or a line changed since its pass: the base
    // control draws it.
    if (!base->preeditAreaText().isEmpty() || base->lineCount() == 0
        || it->second.text != block.text())
        return nullptr;
    return &it->second;
}

namespace {

// How one stretch of a coloured line is drawn.
struct Ink {
    QColor colour;
    QColor background; // invalid: none
    bool underline = false;
    bool hidden() const { return colour.alpha() == 0; }
};

Ink inkOf(const QTextCharFormat *format, const QColor &plain)
{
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

} // namespace

void TColorMemo::drawColours(QPainter &painter, const QTextLayout &layout,
                             const ColouredLine &coloured, const QPointF &offset)
{
    // The glyphs that Qt shaped for the line, so every character lands exactly where the
    // base control puts it (and where selection and caret go); characters without a
    // rule colour take the pen's colour, as the base control draws them.
    const QPointF origin = offset + layout.position();
    const QColor plain = painter.pen().color();
    const QList<QTextLayout::FormatRange> &formats = coloured.formats;
    QVarLengthArray<Ink, 32> inks;
    for (const QTextLayout::FormatRange &r : formats)
        inks.append(inkOf(&r.format, plain));
    const Ink plainInk{plain, QColor(), false};
    const int lineCount = layout.lineCount();

    // Backgrounds (hot-spot markers) lie under the glyphs.
    for (qsizetype f = 0; f < formats.size(); ++f) {
        if (!inks[f].background.isValid())
            continue;
        for (int i = 0; i < lineCount; ++i) {
            const QTextLine line = layout.lineAt(i);
            const int s = std::max(formats[f].start, line.textStart());
            const int e = std::min(formats[f].start + formats[f].length,
                                   line.textStart() + line.textLength());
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
    auto batchFor = [&](const Ink &ink, const QRawFont &font,
                        QGlyphRun::GlyphRunFlags flags) -> GlyphBatch & {
        if (ink.underline)
            flags |= QGlyphRun::Underline;
        for (GlyphBatch &b : batches)
            if (b.colour == ink.colour && b.flags == flags && b.font == font)
                return b;
        batches.push_back({ink.colour, flags, font, {}, {}});
        batches.back().glyphs.reserve(coloured.text.size());
        batches.back().positions.reserve(coloured.text.size());
        return batches.back();
    };
    const QString &text = coloured.text;
    for (int i = 0; i < lineCount; ++i) {
        const QTextLine line = layout.lineAt(i);
        const int lineStart = line.textStart(), lineEnd = lineStart + line.textLength();
        const QList<QGlyphRun> runs = line.glyphRuns();
        qsizetype glyphCount = 0;
        bool simple = true;
        for (const QGlyphRun &run : runs) {
            glyphCount += run.glyphIndexes().size();
            simple = simple && !run.isRightToLeft();
        }
        qsizetype characters = 0;
        for (int c = lineStart; c < lineEnd; ++c)
            characters += text.at(c) != QLatin1Char('\t');
        if (simple && glyphCount == characters) {
            int c = lineStart;
            qsizetype f = 0;
            for (const QGlyphRun &run : runs) {
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                const QRawFont font = run.rawFont();
                const QGlyphRun::GlyphRunFlags flags = run.flags();
                const Ink *lastInk = nullptr;
                GlyphBatch *batch = nullptr;
                for (qsizetype g = 0; g < glyphs.size(); ++g, ++c) {
                    while (text.at(c) == QLatin1Char('\t'))
                        ++c;
                    while (f < formats.size() && formats[f].start + formats[f].length <= c)
                        ++f;
                    const Ink &ink = (f < formats.size() && formats[f].start <= c) ? inks[f]
                                                                                   : plainInk;
                    if (ink.hidden())
                        continue; // drawn by the key drawing handler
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
            const int s = std::max(start, lineStart), e = std::min(start + length, lineEnd);
            if (s >= e || ink.hidden())
                return;
            for (const QGlyphRun &run : line.glyphRuns(s, e - s)) {
                GlyphBatch &b = batchFor(ink, run.rawFont(), run.flags());
                b.glyphs.append(run.glyphIndexes());
                b.positions.append(run.positions());
            }
        };
        int at = 0;
        for (qsizetype f = 0; f < formats.size(); ++f) {
            if (formats[f].start > at)
                stretch(at, formats[f].start - at, plainInk);
            stretch(formats[f].start, formats[f].length, inks[f]);
            at = formats[f].start + formats[f].length;
        }
        if (at < text.size())
            stretch(at, int(text.size()) - at, plainInk);
    }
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
}

void TColorMemo::drawColouredLine(QPainter &painter, const QTextLayout &layout,
                                  const ColouredLine &coloured, const QPointF &offset,
                                  const QList<QTextLayout::FormatRange> &selections,
                                  const QRect &clip)
{
    // Selected stretches (and a block caret) are drawn by the document's layout exactly
    // as the base control draws them; the rest of the line in the rule colours.
    QRegion covered;
    QList<QTextLayout::FormatRange> overText;
    for (const QTextLayout::FormatRange &sel : selections) {
        const bool fullWidth = sel.format.hasProperty(QTextFormat::FullWidthSelection);
        QRegion region;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const int lineStart = line.textStart(), lineEnd = lineStart + line.textLength();
            const int from = std::max(sel.start, lineStart);
            const int to = std::min(sel.start + sel.length, lineEnd);
            const bool pastEnd = sel.start + sel.length > lineEnd;
            if (from > to || (from == to && !pastEnd))
                continue;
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
    if (covered.isEmpty()) {
        drawColours(painter, layout, coloured, offset);
        return;
    }
    painter.save();
    painter.setClipRegion(QRegion(clip) - covered, Qt::IntersectClip);
    drawColours(painter, layout, coloured, offset);
    painter.restore();
    painter.save();
    painter.setClipRegion(covered & clip, Qt::IntersectClip);
    layout.draw(&painter, offset, overText, clip);
    painter.restore();
}

void TColorMemo::forgetColouredLines()
{
    m_lines.clear();
    m_keyRuns.clear();
}

void TColorMemo::applyFormats(const QTextBlock &firstBlock, const QTextBlock &lastBlock,
                              int firstOffset, int runCount)
{
    const TKeyDescrList &spans = m_pass.spans();
    if (m_onDrawKey) // key runs of the lines being recoloured are found again below
        std::erase_if(m_keyRuns, [&](const KeyRun &k) {
            return k.block >= firstBlock.blockNumber() && k.block <= lastBlock.blockNumber();
        });
    else
        m_keyRuns.clear();
    int r = 0;
    int blockOffset = firstOffset;
    for (QTextBlock b = firstBlock; b.isValid(); b = b.next()) {
        const int len = b.length() - 1;
        const int blockEnd = blockOffset + len; // exclusive
        m_ranges.clear();
        while (r < runCount && spans[r].EndPos < blockOffset)
            ++r;
        for (int i = r; i < runCount && spans[i].StartPos < blockEnd; ++i) {
            const TKeyDescr &run = spans[i];
            if (run.StartPos < 0 || run.Priority == SpanPriority::Selection
                || run.Priority == SpanPriority::Tab)
                continue; // the base control's selection and tab spacing stay
            const int s = std::max(run.StartPos, blockOffset);
            const int e = std::min(run.EndPos + 1, blockEnd);
            if (e <= s)
                continue;
            const bool ownKey = run.KeyFlag && m_onDrawKey && run.StartPos >= blockOffset
                                && run.EndPos < blockEnd;
            m_ranges.append({s - blockOffset, e - s, formatFor(run, ownKey)});
            if (ownKey)
                m_keyRuns.push_back({b.blockNumber(), s - blockOffset, e - s, run.Color});
        }
        setBlockFormats(b, m_ranges);
        if (b == lastBlock)
            break;
        blockOffset = blockEnd + 1;
    }
    // The recoloured lines are redrawn together.
    if (m_firstChanged.isValid())
        updateRows(m_firstChanged, m_lastChanged);
    m_firstChanged = m_lastChanged = QTextBlock();
}

QTextCharFormat TColorMemo::drawnFormat(int position) const
{
    if (m_linesDoc != document())
        return {};
    const QTextBlock b = document()->findBlock(position);
    auto it = m_lines.find(b.blockNumber());
    if (!b.isValid() || it == m_lines.end() || it->second.text != b.text())
        return {};
    const int at = position - b.position();
    for (const QTextLayout::FormatRange &f : it->second.formats)
        if (at >= f.start && at < f.start + f.length)
            return f.format;
    return {};
}

QColor TColorMemo::drawnColor(int position) const
{
    const QTextCharFormat f = drawnFormat(position);
    return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor();
}

void TColorMemo::drawKeyRuns(QPainter &p)
{
    if (!m_onDrawKey || m_keyRuns.empty())
        return;
    p.setClipping(false);
    const QFontMetrics fm(font());
    const QTextDocument *doc = document();
    const TColor fontColor = Colors::fromQColor(palette().color(QPalette::Text));
    p.setFont(font());
    for (const KeyRun &k : m_keyRuns) {
        const QTextBlock b = doc->findBlockByNumber(k.block);
        if (!b.isValid() || k.start + k.length > b.length() - 1)
            continue;
        QTextCursor c(b);
        c.setPosition(b.position() + k.start);
        const QRect caret = cursorRect(c);
        const QString text = b.text().mid(k.start, k.length);
        const QRect rect(caret.left(), caret.top(), fm.horizontalAdvance(text), caret.height());
        if (!rect.intersects(m_paintRect))
            continue;
        p.setPen(Colors::toQColor(k.color));
        m_onDrawKey(&p, text, rect, fontColor);
    }
}

void TColorMemo::paintEvent(QPaintEvent *e)
{
    m_inPaint = true;
    m_paintRect = e->rect();
    DrawColors(false);

    // The base control's painting, with coloured lines drawn from their own layouts.
    QPainter painter(viewport());
    QPointF offset(contentOffset());
    QRect er = e->rect();
    const QRect viewportRect = viewport()->rect();
    const bool editable = !isReadOnly();
    QTextBlock block = firstVisibleBlock();
    const qreal maximumWidth = document()->documentLayout()->documentSize().width();
    painter.setBrushOrigin(offset);
    const int maxX = int(offset.x() + qMax(qreal(viewportRect.width()), maximumWidth)
                         - document()->documentMargin() + cursorWidth());
    er.setRight(qMin(er.right(), maxX));
    painter.setClipRect(er);

    if (document()->isEmpty() && !placeholderText().isEmpty()) {
        QColor col = palette().placeholderText().color();
        painter.setPen(col);
        const int margin = int(document()->documentMargin());
        painter.drawText(viewportRect.adjusted(margin, margin, -margin, -margin),
                         Qt::AlignTop | Qt::TextWordWrap, placeholderText());
    }

    const QAbstractTextDocumentLayout::PaintContext context = getPaintContext();
    painter.setPen(context.palette.text().color());
    GlyphKeepingLayout *keeper = GlyphKeepingLayout::of(document());
    while (block.isValid()) {
        if (keeper) // drawn from the glyphs of its layout
            keeper->keep(block);
        const QRectF r = blockBoundingRect(block).translated(offset);
        QTextLayout *layout = block.layout();
        if (!block.isVisible()) {
            offset.ry() += r.height();
            block = block.next();
            continue;
        }
        if (r.bottom() >= er.top() && r.top() <= er.bottom()) {
            const QTextBlockFormat blockFormat = block.blockFormat();
            const QBrush bg = blockFormat.background();
            if (bg != Qt::NoBrush) {
                QRectF contentsRect = r;
                contentsRect.setWidth(qMax(r.width(), maximumWidth));
                painter.fillRect(contentsRect, bg);
            }
            QList<QTextLayout::FormatRange> selections;
            const int blpos = block.position();
            const int bllen = block.length();
            for (const QAbstractTextDocumentLayout::Selection &range : context.selections) {
                const int selStart = range.cursor.selectionStart() - blpos;
                const int selEnd = range.cursor.selectionEnd() - blpos;
                if (selStart < bllen && selEnd > 0 && selEnd > selStart) {
                    selections.append({selStart, selEnd - selStart, range.format});
                } else if (!range.cursor.hasSelection()
                           && range.format.hasProperty(QTextFormat::FullWidthSelection)
                           && block.contains(range.cursor.position())) {
                    const QTextLine l = layout->lineForTextPosition(range.cursor.position() - blpos);
                    QTextLayout::FormatRange o{l.textStart(), l.textLength(), range.format};
                    if (o.start + o.length == bllen - 1)
                        ++o.length; // include the line break
                    selections.append(o);
                }
            }
            const bool drawCursor =
                (editable || (textInteractionFlags() & Qt::TextSelectableByKeyboard))
                && context.cursorPosition >= blpos && context.cursorPosition < blpos + bllen;
            const bool drawCursorAsBlock = drawCursor && overwriteMode();
            if (drawCursorAsBlock) {
                if (context.cursorPosition == blpos + bllen - 1) {
                    const QFontMetrics fm(font());
                    const QTextLine line = layout->lineForTextPosition(context.cursorPosition - blpos);
                    QRectF rect(line.cursorToX(context.cursorPosition - blpos) + offset.x(),
                                line.y() + offset.y(), fm.averageCharWidth(), line.height());
                    painter.fillRect(rect, context.palette.text());
                } else {
                    QTextLayout::FormatRange o;
                    o.start = context.cursorPosition - blpos;
                    o.length = 1;
                    o.format.setForeground(palette().base());
                    o.format.setBackground(palette().text());
                    selections.append(o);
                }
            }
            if (const ColouredLine *coloured = colouredLine(block))
                drawColouredLine(painter, *layout, *coloured, offset, selections, er);
            else
                layout->draw(&painter, offset, selections, er);
            if ((drawCursor && !drawCursorAsBlock)
                || (editable && context.cursorPosition < -1
                    && !layout->preeditAreaText().isEmpty())) {
                int cpos = context.cursorPosition;
                if (cpos < -1)
                    cpos = layout->preeditAreaPosition() - (cpos + 2);
                else
                    cpos -= blpos;
                layout->drawCursor(&painter, offset, cpos, cursorWidth());
            }
        }
        offset.ry() += r.height();
        if (offset.y() > viewportRect.height())
            break;
        block = block.next();
    }
    if (backgroundVisible() && !block.isValid() && offset.y() <= er.bottom()
        && (centerOnScroll() || verticalScrollBar()->maximum() == verticalScrollBar()->minimum()))
        painter.fillRect(QRect(QPoint(int(er.left()), int(offset.y())), er.bottomRight()),
                         palette().window());

    drawKeyRuns(painter);
    m_inPaint = false;
}

void TColorMemo::keyPressEvent(QKeyEvent *e)
{
    QTextCursor c = textCursor();
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    switch (e->key()) {
    case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_End: case Qt::Key_Home:
    case Qt::Key_Left: case Qt::Key_Up: case Qt::Key_Right: case Qt::Key_Down:
        if (c.hasSelection() && mods == Qt::NoModifier) {
            // The key moves on from the selection's end, without the selection.
            const int end = c.selectionEnd();
            c.clearSelection();
            c.setPosition(end);
            setTextCursor(c);
            DrawColors(false);
        }
        break;
    default:
        break;
    }
    bool handled = false;
    emit keyDown(e, &handled);
    if (!handled)
        QPlainTextEdit::keyPressEvent(e);
}

void TColorMemo::keyReleaseEvent(QKeyEvent *e)
{
    QPlainTextEdit::keyReleaseEvent(e);
    if (e->key() == Qt::Key_Shift && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
        DrawColors(false);
    emit keyUp(e);
}

bool TColorMemo::hotSpotAt(const QPoint &pos, QString *text) const
{
    QTextCursor c = cursorForPosition(pos);
    const QTextBlock b = c.block();
    int at = c.positionInBlock();
    // The character under the pointer, not the gap nearest to it.
    if (at > 0 && pos.x() < cursorRect(c).left())
        --at;
    const QString line = b.text();
    const QString rest = line.mid(at);
    const QString head = line.left(at);
    const int e = int(rest.indexOf(m_hotSpot.EndChar)) + 1;
    const int bpos = int(rest.indexOf(m_hotSpot.BeginChar)) + 1;
    const bool on = e >= 1 && (bpos == 0 || e < bpos || m_hotSpot.BeginChar == m_hotSpot.EndChar);
    if (on && text) {
        const int begin = int(head.lastIndexOf(m_hotSpot.BeginChar));
        *text = head.mid(begin + 1) + rest.left(e - 1);
    }
    return on;
}

void TColorMemo::mouseMoveEvent(QMouseEvent *e)
{
    QPlainTextEdit::mouseMoveEvent(e);
    if (m_hotSpot.Active) {
        const bool on = hotSpotAt(e->position().toPoint(), nullptr);
        if (on != m_hotCursor) {
            m_hotCursor = on;
            viewport()->setCursor(on ? Qt::PointingHandCursor : Qt::IBeamCursor);
        }
    }
    emit mouseMoved();
}

void TColorMemo::mousePressEvent(QMouseEvent *e)
{
    QPlainTextEdit::mousePressEvent(e);
    if (e->button() == Qt::LeftButton && e->buttons() == Qt::LeftButton
        && e->modifiers() == Qt::NoModifier)
        DrawColors(false);
    emit mousePressed();
}

void TColorMemo::mouseReleaseEvent(QMouseEvent *e)
{
    QPlainTextEdit::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    DrawColors(false);
    QString src;
    if (m_hotCursor && hotSpotAt(e->position().toPoint(), &src))
        emit hotSpotClick(src);
}

void TColorMemo::focusOutEvent(QFocusEvent *e)
{
    QPlainTextEdit::focusOutEvent(e);
    emit focusLost();
}

void TColorMemo::changeEvent(QEvent *e)
{
    QPlainTextEdit::changeEvent(e);
    switch (e->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
        m_formats.clear(); // system colours follow the palette
        forgetColouredLines();
        ++m_settingsVersion;
        viewport()->update();
        break;
    default:
        break;
    }
}
