// The core signal relay: the folder consumer gets the stored folder (the
// documents folder plus a translated name on first start) and the global
// option; the item source gets the chosen item at the stored level, at start
// and when the item arrives later.

#include "app/start/StartupStateObject.h"
#include "app/wiring/CoreSignalRelay.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreFolderConsumer.h"
#include "commscore/media/CoreItemSource.h"
#include "commscore/media/CoreSourceItem.h"
#include "commscore/settings/CoreSettingsStore.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

// Cases write stored settings and add items first, then build the relay, which reads both during
// construction and passes the results on to the account's folder consumer and item source. The
// checks look at those two objects (folder path, refresh count, current item, applied level) or
// read the settings store back. Some cases go on to raise a change in the consumer, the source or
// the startup state and look for the relay's answer. init() makes the account first, since
// settings and helper objects are reached through it.
class tst_CoreSignalRelay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstStartStoresTheDefaultFolder();
    void storedFolderAndOptionReachTheConsumer();
    void levels_data();
    void levels();
    void firstMatchingItemIsSelected();
    void refusedSelectionFallsBackToCurrentItem();
    void itemAddedLaterIsSelected();
    void removedItemOnlyLogs();
    void sourceChangeSynchronizesAgain();
    void startupStateReachesTheSource();
    void writeStoredSettingKeys();

private:
    CoreSettingsScope scope() const
    {
        return CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_account->contextHandle());
    }
    // QVERIFY returns from this helper only: a refused write marks the case as failed, but the
    // case itself runs on.
    void store(int key, const QVariant &value) { QVERIFY(writeStoredSetting(m_account->contextHandle(), key, value)); }
    // An ownLevel of -1 means the item brings no level of its own, so the stored or default one
    // applies.
    CoreSourceItem *addItem(const QByteArray &identity, int ownLevel = -1)
    {
        auto *item = new CoreSourceItem(identity, QString::fromLatin1(identity), ownLevel);
        m_source->addItem(item);
        return item;
    }
    CoreSignalRelay *makeRelay()
    {
        return new CoreSignalRelay(m_state, m_consumer, m_source, m_account.get(), m_account.get());
    }

    std::unique_ptr<CoreAccount> m_account;
    StartupStateObject *m_state = nullptr;
    CoreFolderConsumer *m_consumer = nullptr;
    CoreItemSource *m_source = nullptr;
    int m_run = 0;
};

void tst_CoreSignalRelay::init()
{
    // A user of its own per case: settings follow the user name.
    m_account = std::make_unique<CoreAccount>(QStringLiteral("relay%1").arg(++m_run), QStringLiteral("Relay"),
                                              QHash<int, QVariant>(), QHash<int, QVariant>());
    m_state = new StartupStateObject(m_account.get());
    m_consumer = CoreFolderConsumer::forAccount(m_account.get());
    m_source = CoreItemSource::forAccount(m_account.get());
    QVERIFY(m_consumer && m_source);
    QCOMPARE(CoreItemSource::forAccount(m_account.get()), m_source);
}

void tst_CoreSignalRelay::cleanup()
{
    m_account.reset();
    CoreSettingsScope global = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // A global setting is shared by all user names, so a new account does not reset it. Writing an
    // empty QVariant clears the false left by storedFolderAndOptionReachTheConsumer(), and the
    // default of on applies again.
    global.write(global.makeKey(CoreSignalRelay::FolderEnabledSetting), QVariant());
}

void tst_CoreSignalRelay::firstStartStoresTheDefaultFolder()
{
    makeRelay();
    const QString expected = QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        + QDir::separator() + QStringLiteral("Lumeris Files");
    QCOMPARE(CoreSignalRelay::defaultFolderPath(), expected);
    // The default is written to the store as well as handed over, so the next start finds a stored
    // folder.
    QCOMPARE(scope().read(scope().makeKey(CoreSignalRelay::FolderPathSetting), QString()).toString(), expected);
    QCOMPARE(m_consumer->folderPath(), expected);
    QCOMPARE(m_consumer->refreshCount(), 1);
    QCOMPARE(m_consumer->isEnabled(), true); // the global option defaults to on
}

void tst_CoreSignalRelay::storedFolderAndOptionReachTheConsumer()
{
    store(CoreSignalRelay::FolderPathSetting, QStringLiteral("/srv/files"));
    CoreSettingsScope global = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    QVERIFY(global.write(global.makeKey(CoreSignalRelay::FolderEnabledSetting), false));
    makeRelay();
    QCOMPARE(m_consumer->folderPath(), QStringLiteral("/srv/files"));
    QCOMPARE(m_consumer->isEnabled(), false);
}

void tst_CoreSignalRelay::levels_data()
{
    QTest::addColumn<QVariant>("storedLevel");
    QTest::addColumn<int>("ownLevel");
    QTest::addColumn<int>("applied");
    QTest::newRow("no stored level: the default") << QVariant() << -1 << int(CoreItemSource::DefaultLevel);
    // A stored 0 is treated as no level at all, not as the lowest one.
    QTest::newRow("stored 0: the default") << QVariant(0) << -1 << int(CoreItemSource::DefaultLevel);
    QTest::newRow("stored level") << QVariant(35) << -1 << 35;
    QTest::newRow("item's own level wins") << QVariant(35) << 60 << 60;
}

void tst_CoreSignalRelay::levels()
{
    QFETCH(QVariant, storedLevel);
    QFETCH(int, ownLevel);
    QFETCH(int, applied);
    // An invalid QVariant leaves the key unwritten, which keeps the first row apart from the one
    // that stores 0.
    if (storedLevel.isValid())
        store(CoreSignalRelay::ItemLevelSetting, storedLevel);
    // Added ahead of the chosen item, so that simply taking the first item would fail the check.
    addItem("other");
    CoreSourceItem *chosen = addItem("chosen", ownLevel);
    store(CoreSignalRelay::ItemIdentitySetting, QByteArray("chosen"));
    makeRelay();
    QCOMPARE(m_source->currentItem(), chosen);
    QCOMPARE(chosen->appliedLevel(), applied);
}

void tst_CoreSignalRelay::firstMatchingItemIsSelected()
{
    addItem("a");
    CoreSourceItem *first = addItem("twin");
    CoreSourceItem *second = addItem("twin");
    store(CoreSignalRelay::ItemIdentitySetting, QByteArray("twin"));
    makeRelay();
    QCOMPARE(m_source->currentItem(), first);
    // Here -1 means no level was ever applied: the first match is taken and its twin is left
    // alone.
    QCOMPARE(second->appliedLevel(), -1);
}

void tst_CoreSignalRelay::refusedSelectionFallsBackToCurrentItem()
{
    CoreSourceItem *current = addItem("current");
    CoreSourceItem *chosen = addItem("chosen");
    store(CoreSignalRelay::ItemIdentitySetting, QByteArray("chosen"));
    store(CoreSignalRelay::ItemLevelSetting, 42);
    m_source->setSelectionRefused(true);
    makeRelay();
    QCOMPARE(m_source->currentItem(), current);
    QCOMPARE(current->appliedLevel(), 42);
    // The refusal concerns the selection only. The chosen item still receives the level 42, and so
    // does the item that stays current.
    QCOMPARE(chosen->appliedLevel(), 42);
}

void tst_CoreSignalRelay::itemAddedLaterIsSelected()
{
    addItem("first");
    // The bytes are not valid UTF-8 and the length is given explicitly, so this also shows that an
    // identity survives the trip through the store as raw bytes.
    store(CoreSignalRelay::ItemIdentitySetting, QByteArray("\x01\xff", 2));
    makeRelay();
    // Without a match nothing is selected, and the first item added stays current.
    QCOMPARE(m_source->currentItem()->identity(), QByteArray("first"));
    addItem("unrelated");
    QCOMPARE(m_source->currentItem()->identity(), QByteArray("first"));
    CoreSourceItem *late = addItem(QByteArray("\x01\xff", 2));
    QCOMPARE(m_source->currentItem(), late);
}

void tst_CoreSignalRelay::removedItemOnlyLogs()
{
    CoreSourceItem *first = addItem("first");
    CoreSourceItem *second = addItem("second");
    store(CoreSignalRelay::ItemIdentitySetting, QByteArray("second"));
    makeRelay();
    QCOMPARE(m_source->currentItem(), second);
    const int refreshes = m_consumer->refreshCount();
    m_source->removeItem(first);
    QCOMPARE(m_source->currentItem(), second);
    QCOMPARE(m_consumer->refreshCount(), refreshes);
}

void tst_CoreSignalRelay::sourceChangeSynchronizesAgain()
{
    makeRelay();
    QCOMPARE(m_consumer->refreshCount(), 1);
    m_consumer->announceChange();
    QCOMPARE(m_consumer->refreshCount(), 2);
    // The count goes 1, 2, 3: construction, a change in the consumer, a change in the source. The
    // folder part runs again even when the signal comes from the item source.
    m_source->setDefaultLevel(55);
    QCOMPARE(m_consumer->refreshCount(), 3);
}

void tst_CoreSignalRelay::startupStateReachesTheSource()
{
    makeRelay();
    QVERIFY(!m_source->isStartupReady());
    m_state->onCoreEvent();
    // Readiness may arrive through the event loop, so the check waits for it instead of reading it
    // at once.
    QTRY_VERIFY(m_source->isStartupReady());
}

void tst_CoreSignalRelay::writeStoredSettingKeys()
{
    QVERIFY(writeStoredSetting(m_account->contextHandle(), 58, QStringLiteral("/tmp/x")));
    QVERIFY(!writeStoredSetting(m_account->contextHandle(), 86, 1));
    QVERIFY(!writeStoredSetting(m_account->contextHandle(), -1, 1));
    // Identities are kept as hexadecimal text.
    QVERIFY(writeStoredSetting(m_account->contextHandle(), 77, QByteArray("\x00\x10", 2)));
    // Two digits per byte: 0x00 gives 00 and 0x10 gives 10, so a leading zero byte is kept.
    QCOMPARE(scope().read(scope().makeKey(77), QString()).toString(), QStringLiteral("0010"));
}

QTEST_GUILESS_MAIN(tst_CoreSignalRelay)
#include "tst_coresignalrelay.moc"
