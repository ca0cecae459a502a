/*
 * Builds the meta-information dialog on InsertDialog: four labelled fields stacked in a column
 * with sample texts, and a button bar whose insert action writes a META block built from the
 * fields into the editor.
 */
#include "tags/thakutiedot.h"

#include "host/editorops.h"
#include "host/host.h"
#include "host/prompts.h"
#include "tags/inserttexts.h"
#include "tags/snippets.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

THakutiedot::THakutiedot(Host &host, Prompts &prompts)
    : InsertDialog(host, prompts, "THakutiedot", QStringLiteral("Hakutietojen lisäys"))
{
    auto *body = new QVBoxLayout;
    body->setContentsMargins(10, 8, 10, 10);
    body->setSpacing(2);
    // Adds a label and its field to the column, with a six-pixel gap before every pair except the
    // first.
    auto field = [&](QLabel *&label, QLineEdit *&edit, const char *labelName,
                     const char *editName, const QString &caption, const QString &text) {
        makeField(label, edit, labelName, editName, caption, text);
        if (body->count())
            body->addSpacing(6);
        body->addWidget(label);
        body->addWidget(edit);
    };
    field(Label1, Edit1, "Label1", "Edit1", QStringLiteral("Sivun kuvaus:"),
          QStringLiteral("Maailman paras sivu!"));
    field(Label2, Edit2, "Label2", "Edit2", QStringLiteral("HTML-dokumentin tekijä:"),
          QStringLiteral("Erkki Esimerkki"));
    field(Label3, Edit3, "Label3", "Edit3", QStringLiteral("HTML-dokumentin nimi:"),
          QStringLiteral("Erkin kotisivu"));
    // Takes everything after the first space of the sample postal town.
    const QString town = QString(Snippets::SamplePostalTown).section(QLatin1Char(' '), 1);
    field(Label4, Edit4, "Label4", "Edit4", QStringLiteral("Hakusanat joilla haluat sivun löytyvän:"),
          QStringLiteral("Erkki Esimerkki, AMK, Ammattikorkeakoulu, ") + town
              + QStringLiteral(", priimus, hymypoika, mallioppilas"));
    body->addStretch(1);

    addButtonBar(body, "meta");

    // Wide enough for the sample keywords.
    resize(560, 250);
    // The minimum width is at least 360 pixels, while the height follows the layout's hint.
    setMinimumSize(minimumSizeHint().expandedTo(QSize(360, 0)));
}

// An empty document gets a message and the templates signal, and nothing is inserted. Otherwise
// the block goes in at metaPosition, and a negative position inserts nothing. In every case the
// caret returns to the start and the dialog closes.
void THakutiedot::BitBtn2Click()
{
    EditorOps &ed = m_host.editor();
    const QString text = ed.Text();
    if (text.isEmpty()) {
        m_prompts.message(this, QStringLiteral("Tyhjä dokumentti, lisää HTML-runko!"),
                                           QString(), Prompts::Icon::Information, Prompts::Ok);
        // The skeleton to start from is on that page.
        emit templatesWanted();
    } else {
        const int at = InsertTexts::metaPosition(text);
        if (at >= 0) {
            ed.setSelStart(at);
            // The field texts go in the order description, author, title, keywords.
            ed.setSelText(InsertTexts::metaBlock(
                {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text()}));
        }
    }
    ed.setSelStart(0);
    accept();
}
