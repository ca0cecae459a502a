/*
 * Converts colours to settings-file text and back through one table of named colours. toText asks
 * identifier, a linear search of the table where the first matching entry wins, and falls back to
 * a hexadecimal number. fromText ignores surrounding blanks, tries the names first in any letter
 * case, then hands the text to IntegerText::parseBits.
 */
#include "base/colortext.h"

#include "base/integertext.h"

#include <iterator>

namespace {

struct NamedColor {
    TColor value;
    const char *name;
};

using namespace Colors;

// Both directions scan this table from the top, so its order decides which name a value gets if
// two entries share a value.
const NamedColor kNames[] = {
    {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"},
    {clOlive, "clOlive"}, {clNavy, "clNavy"}, {clPurple, "clPurple"},
    {clTeal, "clTeal"}, {clGray, "clGray"}, {clSilver, "clSilver"},
    {clRed, "clRed"}, {clLime, "clLime"}, {clYellow, "clYellow"},
    {clBlue, "clBlue"}, {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clScrollBar, "clScrollBar"}, {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"}, {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"}, {clWindow, "clWindow"}, {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"}, {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"}, {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"}, {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"}, {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"}, {clBtnShadow, "clBtnShadow"}, {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"}, {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"}, {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DVuror, "cl3DVuror"}, {clInfoText, "clInfoText"}, {clInfoBk, "clInfoBk"},
    {clNone, "clNone"},
};

} // namespace

QString ColorText::identifier(TColor color)
{
    for (const NamedColor &n : kNames) {
        if (n.value == color)
            return QLatin1String(n.name);
    }
    return QString();
}

QString ColorText::toText(TColor color)
{
    const QString name = identifier(color);
    if (!name.isEmpty())
        return name;
    // A value with no name, say 0x1A2B3, becomes "1a2b3", then "1A2B3", and is padded on the left
    // to "$0001A2B3".
    return QLatin1Char('$') + QString::number(color, 16).toUpper().rightJustified(8, u'0');
}

std::optional<TColor> ColorText::fromText(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const NamedColor &n : kNames) {
        if (trimmed.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0)
            return n.value;
    }
    // Any text that parseBits refuses gives an empty result.
    const std::optional<quint32> bits = IntegerText::parseBits(trimmed);
    if (!bits)
        return std::nullopt;
    return TColor(*bits);
}
