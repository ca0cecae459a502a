#include "editor/tcolorrule.h"

#include "editor/parsecolor.h"
#include "editor/scancheckpoints.h"
#include "editor/tcolorrulesowner.h"
#include "editor/tdrawrules.h"

#include <climits>

namespace {
QString asciiUpper(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(c.unicode() - 32);
    return r;
}
} // namespace

TColorRule::TColorRule(TDrawRules *collection)
    : m_collection(collection)
{
}

TColorRule::~TColorRule() = default;

TColorRulesOwner *TColorRule::owner() const
{
    return m_collection ? m_collection->Owner() : nullptr;
}

void TColorRule::touch()
{
    if (m_collection)
        m_collection->touch();
}

void TColorRule::Assign(const TColorRule &source)
{
    if (&source == this)
        return;
    m_kind = source.m_kind;
    m_zOrder = source.m_zOrder;
    m_keyMaxHeight = source.m_keyMaxHeight;
    m_keyCase = source.m_keyCase;
    m_enabled = source.m_enabled;
    m_partWord = source.m_partWord;
    m_defKeyColor = source.m_defKeyColor;
    m_keyBrushColor = source.m_keyBrushColor;
    setKeywords(source.m_keywords);
    setKeyLineEndLst(source.m_keyLineEndLst);
    setKeyBegEndLst(source.m_keyBegEndLst);
}

void TColorRule::setKeywords(const QStringList &lines)
{
    m_keywords = lines;
    ++m_keywordsVersion;
    compileKeywords();
    touch();
}

void TColorRule::setKeyBegEndLst(const QStringList &lines)
{
    m_keyBegEndLst = lines;
    ++m_begEndVersion;
    compileBegEnd();
    touch();
}

void TColorRule::setKeyLineEndLst(const QStringList &lines)
{
    m_keyLineEndLst = lines;
    ++m_lineEndVersion;
    compileLineEnd();
    touch();
}

TColor TColorRule::lineColor(const QString &colorText) const
{
    return colorText.trimmed().isEmpty() ? m_defKeyColor : ParseColor(colorText);
}

void TColorRule::clearPairs()
{
    if (!m_pairs)
        m_pairs = std::make_unique<std::array<KeyPair, MaxPairs>>();
    for (KeyPair &p : *m_pairs)
        p = KeyPair();
}

void TColorRule::compileBegEnd()
{
    clearPairs();
    const int n = std::min<int>(int(m_keyBegEndLst.size()), MaxPairs);
    for (int i = 0; i < n; ++i) {
        const QString &line = m_keyBegEndLst.at(i);
        const qsizetype p = line.indexOf(QLatin1Char(';'));
        if (p <= 0)
            continue; // no ";" or ";" first: the entry stays empty
        KeyPair &e = (*m_pairs)[size_t(i)];
        e.BeginKey = line.left(p).left(MaxKeyLength);
        const QString rest = line.mid(p + 1);
        const qsizetype q = rest.indexOf(QLatin1Char(';'));
        e.EndKey = (q < 0 ? rest : rest.left(q)).left(MaxKeyLength);
        e.Color = lineColor(q < 0 ? QString() : rest.mid(q + 1));
    }
    m_pairsBuilt = {0, m_begEndVersion, m_defKeyColor, false};
}

void TColorRule::compileLineEnd()
{
    clearPairs();
    const int n = std::min<int>(int(m_keyLineEndLst.size()), MaxPairs);
    for (int i = 0; i < n; ++i) {
        const QString &line = m_keyLineEndLst.at(i);
        const qsizetype p = line.indexOf(QLatin1Char(';'));
        QString key, colorText;
        if (p >= 1) {
            key = line.left(p);
            colorText = line.mid(p + 1);
        } else if (line.startsWith(QLatin1String(";;"))) {
            key = QStringLiteral(";");
            colorText = line.mid(2);
        } else {
            key = line;
        }
        KeyPair &e = (*m_pairs)[size_t(i)];
        e.BeginKey = key.left(MaxKeyLength);
        e.Color = lineColor(colorText);
    }
    m_pairsBuilt = {1, m_lineEndVersion, m_defKeyColor, false};
}

void TColorRule::compileKeywords()
{
    m_packedKeys = QStringLiteral("*");
    m_keyColors.clear();
    m_keywordColor.clear();
    m_matcher.clear();
    int lastIndex = 1;
    for (const QString &line : m_keywords) {
        if (line.trimmed().isEmpty())
            continue;
        // "BODY;navy" is BODY in navy, but an entity such as "&amp;" names no colour
        // after its ";", which then belongs to the keyword.
        const qsizetype p = line.indexOf(QLatin1Char(';'));
        const QString colorText = p < 0 ? QString() : line.mid(p + 1);
        const bool named = !colorText.trimmed().isEmpty();
        QString keyword = named ? line.left(p) : line;
        const TColor color = lineColor(colorText);
        if (keyword.trimmed().isEmpty())
            continue;
        if (!m_keyCase)
            keyword = asciiUpper(keyword);
        keyword.truncate(MaxKeywordLength);
        int index = 0;
        for (size_t k = 0; k < m_keyColors.size(); ++k)
            if (m_keyColors[k] == color) {
                index = int(k) + 1;
                break;
            }
        if (!index) {
            if (int(m_keyColors.size()) < MaxKeyColors) {
                m_keyColors.push_back(color);
                index = int(m_keyColors.size());
            } else {
                index = lastIndex;
            }
        }
        lastIndex = index;
        m_packedKeys += keyword + QLatin1String("*+") + QChar(index) + QLatin1Char('*');
        m_matcher.add(keyword);
        m_keywordColor.push_back(index);
    }
    m_keywordsBuilt = {2, m_keywordsVersion, m_defKeyColor, m_keyCase};
}

bool TColorRule::needsCompile() const
{
    const Built wantPairs = m_kind == dtBeginLineEnd
                                ? Built{1, m_lineEndVersion, m_defKeyColor, false}
                                : Built{0, m_begEndVersion, m_defKeyColor, false};
    if (!m_pairs || !(m_pairsBuilt == wantPairs))
        return true;
    return m_kind == dtKeyShow
           && !(m_keywordsBuilt == Built{2, m_keywordsVersion, m_defKeyColor, m_keyCase});
}

bool TColorRule::Compile()
{
    // Unchanged input gives the same tables, so only what lags behind is rebuilt.
    const bool lineKeys = m_kind == dtBeginLineEnd;
    const Built wantPairs = lineKeys ? Built{1, m_lineEndVersion, m_defKeyColor, false}
                                     : Built{0, m_begEndVersion, m_defKeyColor, false};
    if (!m_pairs || !(m_pairsBuilt == wantPairs)) {
        if (lineKeys)
            compileLineEnd();
        else
            compileBegEnd();
    }
    if (m_kind == dtKeyShow
        && !(m_keywordsBuilt == Built{2, m_keywordsVersion, m_defKeyColor, m_keyCase}))
        compileKeywords();
    return !m_keyBegEndLst.isEmpty() || (m_kind == dtKeyShow && !m_keywords.isEmpty())
           || (lineKeys && !m_keyLineEndLst.isEmpty());
}

int TColorRule::FindSpans(int nextIndex, QStringView text, TKeyDescrList &spans, int scanEnd,
                          int scanStart)
{
    return findSpans(nextIndex, text, spans, scanEnd, scanStart, nullptr, 0, nullptr);
}

int TColorRule::FindSpans(int nextIndex, QStringView text, TKeyDescrList &spans, int scanEnd,
                          int scanStart, const ScanWindow &window, int ruleIndex,
                          int *unterminated)
{
    return findSpans(nextIndex, text, spans, scanEnd, scanStart, &window, ruleIndex,
                     unterminated);
}

int TColorRule::findSpans(int nextIndex, QStringView text, TKeyDescrList &spans, int scanEnd,
                          int scanStart, const ScanWindow *window, int ruleIndex,
                          int *unterminated)
{
    scanEnd = std::min<int>(scanEnd, int(text.size()));
    scanStart = std::max(scanStart, 0);
    if (scanStart >= scanEnd && m_kind != dtEventDraw)
        return nextIndex;
    switch (m_kind) {
    case dtBeginEnd:
        return findPairs(nextIndex, text, spans, scanEnd, scanStart, false, window, ruleIndex,
                         unterminated);
    case dtBeginLineEnd:
        return findPairs(nextIndex, text, spans, scanEnd, scanStart, true, window, ruleIndex,
                         unterminated);
    case dtKeyShow:
        return findKeywords(nextIndex, text, spans, scanEnd, scanStart, window);
    case dtEventDraw:
        // The handler gets the scanned text whole, whatever part of it is coloured.
        return findByEvent(nextIndex, text, spans, scanEnd, scanStart);
    }
    return nextIndex;
}

namespace {

using KeyPairs = std::array<TColorRule::KeyPair, TColorRule::MaxPairs>;

// The begin keys of a rule, each with its next occurrence remembered, so that a key is
// looked for again only past where it was last found or looked for.
class BeginKeys
{
public:
    BeginKeys(const KeyPairs &pairs, QStringView scanned)
        : m_pairs(pairs)
        , m_text(scanned)
    {
        while (m_n < TColorRule::MaxPairs && !pairs[size_t(m_n)].BeginKey.isEmpty()) {
            m_next[m_n] = -2;
            m_from[m_n] = INT_MAX;
            m_bound[m_n] = 0;
            ++m_n;
        }
    }
    int count() const { return m_n; }

    // The earliest begin key at or after pos that starts before bound (-1: none); on equal
    // offsets the entry listed first.
    int earliest(int pos, int bound, int *which)
    {
        int best = -1;
        for (int k = 0; k < m_n; ++k) {
            const QString &key = m_pairs[size_t(k)].BeginKey;
            int at;
            if (m_from[k] <= pos && m_next[k] >= pos) {
                at = m_next[k]; // nothing before it since it was looked for
            } else if (m_from[k] <= pos && m_next[k] == -1 && m_bound[k] >= bound) {
                at = -1;
            } else {
                // The whole key lies in the scanned text and starts before bound.
                const int end = std::min<int>(int(m_text.size()), bound + int(key.size()) - 1);
                at = end > pos ? int(m_text.first(end).indexOf(key, pos)) : -1;
                m_next[k] = at;
                m_from[k] = pos;
                m_bound[k] = bound;
            }
            if (at >= 0 && at < bound && (best < 0 || at < best)) {
                best = at;
                *which = k;
            }
        }
        return best;
    }

private:
    const KeyPairs &m_pairs;
    QStringView m_text;
    int m_n = 0;
    // Per key: its next occurrence at or after m_from (-1: none before m_bound).
    int m_next[TColorRule::MaxPairs];
    int m_from[TColorRule::MaxPairs];
    int m_bound[TColorRule::MaxPairs];
};

constexpr int NotClosed = -1;

// The last character of the span that the begin key of e at start opens, or NotClosed;
// next is where the search goes on after it.
int spanEnd(const TColorRule::KeyPair &e, QStringView scanned, int start, bool toLineEnd,
            int *next)
{
    if (!toLineEnd) {
        const int endAt = e.EndKey.isEmpty() ? -1 : int(scanned.indexOf(e.EndKey, start + 1));
        if (endAt < 0)
            return NotClosed;
        *next = endAt + 1;
        return endAt + int(e.EndKey.size()) - 1;
    }
    const int nl = int(scanned.indexOf(QLatin1Char('\n'), start));
    int brk = nl < 0 ? int(scanned.size()) : nl;
    if (nl > start && scanned.at(nl - 1) == QLatin1Char('\r'))
        brk = nl - 1; // CR LF
    *next = brk + 1;
    return brk - 1;
}

// The unread stretches of long lines as one rule's search meets them: where the search
// entered each long line, and which stretches it has passed over. The search's position
// only grows.
class LineWalk
{
public:
    explicit LineWalk(const ScanWindow *window)
        : m_window(window)
    {
        if (window) {
            window->gaps(m_gaps);
            m_entries.assign(window->lines.size(), -1);
        }
    }

    // The search's state is known at pos: the search entered pos's long line there,
    // unless it entered it earlier.
    void at(int pos)
    {
        if (!m_window)
            return;
        const auto &lines = m_window->lines;
        while (m_line < lines.size() && lines[m_line].end < pos)
            ++m_line;
        if (m_line < lines.size() && lines[m_line].start <= pos && m_entries[m_line] < 0)
            m_entries[m_line] = pos - lines[m_line].start;
    }
    // The search for a begin key went from `from` on and first stopped at `to`: it entered
    // the long lines that start in between at their start.
    void searched(int from, int to)
    {
        if (!m_window)
            return;
        const auto &lines = m_window->lines;
        for (size_t i = m_line; i < lines.size() && lines[i].start <= to; ++i)
            if (lines[i].start > from && m_entries[i] < 0)
                m_entries[i] = 0;
    }
    int entry(const ScanWindow::LongLine *line) const
    {
        return m_entries[size_t(line - m_window->lines.data())];
    }

    // The stretch not yet passed over that pos lies in, or null.
    const ScanWindow::Gap *unreadAt(int pos)
    {
        while (m_gap < m_gaps.size() && m_gaps[m_gap].to <= pos)
            ++m_gap;
        if (m_gap < m_gaps.size() && m_gaps[m_gap].from <= pos && m_passed != m_gap + 1)
            return &m_gaps[m_gap];
        return nullptr;
    }
    void passOver(const ScanWindow::Gap *gap) { m_passed = size_t(gap - m_gaps.data()) + 1; }
    // Where the next stretch not yet passed over begins after pos (end when none).
    int nextUnread(int pos, int end) const
    {
        for (size_t i = m_gap; i < m_gaps.size(); ++i)
            if (m_gaps[i].from > pos)
                return std::min(m_gaps[i].from, end);
        return end;
    }
    // Whether the span [s, e] lies in one unread stretch, out of sight.
    bool hidden(int s, int e) const
    {
        for (size_t i = m_gap; i < m_gaps.size() && m_gaps[i].from <= s; ++i)
            if (m_gaps[i].to > e)
                return true;
        return false;
    }

private:
    const ScanWindow *m_window;
    std::vector<ScanWindow::Gap> m_gaps;
    std::vector<int> m_entries; // per long line, -1 while not entered
    size_t m_line = 0, m_gap = 0;
    size_t m_passed = 0; // 1 + index of the stretch last passed over
};

} // namespace

int TColorRule::findPairs(int nextIndex, QStringView text, TKeyDescrList &spans, int scanEnd,
                          int scanStart, bool toLineEnd, const ScanWindow *window, int ruleIndex,
                          int *unterminated)
{
    if (!m_pairs)
        return nextIndex;
    const QStringView scanned = text.first(scanEnd);
    BeginKeys keys(*m_pairs, scanned);
    if (!keys.count())
        return nextIndex;
    const quint8 priority = quint8(m_zOrder & 0xFF);
    LineWalk walk(window);
    int pos = scanStart;
    while (pos < scanEnd) {
        walk.at(pos);
        if (const ScanWindow::Gap *gap = walk.unreadAt(pos)) {
            if (gap->to >= window->colourTo)
                break; // nothing after the stretch is coloured
            pos = std::max(pos, resumeBefore(scanned, *gap->line, walk.entry(gap->line),
                                             ruleIndex, gap->to, toLineEnd));
            walk.passOver(gap);
            continue;
        }
        // The search for a begin key stops where an unread stretch begins.
        const int bound = walk.nextUnread(pos, scanEnd);
        int which = 0;
        const int start = keys.earliest(pos, bound, &which);
        walk.searched(pos, start < 0 ? bound : start);
        if (start < 0) {
            if (bound >= scanEnd)
                break;
            pos = bound;
            continue;
        }
        int next = 0;
        const KeyPair &e = (*m_pairs)[size_t(which)];
        const int end = spanEnd(e, scanned, start, toLineEnd, &next);
        if (end == NotClosed) {
            // An unterminated begin key ends the rule; earlier spans stay.
            if (unterminated)
                *unterminated = start;
            break;
        }
        if (!walk.hidden(start, end))
            nextIndex = spans.put(nextIndex, start, end, e.Color, priority, 0);
        pos = next;
    }
    return nextIndex;
}

int TColorRule::resumeBefore(QStringView scanned, const ScanWindow::LongLine &line, int entry,
                             int ruleIndex, int target, bool toLineEnd)
{
    using CP = ScanCheckpoints;
    CP::Rule &cp = line.checkpoints->rule(ruleIndex, entry);
    const int K = (target - line.start) / CP::Interval;
    if (K >= int(cp.resume.size())) {
        // Learn the points from the last known one on, searching as findPairs does.
        BeginKeys keys(*m_pairs, scanned);
        auto point = [&](int k) { return line.start + k * CP::Interval - CP::Margin; };
        auto record = [&](int at) { cp.resume.push_back(std::max(at - line.start, cp.entry)); };
        int p = line.start + cp.resume.back();
        const int bound = std::min<int>(int(scanned.size()), point(K) + 1);
        while (int(cp.resume.size()) <= K) {
            int which = 0;
            const int b = keys.earliest(p, bound, &which);
            // Points the search for a begin key passes: it can resume at the point itself.
            for (int k = int(cp.resume.size()); k <= K && (b < 0 || point(k) <= b); ++k)
                record(std::max(point(k), p));
            if (int(cp.resume.size()) > K)
                break;
            int next = 0;
            const bool closed =
                spanEnd((*m_pairs)[size_t(which)], scanned, b, toLineEnd, &next) != NotClosed;
            // Points within the span: the search resumes where it found the span.
            for (int k = int(cp.resume.size()); k <= K && (!closed || point(k) < next); ++k)
                record(p);
            p = next;
        }
    }
    return line.start + cp.resume[size_t(K)];
}

int TColorRule::findKeywords(int nextIndex, QStringView text, TKeyDescrList &spans,
                             int scanEnd, int scanStart, const ScanWindow *window)
{
    if (m_matcher.count() == 0)
        return nextIndex;
    const quint8 priority = quint8(m_zOrder & 0xFF);
    const bool fold = !m_keyCase;
    // The stretches searched: the whole scanned text, or each coloured stretch from a
    // point before it where no occurrence of a keyword straddles (a search from there
    // finds what one from the start would).
    m_keywordStretches.clear();
    if (!window) {
        m_keywordStretches.emplace_back(scanStart, scanEnd);
    } else {
        window->regions(m_regions);
        const int reach = m_matcher.maxLength();
        for (const auto &[a, b] : m_regions) {
            const int to = std::min(b, scanEnd);
            const int from =
                m_matcher.quietPoint(text, scanStart, std::max(scanStart, a - reach + 1), fold);
            if (from >= to)
                continue;
            if (!m_keywordStretches.empty() && from < m_keywordStretches.back().second + reach)
                m_keywordStretches.back().second = to;
            else
                m_keywordStretches.emplace_back(from, to);
        }
    }
    for (const auto &[from, to] : m_keywordStretches) {
        m_matcher.findAll(text, scanStart, scanEnd, from, to, fold, m_partWord, m_hits);
        for (const KeywordMatcher::Hit &h : m_hits) {
            const TColor color = m_keyColors[size_t(m_keywordColor[size_t(h.keyword)] - 1)];
            nextIndex = spans.put(nextIndex, h.pos, h.pos + h.length - 1, color, priority, 1);
        }
    }
    return nextIndex;
}

int TColorRule::findByEvent(int nextIndex, QStringView text, TKeyDescrList &spans, int scanEnd,
                            int scanStart)
{
    TColorRulesOwner *o = owner();
    if (!o)
        return nextIndex;
    int limit = 0;
    TKeyDescr *buffer = o->drawBuffer(limit);
    if (!buffer || limit <= 0)
        return nextIndex;
    for (int i = 0; i < limit; ++i)
        buffer[i] = TKeyDescr{0, 0, 0, 0, 0};
    int items = 0;
    const QStringView from = scanStart < scanEnd ? text.mid(scanStart, scanEnd - scanStart)
                                                 : QStringView();
    o->callOnDraw(this, from, buffer, items);
    // The handler may not claim more records than the buffer holds.
    items = std::clamp(items, 0, limit);
    const quint8 priority = quint8(m_zOrder & 0xFF);
    for (int i = 0; i < items; ++i) {
        const TKeyDescr &r = buffer[i];
        nextIndex = spans.put(nextIndex, r.StartPos + scanStart, r.EndPos + scanStart, r.Color,
                              r.Priority ? r.Priority : priority, 0);
    }
    return nextIndex;
}
