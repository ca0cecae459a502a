#include "editor/glyphkeepinglayout.h"

#include "editor/editorlinedata.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

// The kept lines form a list in use order through their user data, so the list never
// points at a line that no longer exists.

GlyphKeepingLayout::GlyphKeepingLayout(QTextDocument *document, int limit)
    : QPlainTextDocumentLayout(document)
    , m_limit(std::max(limit, 1))
{
}

GlyphKeepingLayout::~GlyphKeepingLayout()
{
    // The lines may outlive this layout (a document deletes its layout before its text):
    // they forget it.
    for (EditorLineData *k = m_newest; k;) {
        EditorLineData *next = k->m_older;
        k->m_keeper = nullptr;
        k = next;
    }
}

GlyphKeepingLayout *GlyphKeepingLayout::of(const QTextDocument *document)
{
    return document ? qobject_cast<GlyphKeepingLayout *>(document->documentLayout()) : nullptr;
}

void GlyphKeepingLayout::unlink(EditorLineData *k)
{
    (k->m_newer ? k->m_newer->m_older : m_newest) = k->m_older;
    (k->m_older ? k->m_older->m_newer : m_oldest) = k->m_newer;
    k->m_newer = k->m_older = nullptr;
    --m_count;
    m_characters -= k->m_keptLength;
}

void GlyphKeepingLayout::linkNewest(EditorLineData *k)
{
    k->m_older = m_newest;
    k->m_newer = nullptr;
    (k->m_older ? k->m_older->m_newer : m_oldest) = k;
    m_newest = k;
    ++m_count;
    m_characters += k->m_keptLength;
}

void GlyphKeepingLayout::lineGone(EditorLineData *k)
{
    unlink(k);
}

void GlyphKeepingLayout::release(EditorLineData *k)
{
    unlink(k);
    k->m_keeper = nullptr;
    // Drops the glyphs and the line breaking; the line is laid out afresh (without
    // keeping glyphs) the next time it is needed. Its user data stays until the line
    // goes, and is linked anew when the line is used again.
    k->m_layout->setCacheEnabled(false);
    k->m_layout->setText(QString());
}

void GlyphKeepingLayout::keep(const QTextBlock &block)
{
    if (!block.isValid() || block.document() != document())
        return;
    const int length = block.length() - 1;
    EditorLineData *kept = length > LongestKept ? EditorLineData::existing(block)
                                                : EditorLineData::of(block);
    if (!kept)
        return;
    if (length > LongestKept) {
        // A line that grew too long: its glyphs go when it is next drawn or laid out,
        // as the base control's go, without laying it out again just for that.
        if (kept->m_keeper == this) {
            unlink(kept);
            kept->m_keeper = nullptr;
            kept->m_layout->setCacheEnabled(false);
        }
        return;
    }
    if (kept->m_keeper == this) {
        if (kept != m_newest || kept->m_keptLength != length) {
            unlink(kept);
            kept->m_keptLength = length;
            linkNewest(kept);
        }
    } else {
        if (kept->m_keeper) // kept for an earlier layout of the document
            kept->m_keeper->unlink(kept);
        kept->m_keeper = this;
        kept->m_layout = block.layout();
        kept->m_keptLength = length;
        kept->m_layout->setCacheEnabled(true);
        linkNewest(kept);
    }
    // Giving glyphs back costs about as much as freeing them: a jump to lines never shown
    // would pay for it before its first paint. It waits for the event loop instead, unless
    // far more lines than allowed are being laid out at once.
    if (overLimits(2)) {
        trim();
    } else if (overLimits(1) && !m_trimQueued) {
        m_trimQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_trimQueued = false;
                trim();
            },
            Qt::QueuedConnection);
    }
}

bool GlyphKeepingLayout::overLimits(int times) const
{
    return m_count > 1 && (m_count > times * m_limit || m_characters > times * KeptCharacters);
}

void GlyphKeepingLayout::trim()
{
    while (overLimits(1))
        release(m_oldest);
}

QRectF GlyphKeepingLayout::blockBoundingRect(const QTextBlock &block) const
{
    // A line about to be laid out keeps the glyphs that laying it out shapes.
    if (block.isValid() && block.layout()->lineCount() == 0)
        const_cast<GlyphKeepingLayout *>(this)->keep(block);
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}
