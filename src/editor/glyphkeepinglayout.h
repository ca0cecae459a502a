#pragma once
// A plain-text document layout whose lines keep the glyphs shaped when they are laid
// out, so that drawing a line (in rule colours or plainly) needs no second shaping.
//
// Only the most recently used lines keep their glyphs, and no line longer than
// LongestKept characters: past the limits (once the event loop runs, or at once when
// twice the limits are reached), the line used longest ago gives its glyphs and its line
// breaking back and is laid out again when it is next needed, as a line never
// laid out would be. A very long line is thus laid out afresh when needed, as the base
// control does, rather than held with glyphs that take many times its text's memory.
#include <QPlainTextDocumentLayout>

class EditorLineData;

class GlyphKeepingLayout : public QPlainTextDocumentLayout
{
    Q_OBJECT
public:
    static constexpr int LongestKept = 16384;
    // The characters of all lines that keep their glyphs, at most.
    static constexpr int KeptCharacters = 1 << 20;

    explicit GlyphKeepingLayout(QTextDocument *document, int limit = 1000);
    ~GlyphKeepingLayout() override;

    QRectF blockBoundingRect(const QTextBlock &block) const override;

    // Marks the line as in use: its glyphs are kept (from its next layout on, when it is
    // laid out already) and it becomes the last one to give them back. A line longer
    // than LongestKept gives its glyphs back instead.
    void keep(const QTextBlock &block);
    // Lines whose glyphs are kept at the moment.
    int keptCount() const { return m_count; }
    int limit() const { return m_limit; }

    // The layout of the document when it is one of these; otherwise null.
    static GlyphKeepingLayout *of(const QTextDocument *document);

private:
    friend class EditorLineData;
    void lineGone(EditorLineData *line);
    void unlink(EditorLineData *line);
    void linkNewest(EditorLineData *line);
    void release(EditorLineData *line);
    bool overLimits(int times) const;
    void trim();

    EditorLineData *m_newest = nullptr;
    EditorLineData *m_oldest = nullptr;
    int m_count = 0;
    int m_limit;
    qint64 m_characters = 0;
    bool m_trimQueued = false;
};
