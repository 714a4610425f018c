// The list flag watcher over the account's contact list: the first contact
// per notification whose flag turns on runs the account's alert resource,
// while stored setting 73 allows it; rows present at the start are recorded.

#include "app/wiring/ContextListFlagWatcher.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/CoreContactList.h"
#include "commscore/media/CoreSound.h"
#include "commscore/settings/CoreSettingsStore.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <memory>

// Cases build a ContextListFlagWatcher on an account's contact list, change rows and read two
// results: the flag value the watcher keeps per contact id, and the play count of the sound behind
// its resource. The order matters: rows added before the watcher are handled by its constructor,
// later ones through the list's notifications. init() gives each case a new account with an empty
// list, and the model tester checks that list while the case runs.
class tst_ContextListFlagWatcher : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void initialRows_data();
    void initialRows();
    void changeWithoutNewValueDoesNothing();
    void firstAcceptedRowOfANotificationActs();
    void turningOffDoesNotAct();
    void insertedRowWithFlagActs();
    void removedRowIsForgottenAndNotActedOn();
    void storedSettingCanForbid();
    void noAccountWatchesNothing();

private:
    CoreContactList *list() const { return CoreContactList::forContext(m_account->contextHandle()); }
    CoreSound *resource(ContextListFlagWatcher &watcher) const { return watcher.resource().coreObject(); }

    std::unique_ptr<CoreAccount> m_account;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    // Counts up over the whole run, as one test object serves all cases and data rows; user names
    // watch1, watch2 and so on keep stored settings apart.
    int m_run = 0;
};

void tst_ContextListFlagWatcher::init()
{
    m_account = std::make_unique<CoreAccount>(QStringLiteral("watch%1").arg(++m_run), QStringLiteral("Watch"),
                                              QHash<int, QVariant>(), QHash<int, QVariant>());
    m_tester = std::make_unique<QAbstractItemModelTester>(list(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void tst_ContextListFlagWatcher::cleanup()
{
    // The tester works on a list reached through the account, so it has to go before the account
    // does.
    m_tester.reset();
    m_account.reset();
}

void tst_ContextListFlagWatcher::initialRows_data()
{
    QTest::addColumn<bool>("secondSet");
    QTest::addColumn<int>("starts");
    QTest::newRow("a row already set activates once") << true << 1;
    QTest::newRow("no row set activates nothing") << false << 0;
}

void tst_ContextListFlagWatcher::initialRows()
{
    QFETCH(bool, secondSet);
    QFETCH(int, starts);
    list()->addContact(1, QStringLiteral("Ann"), false);
    list()->addContact(2, QStringLiteral("Ben"), secondSet);
    // With secondSet true two rows qualify, yet the expected count is 1: the rows present at the
    // start count together as one notification.
    list()->addContact(3, QStringLiteral("Cid"), secondSet);
    ContextListFlagWatcher watcher(m_account.get());
    const QMap<int, bool> expected{{1, false}, {2, secondSet}, {3, secondSet}};
    QCOMPARE(watcher.lastValues(), expected);
    QVERIFY(resource(watcher));
    QCOMPARE(resource(watcher)->playCount(), starts);
    if (starts) // run while the flag value was 0: "not 1" is true
        QCOMPARE(resource(watcher)->lastRepeat(), true);
    // The value ends at 1 whether or not a row was set, so starts after construction run with "not
    // 1" false, as firstAcceptedRowOfANotificationActs() checks.
    QCOMPARE(watcher.resource().repeatValue(), 1);
}

void tst_ContextListFlagWatcher::changeWithoutNewValueDoesNothing()
{
    list()->addContact(1, QStringLiteral("Ann"), false);
    ContextListFlagWatcher watcher(m_account.get());
    list()->touch(1);
    list()->setFlag(1, false);
    QCOMPARE(resource(watcher)->playCount(), 0);
}

void tst_ContextListFlagWatcher::firstAcceptedRowOfANotificationActs()
{
    for (int id = 1; id <= 4; ++id)
        list()->addContact(id, QStringLiteral("C%1").arg(id), false);
    ContextListFlagWatcher watcher(m_account.get());
    list()->setFlags({{2, true}, {3, true}, {4, true}});
    QCOMPARE(resource(watcher)->playCount(), 1);
    QCOMPARE(resource(watcher)->lastRepeat(), false); // flag value 1
    // The later rows were recorded all the same.
    const QMap<int, bool> expected{{1, false}, {2, true}, {3, true}, {4, true}};
    QCOMPARE(watcher.lastValues(), expected);
    // Id 3 caused no start of its own above. Had it not been recorded, this repeated true could
    // pass for a turn to on and raise the count to 2.
    list()->setFlag(3, true);
    QCOMPARE(resource(watcher)->playCount(), 1);
}

void tst_ContextListFlagWatcher::turningOffDoesNotAct()
{
    list()->addContact(1, QStringLiteral("Ann"), true);
    ContextListFlagWatcher watcher(m_account.get());
    // The row was on before the watcher existed, so construction has already started the sound
    // once; the checks count from there.
    const int starts = resource(watcher)->playCount();
    list()->setFlag(1, false);
    QCOMPARE(resource(watcher)->playCount(), starts);
    list()->setFlag(1, true);
    QCOMPARE(resource(watcher)->playCount(), starts + 1);
}

void tst_ContextListFlagWatcher::insertedRowWithFlagActs()
{
    ContextListFlagWatcher watcher(m_account.get());
    list()->addContact(5, QStringLiteral("Eve"), false);
    QCOMPARE(resource(watcher)->playCount(), 0);
    // A new id has no recorded value to compare with, so a flag that is set on arrival counts as
    // turning on.
    list()->addContact(6, QStringLiteral("Fay"), true);
    QCOMPARE(resource(watcher)->playCount(), 1);
}

void tst_ContextListFlagWatcher::removedRowIsForgottenAndNotActedOn()
{
    list()->addContact(1, QStringLiteral("Ann"), false);
    list()->addContact(2, QStringLiteral("Ben"), false);
    ContextListFlagWatcher watcher(m_account.get());
    list()->setFlag(2, true);
    QCOMPARE(resource(watcher)->playCount(), 1);
    QVERIFY(list()->removeContact(2));
    const QMap<int, bool> expected{{1, false}};
    QCOMPARE(watcher.lastValues(), expected);
    QCOMPARE(resource(watcher)->playCount(), 1);
}

void tst_ContextListFlagWatcher::storedSettingCanForbid()
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_account.get());
    QVERIFY(scope.write(scope.makeKey(ContextListFlagWatcher::AlertSetting), false));
    list()->addContact(1, QStringLiteral("Ann"), false);
    ContextListFlagWatcher watcher(m_account.get());
    list()->setFlag(1, true);
    QCOMPARE(resource(watcher)->playCount(), 0);
    // Written while the watcher lives: the next turn to on obeys it, so the setting is not fixed
    // at construction.
    QVERIFY(scope.write(scope.makeKey(ContextListFlagWatcher::AlertSetting), true));
    // The flag was recorded as on even while the setting forbade the sound. It has to go off
    // first, or setting it to true would be no change.
    list()->setFlag(1, false);
    list()->setFlag(1, true);
    QCOMPARE(resource(watcher)->playCount(), 1);
}

// A null account is accepted: nothing is recorded, but the watcher still holds a resource that can
// be started by hand.
void tst_ContextListFlagWatcher::noAccountWatchesNothing()
{
    ContextListFlagWatcher watcher(nullptr);
    QVERIFY(watcher.lastValues().isEmpty());
    watcher.resource().start(); // allowed by default, runs its resource
    QCOMPARE(resource(watcher)->playCount(), 1);
}

QTEST_GUILESS_MAIN(tst_ContextListFlagWatcher)
#include "tst_contextlistflagwatcher.moc"
