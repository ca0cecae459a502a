#pragma once
// Puts a window's frame in the middle of the screen it is on.
#include <QRect>
#include <QScreen>
#include <QWidget>

inline void centreOnScreen(QWidget *window)
{
    if (const QScreen *s = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        window->move(frame.topLeft());
    }
}
