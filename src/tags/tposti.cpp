#include "tags/tposti.h"

#include "app/appwindows.h"
#include "app/tmainform.h"
#include "controls/named.h"
#include "controls/tenhpanel.h"
#include "tags/dialogbar.h"
#include "tags/inserttexts.h"
#include "tags/snippets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TPosti::TPosti(AppWindows &windows)
    : QDialog(nullptr, Qt::Tool)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("TPosti"));
    setWindowTitle(QStringLiteral("Sähköpostin lisäys"));
    setModal(true);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);
    auto field = [&](QLabel *&label, QLineEdit *&edit, const char *labelName,
                     const char *editName, const QString &caption, const QString &text) {
        edit = named(new QLineEdit(text, this), editName);
        edit->setCursorPosition(0);
        label = named(new QLabel(caption, this), labelName);
        label->setBuddy(edit);
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
    };
    field(Label1, Edit1, "Label1", "Edit1", QStringLiteral("Osoite:"),
          QString(Snippets::SampleEmail));
    field(Label2, Edit2, "Label2", "Edit2", QStringLiteral("Aihe:"),
          QStringLiteral("Syksyn toivotus"));
    field(Label4, Edit4, "Label4", "Edit4", QStringLiteral("Tilapalkki:"),
          QStringLiteral("Syksyjä vaan"));
    field(Label3, Edit3, "Label3", "Edit3", QStringLiteral("Kuvaus:"),
          QStringLiteral("Hauskaa syksyä!"));
    grid->setRowStretch(grid->rowCount(), 1);

    EnhPanel1 = TEnhPanel::buttonBar(this, "EnhPanel1");
    DialogBar::addButtons(EnhPanel1, BitBtn3, BitBtn2, BitBtn1, "email");

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addLayout(grid, 1);
    v->addWidget(EnhPanel1);

    resize(400, 190);
    setMinimumSize(minimumSizeHint().expandedTo(QSize(320, 0)));

    connect(BitBtn1, &QPushButton::clicked, this, &TPosti::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TPosti::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TPosti::BitBtn3Click);
}

void TPosti::BitBtn1Click()
{
    reject();
}

void TPosti::BitBtn2Click()
{
    m_windows.MainForm->editor().setSelText(
        InsertTexts::mailLink(Edit1->text(), Edit2->text(), Edit4->text(), Edit3->text()));
    accept();
}

void TPosti::BitBtn3Click()
{
    for (QLineEdit *e : {Edit1, Edit2, Edit4, Edit3})
        e->clear();
}

void TPosti::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_centred) {
        DialogBar::centre(this);
        m_centred = true;
    }
}
