#pragma once
// Which parts of a scanned text a colouring pass colours. A long line is coloured only in
// a window around its visible part; what lies outside the window stays unread where the
// line's checkpoints let the rules resume past it.
#include <utility>
#include <vector>

class ScanCheckpoints;

struct ScanWindow {
    struct LongLine {
        int start = 0, end = 0; // the line's text in the scanned text (end exclusive)
        int from = 0, to = 0;   // its coloured window (from == to: none)
        ScanCheckpoints *checkpoints = nullptr; // null: the rules read the line whole
    };
    // An unread stretch of a long line.
    struct Gap {
        int from, to;
        const LongLine *line;
    };

    std::vector<LongLine> lines; // in text order, not overlapping
    // Colouring covers [colourFrom, colourTo): the visible lines, without the parts of
    // long lines outside their windows.
    int colourFrom = 0;
    int colourTo = 0;

    bool empty() const { return lines.empty(); }
    // The coloured stretches, in order.
    void regions(std::vector<std::pair<int, int>> &out) const;
    // The stretches of long lines with checkpoints that the rules need not read, in order.
    void gaps(std::vector<Gap> &out) const;
};
