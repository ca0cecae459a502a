#include "tags/tvarit.h"

#include "app/appwindows.h"
#include "app/editorops.h"
#include "app/tmainform.h"
#include "tags/colournames.h"
#include "tags/tagtoolbar.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>

namespace {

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
    : PickerPopup(windows, "TVarit", QSize(155, 172), 11)
{
    ListView1->setIconSize(QSize(12, 12));
    for (const ColourName &c : ColourNames::all()) {
        auto *item = new QListWidgetItem(swatch(c.colour()), c.name, ListView1);
        item->setToolTip(QStringLiteral("Lisää väri: ") + c.name);
    }
}

QString TVarit::selectedName() const
{
    return selectedText();
}

void TVarit::ListView1MouseMove(const QPoint &pos)
{
    selectItemAt(pos);
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    const QString text = QStringLiteral("Lisää väri: ") + name;
    showHint(text, text);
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
