#pragma once
// A window's place in the settings file: its state ("Max" or "Min"), width, height, top
// and left, each on a line of its own.
#include "settings/settingsmodel.h"

class QWidget;

namespace WindowPlacement {

struct Lines {
    int state, width, height, top, left;
};

// A damaged file must not make windows vanish off any screen or grow beyond what a
// window system can allocate.
int extent(int value, int low = 0);
int position(int value);

// "Max" maximizes the window, "Min" gives it the size and place of the lines (a line
// without a number stops applying); anything else leaves it as it is.
void apply(SettingsReader &reader, QWidget *window, const Lines &lines);
// The state, and the place and size of the client area; a maximized window that was never
// shown keeps the lines of its size.
void gather(SettingsFile &file, const QWidget *window, const Lines &lines);
// Registers both for the window at step.
void registerWindow(SettingsModel &settings, SettingsModel::Step step, QWidget *window,
                    const Lines &lines);

} // namespace WindowPlacement
