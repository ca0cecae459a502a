/*
 * Keeps resume offsets per rule, cleared when the rule's entry changes and cut back when the line
 * changes.
 */
#include "editor/scancheckpoints.h"

ScanCheckpoints::Rule &ScanCheckpoints::rule(int index, int entry)
{
    if (size_t(index) >= m_rules.size())
        m_rules.resize(size_t(index) + 1);
    Rule &r = m_rules[size_t(index)];
    if (r.entry != entry) {
        r.entry = entry;
        r.resume.assign(1, entry);
    }
    return r;
}

void ScanCheckpoints::forgetFrom(int offset)
{
    // The point k * Interval depends on the text before it only.
    const size_t keep = offset < 0 ? 0 : size_t(offset / Interval) + 1;
    for (Rule &r : m_rules) {
        if (r.resume.size() > keep)
            r.resume.resize(keep);
        if (r.resume.empty())
            r.entry = -1;
    }
}
