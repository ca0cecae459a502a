#include "editor/tcolormemo.h"

#include <QScrollBar>
#include <QTextBlock>

TColorMemo::TColorMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(false);
    setMouseTracking(true);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { emit vScrolled(v); });
}

int TColorMemo::CaretLine() const
{
    return textCursor().blockNumber();
}

int TColorMemo::CaretColumn() const
{
    return textCursor().positionInBlock();
}

int TColorMemo::TopLine() const
{
    // Without wrapping, the scroll bar counts lines.
    return verticalScrollBar()->value();
}

void TColorMemo::setTopLine(int line)
{
    verticalScrollBar()->setValue(line);
}

void TColorMemo::keyPressEvent(QKeyEvent *e)
{
    bool handled = false;
    emit keyDown(e, &handled);
    if (!handled)
        QPlainTextEdit::keyPressEvent(e);
}

void TColorMemo::keyReleaseEvent(QKeyEvent *e)
{
    QPlainTextEdit::keyReleaseEvent(e);
    emit keyUp(e);
}

void TColorMemo::mouseMoveEvent(QMouseEvent *e)
{
    QPlainTextEdit::mouseMoveEvent(e);
    emit mouseMoved();
}

void TColorMemo::mousePressEvent(QMouseEvent *e)
{
    QPlainTextEdit::mousePressEvent(e);
    emit mousePressed();
}

void TColorMemo::focusOutEvent(QFocusEvent *e)
{
    QPlainTextEdit::focusOutEvent(e);
    emit focusLost();
}
