/*
 * Builds the page wizard's links page: five grid rows, each with a "Linkki n:" description field
 * and a "Linkin osoite:" address field. The inherited Button2 is relabelled to build the site. The
 * loop stores the fields in Edit1 to Edit10, and description() and address() map a link number to
 * them. Every time the page is shown, showEvent() runs FormShow(), which emits shown().
 */
#include "wizards/tsivuvelho_sivu5.h"

#include "controls/named.h"
#include "controls/resources.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TSivuvelho_sivu5::TSivuvelho_sivu5(QWidget *parent)
    : PageWizardWindow("TSivuvelho_sivu5", QStringLiteral("Ohjattu sivun luominen: Linkit"),
                       {QStringLiteral("Kirjoita haluamasi linkki vasemmalla olevaan ja sen osoite oikealla olevaan kenttään. Jos olet "),
                        QStringLiteral("valinnut kehyksellisen sivun luomisen, nämä linkit ilmestyvät linkit-sivulle. Jos taas ole valinnut "),
                        QStringLiteral("kehyksettömän sivun luomisen, nämä linkit tulevat pääsivusi alaosaan.")},
                       parent)
{
    // Button2 belongs to PageWizardWindow; only its text, icon and tips change here.
    Button2->setText(QStringLiteral("&Rakenna sivu"));
    Button2->setIcon(appIcon("wizard"));
    Button2->setToolTip(QStringLiteral("Rakenna sivu"));
    Button2->setStatusTip(QStringLiteral("Rakenna sivu"));

    GroupBox1 = named(new QGroupBox(QStringLiteral("Linkkien nimet/osoitteet"), this), "GroupBox1");
    auto *grid = new QGridLayout(GroupBox1);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    // Stretch factors 2 and 3 make the address column wider than the description column.
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 3);
    // Pointers to the member pointers, so the loop can set Edit1 to Edit10 in order.
    QLineEdit **fields[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10};
    for (int link = 0; link < 5; ++link) {
        // n is the number of the row's first label and field. Link 0 gives Label1/Edit1 and
        // Label2/Edit2, and link 4 gives Edit9 and Edit10.
        const int n = 2 * link + 1;
        auto *name = named(new QLabel(QStringLiteral("Linkki %1:").arg(link + 1), GroupBox1),
                           qPrintable(QStringLiteral("Label%1").arg(n)));
        auto *desc = named(new QLineEdit(GroupBox1), qPrintable(QStringLiteral("Edit%1").arg(n)));
        desc->setToolTip(QStringLiteral("Kirjoita linkin selite"));
        auto *addrLabel = named(new QLabel(QStringLiteral("Linkin osoite:"), GroupBox1),
                                qPrintable(QStringLiteral("Label%1").arg(n + 1)));
        auto *addr = named(new QLineEdit(GroupBox1), qPrintable(QStringLiteral("Edit%1").arg(n + 1)));
        addr->setToolTip(QStringLiteral("Kirjoita linkki"));
        for (QLineEdit *e : {desc, addr})
            e->setStatusTip(e->toolTip());
        name->setBuddy(desc);
        addrLabel->setBuddy(addr);
        grid->addWidget(name, link, 0);
        grid->addWidget(desc, link, 1);
        grid->addWidget(addrLabel, link, 2);
        grid->addWidget(addr, link, 3);
        *fields[2 * link] = desc;
        *fields[2 * link + 1] = addr;
    }
    // An example to start from; the scheme is added when the page is built.
    Edit1->setText(QStringLiteral("Tässä on esimerkki:"));
    Edit2->setText(QStringLiteral("www.example.com"));

    content()->addWidget(GroupBox1);
    content()->addStretch(1);
}

QLineEdit *TSivuvelho_sivu5::description(int link) const
{
    // link must be 0 to 4: the array holds only five entries, and the index is not checked.
    QLineEdit *const fields[] = {Edit1, Edit3, Edit5, Edit7, Edit9};
    return fields[link];
}

QLineEdit *TSivuvelho_sivu5::address(int link) const
{
    QLineEdit *const fields[] = {Edit2, Edit4, Edit6, Edit8, Edit10};
    return fields[link];
}

void TSivuvelho_sivu5::showEvent(QShowEvent *event)
{
    // The base handler runs first. FormShow() then emits shown() on every show, including each
    // return to the page.
    PageWizardWindow::showEvent(event);
    FormShow();
}

void TSivuvelho_sivu5::FormShow()
{
    emit shown();
}
