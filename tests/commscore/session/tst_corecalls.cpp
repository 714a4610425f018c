// Calls of the simulated provider: an outgoing call rings and is then
// answered, refused as busy, declined or left ringing as the provider file
// says for the contact, after the file's answer delay (a refused call stays
// with its reason until the user closes it); the user answers, holds and
// resumes calls, and the call taken up holds the others; a call that ends, or an account that signs
// out, before the far end's step comes leaves nothing behind to run; and
// every ended call reaches the account's history once.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CommsCore.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/CoreProcessState.h"
#include "commscore/directory/ProviderDirectory.h"
#include "commscore/presence/CoreBusyLampSource.h"
#include "commscore/provider/ProviderCommands.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSession.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/TimelineEntry.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <QtTest>

#include <memory>

namespace {

const char provider[] = R"({
  "answerDelayMs": %2,
  "accounts": [ {
    "userName": "calls@lumeris.test", "password": "%1",
    "contacts": [
      { "id": "c-answer", "address": "ana@lumeris.test", "answers": "answer", "busyLampLine": "ana" },
      { "id": "c-busy", "address": "ben@lumeris.test", "answers": "busy", "busyLampLine": "ben", "lineState": "busy" },
      { "id": "c-decline", "address": "cleo@lumeris.test", "answers": "decline" },
      { "id": "c-silent", "address": "dev@lumeris.test", "answers": "noAnswer", "busyLampLine": "dev" },
      { "id": "c-odd", "address": "eve@lumeris.test", "answers": "perhaps" }
    ]
  } ]
})";

// How long the far end of the provider file takes to answer.
constexpr int answerDelayMs = 40;

} // namespace

class TestCoreCalls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void answerDelay_data();
    void answerDelay();
    void farEnd_data();
    void farEnd();
    void endedBeforeTheFarEndAnswers();
    void signedOutBeforeTheFarEndAnswers();
    void answerHoldAndResume();
    void takingACallUpHoldsTheOthers();
    void tonesReachOnlyAConnectedCall_data();
    void tonesReachOnlyAConnectedCall();
    void declineEndsOnlyARingingIncomingCall();
    void endedCallsReachTheHistoryOnce_data();
    void endedCallsReachTheHistoryOnce();
    void monitoredLineFollowsTheCallsWithItsContact();
    void pendingOperationEndsWithItsLastMember();

private:
    bool load(const QString &answerDelay);
    CommunicationSession *session(int id) const { return control()->session(id); }
    CoreSessionControl *control() const { return CoreSessionControl::signedIn(); }

    std::unique_ptr<CoreProcessGuard> m_core;
    QTemporaryDir m_folder;
    QString m_password = QUuid::createUuid().toString();
    QObject *m_owner = nullptr;
};

bool TestCoreCalls::load(const QString &answerDelay)
{
    QFile file(m_folder.filePath(QStringLiteral("provider.json")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QString::fromLatin1(provider).arg(m_password, answerDelay).toUtf8());
    file.close();
    return CoreControl::loadProviderFile(file.fileName());
}

void TestCoreCalls::initTestCase()
{
    qRegisterMetaType<TimelineEntry *>();
    m_core = std::make_unique<CoreProcessGuard>();
}

void TestCoreCalls::init()
{
    QVERIFY(load(QString::number(answerDelayMs)));
    CoreControl::setStepInterval(0);
    m_owner = new QObject(this);
    auto *core = new CoreSession(m_owner);
    const QDir data(CommsCore::dataDirectory());
    QVERIFY(core->start(data.filePath("session"), data.filePath("cache")));
    QVERIFY(core->loginHandler()->signIn(QStringLiteral("calls@lumeris.test"), m_password));
    QTRY_VERIFY(core->account() && control());
}

void TestCoreCalls::cleanup()
{
    delete m_owner;
    m_owner = nullptr;
    CoreControl::reset();
}

void TestCoreCalls::answerDelay_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("largest") << "60000" << 60000;
    QTest::newRow("negative") << "-1" << int(ProviderDirectory::DefaultAnswerDelayMs);
    QTest::newRow("too long") << "60001" << int(ProviderDirectory::DefaultAnswerDelayMs);
    QTest::newRow("fraction") << "2.5" << int(ProviderDirectory::DefaultAnswerDelayMs);
    QTest::newRow("text") << "\"soon\"" << int(ProviderDirectory::DefaultAnswerDelayMs);
}

void TestCoreCalls::answerDelay()
{
    QFETCH(QString, value);
    QFETCH(int, expected);
    // A bad delay keeps the file usable: the default holds.
    QVERIFY(load(value));
    QCOMPARE(CoreProcessState::instance()->provider().answerDelayMs(), expected);
}

void TestCoreCalls::farEnd_data()
{
    QTest::addColumn<QString>("party");
    QTest::addColumn<bool>("rings");
    QTest::addColumn<int>("reason");
    QTest::newRow("answers") << "c-answer" << true << int(Call::NoEndReason);
    QTest::newRow("number") << "+1 555 0199" << true << int(Call::NoEndReason);
    QTest::newRow("unknown answer") << "eve@lumeris.test" << true << int(Call::NoEndReason);
    QTest::newRow("busy") << "c-busy" << false << int(Call::FarEndBusy);
    QTest::newRow("declines") << "c-decline" << true << int(Call::FarEndDeclined);
}

void TestCoreCalls::farEnd()
{
    QFETCH(QString, party);
    QFETCH(bool, rings);
    QFETCH(int, reason);
    const int id = CoreControl::startCall(party, false);
    QVERIFY(id);
    QPointer<Call> call = session(id)->call();
    QCOMPARE(call->state(), Call::Dialing);
    QSignalSpy states(call.data(), &Call::stateChanged);
    QTRY_VERIFY(!session(id) || call->state() == Call::Active || call->isFinished());
    const QList<int> seen = [&states] {
        QList<int> values;
        for (const QList<QVariant> &signal : qAsConst(states))
            values.append(signal.at(0).toInt());
        return values;
    }();
    QCOMPARE(seen.contains(Call::RemoteRinging), rings);
    // A refused call's session stays, its call ended with the reason, until
    // the user closes it.
    const bool connects = reason == Call::NoEndReason;
    QVERIFY(session(id));
    QCOMPARE(session(id)->state(), connects ? int(CommunicationSession::Connected) : int(CommunicationSession::Idle));
    QCOMPARE(seen.last(), connects ? int(Call::Active) : int(Call::Ended));
    QCOMPARE(int(call->endReason()), reason);
    QVERIFY(control()->closeSession(id));
    QVERIFY(!session(id));
}

void TestCoreCalls::endedBeforeTheFarEndAnswers()
{
    // Ended while dialling and while ringing: the far end's steps that were
    // due find no call.
    const int dialling = CoreControl::startCall(QStringLiteral("c-answer"), false);
    QVERIFY(CoreControl::endCall(dialling));
    const int answering = CoreControl::startCall(QStringLiteral("c-answer"), false);
    const int silent = CoreControl::startCall(QStringLiteral("c-silent"), false);
    QTRY_COMPARE(session(answering)->call()->state(), Call::RemoteRinging);
    QVERIFY(CoreControl::endCall(answering));
    // A call placed after them is answered once its answer delay is over:
    // the steps that were due for the ended calls came before its own.
    const int later = CoreControl::startCall(QStringLiteral("c-answer"), false);
    QTRY_COMPARE(session(later)->call()->state(), Call::Active);
    QVERIFY(CoreControl::endCall(later));
    QVERIFY(!session(dialling));
    // Still ringing after the answer delay: the far end only gives up later.
    QCOMPARE(session(silent)->state(), int(CommunicationSession::Ringing));
    QVERIFY(!session(answering));
    // The far end hangs up.
    QVERIFY(CoreControl::endCall(silent));
    QVERIFY(CoreControl::communicationSessionIds().isEmpty());
}

void TestCoreCalls::signedOutBeforeTheFarEndAnswers()
{
    QVERIFY(CoreControl::startCall(QStringLiteral("c-answer"), false));
    QVERIFY(CoreControl::startCall(QStringLiteral("c-decline"), false));
    auto *core = m_owner->findChild<CoreSession *>();
    QVERIFY(core->loginHandler()->signOut());
    QTRY_VERIFY(!core->account());
    // Until the far end's answers were due: a timer of the answer delay,
    // started after them, runs out after theirs.
    bool due = false;
    QTimer::singleShot(answerDelayMs, this, [&due] { due = true; });
    QTRY_VERIFY(due);
    QVERIFY(!control());
}

void TestCoreCalls::answerHoldAndResume()
{
    const int incoming = CoreControl::startCall(QStringLiteral("c-answer"), true);
    QVERIFY(!control()->holdCall(incoming, true));
    QVERIFY(control()->answerCall(incoming));
    QVERIFY(!control()->answerCall(incoming));
    QCOMPARE(session(incoming)->state(), int(CommunicationSession::Connected));

    QVERIFY(!control()->holdCall(incoming, false));
    QVERIFY(control()->holdCall(incoming, true));
    QCOMPARE(session(incoming)->call()->state(), Call::OnHold);
    QCOMPARE(session(incoming)->state(), int(CommunicationSession::Held));
    QVERIFY(!control()->holdCall(incoming, true));
    QVERIFY(control()->holdCall(incoming, false));
    QCOMPARE(session(incoming)->call()->state(), Call::Active);
    QCOMPARE(session(incoming)->state(), int(CommunicationSession::Connected));

    // An outgoing call can be held once the far end answered, not before.
    const int outgoing = CoreControl::startCall(QStringLiteral("c-answer"), false);
    QVERIFY(!control()->answerCall(outgoing));
    QVERIFY(!control()->holdCall(outgoing, true));
    QTRY_COMPARE(session(outgoing)->call()->state(), Call::Active);
    QVERIFY(control()->holdCall(outgoing, true));
    QVERIFY(!control()->holdCall(4711, true));
}

void TestCoreCalls::takingACallUpHoldsTheOthers()
{
    // A second call answered holds the first.
    const int first = CoreControl::startCall(QStringLiteral("c-answer"), true);
    QVERIFY(control()->answerCall(first));
    const int second = CoreControl::startCall(QStringLiteral("+1 555 0199"), true);
    QCOMPARE(session(first)->call()->state(), Call::Active);
    QVERIFY(control()->answerCall(second));
    QCOMPARE(session(second)->call()->state(), Call::Active);
    QCOMPARE(session(first)->call()->state(), Call::OnHold);
    QCOMPARE(session(first)->state(), int(CommunicationSession::Held));

    // The first resumed, from its Hold control or by the core, holds the
    // second in turn.
    session(first)->call()->toggleHold();
    QCOMPARE(session(first)->call()->state(), Call::Active);
    QCOMPARE(session(second)->call()->state(), Call::OnHold);
    QCOMPARE(session(second)->state(), int(CommunicationSession::Held));
    QVERIFY(control()->holdCall(second, false));
    QCOMPARE(session(first)->call()->state(), Call::OnHold);

    // A call the far end answers holds the running one, also one the far
    // end holds, which then stays held when the far end resumes.
    QVERIFY(session(second)->call()->setRemoteHold(true));
    const int third = CoreControl::startCall(QStringLiteral("c-answer"), false);
    QTRY_COMPARE(session(third)->call()->state(), Call::Active);
    QCOMPARE(session(second)->call()->state(), Call::BothHold);
    QCOMPARE(session(first)->call()->state(), Call::OnHold);
    QVERIFY(session(second)->call()->setRemoteHold(false));
    QCOMPARE(session(second)->call()->state(), Call::OnHold);
    QCOMPARE(session(third)->call()->state(), Call::Active);
}

void TestCoreCalls::tonesReachOnlyAConnectedCall_data()
{
    // "ringing", "connected" or "held"; the keys sent one after the other
    // (separated by blanks); what the far end heard; what the provider's
    // control command answers.
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("heard");
    QTest::addColumn<QString>("told");
    QTest::newRow("connected") << "connected" << "1 2 # *" << "12#*" << "4 tones heard";
    QTest::newRow("several at once") << "connected" << "0123456789*#" << "0123456789*#" << "12 tones heard";
    QTest::newRow("no dial pad key") << "connected" << "1 a + 2" << "12" << "2 tones heard";
    QTest::newRow("nothing") << "connected" << "" << "" << "0 tones heard";
    QTest::newRow("longer than 32") << "connected" << QString(33, QLatin1Char('1')) << "" << "0 tones heard";
    QTest::newRow("ringing") << "ringing" << "1" << "" << "0 tones heard";
    QTest::newRow("held") << "held" << "1" << "" << "0 tones heard";
}

void TestCoreCalls::tonesReachOnlyAConnectedCall()
{
    QFETCH(QString, state);
    QFETCH(QString, keys);
    QFETCH(QString, heard);
    QFETCH(QString, told);
    const int id = CoreControl::startCall(QStringLiteral("c-answer"), true);
    if (state != QLatin1String("ringing"))
        QVERIFY(control()->answerCall(id));
    if (state == QLatin1String("held"))
        QVERIFY(control()->holdCall(id, true));
    Call *call = session(id)->call();
    QSignalSpy sent(call, &Call::tonesSent);

    QStringList parts = keys.split(QLatin1Char(' '));
    int accepted = 0;
    for (const QString &part : parts)
        accepted += call->sendTones(part) ? 1 : 0;
    QCOMPARE(call->heardTones(), heard);
    QCOMPARE(sent.count(), accepted);
    QString answer;
    QCOMPARE(ProviderCommands::run(QStringLiteral("tones"), {QString::number(id)}, &answer), QString());
    QCOMPARE(answer, told);
}

void TestCoreCalls::declineEndsOnlyARingingIncomingCall()
{
    // An outgoing call, a number that runs no session, an answered call.
    const int outgoing = CoreControl::startCall(QStringLiteral("c-answer"), false);
    QVERIFY(!control()->declineCall(outgoing));
    QVERIFY(!control()->declineCall(4711));
    const int answered = CoreControl::startCall(QStringLiteral("c-answer"), true);
    QVERIFY(control()->answerCall(answered));
    QVERIFY(!control()->declineCall(answered));
    QVERIFY(session(answered));

    // Declining ends the call first, then the session.
    const int incoming = CoreControl::startCall(QStringLiteral("c-answer"), true);
    QSignalSpy callEnded(session(incoming)->call(), &Call::stateChanged);
    QSignalSpy sessionEnded(control(), &CoreSessionControl::sessionEnded);
    QVERIFY(control()->declineCall(incoming));
    QCOMPARE(callEnded.count(), 1);
    QCOMPARE(callEnded.first().first().toInt(), int(Call::Ended));
    QCOMPARE(sessionEnded.count(), 1);
    QVERIFY(!session(incoming));
    QVERIFY(!control()->declineCall(incoming));
}

void TestCoreCalls::endedCallsReachTheHistoryOnce_data()
{
    QTest::addColumn<QString>("party");
    QTest::addColumn<bool>("incoming");
    // answer: the user answers, then hangs up after talkMs; decline: the
    // user declines; farEnd: the far end hangs up while it rings; wait: the
    // far end's own answer (or refusal) is awaited, then the user hangs up.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("talkMs");
    QTest::addColumn<bool>("missed");
    QTest::addColumn<bool>("declined");
    QTest::addColumn<bool>("talked");
    QTest::newRow("answered") << "c-answer" << true << "answer" << 1100 << false << false << true;
    QTest::newRow("answered, hung up at once") << "c-answer" << true << "answer" << 0 << false << false << false;
    QTest::newRow("missed") << "c-answer" << true << "farEnd" << 0 << true << false << false;
    QTest::newRow("missed from a number") << "+1 555 0100" << true << "farEnd" << 0 << true << false << false;
    QTest::newRow("declined") << "c-answer" << true << "decline" << 0 << false << true << false;
    QTest::newRow("outgoing, answered") << "c-answer" << false << "wait" << 1100 << false << false << true;
    QTest::newRow("outgoing, busy") << "c-busy" << false << "wait" << 0 << false << false << false;
    QTest::newRow("outgoing, hung up while ringing") << "c-answer" << false << "farEnd" << 0 << false << false << false;
}

void TestCoreCalls::endedCallsReachTheHistoryOnce()
{
    QFETCH(QString, party);
    QFETCH(bool, incoming);
    QFETCH(QString, how);
    QFETCH(int, talkMs);
    QFETCH(bool, missed);
    QFETCH(bool, declined);
    QFETCH(bool, talked);
    auto *core = m_owner->findChild<CoreSession *>();
    CoreTimelineData *timeline = core->account()->timelineData();
    const int before = timeline->entries().size();
    QSignalSpy added(timeline, &CoreTimelineData::entryAdded);

    const QDateTime start = QDateTime::currentDateTime();
    const int id = CoreControl::startCall(party, incoming);
    QVERIFY(id);
    if (how == QLatin1String("answer")) {
        QVERIFY(control()->answerCall(id));
        QTest::qWait(talkMs);
        QVERIFY(control()->closeSession(id));
    } else if (how == QLatin1String("decline")) {
        QVERIFY(control()->declineCall(id));
    } else if (how == QLatin1String("farEnd")) {
        QVERIFY(CoreControl::endCall(id));
    } else {
        QTRY_VERIFY(session(id)->call()->state() == Call::Active || session(id)->call()->isFinished());
        // A refused call is in the history at once; its session stays until
        // the user closes it.
        if (session(id)->call()->isFinished())
            QCOMPARE(added.count(), 1);
        QTest::qWait(talkMs);
        QVERIFY(control()->closeSession(id));
    }
    QCOMPARE(added.count(), 1);
    // A second report of the same end (the far end and the user both hang
    // up) finds no call and writes nothing.
    QVERIFY(!CoreControl::endCall(id));
    QVERIFY(!control()->closeSession(id));
    QCOMPARE(added.count(), 1);
    QCOMPARE(timeline->entries().size(), before + 1);

    const TimelineEntry *entry = timeline->entry(added.first().at(1).toString());
    QCOMPARE(entry->entryType(), TimelineEntry::Call);
    QCOMPARE(entry->direction(), incoming ? int(TimelineEntry::Incoming) : int(TimelineEntry::Outgoing));
    QCOMPARE(entry->isMissed(), missed);
    QCOMPARE(entry->isUnread(), missed);
    QCOMPARE(entry->isDeclined(), declined);
    QVERIFY(entry->time() >= start.addMSecs(-1));
    QVERIFY(entry->time() <= start.addSecs(5));
    QCOMPARE(entry->durationSeconds() >= 1, talked);
    QVERIFY(entry->durationSeconds() <= talkMs / 1000 + 5);
    if (party.startsWith(QLatin1String("c-"))) {
        QCOMPARE(entry->contactId(), party);
        QVERIFY(!entry->address().isEmpty());
    } else {
        QCOMPARE(entry->name(), party);
        QCOMPARE(entry->address(), party);
    }
}

void TestCoreCalls::monitoredLineFollowsTheCallsWithItsContact()
{
    auto *core = m_owner->findChild<CoreSession *>();
    const Contact *ana = core->account()->contextHandle()->findContact(QStringLiteral("c-answer"));
    const Contact *dev = core->account()->contextHandle()->findContact(QStringLiteral("c-silent"));
    QVERIFY(ana && dev);
    QCOMPARE(ana->lineState(), int(Contact::LineIdle));

    // Ana calls: her line is in an outgoing call; answered, busy; held,
    // still busy; ended, idle again.
    const int incoming = CoreControl::startCall(QStringLiteral("c-answer"), true);
    QCOMPARE(ana->lineState(), int(Contact::LineOutgoing));
    QVERIFY(control()->answerCall(incoming));
    QCOMPARE(ana->lineState(), int(Contact::LineBusy));
    QVERIFY(control()->holdCall(incoming, true));
    QCOMPARE(ana->lineState(), int(Contact::LineBusy));

    // A second call with her keeps the line busy until both have ended.
    const int outgoing = CoreControl::startCall(QStringLiteral("c-answer"), false);
    QTRY_COMPARE(session(outgoing)->call()->state(), Call::Active);
    QVERIFY(CoreControl::endCall(incoming));
    QCOMPARE(ana->lineState(), int(Contact::LineBusy));
    QVERIFY(control()->closeSession(outgoing));
    QCOMPARE(ana->lineState(), int(Contact::LineIdle));

    // A declined call leaves the line idle; a call to Dev rings there and
    // shows his line busy, not Ana's.
    const int declined = CoreControl::startCall(QStringLiteral("c-answer"), true);
    QVERIFY(control()->declineCall(declined));
    QCOMPARE(ana->lineState(), int(Contact::LineIdle));
    const int toDev = CoreControl::startCall(QStringLiteral("c-silent"), false);
    QTRY_COMPARE(session(toDev)->call()->state(), Call::RemoteRinging);
    QCOMPARE(dev->lineState(), int(Contact::LineBusy));
    QCOMPARE(ana->lineState(), int(Contact::LineIdle));

    // A ring the provider reports on a line stands while no call with the
    // contact runs; a call with the contact takes the line over.
    QVERIFY(CoreControl::ringBlfLine(ana->contactKey(), QString()) > 0);
    QVERIFY(CoreControl::endCall(toDev));
    QCOMPARE(dev->lineState(), int(Contact::LineIdle));
    QCOMPARE(ana->lineState(), int(Contact::LineRinging));
    const int answered = CoreControl::startCall(QStringLiteral("c-answer"), true);
    QVERIFY(control()->answerCall(answered));
    QCOMPARE(ana->lineState(), int(Contact::LineBusy));
    QVERIFY(core->account()->busyLampSource()->alertedEntries().isEmpty());
    QVERIFY(CoreControl::endCall(answered));
    QCOMPARE(ana->lineState(), int(Contact::LineIdle));

    // Ben is in a call of his own: a call to him is refused as busy, and
    // his line goes back to what the provider reports, not to idle.
    const Contact *ben = core->account()->contextHandle()->findContact(QStringLiteral("c-busy"));
    QCOMPARE(ben->lineState(), int(Contact::LineBusy));
    const int toBen = CoreControl::startCall(QStringLiteral("c-busy"), false);
    QTRY_VERIFY(!session(toBen) || session(toBen)->call()->isFinished());
    QCOMPARE(ben->lineState(), int(Contact::LineBusy));
    QVERIFY(control()->closeSession(toBen));
    QCOMPARE(ben->lineState(), int(Contact::LineBusy));
    // Once his call is over, the calls with him show and go as with Ana.
    QVERIFY(CoreControl::stopBlfLine(ben->contactKey()) > 0);
    const int fromBen = CoreControl::startCall(QStringLiteral("c-busy"), true);
    QCOMPARE(ben->lineState(), int(Contact::LineOutgoing));
    QVERIFY(control()->declineCall(fromBen));
    QCOMPARE(ben->lineState(), int(Contact::LineIdle));
}

void TestCoreCalls::pendingOperationEndsWithItsLastMember()
{
    const int first = CoreControl::startCall(QStringLiteral("c-answer"), true);
    const int second = CoreControl::startCall(QStringLiteral("c-answer"), true);
    const int outside = CoreControl::startCall(QStringLiteral("c-answer"), true);
    QSignalSpy changed(control(), &CoreSessionControl::pendingOperationChanged);
    control()->setPendingOperation({session(first), session(second)});
    QVERIFY(control()->hasPendingOperation());
    QVERIFY(control()->isPendingOperationMember(session(first)));
    QVERIFY(!control()->isPendingOperationMember(session(outside)));
    QCOMPARE(changed.count(), 1);

    // An ended session takes part no more; the last one ends the operation
    // at once, not when the sessions are deleted later.
    QVERIFY(CoreControl::endCall(first));
    QVERIFY(control()->hasPendingOperation());
    QVERIFY(CoreControl::endCall(second));
    QVERIFY(!control()->hasPendingOperation());
    QCOMPARE(changed.count(), 2);
    QVERIFY(!changed.at(1).at(0).toBool());
}

QTEST_MAIN(TestCoreCalls)
#include "tst_corecalls.moc"
