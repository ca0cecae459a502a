/*
 * The pages page of the page wizard: a grid of five rows, each a check box, a name field and a
 * description, built by one lambda that also names the widgets CheckBoxN, EditN and LabelN after
 * their row number. The first two rows, main page and links, are checked and disabled so they
 * cannot be changed. The last three are the own pages, reached by index through ownPage and
 * ownName.
 */
#include "wizards/tsivuvelho_sivu2.h"

#include "controls/named.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

TSivuvelho_sivu2::TSivuvelho_sivu2(QWidget *parent)
    : PageWizardWindow("TSivuvelho_sivu2", QStringLiteral("Ohjattu sivun luominen: Sivut"),
                       {QStringLiteral("Tässä osiossa voit valita mitä sivuja haluat pääsivusi alle luoda. Pakollisia sivuja ovat vain "),
                        QStringLiteral("pääsivu ja linkit-alasivu. Oma - sivujen tekstikenttiin voit kirjoittaa alasivuillesi haluamasi nimet.")},
                       parent)
{
    GroupBox1 = named(new QGroupBox(QStringLiteral("Sivuvelholla luotavat sivut"), this), "GroupBox1");
    auto *grid = new QGridLayout(GroupBox1);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    // The name column gets a third of the spare width and the description column two thirds, while
    // the check box column keeps its natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 2);
    // The row number n gives both the object names' suffix and grid row n − 1; the pointer
    // references let the lambda fill the member fields.
    auto row = [&](QCheckBox *&check, QLineEdit *&edit, QLabel *&label, int n,
                   const QString &caption, const QString &name, const QString &description) {
        check = named(new QCheckBox(caption, GroupBox1), qPrintable(QStringLiteral("CheckBox%1").arg(n)));
        edit = named(new QLineEdit(name, GroupBox1), qPrintable(QStringLiteral("Edit%1").arg(n)));
        label = named(new QLabel(description, GroupBox1), qPrintable(QStringLiteral("Label%1").arg(n)));
        grid->addWidget(check, n - 1, 0);
        grid->addWidget(edit, n - 1, 1);
        grid->addWidget(label, n - 1, 2);
    };
    row(CheckBox1, Edit1, Label1, 1, QStringLiteral("Pääsivu"), QStringLiteral("Main"),
        QStringLiteral("Pääsivu jonka alle alasivut luodaan"));
    row(CheckBox2, Edit2, Label2, 2, QStringLiteral("Linkit"), QStringLiteral("Links"),
        QStringLiteral("Linkit - alasivu"));
    row(CheckBox3, Edit3, Label3, 3, QStringLiteral("Oma1"), QStringLiteral("Oma1"),
        QStringLiteral("Käyttäjän alasivu1"));
    row(CheckBox4, Edit4, Label4, 4, QStringLiteral("Oma2"), QStringLiteral("Oma2"),
        QStringLiteral("Käyttäjän alasivu2"));
    row(CheckBox5, Edit5, Label5, 5, QStringLiteral("Oma3"), QStringLiteral("Oma3"),
        QStringLiteral("Käyttäjän alasivu3"));
    // The main page and the links page are always made, under these names.
    for (QWidget *w : {static_cast<QWidget *>(CheckBox1), static_cast<QWidget *>(CheckBox2),
                       static_cast<QWidget *>(Edit1), static_cast<QWidget *>(Edit2)})
        w->setEnabled(false);
    // Disabling does not clear a check, so both boxes read as checked.
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(true);
    // Only the three own-page names get a hint, as the first two fields are disabled.
    for (QLineEdit *e : {Edit3, Edit4, Edit5}) {
        e->setToolTip(QStringLiteral("Kirjoita tähän sivun nimi"));
        e->setStatusTip(e->toolTip());
    }

    content()->addWidget(GroupBox1);
    content()->addStretch(1);
}

QCheckBox *TSivuvelho_sivu2::ownPage(int i) const
{
    // i must be 0, 1 or 2, as it indexes a three-element array with no check; 0 is Oma1, that is
    // CheckBox3.
    QCheckBox *const boxes[] = {CheckBox3, CheckBox4, CheckBox5};
    return boxes[i];
}

QLineEdit *TSivuvelho_sivu2::ownName(int i) const
{
    // The same indexing as ownPage: 0 to 2 give Edit3 to Edit5.
    QLineEdit *const names[] = {Edit3, Edit4, Edit5};
    return names[i];
}
