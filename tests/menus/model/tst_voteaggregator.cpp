// Votes of each kind over the stand-in account: which service a kind
// follows, the blocked (offline) flag, one emission per change, and the
// followers (state binders, settings items) that take the answer.

#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreStatePart.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/CorePropertyWatcher.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"
#include "menus/model/VoteAggregator.h"
#include "platform/MemoryLogAppender.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemType.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

int errorCount(const MemoryLogAppender &log)
{
    int count = 0;
    for (const LogEntry &entry : log.entries())
        count += entry.level == 4 ? 1 : 0;
    return count;
}

} // namespace

class TestVoteAggregator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void kindFollowsItsService_data();
    void kindFollowsItsService();
    void startState_data();
    void startState();
    void offlineBlocksEveryKind();
    void withoutAccountStaysBlocked();
    void followersTakeTheAnswer();
    void watcherForwardsTheAccountState();

private:
    std::unique_ptr<CoreProcessGuard> m_core;
    CoreAccount *m_account = nullptr;
};

void TestVoteAggregator::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
}

void TestVoteAggregator::init()
{
    m_account = new CoreAccount(QStringLiteral("votes@lumeris.test"), QStringLiteral("Votes"), {}, {});
}

void TestVoteAggregator::cleanup()
{
    delete m_account;
    m_account = nullptr;
}

void TestVoteAggregator::kindFollowsItsService_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("followed");
    QTest::newRow("kind 0: directory") << 0 << int(CoreAccount::DirectoryService);
    QTest::newRow("kind 1: messaging") << 1 << int(CoreAccount::MessagingService);
    QTest::newRow("kind 2: telephony") << 2 << int(CoreAccount::TelephonyService);
    QTest::newRow("kind 4: signalling") << 4 << int(CoreAccount::SignallingService);
    QTest::newRow("kind 3: none") << 3 << -1;
}

void TestVoteAggregator::kindFollowsItsService()
{
    QFETCH(int, kind);
    QFETCH(int, followed);
    VoteAggregator aggregator(m_account, kind);
    QVERIFY(aggregator.result());
    QSignalSpy changed(&aggregator, &VoteAggregator::resultChanged);

    for (int index = 0; index < CoreAccount::ServiceCount; ++index) {
        CoreStatePart *service = m_account->servicePart(index);
        QVERIFY(service->setState(CoreStatePart::Degraded));
        QCOMPARE(aggregator.result(), index != followed);
        // The same state again, or another state that is not ready, says
        // nothing new.
        QVERIFY(service->setState(CoreStatePart::Stopped));
        QCOMPARE(changed.count(), index == followed ? 1 : 0);
        QVERIFY(service->setState(CoreStatePart::Ready));
        QVERIFY(aggregator.result());
        QCOMPARE(changed.count(), index == followed ? 2 : 0);
        if (index == followed) {
            QCOMPARE(changed.at(0).at(0).toBool(), false);
            QCOMPARE(changed.at(1).at(0).toBool(), true);
        }
        changed.clear();
    }
}

void TestVoteAggregator::startState_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("expected");
    // A service that does not answer tells nothing: the first two kinds then
    // start matched; the third takes its service's state as it is.
    QTest::newRow("kind 0, answering") << 0 << true << false;
    QTest::newRow("kind 0, not answering") << 0 << false << true;
    QTest::newRow("kind 1, answering") << 1 << true << false;
    QTest::newRow("kind 1, not answering") << 1 << false << true;
    QTest::newRow("kind 2, not answering") << 2 << false << false;
    QTest::newRow("kind 4 starts matched") << 4 << true << true;
}

void TestVoteAggregator::startState()
{
    QFETCH(int, kind);
    QFETCH(bool, valid);
    QFETCH(bool, expected);
    for (int index = 0; index < CoreAccount::ServiceCount; ++index) {
        m_account->servicePart(index)->setState(CoreStatePart::Starting);
        m_account->servicePart(index)->setValid(valid);
    }
    MemoryLogAppender log;
    VoteAggregator aggregator(m_account, kind);
    QCOMPARE(aggregator.result(), expected);
    // Kind 4 is allowed, and reported.
    QCOMPARE(errorCount(log), kind == 4 ? 1 : 0);
}

void TestVoteAggregator::offlineBlocksEveryKind()
{
    QVector<VoteAggregator *> aggregators;
    QVector<QSignalSpy *> spies;
    QObject owner;
    for (int kind : {0, 1, 2, 4, 7}) {
        aggregators.append(new VoteAggregator(m_account, kind, &owner));
        spies.append(new QSignalSpy(aggregators.last(), &VoteAggregator::resultChanged));
    }
    // One aggregator's service is down already: going offline changes
    // nothing for it.
    m_account->servicePart(CoreAccount::TelephonyService)->setState(CoreStatePart::Stopped);
    spies.at(2)->clear();

    m_account->setOnline(false);
    for (int i = 0; i < aggregators.size(); ++i) {
        QVERIFY(!aggregators.at(i)->result());
        QCOMPARE(spies.at(i)->count(), i == 2 ? 0 : 1);
    }
    // A service coming back while offline still answers no.
    m_account->servicePart(CoreAccount::TelephonyService)->setState(CoreStatePart::Ready);
    QVERIFY(!aggregators.at(2)->result());
    QCOMPARE(spies.at(2)->count(), 0);

    m_account->setOnline(true);
    for (int i = 0; i < aggregators.size(); ++i) {
        QVERIFY(aggregators.at(i)->result());
        QCOMPARE(spies.at(i)->count(), i == 2 ? 1 : 2);
    }
    // An aggregator made while offline starts blocked.
    m_account->setOnline(false);
    QVERIFY(!VoteAggregator(m_account, 0).result());
    qDeleteAll(spies);
}

void TestVoteAggregator::withoutAccountStaysBlocked()
{
    MemoryLogAppender log;
    VoteAggregator aggregator(nullptr, 2);
    QVERIFY(!aggregator.result());
    QCOMPARE(errorCount(log), 1);
    MenuBarItem item(QStringLiteral("Call"), nullptr, -1);
    aggregator.bindTarget(item.stateBinder());
    QVERIFY(!item.isEnabled());
}

// Followers get the answer when they are bound (a settings item shown while
// a service is down must not look usable) and every change after.
void TestVoteAggregator::followersTakeTheAnswer()
{
    m_account->servicePart(CoreAccount::TelephonyService)->setState(CoreStatePart::Stopped);
    VoteAggregator aggregator(m_account, 2);

    MenuBarItem item(QStringLiteral("Call"), nullptr, -1);
    aggregator.bindTarget(item.stateBinder());
    aggregator.bindTarget(nullptr);
    SettingsItem settingsItem(int(SettingsItemType::SwitchWithColumn), nullptr, 0, nullptr);
    QVERIFY(settingsItem.isEnabled());
    aggregator.addVoter(&settingsItem);
    QVERIFY(!item.isEnabled());
    QVERIFY(!settingsItem.isEnabled());

    m_account->servicePart(CoreAccount::TelephonyService)->setState(CoreStatePart::Ready);
    QVERIFY(item.isEnabled());
    QVERIFY(settingsItem.isEnabled());

    // Another voter on the item still counts.
    QObject other;
    item.stateBinder()->setFirstKindVote(false, &other);
    m_account->setOnline(false);
    m_account->setOnline(true);
    QVERIFY(!item.isEnabled());

    // A settings item that goes first is forgotten.
    MemoryLogAppender log;
    {
        SettingsItem shortLived(int(SettingsItemType::SwitchWithColumn), nullptr, 0, nullptr);
        aggregator.addVoter(&shortLived);
    }
    m_account->setOnline(false);
    QVERIFY(!settingsItem.isEnabled());
    aggregator.addVoter(nullptr);
    QCOMPARE(errorCount(log), 1);
}

void TestVoteAggregator::watcherForwardsTheAccountState()
{
    QObject owner;
    auto *online = new CorePropertyWatcher(m_account, "online", QMetaType::Bool, &owner);
    auto *state = new CorePropertyWatcher(m_account->servicePart(CoreAccount::MessagingService), "state",
                                          QMetaType::Int, &owner);
    QVERIFY(online->boolValue());
    QCOMPARE(state->value().toInt(), int(CoreStatePart::Ready));
    QSignalSpy onlineChanged(online, &CorePropertyWatcher::boolValueChanged);

    // The applier writes what the watcher sees into another object.
    QObject target;
    target.setProperty("online", false);
    new CorePropertyApplier(&target, "online", online);
    QCOMPARE(target.property("online").toBool(), true);

    m_account->setOnline(false);
    QCOMPARE(onlineChanged.count(), 1);
    QCOMPARE(target.property("online").toBool(), false);
    m_account->servicePart(CoreAccount::MessagingService)->setState(CoreStatePart::Degraded);
    QCOMPARE(state->value().toInt(), int(CoreStatePart::Degraded));

    // A property the object does not have is reported, not followed.
    MemoryLogAppender log;
    CorePropertyWatcher missing(m_account, "noSuchProperty", QMetaType::Bool, nullptr);
    QVERIFY(!missing.value().isValid());
    QCOMPARE(errorCount(log), 1);
}

QTEST_MAIN(TestVoteAggregator)
#include "tst_voteaggregator.moc"
