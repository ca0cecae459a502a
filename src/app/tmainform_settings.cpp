// The main window's own lines of the settings file: its regions and their sizes, the
// editor's font and colours, its place, the chosen browser and the tag panel's width.
#include "app/tmainform.h"

#include "base/colortext.h"
#include "editor/tcolormemo.h"
#include "settings/settingslines.h"
#include "settings/settingsmodel.h"
#include "settings/windowplacement.h"

#include <QFontInfo>
#include <QTabWidget>

#include <algorithm>

using namespace SettingsLines;
using Step = SettingsModel::Step;
using WindowPlacement::extent;

namespace {

// Writes a switch as "1" or "0", the only two values applySwitch reads back, so a written line
// always turns the switch on reading.
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// "1" and "0" turn a switch; anything else leaves it.
void applySwitch(ViewStates &views, ViewStates::Switch which, const QString &line)
{
    // Origin::Settings marks the change as coming from the file rather than from the user.
    if (line == QLatin1String("1") || line == QLatin1String("0"))
        views.set(which, line == QLatin1String("1"), ViewStates::Origin::Settings);
}

} // namespace

// Each step pairs a reader, which applies the file's lines to the window, with a writer, which
// stores the current state under the same lines.
void TMainForm::registerSettings(SettingsModel &settings)
{
    const auto fromSettings = ViewStates::Origin::Settings;

    settings.registerLines(
        Step::Layout,
        [this, fromSettings](SettingsReader &lines) {
            // "0", "1" and "2" map to None, Small and Large. Any other value, an empty line
            // included, leaves the toolbar as it was.
            const QString toolbar = lines.line(Toolbar);
            if (toolbar == QLatin1String("0"))
                m_views.setToolbar(ToolbarState::None, fromSettings);
            else if (toolbar == QLatin1String("1"))
                m_views.setToolbar(ToolbarState::Small, fromSettings);
            else if (toolbar == QLatin1String("2"))
                m_views.setToolbar(ToolbarState::Large, fromSettings);
            applySwitch(m_views, ViewStates::Switch::FileManager, lines.line(FileManagerShown));
            // Fixed sizes are used so the writer can read them back from maximumWidth and
            // maximumHeight.
            Panel1->setFixedWidth(extent(lines.number(FileManagerWidth)));
            Panel3->setFixedHeight(extent(lines.number(FileManagerFolderHeight)));
            alignSplitterButtons();
            applySwitch(m_views, ViewStates::Switch::TagPanel, lines.line(TagPanelShown));
        },
        [this](SettingsFile &file) {
            switch (m_views.toolbar()) {
            case ToolbarState::Large: file.setLine(Toolbar, QStringLiteral("2")); break;
            case ToolbarState::Small: file.setLine(Toolbar, QStringLiteral("1")); break;
            case ToolbarState::None: file.setLine(Toolbar, QStringLiteral("0")); break;
            // No read value produces Both, so no Toolbar line is set for it.
            case ToolbarState::Both: break;
            }
            file.setLine(FileManagerShown, flag(m_views.isOn(ViewStates::Switch::FileManager)));
            file.setLine(TagPanelShown, flag(m_views.isOn(ViewStates::Switch::TagPanel)));
            // Both panels have fixed sizes, which hold even while they are hidden.
            file.setNumber(FileManagerWidth, Panel1->maximumWidth());
            file.setNumber(FileManagerFolderHeight, Panel3->maximumHeight());
        });

    settings.registerLines(
        Step::StatusBar,
        [this](SettingsReader &lines) {
            applySwitch(m_views, ViewStates::Switch::StatusBar, lines.line(StatusBarShown));
        },
        [this](SettingsFile &file) {
            file.setLine(StatusBarShown, flag(m_views.isOn(ViewStates::Switch::StatusBar)));
        });

    settings.registerLines(
        Step::EditorFont,
        [this](SettingsReader &lines) {
            QFont font = ColorMemo1->font();
            font.setFamily(lines.line(EditorFontName));
            // The size is clamped to 1–500, so a read 0 becomes 1 and 900 becomes 500.
            font.setPointSize(std::clamp(lines.number(EditorFontSize), 1, 500));
            // Keeps the current text colour; the colours are applied by a later step.
            setEditorFont(font, editorTextColour());
        },
        [this](SettingsFile &file) {
            const QFont font = ColorMemo1->font();
            file.setLine(EditorFontName, font.family());
            // For a font sized in pixels, pointSize() returns -1, so QFontInfo supplies the
            // resolved point size instead.
            file.setNumber(EditorFontSize,
                           font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize());
        });

    WindowPlacement::registerWindow(settings, Step::MainWindow, this,
                                    {MainState, MainWidth, MainHeight, MainTop, MainLeft});

    settings.registerLines(
        Step::EditorColours,
        [this](SettingsReader &lines) {
            const TColor background = lines.colour(EditorBackground);
            setEditorBackground(Colors::toQColor(background));
            // The colour as read is remembered, so the writer can write back its identifier rather
            // than the resolved colour.
            m_appliedBackground = background;
            const TColor text = lines.colour(EditorTextColor);
            setEditorFont(ColorMemo1->font(), Colors::toQColor(text));
            m_appliedText = text;
        },
        [this](SettingsFile &file) {
            // A system colour keeps its identifier while the editor still shows it.
            auto colourText = [](const QColor &shown, const std::optional<TColor> &applied) {
                // If the editor still shows the applied colour, its text from the file is written
                // again. Once another colour is shown, that colour's own text is written.
                if (applied && Colors::toQColor(*applied) == shown)
                    return ColorText::toText(*applied);
                return ColorText::toText(Colors::fromQColor(shown));
            };
            file.setLine(EditorBackground, colourText(editorBackground(), m_appliedBackground));
            file.setLine(EditorTextColor, colourText(editorTextColour(), m_appliedText));
        });

    settings.registerLines(
        Step::Browsers,
        [this](SettingsReader &lines) {
            const QString chosen = lines.line(PreviewBrowser);
            // Only "1" and "2" choose a browser; other values keep the current choice. The writer
            // likewise writes no line unless 1 or 2 is chosen.
            if (chosen == QLatin1String("1"))
                chooseBrowser(1);
            else if (chosen == QLatin1String("2"))
                chooseBrowser(2);
        },
        [this](SettingsFile &file) {
            if (chosenBrowser() == 1 || chosenBrowser() == 2)
                file.setNumber(PreviewBrowser, chosenBrowser());
        });

    settings.registerLines(
        Step::TagBar,
        [this, fromSettings](SettingsReader &lines) {
            // The tag bar is shown for anything but "0".
            m_views.set(ViewStates::Switch::TagBar, lines.line(TagBarShown) != QLatin1String("0"),
                        fromSettings);
        },
        [this](SettingsFile &file) {
            file.setLine(TagBarShown, flag(m_views.isOn(ViewStates::Switch::TagBar)));
        });

    settings.registerLines(
        Step::TagPanelWidth,
        [this](SettingsReader &lines) {
            // A line holding a single space gives a width of 200; any other line is read as a
            // number.
            const int width = lines.line(TagPanelWidth) == QLatin1String(" ")
                ? 200
                : lines.number(TagPanelWidth);
            // The floor is the panel's built-in one, not the width the last apply fixed.
            PageControl1->setFixedWidth(extent(width, TagPanelMinimumWidth));
            // The address field follows the panel's new width.
            ResizeAddressField();
        },
        [this](SettingsFile &file) {
            // maximumWidth equals the fixed width set on reading, so it holds even while the panel
            // is hidden.
            file.setNumber(TagPanelWidth, PageControl1->maximumWidth());
        });
}

void TMainForm::setRuleColours(const QList<TColor> &colours)
{
    // Colour i goes to rule i. The viewport is repainted once, after all the colours are set.
    for (int i = 0; i < colours.size(); ++i)
        ColorMemo1->setRuleColor(i, colours[i]);
    ColorMemo1->viewport()->update();
}
