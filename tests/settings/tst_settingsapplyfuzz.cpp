// Damaged settings files go through loading and applying to the real windows: at most one
// message (the first line that should hold a number), no crash, windows of sane sizes,
// and a save that keeps the file's lines.
#include "support/mainwindowtest.h"

#include "preview/tesikatselu1.h"
#include "project/tprojekti.h"
#include "settings/settingslines.h"
#include "settings/tasetukset.h"
#include "wizards/tintkuva.h"

#include <QRandomGenerator>

namespace {

// The bytes of the settings file that a default-built fixture leaves on disk, used as the starting
// point for the damaged files.
QByteArray defaultBytes()
{
    AppFixture f;
    return fileBytes(f.services->settingsFile);
}

QByteArray mutated(QByteArray bytes, QRandomGenerator &rng)
{
    // The upper bound of bounded is exclusive, so each call makes 1 to 29 edits.
    const int edits = rng.bounded(1, 30);
    // Stops when the bytes run out, since bounded needs a positive bound to pick a position; a
    // truncation or removal can empty the array midway.
    for (int i = 0; i < edits && !bytes.isEmpty(); ++i) {
        const int at = rng.bounded(int(bytes.size()));
        switch (rng.bounded(7)) {
        case 0: bytes[at] = char(rng.bounded(256)); break;
        case 1: bytes.insert(at, rng.bounded(2) ? "\r\n" : "\n"); break;
        // Removes 1 to 299 bytes; a range that runs past the end just shortens the array.
        case 2: bytes.remove(at, rng.bounded(1, 300)); break;
        case 3: bytes.truncate(at); break;
        // A run of 1 to 11 nines, so a number line can grow past what an int holds.
        case 4: bytes.insert(at, QByteArray(rng.bounded(1, 12), '9')); break;   // huge numbers
        case 5: bytes.insert(at, "-"); break;
        // Inserts a run of 1,000 to 99,999 letters, giving one very long line.
        case 6: bytes.insert(at, QByteArray(rng.bounded(1000, 100000), 'x')); break;
        }
    }
    return bytes;
}

QByteArray noise(QRandomGenerator &rng)
{
    // Between 0 and 4,095 random bytes, so an empty file can also come out.
    QByteArray out(rng.bounded(0, 4096), '\0');
    for (char &c : out)
        c = char(rng.bounded(256));
    return out;
}

// Loads and applies the file already on disk; answers the one possible message.
void loadAndCheck(AppFixture &f, const char *what)
{
    f.prompts.clear();
    // One Ok answer is queued so that the single message allowed below can be dismissed.
    f.prompts.answer(Prompts::Ok);
    f.windows->Asetukset->BitBtn2Click();
    QVERIFY2(f.prompts.asked().size() <= 1, what);
    f.prompts.clear();

    // Every window that settings can size or place is checked, so a damaged number cannot leave
    // any of them huge or far off screen.
    for (QWidget *w : {static_cast<QWidget *>(f.windows->MainForm),
                       static_cast<QWidget *>(f.windows->Projekti),
                       static_cast<QWidget *>(f.windows->Esikatselu1),
                       static_cast<QWidget *>(f.windows->intkuva)}) {
        QVERIFY2(w->width() <= 10000 && w->height() <= 10000, what);
        QVERIFY2(qAbs(w->x()) <= 10000 && qAbs(w->y()) <= 10000, what);
    }
    TMainForm *main = f.windows->MainForm;
    QVERIFY2(main->Panel1->maximumWidth() <= 10000, what);
    QVERIFY2(main->PageControl1->maximumWidth() <= 10000, what);

    // Saving keeps every line that was loaded, and no more.
    const QStringList before = f.windows->Asetukset->workingCopy().lines();
    // Saving must raise no message, even after a load that did raise one.
    f.windows->Asetukset->Button1Click();
    QVERIFY2(f.prompts.asked().isEmpty(), what);
    const std::optional<QStringList> saved = SettingsFile::readLines(f.services->settingsFile);
    QVERIFY2(saved.has_value(), what);
    QCOMPARE(saved->size(), before.size());
    // Lines that saving does not gather stay as they were.
    for (int line : {0, 10, 23, SettingsLines::Unused64, 100, 465, SettingsLines::Reserved})
        if (line < before.size())
            QCOMPARE(saved->at(line), before.at(line));
}

} // namespace

class TstSettingsApplyFuzz : public QObject
{
    Q_OBJECT
private slots:
    void specialFiles_data();
    void specialFiles();
    void randomFiles();
};

void TstSettingsApplyFuzz::specialFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray defaults = defaultBytes();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one line") << QByteArray("1\r\n");
    QTest::newRow("truncated in the middle") << defaults.left(defaults.size() / 2);
    QTest::newRow("no line breaks") << QByteArray(defaults).replace("\r\n", " ");
    QTest::newRow("LF only") << QByteArray(defaults).replace("\r\n", "\n");
    QByteArray cp1252 = defaults;
    cp1252.replace("Oletusselain", "Selain \xe4\xf6\x80");   // Windows-1252 letters and euro
    QTest::newRow("Windows-1252") << cp1252;
    QByteArray longLine = defaults;
    // Every line that reads exactly 147 becomes a 200,000-digit number.
    longLine.replace("147\r\n", QByteArray(200000, '7') + "\r\n");
    QTest::newRow("very long number") << longLine;
    QByteArray longText = defaults;
    longText.replace("MS Sans Serif", QByteArray(500000, 'M'));
    QTest::newRow("very long font name") << longText;
    QByteArray negative = defaults;
    // Replaces the main window's run of width, height, top, left and state with extremes, and
    // turns "Max" into "Min" so that the normal geometry is actually used.
    negative.replace("\r\n1032\r\n748\r\n-4\r\n-4\r\nMax", "\r\n-99999\r\n2147483647\r\n-2147483648\r\n99999\r\nMin");
    QTest::newRow("extreme window") << negative;
    // A fixed seed keeps this row's noise the same on every run.
    QRandomGenerator rng(477);
    QTest::newRow("binary noise") << noise(rng);
    // The length 9 is given explicitly because the literal holds NUL bytes; the first 50 bytes of
    // the defaults are dropped after it.
    QTest::newRow("BOM and NUL") << QByteArray("\xEF\xBB\xBF\0\0\r\n1\r\n", 9) + defaults.mid(50);
}

void TstSettingsApplyFuzz::specialFiles()
{
    QFETCH(QByteArray, bytes);
    // Through start-up, as the program meets the file.
    AppFixture f(false);
    // The damaged file is written before processEvents, so start-up is the first to read it.
    writeFile(f.services->settingsFile, bytes);
    f.prompts.answer(Prompts::Ok);
    QCoreApplication::processEvents();
    QVERIFY(f.prompts.asked().size() <= 1);
    loadAndCheck(f, QTest::currentDataTag());
}

void TstSettingsApplyFuzz::randomFiles()
{
    const QByteArray defaults = defaultBytes();
    AppFixture f;
    // A fixed seed makes every round reproducible from its number.
    QRandomGenerator rng(20240611);
    for (int round = 0; round < 60; ++round) {
        // Rounds 5, 11, ..., 59 (10 of the 60) use pure noise; the rest mutate the defaults
        // afresh.
        const QByteArray bytes = round % 6 == 5 ? noise(rng) : mutated(defaults, rng);
        writeFile(f.services->settingsFile, bytes);
        const QByteArray tag = "round " + QByteArray::number(round);
        loadAndCheck(f, tag.constData());
        // A failed QVERIFY inside loadAndCheck returns only from that helper, so the loop must
        // check here to stop at the first failing round.
        if (QTest::currentTestFailed())
            return;
    }
}

QTEST_MAIN(TstSettingsApplyFuzz)
#include "tst_settingsapplyfuzz.moc"
