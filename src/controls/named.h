#pragma once
// Gives a control its object name so tests and the settings code can find it by that name.
#include <QObject>

template <class T>
T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}
