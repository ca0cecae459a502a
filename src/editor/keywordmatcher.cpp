/*
 * Matches many keywords in one pass over a text using a character trie, with a 128-entry table for
 * the root's ASCII children. findAll starts a walk at each start position and keeps, for each
 * keyword, the first position where it may start again, so each keyword's hits never overlap. A
 * stable counting sort then groups the hits by keyword. quietPoint walks the same trie backwards
 * from a point until no occurrence straddles it.
 */
#include "editor/keywordmatcher.h"

#include <algorithm>

namespace {
// Only 'a'..'z' are folded, which is why keywords must already be upper-case for a folded search.
inline char16_t fold(char16_t c)
{
    return (c >= 'a' && c <= 'z') ? char16_t(c - 32) : c;
}
inline bool isLetter(char16_t c)
{
    // 64 is '@', so '@' counts as a letter for the word-boundary test.
    return (c >= 64 && c <= 90) || (c >= 97 && c <= 122);
}
} // namespace

void KeywordMatcher::clear()
{
    m_nodes.clear();
    // The node indexes in the table would point past the emptied node list, so the table is reset
    // as well.
    std::fill(std::begin(m_rootAscii), std::end(m_rootAscii), 0);
    m_lengths.clear();
    m_maxLength = 0;
}

int KeywordMatcher::child(int node, char16_t c) const
{
    // Node 0 is the root and is never anyone's child, so 0 can stand for "no child".
    if (node == 0 && c < 128)
        return m_rootAscii[c];
    const auto &ch = m_nodes[size_t(node)].children;
    auto it = std::lower_bound(ch.begin(), ch.end(), c,
                               [](const std::pair<char16_t, int> &p, char16_t v) {
                                   return p.first < v;
                               });
    return (it != ch.end() && it->first == c) ? it->second : 0;
}

int KeywordMatcher::addChild(int node, char16_t c)
{
    if (int existing = child(node, c))
        return existing;
    const int n = int(m_nodes.size());
    m_nodes.emplace_back();
    // The reference is taken only after emplace_back, because growing m_nodes may move every node.
    auto &ch = m_nodes[size_t(node)].children;
    auto it = std::lower_bound(ch.begin(), ch.end(), c,
                               [](const std::pair<char16_t, int> &p, char16_t v) {
                                   return p.first < v;
                               });
    ch.insert(it, {c, n});
    if (node == 0 && c < 128)
        m_rootAscii[c] = n;
    return n;
}

void KeywordMatcher::add(const QString &keyword)
{
    // The root is created on the first add, so an empty m_nodes means nothing was ever added, and
    // both searches return early on it.
    if (m_nodes.empty())
        m_nodes.emplace_back();
    // Empty keywords take an index too, so Hit::keyword stays the add order. A duplicate keyword
    // ends at the same node and reports its own hits.
    const int index = int(m_lengths.size());
    m_lengths.push_back(int(keyword.size()));
    m_maxLength = std::max(m_maxLength, int(keyword.size()));
    if (keyword.isEmpty())
        return; // never matches
    int node = 0;
    for (QChar c : keyword)
        node = addChild(node, c.unicode());
    m_nodes[size_t(node)].ends.push_back(index);
}

void KeywordMatcher::findAll(QStringView text, int from, int to, bool foldCase,
                             bool partWord, std::vector<Hit> &out) const
{
    findAll(text, from, to, from, to, foldCase, partWord, out);
}

int KeywordMatcher::quietPoint(QStringView text, int lowest, int at, bool foldCase) const
{
    if (m_nodes.empty())
        return at;
    const char16_t *s = reinterpret_cast<const char16_t *>(text.data());
    const int end = int(text.size());
    while (at > lowest) {
        // The earliest start of an occurrence that begins before at and ends past it.
        int straddling = at;
        // A start earlier than at - maxLength + 1 cannot reach past at. With maxLength 4 and at
        // 10, starts 7..9 are tried, and "ABCD" at 8 ends at 12.
        for (int i = std::max(lowest, at - m_maxLength + 1); i < at && straddling == at; ++i) {
            int node = 0;
            for (int j = i; j < end; ++j) {
                const char16_t c = foldCase ? fold(s[j]) : s[j];
                node = child(node, c);
                if (!node)
                    break;
                // [i, j + 1) is an occurrence that ends past at. The earliest such start becomes
                // the new point, which may itself be straddled, hence the outer loop.
                if (j + 1 > at && !m_nodes[size_t(node)].ends.empty()) {
                    straddling = i;
                    break;
                }
            }
        }
        if (straddling == at)
            return at;
        at = straddling;
    }
    // Reaching lowest returns it even if an occurrence straddles it.
    return lowest;
}

void KeywordMatcher::findAll(QStringView text, int from, int to, int startFrom, int startTo,
                             bool foldCase, bool partWord, std::vector<Hit> &out) const
{
    // out is emptied even when nothing is searched.
    out.clear();
    startFrom = std::max(startFrom, from);
    startTo = std::min(startTo, to);
    if (m_nodes.empty() || startFrom >= startTo)
        return;
    const int n = count();
    // m_nextFree[k] is the earliest start still allowed for keyword k; starts before startFrom are
    // never looked at.
    m_nextFree.assign(size_t(n), startFrom);
    m_scratch.clear();
    const char16_t *s = reinterpret_cast<const char16_t *>(text.data());

    for (int i = startFrom; i < startTo; ++i) {
        char16_t c = s[i];
        if (foldCase)
            c = fold(c);
        int node = c < 128 ? m_rootAscii[c] : child(0, c);
        int j = i;
        while (node) {
            // j is now the exclusive end of an occurrence that ends at this node.
            ++j;
            for (int k : m_nodes[size_t(node)].ends) {
                if (i < m_nextFree[size_t(k)])
                    continue;
                // This is set before the word test, so an occurrence that the test rejects still
                // blocks overlapping starts of the same keyword.
                m_nextFree[size_t(k)] = j;
                if (!partWord) {
                    if (i > from && isLetter(s[i - 1]))
                        continue;
                    if (j < to && isLetter(s[j]))
                        continue;
                }
                m_scratch.push_back({k, i, j - i});
            }
            // A walk never reads at or past to, so the read of s[j] below stays inside the range.
            if (j >= to || m_nodes[size_t(node)].children.empty())
                break;
            c = s[j];
            if (foldCase)
                c = fold(c);
            node = child(node, c);
        }
    }

    // Keyword by keyword; within a keyword the hits are already left to right.
    if (m_scratch.empty())
        return;
    // This is a stable counting sort: count per keyword shifted by one, take prefix sums, then
    // place. For hits of keywords 1, 0, 1 the buckets are [0, 1, 3], giving the order k0, k1, k1
    // with k1's hits in their original order.
    m_bucket.assign(size_t(n) + 1, 0);
    for (const Hit &h : m_scratch)
        ++m_bucket[size_t(h.keyword) + 1];
    for (int k = 0; k < n; ++k)
        m_bucket[size_t(k) + 1] += m_bucket[size_t(k)];
    out.resize(m_scratch.size());
    for (const Hit &h : m_scratch)
        out[size_t(m_bucket[size_t(h.keyword)]++)] = h;
}
