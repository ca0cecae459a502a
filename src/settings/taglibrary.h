#pragma once
// The tag reference library: 100 HTML elements in alphabetical order, each with a wider
// form (common attributes, empty) and a narrower form (the bare tag), and for each form a
// back-count, the number of characters the caret goes back from the end of the inserted
// text. The user's own texts and back-counts live in settings lines 66 to 465; the marks
// choosing the form of each entry ("+" wider, "-" narrower) in line 466.
#include <QString>
#include <QStringList>
#include <optional>

class TagLibrary
{
public:
    static constexpr int EntryCount = 100;
    static constexpr int FirstLine = 66;
    static constexpr int LinesPerEntry = 4;
    static constexpr int MarksLine = 466;

    enum class Form { Wider, Narrower };

    struct Entry {
        const char *name;
        const char *wider;
        int widerBack;
        const char *narrower;
        int narrowerBack;
    };

    // Entries are numbered from 1 to 100.
    static const Entry &entry(int r);
    static QString name(int r);
    static QStringList names();
    // The number of the entry with that name ("<A>" is 2), or 0 when there is none.
    static int numberOf(const QString &name);

    // The line before the entry's four lines (65 + 4(r - 1)); the tag editor shows it.
    static constexpr int baseLine(int r) { return FirstLine - 1 + LinesPerEntry * (r - 1); }
    static constexpr int textLine(int r, Form form)
    {
        return baseLine(r) + (form == Form::Wider ? 1 : 3);
    }
    static constexpr int backCountLine(int r, Form form) { return textLine(r, form) + 1; }

    // The 400 default lines of the library, in settings-file order.
    static QStringList defaultLines();
    // The default marks line: every entry in its wider form.
    static QString defaultMarks();

    // "+" chooses the wider form; anything else the narrower one.
    static Form formForMark(const QString &mark);
    // A click on a mark flips it; any other cell text stays as it is.
    static QString toggledMark(const QString &cell);
    // The mark of entry r in the marks line; a line too short gives "+".
    static QString markOf(const QString &marksLine, int r);
    // The 100 marks of a marks line, one per entry.
    static QStringList marksFromLine(const QString &marksLine);
    // The marks line for the cells of the first grid column: one character per cell, the
    // cell's own (also a damaged file's other marks stay as read), "+" for an empty cell.
    static QString lineFromMarks(const QStringList &cells);

    // What inserting entry r in the given form does, read from the settings lines: the text
    // and its back-count. The back-count is empty when its line holds no whole number; the
    // text is inserted even then and the caret stays after it.
    struct Insertion {
        QString text;
        std::optional<int> backCount;
        QString backCountText;      // the line as it stands, for the error message
    };
    static Insertion insertion(const QStringList &lines, int r, Form form);

    // Where the tag editor puts the caret in the wider text: its length minus the wider
    // back-count, kept inside the text; empty when the back-count line holds no number.
    static std::optional<int> widerCaret(const QStringList &lines, int r);

private:
    static const Entry s_entries[EntryCount];
};
