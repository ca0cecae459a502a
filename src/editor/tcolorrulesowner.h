#pragma once
// What a rule needs from the editor that owns its collection: the OnDraw handler and
// its buffer of ColorLimMax records, for dtEventDraw rules.
#include "editor/tkeydescr.h"

#include <QStringView>

class TColorRule;

class TColorRulesOwner
{
public:
    virtual ~TColorRulesOwner() = default;
    // The buffer handed to OnDraw; null when ColorLimMax is 0 or no handler is set.
    virtual TKeyDescr *drawBuffer(int &limit) = 0;
    // Calls OnDraw(sender, fromPos, a, itemsCount).
    virtual void callOnDraw(TColorRule *sender, QStringView fromPos, TKeyDescr *a,
                            int &itemsCount) = 0;
    // A rule or the collection changed (the editor repaints on its next pass).
    virtual void rulesChanged() {}
};
