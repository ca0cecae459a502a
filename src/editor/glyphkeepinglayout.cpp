#include "editor/glyphkeepinglayout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

// A line that keeps its glyphs, in the use order of its document's layout. It lives in
// the line's user data, so it goes when the line goes (edited away, or the document
// cleared or deleted) and the list never points at a line that no longer exists.
struct KeptLine : QTextBlockUserData {
    GlyphKeepingLayout *owner;
    QTextLayout *layout;
    KeptLine *newer = nullptr, *older = nullptr;

    KeptLine(GlyphKeepingLayout *o, QTextLayout *l) : owner(o), layout(l) {}
    ~KeptLine() override
    {
        if (owner)
            unlink();
    }
    void unlink()
    {
        (newer ? newer->older : owner->m_newest) = older;
        (older ? older->newer : owner->m_oldest) = newer;
        newer = older = nullptr;
        --owner->m_count;
    }
    void linkNewest()
    {
        older = owner->m_newest;
        newer = nullptr;
        (older ? older->newer : owner->m_oldest) = this;
        owner->m_newest = this;
        ++owner->m_count;
    }
};

GlyphKeepingLayout::GlyphKeepingLayout(QTextDocument *document, int limit)
    : QPlainTextDocumentLayout(document)
    , m_limit(std::max(limit, 1))
{
}

GlyphKeepingLayout::~GlyphKeepingLayout()
{
    // The lines may outlive this layout (a document deletes its layout before its text):
    // they forget it.
    for (KeptLine *k = m_newest; k;) {
        KeptLine *next = k->older;
        k->owner = nullptr;
        k = next;
    }
}

GlyphKeepingLayout *GlyphKeepingLayout::of(const QTextDocument *document)
{
    return document ? qobject_cast<GlyphKeepingLayout *>(document->documentLayout()) : nullptr;
}

void GlyphKeepingLayout::keep(const QTextBlock &block)
{
    if (!block.isValid() || block.document() != document())
        return;
    QTextBlock b = block;
    QTextBlockUserData *data = b.userData();
    auto *kept = dynamic_cast<KeptLine *>(data);
    if (data && !kept)
        return; // user data of some other kind: the line is left as Qt has it
    if (kept && kept->owner == this) {
        if (kept != m_newest) {
            kept->unlink();
            kept->linkNewest();
        }
        return;
    }
    if (kept) {
        if (kept->owner) // kept for an earlier layout of the document
            kept->unlink();
        kept->owner = this;
        kept->layout = b.layout();
    } else {
        kept = new KeptLine(this, b.layout());
        b.setUserData(kept);
    }
    kept->layout->setCacheEnabled(true);
    kept->linkNewest();
    while (m_count > m_limit) {
        KeptLine *old = m_oldest;
        old->unlink();
        old->owner = nullptr;
        // Drops the glyphs and the line breaking; the line is laid out afresh (without
        // keeping glyphs) the next time it is needed. Its user data stays until the line
        // goes, and is linked anew when the line is used again.
        old->layout->setCacheEnabled(false);
        old->layout->setText(QString());
    }
}

QRectF GlyphKeepingLayout::blockBoundingRect(const QTextBlock &block) const
{
    // A line about to be laid out keeps the glyphs that laying it out shapes.
    if (block.isValid() && block.layout()->lineCount() == 0)
        const_cast<GlyphKeepingLayout *>(this)->keep(block);
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}
