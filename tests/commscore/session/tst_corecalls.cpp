// Calls of the simulated provider: an outgoing call rings and is then
// answered, refused as busy, declined or left ringing as the provider file
// says for the contact, after the file's answer delay; the user answers,
// holds and resumes calls; and a call that ends, or an account that signs
// out, before the far end's step comes leaves nothing behind to run.

#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/CoreProcessState.h"
#include "commscore/directory/ProviderDirectory.h"
#include "commscore/session/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSession.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <memory>

namespace {

const char provider[] = R"({
  "answerDelayMs": %2,
  "accounts": [ {
    "userName": "calls@lumeris.test", "password": "%1",
    "contacts": [
      { "id": "c-answer", "address": "ana@lumeris.test", "answers": "answer" },
      { "id": "c-busy", "address": "ben@lumeris.test", "answers": "busy" },
      { "id": "c-decline", "address": "cleo@lumeris.test", "answers": "decline" },
      { "id": "c-silent", "address": "dev@lumeris.test", "answers": "noAnswer" },
      { "id": "c-odd", "address": "eve@lumeris.test", "answers": "perhaps" }
    ]
  } ]
})";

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
    void declineEndsOnlyARingingIncomingCall();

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
    m_core = std::make_unique<CoreProcessGuard>();
}

void TestCoreCalls::init()
{
    QVERIFY(load(QStringLiteral("40")));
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
    QTest::addColumn<bool>("connects");
    QTest::newRow("answers") << "c-answer" << true << true;
    QTest::newRow("number") << "+1 555 0199" << true << true;
    QTest::newRow("unknown answer") << "eve@lumeris.test" << true << true;
    QTest::newRow("busy") << "c-busy" << false << false;
    QTest::newRow("declines") << "c-decline" << true << false;
}

void TestCoreCalls::farEnd()
{
    QFETCH(QString, party);
    QFETCH(bool, rings);
    QFETCH(bool, connects);
    const int id = CoreControl::startCall(party, false);
    QVERIFY(id);
    QPointer<Call> call = session(id)->call();
    QCOMPARE(call->state(), Call::Dialing);
    QSignalSpy states(call.data(), &Call::stateChanged);
    QTRY_VERIFY(!session(id) || session(id)->state() == CommunicationSession::Connected);
    const QList<int> seen = [&states] {
        QList<int> values;
        for (const QList<QVariant> &signal : qAsConst(states))
            values.append(signal.at(0).toInt());
        return values;
    }();
    QCOMPARE(seen.contains(Call::RemoteRinging), rings);
    QCOMPARE(bool(session(id)), connects);
    QCOMPARE(seen.last(), connects ? int(Call::Active) : int(Call::Ended));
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
    QTest::qWait(150);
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
    QTest::qWait(150);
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

QTEST_MAIN(TestCoreCalls)
#include "tst_corecalls.moc"
