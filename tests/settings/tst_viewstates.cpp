// The view states: the toolbar cycle, the switches and their texts, and what they announce.
#include "settings/viewstates.h"

#include <QSignalSpy>
#include <QTest>

using Toolbar = ViewStates::Toolbar;
using Origin = ViewStates::Origin;
using Switch = ViewStates::Switch;

class TestViewStates : public QObject
{
    Q_OBJECT
private slots:
    void toolbarCycle_data();
    void toolbarCycle();
    void toolbarTexts_data();
    void toolbarTexts();
    void switchesAnnounceEverySet();
    void startScreenIsKnownOnlyOnceSet();
};

// The cycle runs Large, None, Small and back to Large; Both is outside the cycle.
void TestViewStates::toolbarCycle_data()
{
    QTest::addColumn<Toolbar>("from");
    QTest::addColumn<Toolbar>("to");
    QTest::addColumn<bool>("changed");
    QTest::newRow("large to none") << Toolbar::Large << Toolbar::None << true;
    QTest::newRow("none to small") << Toolbar::None << Toolbar::Small << true;
    QTest::newRow("small to large") << Toolbar::Small << Toolbar::Large << true;
    // Cycling from Both changes nothing, returns false and emits no signal.
    QTest::newRow("both stay") << Toolbar::Both << Toolbar::Both << false;
}

void TestViewStates::toolbarCycle()
{
    QFETCH(Toolbar, from);
    QFETCH(Toolbar, to);
    QFETCH(bool, changed);
    ViewStates views;
    // The start state is set before the spy exists, so its own signal is not counted.
    views.setToolbar(from, Origin::Settings);
    QSignalSpy spy(&views, &ViewStates::toolbarChanged);
    QCOMPARE(views.cycleToolbar(), changed);
    QCOMPARE(views.toolbar(), to);
    QCOMPARE(spy.size(), changed ? 1 : 0);
    // The second signal argument is the origin, and a cycle reports User whatever origin set the
    // earlier state.
    if (changed)
        QCOMPARE(spy.first().at(1).value<Origin>(), Origin::User);
}

void TestViewStates::toolbarTexts_data()
{
    QTest::addColumn<Toolbar>("state");
    QTest::addColumn<Origin>("origin");
    QTest::addColumn<QString>("text");
    // The None text is capitalised when it comes from the settings and starts in lower case when
    // the user switched it, as the F2 row shows.
    QTest::newRow("none from the settings") << Toolbar::None << Origin::Settings << "Ei työkalupalkkia";
    QTest::newRow("none from F2") << Toolbar::None << Origin::User << "ei työkalupalkkia";
    QTest::newRow("small") << Toolbar::Small << Origin::User << "Pieni työkalupalkki";
    QTest::newRow("large") << Toolbar::Large << Origin::Settings << "Suuri työkalupalkki";
    // Both has no text at all.
    QTest::newRow("both have no text") << Toolbar::Both << Origin::User << "";
}

void TestViewStates::toolbarTexts()
{
    QFETCH(Toolbar, state);
    QFETCH(Origin, origin);
    QFETCH(QString, text);
    QCOMPARE(ViewStates::toolbarText(state, origin), text);
}

void TestViewStates::switchesAnnounceEverySet()
{
    ViewStates views;
    // Argument 1 of changed is the new state and argument 2 the origin.
    QSignalSpy spy(&views, &ViewStates::changed);
    // The file manager starts switched on.
    QVERIFY(views.isOn(Switch::FileManager));
    // Setting the state it has is announced too: the dialog's label shows it as set.
    views.set(Switch::FileManager, true, Origin::Settings);
    // toggle reports the User origin, as the second signal shows.
    views.toggle(Switch::FileManager);
    views.set(Switch::ProjectWindow, true, Origin::Window);
    QCOMPARE(spy.size(), 3);
    QCOMPARE(spy.at(0).at(1).toBool(), true);
    QCOMPARE(spy.at(1).at(1).toBool(), false);
    QCOMPARE(spy.at(1).at(2).value<Origin>(), Origin::User);
    QCOMPARE(spy.at(2).at(2).value<Origin>(), Origin::Window);
    QVERIFY(!views.isOn(Switch::FileManager));
    QVERIFY(views.isOn(Switch::ProjectWindow));
    // text is static and depends only on the switch and the state passed in.
    QCOMPARE(ViewStates::text(Switch::FileManager, false), QStringLiteral("Tiedostonhallinta pois"));
    QCOMPARE(ViewStates::text(Switch::PreviewOnOpen, true),
             QStringLiteral("Esikatselu avattaessa päällä"));
}

void TestViewStates::startScreenIsKnownOnlyOnceSet()
{
    ViewStates views;
    // The start screen has no known state until something sets it, unlike the tag bar, which is
    // known from the start.
    QVERIFY(!views.isKnown(Switch::StartScreen));
    QVERIFY(views.isKnown(Switch::TagBar));
    views.set(Switch::StartScreen, false, Origin::Settings);
    QVERIFY(views.isKnown(Switch::StartScreen));
    // Known does not mean on: setting false makes it known and off.
    QVERIFY(!views.isOn(Switch::StartScreen));
}

QTEST_GUILESS_MAIN(TestViewStates)
#include "tst_viewstates.moc"
