#pragma once
// Hints "short|long": the short part is a control's tool tip, the long part its status bar
// text. A hint without "|" is both; a long part may hold further "|".
#include <QString>

namespace Hints {

QString shortPart(const QString &hint);
QString longPart(const QString &hint);

// Sets both parts on a widget or an action.
template <class Control>
void set(Control *control, const QString &hint)
{
    control->setToolTip(shortPart(hint));
    control->setStatusTip(longPart(hint));
}

} // namespace Hints
