#pragma once
// The find state: the start and length of the last match, in CR LF positions.
// The next search starts after it.
class TextSearch
{
public:
    int SelStart = 0;
    int SelLength = 0;

    // Where the next search starts.
    int nextStart() const { return SelLength != 0 ? SelStart + SelLength : 0; }
    void found(int start, int length) { SelStart = start; SelLength = length; }
    // Nothing found: the next search starts at the beginning.
    void notFound() { SelStart = 0; SelLength = 0; }
};
