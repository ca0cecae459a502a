#pragma once
// The HTML rule set of the editors: six rules in a fixed order.
#include "editor/tdrawrules.h"

namespace HtmlRules {

// Rule indexes, in the order the settings keep their colours.
enum Index { Comments = 0, Entities = 1, Tags = 2, Tables = 3, Quoted = 4, Hex = 5, Count = 6 };

// Replaces the rules with the HTML set. The settings dialog's sample editor carries the
// entity list without "&euro;".
void apply(TDrawRules &rules, bool withEuro = true);

// DefKeyColor of one of the six rules (index as above); out of range reads clNone.
TColor ruleColor(const TDrawRules &rules, int index);
void setRuleColor(TDrawRules &rules, int index, TColor color);

} // namespace HtmlRules
