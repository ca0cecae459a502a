#include "editor/colorpass.h"

#include "editor/tdrawrules.h"

#include <algorithm>

void ColorPass::begin(QStringView text)
{
    m_text = text;
    m_spans.markAllEmpty();
    m_next = 0;
    m_runs = 0;
    m_lo = m_hi = -1;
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
        const int markerEntry = m_next;
        addSpan(b, b, hs.MarkerColor, SpanPriority::HotSpotMarker);
        const int e = int(m_text.indexOf(hs.EndChar, b + 1));
        if (e < 0) {
            // A begin marker without an end adds nothing.
            m_spans.markEmpty(markerEntry);
            m_next = markerEntry;
            return;
        }
        addSpan(b + 1, e - 1, hs.Color, SpanPriority::HotSpotText);
        addSpan(e, e, hs.MarkerColor, SpanPriority::HotSpotMarker);
        pos = e + 1;
    }
}

void ColorPass::addTabs(TColor background)
{
    const int len = int(m_text.size());
    for (int pos = int(m_text.indexOf(QLatin1Char('\t'))); pos >= 0 && pos < len;
         pos = int(m_text.indexOf(QLatin1Char('\t'), pos + 1)))
        addSpan(pos, pos, background, SpanPriority::Tab);
}

void ColorPass::addRules(TDrawRules &rules)
{
    const int len = int(m_text.size());
    for (int i = 0; i < rules.Count(); ++i) {
        TColorRule *r = rules.Items(i);
        if (r->Enabled())
            m_next = r->FindSpans(m_next, m_text, m_spans, len, 0);
    }
}

void ColorPass::addSelection(int start, int length)
{
    if (length > 0)
        addSpan(start, start + length - 1, 0, SpanPriority::Selection);
}

int ColorPass::merge()
{
    const int len = int(m_text.size());
    // Covered range, with every span cut to the text.
    int lo = -1, hi = -1;
    for (int i = 0; i < m_next; ++i) {
        const TKeyDescr &d = m_spans[i];
        if (d.isEmpty() || d.EndPos < d.StartPos)
            continue;
        const int s = std::max(d.StartPos, 0), e = std::min(d.EndPos, len - 1);
        if (s > e)
            continue;
        if (lo < 0 || s < lo)
            lo = s;
        if (e > hi)
            hi = e;
    }
    m_lo = lo;
    m_hi = hi;
    m_runs = 0;
    if (lo < 0) {
        m_spans.markEmpty(0);
        return 0;
    }
    const size_t need = size_t(hi - lo + 2);
    if (m_cells.size() < need)
        m_cells.resize(need);
    std::fill_n(m_cells.begin(), need, Cell{0, 0, 0, 0, 0});
    Cell *cells = m_cells.data() - lo;
    for (int i = 0; i < m_next; ++i) {
        const TKeyDescr &d = m_spans[i];
        if (d.isEmpty() || d.EndPos < d.StartPos)
            continue;
        const int s = std::max(d.StartPos, lo), e = std::min(d.EndPos, hi);
        const Cell c{d.Color, d.Priority, d.KeyFlag, 1, 0};
        for (int p = s; p <= e; ++p)
            if (d.Priority >= cells[p].priority)
                cells[p] = c;
    }
    // Runs of equal colour, priority and key flag; uncovered stretches are never runs.
    int runStart = lo;
    for (int p = lo + 1; p <= hi + 1; ++p) {
        const Cell &a = cells[p - 1];
        const Cell &b = cells[p];
        if (p <= hi && a.color == b.color && a.priority == b.priority
            && a.keyFlag == b.keyFlag && a.covered == b.covered)
            continue;
        if (a.covered)
            m_spans.put(m_runs++, runStart, p - 1, a.color, a.priority, a.keyFlag);
        runStart = p;
    }
    m_spans.markEmpty(m_runs);
    return m_runs;
}
