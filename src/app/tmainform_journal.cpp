// The main window's side of the crash journal: what is written when, and the reopening of
// a run that ended without cleaning up.
#include "app/tmainform.h"

#include "base/documentjournal.h"
#include "base/textpieces.h"
#include "base/textpositions.h"
#include "editor/tcolormemo.h"
#include "host/appservices.h"

#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>

#include <utility>

namespace {
const QString RestoreQuestion = QStringLiteral(
    "Edellinen istunto päättyi odottamatta. Palautetaanko tallentamattomat dokumentit?");
const QString JournalFailed = QStringLiteral("Palautustiedostoa ei voi kirjoittaa: %1");

// Documents from this many characters on have their journal text copied a piece at a time,
// at most a megabyte or 2 ms between the window's events; a smaller one takes about a
// millisecond at once.
constexpr int JournalCopyFrom = 1 << 20;
constexpr qsizetype JournalPieceCharacters = 1 << 20;
constexpr qint64 JournalPieceNanoseconds = 2'000'000;
} // namespace

struct TMainForm::JournalCopy {
    const QTextDocument *document;
    std::unique_ptr<DocumentCopier> copier;
    DocumentJournal::Entry entry; // all but the text
};

void TMainForm::setUpJournal()
{
    if (m_services.journalFolder.isEmpty())
        return;
    m_journal = std::make_unique<DocumentJournal>(m_services.journalFolder);
    m_journalTimer = new QTimer(this);
    m_journalTimer->setObjectName(QStringLiteral("journalTimer"));
    m_journalTimer->setSingleShot(true);
    m_journalTimer->setInterval(m_services.journalDelayMs);
    connect(m_journalTimer, &QTimer::timeout, this, &TMainForm::writeJournals);
    m_journalCopier = new QTimer(this);
    m_journalCopier->setObjectName(QStringLiteral("journalCopier"));
    m_journalCopier->setInterval(0);
    connect(m_journalCopier, &QTimer::timeout, this, &TMainForm::copyJournalPiece);

    // A journal that cannot be written is said once, in the status bar: a question would
    // break into the typing, and the next change would bring it back. Cleared when a
    // journal is written again. The signals come from the journal's worker thread.
    m_journalStatus = new QLabel(StatusBar1);
    m_journalStatus->setObjectName(QStringLiteral("journalStatus"));
    m_journalStatus->hide();
    StatusBar1->addWidget(m_journalStatus, 1);
    connect(m_journal.get(), &DocumentJournal::writeFailed, this, [this](const QString &reason) {
        if (!m_journalStatus->isHidden())
            return;
        m_journalStatus->setText(JournalFailed.arg(reason));
        m_journalStatus->show();
    }, Qt::QueuedConnection);
    connect(m_journal.get(), &DocumentJournal::writesRecovered, this, [this] {
        m_journalStatus->hide();
        m_journalStatus->clear();
    }, Qt::QueuedConnection);
}

int TMainForm::slotOf(const QTextDocument *doc) const
{
    for (int i = 0; i < DocumentTable::Size; ++i)
        if (Documents[i].Lines == doc)
            return i;
    return -1;
}

void TMainForm::documentContentsChanged(int slot)
{
    if (slot < 0 || !m_journal)
        return;
    // Typing only restarts the timer; the journal is written once the typing stops.
    m_journalPending.insert(slot);
    m_journalTimer->start();
}

void TMainForm::documentModificationChanged(int slot, bool modified)
{
    if (slot < 0)
        return;
    if (slot == CurrentSlot())
        updateSaveButtons();
    if (!modified)
        forgetJournal(slot);
}

void TMainForm::forgetJournal(int slot)
{
    if (!m_journal)
        return;
    m_journalPending.remove(slot);
    m_journalCopies.remove(slot);
    m_journal->remove(slot);
}

void TMainForm::writeJournals()
{
    if (!m_journal)
        return;
    const QSet<int> pending = std::exchange(m_journalPending, {});
    for (int slot : pending) {
        // A copy still under way is of an older text.
        m_journalCopies.remove(slot);
        const DocumentSlot &doc = Documents[slot];
        if (!doc.Modified()) {
            m_journal->remove(slot);
            continue;
        }
        DocumentJournal::Entry entry;
        const QString path = openFilesRow(slot);
        entry.path = path == DocumentTable::Untitled ? QString() : path;
        entry.encoding = doc.encoding;
        entry.caret = slot == CurrentSlot() ? editor().SelStart()
                                            : Documents.CaretPositions[size_t(slot)];
        if (doc.Lines->characterCount() < JournalCopyFrom) {
            entry.text = TextPositions::crlfText(doc.Lines);
            m_journal->write(slot, entry);
            continue;
        }
        auto copy = std::make_shared<JournalCopy>();
        copy->document = doc.Lines;
        copy->copier = std::make_unique<DocumentCopier>(
            doc.Lines, std::make_shared<TextPieces>(doc.Lines->characterCount()));
        copy->entry = entry;
        m_journalCopies.insert(slot, copy);
    }
    if (!m_journalCopies.isEmpty())
        m_journalCopier->start();
}

void TMainForm::copyJournalPiece()
{
    if (m_journalCopies.isEmpty()) {
        m_journalCopier->stop();
        return;
    }
    const auto it = m_journalCopies.begin();
    const int slot = it.key();
    JournalCopy &copy = *it.value();
    // A document replaced in its tab is not this copy's any more.
    if (Documents[slot].Lines != copy.document) {
        m_journalCopies.erase(it);
        return;
    }
    if (copy.copier->copyPiece(JournalPieceCharacters, JournalPieceNanoseconds))
        return;
    // A change while copying drops the copy; the change itself asks for a new journal.
    if (copy.copier->pieces()->withdrawn()) {
        m_journalCopies.erase(it);
        return;
    }
    copy.entry.rawText = copy.copier->pieces();
    m_journal->write(slot, copy.entry);
    m_journalCopies.erase(it);
}

void TMainForm::restoreLeftBehindDocuments()
{
    if (m_services.journalFolder.isEmpty())
        return;
    const QList<DocumentJournal::LeftBehind> runs =
        DocumentJournal::findLeftBehind(m_services.journalFolder);
    if (runs.isEmpty())
        return;
    const bool restore = prompts().message(this, RestoreQuestion, QStringLiteral("Zentrel light"),
                                           Prompts::Icon::Question, Prompts::Yes | Prompts::No)
        == Prompts::Yes;
    for (const DocumentJournal::LeftBehind &run : runs) {
        if (!restore) {
            DocumentJournal::setAside(run);
            continue;
        }
        bool all = true;
        for (const DocumentJournal::Entry &entry : run.entries) {
            // An untouched first tab takes the first document; the rest get tabs of their own.
            const int current = CurrentSlot();
            const bool reuse = tabCount() == 1 && !Documents[current].Modified()
                && Documents[current].FileName == DocumentTable::Untitled
                && Documents[current].Lines->isEmpty();
            if (!reuse && !NewDocument()) {
                all = false;
                break;
            }
            const int slot = CurrentSlot();
            const QString path = entry.path.isEmpty() ? DocumentTable::Untitled : entry.path;
            Documents[slot].encoding = entry.encoding;
            if (!entry.path.isEmpty())
                SetDocumentName(entry.path);
            setOpenFilesRow(slot, path);
            ColorMemo1->setPlainText(TextPositions::toEditorText(entry.text));
            // Never saved since: modified, and journaled again in this run at once.
            Documents[slot].setModified(true);
            editor().setSelStart(entry.caret);
            m_journalPending.insert(slot);
            writeJournals();
        }
        if (m_journal)
            m_journal->flush();
        // A run whose documents did not all fit is kept aside rather than lost.
        if (all)
            DocumentJournal::discard(run);
        else
            DocumentJournal::setAside(run);
    }
    RefreshFileMenu();
    updateSaveButtons();
}
