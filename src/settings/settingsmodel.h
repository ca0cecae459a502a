#pragma once
// The working copy of the settings file, owned by the composition. Every window registers
// how it applies its own lines and how it gathers them back before a save. Applying runs
// the registered steps in the fixed order below; the first line that should hold a number
// but does not shows the standard message and stops there, and the later lines keep what
// they had. The steps that hand the working copy to the tag editors and the library run
// even then: they read no numbers, and without them the library would insert nothing.
#include "settings/settingsfile.h"

#include <QObject>
#include <functional>
#include <vector>

// What an applying step reads its lines through.
class SettingsReader
{
public:
    QString line(int n) const { return m_file.line(n); }
    // The whole number on line n; a line without one stops applying (nothing after this
    // call runs).
    int number(int n);
    // The colour text on line n, stopping the same way.
    TColor colour(int n);

private:
    friend class SettingsModel;
    SettingsReader(const SettingsFile &file, const std::function<void(int)> &invalid)
        : m_file(file), m_invalid(invalid) {}
    const SettingsFile &m_file;
    const std::function<void(int)> &m_invalid;
};

class SettingsModel : public QObject
{
    Q_OBJECT
public:
    // The steps of applying, in the order in which they run, with their lines.
    enum class Step {
        Layout,         // 24 to 28: toolbars, file manager and its sizes, tag panel
        ProjectWindow,  // 29 to 33
        StatusBar,      // 34
        StartScreen,    // 35
        EditorFont,     // 36, 37
        MainWindow,     // 38 to 42
        PreviewWindow,  // 43 to 47 (preview before opening)
        EditorColours,  // 48, 49
        Browsers,       // 50 to 54
        FileManager,    // 56, then 55: filter and folder
        PreviewOnOpen,  // 57
        TagBar,         // 58
        ImageMapWindow, // 59 to 63
        TagPanelWidth,  // 65
        RuleColours,    // 468 to 473
        Finish,         // no lines: focus and the start screen
        // Lines taken once the windows are in place; these run also after a stop.
        TagEditor,      // the shortcut tag editor's own copy of all lines
        TagPages        // 0 to 23 and 466: the "Perus" page and the library's marks
    };
    using Apply = std::function<void(SettingsReader &)>;
    using Gather = std::function<void(SettingsFile &)>;

    // homeFolder is the file manager's folder in the default lines.
    explicit SettingsModel(const QString &path, const QString &homeFolder = QString(),
                           QObject *parent = nullptr);

    SettingsFile &file() { return m_file; }
    const SettingsFile &file() const { return m_file; }

    // A window's own lines: apply runs at its step, after what was registered for the same
    // step before; gather runs before every save. Either may be empty.
    void registerLines(Step step, Apply apply, Gather gather = {});
    // Shows the standard message for a line that holds no number (line, message).
    void setInvalidLineHandler(std::function<void(int, const QString &)> handler);

    SettingsFile::LoadResult load() { return m_file.load(); }
    // Runs the steps in order, from `first` on; false when a line stopped it (the steps
    // from TagEditor on still run). aboutToApply comes first, applied after a complete run.
    bool apply(Step first = Step::Layout);
    // Updates the working copy from the windows.
    void gather();
    bool save(QString *error = nullptr) const { return m_file.save(error); }
    // Writes the default lines to the file and loads them (SettingsFile::restoreDefaults),
    // then tells the windows (defaultsRestored); false when the file could not be written.
    bool restoreDefaults(QString *error = nullptr);

signals:
    void aboutToApply();
    void applied();
    void defaultsRestored();

private:
    struct Registered {
        Step step;
        Apply apply;
        Gather gather;
    };

    SettingsFile m_file;
    std::vector<Registered> m_registered;
    std::function<void(int)> m_invalid;
    std::function<void(int, const QString &)> m_handler;
};
