#pragma once
// Finds every occurrence of a list of keywords in one pass over a text, with the
// results a separate left-to-right search per keyword would give: each keyword's
// occurrences never overlap one another (a search resumes after an occurrence), and
// the hits come keyword by keyword in list order, each keyword's left to right.
#include <QString>
#include <QStringView>

#include <vector>

class KeywordMatcher
{
public:
    struct Hit {
        int keyword; // index in the order the keywords were added
        int pos;     // offset of the first character
        int length;
    };

    void clear();
    // Adds a keyword; with foldCase the keyword must already be upper-cased (ASCII).
    void add(const QString &keyword);
    int count() const { return int(m_lengths.size()); }
    // Length of the longest keyword.
    int maxLength() const { return m_maxLength; }

    // Searches text[from, to). foldCase matches ASCII letters without regard to case.
    // Without partWord an occurrence counts only when no letter ("@", "A".."Z",
    // "a".."z") stands right before or after it inside [from, to). Uncounted
    // occurrences still end the keyword's previous stretch (the search resumes after).
    void findAll(QStringView text, int from, int to, bool foldCase, bool partWord,
                 std::vector<Hit> &out) const;
    // The same, but only the occurrences that start in [startFrom, startTo) are looked
    // for, as a search from startFrom on; [from, to) still bounds the occurrences and the
    // letters looked at beside them.
    void findAll(QStringView text, int from, int to, int startFrom, int startTo, bool foldCase,
                 bool partWord, std::vector<Hit> &out) const;

    // The nearest point at or before at (not before lowest) that no occurrence of a
    // keyword straddles. A search that starts there finds, from there on, what a search
    // from any earlier point finds: no occurrence before it reaches past it.
    int quietPoint(QStringView text, int lowest, int at, bool foldCase) const;

private:
    struct Node {
        std::vector<std::pair<char16_t, int>> children; // sorted by character
        std::vector<int> ends;                          // keywords that end here
    };
    int child(int node, char16_t c) const;
    int addChild(int node, char16_t c);

    std::vector<Node> m_nodes;      // node 0 is the root
    int m_rootAscii[128] = {};      // root children for ASCII, 0 when none
    std::vector<int> m_lengths;     // length of each keyword
    int m_maxLength = 0;
    mutable std::vector<int> m_nextFree;
    mutable std::vector<Hit> m_scratch;
    mutable std::vector<int> m_bucket;
};
