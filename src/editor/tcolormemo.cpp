#include "editor/tcolormemo.h"

#include "editor/colormemopainter.h"
#include "editor/editorlinedata.h"
#include "editor/glyphkeepinglayout.h"
#include "editor/htmlrules.h"
#include "editor/scancheckpoints.h"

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

QTextDocument *TColorMemo::createDocumentToFill()
{
    QTextDocument *doc = createDocument(nullptr);
    doc->setDefaultFont(font());
    doc->setDefaultTextOption(document()->defaultTextOption());
    // The first view that shows a document lays it out for its width, going over every
    // line; a later view no wider than that lays out only the lines it shows. A hidden
    // view of this editor's width is that first view, while the document is still empty.
    if (!m_widthView)
        m_widthView = std::make_unique<QPlainTextEdit>();
    m_widthView->setLineWrapMode(lineWrapMode());
    m_widthView->setWordWrapMode(wordWrapMode());
    m_widthView->viewport()->resize(viewport()->size());
    m_widthView->setDocument(doc);
    m_widthView->setDocument(nullptr);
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
    k.width = viewport()->width();
    k.scrollX = horizontalScrollBar()->value();
    const QTextCursor c = textCursor();
    // Without a selection the caret's place colours nothing.
    k.selStart = c.hasSelection() ? c.selectionStart() : -1;
    k.selEnd = c.hasSelection() ? c.selectionEnd() : -1;
    k.caret = m_redrawAlways ? c.position() : -1;
    k.enabled = isEnabled();
    return k;
}

void TColorMemo::watchDocument()
{
    QTextDocument *doc = document();
    if (m_watched == doc)
        return;
    // Checkpoints learnt under an earlier watch may have missed edits made meanwhile.
    static quint64 watches = 0;
    disconnect(m_watchConnection);
    m_watched = doc;
    m_watch = ++watches;
    m_watchedBlocks = doc ? doc->blockCount() : 0;
    if (doc)
        m_watchConnection = connect(doc, &QTextDocument::contentsChange, this,
                                    &TColorMemo::contentsChanged);
}

void TColorMemo::contentsChanged(int position, int removed, int added)
{
    Q_UNUSED(removed);
    const QTextDocument *doc = m_watched;
    if (!doc)
        return;
    // The line where the change begins keeps what depends on its text before the change;
    // a line made by the change (a split line's second part) has nothing to keep.
    const QTextBlock first = doc->findBlock(position);
    const QTextBlock last = doc->findBlock(position + added);
    const quint64 rules = m_rules.changeCount();
    for (const QTextBlock &b : {first, last})
        if (EditorLineData *data = EditorLineData::existing(b))
            if (data->checkpoints.learntUnder(m_watch, rules))
                data->checkpoints.forgetFrom(b == first ? position - b.position() : -1);
    const int blocks = doc->blockCount();
    const bool linesMoved = blocks != m_watchedBlocks;
    m_watchedBlocks = blocks;
    if (m_linesDoc != doc || !first.isValid())
        return;
    // Changed lines are coloured afresh; when lines came or went, so are those after them.
    const int to = linesMoved ? INT_MAX : std::max(first.blockNumber(), last.blockNumber());
    m_lines.erase(m_lines.lower_bound(first.blockNumber()), m_lines.upper_bound(to));
}

std::pair<int, int> TColorMemo::colouredPart(const QTextBlock &block) const
{
    const int length = block.length() - 1;
    if (length <= LongLine)
        return {0, length};
    // The characters in view, as the line's layout measures them.
    const QTextLayout *layout = block.layout();
    const QPointF origin = blockBoundingGeometry(block).translated(contentOffset()).topLeft()
                           + layout->position();
    // Each question about a place in the line makes the layout walk the line up to there,
    // so only the left edge of the view is looked up. A character is at least a pixel
    // wide: the view shows no more characters than it is pixels wide.
    const int width = viewport()->width();
    int from = length, to = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const qreal top = origin.y() + line.y();
        if (top + line.height() <= 0 || top >= viewport()->height() || line.textLength() == 0)
            continue;
        const int left = line.xToCursor(-origin.x(), QTextLine::CursorOnCharacter);
        from = std::min(from, left);
        to = std::max(to, std::min(left + width, line.textStart() + line.textLength()));
    }
    if (from >= to)
        return {0, 0};
    return {std::max(0, from - WindowMargin), std::min(length, to + WindowMargin)};
}

ScanCheckpoints *TColorMemo::checkpointsOf(const QTextBlock &block)
{
    EditorLineData *data = EditorLineData::of(block);
    if (!data)
        return nullptr;
    ScanCheckpoints &checkpoints = data->checkpoints;
    if (!checkpoints.learntUnder(m_watch, m_rules.changeCount())) {
        checkpoints.clear();
        checkpoints.setLearntUnder(m_watch, m_rules.changeCount());
    }
    return &checkpoints;
}

void TColorMemo::DrawColors(bool caretLineOnly)
{
    if (!isVisible())
        return;
    watchDocument();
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
    // stopped at a later line. Of a long line only a window is coloured.
    m_window.clear();
    m_scan.lines.clear();
    m_lineStarts.clear();
    int offsetL = 0, colourTo = 0;
    QTextBlock first = (S == L) ? lineL : doc->findBlockByNumber(S);
    const int windowStart = first.position();
    if (last.isValid() || S < L) {
        const int lastNumber = last.isValid() ? last.blockNumber() : L - 1;
        for (QTextBlock b = first; b.isValid() && b.blockNumber() <= lastNumber; b = b.next()) {
            const int lineStart = int(m_window.size());
            m_lineStarts.push_back(lineStart);
            if (b.blockNumber() == L)
                offsetL = lineStart;
            m_window += b.text();
            const int lineEnd = int(m_window.size());
            if (lineEnd - lineStart > LongLine) {
                const auto [from, to] = b.blockNumber() >= L ? colouredPart(b) : std::pair{0, 0};
                m_scan.lines.push_back({lineStart, lineEnd, lineStart + from, lineStart + to,
                                        checkpointsOf(b)});
            }
            if (b.blockNumber() >= L)
                colourTo = lineEnd;
            if (b.blockNumber() < lastNumber || stopped)
                m_window += QLatin1Char('\n');
        }
    }
    m_scan.colourFrom = offsetL;
    m_scan.colourTo = std::max(offsetL, colourTo);

    m_pass.begin(m_window, m_scan);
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
    if (!caretLineOnly)
        noteLinkedLines(S);
    else if (colouring && !eventRules && S == L && typedAlone(key, L))
        m_lastFull = key; // the paint that follows has nothing more to colour
    const int runs = m_pass.merge();
    if (last.isValid())
        applyFormats(lineL, last, offsetL, runs);
    // Not held on to: the copy of a long line.
    m_scan.lines.clear();
    if (m_window.size() > 4 * LongLine)
        m_window = QString();

    // Rules whose lists or colours changed are compiled on every second pass; make sure
    // that pass comes.
    if (m_rules.anyNeedsCompile())
        QTimer::singleShot(0, viewport(), qOverload<>(&QWidget::update));
}

void TColorMemo::noteLinkedLines(int firstLine)
{
    m_linkedFrom = firstLine;
    m_linked.assign(m_lineStarts.size(), false);
    auto lineOf = [&](int offset) {
        return size_t(std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset)
                      - m_lineStarts.begin() - 1);
    };
    const TKeyDescrList &spans = m_pass.spans();
    const int len = int(m_window.size());
    for (int i = 0; i < m_pass.collected(); ++i) {
        const TKeyDescr &d = spans[i];
        if (d.isEmpty() || d.EndPos < d.StartPos || d.EndPos < 0 || d.StartPos >= len)
            continue;
        const size_t a = lineOf(std::max(d.StartPos, 0)), b = lineOf(std::min(d.EndPos, len - 1));
        for (size_t l = a; a != b && l <= b; ++l)
            m_linked[l] = true;
    }
    // A begin key left open ends its rule's search: every line after it depends on it.
    if (m_pass.unterminatedFrom() >= 0)
        for (size_t l = lineOf(m_pass.unterminatedFrom()); l < m_linked.size(); ++l)
            m_linked[l] = true;
}

bool TColorMemo::typedAlone(const ViewKey &key, int line) const
{
    // One character typed on a line that no span shares with another line, in a view
    // that is otherwise as the last full pass left it; and the line's own spans, found
    // again just now, stay on it.
    ViewKey before = key;
    before.textVersion = m_lastFull.textVersion;
    const size_t at = size_t(line - m_linkedFrom);
    if (m_redrawAlways || !(before == m_lastFull) || m_lastFull.textVersion + 1 != key.textVersion
        || line < m_linkedFrom || at >= m_linked.size() || m_linked[at]
        || m_pass.unterminatedFrom() >= 0)
        return false;
    const TKeyDescrList &spans = m_pass.spans();
    for (int i = 0; i < m_pass.collected(); ++i)
        if (!spans[i].isEmpty() && (spans[i].StartPos < 0 || spans[i].EndPos >= m_window.size()))
            return false;
    return true;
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

void TColorMemo::setBlockFormats(const QTextBlock &block, int from, int to, int blockOffset)
{
    const int n = block.blockNumber();
    auto it = m_lines.find(n);
    if (m_ranges.isEmpty()) {
        if (it != m_lines.end()) {
            m_lines.erase(it);
            markChanged(block);
        }
        return;
    }
    const int length = block.length() - 1;
    const QStringView text = QStringView(m_window).mid(blockOffset + from, to - from);
    if (it != m_lines.end() && it->second.formats == m_ranges && it->second.from == from
        && it->second.length == length && it->second.text == text)
        return;
    ColouredLine &line = m_lines[n];
    line.from = from;
    line.text = text.toString();
    line.length = length;
    line.formats = m_ranges;
    markChanged(block);
}

const TColorMemo::ColouredLine *TColorMemo::colouredLine(const QTextBlock &block) const
{
    auto it = m_lines.find(block.blockNumber());
    if (it == m_lines.end())
        return nullptr;
    const QTextLayout *base = block.layout();
    // Input-method text being composed, or a line changed since its pass (edits drop the
    // colours of the lines they touch): the base control draws it.
    if (!base->preeditAreaText().isEmpty() || base->lineCount() == 0
        || it->second.length != block.length() - 1)
        return nullptr;
    return &it->second;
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
    size_t longLine = 0;
    int blockOffset = firstOffset;
    for (QTextBlock b = firstBlock; b.isValid(); b = b.next()) {
        const int len = b.length() - 1;
        const int blockEnd = blockOffset + len; // exclusive
        // The part coloured: a long line's window, or all of the line.
        int from = 0, to = len;
        while (longLine < m_scan.lines.size() && m_scan.lines[longLine].start < blockOffset)
            ++longLine;
        if (longLine < m_scan.lines.size() && m_scan.lines[longLine].start == blockOffset) {
            from = m_scan.lines[longLine].from - blockOffset;
            to = m_scan.lines[longLine].to - blockOffset;
        }
        m_ranges.clear();
        while (r < runCount && spans[r].EndPos < blockOffset)
            ++r;
        for (int i = r; i < runCount && spans[i].StartPos < blockEnd; ++i) {
            const TKeyDescr &run = spans[i];
            if (run.StartPos < 0 || run.Priority == SpanPriority::Selection
                || run.Priority == SpanPriority::Tab)
                continue; // the base control's selection and tab spacing stay
            const int s = std::max(run.StartPos, blockOffset + from);
            const int e = std::min(run.EndPos + 1, blockOffset + to);
            if (e <= s)
                continue;
            const bool ownKey = run.KeyFlag && m_onDrawKey && run.StartPos == s
                                && run.EndPos + 1 == e;
            m_ranges.append({s - blockOffset, e - s, formatFor(run, ownKey)});
            if (ownKey)
                m_keyRuns.push_back({b.blockNumber(), s - blockOffset, e - s, run.Color,
                                     m_window.mid(s, e - s)});
        }
        setBlockFormats(b, from, to, blockOffset);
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
    if (!b.isValid() || it == m_lines.end() || it->second.length != b.length() - 1)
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


void TColorMemo::paintEvent(QPaintEvent *e)
{
    m_inPaint = true;
    m_paintRect = e->rect();
    DrawColors(false);
    ColorMemoPainter(*this).paint(e);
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
