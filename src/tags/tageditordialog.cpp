/*
 * Base of the tag editor dialogs: beneath a group box the subclass supplies, it lays out a
 * read-only log and a save, open and close bar, shows the caret position of a field in Label1, and
 * writes edited tags into the settings file. storeTag sets a tag's two lines, and saveAndClose
 * saves the file and closes the dialog only when saving succeeds.
 */
#include "tags/tageditordialog.h"

#include "base/integertext.h"
#include "controls/named.h"
#include "controls/resources.h"
#include "controls/tenhpanel.h"
#include "host/prompts.h"
#include "settings/settingsmodel.h"
#include "tags/dialogbar.h"
#include "tags/tagbarbuttons.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

TagEditorDialog::TagEditorDialog(Host &host, Prompts &prompts, SettingsModel &settings,
                                 const char *name)
    : QDialog(nullptr, Qt::Tool)
    , m_host(host)
    , m_prompts(prompts)
    , m_settings(settings)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QStringLiteral("Tagieditori"));
    setModal(true);

    m_layout = new QVBoxLayout(this);
    // No side margins, so the button bar reaches both edges; the body adds its own 8-pixel
    // margins.
    m_layout->setContentsMargins(0, 6, 0, 0);
    m_layout->setSpacing(4);
}

QPlainTextEdit *TagEditorDialog::addLogAndButtons(const char *memoName)
{
    Label1 = named(new QLabel(QStringLiteral("Kursorin paikka:"), this), "Label1");
    auto *memo = named(new QPlainTextEdit(this), memoName);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(8, 0, 8, 4);
    // GroupBox1 must already have been created by the subclass before this call, since it goes at
    // the top of the body.
    body->addWidget(GroupBox1);
    body->addWidget(Label1);
    body->addWidget(memo, 1);
    m_layout->addLayout(body, 1);

    EnhPanel1 = TEnhPanel::buttonBar(this, "EnhPanel1");
    // The cast needs the layout that TEnhPanel::buttonBar makes to be a QHBoxLayout.
    auto *bar = static_cast<QHBoxLayout *>(EnhPanel1->layout());
    SpeedButton8 = TagBarButtons::make(EnhPanel1, "SpeedButton8", appIcon("save"),
                                       QStringLiteral("Tallenna nykyiset tagit"));
    SpeedButton5 = TagBarButtons::make(EnhPanel1, "SpeedButton5", appIcon("open"),
                                       QStringLiteral("Avaa talletetut tagit"));
    SpeedButton9 = TagBarButtons::make(EnhPanel1, "SpeedButton9", appIcon("exit"),
                                       QStringLiteral("Sulje"));
    bar->addWidget(SpeedButton8);
    bar->addWidget(SpeedButton5);
    bar->addWidget(SpeedButton9);
    bar->addStretch(1);
    m_layout->addWidget(EnhPanel1);

    connect(SpeedButton5, &QToolButton::clicked, this, &TagEditorDialog::SpeedButton5Click);
    connect(SpeedButton8, &QToolButton::clicked, this, &TagEditorDialog::SpeedButton8Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &TagEditorDialog::SpeedButton9Click);
    return memo;
}

SettingsFile &TagEditorDialog::settings() const
{
    return m_settings.file();
}

void TagEditorDialog::showCaret(QLineEdit *field)
{
    Label1->setText(QStringLiteral("Kursorin paikka:%1").arg(field->cursorPosition()));
}

void TagEditorDialog::activate(QLineEdit *field, QLineEdit *position)
{
    // When the stored position does not parse as an integer, the caret is left where it is, but
    // the label and focus are still updated.
    if (const auto pos = IntegerText::parse(position->text()))
        field->setCursorPosition(*pos);
    showCaret(field);
    field->setFocus();
}

void TagEditorDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The dialog is centred on its first show only, so once the user moves it, it stays there when
    // shown again.
    if (!m_centred) {
        DialogBar::centre(this);
        m_centred = true;
    }
}

void TagEditorDialog::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // After the dialog's own focus handling, which would select the whole field.
    if (visible)
        FormActivate();
}

bool TagEditorDialog::storeTag(int textLine, const QString &text, int backCount)
{
    SettingsFile &s = settings();
    // Both the tag line and the count line after it must exist: with textLine 40 the file needs at
    // least 42 lines; with 41 lines it shows the error naming row 41 and writes neither line.
    if (s.lineCount() <= textLine + 1) {
        m_prompts.error(this, QStringLiteral("Asetuksissa ei ole riviä %1, joten tagia ei "
                                             "tallennettu. Palauta oletusasetukset.")
                                  .arg(textLine + 1));
        return false;
    }
    s.setLine(textLine, text);
    s.setLine(textLine + 1, QString::number(backCount));
    return true;
}

void TagEditorDialog::saveAndClose()
{
    QString error;
    // On a failed save the error is shown and the dialog stays open.
    if (!settings().save(&error)) {
        m_prompts.error(this, error);
        return;
    }
    accept();
}

void TagEditorDialog::SpeedButton9Click()
{
    // Closes without saving the settings file.
    reject();
}
