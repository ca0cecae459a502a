#pragma once
// A two-column grid of the tag panel: a header row, fixed-height rows selected as a
// whole, and rows that the user can drag to another place by their first cell. Rows are
// numbered as the panel numbers them: row 0 is the header, the items are rows 1 to n. A
// dragged row keeps its number; only the place where it is shown changes.
#include <QTableWidget>

class TagGrid : public QTableWidget
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 18;

    TagGrid(int rows, int firstWidth, int secondWidth, QWidget *parent, const char *objectName);

    int rows() const { return rowCount(); }
    // Cells[col][row]; row 0 is the header.
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString &text);

    // Widens the first column to show its header whole.
    void fitFirstColumnToHeader();
    // Makes the second column as wide as the grid.
    void fitSecondColumn();
    // The row shown at a place (1 for the top), and the place of a row.
    int rowAtPlace(int place) const;
    int placeOfRow(int row) const;
    // Shows row `row` at place `place`, as dragging it there does.
    void moveRowToPlace(int row, int place);

signals:
    // A cell became the current one (row from 1).
    void cellSelected(int col, int row);
    // A click on a cell (press and release on the same cell, not a drag).
    void cellClick(int col, int row);
    // Any double click on the grid: on a row, the header or the empty part below the rows.
    void gridDoubleClicked();

public:
    // Scrolls a cell into view vertically; the columns stay where the user scrolled them,
    // so the key or mark column does not slide away when a row is chosen.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The place a drag at viewport height y drops onto.
    int dropPlaceAt(int y) const;
    void endDrag();

    int m_dragRow = 0;       // the row pressed by its first cell, 0 when none
    bool m_dragging = false;
    int m_dropPlace = 0;
    int m_pressRow = 0, m_pressCol = -1;
};
