// The hub's contextual data of a session over the stand-in core: the first
// load of the hub page and its reloads, the updates by content, the full
// refresh of one-to-one, group and meeting sessions, contacts that change,
// hostile contact fields, large groups, and the script that hands the data
// to the page only at the hub's own origin, as a string.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreControl.h"
#include "commscore/services/CoreJsonWriter.h"
#include "commscore/services/CoreMapWriter.h"
#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/session/ScreenShare.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "tests/support/SignedInCore.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QScopeGuard>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QString hubAddress = QStringLiteral("https://hub.lumeris.test/session?lang=en");

// Turns the hub's JSON text into a map for the checks. Text that does not parse, the empty string
// included, gives a map holding only "invalid", so a broken document can never pass for an empty
// one. A caller that accepts "no data yet" must therefore test the text for emptiness as well.
QVariantMap parsed(const QString &json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    return error.error == QJsonParseError::NoError ? document.object().toVariantMap() : QVariantMap{{"invalid", true}};
}

} // namespace

// One signed-in core and one UiController serve all the tests, while sessions, chats, sources and
// ui data are made anew in each. QtTest runs initTestCase once at the start, cleanup after each
// test and after each data row, and cleanupTestCase once at the end. A slot whose name ends in
// _data supplies the rows for the slot of the same name. Contacts belong to the shared core, so a
// test that edits one has to put the old value back.
class TestHubContextualData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void mapWriter();
    void firstLoadAndReloads();
    void nothingBeforeTheFirstLoad();
    void updateByContent_data();
    void updateByContent();
    void sameValuesAreNoChange();
    void callStatusFollowsTheCall_data();
    void callStatusFollowsTheCall();
    void oneToOneRefresh();
    void withoutAContactTheHubGoes();
    void groupRefreshFlipsEachTime();
    void meetingRefresh();
    void reloadOnlyReloads();
    void contactChanges_data();
    void contactChanges();
    void closingWindowRefreshes();
    void remoteDisplayText_data();
    void remoteDisplayText();
    void groupChatAddress();
    void hostileContactFields_data();
    void hostileContactFields();
    void manyParticipantsOneMessage();
    void postScript_data();
    void postScript();

private:
    CommsSessionUiData *makeUiData(CommunicationSession *session);
    CommunicationSession *groupSession(int participants);

    // This address and name reappear as expected values: the address as "myid" and as the uri
    // under "self", the name under "self" in the meeting test. Changing them here means changing
    // those checks too.
    SignedInCore m_core{QStringLiteral("hub@lumeris.test"), QStringLiteral("Hana Ulm")};
    std::unique_ptr<UiController> m_uiController;
    // Holds the ui data of the running test. The QPointer turns null if the object is deleted
    // elsewhere, which makes the delete in cleanup a no-op then.
    QPointer<CommsSessionUiData> m_uiData;
    // Chats, sources and meetings the tests create by hand, deleted in cleanup. Entries already
    // destroyed by something else read as null and are skipped in effect.
    QList<QPointer<QObject>> m_made;
};

void TestHubContextualData::initTestCase()
{
    // The only contact on the account that the tests call. Its name and both phone numbers are
    // compared literally in firstLoadAndReloads, and the number dialled in
    // withoutAContactTheHubGoes must stay absent from it.
    const QJsonArray contacts{QJsonObject{{"id", "c-ada"},
                                          {"address", "ada@lumeris.test"},
                                          {"displayName", "Ada Quill"},
                                          {"workPhone", "+1 555 0100"},
                                          {"mobilePhone", "+1 555 0171"}}};
    // The contacts are handed to the provider from the callback given to start. If the start
    // fails, QVERIFY leaves the function and QtTest runs none of the tests, so they need not check
    // for an account.
    QVERIFY(m_core.start([this, contacts](QObject *) {
        return m_core.provider()->changeAccount({{"contacts", contacts}});
    }));
    // Both settings are written before the controller and any ui data exist, so every object made
    // later finds them in place.
    CoreControl::setConfigurationValue(466, true);
    CoreControl::setConfigurationValue(468, hubAddress);
    CoreAccount *account = m_core.account();
    m_uiController = std::make_unique<UiController>(account, account->coreServiceRef(), nullptr, nullptr);
}

void TestHubContextualData::cleanup()
{
    // The ui data goes first, while the session, chat and source it was built on still exist. The
    // objects made by hand follow, and the sessions end last.
    delete m_uiData.data();
    for (const QPointer<QObject> &object : qAsConst(m_made))
        delete object.data();
    m_made.clear();
    // The ids are copied into a local list, so ending a session cannot disturb the list being
    // walked.
    const QList<int> ids = CoreControl::communicationSessionIds();
    for (int id : ids)
        CoreControl::endCall(id);
    // Waits, running the event loop, until the last session is gone. Without it a session still on
    // its way out could be counted in the next test.
    QTRY_VERIFY(CoreControl::communicationSessionIds().isEmpty());
}

void TestHubContextualData::cleanupTestCase()
{
    // The controller was built on the core's account, so it is released here while m_core is still
    // whole.
    m_uiController.reset();
}

// Remembers only the latest object for cleanup. A second call in the same test would overwrite the
// pointer and leave the first object undeleted, so a test that needs two makes the other one on
// the stack, as groupChatAddress does.
CommsSessionUiData *TestHubContextualData::makeUiData(CommunicationSession *session)
{
    m_uiData = new CommsSessionUiData(session, m_uiController.get(), m_core.account(), nullptr);
    return m_uiData;
}

// A group session with a chat and that many participants besides the user,
// each a contact of their own.
CommunicationSession *TestHubContextualData::groupSession(int participants)
{
    CommunicationSession *session = m_core.startChat();
    if (!session)
        return nullptr;
    auto *chat = new ChatConversation(QStringLiteral("g-7"), ChatConversation::Group, {});
    chat->setAddressText(QStringLiteral("sip:team-7@rooms.lumeris.test"));
    m_made.append(chat);
    session->setChat(chat);
    auto *source = new CoreParticipantsSource(QStringLiteral("conf-7"));
    m_made.append(source);
    // The user is a participant too, so the source holds one more entry than was asked for. The
    // checks on "participants" count the others only: groupSession(2) puts three people in the
    // source and expects two in the data.
    source->addParticipant(QStringLiteral("Hana Ulm"), QStringLiteral("hub@lumeris.test"),
                           CommsSessionParticipant::Organiser, true);
    for (int index = 0; index < participants; ++index) {
        auto *contact = new Contact(QStringLiteral("c-p-%1").arg(index), QStringLiteral("p%1@lumeris.test").arg(index),
                                    QStringLiteral("Person %1").arg(index), source);
        source->addParticipant(contact->displayName(), contact->address(), CommsSessionParticipant::Attendee, false,
                               contact);
    }
    // The source is filled before the session gets it, so the session meets a complete list
    // instead of a series of joins.
    session->setParticipantsSource(source);
    session->setGroup(true);
    return session;
}

// The last argument of set is the value and those before it are the keys leading to it, so four
// arguments write two maps deep: a, then b, then c = 1.
void TestHubContextualData::mapWriter()
{
    QVariantMap map;
    {
        // Each writer keeps its own changed flag. The block ends this one, and the next starts
        // unchanged over the same map, which is what lets the repeated write below be seen as no
        // change.
        CoreMapWriter writer(&map);
        writer.set(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), 1);
        QVERIFY(writer.changed());
    }
    QCOMPARE(map.value("a").toMap().value("b").toMap().value("c").toInt(), 1);
    {
        // The same value again is no change; a value on the way that is no
        // map becomes one.
        CoreMapWriter writer(&map);
        writer.set(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), 1);
        QVERIFY(!writer.changed());
        // Puts plain text at x, so that the next write, which needs a map there, has to replace
        // it. Afterwards x holds only z = w.
        writer.set(QStringLiteral("x"), QStringLiteral("y"));
        writer.set(QStringLiteral("x"), QStringLiteral("z"), QStringLiteral("w"));
        QVERIFY(writer.changed());
    }
    QCOMPARE(map.value("x").toMap().value("z").toString(), QStringLiteral("w"));
    QCOMPARE(map.value("a").toMap().size(), 1);
}

void TestHubContextualData::firstLoadAndReloads()
{
    CommunicationSession *call = m_core.startCall(QStringLiteral("ada@lumeris.test"));
    QVERIFY(call && call->contact());
    CommsSessionUiData *uiData = makeUiData(call);
    QSignalSpy changed(uiData, &CommsSessionUiData::contextualJsonChanged);
    // Both forms of "nothing yet" are accepted. The test for empty text has to come first, because
    // parsed() answers the empty string with a map that is not empty.
    QVERIFY(uiData->contextualJson().isEmpty() || parsed(uiData->contextualJson()).isEmpty());

    uiData->initializeHubJson(true);
    QCOMPARE(changed.count(), 1);
    const QVariantMap data = parsed(uiData->contextualJson());
    QCOMPARE(data.value("type").toString(), QStringLiteral("call"));
    QCOMPARE(data.value("cstatus").toString(), QStringLiteral("outgoing"));
    QCOMPARE(data.value("myid").toString(), QStringLiteral("hub@lumeris.test"));
    QCOMPARE(data.value("remotecontact").toMap().value("name").toString(), QStringLiteral("Ada Quill"));
    QCOMPARE(data.value("remotecontact").toMap().value("info").toMap().size(), 5);
    QCOMPARE(data.value("self").toMap().value("uri").toString(), QStringLiteral("hub@lumeris.test"));
    QCOMPARE(data.value("remotebusinessnum").toString(), QStringLiteral("+1 555 0100"));
    QCOMPARE(data.value("remotecellularphone").toString(), QStringLiteral("+1 555 0171"));
    QVERIFY(!data.value("remoteaddress").toString().isEmpty());

    // A page that loads again gets the data once; a later load of the same
    // page nothing.
    uiData->initializeHubJson(true);
    QCOMPARE(changed.count(), 2);
    uiData->initializeHubJson(false);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(parsed(uiData->contextualJson()), data);
}

void TestHubContextualData::nothingBeforeTheFirstLoad()
{
    CommunicationSession *call = m_core.startCall(QStringLiteral("ada@lumeris.test"));
    CommsSessionUiData *uiData = makeUiData(call);
    // With the chat pane closed a changed contact is reported through contextualJsonChanged, and
    // with it open through reloadComponent, as contactChanges shows. Closing it makes the signal
    // counts below meaningful.
    uiData->setRightPaneChatVisiblePersisted(false);
    QSignalSpy changed(uiData, &CommsSessionUiData::contextualJsonChanged);
    QVERIFY(!uiData->updateContextualData(call, 0, CommunicationSession::CallContent, 0));
    // Neither content nor a dropped contact fills the data before the page
    // loads: the first load still finds them empty and binds the contacts.
    uiData->dropped();
    call->contact()->setValue(ContactProperties::DisplayName, QStringLiteral("Ada Q."));
    QVERIFY(uiData->contextualData().isEmpty());
    QCOMPARE(changed.count(), 0);
    uiData->initializeHubJson(true);
    QCOMPARE(parsed(uiData->contextualJson()).value("remotecontact").toMap().value("name").toString(),
             QStringLiteral("Ada Q."));
    // Restores the name for the tests that follow and at the same time shows that the contact is
    // bound now: the count goes from 1, for the load, to 2.
    call->contact()->setValue(ContactProperties::DisplayName, QStringLiteral("Ada Quill"));
    QCOMPARE(changed.count(), 2);
}

// Each row gives the content before and after a change and the status stored beforehand. The kind
// comes from the content that changed, and the status from the direction of the change.
void TestHubContextualData::updateByContent_data()
{
    QTest::addColumn<int>("oldFlags");
    QTest::addColumn<int>("newFlags");
    QTest::addColumn<int>("extra");
    QTest::addColumn<QString>("statusBefore");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("status");

    const int chat = CommunicationSession::ChatContent;
    const int call = CommunicationSession::CallContent;
    const int share = CommunicationSession::ShareContent;
    const int group = CommunicationSession::GroupContent;
    QTest::newRow("chat starts") << 0 << chat << 0 << "new" << "chat" << "";
    QTest::newRow("call ends") << call << 0 << 0 << "outgoing" << "call" << "ended";
    QTest::newRow("share both") << (call | share) << (call | share) << 0 << "" << "share" << "sharing";
    QTest::newRow("share ends") << (call | share) << call << 0 << "" << "share" << "shareEnded";
    // The same change of content as in the next row; only the extra argument differs. With 1 the
    // share counts as started, with 0 as merely offered.
    QTest::newRow("share starts alerting") << call << (call | share) << 1 << "" << "share" << "shareStarted";
    QTest::newRow("share starts quietly") << call << (call | share) << 0 << "" << "share" << "shareOffered";
    // In the group rows the status depends on the one before it: "joined" turns into "updated" and
    // "updated" into "joined". That is why statusBefore matters here.
    QTest::newRow("group both") << group << group << 0 << "joined" << "call" << "updated";
    QTest::newRow("became group from second") << 0 << group << 0 << "updated" << "call" << "joined";
    QTest::newRow("became group from other") << 0 << group << 0 << "joined" << "call" << "updated";
}

void TestHubContextualData::updateByContent()
{
    QFETCH(int, oldFlags);
    QFETCH(int, newFlags);
    QFETCH(int, extra);
    QFETCH(QString, statusBefore);
    QFETCH(QString, kind);
    QFETCH(QString, status);

    CommunicationSession *call = m_core.startCall(QStringLiteral("ada@lumeris.test"));
    CommsSessionUiData *uiData = makeUiData(call);
    uiData->initializeHubJson(true);
    // Writes the starting status straight into the stored data, past the const accessor and
    // without any signal. The first load has already set a status of its own, and the rows need a
    // chosen one.
    CoreMapWriter(const_cast<QVariantMap *>(&uiData->contextualData())).set(QStringLiteral("cstatus"), statusBefore);

    QVERIFY(uiData->updateContextualData(call, oldFlags, newFlags, extra));
    const QVariantMap data = parsed(uiData->contextualJson());
    QCOMPARE(data.value("type").toString(), kind);
    QCOMPARE(data.value("cstatus").toString(), status);
    // The session is a one-to-one call even in the group rows, with group content present in the
    // flags alone, so there are no participants to list.
    if (newFlags & CommunicationSession::GroupContent)
        QCOMPARE(data.value("participants").toList().size(), 0);
}

// Passes the session's present flags as both old and new. The direct update must report no change
// and leave the text identical, and the same call through onSessionMediaChanged must then emit
// nothing.
void TestHubContextualData::sameValuesAreNoChange()
{
    CommunicationSession *call = m_core.startCall(QStringLiteral("ada@lumeris.test"));
    CommsSessionUiData *uiData = makeUiData(call);
    uiData->initializeHubJson(true);
    QSignalSpy changed(uiData, &CommsSessionUiData::contextualJsonChanged);
    const int flags = call->contentFlags();
    const QString before = uiData->contextualJson();
    const bool changedNow = uiData->updateContextualData(call, flags, flags, 0);
    QCOMPARE(uiData->contextualJson(), before);
    QVERIFY(!changedNow);
    uiData->onSessionMediaChanged(call, flags, flags);
    QCOMPARE(changed.count(), 0);
}

// Ringing and connected keep the status given by the call's direction. All three kinds of hold
// read as "held", whoever holds, and an ended call reads as "closing".
void TestHubContextualData::callStatusFollowsTheCall_data()
{
    QTest::addColumn<bool>("incoming");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("status");

    QTest::newRow("incoming rings") << true << int(Call::Ringing) << "incoming";
    QTest::newRow("outgoing connected") << false << int(Call::Active) << "outgoing";
    QTest::newRow("held") << true << int(Call::OnHold) << "held";
    QTest::newRow("held by the far end") << false << int(Call::RemoteHold) << "held";
    QTest::newRow("both hold") << false << int(Call::BothHold) << "held";
    QTest::newRow("over") << true << int(Call::Ended) << "closing";
}

void TestHubContextualData::callStatusFollowsTheCall()
{
    QFETCH(bool, incoming);
    QFETCH(int, state);
    QFETCH(QString, status);

    CommunicationSession *session = m_core.startCall(QStringLiteral("ada@lumeris.test"), incoming);
    CommsSessionUiData *uiData = makeUiData(session);
    uiData->initializeHubJson(true);
    QSignalSpy changed(uiData, &CommsSessionUiData::contextualJsonChanged);
    session->call()->setState(Call::State(state));
    const QString expected = status;
    // The state may reach the data through the event loop, so the check polls. In the rows whose
    // status stays as loaded it passes at once.
    QTRY_COMPARE(parsed(uiData->contextualJson()).value("cstatus").toString(), expected);
    // A signal is expected exactly when the status differs from the one the first load gave. An
    // incoming call put on hold goes from "incoming" to "held" and must signal; an incoming call
    // that rings stays "incoming" and must not.
    QCOMPARE(changed.isEmpty(), status == (incoming ? "incoming" : "outgoing"));
}

void TestHubContextualData::oneToOneRefresh()
{
    CommunicationSession *call = m_core.startCall(QStringLiteral("ada@lumeris.test"), true);
    CommsSessionUiData *uiData = makeUiData(call);
    uiData->initializeHubJson(true);
    QCOMPARE(parsed(uiData->contextualJson()).value("cstatus").toString(), QStringLiteral("incoming"));
    // The call ends: the ended status, then nothing of the call once the
    // session holds no call.
    QVERIFY(uiData->updateContextualData(call, CommunicationSession::CallContent, 0, 0));
    QCOMPARE(parsed(uiData->contextualJson()).value("cstatus").toString(), QStringLiteral("ended"));
    call->setCall(nullptr);
    QVERIFY(uiData->updateContextualData(call, 0, 0, 0));
    const QVariantMap data = parsed(uiData->contextualJson());
    // A missing key and an empty text both read as an empty string here, so either form satisfies
    // these two checks.
    QCOMPARE(data.value("remoteaddress").toString(), QString());
    QCOMPARE(data.value("calltext").toString(), QString());
}

void TestHubContextualData::withoutAContactTheHubGoes()
{
    CommunicationSession *call = m_core.startCall(QStringLiteral("+49 30 5550199"));
    // The whole test rests on this number matching no contact. The first load then leaves the data
    // empty and the ui hidden.
    QVERIFY(call && !call->contact());
    CommsSessionUiData *uiData = makeUiData(call);
    QSignalSpy visible(uiData, &CommsSessionUiData::uiVisibleChanged);
    uiData->initializeHubJson(true);
    QVERIFY(uiData->contextualData().isEmpty());
    QVERIFY(uiData->contextualJson().isEmpty());
    QVERIFY(!uiData->uiVisible());
}

void TestHubContextualData::groupRefreshFlipsEachTime()
{
    CommunicationSession *group = groupSession(2);
    QVERIFY(group);
    CommsSessionUiData *uiData = makeUiData(group);
    uiData->initializeHubJson(true);
    QVariantMap data = parsed(uiData->contextualJson());
    QCOMPARE(data.value("type").toString(), QStringLiteral("group"));
    QCOMPARE(data.value("remoteuri").toString(), QStringLiteral("team-7@rooms.lumeris.test"));
    const QVariantList participants = data.value("participants").toList();
    QCOMPARE(participants.size(), 2);
    const QVariantMap first = participants.first().toMap();
    QCOMPARE(first.value("participant").toString(), QStringLiteral("c-p-0"));
    QCOMPARE(first.value("myid").toString(), QStringLiteral("hub@lumeris.test"));
    QCOMPARE(first.value("remotecontact").toMap().value("name").toString(), QStringLiteral("Person 0"));

    QSignalSpy changed(uiData, &CommsSessionUiData::contextualJsonChanged);
    // Each refresh of a group flips the status between "joined" and "updated", so every refresh is
    // a change and signals even when nobody joined or left. Two of them give two signals and bring
    // back the status read here.
    const QString status = data.value("cstatus").toString();
    uiData->refreshContextualData(false);
    uiData->refreshContextualData(false);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(parsed(uiData->contextualJson()).value("cstatus").toString(), status);

    // A participant who joins reaches the data once the list is of its
    // first status.
    if (status != QLatin1String("joined"))
        uiData->refreshContextualData(false);
    changed.clear();
    group->participantsSource()->addParticipant(QStringLiteral("Late"), QStringLiteral("late@lumeris.test"),
                                                CommsSessionParticipant::Attendee, false,
                                                new Contact(QStringLiteral("c-late"), QStringLiteral("late@lumeris.test"),
                                                            QStringLiteral("Late"), group->participantsSource()));
    // The new participant may arrive through the event loop, hence the wait. One join must cost
    // exactly one signal.
    QTRY_COMPARE(parsed(uiData->contextualJson()).value("participants").toList().size(), 3);
    QCOMPARE(changed.count(), 1);
}

void TestHubContextualData::meetingRefresh()
{
    CommunicationSession *group = groupSession(1);
    auto *meeting = new LiveMeetingSession;
    m_made.append(meeting);
    // The session is a group and has a meeting as well. The meeting decides the type, which is
    // "liveMeeting" and not "group", while the participants are still listed without the user.
    group->setLiveMeetingSession(meeting);
    CommsSessionUiData *uiData = makeUiData(group);
    uiData->initializeHubJson(true);
    const QVariantMap data = parsed(uiData->contextualJson());
    QCOMPARE(data.value("type").toString(), QStringLiteral("liveMeeting"));
    QCOMPARE(data.value("participants").toList().size(), 1);
    QCOMPARE(data.value("self").toMap().value("name").toString(), QStringLiteral("Hana Ulm"));
}

void TestHubContextualData::reloadOnlyReloads()
{
    CommunicationSession *group = groupSession(1);
    CommsSessionUiData *uiData = makeUiData(group);
    uiData->initializeHubJson(true);
    QSignalSpy changed(uiData, &CommsSessionUiData::contextualJsonChanged);
    QSignalSpy reload(uiData, &CommsSessionUiData::reloadComponent);
    // With true the refresh only asks the component to reload and leaves the data alone. With
    // false, as in groupRefreshFlipsEachTime, it rebuilds the data and signals the change.
    uiData->refreshContextualData(true);
    QCOMPARE(reload.count(), 1);
    QCOMPARE(changed.count(), 0);
}

void TestHubContextualData::contactChanges_data()
{
    QTest::addColumn<bool>("own");
    QTest::addColumn<bool>("chatOpen");

    QTest::newRow("the party, chat closed") << false << false;
    QTest::newRow("the party, chat open") << false << true;
    QTest::newRow("the user, chat closed") << true << false;
    QTest::newRow("the user, chat open") << true << true;
}

void TestHubContextualData::contactChanges()
{
    QFETCH(bool, own);
    QFETCH(bool, chatOpen);

    CommunicationSession *call = m_core.startCall(QStringLiteral("ada@lumeris.test"));
    CommsSessionUiData *uiData = makeUiData(call);
    uiData->initializeHubJson(true);
    uiData->setRightPaneChatVisiblePersisted(chatOpen);
    QSignalSpy changed(uiData, &CommsSessionUiData::contextualJsonChanged);
    QSignalSpy reload(uiData, &CommsSessionUiData::reloadComponent);
    Contact *contact = own ? m_core.account()->contextHandle()->ownContact() : call->contact();
    const QString before = contact->value(ContactProperties::WorkPhone).toString();
    contact->setValue(ContactProperties::WorkPhone, QStringLiteral("+1 555 0999"));
    // The contact outlives the test, and other tests compare its number. The guard also runs when
    // a failed check returns early, and it holds copies of the pointer and the old text, so it
    // depends on no other local.
    const auto restore = qScopeGuard([contact, before] { contact->setValue(ContactProperties::WorkPhone, before); });
    // The sum makes sure that one of the two signals comes, and not both. The next check tells
    // which: the reload with the chat open, the changed data with it closed.
    QTRY_COMPARE(reload.count() + changed.count(), 1);
    QCOMPARE(reload.count(), chatOpen ? 1 : 0);
    // The new number has to be in the data in all four rows, even where only a reload was
    // signalled, since the reloaded page reads it from there.
    QCOMPARE(parsed(uiData->contextualJson()).value(own ? "ownbusinessnum" : "remotebusinessnum").toString(),
             QStringLiteral("+1 555 0999"));
}

void TestHubContextualData::closingWindowRefreshes()
{
    CommunicationSession *group = groupSession(1);
    CommsSessionUiData *uiData = makeUiData(group);
    QSignalSpy changed(uiData, &CommsSessionUiData::contextualJsonChanged);
    // Before the hub page loaded there is nothing to read again.
    uiData->refreshFromServicesHub();
    QCOMPARE(changed.count(), 0);
    uiData->initializeHubJson(true);
    // The first load signals too, so the spy is emptied to leave the count to the refresh alone.
    changed.clear();
    uiData->refreshFromServicesHub();
    QCOMPARE(changed.count(), 1);
}

// The user id wins over everything else. Without it an address or an id serves, the first number
// comes only when both are empty, and a contact with none of them gives an empty text.
void TestHubContextualData::remoteDisplayText_data()
{
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("text");

    QTest::newRow("identity first") << "u-1" << "c-1" << "a@x.test" << "+1" << "u-1";
    QTest::newRow("address as identity") << "" << "" << "a@x.test" << "+1" << "a@x.test";
    QTest::newRow("id without identity") << "" << "c-1" << "" << "+1" << "c-1";
    QTest::newRow("first number") << "" << "" << "" << "+1 555" << "+1 555";
    QTest::newRow("nothing") << "" << "" << "" << "" << "";
}

void TestHubContextualData::remoteDisplayText()
{
    QFETCH(QString, userId);
    QFETCH(QString, id);
    QFETCH(QString, address);
    QFETCH(QString, number);
    QFETCH(QString, text);

    Contact contact(id, address, QString(), nullptr);
    contact.setValue(ContactProperties::UserId, userId);
    contact.setValue(ContactProperties::MobilePhone, number);
    QCOMPARE(CommsSessionUiData::remoteDisplayText(&contact), text);
    QCOMPARE(CommsSessionUiData::remoteDisplayText(nullptr), QString());
}

void TestHubContextualData::groupChatAddress()
{
    CommunicationSession *group = groupSession(0);
    CommsSessionUiData *uiData = makeUiData(group);
    QCOMPARE(uiData->groupChatAddress(), QStringLiteral("team-7@rooms.lumeris.test"));
    // Without a chat, and for a session that is no group, no address.
    group->setChat(nullptr);
    QCOMPARE(uiData->groupChatAddress(), QString());
    CommunicationSession *call = m_core.startCall(QStringLiteral("ada@lumeris.test"));
    // Lives on the stack because m_uiData already holds the first object. It is destroyed when the
    // test returns, before cleanup ends its session.
    CommsSessionUiData other(call, m_uiController.get(), m_core.account(), nullptr);
    QCOMPARE(other.groupChatAddress(), QString());
}

void TestHubContextualData::hostileContactFields_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("100,000 characters") << QString(100000, QLatin1Char('x'));
    // The tab after \x1f is needed where it stands: a hex escape takes in every hex digit that
    // follows, so a b directly behind it would become part of the number.
    QTest::newRow("control characters") << QStringLiteral("A\x01\x1f\tb\r\n\"c\\");
    // The letter b keeps the two surrogates apart. Side by side they would form a valid pair and
    // test nothing.
    QTest::newRow("lone surrogates") << (QStringLiteral("a") + QChar(0xd800) + QStringLiteral("b") + QChar(0xdc00));
    // U+2028 and U+2029 are allowed raw in JSON, yet JavaScript treats them as line ends, and the
    // closing tag would end a script element early.
    QTest::newRow("script end and separators")
        << (QStringLiteral("</script><b>'x'") + QChar(0x2028) + QChar(0x2029));
}

void TestHubContextualData::hostileContactFields()
{
    QFETCH(QString, name);

    CommunicationSession *call = m_core.startCall(QStringLiteral("ada@lumeris.test"));
    Contact *contact = call->contact();
    const QString before = contact->displayName();
    const auto restore = qScopeGuard([contact, before] { contact->setValue(ContactProperties::DisplayName, before); });
    contact->setValue(ContactProperties::DisplayName, name);
    contact->setValue(Contact::NoteValue, name);
    CommsSessionUiData *uiData = makeUiData(call);
    uiData->initializeHubJson(true);
    const QString json = uiData->contextualJson();
    const QVariantMap data = parsed(json);
    QVERIFY(!data.contains("invalid"));
    const QString shown = data.value("remotecontact").toMap().value("name").toString();
    QVERIFY(shown.size() <= CommsSessionUiData::contextualTextLimit);
    // Name and note carry the same text, so the 100,000 character row would fill the document
    // twice over if either went in whole. The bound covers the entire document, not just the name.
    QVERIFY(json.size() < 20 * CommsSessionUiData::contextualTextLimit);
    // Exact equality is asked only of names that fit and have no lone surrogate. Longer ones are
    // cut, and a lone surrogate cannot survive the conversion to UTF-8.
    if (name.size() <= CommsSessionUiData::contextualTextLimit && !name.contains(QChar(0xd800)))
        QCOMPARE(shown, name);
}

void TestHubContextualData::manyParticipantsOneMessage()
{
    CommunicationSession *group = groupSession(500);
    CommsSessionUiData *uiData = makeUiData(group);
    QSignalSpy changed(uiData, &CommsSessionUiData::contextualJsonChanged);
    // The spy is attached before the load, so it would see a signal for each participant. However
    // large the group, the load may send only one.
    uiData->initializeHubJson(true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(parsed(uiData->contextualJson()).value("participants").toList().size(), 500);
}

// Scheme, host and port must all match the hub's, while path, query and fragment may differ. Port
// 8443 fails because https without a port means 443. In the user info row the text before the @ is
// only a login, and the real host is evil.test.
void TestHubContextualData::postScript_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("posted");

    QTest::newRow("the hub page") << hubAddress << true;
    QTest::newRow("another page of the hub") << "https://hub.lumeris.test/other#x" << true;
    QTest::newRow("another host") << "https://evil.lumeris.test/session" << false;
    QTest::newRow("plain http") << "http://hub.lumeris.test/session" << false;
    QTest::newRow("another port") << "https://hub.lumeris.test:8443/session" << false;
    QTest::newRow("user info") << "https://hub.lumeris.test@evil.test/" << false;
    QTest::newRow("no page") << "" << false;
    QTest::newRow("about:blank") << "about:blank" << false;
}

void TestHubContextualData::postScript()
{
    QFETCH(QString, page);
    QFETCH(bool, posted);

    CommunicationSession *call = m_core.startCall(QStringLiteral("ada@lumeris.test"));
    Contact *contact = call->contact();
    const QString before = contact->displayName();
    const auto restore = qScopeGuard([contact, before] { contact->setValue(ContactProperties::DisplayName, before); });
    // The quote and bracket would close a carelessly built string and call, and alert(1) would
    // then run as code of its own. The backslash, closing tag, line separator and single quote
    // each try another way out of the literal.
    const QString hostile = QStringLiteral("A\"); alert(1); (\"\\ </script>") + QChar(0x2028) + QStringLiteral("'");
    contact->setValue(ContactProperties::DisplayName, hostile);
    CommsSessionUiData *uiData = makeUiData(call);
    QCOMPARE(uiData->hubOrigin(), QStringLiteral("https://hub.lumeris.test"));
    uiData->initializeHubJson(true);

    const QString script = uiData->hubPostScript(QUrl(page));
    // An empty script is how a page outside the hub's origin is refused, so nothing is left to run
    // there.
    QCOMPARE(!script.isEmpty(), posted);
    if (!posted)
        return;
    QVERIFY(!script.contains(QLatin1String("</script>")));
    QVERIFY(!script.contains(QChar(0x2028)));
    // Run as the page would: the only thing it does is hand one string to
    // postMessage, at the hub's origin.
    QJSEngine engine;
    engine.evaluate(QStringLiteral("var calls = []; var window = { postMessage: function (data, origin) {"
                                   " calls.push([typeof data, data, origin]); } };"));
    const QJSValue result = engine.evaluate(script);
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
    const QVariantList calls = engine.globalObject().property("calls").toVariant().toList();
    QCOMPARE(calls.size(), 1);
    const QVariantList call0 = calls.first().toList();
    QCOMPARE(call0.at(0).toString(), QStringLiteral("string"));
    // The escapes added for the script must vanish when it is evaluated, giving back the JSON
    // character for character. Parsing that once more returns the hostile name unaltered, so both
    // layers of escaping are covered.
    QCOMPARE(call0.at(1).toString(), uiData->contextualJson());
    QCOMPARE(call0.at(2).toString(), QStringLiteral("https://hub.lumeris.test"));
    QCOMPARE(parsed(call0.at(1).toString()).value("remotecontact").toMap().value("name").toString(), hostile);
}

// Generates main, which runs the slots of the class. The moc output is included below it because
// the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestHubContextualData)
#include "tst_hubcontextualdata.moc"
