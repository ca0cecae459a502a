// Hints "short|long": the tool tip and the status bar text.
#include "controls/hints.h"

#include <QTest>

// Both parts are read by static functions of Hints, so the tests need no objects and run without a
// GUI.
class TestHints : public QObject
{
    Q_OBJECT
private slots:
    void parts_data();
    void parts();
};

void TestHints::parts_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("shortPart");
    QTest::addColumn<QString>("longPart");
    QTest::newRow("both parts") << "Avaa|Avaa tiedosto" << "Avaa" << "Avaa tiedosto";
    QTest::newRow("no bar: the whole hint is both") << "Tulosta" << "Tulosta" << "Tulosta";
    // Only the first bar splits the hint; any later bars become part of the long text.
    QTest::newRow("further bars stay in the long part") << "a|b|c" << "a" << "b|c";
    // A bar at either end gives an empty part on that side, and the empty part is not filled in
    // from the other side.
    QTest::newRow("empty short part") << "|pitkä" << "" << "pitkä";
    QTest::newRow("empty long part") << "lyhyt|" << "lyhyt" << "";
    QTest::newRow("empty hint") << "" << "" << "";
}

void TestHints::parts()
{
    QFETCH(QString, hint);
    QFETCH(QString, shortPart);
    QFETCH(QString, longPart);
    QCOMPARE(Hints::shortPart(hint), shortPart);
    QCOMPARE(Hints::longPart(hint), longPart);
}

QTEST_GUILESS_MAIN(TestHints)
#include "tst_hints.moc"
