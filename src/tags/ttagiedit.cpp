/*
 * Builds the shortcut tag editor and keeps its own copy of the settings lines in m_copy. loadRow
 * puts a grid row's text into Edit1 and turns the tag's back-count, read from m_copy, into a caret
 * position that it keeps in hidden Edit2. Enter turns the caret back into a back-count, stores
 * text and count into that row's tag line through storeTag, then refreshes m_copy. The copy is
 * refreshed from the settings model on every settings load, after Enter and before saving, or
 * replaced from the file by readCopyFromFile.
 */
#include "tags/ttagiedit.h"

#include "base/integertext.h"
#include "controls/named.h"
#include "host/host.h"
#include "host/prompts.h"
#include "settings/settingsmodel.h"
#include "tags/shortcuttags.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TTagiedit::TTagiedit(Host &host, Prompts &prompts, SettingsModel &settings)
    : TagEditorDialog(host, prompts, settings, "TTagiedit")
{
    GroupBox1 = named(new QGroupBox(QStringLiteral("Perustagi:"), this), "GroupBox1");
    auto *g = new QVBoxLayout(GroupBox1);
    Edit1 = named(new QLineEdit(GroupBox1), "Edit1");
    g->addWidget(Edit1);
    Edit2 = named(new QLineEdit(this), "Edit2");
    Edit2->hide();
    Memo2 = addLogAndButtons("Memo2");

    resize(442, 184);
    setMinimumWidth(300);

    connect(Edit1, &QLineEdit::returnPressed, this, &TTagiedit::Edit1KeyDown);
    connect(Edit1, &QLineEdit::cursorPositionChanged, this, [this] { showCaret(Edit1); });
    // Every load of the settings refreshes the copy.
    settings.registerLines(SettingsModel::Step::TagEditor,
                           [this](SettingsReader &) { refreshCopy(); });
}

void TTagiedit::refreshCopy()
{
    m_copy = settings().lines();
}

bool TTagiedit::loadRow(int r, const QString &text)
{
    GroupBox1->setTitle(QStringLiteral("Perustagi:%1").arg(r));
    Edit1->setText(text);
    m_row = r;
    // The back-count comes from m_copy, not the live settings, so it is the one as of the last
    // refresh.
    const TagLibrary::Insertion tag = ShortcutTags::insertion(m_copy, r);
    if (!tag.backCount) {
        m_prompts.error(m_host.window(),
                                         IntegerText::invalidMessage(tag.backCountText));
        return false;
    }
    // The position counts from the start of the text: a 10-character tag with back-count 3 gives
    // 7, three characters before the end.
    Edit2->setText(QString::number(text.size() - *tag.backCount));
    showCaret(Edit1);
    return true;
}

void TTagiedit::FormActivate()
{
    activate(Edit1, Edit2);
}

void TTagiedit::Edit1KeyDown()
{
    const QString text = Edit1->text();
    const int caret = Edit1->cursorPosition();
    // The text goes into the tag of the row whose number the caption shows.
    if (m_row >= 1 && m_row <= ShortcutTags::Count) {
        // When storeTag fails, nothing after it runs: no signal, no refresh and no log line.
        if (!storeTag(ShortcutTags::textLine(m_row), text,
                      ShortcutTags::backCountFor(text, caret)))
            return;
        emit tagStored(m_row, text);
    }
    // Also reached with no row loaded (m_row 0) or a row out of range: nothing is stored, but the
    // copy is still refreshed and the text logged.
    refreshCopy();
    Memo2->appendPlainText(text);
    showCaret(Edit1);
}

void TTagiedit::SpeedButton8Click()
{
    // The copy is refreshed before saving so that it holds the lines as they stand when the editor
    // closes.
    refreshCopy();
    saveAndClose();
}

bool TTagiedit::readCopyFromFile()
{
    QString error;
    const auto lines = SettingsFile::readLines(settings().path(), &error);
    if (!lines) {
        // The message goes over the editor only while it is visible, because this can run while
        // the editor is hidden.
        m_prompts.error(isVisible() ? static_cast<QWidget *>(this) : m_host.window(), error);
        return false;
    }
    // m_copy is replaced only after a successful read.
    m_copy = *lines;
    return true;
}

void TTagiedit::SpeedButton5Click()
{
    // On a failed read the dialog stays open and nothing is signalled.
    if (!readCopyFromFile())
        return;
    emit storedTagsOpened();
    accept();
}
