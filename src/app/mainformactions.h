#pragma once
// The main window's actions as data: its menu items, the entries of its drop-downs and
// its toolbar buttons, in the order they are made.
#include <span>

class QAction;
class TMainForm;

struct MainFormAction {
    QAction *TMainForm::*member;
    const char *name;       // object name, the same as the member's
    const char *caption;    // nullptr: the short part of the hint
    const char *icon;       // nullptr: none
    const char *shortcut;   // nullptr: none
    const char *hint;       // "short|long"; nullptr: none
};

std::span<const MainFormAction> mainFormActions();
