#pragma once
// Numbers of the lines of the settings file; a setting is known only by its line.

namespace SettingsLines {

constexpr int Count = 477;

// Twelve shortcut tags (Alt+A, S, D, F, G, H, Z, X, C, V, B, N): text on line 2k, back-count
// on line 2k + 1.
constexpr int ShortcutCount = 12;
constexpr int shortcutText(int k) { return 2 * k; }        // k from 0
constexpr int shortcutBackCount(int k) { return 2 * k + 1; }

constexpr int Toolbar = 24;                 // "0" none, "1" small, "2" large
constexpr int FileManagerShown = 25;
constexpr int FileManagerWidth = 26;
constexpr int FileManagerFolderHeight = 27;
constexpr int TagPanelShown = 28;
constexpr int ProjectShown = 29;
constexpr int ProjectTop = 30, ProjectLeft = 31, ProjectWidth = 32, ProjectHeight = 33;
constexpr int StatusBarShown = 34;
constexpr int StartScreenShown = 35;
constexpr int EditorFontName = 36;
constexpr int EditorFontSize = 37;
constexpr int MainWidth = 38, MainHeight = 39, MainTop = 40, MainLeft = 41;
constexpr int MainState = 42;               // "Max" or "Min"
constexpr int PreviewWidth = 43, PreviewHeight = 44, PreviewTop = 45, PreviewLeft = 46;
constexpr int PreviewState = 47;
constexpr int EditorBackground = 48;
constexpr int EditorTextColor = 49;
constexpr int Browser1Path = 50, Browser2Path = 51;
constexpr int Browser1Name = 52, Browser2Name = 53;
constexpr int PreviewBrowser = 54;          // "1" or "2"
constexpr int FileManagerFolder = 55;
constexpr int FileManagerFilter = 56;
constexpr int PreviewOnOpen = 57;
constexpr int TagBarShown = 58;             // "0" hidden, anything else shown
constexpr int ImageMapWidth = 59, ImageMapHeight = 60, ImageMapTop = 61, ImageMapLeft = 62;
constexpr int ImageMapState = 63;
constexpr int Unused64 = 64;                // kept as it stands
constexpr int TagPanelWidth = 65;           // " " means 200
constexpr int LibraryFirst = 66;            // 100 entries of four lines, up to 465
constexpr int LibraryMarks = 466;           // 100 characters "+" or "-"
constexpr int Reserved = 467;
constexpr int RuleColorFirst = 468;         // six colouring rules, up to 473
constexpr int RuleColorCount = 6;
constexpr int Title = 474;
constexpr int HomePage = 475;
constexpr int Email = 476;

} // namespace SettingsLines
