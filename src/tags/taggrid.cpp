/*
 * Builds a read-only table of two columns and maps the panel's numbering onto Qt's: panel row r is
 * table row r-1, row 0 is the header item, and a place is the 1-based visual position that the
 * vertical header keeps. A press records the pressed cell and, for a left press in the first
 * column, the drag row. A move turns that into a drag once the pointer is over another place. A
 * release either moves the row's section or emits cellClick. paintEvent draws the drop line from
 * the drag state, and endDrag clears that state.
 */
#include "tags/taggrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

// Every cell gets an item that is only enabled and selectable, so setCell always finds an item to
// write to and no cell can be edited.
TagGrid::TagGrid(int rows, int firstWidth, int secondWidth, QWidget *parent,
                 const char *objectName)
    : QTableWidget(rows, 2, parent)
{
    setObjectName(QLatin1String(objectName));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);

    QHeaderView *v = verticalHeader();
    v->hide();
    v->setMinimumSectionSize(RowHeight);
    v->setDefaultSectionSize(RowHeight);
    v->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView *h = horizontalHeader();
    h->setFixedHeight(RowHeight + 2);
    h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    h->setHighlightSections(false);
    h->setSectionsClickable(false);
    h->setStretchLastSection(false);
    h->setMinimumSectionSize(8);
    // Lets eventFilter see double clicks on the header, which the table's own handlers never
    // receive.
    h->viewport()->installEventFilter(this);
    setColumnWidth(0, firstWidth);
    setColumnWidth(1, secondWidth);

    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 2; ++c) {
            auto *item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(r, c, item);
        }
    }
    // Creates the header items that cell(col, 0) and setCell(col, 0) use; without them
    // horizontalHeaderItem is null and header writes are dropped.
    setHorizontalHeaderLabels({QString(), QString()});

    // Qt reports -1 when there is no current cell, which is not passed on; table row 0 goes out as
    // row 1.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        if (row >= 0 && col >= 0)
            emit cellSelected(col, row + 1);
    });
}

QString TagGrid::cell(int col, int row) const
{
    if (row == 0) {
        const QTableWidgetItem *h = horizontalHeaderItem(col);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem *i = item(row - 1, col);
    return i ? i->text() : QString();
}

void TagGrid::setCell(int col, int row, const QString &text)
{
    if (row == 0) {
        if (QTableWidgetItem *h = horizontalHeaderItem(col))
            h->setText(text);
        return;
    }
    if (QTableWidgetItem *i = item(row - 1, col))
        i->setText(text);
}

void TagGrid::fitFirstColumnToHeader()
{
    // The header of the first column stays readable in any font.
    const int needed = horizontalHeader()->fontMetrics().horizontalAdvance(cell(0, 0)) + 12;
    // Only widens: a column the user made wider than the header text plus 12 pixels keeps its
    // width.
    if (columnWidth(0) < needed)
        setColumnWidth(0, needed);
}

void TagGrid::fitSecondColumn()
{
    setColumnWidth(1, width());
}

int TagGrid::rowAtPlace(int place) const
{
    // For example, after row 5 was dragged to the top, rowAtPlace(1) is 5 and placeOfRow(5) is 1;
    // a place out of range gives 0.
    return verticalHeader()->logicalIndex(place - 1) + 1;
}

int TagGrid::placeOfRow(int row) const
{
    return verticalHeader()->visualIndex(row - 1) + 1;
}

void TagGrid::moveRowToPlace(int row, int place)
{
    if (row < 1 || row > rowCount() || place < 1 || place > rowCount())
        return;
    // moveSection takes visual indices, so the row's current place is looked up first.
    verticalHeader()->moveSection(placeOfRow(row) - 1, place - 1);
}

int TagGrid::dropPlaceAt(int y) const
{
    int row = rowAt(y);
    if (row >= 0)
        return placeOfRow(row + 1);
    // Outside the rows, a point above the top drops at place 1 and any other point at the last
    // place.
    return y < 0 ? 1 : rowCount();
}

void TagGrid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // Remembers the horizontal scroll position so that the base scroll changes only the vertical
    // one.
    const int column = horizontalScrollBar()->value();
    QTableWidget::scrollTo(index, hint);
    horizontalScrollBar()->setValue(column);
}

void TagGrid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) {
        // A press below the last row selects nothing and keeps the selection.
        event->accept();
        return;
    }
    m_pressRow = index.row() + 1;
    m_pressCol = index.column();
    // Only a left press in the first column can start a drag; any other press clears it.
    m_dragRow = event->button() == Qt::LeftButton && index.column() == 0 ? index.row() + 1 : 0;
    m_dragging = false;
    QTableWidget::mousePressEvent(event);
}

void TagGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragRow > 0 && (event->buttons() & Qt::LeftButton)) {
        const int place = dropPlaceAt(event->position().toPoint().y());
        // The drag starts only once the pointer is over a place other than the row's own, so a
        // press that stays on its row remains a click.
        if (!m_dragging && place != placeOfRow(m_dragRow)) {
            m_dragging = true;
            viewport()->setCursor(Qt::SizeVerCursor);
        }
        if (m_dragging) {
            m_dropPlace = place;
            viewport()->update();
        }
        // Accepted without the base handler, so the selection does not follow the pointer during a
        // drag.
        event->accept();
        return;
    }
    QTableWidget::mouseMoveEvent(event);
}

void TagGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragging) {
        // Read before endDrag zeroes it; afterwards the moved row becomes current, in the current
        // column or else the first.
        const int row = m_dragRow;
        const int place = dropPlaceAt(event->position().toPoint().y());
        endDrag();
        moveRowToPlace(row, place);
        setCurrentCell(row - 1, currentColumn() < 0 ? 0 : currentColumn());
        event->accept();
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    // A click needs a left release over the same cell as the press.
    const bool click = event->button() == Qt::LeftButton && index.isValid()
        && index.row() + 1 == m_pressRow && index.column() == m_pressCol;
    const int row = m_pressRow, col = m_pressCol;
    // The press state is cleared before the base handler and the signal run, so a handler that
    // starts new mouse work begins from a clean state.
    endDrag();
    m_pressRow = 0;
    m_pressCol = -1;
    QTableWidget::mouseReleaseEvent(event);
    if (click)
        emit cellClick(col, row);
}

void TagGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        QTableWidget::mouseDoubleClickEvent(event);
    // The second release of a double click is no click of its own.
    m_pressRow = 0;
    m_pressCol = -1;
    m_dragRow = 0;
    // Emitted even below the last row, where the base handler was skipped.
    if (event->button() == Qt::LeftButton)
        emit gridDoubleClicked();
    event->accept();
}

bool TagGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit gridDoubleClicked();
        // Consumed, so the header does nothing else with the double click.
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

void TagGrid::paintEvent(QPaintEvent *event)
{
    QTableWidget::paintEvent(event);
    if (!m_dragging || m_dropPlace < 1)
        return;
    // A line where the dragged row will land.
    const int row = rowAtPlace(m_dropPlace) - 1;
    // The line goes on the bottom edge of the target row when the drop is below the row's own
    // place, and on its top edge otherwise. For example, dragging the row at place 2 to place 5
    // draws under the row shown at place 5.
    const bool below = m_dropPlace > placeOfRow(m_dragRow);
    const int y = rowViewportPosition(row) + (below ? rowHeight(row) - 1 : 0);
    QPainter p(viewport());
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.drawLine(0, y, viewport()->width(), y);
}

void TagGrid::endDrag()
{
    // The cursor is reset and the drop line repainted away only if a drag had begun.
    if (m_dragging) {
        viewport()->unsetCursor();
        viewport()->update();
    }
    m_dragging = false;
    m_dragRow = 0;
    m_dropPlace = 0;
}
