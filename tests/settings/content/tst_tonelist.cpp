// The shared tone choices: the tone file read into entries (other children
// skipped, missing fields empty), and the rows of a tone drop-down with the
// one shown as chosen, from the entries and the account's two stored
// settings (the chosen file and whether any tone is chosen).

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "settings/content/ToneList.h"
#include "tests/support/SignedInCore.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

Q_DECLARE_METATYPE(ToneEntry)

namespace {

// Stored settings of the test's own: the chosen file and whether a tone is
// chosen.
constexpr int pathKey = 72;
constexpr int chosenKey = 28;

ToneEntry entry(const QString &name, const QString &path, bool isDefault = false)
{
    ToneEntry tone;
    tone.name = name;
    tone.path = path;
    tone.isDefault = isDefault;
    return tone;
}

} // namespace

class TestToneList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void toneFile();
    void rows_data();
    void rows();
    void namesAndPaths();
    void shippedTonesAreTheCatalogueSounds();

private:
    SignedInCore m_core{QStringLiteral("tones@lumeris.test"), QStringLiteral("Tone Tester")};
};

void TestToneList::initTestCase()
{
    CoreControl::reset();
    QVERIFY(m_core.start());
}

void TestToneList::toneFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("tones.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"children": [
        {"element": "tone", "name": "Bell", "path": "/tones/bell.wav", "defaultRingTone": true},
        {"element": "folder", "name": "Not a tone", "path": "/tones"},
        {"element": "tone", "name": "Drum", "path": "/tones/drum.wav", "defaultAlertTone": true},
        {"element": "tone", "path": "/tones/bare.wav"}
    ]})");
    file.close();

    QList<ToneEntry> entries{entry(QStringLiteral("Kept"), QString())};
    ToneList::readToneFile(path, entries);
    QCOMPARE(entries.size(), 4);
    QCOMPARE(entries.at(0).name, QStringLiteral("Kept"));
    QCOMPARE(entries.at(1).path, QStringLiteral("/tones/bell.wav"));
    QVERIFY(entries.at(1).isDefault);
    QCOMPARE(entries.at(2).name, QStringLiteral("Drum"));
    QVERIFY(entries.at(2).isDefault);
    QVERIFY(entries.at(3).name.isEmpty());
    QVERIFY(!entries.at(3).isDefault);

    // A missing file adds nothing; the client's own file lists tones.
    ToneList::readToneFile(folder.filePath(QStringLiteral("missing.json")), entries);
    QCOMPARE(entries.size(), 4);
    QList<ToneEntry> shipped;
    readEntryFileA(shipped);
    QVERIFY(shipped.size() >= 2);
}

void TestToneList::rows_data()
{
    QTest::addColumn<QList<ToneEntry>>("entries");
    QTest::addColumn<QVariant>("storedPath");
    QTest::addColumn<QVariant>("chosen");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("current");

    const QString browse = QStringLiteral("Choose a file…");
    const QString noTone = QStringLiteral("No tone");
    // Built-in tones, as the tone file lists them.
    const QList<ToneEntry> plain{entry("Bell", ":/t/bell.wav"), entry("Drum", ":/t/drum.wav")};
    const QList<ToneEntry> flagged{entry("Bell", ":/t/bell.wav", true), entry("Drum", ":/t/drum.wav"),
                                   entry("Gong", ":/t/gong.wav", true)};

    QTest::newRow("nothing stored, no default") << plain << QVariant() << QVariant()
                                                << QStringList{browse, "Bell", "Drum", noTone} << QString();
    QTest::newRow("the last default") << flagged << QVariant() << QVariant()
                                      << QStringList{browse, "Bell", "Drum", "Gong", noTone} << "Gong";
    QTest::newRow("a listed tone's path wins over a default")
        << flagged << QVariant(":/t/drum.wav") << QVariant() << QStringList{browse, "Bell", "Drum", "Gong", noTone}
        << "Drum";
    QTest::newRow("a built-in resource nobody lists") << plain << QVariant(":/sounds/other.wav") << QVariant()
                                                     << QStringList{browse, "Bell", "Drum", noTone} << QString();
    QTest::newRow("the user's own file, by its file name")
        << plain << QVariant("/home/u/own.wav") << QVariant() << QStringList{browse, "own.wav", "Bell", "Drum", noTone}
        << "own.wav";
    QTest::newRow("the user's file is a listed tone's file")
        << QList<ToneEntry>{entry("Bell", "/t/bell.wav")} << QVariant("/t/bell.wav") << QVariant()
        << QStringList{browse, "bell.wav", "Bell", noTone} << "Bell";
    QTest::newRow("no tone chosen") << flagged << QVariant("/home/u/own.wav") << QVariant(false)
                                    << QStringList{browse, "own.wav", "Bell", "Drum", "Gong", noTone}
                                    << noTone;
    QTest::newRow("the built-in name shown translated")
        << QList<ToneEntry>{entry("LUMERIS default TONE", "/t/default.wav", true)} << QVariant() << QVariant()
        << QStringList{browse, "Default tone", noTone} << "Default tone";
}

void TestToneList::rows()
{
    QFETCH(QList<ToneEntry>, entries);
    QFETCH(QVariant, storedPath);
    QFETCH(QVariant, chosen);
    QFETCH(QStringList, names);
    QFETCH(QString, current);
    {
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account());
        scope.write(scope.makeKey(pathKey), storedPath);
        scope.write(scope.makeKey(chosenKey), chosen);
    }
    TonePairs tones{qMakePair(QStringLiteral("stale"), QStringLiteral("row"))};
    QString currentName = QStringLiteral("stale");
    readEntryFileB(tones, currentName, entries, pathKey, chosenKey, m_core.account());
    QCOMPARE(namesOfPairs(tones), names);
    QCOMPARE(currentName, current);
    // The store is left as it was.
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account());
    QCOMPARE(scope.read(scope.makeKey(pathKey), QVariant()), storedPath);
}

void TestToneList::namesAndPaths()
{
    QList<ToneEntry> entries{entry("Bell", "/t/bell.wav"), entry("Bell", "/t/bell-2.wav")};
    TonePairs tones;
    QString current;
    readEntryFileB(tones, current, entries, pathKey, chosenKey, m_core.account());
    QVERIFY(valueForName(tones.constFirst().first, tones).isEmpty());
    QCOMPARE(valueForName(tones.constLast().first, tones), ToneList::noToneMarker());
    // Of two rows with one name, the later one's path.
    QCOMPARE(valueForName(QStringLiteral("Bell"), tones), QStringLiteral("/t/bell-2.wav"));
    QVERIFY(valueForName(QStringLiteral("bell"), tones).isEmpty());
}

void TestToneList::shippedTonesAreTheCatalogueSounds()
{
    // The sound catalogue the ring and alert handles take their defaults
    // from: name and file of each sound, and the default alert's file.
    QFile catalogue(QStringLiteral(":/commscore/sounds/catalogue.xml"));
    QVERIFY(catalogue.open(QIODevice::ReadOnly));
    QHash<QString, QString> sounds;
    QString defaultAlert;
    QXmlStreamReader reader(&catalogue);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("sound")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            const QString file = attributes.value(QLatin1String("file")).toString();
            sounds.insert(file, attributes.value(QLatin1String("name")).toString());
            if (attributes.value(QLatin1String("defaultBlfAlert")) == QLatin1String("yes"))
                defaultAlert = file;
        }
    }
    QVERIFY(!reader.hasError());
    QCOMPARE(sounds.size(), 5);
    for (auto it = sounds.cbegin(); it != sounds.cend(); ++it)
        QVERIFY2(QFile::exists(it.key()), qPrintable(it.key()));

    // The settings' tone list offers exactly those sounds, by the same names.
    QList<ToneEntry> shipped;
    readEntryFileA(shipped);
    QCOMPARE(shipped.size(), sounds.size());
    for (const ToneEntry &tone : qAsConst(shipped))
        QCOMPARE(sounds.value(tone.path), tone.name);

    // The alert handle stores the catalogue's default alert before any page
    // shows it: the drop-down then shows that sound, not an empty choice.
    {
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account());
        scope.write(scope.makeKey(pathKey), defaultAlert);
        scope.write(scope.makeKey(chosenKey), QVariant());
    }
    TonePairs tones;
    QString current;
    readEntryFileB(tones, current, shipped, pathKey, chosenKey, m_core.account());
    QCOMPARE(current, sounds.value(defaultAlert));
    QCOMPARE(valueForName(current, tones), defaultAlert);
}

QTEST_MAIN(TestToneList)
#include "tst_tonelist.moc"
