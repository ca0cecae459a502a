/*
 * Builds the library tag editor, which has no copy of the settings lines of its own and works on
 * the shortcut editor's copy through m_tagEditor. loadEntry fills the two fields with an entry's
 * wider and narrower forms. It keeps the entry's base line as text in hidden Edit3 and a caret
 * position in hidden Edit4. Enter in either field calls store, which reads the base line back from
 * Edit3, writes the field's text and back-count to the base line plus the field's offset, then
 * refreshes the shortcut editor's copy so the next loadEntry sees the change.
 */
#include "tags/ttagiedit2.h"

#include "base/integertext.h"
#include "controls/named.h"
#include "host/host.h"
#include "host/prompts.h"
#include "settings/settingsfile.h"
#include "settings/taglibrary.h"
#include "tags/shortcuttags.h"
#include "tags/ttagiedit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TTagiedit2::TTagiedit2(Host &host, Prompts &prompts, SettingsModel &settings,
                       TTagiedit &tagEditor)
    : TagEditorDialog(host, prompts, settings, "TTagiedit2")
    , m_tagEditor(tagEditor)
{
    GroupBox1 = named(new QGroupBox(this), "GroupBox1");
    auto *g = new QVBoxLayout(GroupBox1);
    g->setSpacing(2);
    Label2 = named(new QLabel(QStringLiteral("Laajempi tagipari"), GroupBox1), "Label2");
    Edit1 = named(new QLineEdit(GroupBox1), "Edit1");
    Label3 = named(new QLabel(QStringLiteral("Suppeampi tagipari"), GroupBox1), "Label3");
    Edit2 = named(new QLineEdit(GroupBox1), "Edit2");
    Label2->setBuddy(Edit1);
    Label3->setBuddy(Edit2);
    g->addWidget(Label2);
    g->addWidget(Edit1);
    g->addSpacing(4);
    g->addWidget(Label3);
    g->addWidget(Edit2);
    Edit3 = named(new QLineEdit(this), "Edit3");
    Edit3->hide();
    Edit4 = named(new QLineEdit(this), "Edit4");
    Edit4->hide();
    Memo1 = addLogAndButtons("Memo1");

    resize(443, 241);
    // The height follows the layout, which grows when the group box gets its title.
    setMinimumWidth(300);

    connect(Edit1, &QLineEdit::returnPressed, this, &TTagiedit2::Edit1KeyDown);
    connect(Edit2, &QLineEdit::returnPressed, this, &TTagiedit2::Edit2KeyDown);
    connect(Edit1, &QLineEdit::cursorPositionChanged, this, [this] { showCaret(Edit1); });
    connect(Edit2, &QLineEdit::cursorPositionChanged, this, [this] { showCaret(Edit2); });
}

bool TTagiedit2::loadEntry(int r)
{
    // An out-of-range entry number returns false with no message and leaves every field as it was.
    if (r < 1 || r > TagLibrary::EntryCount)
        return false;
    const QStringList &lines = m_tagEditor.editorCopy();
    GroupBox1->setTitle(TagLibrary::name(r));
    const TagLibrary::Insertion wider = TagLibrary::insertion(lines, r, TagLibrary::Form::Wider);
    // Every field shows entry r before the back-count is checked, so Enter stores into
    // this entry (and can mend it), never into the one shown before.
    Edit1->setText(wider.text);
    Edit2->setText(TagLibrary::insertion(lines, r, TagLibrary::Form::Narrower).text);
    Edit3->setText(QString::number(TagLibrary::baseLine(r)));
    // Edit4 first gets the full length, a caret at the end, so a back-count that holds no number
    // still leaves a usable position.
    Edit4->setText(QString::number(wider.text.size()));
    if (!wider.backCount) {
        showCaret(Edit1);
        // Unlike the message in store, this one goes over the host window.
        m_prompts.error(m_host.window(), IntegerText::invalidMessage(wider.backCountText));
        return false;
    }
    // Example: a 12-character wider form with back-count 5 gives caret position 7.
    Edit4->setText(QString::number(wider.text.size() - *wider.backCount));
    showCaret(Edit1);
    return true;
}

void TTagiedit2::FormActivate()
{
    activate(Edit1, Edit4);
}

void TTagiedit2::store(QLineEdit *field, int offset)
{
    // The base line is read back from the hidden field's text, so a field that no longer holds a
    // number stops the store with the standard message.
    const auto base = IntegerText::parse(Edit3->text());
    if (!base) {
        m_prompts.error(this, IntegerText::invalidMessage(Edit3->text()));
        return;
    }
    // Only the lines of a library entry can be written from here.
    const int first = TagLibrary::baseLine(1), last = TagLibrary::baseLine(TagLibrary::EntryCount);
    // Writing happens only when the base is one of the entries' base lines: it must lie between
    // the first and last entry's base lines and be a whole number of LinesPerEntry steps past the
    // first. A value between two entries fails the step test.
    if (*base >= first && *base <= last && (*base - first) % TagLibrary::LinesPerEntry == 0) {
        const QString text = field->text();
        // Offset 1 writes the wider form's line and offset 3 the narrower form's; the back-count
        // is derived from where the caret stands in that field.
        if (!storeTag(*base + offset, text,
                      ShortcutTags::backCountFor(text, field->cursorPosition())))
            return;
    }
    // Reached also when the base failed the range test: the copy is refreshed and the text logged
    // even though nothing was written.
    m_tagEditor.refreshCopy();
    Memo1->appendPlainText(field->text());
    showCaret(field);
}

void TTagiedit2::Edit1KeyDown()
{
    store(Edit1, 1);
}

void TTagiedit2::Edit2KeyDown()
{
    store(Edit2, 3);
}

void TTagiedit2::SpeedButton8Click()
{
    // The refreshed copy is the shortcut editor's, because this editor reads its entries from that
    // copy.
    m_tagEditor.refreshCopy();
    saveAndClose();
}

void TTagiedit2::SpeedButton5Click()
{
    // The dialog closes before the file is read, so it closes whether or not the read succeeds; on
    // failure the shared copy stays as it was.
    accept();
    m_tagEditor.readCopyFromFile();
}
