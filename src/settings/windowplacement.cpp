/*
 * Moves a window's state, size and place between the settings lines and the widget, clamping the
 * numbers on the way in. registerWindow hands apply and gather to the settings model as the read
 * and write steps for one window, so a load calls apply and a save calls gather with the same line
 * numbers.
 */
#include "settings/windowplacement.h"

#include <QWidget>

#include <algorithm>

namespace WindowPlacement {

namespace {
// Upper bound for both sizes and coordinates; positions may also go as far below zero.
constexpr int MaxExtent = 10000;
} // namespace

int extent(int value, int low)
{
    // For example extent(-5, 200) gives 200 and extent(50000) gives 10000.
    return std::clamp(value, low, MaxExtent);
}

int position(int value)
{
    // For example position(-20000) gives -10000, so a window can sit left of or above the primary
    // screen but not arbitrarily far off.
    return std::clamp(value, -MaxExtent, MaxExtent);
}

void apply(SettingsReader &reader, QWidget *w, const Lines &lines)
{
    const QString state = reader.line(lines.state);
    if (state == QLatin1String("Max")) {
        // Only the minimized and full-screen flags are cleared; other window-state flags are kept.
        w->setWindowState((w->windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen))
                          | Qt::WindowMaximized);
    } else if (state == QLatin1String("Min")) {
        const int width = reader.number(lines.width), height = reader.number(lines.height);
        const int top = reader.number(lines.top), left = reader.number(lines.left);
        // All three flags are cleared first, so setGeometry acts on a normal window rather than
        // being held back by a maximized or minimized state.
        w->setWindowState(w->windowState()
                          & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
        // The client area: a window already on screen may not know its frame yet, and a
        // frame position would then put the client there, one title bar higher each start.
        w->setGeometry(position(left), position(top), extent(width, w->minimumWidth()),
                       extent(height, w->minimumHeight()));
    }
}

void gather(SettingsFile &file, const QWidget *w, const Lines &lines)
{
    const bool maximized = w->windowState() & Qt::WindowMaximized;
    file.setLine(lines.state, maximized ? QStringLiteral("Max") : QStringLiteral("Min"));
    // The state line is still written; the four size lines keep whatever they held before.
    if (maximized && !w->isVisible())
        return;
    // geometry() is the client area, the same rectangle apply sets, so a save and a load bring
    // back the same place.
    const QRect r = w->geometry();
    file.setNumber(lines.width, r.width());
    file.setNumber(lines.height, r.height());
    file.setNumber(lines.top, r.y());
    file.setNumber(lines.left, r.x());
}

void registerWindow(SettingsModel &settings, SettingsModel::Step step, QWidget *window,
                    const Lines &lines)
{
    // The lambdas hold the window pointer and a copy of the lines, so the window has to stay alive
    // as long as the model may run these steps.
    settings.registerLines(
        step, [window, lines](SettingsReader &reader) { apply(reader, window, lines); },
        [window, lines](SettingsFile &file) { gather(file, window, lines); });
}

} // namespace WindowPlacement
