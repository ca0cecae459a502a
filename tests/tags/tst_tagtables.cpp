// The entity and colour-name tables of the pickers and the RGB calculator.
#include "tags/colournames.h"
#include "tags/entities.h"

#include <QSet>
#include <QStringDecoder>
#include <QTest>

// Each private slot runs as a test, and a slot ending in _data supplies the rows that QFETCH reads
// in the slot of the same name.
class TestTagTables : public QObject
{
    Q_OBJECT
private slots:
    void entityTable();
    void entityLookup_data();
    void entityLookup();
    void colourTable();
    void colourLookup_data();
    void colourLookup();
    void calculatorLines();
};

void TestTagTables::entityTable()
{
    const QList<EntityEntry> &all = Entities::all();
    QCOMPARE(all.size(), 99);
    QSet<QString> entities;
    QSet<QChar> characters;
    for (const EntityEntry &e : all) {
        // The code is the character's byte in Windows-1252.
        QStringDecoder cp1252("windows-1252");
        // Only one byte is decoded, so each code must fit in a byte, and decoding that byte as
        // Windows-1252 must give back the listed character.
        const QString decoded = cp1252(QByteArray(1, char(e.code)));
        QCOMPARE(decoded, QString(e.character));
        QVERIFY(e.entity.startsWith(QLatin1Char('&')) && e.entity.endsWith(QLatin1Char(';')));
        entities.insert(e.entity);
        characters.insert(e.character);
    }
    // The sets drop duplicates, so both reaching 99 shows that no two entries share an entity or a
    // character.
    QCOMPARE(entities.size(), 99);
    QCOMPARE(characters.size(), 99);
    // The picker's order: space, ä, Ä first; ý last.
    QCOMPARE(all.first().entity, QStringLiteral("&nbsp;"));
    QCOMPARE(all[1].entity, QStringLiteral("&auml;"));
    QCOMPARE(all[2].entity, QStringLiteral("&Auml;"));
    QCOMPARE(all.last().entity, QStringLiteral("&yacute;"));
}

void TestTagTables::entityLookup_data()
{
    QTest::addColumn<QChar>("character");
    QTest::addColumn<QString>("entity");
    QTest::newRow("I acute") << QChar(0x00CD) << "&Iacute;";
    QTest::newRow("space") << QChar(0x20) << "&nbsp;";
    QTest::newRow("euro") << QChar(0x20AC) << "&euro;";
    QTest::newRow("ampersand") << QChar('&') << "&amp;";
    QTest::newRow("quote") << QChar('"') << "&quot;";
    QTest::newRow("soft hyphen") << QChar(0x00AD) << "&shy;";
    QTest::newRow("a ring") << QChar(0x00E5) << "&aring;";
    QTest::newRow("thorn") << QChar(0x00DE) << "&THORN;";
    // A character outside the table gives an empty string, and U+00FF is not listed even though
    // Windows-1252 has a byte for it.
    QTest::newRow("not in table") << QChar('x') << QString();
    QTest::newRow("y diaeresis not offered") << QChar(0x00FF) << QString();
}

void TestTagTables::entityLookup()
{
    QFETCH(QChar, character);
    QFETCH(QString, entity);
    QCOMPARE(Entities::entityFor(character), entity);
    // Only characters that are found get the reverse check: findEntity must lead back to the same
    // character, so the two lookups agree.
    if (!entity.isEmpty())
        QCOMPARE(Entities::findEntity(entity)->character, character);
}

void TestTagTables::colourTable()
{
    const QList<ColourName> &all = ColourNames::all();
    QCOMPARE(all.size(), 140);
    // A strict less-than between neighbours proves the names are both sorted and free of
    // duplicates, and a failure message names the entry that broke the order.
    for (int i = 1; i < all.size(); ++i)
        QVERIFY2(all[i - 1].name < all[i].name, qPrintable(all[i].name));
    QCOMPARE(all.first().name, QStringLiteral("aliceblue"));
    QCOMPARE(all.last().name, QStringLiteral("yellowgreen"));
    QCOMPARE(ColourNames::names().size(), 140);
}

void TestTagTables::colourLookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hex");
    QTest::newRow("seashell") << "seashell" << "FFF5EE";
    QTest::newRow("lightgrey") << "lightgrey" << "D3D3D3";
    QTest::newRow("black keeps leading zeros") << "black" << "000000";
    QTest::newRow("darkblue") << "darkblue" << "00008B";
    // "White" cannot be in the table as spelled, because an upper-case W would sort before
    // "aliceblue", so find must match it to an entry spelled another way.
    QTest::newRow("calculator reset name") << "White" << "FFFFFF";
    // Only the "grey" spelling is listed: "lightgrey" is found and "lightgray" is not.
    QTest::newRow("unknown") << "lightgray" << QString();
}

void TestTagTables::colourLookup()
{
    QFETCH(QString, name);
    QFETCH(QString, hex);
    const ColourName *c = ColourNames::find(name);
    // Rows with an empty hex expect find to return no entry at all.
    if (hex.isEmpty()) {
        QVERIFY(!c);
        return;
    }
    QVERIFY(c);
    QCOMPARE(c->hex(), hex);
    // QColor::name() gives "#rrggbb" in lower case, so dropping the '#' and upper-casing must give
    // the same six digits, e.g. "#fff5ee" becomes "FFF5EE" for seashell.
    QCOMPARE(c->colour().name().mid(1).toUpper(), hex);
}

void TestTagTables::calculatorLines()
{
    const QStringList lines = ColourNames::calculatorLines();
    QCOMPARE(lines.size(), 280);
    const int seashell = ColourNames::names().indexOf(QStringLiteral("seashell"));
    QCOMPARE(lines[2 * seashell], QStringLiteral("seashell"));
    QCOMPARE(lines[2 * seashell + 1], QStringLiteral("FFF5EE"));
    QCOMPARE(lines[0], QStringLiteral("aliceblue"));
    QCOMPARE(lines[279], QStringLiteral("9ACD32"));
}

QTEST_GUILESS_MAIN(TestTagTables)
#include "tst_tagtables.moc"
