/*
 * Collects coloured spans for one pass over a text and merges them into runs, all in one span
 * list. begin resets the counters and sets the regions, which are either the whole text or the
 * window's stretches. Each add method then appends spans at m_next. merge paints the spans by
 * priority into per-character cells over the covered stretches, then writes the runs back over the
 * same list from entry 0. Begin keys left without an end, whether from hot spots or from rules,
 * lower m_unterminated.
 */
#include "editor/colorpass.h"

#include "editor/tdrawrules.h"

#include <algorithm>

void ColorPass::begin(QStringView text)
{
    m_window = nullptr;
    // Without a window there is one half-open region, [0, length), covering the whole text.
    m_regions.assign(1, {0, int(text.size())});
    m_text = text;
    m_spans.markAllEmpty();
    m_next = 0;
    m_unterminated = -1;
    m_runs = 0;
    m_lo = m_hi = -1;
}

void ColorPass::begin(QStringView text, const ScanWindow &window)
{
    // Resets everything, the window pointer included, before the window is set and its regions
    // replace the single whole-text one.
    begin(text);
    m_window = &window;
    window.regions(m_regions);
}

void ColorPass::addSpan(int start, int end, TColor color, quint8 priority, quint8 keyFlag)
{
    m_next = m_spans.put(m_next, start, end, color, priority, keyFlag);
}

void ColorPass::addHotSpots(const THotSpot &hs)
{
    if (!hs.Active || hs.BeginChar.isNull())
        return;
    const int len = int(m_text.size());
    int pos = 0;
    while (pos < len) {
        const int b = int(m_text.indexOf(hs.BeginChar, pos));
        if (b < 0)
            return;
        // Remembered so that an unmatched begin marker can be withdrawn: marking its entry empty
        // and rewinding m_next leaves the list as it was.
        const int markerEntry = m_next;
        addSpan(b, b, hs.MarkerColor, SpanPriority::HotSpotMarker);
        const int e = int(m_text.indexOf(hs.EndChar, b + 1));
        if (e < 0) {
            // A begin marker without an end adds nothing.
            m_spans.markEmpty(markerEntry);
            m_next = markerEntry;
            if (m_unterminated < 0 || b < m_unterminated)
                m_unterminated = b;
            return;
        }
        // With adjacent markers (e == b + 1), this span ends before it starts, and merge skips it.
        addSpan(b + 1, e - 1, hs.Color, SpanPriority::HotSpotText);
        addSpan(e, e, hs.MarkerColor, SpanPriority::HotSpotMarker);
        pos = e + 1;
    }
}

void ColorPass::addTabs(TColor background)
{
    for (const auto &[from, to] : m_regions) {
        // Cutting the view at to bounds the search to the region, and from starts it.
        const QStringView part = m_text.first(std::min<int>(to, int(m_text.size())));
        for (int pos = int(part.indexOf(QLatin1Char('\t'), from)); pos >= 0;
             pos = int(part.indexOf(QLatin1Char('\t'), pos + 1)))
            addSpan(pos, pos, background, SpanPriority::Tab);
    }
}

void ColorPass::addRules(TDrawRules &rules)
{
    const int len = int(m_text.size());
    for (int i = 0; i < rules.Count(); ++i) {
        TColorRule *r = rules.Items(i);
        if (!r->Enabled())
            continue;
        if (m_window) {
            int open = -1;
            // open reports where this rule left a begin key unclosed; the smallest such offset
            // over all rules is kept.
            m_next = r->FindSpans(m_next, m_text, m_spans, len, 0, *m_window, i, &open);
            if (open >= 0 && (m_unterminated < 0 || open < m_unterminated))
                m_unterminated = open;
        } else {
            m_next = r->FindSpans(m_next, m_text, m_spans, len, 0);
        }
    }
}

void ColorPass::addSelection(int start, int length)
{
    // The end is inclusive: start 4 with length 3 covers 4..6.
    if (length > 0)
        addSpan(start, start + length - 1, 0, SpanPriority::Selection);
}

void ColorPass::stretches(int lo, int hi)
{
    m_stretches.clear();
    int cell = 0;
    for (const auto &[from, to] : m_regions) {
        // hi is inclusive and to exclusive. For example, regions {0,10},{20,30} with lo 5 and hi
        // 24 give stretches {5,10,cell 0} and {20,25,cell 5}.
        const int a = std::max(from, lo), b = std::min(to, hi + 1);
        if (a >= b)
            continue;
        m_stretches.push_back({a, b, cell});
        cell += b - a;
    }
}

int ColorPass::merge()
{
    const int len = int(m_text.size());
    // Every span cut to the text and to the stretches coloured.
    auto cut = [&](const TKeyDescr &d, int &s, int &e) {
        if (d.isEmpty() || d.EndPos < d.StartPos)
            return false;
        s = std::max(d.StartPos, 0);
        e = std::min(d.EndPos, len - 1);
        return s <= e;
    };
    stretches(0, len - 1);
    int lo = -1, hi = -1;
    for (int i = 0; i < m_next; ++i) {
        int s, e;
        if (!cut(m_spans[i], s, e))
            continue;
        // This finds the first stretch ending after s; it overlaps the span only when it starts at
        // or before e.
        auto st = std::upper_bound(m_stretches.begin(), m_stretches.end(), s,
                                   [](int v, const Stretch &x) { return v < x.to; });
        if (st == m_stretches.end() || st->from > e)
            continue;
        s = std::max(s, st->from);
        if (lo < 0 || s < lo)
            lo = s;
        for (; st != m_stretches.end() && st->from <= e; ++st)
            hi = std::max(hi, std::min(e, st->to - 1));
    }
    m_lo = lo;
    m_hi = hi;
    m_runs = 0;
    // Nothing is covered, so entry 0 is marked empty and the list reads as holding no runs.
    if (lo < 0) {
        m_spans.markEmpty(0);
        return 0;
    }
    // Cells only for the covered part of the stretches.
    stretches(lo, hi);
    const Stretch &lastStretch = m_stretches.back();
    const size_t need = size_t(lastStretch.cell + (lastStretch.to - lastStretch.from));
    if (m_cells.size() < need + 1)
        m_cells.resize(need + 1);
    std::fill_n(m_cells.begin(), need + 1, Cell{0, 0, 0, 0, 0});
    for (int i = 0; i < m_next; ++i) {
        const TKeyDescr &d = m_spans[i];
        int s, e;
        if (!cut(d, s, e))
            continue;
        const Cell c{d.Color, d.Priority, d.KeyFlag, 1, 0};
        auto st = std::upper_bound(m_stretches.begin(), m_stretches.end(), s,
                                   [](int v, const Stretch &x) { return v < x.to; });
        for (; st != m_stretches.end() && st->from <= e; ++st) {
            // Offset so that the cells can be indexed directly by text position p.
            Cell *cells = m_cells.data() + st->cell - st->from;
            // Using >= lets an equal-priority span overwrite, so the span collected later wins
            // ties.
            for (int p = std::max(s, st->from), last = std::min(e, st->to - 1); p <= last; ++p)
                if (d.Priority >= cells[p].priority)
                    cells[p] = c;
        }
    }
    // Runs of equal colour, priority and key flag within each stretch; uncovered
    // stretches are never runs.
    for (const Stretch &st : m_stretches) {
        const Cell *cells = m_cells.data() + st.cell - st.from;
        int runStart = st.from;
        // p runs one past the stretch end so that the last run is flushed; for example, colours A
        // A B at 5..7 give runs 5..6 and 7..7.
        for (int p = st.from + 1; p <= st.to; ++p) {
            const Cell &a = cells[p - 1];
            if (p < st.to) {
                const Cell &b = cells[p];
                if (a.color == b.color && a.priority == b.priority && a.keyFlag == b.keyFlag
                    && a.covered == b.covered)
                    continue;
            }
            // Runs overwrite the collected spans from entry 0, since those spans were already
            // painted into cells.
            if (a.covered)
                m_spans.put(m_runs++, runStart, p - 1, a.color, a.priority, a.keyFlag);
            runStart = p;
        }
    }
    // The empty entry after the last run ends the list.
    m_spans.markEmpty(m_runs);
    return m_runs;
}
