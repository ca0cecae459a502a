#pragma once
// The fixed library of 36 ready-made snippets in three groups of twelve. Texts use CR LF
// line breaks; every count below treats a line break as two characters.
#include <QList>
#include <QString>
#include <QStringList>

enum class SnippetPlacement {
    None,         // the caret stays after the text
    Caret,        // the caret goes back `back` characters from the end of the text
    Select,       // `length` characters are selected, starting `back` before the end
    NewDocuments  // each text of `documents` goes into a new document of its own
};

struct SnippetTemplate
{
    QString group;  // "Pohjat", "Lomake" or "Plus"
    int row = 0;    // 1 to 12
    QString key;    // "Alt+A" ... "Alt+N", the same for a row in every group
    QString name;   // as listed on the tag panel; also how a double click finds it
    QString text;   // empty for the frame templates
    SnippetPlacement placement = SnippetPlacement::None;
    int back = 0;
    int length = 0;
    QStringList documents;  // the frame templates' files, in the order they are opened
};

class Snippets
{
public:
    static constexpr QLatin1String Pohjat{"Pohjat"};
    static constexpr QLatin1String Lomake{"Lomake"};
    static constexpr QLatin1String Plus{"Plus"};

    // The sample values of the form snippets.
    static constexpr QLatin1String SampleEmail{"palaute@example.com"};
    static constexpr QLatin1String SamplePostalTown{"01234 Mallila"};

    // All 36 snippets, group by group in the order above, rows 1 to 12 in each.
    static const QList<SnippetTemplate> &all();
    static QStringList groups();
    // The shortcut shown for a row (1 to 12); empty outside that range.
    static QString keyForRow(int row);
    // The twelve snippets of a group in row order; empty for an unknown group.
    static QList<SnippetTemplate> inGroup(const QString &group);

    // Lookups return nullptr when nothing matches. Names compare exactly.
    static const SnippetTemplate *find(const QString &group, const QString &name);
    static const SnippetTemplate *byKey(const QString &group, int row);
    // By the shortcut's letter ('A', 'S', ... 'N', either case).
    static const SnippetTemplate *byLetter(const QString &group, QChar letter);
};
