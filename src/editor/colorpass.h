#pragma once
// One colouring pass over a scanned piece of text: collects the spans of the editor's
// own features and of the rules, merges them by priority (on equal priority the span
// collected later wins) and turns the result into runs of equal colour.
#include "editor/scanwindow.h"
#include "editor/thotspot.h"
#include "editor/tkeydescrlist.h"

#include <QStringView>

#include <vector>

class TDrawRules;

class ColorPass
{
public:
    ColorPass() : m_spans(100) {}

    // Starts a pass over text; every span record is marked empty. Offsets of all spans
    // count from the start of text; spans are cut to it when merged.
    void begin(QStringView text);
    // Starts a pass that colours only the window's stretches of text (the window must
    // outlive the pass): tabs and rule spans are looked for there, and the runs cover
    // nothing else.
    void begin(QStringView text, const ScanWindow &window);

    // Collectors, each continuing at the next free entry. Hot spots are looked for in
    // the whole text.
    void addHotSpots(const THotSpot &hotSpot);
    void addTabs(TColor background);
    void addSpan(int start, int end, TColor color, quint8 priority, quint8 keyFlag = 0);
    // Every enabled rule in collection order.
    void addRules(TDrawRules &rules);
    void addSelection(int start, int length);

    // Merges the collected spans into runs, written from entry 0 on and followed by an
    // empty entry. Returns the number of runs.
    int merge();

    const TKeyDescrList &spans() const { return m_spans; }
    // Spans collected so far (before the merge).
    int collected() const { return m_next; }
    // Smallest offset of a begin key (or hot-spot begin marker) without an end, which
    // ended its search, or -1: what follows it depends on text after the scanned text.
    int unterminatedFrom() const { return m_unterminated; }
    int runCount() const { return m_runs; }
    // Smallest start and largest end of what the spans collected cover of the coloured
    // stretches (both -1 when nothing).
    int coveredFrom() const { return m_lo; }
    int coveredTo() const { return m_hi; }

private:
    struct Cell {
        TColor color;
        quint8 priority;
        quint8 keyFlag;
        quint8 covered;
        quint8 pad;
    };
    // The stretches coloured, with where each one's cells begin.
    struct Stretch {
        int from, to, cell;
    };
    void stretches(int lo, int hi);

    QStringView m_text;
    const ScanWindow *m_window = nullptr;
    std::vector<std::pair<int, int>> m_regions;
    std::vector<Stretch> m_stretches;
    TKeyDescrList m_spans;
    int m_next = 0;
    int m_unterminated = -1;
    int m_runs = 0;
    int m_lo = -1, m_hi = -1;
    std::vector<Cell> m_cells; // grows, never shrinks
};
