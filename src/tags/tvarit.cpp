#include "tags/tvarit.h"

#include "app/appwindows.h"
#include "host/editorops.h"
#include "app/tmainform.h"
#include "tags/colournames.h"
#include "tags/tagtoolbar.h"
#include "controls/resources.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>

TVarit::TVarit(AppWindows &windows)
    : PickerPopup(windows, "TVarit", QSize(155, 172), 11)
{
    ListView1->setIconSize(QSize(12, 12));
    for (const ColourName &c : ColourNames::all()) {
        auto *item = new QListWidgetItem(colourSwatch(c.colour()), c.name, ListView1);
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
