/*
 * Moves the settings working copy into the windows and the settings dialog, and back again.
 * apply() runs its steps in a fixed order, and each step reads lines by index and updates a window
 * together with the dialog's matching label. The first line that should hold a number or colour
 * but does not closes the start screen, shows the error and throws Stop. apply() catches Stop and
 * returns false, with every earlier step still in effect. gather() does the reverse, writing
 * window state, dialog fields and rule colours into the copy, and ends by emitting gathering.
 */
#include "settings/settingsapplier.h"

#include "host/appservices.h"
#include "app/appwindows.h"
#include "host/prompts.h"
#include "app/tmainform.h"
#include "app/tsplash.h"
#include "editor/tcolormemo.h"
#include "preview/tesikatselu1.h"
#include "project/tprojekti.h"
#include "settings/basiccolours.h"
#include "base/colortext.h"
#include "settings/defaultsettings.h"
#include "settings/settingsfile.h"
#include "settings/settingslines.h"
#include "settings/tasetukset.h"
#include "wizards/tintkuva.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QWindow>

#include <algorithm>

using namespace SettingsLines;

namespace {

// A damaged file must not make windows vanish off any screen or grow beyond what a
// window system can allocate.
constexpr int MaxExtent = 10000;
// extent clamps into 0..MaxExtent, or into low..MaxExtent when a minimum is given: extent(-5)
// gives 0 and extent(20000) gives 10000. position also allows negative coordinates, down to
// -10000.
int extent(int v, int low = 0) { return std::clamp(v, low, MaxExtent); }
int position(int v) { return std::clamp(v, -MaxExtent, MaxExtent); }

// Flag lines use "1" and "0", the same texts the apply steps test for.
QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

QString onOff(const char *what, bool on)
{
    // Builds the dialog's status texts; for example, onOff("Tagipaneli", true) gives "Tagipaneli
    // päällä".
    return QString::fromUtf8(what) + (on ? QStringLiteral(" päällä") : QStringLiteral(" pois"));
}

} // namespace

SettingsApplier::SettingsApplier(AppWindows &windows, TAsetukset &dialog, SettingsFile &settings)
    : m_windows(windows), m_dialog(dialog), m_settings(settings)
{
}

// Returns the line's whole number. Otherwise it reports the line and throws Stop, which only
// apply() catches, so callers never receive a bad value.
int SettingsApplier::number(int line)
{
    if (std::optional<int> v = m_settings.number(line))
        return *v;
    // The start screen stays on top and would hide the message.
    if (m_windows.Splash)
        m_windows.Splash->close();
    // The error appears over the main window, with the standard message built from the line's
    // text.
    m_windows.services.prompts.error(m_windows.MainForm, m_settings.invalidNumberMessage(line));
    throw Stop{};
}

// Reports failures the same way as number(), using the number message for a line that holds
// neither a colour identifier nor a number.
TColor SettingsApplier::colour(int line)
{
    if (std::optional<TColor> c = m_settings.color(line))
        return *c;
    if (m_windows.Splash)
        m_windows.Splash->close();
    m_windows.services.prompts.error(m_windows.MainForm, m_settings.invalidNumberMessage(line));
    throw Stop{};
}

bool SettingsApplier::apply()
{
    // Emitted before any change is made, so listeners run ahead of the first step even when a
    // later step stops.
    emit m_dialog.aboutToApply();
    // The order matters: a bad line stops everything after it, so earlier steps stay applied and
    // later windows keep their current state.
    try {
        applyLayout();
        applyProjectWindow();
        applyStartScreen();
        applyEditor();
        applyBrowsers();
        applyPreviewOnOpen();
        TMainForm *main = m_windows.MainForm;
        // The tag bar is shown for anything but "0".
        const bool tagBar = m_settings.line(TagBarShown) != QLatin1String("0");
        main->setTagBarVisible(tagBar);
        m_dialog.Label14->setText(onOff("Tagipalkki", tagBar));
        // When the image-map window does not exist, its placement is skipped and none of its
        // numbers are read.
        if (m_windows.intkuva)
            placeWindow(m_windows.intkuva, ImageMapState, ImageMapWidth, ImageMapHeight,
                        ImageMapTop, ImageMapLeft);
        // A single space in the width line gives a width of 200; any other text must be a whole
        // number.
        const int tagPanelWidth =
            m_settings.line(TagPanelWidth) == QLatin1String(" ") ? 200 : number(TagPanelWidth);
        // The width is kept between the panel's own minimum width and MaxExtent.
        main->PageControl1->setFixedWidth(extent(tagPanelWidth, main->PageControl1->minimumWidth()));
        main->ResizeAddressField();
        m_dialog.hide();
        applyRuleColours();
        // Reached only when no step stopped, so the focus and start-screen handling happen only
        // after a complete apply.
        finish();
    } catch (const Stop &) {
        // number() or colour() has already shown the message; nothing that was applied is undone.
        return false;
    }
    return true;
}

void SettingsApplier::applyLayout()
{
    TMainForm *main = m_windows.MainForm;
    const QString toolbar = m_settings.line(Toolbar);
    // Any toolbar value other than "0", "1" or "2" leaves both the toolbar and the label
    // unchanged.
    if (toolbar == QLatin1String("0")) {
        main->setToolbarState(TMainForm::ToolbarState::None);
        m_dialog.Label1->setText(QStringLiteral("Ei työkalupalkkia"));
    } else if (toolbar == QLatin1String("1")) {
        main->setToolbarState(TMainForm::ToolbarState::Small);
        m_dialog.Label1->setText(QStringLiteral("Pieni työkalupalkki"));
    } else if (toolbar == QLatin1String("2")) {
        main->setToolbarState(TMainForm::ToolbarState::Large);
        m_dialog.Label1->setText(QStringLiteral("Suuri työkalupalkki"));
    }

    const QString fileManager = m_settings.line(FileManagerShown);
    // Only the two flag texts change the file manager; any other text leaves it and its label as
    // they are.
    if (fileManager == QLatin1String("1") || fileManager == QLatin1String("0")) {
        const bool on = fileManager == QLatin1String("1");
        main->setFileManagerVisible(on);
        m_dialog.Label2->setText(onOff("Tiedostonhallinta", on));
    }

    // Both sizes are required numbers, so a bad width stops apply() here even when the file
    // manager is hidden.
    main->Panel1->setFixedWidth(extent(number(FileManagerWidth)));
    main->Panel3->setFixedHeight(extent(number(FileManagerFolderHeight)));
    main->alignSplitterButtons();

    const QString tagPanel = m_settings.line(TagPanelShown);
    if (tagPanel == QLatin1String("1") || tagPanel == QLatin1String("0")) {
        const bool on = tagPanel == QLatin1String("1");
        main->setTagPanelVisible(on);
        m_dialog.Label3->setText(onOff("Tagipaneli", on));
    }
}

void SettingsApplier::applyProjectWindow()
{
    TMainForm *main = m_windows.MainForm;
    TProjekti *project = m_windows.Projekti;
    // Unlike the other flags, any text but "1" counts as hidden here.
    const bool on = m_settings.line(ProjectShown) == QLatin1String("1");
    // Without a project window, the menu check and the label still follow the line, but no
    // geometry numbers are read.
    if (project) {
        if (on) {
            project->show();
            // The project window's own refresh button, once it has one.
            if (auto *refresh = project->findChild<QAbstractButton *>(QStringLiteral("SpeedButton1")))
                refresh->click();
        } else {
            project->hide();
        }
    }
    main->Projektipuu1->setChecked(on);
    m_dialog.setProjectLabel(on);
    if (project) {
        // All four numbers are read before the window moves, so a bad one leaves both its position
        // and its size untouched.
        const int top = number(ProjectTop), left = number(ProjectLeft);
        const int width = number(ProjectWidth), height = number(ProjectHeight);
        project->move(position(left), position(top));
        project->resize(extent(width, project->minimumWidth()),
                        extent(height, project->minimumHeight()));
    }

    const QString status = m_settings.line(StatusBarShown);
    if (status == QLatin1String("1") || status == QLatin1String("0")) {
        const bool shown = status == QLatin1String("1");
        main->setStatusBarVisible(shown);
        m_dialog.Label5->setText(onOff("Tilapaneli", shown));
    }
}

void SettingsApplier::applyStartScreen()
{
    const QString start = m_settings.line(StartScreenShown);
    // The label texts set here are what gather() reads back, so these exact texts decide the saved
    // value.
    if (start == QLatin1String("1")) {
        if (m_windows.Splash) {
            m_windows.Splash->centreOnScreen();
            m_windows.Splash->show();
        }
        m_dialog.Label6->setText(QStringLiteral("Alkuruutu päällä"));
    } else if (start == QLatin1String("0")) {
        if (m_windows.Splash)
            m_windows.Splash->close();
        m_dialog.Label6->setText(QStringLiteral("Alkuruutu pois"));
    }
}

void SettingsApplier::applyEditor()
{
    TMainForm *main = m_windows.MainForm;
    // Starts from the editor's current font so its other attributes stay; the size is kept within
    // 1 to 500 points.
    QFont font = main->ColorMemo1->font();
    font.setFamily(m_settings.line(EditorFontName));
    font.setPointSize(std::clamp(number(EditorFontSize), 1, 500));
    // The current text colour is passed through unchanged here; it is replaced below once the
    // colour line has been read.
    main->setEditorFont(font, main->editorTextColour());

    // Window placement comes before the colours, so a bad colour line leaves the windows already
    // placed.
    placeWindow(main, MainState, MainWidth, MainHeight, MainTop, MainLeft);
    if (m_windows.Esikatselu1)
        placeWindow(m_windows.Esikatselu1, PreviewState, PreviewWidth, PreviewHeight, PreviewTop,
                    PreviewLeft);

    const TColor background = colour(EditorBackground);
    main->setEditorBackground(Colors::toQColor(background));
    m_background = background;
    const TColor text = colour(EditorTextColor);
    // The editor's current font is passed back with the new colour, which keeps the font set
    // above.
    main->setEditorFont(main->ColorMemo1->font(), Colors::toQColor(text));
    m_text = text;
}

void SettingsApplier::applyBrowsers()
{
    TMainForm *main = m_windows.MainForm;
    // The fields rename the menu items and set the programs as they change.
    m_dialog.Edit1->setText(m_settings.line(Browser1Path));
    m_dialog.Edit2->setText(m_settings.line(Browser2Path));
    m_dialog.Edit3->setText(m_settings.line(Browser1Name));
    m_dialog.Edit4->setText(m_settings.line(Browser2Name));
    // The program paths and menu names are taken from the fields after they are filled, the same
    // source that gather() saves from.
    main->browsers[0].program = m_dialog.Edit1->text();
    main->browsers[1].program = m_dialog.Edit2->text();
    // Browsers are numbered 1 and 2 for names and choice, while the program array uses indexes 0
    // and 1.
    main->setBrowserName(1, m_dialog.Edit3->text());
    main->setBrowserName(2, m_dialog.Edit4->text());

    const QString chosen = m_settings.line(PreviewBrowser);
    // Any other value keeps the current choice.
    if (chosen == QLatin1String("1"))
        main->chooseBrowser(1);
    else if (chosen == QLatin1String("2"))
        main->chooseBrowser(2);
}

void SettingsApplier::applyPreviewOnOpen()
{
    // The file manager's folder and filter (lines 55 and 56) are taken by the file manager
    // itself when the settings have been applied.
    const QString preview = m_settings.line(PreviewOnOpen);
    // Text other than the two flags leaves both the check box and the label unchanged.
    if (preview != QLatin1String("1") && preview != QLatin1String("0"))
        return;
    const bool on = preview == QLatin1String("1");
    // The check box is found by its object name, so a preview window without that box changes only
    // the label.
    if (m_windows.Esikatselu1)
        if (auto *box = m_windows.Esikatselu1->findChild<QCheckBox *>(QStringLiteral("CheckBox1")))
            box->setChecked(on);
    m_dialog.setPreviewOnOpenLabel(on);
}

void SettingsApplier::applyRuleColours()
{
    // Every colour is read before anything changes, so a bad colour line stops apply() with
    // neither editor recoloured.
    TColor colours[RuleColorCount];
    for (int i = 0; i < RuleColorCount; ++i)
        colours[i] = colour(RuleColorFirst + i);
    for (int i = 0; i < RuleColorCount; ++i)
        m_dialog.ColorMemo1->setRuleColor(i, colours[i]);
    TMainForm *main = m_windows.MainForm;
    for (int i = 0; i < RuleColorCount; ++i)
        main->ColorMemo1->setRuleColor(i, colours[i]);
    // The viewport is updated explicitly so that text already on screen is repainted in the new
    // rule colours.
    main->ColorMemo1->viewport()->update();

    // The dialog's sample editor takes the main editor's background and text colours, so the
    // sample matches the editor.
    QPalette pal = m_dialog.ColorMemo1->palette();
    pal.setColor(QPalette::Base, main->editorBackground());
    pal.setColor(QPalette::Text, main->editorTextColour());
    m_dialog.ColorMemo1->setPalette(pal);
    m_dialog.ColorMemo1->viewport()->update();

    // The colour page starts from the comments and their colour.
    if (QAbstractButton *first = m_dialog.RadioGroup1Items->button(0))
        first->setChecked(true);
    // The combo box follows the first rule's colour only when it is one of the basic colours; a
    // system or other colour leaves the selection as it was.
    const int index = BasicColours::indexOf(colours[0]);
    if (index >= 0) {
        // Blocking signals keeps connected slots from reacting to this sync of the selection.
        const QSignalBlocker block(m_dialog.ComboBox1);
        m_dialog.ComboBox1->setCurrentIndex(index);
    }
    m_dialog.PageControl1->setCurrentIndex(0);
}

void SettingsApplier::finish()
{
    TMainForm *main = m_windows.MainForm;
    if (TProjekti *project = m_windows.Projekti) {
        // Keep the project window above the main window.
        if (project->windowHandle() && main->windowHandle())
            project->windowHandle()->setTransientParent(main->windowHandle());
    }
    main->ColorMemo1->setFocus();
    // While the start screen's timer is running, the screen is left open.
    if (m_windows.Splash && !m_windows.Splash->timerRunning())
        m_windows.Splash->close();
}

void SettingsApplier::placeWindow(QWidget *w, int stateLine, int widthLine, int heightLine,
                                  int topLine, int leftLine)
{
    const QString state = m_settings.line(stateLine);
    // "Max" only maximizes and reads no numbers, so the geometry lines of a maximized window are
    // never checked.
    if (state == QLatin1String("Max")) {
        w->setWindowState((w->windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen))
                          | Qt::WindowMaximized);
    } else if (state == QLatin1String("Min")) {
        // All four numbers are read before any change. An unknown state text reads none of them
        // and leaves the window as it is.
        const int width = number(widthLine), height = number(heightLine);
        const int top = number(topLine), left = number(leftLine);
        w->setWindowState(w->windowState()
                          & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
        w->move(position(left), position(top));
        w->resize(extent(width, w->minimumWidth()), extent(height, w->minimumHeight()));
    }
}

void SettingsApplier::setFlag(int line, bool on)
{
    m_settings.setLine(line, flag(on));
}

void SettingsApplier::gatherWindow(QWidget *w, int stateLine, int widthLine, int heightLine,
                                   int topLine, int leftLine)
{
    const bool maximized = w->windowState() & Qt::WindowMaximized;
    // Every state other than maximized is saved as "Min", which placeWindow restores as a normal
    // window.
    m_settings.setLine(stateLine, maximized ? QStringLiteral("Max") : QStringLiteral("Min"));
    // A maximized window that was never shown has no size of its own yet.
    if (maximized && !w->isVisible())
        return;
    // Left and top of the frame, the size of the client area.
    const QRect r(w->pos(), w->size());
    // The frame position from pos() and the client size from size(); these are the same values
    // that placeWindow passes to move() and resize().
    m_settings.setNumber(widthLine, r.width());
    m_settings.setNumber(heightLine, r.height());
    m_settings.setNumber(topLine, r.y());
    m_settings.setNumber(leftLine, r.x());
}

void SettingsApplier::gather()
{
    TMainForm *main = m_windows.MainForm;
    m_dialog.PageControl1->setCurrentIndex(0);

    // The Both state has no line value, so the saved toolbar line keeps its old text.
    switch (main->toolbarState()) {
    case TMainForm::ToolbarState::Large: m_settings.setLine(Toolbar, QStringLiteral("2")); break;
    case TMainForm::ToolbarState::Small: m_settings.setLine(Toolbar, QStringLiteral("1")); break;
    case TMainForm::ToolbarState::None: m_settings.setLine(Toolbar, QStringLiteral("0")); break;
    case TMainForm::ToolbarState::Both: break;
    }
    setFlag(FileManagerShown, main->fileManagerVisible());
    setFlag(TagPanelShown, !main->PageControl1->isHidden());
    setFlag(StatusBarShown, !main->StatusBar1->isHidden());
    setFlag(TagBarShown, !main->Panel15->isHidden());
    // Both panels have fixed sizes, which hold even while they are hidden.
    m_settings.setNumber(FileManagerWidth, main->Panel1->maximumWidth());
    m_settings.setNumber(FileManagerFolderHeight, main->Panel3->maximumHeight());

    // Without a project window, its lines keep the values they were loaded with.
    if (TProjekti *project = m_windows.Projekti) {
        setFlag(ProjectShown, project->isVisible());
        m_settings.setNumber(ProjectTop, project->y());
        m_settings.setNumber(ProjectLeft, project->x());
        m_settings.setNumber(ProjectWidth, project->width());
        m_settings.setNumber(ProjectHeight, project->height());
    }

    // The start-screen line comes from the dialog's label, not from the window, so it records the
    // choice rather than whether the screen is open now.
    const QString start = m_dialog.Label6->text();
    if (start == QLatin1String("Alkuruutu pois"))
        m_settings.setLine(StartScreenShown, QStringLiteral("0"));
    else if (start == QLatin1String("Alkuruutu päällä"))
        m_settings.setLine(StartScreenShown, QStringLiteral("1"));

    const QFont font = main->ColorMemo1->font();
    m_settings.setLine(EditorFontName, font.family());
    // A font set by pixel size reports a pointSize() of -1, so the resolved point size from
    // QFontInfo is saved instead.
    m_settings.setNumber(EditorFontSize,
                         font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize());

    gatherWindow(main, MainState, MainWidth, MainHeight, MainTop, MainLeft);
    if (m_windows.Esikatselu1)
        gatherWindow(m_windows.Esikatselu1, PreviewState, PreviewWidth, PreviewHeight, PreviewTop,
                     PreviewLeft);
    if (m_windows.intkuva)
        gatherWindow(m_windows.intkuva, ImageMapState, ImageMapWidth, ImageMapHeight,
                     ImageMapTop, ImageMapLeft);

    // A system colour keeps its identifier while the editor still shows it.
    auto colourText = [](const QColor &shown, const std::optional<TColor> &applied) {
        // The remembered colour is written only while it still converts to the shown colour;
        // otherwise the shown colour itself is turned into text.
        if (applied && Colors::toQColor(*applied) == shown)
            return ColorText::toText(*applied);
        return ColorText::toText(Colors::fromQColor(shown));
    };
    m_settings.setLine(EditorBackground, colourText(main->editorBackground(), m_background));
    m_settings.setLine(EditorTextColor, colourText(main->editorTextColour(), m_text));

    m_settings.setLine(Browser1Path, m_dialog.Edit1->text());
    m_settings.setLine(Browser2Path, m_dialog.Edit2->text());
    m_settings.setLine(Browser1Name, m_dialog.Edit3->text());
    m_settings.setLine(Browser2Name, m_dialog.Edit4->text());
    // Only a choice of 1 or 2 is saved; any other value keeps the loaded line.
    if (main->chosenBrowser() == 1 || main->chosenBrowser() == 2)
        m_settings.setNumber(PreviewBrowser, main->chosenBrowser());

    if (m_windows.Esikatselu1)
        if (auto *box = m_windows.Esikatselu1->findChild<QCheckBox *>(QStringLiteral("CheckBox1")))
            setFlag(PreviewOnOpen, box->isChecked());

    // The maximum width is saved because apply() sets a fixed width, which makes the maximum equal
    // to that width.
    m_settings.setNumber(TagPanelWidth, main->PageControl1->maximumWidth());

    // The rule colours come from the dialog's sample editor, which apply() filled along with the
    // main editor.
    for (int i = 0; i < RuleColorCount; ++i)
        m_settings.setLine(RuleColorFirst + i, ColorText::toText(m_dialog.ColorMemo1->ruleColor(i)));
    // The three closing lines are always rewritten with the fixed texts, whatever the file held.
    m_settings.setLine(Title, DefaultSettings::titleLine());
    m_settings.setLine(HomePage, DefaultSettings::homePageLine());
    m_settings.setLine(Email, DefaultSettings::emailLine());

    // The file manager's folder and filter and the library marks belong to their panels.
    emit m_dialog.gathering();
}
