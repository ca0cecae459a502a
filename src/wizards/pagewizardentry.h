#pragma once
// What the wizard start page asks of the page wizard's chain of windows.
#include <QSize>

class PageWizardEntry
{
public:
    virtual ~PageWizardEntry() = default;
    // Every move on from the start page, whatever was chosen: forget the background
    // image and put the fonts page's preview colours back to the window colours.
    virtual void resetRunValues() = 0;
    // "Ohjattu sivu luominen": enables the links page's two buttons and runs the chain
    // from the frames page until it is closed or the site has been built.
    virtual void start() = 0;
    // The start page and the chain's windows are one size: the pages grow to at least
    // the given size, and the size they then have is returned.
    virtual QSize fitPageSize(const QSize &atLeast) { return atLeast; }
};
