/*
 * Grows the span records on demand; put sets all five fields, so a reused record keeps nothing
 * from an earlier pass.
 */
#include "editor/tkeydescrlist.h"

TKeyDescr &TKeyDescrList::entry(int index)
{
    // Resize fills any gap with default records, whose StartPos is already Empty.
    if (size_t(index) >= m_items.size())
        m_items.resize(size_t(index) + 1);
    return m_items[size_t(index)];
}

int TKeyDescrList::put(int index, qint32 start, qint32 end, TColor color, quint8 priority,
                       quint8 keyFlag)
{
    TKeyDescr &d = entry(index);
    d.StartPos = start;
    d.EndPos = end;
    d.Color = color;
    d.Priority = priority;
    d.KeyFlag = keyFlag;
    return index + 1;
}

void TKeyDescrList::markAllEmpty()
{
    // Only StartPos is reset, which is all isEmpty reads.
    for (TKeyDescr &d : m_items)
        d.StartPos = TKeyDescr::Empty;
}

void TKeyDescrList::markEmpty(int index)
{
    entry(index).StartPos = TKeyDescr::Empty;
}
