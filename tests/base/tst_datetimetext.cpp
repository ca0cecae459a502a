// Dates and times as the locale writes them, without a time-zone name.
#include "base/datetimetext.h"

#include <QTest>

class TestDateTimeText : public QObject
{
    Q_OBJECT
private slots:
    void localeTexts_data();
    void localeTexts();
    void zoneRemoved_data();
    void zoneRemoved();
    void defaultsFollowTheProgramsLocale();
};

void TestDateTimeText::localeTexts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::newRow("Finnish") << QLocale(QLocale::Finnish, QLocale::Finland)
                             << QStringLiteral("12.12.2026") << QStringLiteral("21.46.38");
    QTest::newRow("American") << QLocale(QLocale::English, QLocale::UnitedStates)
                              << QStringLiteral("12/12/26") << QStringLiteral("9:46:38 PM");
    // After regional(), the C locale must give the same date and time texts as the Finnish row.
    QTest::newRow("no region (C)") << QLocale::c()
                                   << QStringLiteral("12.12.2026") << QStringLiteral("21.46.38");
    // The expected time has no zone name, so a zone written before the time must be removed along
    // with its separating space.
    QTest::newRow("Chinese, zone first") << QLocale(QLocale::Chinese, QLocale::China)
                                         << QStringLiteral("2026/12/12") << QStringLiteral("21:46:38");
}

void TestDateTimeText::localeTexts()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, date);
    QFETCH(QString, time);
    locale = DateTimeText::regional(locale);
    QCOMPARE(DateTimeText::shortDate(QDate(2026, 12, 12), locale), date);
    QCOMPARE(DateTimeText::longTime(QTime(21, 46, 38), locale), time);
}

void TestDateTimeText::zoneRemoved_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    // The zone letters, and any space or brackets belonging to them, are removed, and the rest of
    // the format is kept unchanged.
    QTest::newRow("last") << "H.mm.ss t" << "H.mm.ss";
    QTest::newRow("first") << "t HH:mm:ss" << "HH:mm:ss";
    QTest::newRow("long name") << "HH:mm:ss tttt" << "HH:mm:ss";
    QTest::newRow("in brackets") << "H:mm:ss (t)" << "H:mm:ss";
    QTest::newRow("none") << "HH:mm:ss" << "HH:mm:ss";
    // Text inside single quotes is literal, so the t in 'tuntia' stays and only the unquoted t is
    // removed.
    QTest::newRow("quoted letter is text") << "H 'tuntia' mm t" << "H 'tuntia' mm";
}

void TestDateTimeText::zoneRemoved()
{
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(DateTimeText::withoutZone(format), expected);
}

void TestDateTimeText::defaultsFollowTheProgramsLocale()
{
    // Start-up sets the regional locale as the default; the system's may be the C locale.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    // Called without a locale argument, shortDate and longTime use the default locale set just
    // above.
    const QString date = DateTimeText::shortDate(QDate(2026, 12, 13));
    const QString time = DateTimeText::longTime(QTime(8, 5, 1));
    QLocale::setDefault(before);
    QCOMPARE(date, QStringLiteral("13.12.2026"));
    // The Finnish long time writes the hour without a leading zero and has no zone name after the
    // seconds.
    QCOMPARE(time, QStringLiteral("8.05.01"));
}

QTEST_APPLESS_MAIN(TestDateTimeText)
#include "tst_datetimetext.moc"
