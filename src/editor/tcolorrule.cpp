#include "editor/tcolorrule.h"

#include "editor/parsecolor.h"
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
    scanEnd = std::min<int>(scanEnd, int(text.size()));
    scanStart = std::max(scanStart, 0);
    if (scanStart >= scanEnd && m_kind != dtEventDraw)
        return nextIndex;
    switch (m_kind) {
    case dtBeginEnd:
        return findPairs(nextIndex, text, spans, scanEnd, scanStart, false);
    case dtBeginLineEnd:
        return findPairs(nextIndex, text, spans, scanEnd, scanStart, true);
    case dtKeyShow:
        return findKeywords(nextIndex, text, spans, scanEnd, scanStart);
    case dtEventDraw:
        return findByEvent(nextIndex, text, spans, scanEnd, scanStart);
    }
    return nextIndex;
}

int TColorRule::findPairs(int nextIndex, QStringView text, TKeyDescrList &spans, int scanEnd,
                          int scanStart, bool toLineEnd)
{
    if (!m_pairs)
        return nextIndex;
    auto &pairs = *m_pairs;
    int n = 0;
    while (n < MaxPairs && !pairs[size_t(n)].BeginKey.isEmpty())
        pairs[size_t(n++)].next = -2; // not searched yet
    if (!n)
        return nextIndex;
    const QStringView scanned = text.first(scanEnd);
    const quint8 priority = quint8(m_zOrder & 0xFF);
    int pos = scanStart;
    while (pos < scanEnd) {
        int best = -1, bestPos = INT_MAX;
        for (int k = 0; k < n; ++k) {
            KeyPair &e = pairs[size_t(k)];
            if (e.next == -1)
                continue; // not found before, so not found further on either
            if (e.next < pos)
                e.next = int(scanned.indexOf(e.BeginKey, pos));
            if (e.next >= 0 && e.next < bestPos) {
                bestPos = e.next;
                best = k;
            }
        }
        if (best < 0)
            break;
        const KeyPair &e = pairs[size_t(best)];
        const int start = bestPos;
        if (!toLineEnd) {
            const int endAt = e.EndKey.isEmpty() ? -1 : int(scanned.indexOf(e.EndKey, start + 1));
            if (endAt < 0)
                break; // an unterminated begin key ends the rule; earlier spans stay
            nextIndex = spans.put(nextIndex, start, endAt + int(e.EndKey.size()) - 1, e.Color,
                                  priority, 0);
            pos = endAt + 1;
        } else {
            const int nl = int(scanned.indexOf(QLatin1Char('\n'), start));
            int brk = nl < 0 ? scanEnd : nl;
            if (nl > start && scanned.at(nl - 1) == QLatin1Char('\r'))
                brk = nl - 1; // CR LF
            nextIndex = spans.put(nextIndex, start, brk - 1, e.Color, priority, 0);
            pos = brk + 1;
        }
    }
    return nextIndex;
}

int TColorRule::findKeywords(int nextIndex, QStringView text, TKeyDescrList &spans,
                             int scanEnd, int scanStart)
{
    if (m_matcher.count() == 0)
        return nextIndex;
    const quint8 priority = quint8(m_zOrder & 0xFF);
    m_matcher.findAll(text, scanStart, scanEnd, !m_keyCase, m_partWord, m_hits);
    for (const KeywordMatcher::Hit &h : m_hits) {
        const TColor color = m_keyColors[size_t(m_keywordColor[size_t(h.keyword)] - 1)];
        nextIndex = spans.put(nextIndex, h.pos, h.pos + h.length - 1, color, priority, 1);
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
