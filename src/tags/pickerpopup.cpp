/*
 * Provides the shared base of the tag bar's list popups: a frameless Qt::Popup dialog filled by
 * one list, whose subclasses supply ListView1MouseMove and ListView1Click. One event filter
 * watches two objects: the list's viewport for mouse moves and left-button releases, and the list
 * itself for key presses. Subclasses answer those calls with selectItemAt, selectedText and
 * showHint.
 */
#include "tags/pickerpopup.h"

#include "host/host.h"
#include "controls/named.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// The list takes the colours of a menu.
QPalette menuPalette(QPalette p)
{
    // Base and Text are the colours a list paints its items with. Taking them from the menu's
    // Window and WindowText makes the list look like a menu.
    const QPalette menu = QApplication::palette("QMenu");
    p.setColor(QPalette::Base, menu.color(QPalette::Window));
    p.setColor(QPalette::Text, menu.color(QPalette::WindowText));
    return p;
}

} // namespace

PickerPopup::PickerPopup(Host &host, const char *name, QSize size, int fontPixels)
    : QDialog(nullptr, Qt::Popup | Qt::FramelessWindowHint)
    , m_host(host)
{
    setObjectName(QString::fromLatin1(name));
    setFixedSize(size);

    ListView1 = named(new QListWidget(this), "ListView1");
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tracking on the viewport is what delivers MouseMove without a button held, so hovering
    // reaches ListView1MouseMove.
    ListView1->setMouseTracking(true);
    ListView1->viewport()->setMouseTracking(true);
    ListView1->setUniformItemSizes(true);
    ListView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView1->setPalette(menuPalette(ListView1->palette()));
    QFont f = ListView1->font();
    f.setPixelSize(fontPixels);
    ListView1->setFont(f);
    // Mouse events arrive at the viewport and key events at the list, hence two filters.
    ListView1->viewport()->installEventFilter(this);
    ListView1->installEventFilter(this);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(ListView1);
}

void PickerPopup::selectItemAt(const QPoint &pos)
{
    if (QListWidgetItem *item = ListView1->itemAt(pos))
        ListView1->setCurrentItem(item);
}

QString PickerPopup::selectedText() const
{
    const QList<QListWidgetItem *> items = ListView1->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

void PickerPopup::showHint(const QString &status, const QString &tip)
{
    m_host.showStatus(status);
    ListView1->setToolTip(tip);
}

bool PickerPopup::eventFilter(QObject *watched, QEvent *event)
{
    // Mouse events are not consumed; after ListView1Click the release still reaches the list.
    if (watched == ListView1->viewport()) {
        if (event->type() == QEvent::MouseMove)
            ListView1MouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
        else if (event->type() == QEvent::MouseButtonRelease
                 && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            ListView1Click();
    } else if (watched == ListView1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // These keys are consumed so that the list does not also act on them. Other keys, arrows
        // included, pass on to the list.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            ListView1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
