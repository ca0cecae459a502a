#pragma once
// The character entities the HTML rule set colours, in order (99 entries).
#include <QStringList>

const QStringList &htmlRuleEntities();
