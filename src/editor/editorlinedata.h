#pragma once
// What the editor keeps with one line of a document. It lives in the line's user data, so
// it goes when the line goes (edited away, or the document cleared or deleted): the line's
// place in its glyph keeper's use order, and the colouring rules' checkpoints of a long
// line.
#include "editor/scancheckpoints.h"

#include <QTextBlockUserData>

class GlyphKeepingLayout;
class QTextBlock;
class QTextLayout;

class EditorLineData : public QTextBlockUserData
{
public:
    ~EditorLineData() override;

    // The line's data, made when the line has none yet; null when the line carries user
    // data of some other kind (the line is then left as Qt has it).
    static EditorLineData *of(const QTextBlock &block);
    // The line's data when it has some; never makes it.
    static EditorLineData *existing(const QTextBlock &block);

    ScanCheckpoints checkpoints;

private:
    friend class GlyphKeepingLayout;
    // Set while the line keeps its glyphs.
    GlyphKeepingLayout *m_keeper = nullptr;
    QTextLayout *m_layout = nullptr;
    EditorLineData *m_newer = nullptr, *m_older = nullptr;
    int m_keptLength = 0;
};
