#pragma once
// The source editor: a plain-text edit that colours its visible text by rules.
//
// Every pass scans just the visible lines (and KeyMaxHeight - 1 lines above them) of
// whatever document the editor shows at the moment. A coloured line is drawn from the
// document's own layout of that line: its glyphs, stretch by stretch, each in its rule
// colour, in place of the base control's single-colour drawing; selection and caret are
// drawn as the base control draws them. The colours live only in the editor, never in
// the document, so switching documents or editing far away leaves nothing stale behind.
#include "editor/colorpass.h"
#include "editor/tcolorrulesowner.h"
#include "editor/tdrawrules.h"
#include "editor/thotspot.h"

#include <QHash>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCharFormat>

#include <functional>
#include <map>
#include <vector>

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

    explicit TColorMemo(QWidget *parent = nullptr);
    ~TColorMemo() override;

    // A plain-text document for the editor whose lines keep the glyphs shaped when they
    // are laid out, so that the coloured drawing of a line shapes it no second time
    // (a bounded number of recently used lines keep theirs). The editor's own document
    // is one; any plain-text document can be shown.
    static QTextDocument *createDocument(QObject *parent);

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
    struct ViewKey {
        const QTextDocument *doc = nullptr;
        quint64 textVersion = 0, rulesVersion = 0, settingsVersion = 0;
        int topBlock = -1, topY = 0, height = 0, selStart = 0, selEnd = 0, caret = -1;
        bool enabled = true;
        bool operator==(const ViewKey &) const = default;
    };
    struct KeyRun {
        int block, start, length;
        TColor color;
    };
    // A visible line drawn in the rule colours.
    struct ColouredLine {
        QString text;
        QList<QTextLayout::FormatRange> formats; // in order, not overlapping
    };
    ViewKey currentKey() const;
    void onTextChanged();
    void applyFormats(const QTextBlock &first, const QTextBlock &last, int firstOffset,
                      int runCount);
    void setBlockFormats(const QTextBlock &block, const QList<QTextLayout::FormatRange> &f);
    void updateRow(const QTextBlock &block);
    void updateRows(const QTextBlock &first, const QTextBlock &last);
    void markChanged(const QTextBlock &block);
    const ColouredLine *colouredLine(const QTextBlock &block) const;
    void forgetColouredLines();
    void drawColouredLine(QPainter &painter, const QTextLayout &layout,
                          const ColouredLine &coloured, const QPointF &offset,
                          const QList<QTextLayout::FormatRange> &selections, const QRect &clip);
    static void drawColours(QPainter &painter, const QTextLayout &layout,
                            const ColouredLine &coloured, const QPointF &offset);
    const QTextCharFormat &formatFor(const TKeyDescr &run, bool ownKeyDrawing);
    bool hotSpotAt(const QPoint &pos, QString *text) const;
    void drawKeyRuns(QPainter &p);

    TDrawRules m_rules;
    THotSpot m_hotSpot;
    ColorPass m_pass;
    QString m_window; // the scanned text, reused from pass to pass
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
    QList<QTextLayout::FormatRange> m_ranges;
};
