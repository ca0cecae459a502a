#pragma once
// The span records of a colouring pass. Records are kept and reused from pass to pass.
#include "editor/tkeydescr.h"

#include <vector>

class TKeyDescrList
{
public:
    explicit TKeyDescrList(int capacity = 0) { m_items.reserve(size_t(capacity)); }

    int Count() const { return int(m_items.size()); }
    const TKeyDescr &operator[](int index) const { return m_items[size_t(index)]; }
    TKeyDescr &operator[](int index) { return m_items[size_t(index)]; }

    // The entry at index; an index one past the end appends a new record.
    TKeyDescr &entry(int index);
    // Writes one span at index and returns the next index.
    int put(int index, qint32 start, qint32 end, TColor color, quint8 priority, quint8 keyFlag);
    // Marks every record empty.
    void markAllEmpty();
    // Marks the record at index empty (appending it when index is one past the end).
    void markEmpty(int index);

private:
    std::vector<TKeyDescr> m_items;
};
