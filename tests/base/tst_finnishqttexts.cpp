// The file type names that Qt's Finnish translation leaves in English.
#include "base/finnishqttexts.h"

#include <QAbstractFileIconProvider>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestFinnishQtTexts : public QObject
{
    Q_OBJECT
private slots:
    void fileTypeNames_data();
    void fileTypeNames();
    void otherTextsAreLeftToQt();
};

void TestFinnishQtTexts::fileTypeNames_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("type");
    QTest::newRow("folder") << QStringLiteral("kansio") << QStringLiteral("Kansio");
    // An absolute entry, used as given. The root of the file system is named as a drive.
    QTest::newRow("drive") << QStringLiteral("/") << QStringLiteral("Asema");
    // A link to a missing target is neither file nor folder, so its type comes from being a link.
    QTest::newRow("link to nothing") << QStringLiteral("linkki") << QStringLiteral("Pikakuvake");
}

void TestFinnishQtTexts::fileTypeNames()
{
    QFETCH(QString, entry);
    QFETCH(QString, type);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("kansio")));
    // QFile::link takes the target first, then the link's name. The target "puuttuu" is never
    // made.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("puuttuu")), dir.filePath(QStringLiteral("linkki"))));
    const QString path = entry.startsWith(QLatin1Char('/')) ? entry : dir.filePath(entry);

    FinnishQtTexts texts;
    // Installed only around the call and removed before texts leaves scope, because the
    // application keeps a pointer to the installed translator.
    QCoreApplication::installTranslator(&texts);
    const QString shown = QAbstractFileIconProvider().type(QFileInfo(path));
    QCoreApplication::removeTranslator(&texts);
    QCOMPARE(shown, type);
}

void TestFinnishQtTexts::otherTextsAreLeftToQt()
{
    FinnishQtTexts texts;
    // A null string from translate means the translator has no text of its own, and the lookup
    // passes on to other translators and Qt's own text.
    QVERIFY(texts.translate("QFileDialog", "Folder").isNull());
    QVERIFY(texts.translate("QAbstractFileIconProvider", "Something new").isNull());
}

QTEST_MAIN(TestFinnishQtTexts)
#include "tst_finnishqttexts.moc"
