#pragma once
// The colouring editor's painting. It follows QPlainTextEdit::paintEvent of Qt 6.4 (the
// version Debian 12 ships) step by step, except that a line the rules coloured is drawn
// from the glyphs of its own layout, stretch by stretch in the rule colours, and only the
// part of it in view; selection and caret are drawn as the base control draws them.
#include "editor/tcolormemo.h"

class ColorMemoPainter
{
public:
    explicit ColorMemoPainter(TColorMemo &memo) : m_memo(memo) {}

    void paint(QPaintEvent *e);

private:
    using ColouredLine = TColorMemo::ColouredLine;
    void drawColouredLine(QPainter &painter, const QTextLayout &layout,
                          const ColouredLine &coloured, const QPointF &offset,
                          const QList<QTextLayout::FormatRange> &selections, const QRect &clip);
    // Returns false (drawing nothing) when a part of the line in view lies outside the
    // coloured characters; shaped tells whether the layout's glyphs were asked for.
    bool drawColours(QPainter &painter, const QTextLayout &layout, const ColouredLine &coloured,
                     const QPointF &offset, const QRect &clip, bool *shaped);
    void drawKeyRuns(QPainter &painter);

    TColorMemo &m_memo;
};
