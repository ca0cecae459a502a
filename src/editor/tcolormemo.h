#pragma once
// The source editor: a plain-text edit that colours its visible text by rules.
//
// Every pass scans just the visible lines (and KeyMaxHeight - 1 lines above them) of
// whatever document the editor shows at the moment; of a long line, only a window around
// its visible part, the rules resuming past the rest from checkpoints kept with the line.
// A coloured line is drawn from the document's own layout of that line: the glyphs of its
// visible part, stretch by stretch, each in its rule colour, in place of the base
// control's single-colour drawing; selection and caret are drawn as the base control
// draws them. The colours live only in the editor, never in the document, so switching
// documents or editing far away leaves nothing stale behind.
#include "editor/colorpass.h"
#include "editor/scanwindow.h"
#include "editor/tcolorrulesowner.h"
#include "editor/tdrawrules.h"
#include "editor/thotspot.h"

#include <QHash>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCharFormat>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class ColorMemoPainter;

class TColorMemo : public QPlainTextEdit, public TColorRulesOwner
{
    Q_OBJECT
public:
    // OnDraw: fills a[0 .. ColorLimMax - 1] with spans counted from fromPos and sets
    // itemsCount; Priority 0 takes the rule's.
    using TDrawEvent = std::function<void(TColorRule *sender, QStringView fromPos,
                                          TKeyDescr *a, int &itemsCount)>;
    // OnDrawKey: draws a keyword run itself (the painter's pen has the run's colour).
    using TKeyDrawEvent = std::function<void(QPainter *canvas, const QString &key,
                                             const QRect &rect, TColor kColor)>;

    // A line longer than this is coloured only in a window around its visible part, which
    // reaches this many characters beyond it on either side.
    static constexpr int LongLine = 4096;
    static constexpr int WindowMargin = 256;

    explicit TColorMemo(QWidget *parent = nullptr);
    ~TColorMemo() override;

    // A plain-text document for the editor whose lines keep the glyphs shaped when they
    // are laid out, so that the coloured drawing of a line shapes it no second time
    // (a bounded number of recently used lines keep theirs). The editor's own document
    // is one; any plain-text document can be shown.
    static QTextDocument *createDocument(QObject *parent);
    // An empty document of that kind to be filled on another thread and then shown here:
    // without a parent, with this editor's font and text options, and laid out for the
    // editor's present width already, so that showing it, however many lines it has by
    // then, lays out just the lines shown instead of going over every line first.
    QTextDocument *createDocumentToFill();

    // Caret line and column from 0 (the selection start); the first visible line.
    int CaretLine() const;
    int CaretColumn() const;
    int TopLine() const;
    // Scrolls so that the given line becomes the first visible one.
    void setTopLine(int line);
    // Scrolls by whole lines (positive: towards the end), not sideways.
    void ScrollLines(int lines);

    TDrawRules &ColorRules() { return m_rules; }
    const TDrawRules &ColorRules() const { return m_rules; }
    // Copies the given rules, rule by rule.
    void setColorRules(const TDrawRules &rules);
    // Gives the editor the HTML rule set (without "&euro;" for the settings sample).
    void useHtmlRules(bool withEuro = true);
    // DefKeyColor of rule index (0 comments .. 5 hexadecimal values); clNone when absent.
    TColor ruleColor(int index) const;
    void setRuleColor(int index, TColor color);

    int ColorLimMax() const { return m_colorLimMax; }
    void setColorLimMax(int count);
    bool RedrawAlways() const { return m_redrawAlways; }
    void setRedrawAlways(bool on);
    const THotSpot &HotSpot() const { return m_hotSpot; }
    void setHotSpot(const THotSpot &hotSpot);
    void setOnDraw(TDrawEvent handler);
    void setOnDrawKey(TKeyDrawEvent handler);

    // The colouring pass: all fully visible lines, or only the caret line.
    virtual void DrawColors(bool caretLineOnly);

    // The colour the rules give the character at a document position, as it will be
    // drawn; invalid when the base control's own colour applies.
    QColor drawnColor(int position) const;
    // The whole format the rules give that character (empty when none).
    QTextCharFormat drawnFormat(int position) const;

    // TColorRulesOwner
    TKeyDescr *drawBuffer(int &limit) override;
    void callOnDraw(TColorRule *sender, QStringView fromPos, TKeyDescr *a,
                    int &itemsCount) override;
    void rulesChanged() override;

signals:
    // A key went down in the editor, before the editor handles it (OnKeyDown).
    // A receiver that consumes the key sets *handled; the editor then ignores it.
    void keyDown(QKeyEvent *event, bool *handled);
    // A key came up, after the editor handled it (OnKeyUp).
    void keyUp(QKeyEvent *event);
    void mouseMoved();
    void mousePressed();
    void focusLost();
    // The first visible line changed (OnVScroll).
    void vScrolled(int topLine);
    // The text was scrolled sideways (OnHScroll).
    void hScrolled();
    // A hot spot was clicked; src is its text (OnHotSpotClick).
    void hotSpotClick(const QString &src);

protected:
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    friend class ColorMemoPainter;
    struct ViewKey {
        const QTextDocument *doc = nullptr;
        quint64 textVersion = 0, rulesVersion = 0, settingsVersion = 0;
        int topBlock = -1, topY = 0, height = 0, width = 0, scrollX = 0;
        int selStart = 0, selEnd = 0, caret = -1;
        bool enabled = true;
        bool operator==(const ViewKey &) const = default;
    };
    struct KeyRun {
        int block, start, length;
        TColor color;
        QString text;
    };
    // A visible line drawn in the rule colours: the whole line, or a long line's window.
    struct ColouredLine {
        int from = 0;   // offset in the line of the first character of text
        QString text;   // the characters coloured
        int length = 0; // the line's length when it was coloured
        QList<QTextLayout::FormatRange> formats; // offsets in the line, in order, not overlapping
    };
    ViewKey currentKey() const;
    void noteLinkedLines(int firstLine);
    bool typedAlone(const ViewKey &key, int line) const;
    void onTextChanged();
    void watchDocument();
    void contentsChanged(int position, int removed, int added);
    // The part of a line to colour: all of it, or a long line's window around the part of
    // it in view (empty when none of it is).
    std::pair<int, int> colouredPart(const QTextBlock &block) const;
    ScanCheckpoints *checkpointsOf(const QTextBlock &block);
    void applyFormats(const QTextBlock &first, const QTextBlock &last, int firstOffset,
                      int runCount);
    void setBlockFormats(const QTextBlock &block, int from, int to, int blockOffset);
    void updateRow(const QTextBlock &block);
    void updateRows(const QTextBlock &first, const QTextBlock &last);
    void markChanged(const QTextBlock &block);
    const ColouredLine *colouredLine(const QTextBlock &block) const;
    void forgetColouredLines();
    const QTextCharFormat &formatFor(const TKeyDescr &run, bool ownKeyDrawing);
    bool hotSpotAt(const QPoint &pos, QString *text) const;

    TDrawRules m_rules;
    THotSpot m_hotSpot;
    ColorPass m_pass;
    QString m_window; // the scanned text of the current pass
    ScanWindow m_scan;
    TDrawEvent m_onDraw;
    TKeyDrawEvent m_onDrawKey;
    std::vector<TKeyDescr> m_drawBuffer;
    int m_colorLimMax = 0;
    bool m_redrawAlways = false;

    quint64 m_textVersion = 0, m_settingsVersion = 0;
    ViewKey m_lastFull;
    const QTextDocument *m_countsDoc = nullptr;
    int m_lineCount = 0, m_textLength = 0;
    bool m_inPaint = false;
    QRect m_paintRect;
    bool m_hotCursor = false;
    QHash<quint64, QTextCharFormat> m_formats;
    std::vector<KeyRun> m_keyRuns;
    std::map<int, ColouredLine> m_lines; // by line number, visible lines only
    QTextBlock m_firstChanged, m_lastChanged; // lines recoloured by the current pass
    const QTextDocument *m_linesDoc = nullptr;
    // The document whose edits the editor follows, and since when (checkpoints learnt
    // under another watch are not trusted).
    QPointer<QTextDocument> m_watched;
    QMetaObject::Connection m_watchConnection;
    quint64 m_watch = 0;
    int m_watchedBlocks = 0;
    QList<QTextLayout::FormatRange> m_ranges;
    // The scanned lines' offsets in m_window, from line S on.
    std::vector<int> m_lineStarts;
    // Per line of the last full pass (from line m_linkedFrom on): whether a span or a
    // begin key left open reaches it from another line, so that typing on it may change
    // the colours of other lines.
    int m_linkedFrom = 0;
    std::vector<bool> m_linked;
    // The hidden first view of documents made to be filled elsewhere.
    std::unique_ptr<QPlainTextEdit> m_widthView;
};
