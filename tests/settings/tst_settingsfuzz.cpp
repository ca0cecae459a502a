// Random and damaged settings files must load, read and save without crashing, and
// whatever was loaded must come back line for line after a save.
#include "settings/settingsfile.h"
#include "settings/taglibrary.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Up to 2047 bytes; a single choice per call decides whether every byte is random or every byte
// comes from the alphabet.
QByteArray randomBytes(QRandomGenerator &rng)
{
    static const char alphabet[] = "\r\n+-$0123456789 xclWhiteMaxMin<>\"\xe4\xc3\xa4\xef\xbb\xbf\x80\xff";
    const int size = rng.bounded(0, 2048);
    QByteArray out;
    out.reserve(size);
    const bool anyByte = rng.bounded(2) == 0;
    for (int i = 0; i < size; ++i) {
        // Subtracting one from sizeof leaves out the string's terminating NUL.
        out += anyByte ? char(rng.bounded(256))
                       : alphabet[rng.bounded(int(sizeof(alphabet) - 1))];
    }
    return out;
}

QByteArray mutated(QByteArray bytes, QRandomGenerator &rng)
{
    // 1 to 39 edits; the loop stops once the bytes are empty, because there would be no position
    // left to pick.
    const int edits = rng.bounded(1, 40);
    for (int i = 0; i < edits && !bytes.isEmpty(); ++i) {
        const int at = rng.bounded(int(bytes.size()));
        switch (rng.bounded(6)) {
        case 0: bytes[at] = char(rng.bounded(256)); break;
        case 1: bytes.insert(at, rng.bounded(2) ? '\r' : '\n'); break;
        // Removes 1 to 199 bytes; QByteArray clips a count that runs past the end.
        case 2: bytes.remove(at, rng.bounded(1, 200)); break;
        case 3: bytes.truncate(at); break;
        case 4: bytes.insert(at, "\xc3"); break;                 // broken UTF-8
        case 5: bytes.insert(at, QByteArray(rng.bounded(1, 20), '9')); break;
        }
    }
    return bytes;
}

} // namespace

class TstSettingsFuzz : public QObject
{
    Q_OBJECT
private slots:
    void randomFiles();
};

void TstSettingsFuzz::randomFiles()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("Zentrel_data.dat");

    // No file exists at defaults.dat, so load() writes the default table, whose raw bytes are the
    // starting point for the damaged rounds.
    SettingsFile defaults(tmp.filePath("defaults.dat"));
    defaults.load();
    QFile df(defaults.path());
    QVERIFY(df.open(QIODevice::ReadOnly));
    const QByteArray defaultBytes = df.readAll();
    df.close();

    // A fixed seed makes every round repeatable; the number of a failing round is printed below.
    QRandomGenerator rng(20240611);
    for (int round = 0; round < 300; ++round) {
        // Odd rounds use random bytes, even rounds use damaged defaults.
        const QByteArray bytes = round % 2 ? randomBytes(rng) : mutated(defaultBytes, rng);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(bytes), bytes.size());
        }
        SettingsFile sf(path);
        // Any byte content whatever must load as Read.
        QCOMPARE(sf.load(), SettingsFile::LoadResult::Read);

        // Running from -1 to 478 reaches past both ends of even the 477-line default table.
        for (int n = -1; n <= 478; ++n) {
            // A number is only ever read from a non-blank line, and a failure's message quotes the
            // line.
            if (std::optional<int> v = sf.number(n))
                QCOMPARE(sf.line(n).trimmed().isEmpty(), false);
            else
                QVERIFY(sf.invalidNumberMessage(n).contains(sf.line(n)));
            // Called only to show that it does not crash.
            sf.color(n);
        }
        const QStringList marks = TagLibrary::marksFromLine(sf.line(TagLibrary::MarksLine));
        // The marks line always splits into EntryCount marks, however damaged it is.
        QCOMPARE(marks.size(), TagLibrary::EntryCount);
        for (int r = 1; r <= TagLibrary::EntryCount; ++r) {
            const TagLibrary::Insertion ins =
                TagLibrary::insertion(sf.lines(), r, TagLibrary::formForMark(marks.at(r - 1)));
            // The inserted text is exactly the line that textLine picks for that entry and its
            // form.
            QCOMPARE(ins.text, sf.line(TagLibrary::textLine(r, TagLibrary::formForMark(marks.at(r - 1)))));
            if (std::optional<int> caret = TagLibrary::widerCaret(sf.lines(), r)) {
                // A caret, when one is given, lies within the wider text.
                QVERIFY(*caret >= 0);
                QVERIFY(*caret <= sf.line(TagLibrary::textLine(r, TagLibrary::Form::Wider)).size());
            }
        }

        const QStringList loaded = sf.lines();
        QVERIFY(sf.save());
        SettingsFile again(path);
        again.load();
        // Saving and reloading must reproduce every loaded line.
        QVERIFY2(again.lines() == loaded, qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

QTEST_GUILESS_MAIN(TstSettingsFuzz)
#include "tst_settingsfuzz.moc"
