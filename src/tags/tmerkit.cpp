/*
 * Provides the entity picker, a popup list laid out as a wrapping grid of character cells, one per
 * Entities entry. Hovering selects a cell and shows its hint. A click inserts that character's
 * entity into the editor, reports its caption and hides the popup.
 */
#include "tags/tmerkit.h"

#include "host/editorops.h"
#include "host/host.h"
#include "tags/entities.h"

#include <QListWidget>
#include <QPainter>
#include <QPixmap>

namespace {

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

TMerkit::TMerkit(Host &host)
    : PickerPopup(host, "TMerkit", QSize(150, 172), 13)
{
    ListView1->setFlow(QListView::LeftToRight);
    ListView1->setWrapping(true);
    ListView1->setResizeMode(QListView::Adjust);
    // Each item's size hint equals the grid cell, so the cells line up at 21 by 20 pixels.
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
}

QChar TMerkit::selectedCharacter() const
{
    const QString text = selectedText();
    return text.isEmpty() ? QChar() : text.at(0);
}

QString TMerkit::captionFor(QChar character)
{
    // For example, '&' gives "&&" and 'a' gives "a".
    return character == QLatin1Char('&') ? QStringLiteral("&&") : QString(character);
}

void TMerkit::ListView1MouseMove(const QPoint &pos)
{
    selectItemAt(pos);
    const QChar ch = selectedCharacter();
    // Moving over empty space between cells leaves the hint as it was.
    if (ch.isNull())
        return;
    showHint(QStringLiteral("Lisää merkki: ") + ch,
             QStringLiteral("Lisää merkin ") + ch + QStringLiteral(" entiteetti"));
}

void TMerkit::ListView1Click()
{
    EditorOps &editor = m_host.editor();
    const QChar ch = selectedCharacter();
    if (!ch.isNull()) {
        emit characterChosen(captionFor(ch));
        const QString entity = Entities::entityFor(ch);
        // An empty entity leaves the selection untouched, but the caption still changes and the
        // popup still hides.
        if (!entity.isEmpty())
            editor.setSelText(entity);
        hide();
    }
    // Focus returns to the editor even when nothing was selected.
    editor.SetFocus();
}
