#pragma once
// The file dialogs' filters: the label the user sees and the name patterns it lists. The
// labels keep their old form, but "(*.*)" must list every file, also one without an
// extension, and "(*.htm)" must list ".html" files as well.
#include <QString>
#include <QStringList>

class DialogFilter
{
public:
    // The name patterns a label lists.
    static QStringList patterns(const QString &label);
    // The filter text handed to the dialog: the label followed by its patterns, for a
    // dialog that shows only the part before the last parentheses.
    static QString dialogFilter(const QString &label);
};
