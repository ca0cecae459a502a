/*
 * Builds the modal about dialog: a banner picture, the product name in bold at a larger size, a
 * wrapped description, and an OK button that accepts. These are stacked vertically at one fixed
 * size.
 */
#include "app/taboutbox.h"

#include "controls/artwork.h"
#include "controls/named.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("Tietoja"));
    setModal(true);
    auto *picture = new QLabel(this);
    picture->setPixmap(Artwork::banner(400, 150));
    auto *name = named(new QLabel(QStringLiteral("<b>Zentrel light v2.0</b>"), this), "ProductName");
    QFont f = name->font();
    // The name is set four points larger than the label's own font.
    f.setPointSize(f.pointSize() + 4);
    name->setFont(f);
    auto *text = new QLabel(
        QStringLiteral("HTML-editori omien kotisivujen tekijöille.\n\n"
                       "Kirjoita sivujesi lähdekoodi itse: editori värittää tagit, "
                       "kommentit ja merkkikoodit, lisää valmiit tagit ja pohjat yhdellä "
                       "komennolla ja näyttää sivun esikatselussa."),
        this);
    text->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(name);
    layout->addWidget(text);
    layout->addWidget(buttons);
    // Fixed at the size of its contents: taller, they would drift apart over empty space.
    const int width = 424;
    // The description wraps, so the layout's height can depend on its width. When it does, the
    // height is taken for exactly 424 pixels; otherwise the size hint's height is used.
    setFixedSize(width, layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                    : layout->totalSizeHint().height());
}
