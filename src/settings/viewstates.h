#pragma once
// The on/off states of the program's views: the toolbars, the tag bar, the file manager,
// the tag panel, the status bar, the project window, preview before opening and the start
// screen. The settings file records them; F2 to F8, the settings dialog's switches, the
// menu tick and the windows show them and follow every change.
#include <QObject>
#include <QString>

class ViewStates : public QObject
{
    Q_OBJECT
public:
    enum class Toolbar { None, Small, Large, Both };
    enum class Switch { TagBar, FileManager, TagPanel, StatusBar, ProjectWindow, PreviewOnOpen,
                        StartScreen };
    static constexpr int SwitchCount = 7;
    // Where a change comes from. Settings: the settings being applied. User: a switch (a
    // function key, a menu entry, a button of the settings dialog). Window: the window's own
    // control (the project window's close box, the file manager's arrow buttons); the
    // switches that show a state (the dialog's labels, the menu tick) are not told of it.
    enum class Origin { Settings, User, Window };

    explicit ViewStates(QObject *parent = nullptr);

    Toolbar toolbar() const { return m_toolbar; }
    void setToolbar(Toolbar state, Origin origin = Origin::User);
    // Large, none, small, large again; false, and no change, while both bars are shown.
    bool cycleToolbar();

    bool isOn(Switch which) const { return m_on[int(which)]; }
    // Every call is announced, also one that keeps the state: the windows follow
    // idempotently and the switches show the state as set.
    void set(Switch which, bool on, Origin origin = Origin::User);
    void toggle(Switch which) { set(which, !isOn(which)); }
    // False until a state has been set; the start screen's is known only from the settings.
    bool isKnown(Switch which) const { return m_known[int(which)]; }

    // The status texts of a switch: "Tagipalkki päällä", "Tiedostonhallinta pois", ...
    static QString text(Switch which, bool on);
    // "Suuri työkalupalkki", "Pieni työkalupalkki"; no bar reads "Ei työkalupalkkia" as a
    // setting and "ei työkalupalkkia" as the answer to F2; empty for both bars.
    static QString toolbarText(Toolbar state, Origin origin);

signals:
    void toolbarChanged(ViewStates::Toolbar state, ViewStates::Origin origin);
    void changed(ViewStates::Switch which, bool on, ViewStates::Origin origin);

private:
    Toolbar m_toolbar = Toolbar::Large;
    bool m_on[SwitchCount] = {true, true, true, true, false, false, true};
    bool m_known[SwitchCount] = {true, true, true, true, true, true, false};
};
