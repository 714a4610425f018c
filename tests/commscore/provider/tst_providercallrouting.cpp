// The simulated provider routes a call to the user by the user's call
// services before it rings here: do not disturb declines it (a missed call),
// forwarding sends it on (nothing rings, nothing in the history), voice mail
// takes it (the caller's message), the forwarding rule of the user's presence
// and the busy rules act as they say, and an unanswered call goes on after
// its rings. The control command says what happened.

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CorePresenceControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/presence/PresenceState.h"
#include "commscore/provider/ProviderCallRouting.h"
#include "commscore/provider/ProviderCommands.h"
#include "commscore/services/callservices/CallService.h"
#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/services/callservices/VoiceMailService.h"
#include "commscore/session/CoreSession.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/TimelineEntry.h"
#include "tests/support/TestProvider.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <memory>

// Test rows prepare a signed-in account through its call services, its presence or a running call,
// send calls in with ProviderCommands::run and read the result from the answer text, the open
// sessions and the history. The process guard and the provider last for the whole run, while
// init() and cleanup() open and close a session around each row. count() and setService() use that
// session's account unchecked, so they need a successful init() before them.
class TestProviderCallRouting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void callServicesRouteTheCall_data();
    void callServicesRouteTheCall();
    void unansweredCallGoesOn_data();
    void unansweredCallGoesOn();

private:
    CoreAccount *account() const { return m_session ? m_session->account() : nullptr; }
    // How many entries of the history are missed calls, and voice mails.
    int count(bool voiceMails) const;
    // With the default arguments only the active flag changes: an empty number and a ring count of
    // 0 or less leave the stored values as they are.
    void setService(int kind, bool active, const QString &number = QString(), int rings = -1);

    // Declared first so that it is destroyed last: members go in reverse order, so the owner and
    // the provider are gone before the guard.
    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<TestProvider> m_provider;
    std::unique_ptr<QObject> m_owner;
    CoreSession *m_session = nullptr;
};

int TestProviderCallRouting::count(bool voiceMails) const
{
    int found = 0;
    const CoreTimelineData *timeline = account()->timelineData();
    for (int i = 0; i < timeline->count(); ++i) {
        const CoreTimelineRecord record = timeline->rowAt(i)->record();
        // The conditional binds weaker than && and ==, so the missed test belongs to the call
        // branch alone. Each branch gives a bool that adds 0 or 1, and a call that was not missed
        // counts in neither mode.
        found += voiceMails ? record.kind == TimelineEntry::VoiceMail
                            : record.kind == TimelineEntry::Call && record.missed;
    }
    return found;
}

void TestProviderCallRouting::setService(int kind, bool active, const QString &number, int rings)
{
    CallServiceManager *services = account()->callServiceManager();
    // Starts from the state the provider holds, so that a number or ring count not named by the
    // caller survives the write. A new State would put its defaults in their place.
    CallService::State state = services->providerState(kind);
    state.active = active;
    if (!number.isEmpty())
        state.forwardNumber = number;
    if (rings > 0)
        state.numberOfRings = rings;
    QVERIFY(services->setProviderState(kind, state));
}

void TestProviderCallRouting::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
    m_provider = std::make_unique<TestProvider>(QStringLiteral("routing@lumeris.test"), QStringLiteral("Robin"));
    QVERIFY(m_provider->install());
}

void TestProviderCallRouting::init()
{
    // Every service offered and off but call waiting, as a line comes.
    const QJsonObject services{{"doNotDisturb", QJsonObject{{"active", false}}},
                               {"forwardAlways", QJsonObject{{"active", false}}},
                               {"forwardBusy", QJsonObject{{"active", false}}},
                               {"forwardNoAnswer", QJsonObject{{"active", false}}},
                               {"callWaiting", QJsonObject{{"active", true}}}};
    const QJsonArray contacts{QJsonObject{{"id", "c-1"}, {"address", "ana@lumeris.test"}, {"displayName", "Ana"}},
                              QJsonObject{{"id", "c-2"}, {"address", "ben@lumeris.test"}, {"displayName", "Ben"}}};
    QVERIFY(m_provider->changeAccount({{"callServices", services}, {"contacts", contacts}}));
    CoreControl::setStepInterval(0);
    m_owner = std::make_unique<QObject>();
    m_session = m_provider->signIn(m_owner.get());
    // When this fails, Qt Test leaves out the test function for the row, so the tests and helpers
    // can use account() without a check of their own.
    QVERIFY(account());
}

void TestProviderCallRouting::cleanup()
{
    m_owner.reset();
    m_session = nullptr;
    CoreControl::reset();
}

void TestProviderCallRouting::callServicesRouteTheCall_data()
{
    // The setup column holds step names that the test turns into calls, outcome is the start of
    // the expected answer, and the two numbers are increases of the history, not totals.
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("missed");
    QTest::addColumn<int>("voiceMails");

    QTest::newRow("nothing set: it rings") << QStringList() << "session" << 0 << 0;
    QTest::newRow("do not disturb") << QStringList{"dnd"} << "declined by do not disturb" << 1 << 0;
    QTest::newRow("forward always") << QStringList{"always"} << "forwarded to +1 555 0177" << 0 << 0;
    QTest::newRow("do not disturb goes before forwarding")
        << QStringList{"always", "dnd"} << "declined by do not disturb" << 1 << 0;
    QTest::newRow("all calls to voice mail") << QStringList{"all to voice mail"} << "sent to voice mail" << 0 << 1;
    QTest::newRow("forwarding goes before voice mail")
        << QStringList{"all to voice mail", "always"} << "forwarded to +1 555 0177" << 0 << 0;
    QTest::newRow("all calls to a voice mail that is off")
        << QStringList{"all to voice mail", "voice mail off"} << "session" << 0 << 0;
    // Neither this row nor the next sets a forwarding rule. The voice mail target and the number
    // ending in 0148 come from rules the account has already for these two presences.
    QTest::newRow("away: its rule sends to voice mail") << QStringList{"away"} << "sent to voice mail" << 0 << 1;
    QTest::newRow("busy: its rule forwards") << QStringList{"busy"} << "forwarded to +1 555 0148" << 0 << 0;
    QTest::newRow("in a call with call waiting: it rings") << QStringList{"in a call"} << "session" << 0 << 0;
    QTest::newRow("in a call without call waiting: forward when busy")
        << QStringList{"in a call", "no call waiting", "forward busy"} << "forwarded to +1 555 0142" << 0 << 0;
    // Only call waiting is switched off here. Sending busy calls to voice mail must be on from the
    // start, since the next row has to turn it off to reach the busy answer.
    QTest::newRow("in a call without call waiting: voice mail when busy")
        << QStringList{"in a call", "no call waiting"} << "sent to voice mail" << 0 << 1;
    QTest::newRow("in a call without call waiting or busy rules: busy")
        << QStringList{"in a call", "no call waiting", "no voice mail when busy"} << "declined: the line is busy"
        << 1 << 0;
}

void TestProviderCallRouting::callServicesRouteTheCall()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, outcome);
    QFETCH(int, missed);
    QFETCH(int, voiceMails);

    VoiceMailService *voiceMail = account()->voiceMailService();
    for (const QString &step : setup) {
        // A step name that matches no branch ends in QFAIL, so a misspelt row fails instead of
        // running with less setup than it claims.
        if (step == QLatin1String("dnd"))
            setService(CallService::DoNotDisturb, true);
        else if (step == QLatin1String("always"))
            setService(CallService::ForwardAlways, true, QStringLiteral("+1 555 0177"));
        else if (step == QLatin1String("forward busy"))
            setService(CallService::ForwardBusy, true, QStringLiteral("+1 555 0142"));
        else if (step == QLatin1String("no call waiting"))
            setService(CallService::CallWaiting, false);
        else if (step == QLatin1String("all to voice mail"))
            voiceMail->setProviderValue(VoiceMailService::AllToVoiceMail, true);
        else if (step == QLatin1String("no voice mail when busy"))
            voiceMail->setProviderValue(VoiceMailService::BusyToVoiceMail, false);
        else if (step == QLatin1String("voice mail off"))
            voiceMail->setProviderEnabled(false);
        else if (step == QLatin1String("away"))
            QVERIFY(CorePresenceControl::setOwnPresence(PresenceState::Away) > 0);
        else if (step == QLatin1String("busy"))
            QVERIFY(CorePresenceControl::setOwnPresence(PresenceState::Busy) > 0);
        else if (step == QLatin1String("in a call")) {
            const int running = CoreControl::startCall(QStringLiteral("c-2"), true);
            QVERIFY(CoreSessionControl::signedIn()->answerCall(running));
        } else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
    // Taken after the setup, because the "in a call" step leaves a session open. The checks below
    // compare growth: with call waiting the list goes from 1 to 2, without it the list stays at 1.
    const QList<int> sessions = CoreControl::communicationSessionIds();
    const int missedBefore = count(false);
    const int voiceMailsBefore = count(true);

    QString answer;
    // An empty return means that the command was carried out, also when the call was declined or
    // forwarded. What became of the call stands in the answer.
    QCOMPARE(ProviderCommands::run(QStringLiteral("incoming-call"), {QStringLiteral("c-1")}, &answer), QString());
    QVERIFY2(answer.startsWith(outcome), qPrintable(answer));
    const bool rang = outcome == QLatin1String("session");
    QCOMPARE(CoreControl::communicationSessionIds().size(), sessions.size() + (rang ? 1 : 0));
    QCOMPARE(count(false) - missedBefore, missed);
    QCOMPARE(count(true) - voiceMailsBefore, voiceMails);
    // What the user sees of a call turned away names its caller.
    if (missed || voiceMails) {
        const CoreTimelineRecord newest = account()->timelineData()->rowAt(0)->record();
        QCOMPARE(newest.contactId, QStringLiteral("c-1"));
        QVERIFY(newest.unread);
    }
}

void TestProviderCallRouting::unansweredCallGoesOn_data()
{
    QTest::addColumn<bool>("forwardOnNoAnswer");
    QTest::addColumn<bool>("voiceMailOnNoAnswer");
    QTest::addColumn<int>("rings");
    QTest::addColumn<int>("voiceMails");

    // The test stores 2 rings for forwarding in each row, even where forwarding is off, and the
    // second row still expects 4: with forwarding off, voice mail's own ring count decides. 0
    // stands for a call that nothing takes over.
    QTest::newRow("forward on no answer") << true << true << 2 << 0;
    QTest::newRow("voice mail on no answer") << false << true << 4 << 1;
    QTest::newRow("neither: it rings on") << false << false << 0 << 0;
}

void TestProviderCallRouting::unansweredCallGoesOn()
{
    QFETCH(bool, forwardOnNoAnswer);
    QFETCH(bool, voiceMailOnNoAnswer);
    QFETCH(int, rings);
    QFETCH(int, voiceMails);

    CoreControl::setRingCycle(5);
    setService(CallService::ForwardNoAnswer, forwardOnNoAnswer, QStringLiteral("+1 555 0199"), 2);
    account()->voiceMailService()->setProviderValue(VoiceMailService::NoAnswerToVoiceMail, voiceMailOnNoAnswer);
    // The decision is read before a call is placed, so the ring count and what follows it are
    // checked apart from the timers that carry them out.
    const ProviderCallRouting::Decision decision = ProviderCallRouting::decide(account());
    QCOMPARE(decision.route, ProviderCallRouting::Ring);
    QCOMPARE(decision.rings, rings);
    // With no takeover the call would ring without an end, and the wait for an empty session list
    // further down would time out.
    if (!rings) {
        QCOMPARE(decision.unanswered, ProviderCallRouting::Ring);
        return;
    }
    const int missedBefore = count(false);
    const int voiceMailsBefore = count(true);
    QString answer;
    QCOMPARE(ProviderCommands::run(QStringLiteral("incoming-call"), {QStringLiteral("c-1")}, &answer), QString());
    QVERIFY2(answer.startsWith(QLatin1String("session")), qPrintable(answer));
    // The caller gives up here: a missed call, and the call goes on.
    QTRY_VERIFY(CoreControl::communicationSessionIds().isEmpty());
    // The missed call is expected in both remaining rows, with forwarding as well as with voice
    // mail. Only the voice mail row adds a message on top of it.
    QCOMPARE(count(false), missedBefore + 1);
    QCOMPARE(count(true), voiceMailsBefore + voiceMails);

    // An answered call stays: its rings end before those of a later call
    // that nobody answers.
    QCOMPARE(ProviderCommands::run(QStringLiteral("incoming-call"), {QStringLiteral("c-1")}, &answer), QString());
    const int answered = CoreControl::communicationSessionIds().value(0);
    QVERIFY(CoreSessionControl::signedIn()->answerCall(answered));
    QCOMPARE(ProviderCommands::run(QStringLiteral("incoming-call"), {QStringLiteral("c-2")}, &answer), QString());
    QCOMPARE(CoreControl::communicationSessionIds().size(), 2);
    // The answered call began to ring first and with the same ring count. If its timer still ran,
    // it would be gone before the later call, and the list could not end up holding just this one
    // number.
    QTRY_COMPARE(CoreControl::communicationSessionIds(), QList<int>{answered});
}

QTEST_MAIN(TestProviderCallRouting)
#include "tst_providercallrouting.moc"
