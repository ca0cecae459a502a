#pragma once
// One colouring rule: which stretches of text it claims, in which colour and how strongly.
// Its text lists are compiled into small fixed tables (40 key pairs of at most six
// characters, 41 keyword colours, keywords of at most 31 characters).
#include "editor/keywordmatcher.h"
#include "editor/scanwindow.h"
#include "editor/tkeydescrlist.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class TDrawRules;
class TColorRulesOwner;

class TColorRule
{
public:
    static constexpr int MaxPairs = 40;
    static constexpr int MaxKeyLength = 6;
    static constexpr int MaxKeyColors = 41;
    static constexpr int MaxKeywordLength = 31;

    struct KeyPair {
        QString BeginKey; // empty: the entry is unused and ends the table
        QString EndKey;   // empty for line keys
        TColor Color = 0;
    };

    explicit TColorRule(TDrawRules *collection = nullptr);
    ~TColorRule();
    TColorRule(const TColorRule &) = delete;
    TColorRule &operator=(const TColorRule &) = delete;

    // Copies the kind, ZOrder, KeyMaxHeight, KeyCase, Enabled, PartWord, DefKeyColor and
    // KeyBrushColor, then the three lists (compiling them).
    void Assign(const TColorRule &source);

    int ZOrder() const { return m_zOrder; }
    void setZOrder(int v) { m_zOrder = v; touch(); }
    QString IntChar() const { return m_intChar; }
    void setIntChar(const QString &v) { m_intChar = v; }
    const QStringList &Keywords() const { return m_keywords; }
    void setKeywords(const QStringList &lines);
    const QStringList &KeyBegEndLst() const { return m_keyBegEndLst; }
    void setKeyBegEndLst(const QStringList &lines);
    const QStringList &KeyLineEndLst() const { return m_keyLineEndLst; }
    void setKeyLineEndLst(const QStringList &lines);
    int KeyMaxHeight() const { return m_keyMaxHeight; }
    void setKeyMaxHeight(int v) { m_keyMaxHeight = v; touch(); }
    TKeyDrawingType KeyDrawingType() const { return m_kind; }
    void setKeyDrawingType(TKeyDrawingType v) { m_kind = v; touch(); }
    // Takes effect at the next compile.
    bool KeyCase() const { return m_keyCase; }
    void setKeyCase(bool v) { m_keyCase = v; touch(); }
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool v) { m_enabled = v; touch(); }
    bool PartWord() const { return m_partWord; }
    void setPartWord(bool v) { m_partWord = v; touch(); }
    // Takes effect at the next compile.
    TColor DefKeyColor() const { return m_defKeyColor; }
    void setDefKeyColor(TColor v) { m_defKeyColor = v; touch(); }
    TColor KeySelColor() const { return m_keySelColor; }
    void setKeySelColor(TColor v) { m_keySelColor = v; }
    TColor KeyBrushColor() const { return m_keyBrushColor; }
    void setKeyBrushColor(TColor v) { m_keyBrushColor = v; }

    TDrawRules *collection() const { return m_collection; }
    TColorRulesOwner *owner() const;

    // Recompiles from the current lists; true when the rule has content.
    bool Compile();
    // True when a list, DefKeyColor or KeyCase changed since the tables were compiled.
    bool needsCompile() const;

    // Appends the rule's spans found in text[scanStart, scanEnd) to spans from entry
    // nextIndex on; returns the index after the last entry written. Offsets count from
    // the start of text.
    int FindSpans(int nextIndex, QStringView text, TKeyDescrList &spans, int scanEnd,
                  int scanStart);
    // The same for a pass that colours only the window's stretches: spans that reach them
    // are all found, as a search of the whole text would find them; spans lying wholly
    // outside them may be left out. ruleIndex is the rule's place in its collection,
    // under which long lines keep its checkpoints. When a begin key without an end key
    // ends the search, unterminated gets its offset (else it is left alone).
    int FindSpans(int nextIndex, QStringView text, TKeyDescrList &spans, int scanEnd,
                  int scanStart, const ScanWindow &window, int ruleIndex,
                  int *unterminated = nullptr);

    // The compiled tables.
    const KeyPair *KeyPairs() const { return m_pairs ? m_pairs->data() : nullptr; }
    const std::vector<TColor> &KeyColors() const { return m_keyColors; }
    QString PackedKeys() const { return m_packedKeys; }

private:
    void touch();
    void compileBegEnd();
    void compileLineEnd();
    void compileKeywords();
    void clearPairs();
    TColor lineColor(const QString &colorText) const;
    int findSpans(int nextIndex, QStringView text, TKeyDescrList &spans, int scanEnd,
                  int scanStart, const ScanWindow *window, int ruleIndex, int *unterminated);
    int findPairs(int nextIndex, QStringView text, TKeyDescrList &spans, int scanEnd,
                  int scanStart, bool toLineEnd, const ScanWindow *window, int ruleIndex,
                  int *unterminated);
    // Where the search over a long line can resume to find every span that reaches
    // target; learns the line's checkpoints up to there as needed.
    int resumeBefore(QStringView scanned, const ScanWindow::LongLine &line, int entry,
                     int ruleIndex, int target, bool toLineEnd);
    int findKeywords(int nextIndex, QStringView text, TKeyDescrList &spans, int scanEnd,
                     int scanStart, const ScanWindow *window);
    int findByEvent(int nextIndex, QStringView text, TKeyDescrList &spans, int scanEnd,
                    int scanStart);

    TDrawRules *m_collection;
    int m_zOrder = 0;
    QString m_intChar;
    QStringList m_keywords, m_keyBegEndLst, m_keyLineEndLst;
    int m_keyMaxHeight = 1;
    TKeyDrawingType m_kind = dtBeginEnd;
    bool m_keyCase = false;
    bool m_enabled = true;
    bool m_partWord = false;
    TColor m_defKeyColor = Colors::clRed;
    TColor m_keySelColor = Colors::clYellow;
    TColor m_keyBrushColor = Colors::clWindow;

    // Compiled tables and what they were compiled from, so a compile of unchanged
    // input costs nothing.
    std::unique_ptr<std::array<KeyPair, MaxPairs>> m_pairs;
    std::vector<TColor> m_keyColors;
    QString m_packedKeys = QStringLiteral("*");
    KeywordMatcher m_matcher;
    std::vector<int> m_keywordColor; // colour index (from 1) of each keyword
    quint64 m_begEndVersion = 1, m_lineEndVersion = 1, m_keywordsVersion = 1;
    struct Built {
        int source = -1; // 0 begin/end list, 1 line-key list
        quint64 version = 0;
        TColor color = 0;
        bool keyCase = false;
        bool operator==(const Built &) const = default;
    };
    Built m_pairsBuilt, m_keywordsBuilt;
    std::vector<KeywordMatcher::Hit> m_hits;
    std::vector<std::pair<int, int>> m_regions, m_keywordStretches;
};
