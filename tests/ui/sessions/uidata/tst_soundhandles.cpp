// The sound handles over the stand-in's sounds: once or repeating, restart,
// rebinding while playing, the settings that let the ring tone and the
// alert play, the ring tone's catalogue default and alternative ring, the
// sound catalogue, and the shared preview list.

#include "commscore/account/CoreAccount.h"
#include "commscore/media/CoreSound.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "tests/support/SignedInCore.h"
#include "ui/sessions/uidata/CoreResourceHandle.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Each test makes a handle, drives it through start(), stop(), rebind() or a setting, and reads
// the result from the sound behind coreObject(), which counts its plays and stops. Handles and
// tests meet in the settings store: write() and remove() work in the account's context scope,
// where the ring tone and alert handles look as well. Qt Test runs init() before each test
// function and each data row, so settings and the media service start afresh there. The preview
// list belongs to the process and is not reset by init(), so sharedPreviews() empties it itself.
class TestSoundHandles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void repeatValueDecidesLooping_data();
    void repeatValueDecidesLooping();
    void startRestartsAndRebindSilences();
    void withoutMediaServiceNothingPlays();
    void enableSettingGatesStartOnly_data();
    void enableSettingGatesStartOnly();
    void ringToneTakesTheCatalogueDefault();
    void alternativeRingSwitchesOnce();
    void catalogueDefaults_data();
    void catalogueDefaults();
    void sharedPreviews();
    void previewGoneWithItsParent();

private:
    CoreAccount *account() const { return m_core.account(); }
    void write(int id, const QVariant &value);
    void remove(int id);
    QString catalogue(const QByteArray &entries);

    SignedInCore m_core{QStringLiteral("sounds@lumeris.test"), QStringLiteral("Uma Lind")};
    // Holds the files made by catalogue(); the folder is deleted together with the test object.
    QTemporaryDir m_dir;
};

void TestSoundHandles::initTestCase()
{
    // A failed check here makes Qt Test skip the test functions, so none of them runs without a
    // signed-in account or a folder for catalogues.
    QVERIFY(m_core.start());
    QVERIFY(m_dir.isValid());
}

void TestSoundHandles::init()
{
    // withoutMediaServiceNothingPlays() switches the service off and leaves it off; without this
    // line the tests after it would get no sound object.
    CoreMediaService::setAvailable(true);
    remove(CoreResourceHandle::RingTonePathSetting);
    remove(CoreResourceHandle::PlayRingToneSetting);
    remove(CoreResourceHandle::PlayAlertSetting);
}

// A failed QVERIFY returns from this helper only: the test is marked as failed, but the caller
// carries on.
void TestSoundHandles::write(int id, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account());
    QVERIFY(scope.write(scope.makeKey(id), value));
}

// Removing a key that has no value must succeed too, since init() does so before anything was
// written.
void TestSoundHandles::remove(int id)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account());
    QVERIFY(scope.remove(scope.makeKey(id)));
}

// Wraps the entries in a sounds root element and returns the path of the new file, or an empty
// string if it can't be opened. The file is closed when the local QFile goes, so its content is on
// disk before a caller reads it.
QString TestSoundHandles::catalogue(const QByteArray &entries)
{
    // Counts across calls, so a data row gets a file of its own and can't read what an earlier row
    // wrote.
    static int number = 0;
    const QString path = m_dir.filePath(QStringLiteral("catalogue-%1.xml").arg(++number));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("<?xml version=\"1.0\"?>\n<sounds>" + entries + "</sounds>\n");
    return path;
}

// Of these values 1 alone means "once"; 0 loops just like -1, so it is neither "silent" nor "no
// repeat".
void TestSoundHandles::repeatValueDecidesLooping_data()
{
    QTest::addColumn<int>("repeat");
    QTest::addColumn<bool>("loops");
    QTest::newRow("1 plays once") << 1 << false;
    QTest::newRow("-1 repeats") << -1 << true;
    QTest::newRow("0 repeats") << 0 << true;
}

void TestSoundHandles::repeatValueDecidesLooping()
{
    QFETCH(int, repeat);
    QFETCH(bool, loops);
    CoreResourceHandle handle(nullptr, QStringLiteral(":/sounds/a.wav"));
    handle.setRepeatValue(repeat);
    handle.start();
    QVERIFY(handle.coreObject());
    // The number reaches the sound as a flag: 1 gives false, 0 and -1 give true.
    QCOMPARE(handle.coreObject()->lastRepeat(), loops);
    QVERIFY(!handle.isInactive());
    // A sound played once ends by itself; a repeating one only by stop.
    handle.coreObject()->finishPlaying();
    QCOMPARE(handle.isInactive(), !loops);
    // In the row that plays once the sound has already ended, so this also covers stop() on a
    // silent handle.
    handle.stop();
    QVERIFY(handle.isInactive());
}

void TestSoundHandles::startRestartsAndRebindSilences()
{
    CoreResourceHandle handle(nullptr, QStringLiteral(":/sounds/a.wav"));
    handle.setRepeatValue(-1);
    handle.start();
    // A QPointer, because rebind() below deletes this sound and the test has to notice it.
    QPointer<CoreSound> first = handle.coreObject();
    handle.start();
    // From the beginning: stopped, then played again.
    QCOMPARE(first->playCount(), 2);
    // start() stops before it plays, even on a silent sound: the first call makes one stop and one
    // play, the second brings both counts to two.
    QCOMPARE(first->stopCount(), 2);

    // An empty path leaves the sound playing.
    handle.rebind(QString());
    QCOMPARE(handle.coreObject(), first.data());
    QVERIFY(first->isPlaying());

    handle.rebind(QStringLiteral(":/sounds/b.wav"));
    // The old sound is deleted before rebind() returns. The new one exists at once but stays
    // silent, although the old one was playing; the caller has to start it.
    QVERIFY(first.isNull());
    QVERIFY(handle.coreObject());
    QCOMPARE(handle.path(), QStringLiteral(":/sounds/b.wav"));
    QVERIFY(handle.isInactive());
}

void TestSoundHandles::withoutMediaServiceNothingPlays()
{
    // Switched off before the handle is made, so neither its constructor nor start() can obtain a
    // sound.
    CoreMediaService::setAvailable(false);
    CoreResourceHandle handle(nullptr, QStringLiteral(":/sounds/a.wav"));
    handle.start();
    QVERIFY(!handle.coreObject());
    QVERIFY(handle.isInactive());
    // With no sound object behind the handle, stop() must simply return.
    handle.stop();
}

void TestSoundHandles::enableSettingGatesStartOnly_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("plays");
    // A setting without a value counts as on; an explicit false is what silences the handle.
    QTest::newRow("alert, unset") << 75 << QVariant() << true;
    QTest::newRow("alert, off") << 75 << QVariant(false) << false;
    QTest::newRow("ring, on") << 71 << QVariant(true) << true;
    QTest::newRow("ring, off") << 71 << QVariant(false) << false;
}

void TestSoundHandles::enableSettingGatesStartOnly()
{
    QFETCH(int, setting);
    QFETCH(QVariant, value);
    QFETCH(bool, plays);
    // An invalid value stands for "unset": nothing is written, and init() has already removed what
    // an earlier row stored.
    if (value.isValid())
        write(setting, value);
    std::unique_ptr<CoreResourceHandle> handle;
    // The setting's number picks the class under test: the alert's setting makes an alert handle,
    // any other number a ring tone.
    if (setting == CoreResourceHandle::PlayAlertSetting)
        handle = std::make_unique<CoreResourceHandleAlert>(account());
    else
        handle = std::make_unique<CoreResourceHandleRingTone>(account());
    handle->start();
    QCOMPARE(!handle->isInactive(), plays);
    // Stopping does not ask the setting.
    handle->coreObject()->play(true);
    // In the "off" rows start() played nothing, so the sound was started directly, past the
    // handle. stop() must silence it while the setting still says false.
    handle->stop();
    QVERIFY(handle->isInactive());
}

void TestSoundHandles::ringToneTakesTheCatalogueDefault()
{
    CoreResourceHandleRingTone ring(account());
    const QString classic = QStringLiteral(":/commscore/sounds/ring_classic.wav");
    QCOMPARE(ring.path(), classic);
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account());
    // Making the handle did more than use the default: it is now stored as setting 70.
    QCOMPARE(scope.read(scope.makeKey(70), QString()).toString(), classic);

    // The user's choice is taken on reload; a cleared choice keeps the sound.
    write(70, QStringLiteral(":/commscore/sounds/ring_soft.wav"));
    ring.reloadPath();
    QCOMPARE(ring.path(), QStringLiteral(":/commscore/sounds/ring_soft.wav"));
    QPointer<CoreSound> soft = ring.coreObject();
    remove(70);
    ring.reloadPath();
    // Compared through a QPointer: had the sound been replaced, soft would be null, even if the
    // new sound lay at the same address.
    QCOMPARE(ring.coreObject(), soft.data());
}

void TestSoundHandles::alternativeRingSwitchesOnce()
{
    // Written before the handle is made, because the constructor takes its path from the setting.
    write(70, QStringLiteral(":/commscore/sounds/ring_bright.wav"));
    CoreResourceHandleRingTone ring(account());
    QPointer<CoreSound> user = ring.coreObject();
    ring.setAlternativePath(true);
    QVERIFY(user.isNull());
    QPointer<CoreSound> alternative = ring.coreObject();
    QCOMPARE(ring.path(), QLatin1String(CoreResourceHandleRingTone::AlternativeRingPath));
    ring.setAlternativePath(true);
    // Asking for the alternative twice must keep the same sound object; making it anew would cut
    // off a ring in progress.
    QCOMPARE(ring.coreObject(), alternative.data());
    ring.setAlternativePath(false);
    QCOMPARE(ring.path(), QStringLiteral(":/commscore/sounds/ring_bright.wav"));
}

void TestSoundHandles::catalogueDefaults_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QString>("ring");
    QTest::addColumn<QString>("blf");
    // Entry a is no ring default, b is the first that is, and c comes too late for both: the ring
    // is b, the alert is a.
    QTest::newRow("two default rings: the first")
        << QByteArray("<sound file='a' name='A' defaultRingTone='no' defaultBlfAlert='yes'/>"
                      "<sound file='b' name='B' defaultRingTone='yes' defaultBlfAlert='no'/>"
                      "<sound file='c' name='C' defaultRingTone='yes' defaultBlfAlert='yes'/>")
        << "b" << "a";
    QTest::newRow("other elements do not count")
        << QByteArray("<tone file='a' defaultRingTone='yes'/><sound file='b' defaultRingTone='yes'/>") << "b"
        << "";
    // The attribute's value is compared with case: "YES" is not "yes", so the entry is no default.
    QTest::newRow("no default") << QByteArray("<sound file='a' defaultRingTone='YES'/>") << "" << "";
    // The sound element is never closed, so the root's end tag doesn't match. The entry read
    // before that error must not count either.
    QTest::newRow("malformed") << QByteArray("<sound file='a' defaultRingTone='yes'>") << "" << "";
}

void TestSoundHandles::catalogueDefaults()
{
    QFETCH(QByteArray, entries);
    QFETCH(QString, ring);
    QFETCH(QString, blf);
    const QString file = catalogue(entries);
    // Both lookups below store what they find, so values left by the previous row or by the ring
    // tone tests would spoil the "unset" check.
    remove(70);
    remove(72);
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account());
    QCOMPARE(CoreResourceHandle::defaultRingTonePath(scope, file), ring);
    QCOMPARE(CoreResourceHandle::defaultBlfAlertPath(scope, file), blf);
    // Written only when there is a default.
    QCOMPARE(scope.read(scope.makeKey(70), QStringLiteral("unset")).toString(),
             ring.isEmpty() ? QStringLiteral("unset") : ring);
    // The fallback "unset" tells a key that was never written from one that was written as an
    // empty string.
    QCOMPARE(scope.read(scope.makeKey(72), QStringLiteral("unset")).toString(),
             blf.isEmpty() ? QStringLiteral("unset") : blf);
    // A file that doesn't exist gives an empty catalogue, just as one without entries would.
    QVERIFY(CoreResourceHandle::loadSoundCatalogue(m_dir.filePath(QStringLiteral("missing.xml"))).isEmpty());
}

void TestSoundHandles::sharedPreviews()
{
    // The list is the process's: start from entries that are all empty.
    {
        // Parent of the one preview that is left after the others are stopped. When it goes at the
        // end of the block it takes that preview along, and the list holds null entries only.
        QObject gone;
        CoreResourceHandle::acquireShared(QStringLiteral(":/p/old.wav"), &gone, true);
    }
    for (CoreResourceHandle *entry : CoreResourceHandle::sharedHandles())
        QVERIFY(!entry);

    QObject page;
    QList<QPointer<CoreResourceHandle>> previews;
    for (int i = 0; i < 3; ++i)
        previews.append(CoreResourceHandle::acquireShared(QStringLiteral(":/p/%1.wav").arg(i), &page, false));
    // None of the three is silent yet, so no entry is reused and they lie at 0, 1 and 2 in the
    // order they were requested.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(CoreResourceHandle::sharedHandles().at(i), previews.at(i).data());

    // The first silent entry is taken, its handle deleted; a later silent
    // one stays.
    previews.at(1)->coreObject()->finishPlaying();
    previews.at(2)->coreObject()->finishPlaying();
    QPointer<CoreResourceHandle> second =
        CoreResourceHandle::acquireShared(QStringLiteral(":/p/second.wav"), &page, false);
    // Entry 0 still plays while 1 and 2 are silent: the search stops at 1, deletes its handle and
    // puts the new one there.
    QVERIFY(previews.at(1).isNull());
    QVERIFY(previews.at(2));
    QCOMPARE(CoreResourceHandle::sharedHandles().at(1), second.data());
    QPointer<CoreResourceHandle> third =
        CoreResourceHandle::acquireShared(QStringLiteral(":/p/third.wav"), &page, false);
    QVERIFY(previews.at(2).isNull());
    QCOMPARE(CoreResourceHandle::sharedHandles().at(2), third.data());

    // Every entry plays: the next one comes after them.
    QPointer<CoreResourceHandle> fourth =
        CoreResourceHandle::acquireShared(QStringLiteral(":/p/fourth.wav"), &page, false);
    QCOMPARE(CoreResourceHandle::sharedHandles().at(3), fourth.data());
    QVERIFY(previews.at(0) && second && third);

    // Stopping the others deletes them all; the new one takes entry 0.
    CoreResourceHandle *only = CoreResourceHandle::acquireShared(QStringLiteral(":/p/only.wav"), &page, true);
    QVERIFY(previews.at(0).isNull() && second.isNull() && third.isNull() && fourth.isNull());
    const QVector<CoreResourceHandle *> list = CoreResourceHandle::sharedHandles();
    QCOMPARE(list.first(), only);
    // Entries are set to null rather than removed, so positions stay stable: of four entries, one
    // holds the new handle and three are null.
    QCOMPARE(list.count(nullptr), list.size() - 1);
    QVERIFY(!only->isInactive());
}

void TestSoundHandles::previewGoneWithItsParent()
{
    // On the heap, so that the parent can be deleted in the middle of the test.
    auto *page = new QObject;
    CoreResourceHandle *preview = CoreResourceHandle::acquireShared(QStringLiteral(":/p/a.wav"), page, true);
    QCOMPARE(CoreResourceHandle::sharedHandles().first(), preview);
    delete page;
    // The entry has to be cleared when the preview dies with its parent; otherwise the list would
    // keep a dangling pointer for the next acquireShared().
    QVERIFY(!CoreResourceHandle::sharedHandles().first());
}

QTEST_MAIN(TestSoundHandles)
#include "tst_soundhandles.moc"
