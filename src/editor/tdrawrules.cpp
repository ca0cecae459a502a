/*
 * Keeps the editor's rules as owned pointers, each made by Add with this collection as its own;
 * every change to the list ends in touch, which raises the change count and tells the owner, when
 * there is one.
 */
#include "editor/tdrawrules.h"

#include "editor/tcolorrulesowner.h"

TDrawRules::TDrawRules(TColorRulesOwner *owner)
    : m_owner(owner)
{
}

TColorRule *TDrawRules::Add()
{
    m_items.push_back(std::make_unique<TColorRule>(this));
    touch();
    return m_items.back().get();
}

void TDrawRules::Clear()
{
    m_items.clear();
    touch();
}

void TDrawRules::Assign(const TDrawRules &source)
{
    if (&source == this)
        return;
    m_items.clear();
    for (const auto &rule : source.m_items)
        Add()->Assign(*rule);
    touch();
}

void TDrawRules::PrepareRules()
{
    if (m_needsCompile) {
        bool content = false;
        // Compile is called before the or so that it runs for every rule even after one has
        // reported content.
        for (const auto &rule : m_items)
            content = rule->Compile() || content;
        // An empty collection never clears the flag, so it compiles again on the next pass.
        if (content)
            m_needsCompile = false;
    } else {
        m_needsCompile = true;
    }
}

bool TDrawRules::anyNeedsCompile() const
{
    for (const auto &rule : m_items)
        if (rule->needsCompile())
            return true;
    return false;
}

void TDrawRules::touch()
{
    ++m_changes;
    if (m_owner)
        m_owner->rulesChanged();
}
