/*
 * Fills an insert dialog's bottom panel with its three buttons and centres a dialog on its screen.
 * The buttons are returned through the reference parameters so the caller can connect them.
 */
#include "tags/dialogbar.h"

#include "controls/named.h"
#include "controls/resources.h"
#include "controls/tenhpanel.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>

void DialogBar::addButtons(TEnhPanel *bar, QPushButton *&clear, QPushButton *&add,
                           QPushButton *&close, const char *addIcon)
{
    auto button = [bar](const char *name, const char *icon, const QString &caption,
                        const QString &hint) {
        auto *b = named(new QPushButton(appIcon(icon), caption, bar), name);
        b->setToolTip(hint);
        b->setStatusTip(hint);
        // With auto-default off on all three, only "Lisää" below is default, so Enter adds instead
        // of clearing or closing.
        b->setAutoDefault(false);
        return b;
    };
    clear = button("BitBtn3", "clear", QStringLiteral("&Tyhjennä"), QStringLiteral("Tyhjennä kentät"));
    add = button("BitBtn2", addIcon, QStringLiteral("&Lisää"), QStringLiteral("Lisää tiedot dokumenttiin"));
    close = button("BitBtn1", "close", QStringLiteral("&Sulje"), QStringLiteral("Sulje"));
    add->setDefault(true);
    // The bar must already carry a horizontal box layout; the cast is not checked.
    auto *row = static_cast<QHBoxLayout *>(bar->layout());
    row->addWidget(clear);
    row->addWidget(add);
    row->addWidget(close);
    // The stretch after the buttons keeps them packed to the left.
    row->addStretch(1);
}

void DialogBar::centre(QDialog *dialog)
{
    // A dialog with no screen stays where it is.
    if (const QScreen *s = dialog->screen()) {
        // Centring the frame rather than the client area puts the title bar into the reckoning;
        // the available geometry leaves out areas the desktop reserves, such as a task bar.
        QRect frame = dialog->frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        dialog->move(frame.topLeft());
    }
}
