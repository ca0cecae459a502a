#pragma once
// The editor's ordered collection of colouring rules.
#include "editor/tcolorrule.h"

#include <memory>
#include <vector>

class TDrawRules
{
public:
    explicit TDrawRules(TColorRulesOwner *owner = nullptr);
    TDrawRules(const TDrawRules &) = delete;
    TDrawRules &operator=(const TDrawRules &) = delete;

    TColorRule *Add();
    void Clear();
    int Count() const { return int(m_items.size()); }
    TColorRule *Items(int index) const { return m_items[size_t(index)].get(); }
    TColorRule *operator[](int index) const { return Items(index); }
    // Makes this collection a copy of source, rule by rule.
    void Assign(const TDrawRules &source);

    TColorRulesOwner *Owner() const { return m_owner; }
    bool NeedsCompile() const { return m_needsCompile; }

    // Called at the start of every colouring pass: compiles every rule when the flag is
    // set (clearing it once some rule has content), otherwise only sets the flag again.
    void PrepareRules();

    // Grows whenever a rule's settings change; the editor compares it between passes.
    quint64 changeCount() const { return m_changes; }
    // True when some rule's tables lag behind its settings.
    bool anyNeedsCompile() const;
    void touch();

private:
    TColorRulesOwner *m_owner;
    std::vector<std::unique_ptr<TColorRule>> m_items;
    bool m_needsCompile = true;
    quint64 m_changes = 0;
};
