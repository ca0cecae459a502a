/*
 * Lays out the four grid pages inside the host's tab pages and hands the fifth page to
 * LibraryPage. It then fills the grids from the snippet groups and from the settings working copy.
 * Selecting a row loads the tag editor or the hidden name field; a double click inserts into the
 * editor; every close button and close action runs the tag panel switch. An Alt letter takes two
 * steps: eventFilter claims the editor's ShortcutOverride, and the host's editorKeyDown signal
 * then reaches ColorMemo1KeyDown, which inserts from the current page. Resizes and tab changes
 * refit the second columns, and the settings hooks refill the grids on load and store the library
 * marks on save.
 */
#include "tags/tagpanels.h"

#include "base/integertext.h"
#include "controls/named.h"
#include "controls/resources.h"
#include "controls/tenhpanel.h"
#include "host/editorops.h"
#include "host/host.h"
#include "host/prompts.h"
#include "settings/settingslines.h"
#include "settings/settingsmodel.h"
#include "settings/viewstates.h"
#include "tags/librarypage.h"
#include "tags/shortcuttags.h"
#include "tags/snippets.h"
#include "tags/tagbarbuttons.h"
#include "tags/taggrid.h"
#include "tags/ttagiedit.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Both tables are indexed by Page value; a menu entry's object name is a page name plus the menu's
// suffix, for example "Lomake2".
const char *const PageNames[] = {"Perus", "Pohjat", "Lomake", "Plus", "Kirjasto"};
const char *const PageCaptions[] = {"&Perus", "P&ohjat", "&Lomake", "Pl&us", "&Kirjasto"};

QString groupOf(int page)
{
    // Only the three snippet pages have a group; every other page gives an empty string.
    switch (page) {
    case TagPanels::Pohjat: return Snippets::Pohjat;
    case TagPanels::Lomake: return Snippets::Lomake;
    case TagPanels::Plus: return Snippets::Plus;
    default: return QString();
    }
}

void fillKeys(TagGrid *grid, const QString &header)
{
    grid->setCell(0, 0, QStringLiteral("Pikanäppäin"));
    grid->setCell(1, 0, header);
    for (int row = 1; row <= ShortcutTags::Count; ++row)
        grid->setCell(0, row, Snippets::keyForRow(row));
}

} // namespace

TagPanels::TagPanels(Host &host, Prompts &prompts, SettingsModel &settings, ViewStates &views,
                     TTagiedit &tagEditor, TTagiedit2 &entryEditor)
    : QObject(host.window())
    , m_host(host)
    , m_prompts(prompts)
    , m_settings(settings)
    , m_views(views)
    , m_tagEditor(tagEditor)
    , m_snippets(host.editor().editor(), [&host]() -> QPlainTextEdit * {
        // Gives the editor after opening a new document, or null when host.newDocument() fails.
        return host.newDocument() ? host.editor().editor() : nullptr;
    })
{
    setObjectName(QStringLiteral("TagPanels"));

    // Perus passes null for its field, so buildGridPage makes no hidden name field for it.
    StringGrid1 = buildGridPage(Perus, "StringGrid1", "EnhPanel1", QStringLiteral("Tagit"),
                                QStringLiteral("Valitse perustagi tuplapainalluksella"),
                                &EnhPanel1, &SpeedButton13, "SpeedButton13", nullptr, nullptr);
    StringGrid2 = buildGridPage(Pohjat, "StringGrid2", "EnhPanel2", QStringLiteral("Pohja"),
                                QStringLiteral("Valitse HTML-pohja tuplapainalluksella"),
                                &EnhPanel2, &SpeedButton10, "SpeedButton10", &Edit4, "Edit4");
    StringGrid3 = buildGridPage(Lomake, "StringGrid3", "EnhPanel3",
                                QStringLiteral("Lomake-elementti"),
                                QStringLiteral("Valitse lomake-elementti tuplapainalluksella"),
                                &EnhPanel3, &SpeedButton11, "SpeedButton11", &Edit5, "Edit5");
    StringGrid4 = buildGridPage(Plus, "StringGrid4", "EnhPanel4",
                                QStringLiteral("Tehoste-elementti"),
                                QStringLiteral("Valitse tehoste-elementti tuplapainalluksella"),
                                &EnhPanel4, &SpeedButton12, "SpeedButton12", &Edit6, "Edit6");
    SpeedButton14 = TagBarButtons::make(EnhPanel1, "SpeedButton14", appIcon("editpage"),
                                        QStringLiteral("Editoi tageja|Editoi tageja"));
    // Stays disabled until a Perus row is selected; StringGrid1SelectCell enables it and the menu
    // action.
    SpeedButton14->setEnabled(false);
    static_cast<QHBoxLayout *>(EnhPanel1->layout())->insertWidget(1, SpeedButton14);
    // grid(Kirjasto) dereferences library, so it may be used only from here on.
    library = new LibraryPage(host, prompts, settings, tagEditor, entryEditor, page(Kirjasto), this);

    // Each template's name goes into the second column of its own row on its group's page.
    for (int p = Pohjat; p <= Plus; ++p) {
        const QList<SnippetTemplate> group = Snippets::inGroup(groupOf(p));
        for (const SnippetTemplate &s : group)
            grid(p)->setCell(1, s.row, s.name);
    }
    fillPerusGrid(settings.file().lines());

    // Page menus.
    PopupMenu13 = buildMenu("PopupMenu13", 3);
    Editoitageja1 = named(new QAction(QStringLiteral("&Editoi tageja"), this), "Editoitageja1");
    Editoitageja1->setEnabled(false);
    PopupMenu13->addAction(Editoitageja1);
    PopupMenu13->addSeparator();
    Suljetagipaneli3 = named(PopupMenu13->addAction(QStringLiteral("Sulje &tagipaneli")),
                             "Suljetagipaneli3");

    PopupMenu12 = buildMenu("PopupMenu12", 2);
    Suljetagipaneli2 = named(PopupMenu12->addAction(QStringLiteral("&Sulje tagipaneli")),
                             "Suljetagipaneli2");

    PopupMenu11 = buildMenu("PopupMenu11", 1);
    PopupMenu11->addAction(library->Editoi1);
    PopupMenu11->addAction(library->Suppeammattagit1);
    PopupMenu11->addSeparator();
    Suljetagipaneli1 = named(PopupMenu11->addAction(QStringLiteral("Sulje &tagipaneli")),
                             "Suljetagipaneli1");

    // Qt reports a scroll area's context menu position in viewport coordinates, so the position is
    // mapped from the viewport there.
    auto popupOn = [](QMenu *menu, QWidget *owner) {
        owner->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(owner, &QWidget::customContextMenuRequested, menu,
                         [menu, owner](const QPoint &pos) {
                             QWidget *at = owner;
                             if (auto *area = qobject_cast<QAbstractScrollArea *>(owner))
                                 at = area->viewport();
                             menu->popup(at->mapToGlobal(pos));
                         });
    };
    popupOn(PopupMenu13, StringGrid1);
    popupOn(PopupMenu12, StringGrid2);
    popupOn(PopupMenu12, StringGrid3);
    popupOn(PopupMenu12, StringGrid4);
    // The snippet menu also opens on the tab widget itself.
    popupOn(PopupMenu12, pages());
    popupOn(PopupMenu11, library->StringGrid5);

    // Handlers.
    connect(StringGrid1, &TagGrid::cellSelected, this,
            [this](int, int row) { StringGrid1SelectCell(row); });
    connect(StringGrid2, &TagGrid::cellSelected, this,
            [this](int, int row) { StringGrid2SelectCell(row); });
    connect(StringGrid3, &TagGrid::cellSelected, this,
            [this](int, int row) { StringGrid3SelectCell(row); });
    connect(StringGrid4, &TagGrid::cellSelected, this,
            [this](int, int row) { StringGrid4SelectCell(row); });
    connect(StringGrid1, &TagGrid::gridDoubleClicked, this, &TagPanels::StringGrid1DblClick);
    connect(StringGrid2, &TagGrid::gridDoubleClicked, this, &TagPanels::StringGrid2DblClick);
    connect(StringGrid3, &TagGrid::gridDoubleClicked, this, &TagPanels::StringGrid3DblClick);
    connect(StringGrid4, &TagGrid::gridDoubleClicked, this, &TagPanels::StringGrid4DblClick);
    // The four bar buttons, the library's request and the three menu actions all run the same
    // toggle.
    for (QToolButton *close : {SpeedButton13, SpeedButton10, SpeedButton11, SpeedButton12})
        connect(close, &QToolButton::clicked, this, &TagPanels::SpeedButton13Click);
    connect(library, &LibraryPage::closeRequested, this, &TagPanels::SpeedButton13Click);
    for (QAction *close : {Suljetagipaneli1, Suljetagipaneli2, Suljetagipaneli3})
        connect(close, &QAction::triggered, this, &TagPanels::SpeedButton13Click);
    connect(SpeedButton14, &QToolButton::clicked, this, &TagPanels::Editoitageja1Click);
    connect(Editoitageja1, &QAction::triggered, this, &TagPanels::Editoitageja1Click);

    connect(pages(), &QTabWidget::currentChanged, this, &TagPanels::ColumnFit);
    // Alt letters are handled through the host's key-down signal; the event filters below claim
    // the shortcut and watch resizes.
    connect(&host, &Host::editorKeyDown, this, &TagPanels::ColorMemo1KeyDown);
    host.editor().editor()->installEventFilter(this);
    pages()->installEventFilter(this);
    for (int p = Perus; p <= Kirjasto; ++p)
        grid(p)->installEventFilter(this);

    connect(&tagEditor, &TTagiedit::storedTagsOpened, this,
            [this] { fillPerusGrid(m_tagEditor.editorCopy()); });
    connect(&tagEditor, &TTagiedit::tagStored, this,
            [this](int row, const QString &text) { StringGrid1->setCell(1, row, text); });
    // On load the Perus grid, the library marks and the column widths are reapplied; on save the
    // library's marks are written.
    settings.registerLines(
        SettingsModel::Step::TagPages, [this](SettingsReader &) { settingsApplied(); },
        [this](SettingsFile &) { library->storeMarks(); });
    // Restored defaults: the wider forms.
    connect(&settings, &SettingsModel::defaultsRestored, this, &TagPanels::restoreDefaults);

    pages()->setCurrentIndex(Perus);
    ColumnFit();
}

SettingsFile &TagPanels::settings() const
{
    return m_settings.file();
}

QTabWidget *TagPanels::pages() const
{
    // Relies on the host's TagPages region being a QTabWidget.
    return static_cast<QTabWidget *>(m_host.region(Host::Region::TagPages));
}

QWidget *TagPanels::page(int index) const
{
    return pages()->widget(index);
}

TagGrid *TagPanels::grid(int p) const
{
    switch (p) {
    case Perus: return StringGrid1;
    case Pohjat: return StringGrid2;
    case Lomake: return StringGrid3;
    case Plus: return StringGrid4;
    case Kirjasto: return library->StringGrid5;
    // Out-of-range page numbers give null.
    default: return nullptr;
    }
}

QLineEdit *TagPanels::snippetField(int p) const
{
    switch (p) {
    case Pohjat: return Edit4;
    case Lomake: return Edit5;
    case Plus: return Edit6;
    default: return nullptr;
    }
}

TagGrid *TagPanels::buildGridPage(int p, const char *gridName, const char *barName,
                                  const QString &header, const QString &hint, TEnhPanel **bar,
                                  QToolButton **close, const char *closeName, QLineEdit **field,
                                  const char *fieldName)
{
    QWidget *w = page(p);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    // One row for each shortcut tag, with columns of 65 and 167 pixels; the vertical scroll bar is
    // off and the horizontal one always shown.
    auto *g = new TagGrid(ShortcutTags::Count, 65, 167, w, gridName);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setToolTip(hint);
    g->setStatusTip(hint);
    fillKeys(g, header);
    g->fitFirstColumnToHeader();
    // Stretch factor 1 gives the grid all the height that the bar, of fixed height, leaves.
    v->addWidget(g, 1);

    *bar = TEnhPanel::buttonBar(w, barName);
    (*bar)->setFixedHeight(29);
    auto *row = static_cast<QHBoxLayout *>((*bar)->layout());
    *close = TagBarButtons::make(*bar, closeName, appIcon("close"),
                                 QStringLiteral("Sulje tagipaneli"));
    row->addWidget(*close);
    // The field stays hidden; it only keeps the name that the snippet double click inserts.
    if (field) {
        *field = named(new QLineEdit(*bar), fieldName);
        (*field)->hide();
    }
    row->addStretch(1);
    v->addWidget(*bar);
    return g;
}

QAction *TagPanels::addPageEntries(QMenu *menu, int suffix)
{
    // The first page action is returned; buildMenu does not use it.
    QAction *first = nullptr;
    for (int p = Perus; p <= Kirjasto; ++p) {
        QAction *a = menu->addAction(QString::fromUtf8(PageCaptions[p]));
        a->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(PageNames[p])).arg(suffix));
        connect(a, &QAction::triggered, this, [this, p] { choosePage(p); });
        if (!first)
            first = a;
    }
    menu->addSeparator();
    return first;
}

QMenu *TagPanels::buildMenu(const char *name, int suffix)
{
    auto *menu = named(new QMenu(m_host.window()), name);
    addPageEntries(menu, suffix);
    return menu;
}

void TagPanels::fillPerusGrid(const QStringList &lines)
{
    fillKeys(StringGrid1, QStringLiteral("Tagit"));
    // Entry row-1 of the texts is row row's tag; at() needs at least ShortcutTags::Count entries.
    const QStringList tags = ShortcutTags::texts(lines);
    for (int row = 1; row <= ShortcutTags::Count; ++row)
        StringGrid1->setCell(1, row, tags.at(row - 1));
}

void TagPanels::settingsApplied()
{
    fillPerusGrid(settings().lines());
    library->applyMarks(settings().line(SettingsLines::LibraryMarks));
    ColumnFit();
}

void TagPanels::restoreDefaults()
{
    library->restoreDefaults();
}

void TagPanels::ColumnFit()
{
    for (int p = Perus; p <= Kirjasto; ++p)
        grid(p)->fitSecondColumn();
}

void TagPanels::choosePage(int p)
{
    pages()->setCurrentIndex(p);
    ColumnFit();
}

void TagPanels::StringGrid1SelectCell(int row)
{
    SpeedButton14->setEnabled(true);
    Editoitageja1->setEnabled(true);
    // The editor receives the row number and its current text.
    m_tagEditor.loadRow(row, StringGrid1->cell(1, row));
}

void TagPanels::StringGrid1DblClick()
{
    // With row 3 loaded and its stored tag still equal to Edit1, k is 3. If the tag changed and
    // the text now matches row 7, indexOf gives 6 and k is 7. With no match at all, k is 0 and
    // nothing is inserted. Focus returns to the editor in every case.
    const int loaded = m_tagEditor.loadedRow();
    if (loaded > 0) {
        // The tag of the row in the editor; another row with the same text when that tag
        // has changed since. One double click inserts one tag.
        const QString wanted = m_tagEditor.Edit1->text();
        const QStringList tags = ShortcutTags::texts(settings().lines());
        int k = tags.value(loaded - 1) == wanted ? loaded : int(tags.indexOf(wanted)) + 1;
        if (k > 0)
            insertUserTag(k);
    }
    m_host.editor().SetFocus();
}

void TagPanels::snippetSelectCell(int p, int row)
{
    // Keeps the selected row's name for the double click, which inserts by name.
    snippetField(p)->setText(grid(p)->cell(1, row));
}

void TagPanels::snippetDblClick(int p)
{
    // By name, so that a row dragged elsewhere still inserts its own snippet.
    m_snippets.insertByName(groupOf(p), snippetField(p)->text());
    m_host.editor().SetFocus();
}

void TagPanels::SpeedButton13Click()
{
    // The tag panel's switch, as F5 runs it.
    m_views.toggle(ViewStates::Switch::TagPanel);
}

void TagPanels::Editoitageja1Click()
{
    // Opens the tag editor as a modal dialog; the grid follows through its storedTagsOpened and
    // tagStored signals.
    m_tagEditor.exec();
}

void TagPanels::insertUserTag(int k)
{
    const TagLibrary::Insertion tag = ShortcutTags::insertion(settings().lines(), k);
    EditorOps &ed = m_host.editor();
    // The tag replaces the selection before its back-count is checked, so a bad count still leaves
    // the text inserted, with the caret after it.
    ed.setSelText(tag.text);
    if (!tag.backCount) {
        m_prompts.error(m_host.window(), IntegerText::invalidMessage(tag.backCountText));
        return;
    }
    // For example, a tag of seven characters with a back-count of 4 leaves the caret three
    // characters into it.
    ed.setSelStart(ed.SelStart() - *tag.backCount);
}

void TagPanels::insertFromPage(int p, int row)
{
    // Row numbers of the Perus page are user tag numbers; Kirjasto has no Alt insertion.
    if (p == Perus)
        insertUserTag(row);
    else if (p >= Pohjat && p <= Plus)
        m_snippets.insert(groupOf(p), row);
}

void TagPanels::ColorMemo1KeyDown(QKeyEvent *event, bool *handled)
{
    // Runs on every key, before the Alt check.
    ColumnFit();
    if (!(event->modifiers() & Qt::AltModifier))
        return;
    const int row = ShortcutTags::rowOfKey(event->key());
    // A key that maps to no tag row gives 0 and is left to the editor.
    if (row == 0)
        return;
    insertFromPage(pages()->currentIndex(), row);
    // Alt and a letter never types the letter, on any page.
    *handled = true;
}

bool TagPanels::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host.editor().editor() && event->type() == QEvent::ShortcutOverride) {
        // The tag letters belong to the editor, before any accelerator of the window.
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & Qt::AltModifier) && ShortcutTags::rowOfKey(key->key()) > 0) {
            // An accepted ShortcutOverride makes Qt send the key to the editor as a key press
            // instead of firing a window shortcut.
            key->accept();
            return true;
        }
    } else if (event->type() == QEvent::Resize && qobject_cast<TagGrid *>(watched)) {
        static_cast<TagGrid *>(watched)->fitSecondColumn();
    } else if (event->type() == QEvent::Resize && watched == pages()) {
        ColumnFit();
    }
    // Resize events are observed but never consumed.
    return QObject::eventFilter(watched, event);
}
