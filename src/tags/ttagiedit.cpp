#include "tags/ttagiedit.h"

#include "app/appservices.h"
#include "app/appwindows.h"
#include "app/prompts.h"
#include "app/tmainform.h"
#include "controls/named.h"
#include "controls/resources.h"
#include "controls/tenhpanel.h"
#include "settings/integertext.h"
#include "settings/settingsfile.h"
#include "settings/tasetukset.h"
#include "tags/shortcuttags.h"
#include "tags/tagbarbuttons.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

TTagiedit::TTagiedit(AppWindows &windows)
    : QDialog(nullptr, Qt::Tool)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("TTagiedit"));
    setWindowTitle(QStringLiteral("Tagieditori"));
    setModal(true);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 6, 0, 0);
    v->setSpacing(4);

    GroupBox1 = named(new QGroupBox(QStringLiteral("Perustagi:"), this), "GroupBox1");
    auto *g = new QVBoxLayout(GroupBox1);
    Edit1 = named(new QLineEdit(GroupBox1), "Edit1");
    g->addWidget(Edit1);
    Edit2 = named(new QLineEdit(this), "Edit2");
    Edit2->hide();
    Label1 = named(new QLabel(QStringLiteral("Kursorin paikka:"), this), "Label1");
    Memo2 = named(new QPlainTextEdit(this), "Memo2");
    Memo2->setReadOnly(true);
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(8, 0, 8, 4);
    body->addWidget(GroupBox1);
    body->addWidget(Label1);
    body->addWidget(Memo2, 1);
    v->addLayout(body, 1);

    EnhPanel1 = TEnhPanel::buttonBar(this, "EnhPanel1");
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
    v->addWidget(EnhPanel1);

    resize(442, 184);
    setMinimumSize(minimumSizeHint().expandedTo(QSize(300, 160)));

    connect(Edit1, &QLineEdit::returnPressed, this, &TTagiedit::Edit1KeyDown);
    connect(Edit1, &QLineEdit::cursorPositionChanged, this, &TTagiedit::showCaret);
    connect(SpeedButton5, &QToolButton::clicked, this, &TTagiedit::SpeedButton5Click);
    connect(SpeedButton8, &QToolButton::clicked, this, &TTagiedit::SpeedButton8Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &TTagiedit::SpeedButton9Click);
    // Created after the settings dialog: every load of the settings refreshes the copy.
    if (windows.Asetukset)
        connect(windows.Asetukset, &TAsetukset::applied, this, &TTagiedit::refreshCopy);
}

SettingsFile &TTagiedit::settings() const
{
    return m_windows.Asetukset->workingCopy();
}

void TTagiedit::refreshCopy()
{
    m_copy = settings().lines();
}

void TTagiedit::showCaret()
{
    Label1->setText(QStringLiteral("Kursorin paikka:%1").arg(Edit1->cursorPosition()));
}

bool TTagiedit::loadRow(int r, const QString &text)
{
    GroupBox1->setTitle(QStringLiteral("Perustagi:%1").arg(r));
    Edit1->setText(text);
    m_row = r;
    const TagLibrary::Insertion tag = ShortcutTags::insertion(m_copy, r);
    if (!tag.backCount) {
        m_windows.services.prompts.error(m_windows.MainForm,
                                         IntegerText::invalidMessage(tag.backCountText));
        return false;
    }
    Edit2->setText(QString::number(text.size() - *tag.backCount));
    showCaret();
    return true;
}

void TTagiedit::FormActivate()
{
    if (const auto pos = IntegerText::parse(Edit2->text()))
        Edit1->setCursorPosition(*pos);
    showCaret();
    Edit1->setFocus();
}

void TTagiedit::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_centred) {
        if (const QScreen *s = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(s->availableGeometry().center());
            move(frame.topLeft());
        }
        m_centred = true;
    }
}

void TTagiedit::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // After the dialog's own focus handling, which would select the whole field.
    if (visible)
        FormActivate();
}

void TTagiedit::Edit1KeyDown()
{
    const QString text = Edit1->text();
    const int caret = Edit1->cursorPosition();
    // The text goes into the tag of the row whose number the caption shows.
    if (m_row >= 1 && m_row <= ShortcutTags::Count) {
        SettingsFile &s = settings();
        s.setLine(ShortcutTags::textLine(m_row), text);
        s.setLine(ShortcutTags::backCountLine(m_row),
                  QString::number(ShortcutTags::backCountFor(text, caret)));
        emit tagStored(m_row, text);
    }
    refreshCopy();
    Memo2->appendPlainText(text);
    showCaret();
}

void TTagiedit::SpeedButton8Click()
{
    refreshCopy();
    QString error;
    if (!settings().save(&error)) {
        m_windows.services.prompts.error(this, error);
        return;
    }
    accept();
}

bool TTagiedit::readCopyFromFile()
{
    QString error;
    const auto lines = SettingsFile::readLines(settings().path(), &error);
    if (!lines) {
        m_windows.services.prompts.error(isVisible() ? static_cast<QWidget *>(this)
                                                     : m_windows.MainForm, error);
        return false;
    }
    m_copy = *lines;
    return true;
}

void TTagiedit::SpeedButton5Click()
{
    if (!readCopyFromFile())
        return;
    emit storedTagsOpened();
    accept();
}

void TTagiedit::SpeedButton9Click()
{
    reject();
}
