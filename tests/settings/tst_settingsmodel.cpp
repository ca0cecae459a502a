// The settings model: registered lines apply in the fixed order of their steps, the first
// line without a number stops there, and every window gathers its own lines.
#include "settings/settingsmodel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Step = SettingsModel::Step;

class TestSettingsModel : public QObject
{
    Q_OBJECT
private slots:
    void stepsRunInTheirOrder();
    void firstBadNumberStops_data();
    void firstBadNumberStops();
    void applyFromAStep();
    void gatherAndDefaults();
};

namespace {

// A model whose working copy holds the given lines (numbers and texts).
struct Model {
    // Declared before model, which uses it in its initializer; members are built in declaration
    // order.
    QTemporaryDir dir;
    SettingsModel model{dir.filePath(QStringLiteral("Zentrel_data.dat"))};
    // Names of the steps that completed, in the order they ran.
    QStringList ran;
    // Each reported bad line as "index: message".
    QStringList messages;

    explicit Model(const QStringList &lines)
    {
        // setLines fills the working copy directly, without load().
        model.file().setLines(lines);
        model.setInvalidLineHandler([this](int line, const QString &message) {
            messages << QStringLiteral("%1: %2").arg(line).arg(message);
        });
    }
    // A step that reads line n as a number and records its name after reading.
    void numberStep(Step step, const QString &name, int n)
    {
        // When number(n) fails, the step ends there and its name is not recorded, as the
        // firstBadNumberStops rows expect.
        model.registerLines(step, [this, name, n](SettingsReader &lines) {
            lines.number(n);
            ran << name;
        });
    }
};

} // namespace

void TestSettingsModel::stepsRunInTheirOrder()
{
    // A single line holding 1, so every step reads successfully.
    Model m({QStringLiteral("1")});
    // Registered out of order; the same step keeps the order of registration.
    m.numberStep(Step::RuleColours, QStringLiteral("colours"), 0);
    m.numberStep(Step::Layout, QStringLiteral("layout"), 0);
    m.numberStep(Step::Browsers, QStringLiteral("browsers 50-53"), 0);
    m.numberStep(Step::Browsers, QStringLiteral("browser 54"), 0);
    m.numberStep(Step::TagPages, QStringLiteral("tag pages"), 0);
    m.numberStep(Step::PreviewOnOpen, QStringLiteral("preview on open"), 0);
    m.numberStep(Step::FileManager, QStringLiteral("file manager"), 0);
    QSignalSpy applied(&m.model, &SettingsModel::applied);
    QVERIFY(m.model.apply());
    // The order follows the steps, Layout, Browsers, FileManager, PreviewOnOpen, RuleColours,
    // TagPages, whatever order they were registered in.
    QCOMPARE(m.ran, (QStringList{"layout", "browsers 50-53", "browser 54", "file manager",
                                 "preview on open", "colours", "tag pages"}));
    // applied is emitted once, after all the steps have run.
    QCOMPARE(applied.size(), 1);
    QVERIFY(m.messages.isEmpty());
}

void TestSettingsModel::firstBadNumberStops_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("ran");
    QTest::addColumn<int>("badLine");
    // The tag editor and the library get the working copy however far applying came.
    QTest::newRow("all numbers") << QStringList{"1", "2", "3", "4"}
                                 << QStringList{"first", "second", "third", "file manager",
                                                "tag editor", "tag pages"} << -1;
    // Index 1 holds text, so the second step stops the run: third and file manager are skipped,
    // but tag editor and tag pages still run.
    QTest::newRow("second is text") << QStringList{"1", "x", "3", "4"}
                                    << QStringList{"first", "tag editor", "tag pages"} << 1;
    // An empty index 0 stops the very first step.
    QTest::newRow("first is empty") << QStringList{"", "2", "3", "4"}
                                    << QStringList{"tag editor", "tag pages"} << 0;
    // A blank index 3 is not a number, so only the file manager step fails.
    QTest::newRow("file manager's line") << QStringList{"1", "2", "3", " "}
                                         << QStringList{"first", "second", "third",
                                                        "tag editor", "tag pages"} << 3;
    // A two-line copy has no index 2, so the third step fails just as it would on a bad value.
    QTest::newRow("missing line") << QStringList{"1", "2"}
                                  << QStringList{"first", "second", "tag editor", "tag pages"}
                                  << 2;
}

void TestSettingsModel::firstBadNumberStops()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, ran);
    QFETCH(int, badLine);
    Model m(lines);
    m.numberStep(Step::Layout, QStringLiteral("first"), 0);
    m.numberStep(Step::ProjectWindow, QStringLiteral("second"), 1);
    m.numberStep(Step::EditorFont, QStringLiteral("third"), 2);
    m.numberStep(Step::FileManager, QStringLiteral("file manager"), 3);
    // These steps read nothing, so they record their names whatever the lines hold.
    m.model.registerLines(Step::TagEditor, [&m](SettingsReader &) { m.ran << "tag editor"; });
    m.model.registerLines(Step::TagPages, [&m](SettingsReader &) { m.ran << "tag pages"; });
    QSignalSpy applied(&m.model, &SettingsModel::applied);
    // apply() returns true only when no step stopped, and applied is emitted only then.
    QCOMPARE(m.model.apply(), badLine < 0);
    QCOMPARE(m.ran, ran);
    QCOMPARE(applied.size(), badLine < 0 ? 1 : 0);
    if (badLine < 0) {
        QVERIFY(m.messages.isEmpty());
    } else {
        // One message, the standard one for that line.
        QCOMPARE(m.messages, QStringList{QStringLiteral("%1: %2").arg(badLine).arg(
                                 m.model.file().invalidNumberMessage(badLine))});
    }
}

void TestSettingsModel::applyFromAStep()
{
    Model m({QStringLiteral("1")});
    m.numberStep(Step::Layout, QStringLiteral("layout"), 0);
    m.numberStep(Step::TagEditor, QStringLiteral("tag editor"), 0);
    m.numberStep(Step::TagPages, QStringLiteral("tag pages"), 0);
    // apply(Step::TagEditor) starts at that step and skips the earlier Layout step.
    QVERIFY(m.model.apply(Step::TagEditor));
    QCOMPARE(m.ran, (QStringList{"tag editor", "tag pages"}));
}

void TestSettingsModel::gatherAndDefaults()
{
    Model m({QStringLiteral("a"), QStringLiteral("b")});
    // Registered with an empty apply callback and a gather callback that writes into the file.
    m.model.registerLines(Step::Layout, {}, [](SettingsFile &file) { file.setLine(0, QStringLiteral("A")); });
    m.model.registerLines(Step::TagPages, {}, [](SettingsFile &file) { file.setLine(1, QStringLiteral("B")); });
    // gather() runs each gather callback over the working copy.
    m.model.gather();
    QCOMPARE(m.model.file().lines(), (QStringList{"A", "B"}));

    QSignalSpy restored(&m.model, &SettingsModel::defaultsRestored);
    // Restoring replaces the two-line copy with the 477 default lines and emits defaultsRestored
    // once.
    QVERIFY(m.model.restoreDefaults());
    QCOMPARE(restored.size(), 1);
    QCOMPARE(m.model.file().lineCount(), 477);
}

QTEST_GUILESS_MAIN(TestSettingsModel)
#include "tst_settingsmodel.moc"
