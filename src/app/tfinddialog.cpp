/*
 * Builds the non-modal find and replace dialogs. Each turns its button clicks into signals that
 * carry the field texts and leaves the search itself to whoever listens. Each keeps its action
 * buttons disabled while the find field is empty.
 */
#include "app/tfinddialog.h"

#include "controls/named.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = named(new QPushButton(caption, parent), name);
    // With autoDefault off, a button does not take Enter just by having focus, so only the button
    // marked default answers Enter.
    b->setAutoDefault(false);
    return b;
}

// The lambda copies the field pointer and the button list. It runs on every text change and once
// right away, so the buttons start disabled while the field is empty. Because the field is the
// connection's context, the connection ends with the field.
void enableWithText(QLineEdit *field, const QList<QPushButton *> &buttons)
{
    auto update = [field, buttons] {
        for (QPushButton *b : buttons)
            b->setEnabled(!field->text().isEmpty());
    };
    QObject::connect(field, &QLineEdit::textChanged, field, update);
    update();
}

} // namespace

TFindDialog::TFindDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FindDialog2"));
    setWindowTitle(QStringLiteral("Etsi"));
    // Non-modal, so the editor stays usable while the dialog is open.
    setModal(false);
    FindText = named(new QLineEdit(this), "FindText");
    FindText->setMinimumWidth(240);
    FindButton = button(this, "FindButton", QStringLiteral("&Etsi seuraava"));
    FindButton->setDefault(true);
    auto *cancel = button(this, "CancelButton", QStringLiteral("Peruuta"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("E&tsittävä:"), FindText);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(FindButton);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    auto *h = new QHBoxLayout(this);
    h->addLayout(form, 1);
    h->addLayout(buttons);
    enableWithText(FindText, {FindButton});
    // Enter reaches the default button by itself; a second route would search twice.
    connect(FindButton, &QPushButton::clicked, this, [this] { emit findNext(FindText->text()); });
    // Cancel only closes the dialog; no signal is sent.
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
}

TReplaceDialog::TReplaceDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ReplaceDialog1"));
    setWindowTitle(QStringLiteral("Etsi ja korvaa"));
    setModal(false);
    FindText = named(new QLineEdit(this), "FindText");
    ReplaceText = named(new QLineEdit(this), "ReplaceText");
    FindText->setMinimumWidth(240);
    FindButton = button(this, "FindButton", QStringLiteral("&Etsi seuraava"));
    ReplaceButton = button(this, "ReplaceButton", QStringLiteral("&Korvaa"));
    ReplaceAllButton = button(this, "ReplaceAllButton", QStringLiteral("Korvaa k&aikki"));
    // Find stays the default here too, so Enter searches rather than replaces.
    FindButton->setDefault(true);
    auto *cancel = button(this, "CancelButton", QStringLiteral("Peruuta"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("E&tsittävä:"), FindText);
    form->addRow(QStringLiteral("K&orvaava:"), ReplaceText);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(FindButton);
    buttons->addWidget(ReplaceButton);
    buttons->addWidget(ReplaceAllButton);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    auto *h = new QHBoxLayout(this);
    h->addLayout(form, 1);
    h->addLayout(buttons);
    // Only the find text enables the buttons. The replace field may be empty and is sent as it is.
    enableWithText(FindText, {FindButton, ReplaceButton, ReplaceAllButton});
    connect(FindButton, &QPushButton::clicked, this, [this] { emit findNext(FindText->text()); });
    connect(ReplaceButton, &QPushButton::clicked, this,
            [this] { emit replace(FindText->text(), ReplaceText->text()); });
    connect(ReplaceAllButton, &QPushButton::clicked, this,
            [this] { emit replaceAll(FindText->text(), ReplaceText->text()); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
}
