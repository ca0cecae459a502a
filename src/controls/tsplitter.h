#pragma once
// A splitter bar between two neighbours in a box layout: dragging it changes the size of
// the control on one side (the other side takes the rest, as a layout stretch does).
#include <QWidget>

class TSplitter : public QWidget
{
    Q_OBJECT
public:
    TSplitter(Qt::Orientation orientation, int thickness, QWidget *parent = nullptr);

    // The control whose width (vertical bar) or height (horizontal bar) the drag sets;
    // afterSplitter tells whether it lies after the bar (right or below).
    void setControl(QWidget *control, bool afterSplitter);
    void setMinSize(int minSize) { m_minSize = minSize; }
    QWidget *control() const { return m_control; }

signals:
    void moved();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    int pos(const QPoint &global) const;

    Qt::Orientation m_orientation;
    QWidget *m_control = nullptr;
    bool m_after = false;
    int m_minSize = 30;
    bool m_dragging = false;
    int m_startPos = 0;
    int m_startSize = 0;
};
