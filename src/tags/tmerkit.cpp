#include "tags/tmerkit.h"

#include "app/appwindows.h"
#include "app/editorops.h"
#include "app/tmainform.h"
#include "controls/named.h"
#include "tags/captionpanel.h"
#include "tags/entities.h"
#include "tags/tagtoolbar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QMenu>
#include <QVBoxLayout>

namespace {

// The list takes the colours of a menu.
QPalette menuPalette(QPalette p)
{
    const QPalette menu = QApplication::palette("QMenu");
    p.setColor(QPalette::Base, menu.color(QPalette::Window));
    p.setColor(QPalette::Text, menu.color(QPalette::WindowText));
    return p;
}

// The space has no glyph of its own; a faint mark keeps its cell from looking empty.
QIcon spaceMark()
{
    QPixmap pm(17, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.drawLine(5, 9, 5, 12);
    p.drawLine(5, 12, 13, 12);
    p.drawLine(13, 12, 13, 9);
    return QIcon(pm);
}

} // namespace

TMerkit::TMerkit(AppWindows &windows)
    : QDialog(nullptr, Qt::Popup | Qt::FramelessWindowHint)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("TMerkit"));
    setFixedSize(150, 172);

    ListView1 = named(new QListWidget(this), "ListView1");
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setMouseTracking(true);
    ListView1->viewport()->setMouseTracking(true);
    ListView1->setFlow(QListView::LeftToRight);
    ListView1->setWrapping(true);
    ListView1->setResizeMode(QListView::Adjust);
    ListView1->setUniformItemSizes(true);
    ListView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView1->setPalette(menuPalette(ListView1->palette()));
    QFont f = ListView1->font();
    f.setPixelSize(13);
    ListView1->setFont(f);
    ListView1->setGridSize(QSize(21, 20));
    ListView1->setIconSize(QSize(17, 14));
    for (const EntityEntry &e : Entities::all()) {
        auto *item = new QListWidgetItem(QString(e.character), ListView1);
        item->setTextAlignment(Qt::AlignCenter);
        item->setSizeHint(ListView1->gridSize());
        if (e.character == QLatin1Char(' '))
            item->setIcon(spaceMark());
        item->setToolTip(QStringLiteral("Lisää merkin ") + e.character + QStringLiteral(" entiteetti"));
    }
    ListView1->viewport()->installEventFilter(this);
    ListView1->installEventFilter(this);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(ListView1);
}

QChar TMerkit::selectedCharacter() const
{
    const QList<QListWidgetItem *> items = ListView1->selectedItems();
    if (items.isEmpty() || items.first()->text().isEmpty())
        return QChar();
    return items.first()->text().at(0);
}

QString TMerkit::captionFor(QChar character)
{
    return character == QLatin1Char('&') ? QStringLiteral("&&") : QString(character);
}

void TMerkit::ListView1MouseMove(const QPoint &pos)
{
    if (QListWidgetItem *item = ListView1->itemAt(pos))
        ListView1->setCurrentItem(item);
    const QChar ch = selectedCharacter();
    if (ch.isNull())
        return;
    m_windows.MainForm->StatusPanel0->setText(QStringLiteral("Lisää merkki: ") + ch);
    ListView1->setToolTip(QStringLiteral("Lisää merkin ") + ch + QStringLiteral(" entiteetti"));
}

void TMerkit::ListView1Click()
{
    EditorOps editor = m_windows.MainForm->editor();
    const QChar ch = selectedCharacter();
    if (!ch.isNull()) {
        if (m_windows.TagBar)
            m_windows.TagBar->Panel18->setCaption(captionFor(ch));
        const QString entity = Entities::entityFor(ch);
        if (!entity.isEmpty())
            editor.setSelText(entity);
        hide();
    }
    editor.SetFocus();
}

bool TMerkit::eventFilter(QObject *watched, QEvent *event)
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
