/*
 * Base of the insert dialogs: a modal tool window whose subclasses add labelled line edits with
 * makeField and then call addButtonBar once to stack the fields above the shared button bar.
 * "Sulje" rejects, "Tyhjennä" empties every field made through makeField, and "Lisää" is connected
 * for the subclass to handle. The dialog is centred on its first showing only.
 */
#include "tags/insertdialog.h"

#include "controls/named.h"
#include "controls/tenhpanel.h"
#include "tags/dialogbar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

InsertDialog::InsertDialog(Host &host, Prompts &prompts, const char *name, const QString &title)
    : QDialog(nullptr, Qt::Tool)
    , m_host(host)
    , m_prompts(prompts)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(title);
    setModal(true);
}

void InsertDialog::makeField(QLabel *&label, QLineEdit *&edit, const char *labelName,
                             const char *editName, const QString &caption, const QString &text)
{
    edit = named(new QLineEdit(text, this), editName);
    // A long preset text shows its beginning rather than its end.
    edit->setCursorPosition(0);
    label = named(new QLabel(caption, this), labelName);
    // The buddy lets the label's "&" mnemonic put focus into the edit.
    label->setBuddy(edit);
    // Only edits made here are in the list that "Tyhjennä" empties.
    m_fields.append(edit);
}

void InsertDialog::addButtonBar(QLayout *fields, const char *addIcon)
{
    EnhPanel1 = TEnhPanel::buttonBar(this, "EnhPanel1");
    DialogBar::addButtons(EnhPanel1, BitBtn3, BitBtn2, BitBtn1, addIcon);

    // This becomes the dialog's only layout, so addButtonBar may be called once per dialog; the
    // fields layout must be complete before the call.
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    // The fields take any extra height; the button bar keeps its own height at the bottom.
    v->addLayout(fields, 1);
    v->addWidget(EnhPanel1);

    connect(BitBtn1, &QPushButton::clicked, this, &InsertDialog::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &InsertDialog::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &InsertDialog::BitBtn3Click);
}

void InsertDialog::BitBtn1Click()
{
    reject();
}

void InsertDialog::BitBtn3Click()
{
    for (QLineEdit *e : m_fields)
        e->clear();
}

void InsertDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centring happens only on the first showing, after the base class has handled the show, so a
    // dialog the user has moved stays where it was when shown again.
    if (!m_centred) {
        DialogBar::centre(this);
        m_centred = true;
    }
}
