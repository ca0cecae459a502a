/*
 * Holds the sixteen basic colours in a static list that is built on the first call. Every caller
 * gets a reference to that same list, so positions stay stable. indexOf maps a colour back to its
 * position with a linear search.
 */
#include "settings/basiccolours.h"

const QList<BasicColour> &BasicColours::all()
{
    using namespace Colors;
    static const QList<BasicColour> list = {
        {QStringLiteral("musta"), clBlack},
        {QStringLiteral("kastanja"), clMaroon},
        {QStringLiteral("vihreä"), clGreen},
        {QStringLiteral("oliivi"), clOlive},
        {QStringLiteral("laivaston sininen"), clNavy},
        {QStringLiteral("purppura"), clPurple},
        {QStringLiteral("vihertävän sininen"), clTeal},
        {QStringLiteral("harmaa"), clGray},
        {QStringLiteral("hopea"), clSilver},
        {QStringLiteral("punainen"), clRed},
        {QStringLiteral("limetti"), clLime},
        {QStringLiteral("keltainen"), clYellow},
        {QStringLiteral("sininen"), clBlue},
        {QStringLiteral("fuksia"), clFuchsia},
        {QStringLiteral("akvamariini"), clAqua},
        {QStringLiteral("valkoinen"), clWhite},
    };
    return list;
}

int BasicColours::indexOf(TColor color)
{
    const QList<BasicColour> &list = all();
    // Colours are compared by exact value, and the first match wins; when nothing matches, the
    // loop ends and -1 is returned.
    for (int i = 0; i < list.size(); ++i)
        if (list[i].color == color)
            return i;
    return -1;
}
