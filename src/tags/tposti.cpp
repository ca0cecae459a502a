/*
 * Builds the e-mail link dialog: four labelled fields in a two-column grid with sample texts, and
 * an insert action that replaces the editor's selection with the mail link built from them and
 * then closes.
 */
#include "tags/tposti.h"

#include "host/editorops.h"
#include "host/host.h"
#include "tags/inserttexts.h"
#include "tags/snippets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TPosti::TPosti(Host &host, Prompts &prompts)
    : InsertDialog(host, prompts, "TPosti", QStringLiteral("Sähköpostin lisäys"))
{
    auto *grid = new QGridLayout;
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);
    auto field = [&](QLabel *&label, QLineEdit *&edit, const char *labelName,
                     const char *editName, const QString &caption, const QString &text) {
        makeField(label, edit, labelName, editName, caption, text);
        // Each pair goes on the next row, with the label on the left and the field in the
        // stretching right column.
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
    };
    field(Label1, Edit1, "Label1", "Edit1", QStringLiteral("Osoite:"),
          QString(Snippets::SampleEmail));
    field(Label2, Edit2, "Label2", "Edit2", QStringLiteral("Aihe:"),
          QStringLiteral("Syksyn toivotus"));
    // The status-bar field is shown above the description, even though it is Edit4.
    field(Label4, Edit4, "Label4", "Edit4", QStringLiteral("Tilapalkki:"),
          QStringLiteral("Syksyjä vaan"));
    field(Label3, Edit3, "Label3", "Edit3", QStringLiteral("Kuvaus:"),
          QStringLiteral("Hauskaa syksyä!"));
    // A stretch row after the last field keeps the fields at the top when the dialog grows.
    grid->setRowStretch(grid->rowCount(), 1);

    addButtonBar(grid, "email");

    resize(400, 190);
    setMinimumSize(minimumSizeHint().expandedTo(QSize(320, 0)));
}

void TPosti::BitBtn2Click()
{
    // mailLink takes the status-bar text from Edit4 before the link text from Edit3.
    m_host.editor().setSelText(
        InsertTexts::mailLink(Edit1->text(), Edit2->text(), Edit4->text(), Edit3->text()));
    accept();
}
