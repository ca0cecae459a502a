#pragma once
// The source editor: a plain-text edit that colours its visible text by rules.
#include <QPlainTextEdit>

class TColorMemo : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TColorMemo(QWidget *parent = nullptr);

    // Caret line and column from 0; the first visible line.
    int CaretLine() const;
    int CaretColumn() const;
    int TopLine() const;
    // Scrolls so that the given line becomes the first visible one.
    void setTopLine(int line);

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

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
};
