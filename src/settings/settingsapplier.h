#pragma once
// Carries the working copy of the settings over to the windows, step by step in a fixed
// order, and gathers the windows' state back into it before a save.
#include "base/tcolor.h"

#include <optional>

class AppWindows;
class QWidget;
class SettingsFile;
class TAsetukset;

class SettingsApplier
{
public:
    SettingsApplier(AppWindows &windows, TAsetukset &dialog, SettingsFile &settings);

    // Applies every line in order. A line that should hold a number but does not shows
    // the standard message and stops there (false); the later settings keep their values.
    bool apply();
    // Updates the working copy from the current state of the windows.
    void gather();

private:
    struct Stop {};
    int number(int line);
    TColor colour(int line);
    void placeWindow(QWidget *w, int stateLine, int widthLine, int heightLine, int topLine,
                     int leftLine);
    void gatherWindow(QWidget *w, int stateLine, int widthLine, int heightLine, int topLine,
                      int leftLine);
    void setFlag(int line, bool on);

    void applyLayout();
    void applyProjectWindow();
    void applyStartScreen();
    void applyEditor();
    void applyBrowsers();
    void applyPreviewOnOpen();
    void applyRuleColours();
    void finish();

    AppWindows &m_windows;
    TAsetukset &m_dialog;
    SettingsFile &m_settings;
    // The colours last applied to the editor, so that a system colour is written back by
    // its identifier rather than by today's value.
    std::optional<TColor> m_background, m_text;
};
