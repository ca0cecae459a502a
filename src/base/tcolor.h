#pragma once
// Colour values as the program stores them: red in the low byte, then green, then blue
// ($00BBGGRR). A value with the top bit set names a system colour, resolved through the
// current palette when drawn.
#include <QColor>
#include <QtGlobal>

using TColor = quint32;

namespace Colors {

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000,
                 clOlive = 0x008080, clNavy = 0x800000, clPurple = 0x800080,
                 clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0,
                 clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00,
                 clWhite = 0xFFFFFF;

constexpr TColor SystemBit = 0x80000000u;
constexpr TColor clScrollBar = SystemBit | 0, clBackground = SystemBit | 1,
                 clActiveCaption = SystemBit | 2, clInactiveCaption = SystemBit | 3,
                 clMenu = SystemBit | 4, clWindow = SystemBit | 5, clWindowFrame = SystemBit | 6,
                 clMenuText = SystemBit | 7, clWindowText = SystemBit | 8,
                 clCaptionText = SystemBit | 9, clActiveBorder = SystemBit | 10,
                 clInactiveBorder = SystemBit | 11, clAppWorkSpace = SystemBit | 12,
                 clHighlight = SystemBit | 13, clHighlightText = SystemBit | 14,
                 clBtnFace = SystemBit | 15, clBtnShadow = SystemBit | 16,
                 clGrayText = SystemBit | 17, clBtnText = SystemBit | 18,
                 clInactiveCaptionText = SystemBit | 19, clBtnHighlight = SystemBit | 20,
                 cl3DDkShadow = SystemBit | 21, cl3DVuror = SystemBit | 22,
                 clInfoText = SystemBit | 23, clInfoBk = SystemBit | 24;
constexpr TColor clNone = 0x1FFFFFFF;

inline bool isSystem(TColor c) { return (c & SystemBit) != 0; }

// A plain colour value as a QColor (system colours through the application palette).
QColor toQColor(TColor c);
// A QColor as a plain colour value.
inline TColor fromQColor(const QColor &c)
{
    return TColor(c.red()) | (TColor(c.green()) << 8) | (TColor(c.blue()) << 16);
}

} // namespace Colors
