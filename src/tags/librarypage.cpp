/*
 * Runs the library page of the tag panel: a grid with a mark and a name per library entry, above a
 * button bar, wired to the editors, prompts and settings passed in. Selecting a cell records its
 * column and row, puts the row's name into the hidden Edit7 and loads that entry into the
 * library's tag editor. A later click on that same cell toggles its mark, and a double click
 * inserts the entry named in Edit7 in the form its mark chooses. Every mark change goes at once
 * into the settings working copy as one marks line. The wider/narrower button pair and the menu
 * entry follow m_offersNarrower, which only showNarrowerButton sets.
 */
#include "tags/librarypage.h"

#include "base/integertext.h"
#include "controls/named.h"
#include "controls/resources.h"
#include "controls/tenhpanel.h"
#include "host/editorops.h"
#include "host/host.h"
#include "host/prompts.h"
#include "settings/settingslines.h"
#include "settings/settingsmodel.h"
#include "settings/taglibrary.h"
#include "tags/tagbarbuttons.h"
#include "tags/taggrid.h"
#include "tags/ttagiedit.h"
#include "tags/ttagiedit2.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

const QString LibraryPage::NarrowerCaption = QStringLiteral("&Suppeammat tagit");
const QString LibraryPage::WiderCaption = QStringLiteral("&Laajemmat tagit");

LibraryPage::LibraryPage(Host &host, Prompts &prompts, SettingsModel &settings,
                         TTagiedit &tagEditor, TTagiedit2 &entryEditor, QWidget *page,
                         QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_prompts(prompts)
    , m_settings(settings)
    , m_tagEditor(tagEditor)
    , m_entryEditor(entryEditor)
{
    auto *v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    // Column 0 holds the marks and column 1 the names. Row 0 of column 1 holds the heading, so
    // entry r sits in row r.
    StringGrid5 = new TagGrid(TagLibrary::EntryCount, 11, 167, page, "StringGrid5");
    StringGrid5->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid5->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid5->setToolTip(QStringLiteral("Valitse tagi tuplapainalluksella"));
    StringGrid5->setStatusTip(QStringLiteral("Valitse tagi tuplapainalluksella"));
    StringGrid5->setContextMenuPolicy(Qt::CustomContextMenu);
    StringGrid5->setCell(1, 0, QStringLiteral("Tagit"));
    // Every entry starts with "+" here; applyMarks can replace the marks later.
    for (int r = 1; r <= TagLibrary::EntryCount; ++r) {
        StringGrid5->setCell(0, r, QStringLiteral("+"));
        StringGrid5->setCell(1, r, TagLibrary::name(r));
        if (QTableWidgetItem *m = StringGrid5->item(r - 1, 0))
            m->setTextAlignment(Qt::AlignCenter);
    }
    v->addWidget(StringGrid5, 1);

    EnhPanel5 = TEnhPanel::buttonBar(page, "EnhPanel5");
    EnhPanel5->setFixedHeight(29);
    auto *bar = static_cast<QHBoxLayout *>(EnhPanel5->layout());
    SpeedButton16 = TagBarButtons::make(EnhPanel5, "SpeedButton16", appIcon("close"),
                                        QStringLiteral("Sulje tagipaneli|Sulje tagipaneli"));
    SpeedButton15 = TagBarButtons::make(EnhPanel5, "SpeedButton15", appIcon("editpage"),
                                        QStringLiteral("Editoi tageja|Editoi tageja"));
    // Editing stays off until a cell is selected, because the entry editor is loaded only in
    // StringGrid5SelectCell.
    SpeedButton15->setEnabled(false);
    const QString formHint = QStringLiteral("Laajempi/suppeampi tagipari|Laajempi/suppeampi tagipari");
    SpeedButton9 = TagBarButtons::make(EnhPanel5, "SpeedButton9", TagBarButtons::narrowerIcon(),
                                       formHint);
    SpeedButton5 = TagBarButtons::make(EnhPanel5, "SpeedButton5", TagBarButtons::widerIcon(),
                                       formHint);
    // Only one of SpeedButton9 and SpeedButton5 is visible at a time. This start state matches
    // m_offersNarrower being true.
    SpeedButton5->hide();
    Edit7 = named(new QLineEdit(EnhPanel5), "Edit7");
    // Edit7 is never shown. It only carries the selected row's name from StringGrid5SelectCell to
    // StringGrid5DblClick.
    Edit7->hide();
    bar->addWidget(SpeedButton16);
    bar->addWidget(SpeedButton15);
    bar->addWidget(SpeedButton9);
    bar->addWidget(SpeedButton5);
    bar->addStretch(1);
    v->addWidget(EnhPanel5);

    Editoi1 = named(new QAction(QStringLiteral("&Editoi tageja"), this), "Editoi1");
    Editoi1->setEnabled(false);
    Suppeammattagit1 = named(new QAction(NarrowerCaption, this), "Suppeammattagit1");

    connect(StringGrid5, &TagGrid::cellSelected, this, &LibraryPage::StringGrid5SelectCell);
    connect(StringGrid5, &TagGrid::cellClick, this, &LibraryPage::StringGrid5Click);
    connect(StringGrid5, &TagGrid::gridDoubleClicked, this, &LibraryPage::StringGrid5DblClick);
    // The page does not close the panel itself; it only emits closeRequested.
    connect(SpeedButton16, &QToolButton::clicked, this, &LibraryPage::closeRequested);
    // The button and the menu action share Editoi1Click and are enabled together.
    connect(SpeedButton15, &QToolButton::clicked, this, &LibraryPage::Editoi1Click);
    connect(Editoi1, &QAction::triggered, this, &LibraryPage::Editoi1Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &LibraryPage::SpeedButton9Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &LibraryPage::SpeedButton5Click);
    connect(Suppeammattagit1, &QAction::triggered, this, &LibraryPage::Suppeammattagit1Click);
}

SettingsFile &LibraryPage::settings() const
{
    return m_settings.file();
}

QString LibraryPage::mark(int r) const
{
    return StringGrid5->cell(0, r);
}

void LibraryPage::applyMarks(const QString &marksLine)
{
    const QStringList marks = TagLibrary::marksFromLine(marksLine);
    // Missing marks read as "+". A marks line that yields fewer marks than there are entries
    // leaves the remaining entries at "+".
    for (int r = 1; r <= TagLibrary::EntryCount; ++r)
        StringGrid5->setCell(0, r, marks.value(r - 1, QStringLiteral("+")));
}

QString LibraryPage::marksLine() const
{
    QStringList cells;
    for (int r = 1; r <= TagLibrary::EntryCount; ++r)
        cells << mark(r);
    return TagLibrary::lineFromMarks(cells);
}

void LibraryPage::storeMarks()
{
    settings().setLine(SettingsLines::LibraryMarks, marksLine());
}

void LibraryPage::setAllMarks(const QString &mark)
{
    // The marks line is written once, after the loop, rather than once per row.
    for (int r = 1; r <= TagLibrary::EntryCount; ++r)
        StringGrid5->setCell(0, r, mark);
    storeMarks();
}

void LibraryPage::showNarrowerButton(bool narrower)
{
    // The flag records which button is visible, so that Suppeammattagit1Click can run the same
    // confirmation as that button.
    m_offersNarrower = narrower;
    SpeedButton9->setVisible(narrower);
    SpeedButton5->setVisible(!narrower);
    Suppeammattagit1->setText(narrower ? NarrowerCaption : WiderCaption);
}

void LibraryPage::restoreDefaults()
{
    setAllMarks(QStringLiteral("+"));
    showNarrowerButton(true);
}

void LibraryPage::StringGrid5SelectCell(int col, int row)
{
    // Any selection, even of a name cell, enables editing and loads entry `row` into the entry
    // editor.
    SpeedButton15->setEnabled(true);
    Editoi1->setEnabled(true);
    Edit7->setText(StringGrid5->cell(1, row));
    m_col = col;
    m_row = row;
    m_entryEditor.loadEntry(row);
}

void LibraryPage::StringGrid5Click(int col, int row)
{
    // Acts only on the cell last reported by cellSelected. Before any selection m_col is -1, so no
    // click matches.
    if (col != m_col || row != m_row)
        return;
    const QString cell = StringGrid5->cell(col, row);
    const QString toggled = TagLibrary::toggledMark(cell);
    // When toggledMark returns the text unchanged, nothing is set and the settings are not
    // touched.
    if (toggled == cell)
        return;
    StringGrid5->setCell(col, row, toggled);
    storeMarks();
}

void LibraryPage::StringGrid5DblClick()
{
    // The entry is found by the name in Edit7, not by the current grid row. A result of 0 or less
    // means no entry has that name, and nothing is inserted.
    const int r = TagLibrary::numberOf(Edit7->text());
    if (r > 0) {
        // The entry's mark chooses the form, and the text comes from the shortcut tag editor's
        // copy of the lines.
        const TagLibrary::Form form = TagLibrary::formForMark(mark(r));
        const TagLibrary::Insertion ins =
            TagLibrary::insertion(m_tagEditor.editorCopy(), r, form);
        EditorOps &ed = m_host.editor();
        ed.setSelText(ins.text);
        // With a back-count, the caret moves back that many characters from where setSelText left
        // it; a back-count of 4 makes SelStart 4 lower. Without one, the text stays inserted and
        // an error names the back-count text.
        if (ins.backCount)
            ed.setSelStart(ed.SelStart() - *ins.backCount);
        else
            m_prompts.error(m_host.window(), IntegerText::invalidMessage(ins.backCountText));
    }
    // Focus returns to the editor in every case, including when nothing was inserted.
    m_host.editor().SetFocus();
}

void LibraryPage::SpeedButton9Click()
{
    // Only Ok goes on; Cancel or closing the prompt changes no mark.
    if (m_prompts.message(m_host.window(), QStringLiteral("    Suppeampi tagipari kaikkiin?"),
                          QStringLiteral("!"), Prompts::Icon::Question,
                          Prompts::Ok | Prompts::Cancel) != Prompts::Ok)
        return;
    // The marks are stored before the buttons swap, so the stored line already holds "-" for every
    // entry.
    setAllMarks(QStringLiteral("-"));
    showNarrowerButton(false);
}

void LibraryPage::SpeedButton5Click()
{
    if (m_prompts.message(m_host.window(), QStringLiteral("    Laajempi tagipari kaikkiin?"),
                          QStringLiteral("!"), Prompts::Icon::Question,
                          Prompts::Ok | Prompts::Cancel) != Prompts::Ok)
        return;
    setAllMarks(QStringLiteral("+"));
    showNarrowerButton(true);
}

void LibraryPage::Suppeammattagit1Click()
{
    // The menu entry runs whichever button is visible, with that button's confirmation.
    if (m_offersNarrower)
        SpeedButton9Click();
    else
        SpeedButton5Click();
}

void LibraryPage::Editoi1Click()
{
    m_entryEditor.exec();
}
