/*
 * Builds the entity picker's list once from a fixed table and looks entries up in it by character
 * or by entity text. Both lookups walk the list in table order and return the first match, so the
 * table order is also the order of precedence when a character or entity appears twice.
 */
#include "tags/entities.h"

#include <iterator>

namespace {

// One table row: the Windows-1252 byte, the UTF-16 code unit the picker shows, and the entity
// text.
struct Row
{
    uchar code;
    char16_t unicode;
    const char *entity;
};

// Windows-1252 byte, the character it stands for, the entity.
const Row Table[] = {
    {0x20, 0x0020, "&nbsp;"},
    {0xE4, 0x00E4, "&auml;"},
    {0xC4, 0x00C4, "&Auml;"},
    {0xF6, 0x00F6, "&ouml;"},
    {0xD6, 0x00D6, "&Ouml;"},
    {0xE5, 0x00E5, "&aring;"},
    {0xC5, 0x00C5, "&Aring;"},
    {0x80, 0x20AC, "&euro;"},
    {0x22, 0x0022, "&quot;"},
    {0x26, 0x0026, "&amp;"},
    {0x3C, 0x003C, "&lt;"},
    {0x3E, 0x003E, "&gt;"},
    {0xB1, 0x00B1, "&plusmn;"},
    {0xD7, 0x00D7, "&times;"},
    {0xF7, 0x00F7, "&divide;"},
    {0xA1, 0x00A1, "&iexcl;"},
    {0xA2, 0x00A2, "&cent;"},
    {0xA3, 0x00A3, "&pound;"},
    {0xA4, 0x00A4, "&curren;"},
    {0xA5, 0x00A5, "&yen;"},
    {0xA6, 0x00A6, "&brvbar;"},
    {0xA7, 0x00A7, "&sect;"},
    {0xA9, 0x00A9, "&copy;"},
    {0xAE, 0x00AE, "&reg;"},
    {0xB9, 0x00B9, "&sup1;"},
    {0xB2, 0x00B2, "&sup2;"},
    {0xB3, 0x00B3, "&sup3;"},
    {0xBC, 0x00BC, "&frac14;"},
    {0xBD, 0x00BD, "&frac12;"},
    {0xBE, 0x00BE, "&frac34;"},
    {0xAB, 0x00AB, "&laquo;"},
    {0xBB, 0x00BB, "&raquo;"},
    {0xA8, 0x00A8, "&uml;"},
    {0xAC, 0x00AC, "&not;"},
    {0xAD, 0x00AD, "&shy;"},
    {0xAA, 0x00AA, "&ordf;"},
    {0xAF, 0x00AF, "&macr;"},
    {0xB0, 0x00B0, "&deg;"},
    {0xB4, 0x00B4, "&acute;"},
    {0xB5, 0x00B5, "&micro;"},
    {0xB6, 0x00B6, "&para;"},
    {0xB7, 0x00B7, "&middot;"},
    {0xB8, 0x00B8, "&cedil;"},
    {0xBA, 0x00BA, "&ordm;"},
    {0xBF, 0x00BF, "&iquest;"},
    {0xC0, 0x00C0, "&Agrave;"},
    {0xC1, 0x00C1, "&Aacute;"},
    {0xC2, 0x00C2, "&Acirc;"},
    {0xC3, 0x00C3, "&Atilde;"},
    {0xC6, 0x00C6, "&AElig;"},
    {0xC7, 0x00C7, "&Ccedil;"},
    {0xC8, 0x00C8, "&Egrave;"},
    {0xC9, 0x00C9, "&Eacute;"},
    {0xCA, 0x00CA, "&Ecirc;"},
    {0xCB, 0x00CB, "&Euml;"},
    {0xCC, 0x00CC, "&Igrave;"},
    {0xCD, 0x00CD, "&Iacute;"},
    {0xCE, 0x00CE, "&Icirc;"},
    {0xCF, 0x00CF, "&Iuml;"},
    {0xD0, 0x00D0, "&ETH;"},
    {0xD1, 0x00D1, "&Ntilde;"},
    {0xD2, 0x00D2, "&Ograve;"},
    {0xD3, 0x00D3, "&Oacute;"},
    {0xD4, 0x00D4, "&Ocirc;"},
    {0xD5, 0x00D5, "&Otilde;"},
    {0xD8, 0x00D8, "&Oslash;"},
    {0xD9, 0x00D9, "&Ugrave;"},
    {0xDA, 0x00DA, "&Uacute;"},
    {0xDB, 0x00DB, "&Ucirc;"},
    {0xDC, 0x00DC, "&Uuml;"},
    {0xDD, 0x00DD, "&Yacute;"},
    {0xDE, 0x00DE, "&THORN;"},
    {0xDF, 0x00DF, "&szlig;"},
    {0xE0, 0x00E0, "&agrave;"},
    {0xE1, 0x00E1, "&aacute;"},
    {0xE2, 0x00E2, "&acirc;"},
    {0xE3, 0x00E3, "&atilde;"},
    {0xE6, 0x00E6, "&aelig;"},
    {0xE7, 0x00E7, "&ccedil;"},
    {0xE8, 0x00E8, "&egrave;"},
    {0xE9, 0x00E9, "&eacute;"},
    {0xEA, 0x00EA, "&ecirc;"},
    {0xEB, 0x00EB, "&euml;"},
    {0xEC, 0x00EC, "&igrave;"},
    {0xED, 0x00ED, "&iacute;"},
    {0xEE, 0x00EE, "&icirc;"},
    {0xEF, 0x00EF, "&iuml;"},
    {0xF0, 0x00F0, "&eth;"},
    {0xF1, 0x00F1, "&ntilde;"},
    {0xF2, 0x00F2, "&ograve;"},
    {0xF3, 0x00F3, "&oacute;"},
    {0xF4, 0x00F4, "&ocirc;"},
    {0xF5, 0x00F5, "&otilde;"},
    {0xF8, 0x00F8, "&oslash;"},
    {0xF9, 0x00F9, "&ugrave;"},
    {0xFA, 0x00FA, "&uacute;"},
    {0xFB, 0x00FB, "&ucirc;"},
    {0xFC, 0x00FC, "&uuml;"},
    {0xFD, 0x00FD, "&yacute;"},
};

} // namespace

// The function-local static is built on the first call only, and C++ makes that initialisation
// happen once even with several threads; later calls return the same list.
const QList<EntityEntry> &Entities::all()
{
    static const QList<EntityEntry> list = [] {
        QList<EntityEntry> out;
        // One entry per table row, so the list keeps the table's length and order.
        out.reserve(int(std::size(Table)));
        for (const Row &r : Table)
            out.append({QChar(r.unicode), r.code, QString::fromLatin1(r.entity)});
        return out;
    }();
    return list;
}

// A linear search over the list; with two entries for one character the earlier one wins.
QString Entities::entityFor(QChar character)
{
    for (const EntityEntry &e : all())
        if (e.character == character)
            return e.entity;
    // An empty string tells the caller the table has no entity for this character.
    return {};
}

// The comparison is exact, so case and the surrounding "&" and ";" must match.
const EntityEntry *Entities::findEntity(const QString &entity)
{
    for (const EntityEntry &e : all())
        if (e.entity == entity)
            return &e;
    return nullptr;
}
