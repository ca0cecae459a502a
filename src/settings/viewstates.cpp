/*
 * Keeps the current toolbar state and the seven switch states, announces every change with where
 * it came from, and builds the Finnish status texts for them. The setters store the new state,
 * mark it known and emit, and the cycle only steps the toolbar through the setter, so every change
 * reaches the listeners by the same signal.
 */
#include "settings/viewstates.h"

ViewStates::ViewStates(QObject *parent)
    : QObject(parent)
{
}

void ViewStates::setToolbar(Toolbar state, Origin origin)
{
    // The state is stored before the signal, so a listener that reads toolbar() already sees the
    // new value.
    m_toolbar = state;
    emit toolbarChanged(state, origin);
}

// Each press moves Large to None, None to Small and Small back to Large, emitting as User. With
// both bars it returns false and emits nothing.
bool ViewStates::cycleToolbar()
{
    switch (m_toolbar) {
    case Toolbar::Large: setToolbar(Toolbar::None); return true;
    case Toolbar::None: setToolbar(Toolbar::Small); return true;
    case Toolbar::Small: setToolbar(Toolbar::Large); return true;
    case Toolbar::Both: break;
    }
    return false;
}

void ViewStates::set(Switch which, bool on, Origin origin)
{
    m_on[int(which)] = on;
    // From here on isKnown is true for this switch, including the start screen, which starts out
    // unknown.
    m_known[int(which)] = true;
    emit changed(which, on, origin);
}

QString ViewStates::text(Switch which, bool on)
{
    const char *what = "";
    switch (which) {
    case Switch::TagBar: what = "Tagipalkki"; break;
    case Switch::FileManager: what = "Tiedostonhallinta"; break;
    case Switch::TagPanel: what = "Tagipaneli"; break;
    case Switch::StatusBar: what = "Tilapaneli"; break;
    case Switch::ProjectWindow: what = "Projekti-ikkuna"; break;
    case Switch::PreviewOnOpen: what = "Esikatselu avattaessa"; break;
    case Switch::StartScreen: what = "Alkuruutu"; break;
    }
    // For example TagPanel with on true gives "Tagipaneli päällä", and with false "Tagipaneli
    // pois".
    return QString::fromUtf8(what) + (on ? QStringLiteral(" päällä") : QStringLiteral(" pois"));
}

QString ViewStates::toolbarText(Toolbar state, Origin origin)
{
    switch (state) {
    case Toolbar::None:
        // Only a Settings origin gives the capitalised text; User and Window get the lower-case
        // reply.
        return origin == Origin::Settings ? QStringLiteral("Ei työkalupalkkia")
                                          : QStringLiteral("ei työkalupalkkia");
    case Toolbar::Small: return QStringLiteral("Pieni työkalupalkki");
    case Toolbar::Large: return QStringLiteral("Suuri työkalupalkki");
    case Toolbar::Both: break;
    }
    // Reached only for Both, which has no text.
    return QString();
}
