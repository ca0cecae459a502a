#include "tags/tvarit.h"

#include "app/appwindows.h"
#include "app/editorops.h"
#include "app/tmainform.h"
#include "controls/named.h"
#include "tags/colournames.h"
#include "tags/tagtoolbar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

QPalette menuPalette(QPalette p)
{
    const QPalette menu = QApplication::palette("QMenu");
    p.setColor(QPalette::Base, menu.color(QPalette::Window));
    p.setColor(QPalette::Text, menu.color(QPalette::WindowText));
    return p;
}

// A small swatch beside each name, so the list shows what the name looks like.
QIcon swatch(const QColor &colour)
{
    QPixmap pm(12, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(colour);
    p.drawRect(0, 0, 11, 11);
    return QIcon(pm);
}

} // namespace

TVarit::TVarit(AppWindows &windows)
    : QDialog(nullptr, Qt::Popup | Qt::FramelessWindowHint)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("TVarit"));
    setFixedSize(155, 172);

    ListView1 = named(new QListWidget(this), "ListView1");
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setMouseTracking(true);
    ListView1->viewport()->setMouseTracking(true);
    ListView1->setUniformItemSizes(true);
    ListView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView1->setIconSize(QSize(12, 12));
    ListView1->setPalette(menuPalette(ListView1->palette()));
    QFont f = ListView1->font();
    f.setPixelSize(11);
    ListView1->setFont(f);
    for (const ColourName &c : ColourNames::all()) {
        auto *item = new QListWidgetItem(swatch(c.colour()), c.name, ListView1);
        item->setToolTip(QStringLiteral("Lisää väri: ") + c.name);
    }
    ListView1->viewport()->installEventFilter(this);
    ListView1->installEventFilter(this);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(ListView1);
}

QString TVarit::selectedName() const
{
    const QList<QListWidgetItem *> items = ListView1->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

void TVarit::ListView1MouseMove(const QPoint &pos)
{
    if (QListWidgetItem *item = ListView1->itemAt(pos))
        ListView1->setCurrentItem(item);
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    const QString text = QStringLiteral("Lisää väri: ") + name;
    m_windows.MainForm->StatusPanel0->setText(text);
    ListView1->setToolTip(text);
}

void TVarit::ListView1Click()
{
    const QString name = selectedName();
    TagToolbar *bar = m_windows.TagBar;
    if (!name.isEmpty()) {
        hide();
        if (bar)
            bar->Label147->setText(name);
    }
    // With nothing selected the button repeats the last colour.
    if (bar)
        bar->ToolButton66Click();
    m_windows.MainForm->editor().SetFocus();
}

bool TVarit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ListView1->viewport()) {
        if (event->type() == QEvent::MouseMove)
            ListView1MouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
        else if (event->type() == QEvent::MouseButtonRelease
                 && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            ListView1Click();
    } else if (watched == ListView1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            ListView1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
