// The real Qt dialogs behind the prompts: what they offer when they open.
#include "host/qtprompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestQtPrompts : public QObject
{
    Q_OBJECT
private slots:
    void saveDialogOffersTheDocumentName_data();
    void saveDialogOffersTheDocumentName();
};

namespace {

// Runs inspect on the file dialog once it is up, then cancels it.
void whenFileDialogOpens(const std::function<void(QFileDialog *)> &inspect)
{
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, inspect] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        inspect(dialog);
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
    d.fileName = inFolder ? dir.filePath(fileName) : fileName;
    QString shown = QStringLiteral("<not opened>");
    whenFileDialogOpens([&](QFileDialog *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        shown = edit ? edit->text() : QStringLiteral("<no field>");
    });
    QVERIFY(!prompts.saveFile(nullptr, d));
    QCOMPARE(shown, offered);
}

QTEST_MAIN(TestQtPrompts)
#include "tst_qtprompts.moc"
