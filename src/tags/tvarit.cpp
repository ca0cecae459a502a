/*
 * Fills the picker list with one item per entry of ColourNames::all(), each with a 12-pixel swatch
 * and a tooltip. Hovering selects the item under the pointer and shows its hint; a click hides the
 * popup when a name is selected, emits the name and gives focus back to the editor.
 */
#include "tags/tvarit.h"

#include "controls/resources.h"
#include "host/editorops.h"
#include "host/host.h"
#include "tags/colournames.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>

TVarit::TVarit(Host &host)
    : PickerPopup(host, "TVarit", QSize(155, 172), 11)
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
    // Over no item nothing is selected, so no hint is shown.
    if (name.isEmpty())
        return;
    const QString text = QStringLiteral("Lisää väri: ") + name;
    showHint(text, text);
}

void TVarit::ListView1Click()
{
    const QString name = selectedName();
    if (!name.isEmpty())
        hide();
    // With nothing selected the tag bar's button repeats the last colour.
    emit colourChosen(name);
    // Focus goes back to the editor whether or not a name was chosen.
    m_host.editor().SetFocus();
}
