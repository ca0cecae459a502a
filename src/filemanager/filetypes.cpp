/*
 * Holds the fixed list of file types, each a display label and the name mask behind it, and hands
 * them out by index; an index out of range gives an empty string.
 */
#include "filemanager/filetypes.h"

namespace {
struct Entry { const char *label; const char *mask; };
// FileTypes::AllFiles (6) is the index of the last entry, so inserting an entry before it shifts
// that constant.
constexpr Entry entries[] = {
    {"HTML-dokumentit (*.htm) (*.html)", "*.htm*"},
    {"TXT-tiedostot (*.txt)", "*.txt"},
    {"DOC-tiedostot (*.doc)", "*.doc"},
    {"DAT-tiedostot (*.dat)", "*.dat"},
    {"ASP-tiedostot (*.asp)", "*.asp"},
    {"JAVA-tiedosto (*.java)", "*.java"},
    {"Kaikki tiedostot (*.*)", "*.*"},
};
} // namespace

int FileTypes::count()
{
    return int(std::size(entries));
}

QString FileTypes::label(int index)
{
    return index >= 0 && index < count() ? QString::fromUtf8(entries[index].label) : QString();
}

QString FileTypes::mask(int index)
{
    return index >= 0 && index < count() ? QString::fromLatin1(entries[index].mask) : QString();
}
