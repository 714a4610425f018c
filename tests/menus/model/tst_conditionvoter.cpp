// The condition voter over the stand-in account: which status reports and
// service events make the account's presence automatic, the switches that
// turn it off, the voter that finds no account object or status service,
// the provider's policy, and the menu item that follows it.

#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreStatePart.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/presence/CorePresenceAccount.h"
#include "commscore/presence/CorePresenceStatus.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/ConditionVoter.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// Feeds a ConditionVoter with status reports and messaging service changes, and checks its value,
// whether it follows the account and how often it signals. init makes a new account for each test
// and data row; cleanup deletes it and puts back the switches and the policy, which CoreControl
// holds outside the account. A test sets the switches first and then makes its voter, whose
// isFollowing answer must be right from the start. After that, report and messagingServiceReports
// supply the events, and the rows of rules_data say which of them turn the value on.
class TestConditionVoter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rules_data();
    void rules();
    void reportsTurnItBackOff();
    void policyHoldsForEveryAccount();
    void automaticItemFollowsTheVoter();

private:
    void setSwitches(bool automaticPresence, bool automaticItem);
    // A status report about the account itself (identity empty) or another.
    void report(const QString &identity, const QString &text);
    void messagingServiceReports();

    // Filled once in initTestCase and kept until the test object goes, so the core outlives the
    // accounts made by init.
    std::unique_ptr<CoreProcessGuard> m_core;
    CoreAccount *m_account = nullptr;
};

void TestConditionVoter::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
}

void TestConditionVoter::init()
{
    m_account = new CoreAccount(QStringLiteral("votes@lumeris.test"), QStringLiteral("Votes"), {}, {});
}

void TestConditionVoter::cleanup()
{
    delete m_account;
    m_account = nullptr;
    // These settings would leak into the next row or test. An invalid QVariant replaces the bool a
    // test stored, and the policy returns to true after setSwitches turned it off.
    CoreControl::setConfigurationValue(ConditionVoter::AutomaticPresenceConfiguration, QVariant());
    CoreControl::setConfigurationValue(ConditionVoter::AutomaticItemConfiguration, QVariant());
    CoreControl::setAutomaticPresenceByPolicy(true);
}

void TestConditionVoter::setSwitches(bool automaticPresence, bool automaticItem)
{
    CoreControl::setConfigurationValue(ConditionVoter::AutomaticPresenceConfiguration, automaticPresence);
    CoreControl::setConfigurationValue(ConditionVoter::AutomaticItemConfiguration, automaticItem);
    // The simulated provider allows automatic presence to everyone; here
    // the account's own status decides.
    CoreControl::setAutomaticPresenceByPolicy(false);
}

void TestConditionVoter::report(const QString &identity, const QString &text)
{
    CorePresenceAccount *own = m_account->presenceAccount();
    if (!own || !own->status())
        return;
    // Both branches report through the account's own status object; only the account handed over
    // differs. This shows that the voter looks at whom a report is about and not just at where it
    // came from.
    if (identity.isEmpty()) {
        own->setStatusText(text);
        own->status()->report(own);
    } else {
        CorePresenceAccount other(identity);
        other.setStatusText(text);
        own->status()->report(&other);
    }
}

void TestConditionVoter::messagingServiceReports()
{
    CoreStatePart *messaging = m_account->servicePart(CoreAccount::MessagingService);
    // Flips the state so that each call is a real change, even when rules sends the event twice:
    // from Ready it goes to Degraded and back to Ready.
    messaging->setState(messaging->state() == CoreStatePart::Ready ? CoreStatePart::Degraded : CoreStatePart::Ready);
}

void TestConditionVoter::rules_data()
{
    QTest::addColumn<bool>("automaticPresence");
    QTest::addColumn<bool>("automaticItem");
    // What the core lacks when the voter is made: "", "status" (the
    // account's status service) or "account" (the presence account).
    QTest::addColumn<QString>("missing");
    // "report": a status report with the text, about the account itself or
    // (with an identity) another; "service": the messaging service reports,
    // with the status service in the state and lock given.
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("identity");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("statusState");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("following");
    QTest::addColumn<bool>("value");

    // Copied into plain ints because the column is declared as int, and QTest requires a streamed
    // value to have its column's exact type.
    const int automatic = CorePresenceStatus::Automatic;
    const int manual = CorePresenceStatus::Manual;
    QTest::newRow("own report, calendar") << true << false << "" << "report" << "" << "AU" << automatic << false << true << true;
    // Either switch is enough to make the voter follow; here only the one for the item is on.
    QTest::newRow("own report, idle; item switch only") << false << true << "" << "report" << "" << "AI" << automatic << false << true << true;
    // The status state is Automatic here too, yet the value stays false: a report is judged by its
    // text. The next row shows that the text must match in case as well.
    QTest::newRow("own report, other source") << true << true << "" << "report" << "" << "MA" << automatic << false << true << false;
    QTest::newRow("own report, lower case") << true << false << "" << "report" << "" << "au" << automatic << false << true << false;
    QTest::newRow("own report without a text") << true << false << "" << "report" << "" << QString() << automatic << false << true << false;
    QTest::newRow("another account's report") << true << false << "" << "report" << "ana@lumeris.test" << "AU" << automatic << false << true << false;
    // A service event brings no text, so the status service's own state decides: it must be
    // Automatic and not locked.
    QTest::newRow("service, automatic") << true << false << "" << "service" << "" << "" << automatic << false << true << true;
    QTest::newRow("service, automatic but locked") << true << false << "" << "service" << "" << "" << automatic << true << true << false;
    QTest::newRow("service, manual") << true << false << "" << "service" << "" << "" << manual << false << true << false;
    QTest::newRow("switches off: report") << false << false << "" << "report" << "" << "AU" << automatic << false << false << false;
    QTest::newRow("switches off: service") << false << false << "" << "service" << "" << "" << automatic << false << false << false;
    // With a part missing the voter follows nothing although the switch is on, and a later event
    // must pass without effect.
    QTest::newRow("no status service: report") << true << false << "status" << "report" << "" << "AU" << automatic << false << false << false;
    QTest::newRow("no status service: service") << true << false << "status" << "service" << "" << "" << automatic << false << false << false;
    QTest::newRow("no presence account: service") << true << false << "account" << "service" << "" << "" << automatic << false << false << false;
}

void TestConditionVoter::rules()
{
    QFETCH(bool, automaticPresence);
    QFETCH(bool, automaticItem);
    QFETCH(QString, missing);
    QFETCH(QString, event);
    QFETCH(QString, identity);
    QFETCH(QString, text);
    QFETCH(int, statusState);
    QFETCH(bool, locked);
    QFETCH(bool, following);
    QFETCH(bool, value);
    setSwitches(automaticPresence, automaticItem);
    CorePresenceAccount *own = m_account->presenceAccount();
    QVERIFY(own && own->status());
    // State and lock are set while the status object still exists, since the step after this may
    // delete it.
    own->status()->setState(statusState);
    own->status()->setLocked(locked);
    // The part must be gone before the voter is made, because these rows are about a voter that
    // never finds it.
    if (missing == QLatin1String("account"))
        delete own;
    else if (missing == QLatin1String("status"))
        delete own->status();

    ConditionVoter voter(m_account);
    QCOMPARE(voter.isFollowing(), following);
    // Holds even when the status is Automatic already: without the policy the voter waits for an
    // event and does not take its value from the state it finds.
    QVERIFY(!voter.value());
    QSignalSpy changes(&voter, &ConditionVoter::valueChanged);
    if (event == QLatin1String("report"))
        report(identity, text);
    else
        messagingServiceReports();
    QCOMPARE(voter.value(), value);
    // The value starts false, so a row that expects true sees exactly one change and the others
    // see none.
    QCOMPARE(changes.count(), value ? 1 : 0);
    if (value)
        QCOMPARE(changes.first().first().toBool(), true);
    // The same again changes nothing.
    if (event == QLatin1String("report"))
        report(identity, text);
    else
        messagingServiceReports();
    QCOMPARE(changes.count(), value ? 1 : 0);
}

void TestConditionVoter::reportsTurnItBackOff()
{
    setSwitches(true, false);
    ConditionVoter voter(m_account);
    QSignalSpy changes(&voter, &ConditionVoter::valueChanged);
    report(QString(), QStringLiteral("AU"));
    // Another account's MA must not turn off what the own report turned on, just as its AU does
    // not turn the value on in the rows above.
    report(QStringLiteral("ana@lumeris.test"), QStringLiteral("MA"));
    QVERIFY(voter.value());
    report(QString(), QStringLiteral("MA"));
    QVERIFY(!voter.value());
    // The own AU is the first change and the own MA the second; the other account's report adds
    // none.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.last().first().toBool(), false);
}

void TestConditionVoter::policyHoldsForEveryAccount()
{
    // Even a voter that follows nothing answers yes under the policy.
    setSwitches(false, false);
    // Has to come after setSwitches, which ends by turning the policy off.
    CoreControl::setAutomaticPresenceByPolicy(true);
    ConditionVoter voter(m_account);
    QVERIFY(!voter.isFollowing());
    QVERIFY(voter.value());
}

void TestConditionVoter::automaticItemFollowsTheVoter()
{
    setSwitches(true, false);
    ConditionVoter voter(m_account);
    MenuBarItem item(QStringLiteral("Automatic"), nullptr, -1);
    // Binding passes on the current value at once: no report has come yet, so the voter's false
    // disables the item.
    voter.bindTarget(item.stateBinder());
    QVERIFY(!item.isEnabled());
    report(QString(), QStringLiteral("AI"));
    QVERIFY(item.isEnabled());
    // Bound again (the entry announced once more): one vote, still current.
    voter.bindTarget(item.stateBinder());
    report(QString(), QStringLiteral("MA"));
    QVERIFY(!item.isEnabled());
    voter.bindTarget(nullptr);
}

QTEST_MAIN(TestConditionVoter)
#include "tst_conditionvoter.moc"
