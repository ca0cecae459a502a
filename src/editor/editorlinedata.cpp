/*
 * Gives each document line one EditorLineData, made on demand, which leaves its glyph keeper's
 * list when destroyed.
 */
#include "editor/editorlinedata.h"

#include "editor/glyphkeepinglayout.h"

#include <QTextBlock>

EditorLineData::~EditorLineData()
{
    // Unlinking keeps the keeper's list from pointing at this freed entry.
    if (m_keeper)
        m_keeper->lineGone(this);
}

EditorLineData *EditorLineData::of(const QTextBlock &block)
{
    if (!block.isValid())
        return nullptr;
    QTextBlockUserData *data = block.userData();
    if (!data) {
        auto *made = new EditorLineData;
        QTextBlock(block).setUserData(made);
        return made;
    }
    return dynamic_cast<EditorLineData *>(data);
}

EditorLineData *EditorLineData::existing(const QTextBlock &block)
{
    return block.isValid() ? dynamic_cast<EditorLineData *>(block.userData()) : nullptr;
}
