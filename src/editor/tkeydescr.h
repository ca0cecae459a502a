#pragma once
// One coloured span of the editor's text, and the kinds of colouring rules.
#include "base/tcolor.h"

#include <QtGlobal>

enum TKeyDrawingType : quint8 {
    dtKeyShow = 0,      // every occurrence of one of the rule's keywords
    dtEventDraw = 1,    // the spans the editor's OnDraw handler returns
    dtBeginEnd = 2,     // from a begin key to the next end key
    dtBeginLineEnd = 3, // from a key to the end of its line
};

struct TKeyDescr {
    // Marks an entry that holds no span.
    static constexpr qint32 Empty = 0x7FFFFFFF;

    qint32 StartPos = Empty; // offset of the first character
    qint32 EndPos = 0;       // offset of the last character (inclusive)
    TColor Color = 0;
    quint8 Priority = 0;
    quint8 KeyFlag = 0;      // 1 for a keyword match

    bool isEmpty() const { return StartPos == Empty; }
};

// Priorities of the editor's own spans; rules use the low byte of their ZOrder.
namespace SpanPriority {
constexpr quint8 HotSpotText = 252, HotSpotMarker = 253, Selection = 254, Tab = 255;
}
