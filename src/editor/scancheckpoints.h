#pragma once
// What the begin/end rules have learnt about one long line: for points every Interval
// characters along it, where each rule's search can resume so that it finds every span
// that reaches the point, without reading the line from its start. Kept with the line and
// forgotten past the place where the line is edited.
#include <QtGlobal>

#include <vector>

class ScanCheckpoints
{
public:
    static constexpr int Interval = 2048;
    // A point's search resumes at most this far before it (or where the span over it
    // began), so that no span found before the resume offset reaches the point: keys
    // have at most six characters.
    static constexpr int Margin = 8;

    struct Rule {
        // Offset in the line at which the search entered it (after a span from an earlier
        // line, or 0); the resume offsets hold only for a search that entered there.
        int entry = -1;
        // Resume offset for the point k * Interval, for k from 0 on; [0] is the entry.
        std::vector<int> resume;
    };

    // The checkpoints of the rule at index in its collection, for a search that entered
    // the line at entry; forgets what was learnt for another entry.
    Rule &rule(int index, int entry);

    // The line changed at offset: what depended on the text from there on is forgotten.
    void forgetFrom(int offset);
    void clear() { m_rules.clear(); }

    // What the checkpoints hold for: the owner's watch over the line's edits and the
    // rules' version, as the owner counts them.
    bool learntUnder(quint64 watch, quint64 rules) const
    {
        return m_watch == watch && m_rulesVersion == rules;
    }
    void setLearntUnder(quint64 watch, quint64 rules)
    {
        m_watch = watch;
        m_rulesVersion = rules;
    }

private:
    std::vector<Rule> m_rules;
    quint64 m_watch = 0, m_rulesVersion = 0;
};
