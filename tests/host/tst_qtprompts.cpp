// The real Qt dialogs behind the prompts: what they offer when they open, answered from a
// timer while they run.
#include "host/qtprompts.h"

#include "controls/filetypenames.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTest>
#include <QTimer>

// Drives the real Qt dialogs of QtPrompts. Code scheduled on a timer runs inside the modal
// dialog's event loop, records what it sees and answers or cancels. The slot compares the records
// after the prompt returns.
class TestQtPrompts : public QObject
{
    Q_OBJECT
private slots:
    // The dialogs keep their layout in the user's Qt settings: a folder of the test's own.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit()); }
    void saveDialogOffersTheDocumentName_data();
    void saveDialogOffersTheDocumentName();
    void nextDialogStartsInTheLastFolder();
    void fileListShowsItsColumnsWhole();
    void inputHasRoomForAnAddress_data();
    void inputHasRoomForAnAddress();
    void shortMessageKeepsItsCaptionWhole();
    void fileDialogTypesInFinnishByName();

private:
    // Lives as long as the test object, so the path set in initTestCase stays valid for every
    // slot.
    QTemporaryDir m_config;
};

namespace {

// Runs inspect on the file dialog once it is up, then cancels it unless inspect closed it.
void whenFileDialogOpens(const std::function<void(QFileDialog *)> &inspect)
{
    // Polls every 20 ms until a visible QFileDialog is the active modal widget. The timer then
    // stops and deletes itself, so inspect runs once per call.
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, inspect] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        inspect(dialog);
        // Rejecting the dialog makes the prompt return false, which the callers assert.
        if (dialog->isVisible())
            dialog->reject();
    });
    poll->start();
}

} // namespace

void TestQtPrompts::saveDialogOffersTheDocumentName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("inFolder");
    QTest::addColumn<QString>("offered");
    // An untitled document has no folder and no name to offer.
    QTest::newRow("untitled") << QStringLiteral("Nimetön") << false << QString();
    // A named document in a real folder offers its bare name in the name field.
    QTest::newRow("titled") << QStringLiteral("Sivu.htm") << true << QStringLiteral("Sivu.htm");
}

void TestQtPrompts::saveDialogOffersTheDocumentName()
{
    QFETCH(QString, fileName);
    QFETCH(bool, inFolder);
    QFETCH(QString, offered);
    QTemporaryDir dir;
    QtPrompts prompts;
    Prompts::FileDialog d;
    d.caption = QStringLiteral("Tallenna nimellä");
    // The untitled row passes a bare name with no folder.
    d.fileName = inFolder ? dir.filePath(fileName) : fileName;
    // If the dialog never opens, this placeholder shows up in the failure message.
    QString shown = QStringLiteral("<not opened>");
    whenFileDialogOpens([&](QFileDialog *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // A dialog without a field of that object name records "<no field>".
        shown = edit ? edit->text() : QStringLiteral("<no field>");
    });
    QVERIFY(!prompts.saveFile(nullptr, d));
    QCOMPARE(shown, offered);
}

void TestQtPrompts::nextDialogStartsInTheLastFolder()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sivut")));
    const QString folder = dir.filePath(QStringLiteral("sivut"));
    // An empty file is enough for the open dialog to accept the typed path.
    QFile page(folder + QStringLiteral("/etusivu.htm"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();

    QtPrompts prompts;
    Prompts::FileDialog open;
    open.filters = {QStringLiteral("Kaikki tiedostot (*.*)")};
    whenFileDialogOpens([&](QFileDialog *dialog) {
        // As the user types the whole path and presses Enter.
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        edit->setText(folder + QStringLiteral("/etusivu.htm"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QVERIFY(prompts.openFile(nullptr, open));
    // Accepting stores the chosen path back into the request.
    QCOMPARE(open.fileName, folder + QStringLiteral("/etusivu.htm"));

    // An untitled document's save dialog, and the next open dialog with its name emptied.
    for (bool save : {true, false}) {
        Prompts::FileDialog next;
        // The save case passes an untitled name and the open case passes none. Both must start in
        // the folder of the previous open, so the last folder carries over between calls.
        next.fileName = save ? QStringLiteral("Nimetön") : QString();
        QString startedIn;
        whenFileDialogOpens([&](QFileDialog *dialog) { startedIn = dialog->directory().absolutePath(); });
        if (save)
            QVERIFY(!prompts.saveFile(nullptr, next));
        else
            QVERIFY(!prompts.openFile(nullptr, next));
        // Both sides go through absolutePath, so they are in the same form.
        QCOMPARE(startedIn, QDir(folder).absolutePath());
    }
}

void TestQtPrompts::fileListShowsItsColumnsWhole()
{
    QTemporaryDir dir;
    QFile page(dir.filePath(QStringLiteral("etusivu.htm")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<HTML></HTML>");
    page.close();

    QtPrompts prompts;
    Prompts::FileDialog open;
    // The dialog starts in the folder holding the one page, so its list is not empty.
    open.directory = dir.path();
    QStringList cut;
    whenFileDialogOpens([&](QFileDialog *dialog) {
        auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        // The file system model fills in rows asynchronously. qWaitFor spins the event loop until
        // the page is listed, or records "no list" if it gives up.
        if (!tree || !QTest::qWaitFor([&] { return tree->model()->rowCount(tree->rootIndex()) > 0; })) {
            cut << QStringLiteral("no list");
            return;
        }
        // One more event pass lets pending layout work finish before the widths are compared.
        QCoreApplication::processEvents();
        const QAbstractItemView *view = tree;
        // Size, type and time: each as wide as its widest text.
        for (int column = 1; column < tree->header()->count(); ++column)
            if (tree->header()->sectionSize(column) < view->sizeHintForColumn(column))
                cut << tree->model()->headerData(column, Qt::Horizontal).toString();
        auto *places = dialog->findChild<QListView *>(QStringLiteral("sidebar"));
        // The places panel counts as cut when its viewport is narrower than its widest entry. A
        // dialog without the panel is not checked.
        if (places && places->viewport()->width() < places->sizeHintForColumn(0))
            cut << QStringLiteral("places");
    });
    QVERIFY(!prompts.openFile(nullptr, open));
    // The failure message lists every column that was cut, plus places.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

void TestQtPrompts::inputHasRoomForAnAddress_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("expected");
    QTest::newRow("OK") << true << "http://www.esimerkki.fi/sivut/uutiset.htm";
    // Cancelling leaves the old value in place, even though the field was changed.
    QTest::newRow("cancelled") << false << "vanha.htm";
}

void TestQtPrompts::inputHasRoomForAnAddress()
{
    QFETCH(bool, accept);
    QtPrompts prompts;
    const QString address = QStringLiteral("http://www.esimerkki.fi/sivut/uutiset.htm");
    int fieldWidth = 0, needed = 0;
    QString caption, shownValue;
    // The zero timer fires inside the input dialog's own event loop, where the dialog is the
    // active modal widget.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        caption = dialog->windowTitle();
        auto *field = dialog->findChild<QLineEdit *>();
        QVERIFY(field);
        shownValue = field->text();
        fieldWidth = field->width();
        // needed is the address's width in pixels in the field's font. fieldWidth is the field's
        // width as first shown, read before the address is typed in.
        needed = field->fontMetrics().horizontalAdvance(address);
        field->setText(address);
        (accept ? dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)
                : dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel))
            ->click();
    });
    // The value goes in as the shown default and comes back changed only on OK.
    QString value = QStringLiteral("vanha.htm");
    QCOMPARE(prompts.input(nullptr, QStringLiteral("Linkki"), QStringLiteral("Linkin osoite:"), value),
             accept);
    QCOMPARE(caption, QStringLiteral("Linkki"));
    QCOMPARE(shownValue, QStringLiteral("vanha.htm"));
    // A link address of a home page is readable whole while it is typed.
    QVERIFY2(fieldWidth >= needed, qPrintable(QStringLiteral("%1 < %2").arg(fieldWidth).arg(needed)));
    // Compares the returned value with the row's expected column.
    QTEST(value, "expected");
}

void TestQtPrompts::shortMessageKeepsItsCaptionWhole()
{
    // The window frame's title bar holds the caption in bold beside four buttons; a box as
    // narrow as its short text cut the program's name to "Zentr...t v2.0".
    QApplication::setApplicationName(QStringLiteral("Zentrel light v2.0"));
    QtPrompts prompts;
    int width = 0;
    QString caption;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        caption = box->windowTitle();
        width = box->width();
        // Answering No makes message return Prompts::No.
        box->button(QMessageBox::No)->click();
    });
    QCOMPARE(prompts.message(nullptr, QStringLiteral("Valitse ensin kuva!"), QString(),
                             Prompts::Icon::Question, Prompts::Yes | Prompts::No),
             Prompts::No);
    QCOMPARE(caption, QStringLiteral("Zentrel light v2.0"));
    QFont bold = QApplication::font();
    bold.setBold(true);
    // Room the title bar needs: the caption's width in the bold application font, plus 24 pixels
    // for each of four buttons.
    const int titleBar = QFontMetrics(bold).horizontalAdvance(caption) + 4 * 24;
    QVERIFY2(width >= titleBar, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(titleBar)));
}

void TestQtPrompts::fileDialogTypesInFinnishByName()
{
    // The dialog's "Tyyppi" column is Finnish like the rest of it, and a file is typed by
    // its name: a page without an extension is of no known type, though it holds HTML.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("kuvat")));
    // A file with no extension that holds HTML.
    const QString page = dir.filePath(QStringLiteral("LUEMINUT"));
    {
        // The inner scope closes the file before the dialog lists it.
        QFile f(page);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html><body>sivu</body></html>\n");
    }
    // The expected type names come from FileTypeNames rather than being written into the test.
    const FileTypeNames names;
    QtPrompts prompts;
    QString folderType, pageType;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *model = dialog->findChild<QFileSystemModel *>();
        QVERIFY(model);
        // The model fills in rows and types asynchronously, so the QTRY_ macros keep the event
        // loop running until the file appears and its type matches.
        QTRY_VERIFY(model->index(page).isValid());
        folderType = model->type(model->index(dir.filePath(QStringLiteral("kuvat"))));
        QTRY_COMPARE(model->type(model->index(page)),
                     names.nameOfFile(QFileInfo(page)));
        pageType = model->type(model->index(page));
        dialog->reject();
    });
    Prompts::FileDialog request;
    request.caption = QStringLiteral("Avaa");
    request.filters = {QStringLiteral("Kaikki tiedostot (*.*)")};
    request.directory = dir.path();
    QVERIFY(!prompts.openFile(nullptr, request));
    // A folder must carry the name FileTypeNames gives for inode/directory.
    QCOMPARE(folderType, names.name(QStringLiteral("inode/directory"), QStringLiteral("Folder")));
    // The page's type must be the one derived from its name alone, not from its HTML content.
    QCOMPARE(pageType, names.nameOfFile(QFileInfo(page)));
}

QTEST_MAIN(TestQtPrompts)
#include "tst_qtprompts.moc"
