#pragma once
// The file types of the file manager's type box: a label and a name mask each.
#include <QString>

class FileTypes
{
public:
    static int count();
    static QString label(int index);
    static QString mask(int index);
    // "Kaikki tiedostot (*.*)"
    static constexpr int AllFiles = 6;
};
