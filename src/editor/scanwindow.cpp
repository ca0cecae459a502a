/*
 * regions walks the long lines in order, giving the plain text before each one and the line's
 * window, then joins stretches that touch. gaps gives each long line that has checkpoints either
 * whole, when it has no window or ends before colourFrom, or as the parts before and after its
 * window.
 */
#include "editor/scanwindow.h"

#include <algorithm>

void ScanWindow::regions(std::vector<std::pair<int, int>> &out) const
{
    out.clear();
    int at = colourFrom;
    for (const LongLine &l : lines) {
        // Long lines wholly outside the coloured range add nothing.
        if (l.end <= colourFrom || l.start >= colourTo)
            continue;
        const int from = std::max(l.from, colourFrom), to = std::min(l.to, colourTo);
        if (l.start > at)
            out.emplace_back(at, l.start);
        if (from < to)
            out.emplace_back(from, to);
        // at moves past the whole long line, so the parts outside its window stay out.
        at = std::max(at, l.end);
    }
    if (at < colourTo)
        out.emplace_back(at, colourTo);
    // Neighbouring stretches (a window that reaches its line's end) are one.
    size_t n = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        // Windows are empty or lie within their lines, so after each stretch's start the next one
        // starts no earlier; this lets one pass merge them.
        if (n && out[n - 1].second >= out[i].first)
            out[n - 1].second = std::max(out[n - 1].second, out[i].second);
        else
            out[n++] = out[i];
    }
    out.resize(n);
}

void ScanWindow::gaps(std::vector<Gap> &out) const
{
    out.clear();
    for (const LongLine &l : lines) {
        if (!l.checkpoints)
            continue;
        if (l.from >= l.to || l.end <= colourFrom) {
            out.push_back({l.start, l.end, &l});
            continue;
        }
        if (l.from > l.start)
            out.push_back({l.start, l.from, &l});
        if (l.to < l.end)
            out.push_back({l.to, l.end, &l});
    }
}
