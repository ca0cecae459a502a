// The file dialogs' filters: what each label lists, checked on a real folder.
#include "base/dialogfilter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestDialogFilter : public QObject
{
    Q_OBJECT
private slots:
    void listsTheRightFiles_data();
    void listsTheRightFiles();
    void labelStaysInFront();
};

void TestDialogFilter::listsTheRightFiles_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("listed");
    // The expected lists follow the QDir::Name order that entryList is asked for below, in which
    // the upper-case name sorts before the lower-case ones.
    const QStringList all{"LUEMINUT", "kuva.gif", "sivu.htm", "sivu2.html", "teksti.txt"};
    QTest::newRow("every file") << "Kaikki tiedostot (*.*)" << all;
    QTest::newRow("every file, short form") << "Kaikki tiedostot (*)" << all;
    // The label names only *.htm, yet sivu2.html is listed too: patterns() widens it to *.htm
    // *.html, as labelStaysInFront shows.
    QTest::newRow("html") << "HTML-dokumentit (*.htm)" << QStringList{"sivu.htm", "sivu2.html"};
    QTest::newRow("text") << "TXT-tiedostot (*.txt)" << QStringList{"teksti.txt"};
    // A semicolon separates patterns inside the parentheses.
    QTest::newRow("two patterns") << "Kuvat (*.gif;*.txt)" << QStringList{"kuva.gif", "teksti.txt"};
    // A label without parentheses filters nothing, so every file is listed.
    QTest::newRow("no patterns") << "Jotain" << all;
}

void TestDialogFilter::listsTheRightFiles()
{
    QFETCH(QString, label);
    QFETCH(QStringList, listed);
    QTemporaryDir dir;
    // The files are created empty; only their names matter to the filter.
    for (const char *name : {"LUEMINUT", "kuva.gif", "sivu.htm", "sivu2.html", "teksti.txt"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(QDir(dir.path()).entryList(DialogFilter::patterns(label), QDir::Files, QDir::Name),
             listed);
}

// dialogFilter appends the widened patterns in a second pair of parentheses: *.* becomes * and
// *.htm becomes *.htm *.html.
void TestDialogFilter::labelStaysInFront()
{
    // The dialog shows what stands before the last parentheses: the label as it was.
    QCOMPARE(DialogFilter::dialogFilter(QStringLiteral("Kaikki tiedostot (*.*)")),
             QStringLiteral("Kaikki tiedostot (*.*) (*)"));
    QCOMPARE(DialogFilter::dialogFilter(QStringLiteral("HTML-dokumentit (*.htm)")),
             QStringLiteral("HTML-dokumentit (*.htm) (*.htm *.html)"));
}

QTEST_GUILESS_MAIN(TestDialogFilter)
#include "tst_dialogfilter.moc"
