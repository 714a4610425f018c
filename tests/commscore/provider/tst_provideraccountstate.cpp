// The simulated provider keeps what its subscriber set across sign-out,
// sign-in and a restart (call services, voice mail, forwarding by presence,
// agent state, work mode, the calls made and the presence requests
// answered), while the provider file's own data follows the file; a damaged
// kept file falls back to the provider file; the kept file holds no secret
// and is named by a hash; the reset command goes back to the provider file.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreModeService.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/CoreProcessState.h"
#include "commscore/presence/CorePresenceRequestModel.h"
#include "commscore/provider/ProviderAccountState.h"
#include "commscore/provider/ProviderCommands.h"
#include "commscore/services/callservices/AgentStateService.h"
#include "commscore/services/callservices/CallService.h"
#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/services/callservices/PresenceRuleStore.h"
#include "commscore/services/callservices/VoiceMailService.h"
#include "commscore/session/CoreSession.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/TimelineEntry.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/TestProvider.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

// Every test gets a core, a provider and a first sign-in of its own from init(). It then changes
// the account, signs out and signs in again through the helpers, with the kept file as the link
// between the two sessions. Each sign-in makes a new session and account, so pointers to services
// must not be held across it. cleanup() takes everything down and checks that no kept file is left
// for the next test.
class TestProviderAccountState : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keepsWhatTheSubscriberSet();
    void providerDataFollowsTheFile();
    void damagedFileFallsBackToTheProviderFile();
    void fileIsNamedByHashAndHoldsNoSecret();
    void resetCommandGoesBackToTheProviderFile();
    void historyThatWaitsIsKept();

private:
    // Null before the first session and while nobody is signed in.
    CoreAccount *account() const { return m_session ? m_session->account() : nullptr; }
    // Signs in on a core session of its own (a fresh core with restart).
    bool signIn(bool restart = false, bool historyWaits = false);
    bool signOut();
    // The path depends on both the provider file and the user name, so it can be asked for only
    // while m_provider exists.
    QString keptFile() const
    {
        return ProviderAccountState::filePath(m_provider->filePath(), m_provider->userName());
    }
    CorePresenceRequestModel *requests() const
    {
        return qobject_cast<CorePresenceRequestModel *>(account()->listModel(CorePresenceRequestModel::ModelId));
    }
    // Changes a call service as the client does: a request the provider grants.
    void request(int kind, bool active, const QString &number = QString());
    int madeCalls() const;

    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<TestProvider> m_provider;
    std::unique_ptr<QObject> m_owner;
    // Owned by m_owner and therefore set to null wherever the owner is reset.
    CoreSession *m_session = nullptr;
};

namespace {

// The state the provider file starts from. The services that the tests switch on are off here, so
// finding one active after a sign-in means that it was kept or that the file was changed.
const QJsonObject services{{"doNotDisturb", QJsonObject{{"active", false}}},
                           {"forwardAlways", QJsonObject{{"active", false}}},
                           {"forwardBusy", QJsonObject{{"active", false}, {"number", "+1 555 0142"}}},
                           {"hideNumber", QJsonObject{{"active", false}}},
                           {"callWaiting", QJsonObject{{"active", true}}}};

// Numbers the contacts from 1, so contacts(3) is contacts(2) with c-3 added and the first two
// unchanged.
QJsonArray contacts(int count)
{
    QJsonArray list;
    for (int i = 1; i <= count; ++i) {
        list.append(QJsonObject{{"id", QStringLiteral("c-%1").arg(i)},
                                {"address", QStringLiteral("person%1@lumeris.test").arg(i)},
                                {"displayName", QStringLiteral("Person %1").arg(i)}});
    }
    return list;
}

const QJsonArray askers{QJsonObject{{"id", "r-1"}, {"address", "ana@example.org"}, {"displayName", "Ana"}},
                        QJsonObject{{"id", "r-2"}, {"address", "ben@example.org"}, {"displayName", "Ben"}}};

} // namespace

bool TestProviderAccountState::signIn(bool restart, bool historyWaits)
{
    // The old session goes first, since a restart takes away the core it runs on.
    m_owner.reset();
    m_session = nullptr;
    if (restart) {
        // The old core is ended before the new one is made. A plain assignment would create the
        // second guard while the first still existed.
        m_core.reset();
        m_core = std::make_unique<CoreProcessGuard>();
        // A new core knows no provider yet, so the file is loaded again and the step interval is
        // set again after it.
        if (!CoreControl::loadProviderFile(m_provider->filePath()))
            return false;
        CoreControl::setStepInterval(0);
    }
    m_owner = std::make_unique<QObject>();
    m_session = m_provider->signIn(m_owner.get(), historyWaits);
    return account() != nullptr;
}

bool TestProviderAccountState::signOut()
{
    // signOut() only starts the process. The account goes away later, so the helper waits up to
    // five seconds for it and returns false if it is still there.
    if (!m_session || !m_session->loginHandler()->signOut())
        return false;
    return QTest::qWaitFor([this] { return !m_session->account(); }, 5000);
}

void TestProviderAccountState::request(int kind, bool active, const QString &number)
{
    CallService *service = account()->callServiceManager()->service(kind);
    QVERIFY(service);
    account()->callServiceManager()->setAnswerDelayMs(0);
    // The number is set first and has to be granted before the service is switched on, so that two
    // requests never overlap on one service.
    if (!number.isEmpty()) {
        service->setForwardNumber(number);
        QTRY_VERIFY(service->isIdle());
    }
    service->setActive(active);
    // The service is idle again once the provider has answered. Its state is read only then, and
    // must be the one asked for.
    QTRY_VERIFY(service->isIdle());
    QCOMPARE(service->isActive(), active);
}

int TestProviderAccountState::madeCalls() const
{
    int calls = 0;
    const CoreTimelineData *timeline = account()->timelineData();
    // The comparison yields 0 or 1, so the sum counts the rows whose id starts with "call-" and
    // passes over the rest.
    for (int i = 0; i < timeline->count(); ++i)
        calls += timeline->rowAt(i)->id().startsWith(QLatin1String("call-"));
    return calls;
}

void TestProviderAccountState::init()
{
    m_core = std::make_unique<CoreProcessGuard>();
    // The capitals matter to the check that the kept file does not contain the user name, which
    // compares both in lower case.
    m_provider = std::make_unique<TestProvider>(QStringLiteral("Keeper@Lumeris.test"), QStringLiteral("Kim"));
    QVERIFY(m_provider->install());
    // The data is put in place before the first sign-in, so the account starts out with it.
    QVERIFY(m_provider->changeAccount(
        {{"callServices", services}, {"contacts", contacts(2)}, {"presenceRequests", askers}}));
    QVERIFY(signIn());
}

void TestProviderAccountState::cleanup()
{
    // The session is taken down before the core is reset, so that it can write nothing afterwards.
    m_owner.reset();
    m_session = nullptr;
    CoreControl::reset();
    // The reset must also have removed the kept file, or the next test would start with this one's
    // changes. The provider is let go only after this, because keptFile() asks it for the path.
    QVERIFY(!QFile::exists(keptFile()));
    m_provider.reset();
    m_core.reset();
}

void TestProviderAccountState::keepsWhatTheSubscriberSet()
{
    request(CallService::DoNotDisturb, true);
    request(CallService::ForwardAlways, true, QStringLiteral("+1 555 0177"));
    request(CallService::HideNumber, true);
    VoiceMailService *voiceMail = account()->voiceMailService();
    voiceMail->setAnswerDelayMs(0);
    voiceMail->setValue(VoiceMailService::Rings, 6);
    voiceMail->setValue(VoiceMailService::NotifyAddress, QStringLiteral("kim@example.org"));
    QTRY_VERIFY(voiceMail->isIdle());
    // Takes a copy of the rule for state 7, changes two fields and hands it back, so the other
    // fields stay as the store had them.
    PresenceRuleStore::Rule away = *account()->presenceRuleStore()->rule(7);
    away.mode = PresenceRuleStore::ToNumber;
    away.number = QStringLiteral("+1 555 0111");
    QVERIFY(account()->presenceRuleStore()->setProviderRule(away));
    QVERIFY(account()->agentStateService()->setProviderState(QStringLiteral("WrapUp")));
    QVERIFY(account()->agentStateService()->setProviderJoined(QStringLiteral("q-support"), true));
    account()->modeService()->setMode(1);
    // A call the user made, and one of the two requests answered.
    const int call = CoreControl::startCall(QStringLiteral("c-1"), true);
    QVERIFY(CoreControl::endCall(call));
    // The timeline entry for the finished call comes later, so the test waits for it before
    // signing out.
    QTRY_COMPARE(madeCalls(), 1);
    QCOMPARE(requests()->rowCount(), 2);
    // Row 0 is Ana, so Ben's request is the one that must be left after each sign-in.
    requests()->contactAt(0)->declinePresenceRequest();
    QTRY_COMPARE(requests()->rowCount(), 1);

    // Run once after a plain sign-in and once after a restart. It fetches everything from the
    // current account, since the objects used above belonged to a session that is gone.
    const auto verifyKept = [this] {
        const CallServiceManager *services = account()->callServiceManager();
        QVERIFY(services->service(CallService::DoNotDisturb)->isActive());
        QVERIFY(services->service(CallService::ForwardAlways)->isActive());
        QCOMPARE(services->service(CallService::ForwardAlways)->forwardNumber(), QStringLiteral("+1 555 0177"));
        QVERIFY(services->service(CallService::HideNumber)->isActive());
        QCOMPARE(account()->voiceMailService()->rings(), 6);
        QCOMPARE(account()->voiceMailService()->text(VoiceMailService::NotifyAddress),
                 QStringLiteral("kim@example.org"));
        const PresenceRuleStore::Rule *rule = account()->presenceRuleStore()->rule(7);
        QCOMPARE(rule->mode, int(PresenceRuleStore::ToNumber));
        QCOMPARE(rule->number, QStringLiteral("+1 555 0111"));
        QCOMPARE(account()->agentStateService()->currentState(), QStringLiteral("WrapUp"));
        const QList<AgentStateService::Membership> queues = account()->agentStateService()->providerMemberships();
        // Searches the whole list for a queue that is both the right one and joined; being listed
        // alone is not enough.
        QVERIFY(std::any_of(queues.cbegin(), queues.cend(), [](const AgentStateService::Membership &queue) {
            return queue.id == QLatin1String("q-support") && queue.joined;
        }));
        QCOMPARE(account()->modeService()->mode(), 1);
        QCOMPARE(madeCalls(), 1);
        QCOMPARE(requests()->rowCount(), 1);
        QCOMPARE(requests()->data(requests()->index(0), CorePresenceRequestModel::AddressRole).toString(),
                 QStringLiteral("ben@example.org"));
    };

    QVERIFY(signOut());
    QVERIFY(signIn());
    verifyKept();
    // A restart: a new core reads the provider file again.
    QVERIFY(signOut());
    // With a new core nothing is left in memory, so this round passes only if the state comes back
    // from disk.
    QVERIFY(signIn(true));
    verifyKept();
}

void TestProviderAccountState::providerDataFollowsTheFile()
{
    request(CallService::DoNotDisturb, true);
    QVERIFY(signOut());
    // The provider adds a contact and moves the busy forwarding the
    // subscriber never touched.
    QJsonObject changed = services;
    // Replaces the whole forwardBusy entry in a copy of the services: off with +1 555 0142 becomes
    // on with +1 555 0199. The other services stay as they were in the file.
    changed.insert("forwardBusy", QJsonObject{{"active", true}, {"number", "+1 555 0199"}});
    QVERIFY(m_provider->changeAccount({{"callServices", changed}, {"contacts", contacts(3)}}));
    // No restart is needed here; the changed data must reach the account with the next sign-in.
    QVERIFY(signIn());
    QVERIFY(account()->contextHandle()->findContact(QStringLiteral("c-3")));
    const CallServiceManager *services = account()->callServiceManager();
    // The file still says that this service is off, so it is on only because the subscriber's
    // change was laid over the file's data. Busy forwarding has no such change and follows the
    // file.
    QVERIFY(services->service(CallService::DoNotDisturb)->isActive());
    QVERIFY(services->service(CallService::ForwardBusy)->isActive());
    QCOMPARE(services->service(CallService::ForwardBusy)->forwardNumber(), QStringLiteral("+1 555 0199"));
}

void TestProviderAccountState::damagedFileFallsBackToTheProviderFile()
{
    request(CallService::DoNotDisturb, true);
    QVERIFY(signOut());
    QVERIFY(QFile::exists(keptFile()));
    QFile file(keptFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The text breaks off after a colon, so it is not valid JSON, although it begins like a kept
    // file.
    file.write("{ \"format\": 1, \"callServices\": ");
    file.close();

    // Created before the sign-in because the message it has to catch is logged while the kept file
    // is read.
    MemoryLogAppender log;
    QVERIFY(signIn());
    // Switched on before the sign-out and off in the provider file, so being off shows that
    // nothing was taken from the damaged file.
    QVERIFY(!account()->callServiceManager()->service(CallService::DoNotDisturb)->isActive());
    QCOMPARE(requests()->rowCount(), 2);
    QVERIFY(log.contains(QStringLiteral("the account starts from its provider file")));
    QVERIFY(QFile::exists(keptFile() + QStringLiteral(".damaged")));
    // The damaged file is set aside under a second name, which the check in cleanup() does not
    // look at, so the test removes it itself.
    QVERIFY(QFile::remove(keptFile() + QStringLiteral(".damaged")));
}

void TestProviderAccountState::fileIsNamedByHashAndHoldsNoSecret()
{
    // A user name cannot lead the file out of the provider's folder.
    const QString hostile = ProviderAccountState::filePath(QStringLiteral("/p.json"), QStringLiteral("../../x/..\\y"));
    QCOMPARE(QFileInfo(hostile).absolutePath(), ProviderAccountState::folder());
    // 64 hex digits are 256 bits written out. None of the name's slashes or dots can appear in
    // such a file name.
    QVERIFY(QFileInfo(hostile).fileName().contains(QRegularExpression(QStringLiteral("^[0-9a-f]{64}\\.json$"))));

    request(CallService::DoNotDisturb, true);
    QVERIFY(signOut());
    QFile file(keptFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Shows that the file really holds the change, as the checks for missing content below would
    // also pass on an empty file.
    QVERIFY(content.contains("doNotDisturb"));
    QVERIFY(!content.contains(m_provider->password().toUtf8()));
    // Both sides are put in lower case, so the name is found in whatever case it was written.
    QVERIFY(!content.toLower().contains(m_provider->userName().toLower().toUtf8()));
    // Masks out everything but the read permissions of the group and of others, and neither may be
    // set.
    QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

void TestProviderAccountState::resetCommandGoesBackToTheProviderFile()
{
    request(CallService::DoNotDisturb, true);
    account()->voiceMailService()->setProviderValue(VoiceMailService::AllToVoiceMail, true);
    const int call = CoreControl::startCall(QStringLiteral("c-2"), false);
    QVERIFY(CoreControl::endCall(call));
    requests()->contactAt(1)->declinePresenceRequest();
    QTRY_COMPARE(requests()->rowCount(), 1);
    // The kept file appears while the user is still signed in, without a sign-out. The test waits
    // for it so that the reset has a file to remove.
    QTRY_VERIFY(QFile::exists(keptFile()));

    // The spy starts after the service was switched on, so the single change counted below is the
    // reset switching it off.
    QSignalSpy dnd(account()->callServiceManager()->service(CallService::DoNotDisturb), &CallService::activeChanged);
    // The command returns an empty text when it succeeds.
    QCOMPARE(ProviderCommands::run(QStringLiteral("reset-account"), {}), QString());
    QVERIFY(!QFile::exists(keptFile()));
    QCOMPARE(dnd.count(), 1);
    // Read from the running session: the reset has to reach the live services, calls and requests,
    // not just the file.
    QVERIFY(!account()->callServiceManager()->service(CallService::DoNotDisturb)->isActive());
    QVERIFY(!account()->voiceMailService()->flag(VoiceMailService::AllToVoiceMail));
    QCOMPARE(madeCalls(), 0);
    QCOMPARE(requests()->rowCount(), 2);

    // Nothing comes back with the next sign-in.
    QVERIFY(signOut());
    QVERIFY(signIn());
    QVERIFY(!account()->callServiceManager()->service(CallService::DoNotDisturb)->isActive());
    QCOMPARE(madeCalls(), 0);
    QCOMPARE(requests()->rowCount(), 2);
}

// A client may file the history only after its first window drew: a sign-
// out before then, or a change kept meanwhile, loses none of the calls kept
// before.
void TestProviderAccountState::historyThatWaitsIsKept()
{
    const int call = CoreControl::startCall(QStringLiteral("c-1"), true);
    QVERIFY(CoreControl::endCall(call));
    QTRY_COMPARE(madeCalls(), 1);
    QVERIFY(signOut());

    // The second argument makes the history wait, so the timeline reports that it is waiting and
    // shows no calls yet.
    QVERIFY(signIn(false, true));
    QVERIFY(account()->timelineData()->isWaiting());
    QCOMPARE(madeCalls(), 0);
    // Signs out while the timeline is still empty. The empty list must not be saved over the call
    // kept before.
    QVERIFY(signOut());

    QVERIFY(signIn(false, true));
    // Changes a service in a session whose history began as waiting, so state is kept again around
    // the time the old calls are filed.
    request(CallService::DoNotDisturb, true);
    QTRY_VERIFY(!account()->timelineData()->isWaiting());
    // The call from the first session is back, although one session ended without ever showing it.
    QCOMPARE(madeCalls(), 1);
    QVERIFY(signOut());

    // An ordinary sign-in at the end must find both the old call and the service changed in the
    // session before.
    QVERIFY(signIn());
    QCOMPARE(madeCalls(), 1);
    QVERIFY(account()->callServiceManager()->service(CallService::DoNotDisturb)->isActive());
}

QTEST_MAIN(TestProviderAccountState)
#include "tst_provideraccountstate.moc"
