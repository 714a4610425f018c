// The simulated provider's commands from outside the client (the control
// command and the provider file's scripted events): every argument is
// checked before anything runs, each command reaches the signed-in account,
// and scripted events run after sign-in, skip what is wrong, stop with the
// account and can be turned off.

#include "commscore/contacts/CoreContactService.h"
#include "commscore/directory/CoreContactDirectoryLookup.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/services/CoreService.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreAddinHostBase.h"
#include "commscore/actions/CoreViewSource.h"
#include "commscore/actions/WebButtonLink.h"
#include "commscore/account/CoreModeService.h"
#include "commscore/account/CoreStatePart.h"
#include "commscore/account/CoreUserRequests.h"
#include "commscore/actions/CoreCallFeature.h"
#include "commscore/actions/CoreEntry.h"
#include "commscore/actions/CoreEntryGate.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/account/sources/CoreErrorStatus.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChats.h"
#include "commscore/chat/CoreFileTransferList.h"
#include "commscore/chat/FileTransfer.h"
#include "commscore/CommsCore.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreGroupEntry.h"
#include "commscore/contacts/CoreGroupList.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/control/CoreControl.h"
#include "commscore/contacts/CoreGroupList.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/CoreProcessState.h"
#include "commscore/media/CoreAlertPlayer.h"
#include "commscore/presence/CoreBusyLampSource.h"
#include "commscore/media/CoreAudioDevice.h"
#include "commscore/media/CoreAudioDevices.h"
#include "commscore/media/CoreItemSource.h"
#include "commscore/media/CoreMediaDevices.h"
#include "commscore/media/CoreSourceItem.h"
#include "commscore/presence/CorePresenceRequestModel.h"
#include "commscore/presence/PresenceState.h"
#include "commscore/extensions/CoreExtension.h"
#include "commscore/extensions/CoreExtensionList.h"
#include "commscore/extensions/CoreMailIntegration.h"
#include "commscore/provider/ProviderCommands.h"
#include "commscore/services/CoreCallRequestService.h"
#include "commscore/session/meetings/CoreRoomService.h"
#include "commscore/session/meetings/CoreRoomState.h"
#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CoreConferenceControl.h"
#include "commscore/services/CoreChoiceService.h"
#include "commscore/session/CoreParticipantController.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/services/callservices/AgentStateService.h"
#include "commscore/services/callservices/CallControlService.h"
#include "commscore/services/callservices/CallService.h"
#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/services/callservices/PresenceRuleStore.h"
#include "commscore/services/callservices/RemoteLocation.h"
#include "commscore/services/callservices/RemoteLocationModel.h"
#include "commscore/services/callservices/RemoteLocationService.h"
#include "commscore/services/callservices/SimultaneousRingEntry.h"
#include "commscore/services/callservices/SimultaneousRingService.h"
#include "commscore/services/callservices/VoiceMailService.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/services/web/CoreWebPopSource.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/calls/CallRemoteParty.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/contacts/CoreContactLink.h"
#include "commscore/session/CoreShareHolder.h"
#include "commscore/session/CoreSessionFeatures.h"
#include "commscore/session/CoreAttentionState.h"
#include "commscore/session/CoreCommunicationsManager.h"
#include "commscore/session/CoreRequestItem.h"
#include "commscore/session/CoreSession.h"
#include "commscore/session/CoreSessionRegistry.h"
#include "commscore/session/CoreSessionEventPart.h"
#include "commscore/session/CoreSessionEvents.h"
#include "commscore/session/CoreSessionRequest.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/session/CorePresentationTracker.h"
#include "commscore/session/CoreSessionRecord.h"
#include "commscore/session/MeetingShare.h"
#include "commscore/session/meetings/CoreMeetingTransfer.h"
#include "commscore/session/ScreenShare.h"
#include "commscore/session/ShareBase.h"
#include "commscore/settings/CoreLiveSwitch.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/TimelineEntry.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <memory>

namespace {

// Template of the provider file: signIn() puts the password in place of %1 and a JSON array of
// scripted events in place of %2. The two contacts differ on purpose for the tests below: c-1 has
// a monitored line and two phone entries, one of them not a number, while c-2 has neither.
const char provider[] = R"({
  "accounts": [ {
    "userName": "script@lumeris.test", "password": "%1",
    "contacts": [
      { "id": "c-1", "address": "ana@lumeris.test", "displayName": "Ana", "presence": 12,
        "busyLampLine": "2101", "lineState": "idle", "workPhone": "+1 555 0101", "mobilePhone": "call me" },
      { "id": "c-2", "address": "ben@lumeris.test", "displayName": "Ben" }
    ],
    "events": %2
  } ]
})";

} // namespace

// The tests sign in with a provider file written by signIn(), send commands as a name with text
// arguments through ProviderCommands::run, and read the effect from the account's own objects and
// signals. An empty return from run() means the command was carried out, and other text is the
// reason it was not; a result such as a session number comes back through the third argument.
// check() looks at the form of the arguments alone and needs no account. cleanup() ends the
// session after each test, so numbers and pointers taken in one test have no use in the next.
class TestProviderCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void check_data();
    void check();
    void listNamesEveryCommand();
    void needsASignedInAccount();
    void targetsMustExist_data();
    void targetsMustExist();
    void commandsReachTheAccount();
    void webTabCommandsReachTheAddins();
    void loginTokensAreHandedOutOrRefused();
    void coreViewTextReachesTheAccount();
    void coreViewSubjectReachesTheAccount_data();
    void coreViewSubjectReachesTheAccount();
    void webButtonPageOffersATabLink();
    void ringAndLocationsFromTheOtherSide();
    void pendingEntriesComeAndGo();
    void filesAreOfferedAndBrokenOff();
    void devicesComeAndGo();
    void executiveCallRings();
    void sessionPartsReachTheSession();
    void requestsReachTheUserRequests();
    void sessionEventCommandsReachTheAccount();
    void participantCommandsReachTheConference();
    void creationRequestsAreRefusedOnce();
    void chatCommandsNeedAChat_data();
    void chatCommandsNeedAChat();
    void contactCommandsReachTheAccount();
    void scriptedEvents();
    void scriptsStopWithTheAccount();
    void scriptsCanBeTurnedOff();

private:
    // Takes the account's scripted events as a JSON array, "[]" for none. Returns null when a step
    // fails or no account appears in time, so callers wrap it in QVERIFY before they use
    // account().
    CoreSession *signIn(const QByteArray &events);
    // Looked up anew on each call instead of being stored, so it turns null once nobody is signed
    // in. signIn() waits for it to become non-null, and scriptsStopWithTheAccount() checks that it
    // is null again.
    CoreAccount *account() const
    {
        CoreSessionControl *control = CoreSessionControl::signedIn();
        return control ? qobject_cast<CoreAccount *>(control->parent()) : nullptr;
    }
    // Uses account() unchecked, so it may be called only after a successful signIn().
    int chatCount() const;

    std::unique_ptr<CoreProcessGuard> m_core;
    // Holds the one provider.json that each signIn() writes over. QTemporaryDir removes the folder
    // with its contents when the test object goes.
    QTemporaryDir m_folder;
    // Drawn once per run and used on both sides: signIn() writes it into the provider file and
    // then signs in with it, so the two agree without a fixed password in the source.
    QString m_password = QUuid::createUuid().toString();
    // Parent of the CoreSession made by signIn(). Deleting it deletes the session too, which is
    // how cleanup() and a second signIn() end the earlier one.
    QObject *m_owner = nullptr;
};

CoreSession *TestProviderCommands::signIn(const QByteArray &events)
{
    QFile file(m_folder.filePath(QStringLiteral("provider.json")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return nullptr;
    // Both placeholders are filled by one arg() call, which replaces them in a single pass. With
    // two chained calls, a percent sign followed by a digit in the first value could be taken for
    // a placeholder by the second.
    file.write(QString::fromLatin1(provider).arg(m_password, QString::fromUtf8(events)).toUtf8());
    // Closed before loading, since QFile buffers what is written: loadProviderFile() opens the
    // file by its name and must find the whole text there.
    file.close();
    if (!CoreControl::loadProviderFile(file.fileName()))
        return nullptr;
    CoreControl::setStepInterval(0);
    // The session of an earlier sign-in goes before the new one is made. On the first call the
    // pointer is null, and deleting null does nothing.
    delete m_owner;
    m_owner = new QObject(this);
    auto *core = new CoreSession(m_owner);
    const QDir data(CommsCore::dataDirectory());
    // The order matters: || stops at the first failure, so the login handler is asked only once
    // start() has succeeded.
    if (!core->start(data.filePath("session"), data.filePath("cache"))
        || !core->loginHandler()->signIn(QStringLiteral("script@lumeris.test"), m_password))
        return nullptr;
    // A true result from the login handler does not yet mean that the account is there. The wait
    // runs the event loop for up to five seconds until account() finds it, and a timeout gives the
    // caller null like the other failures.
    return QTest::qWaitFor([this] { return account() != nullptr; }, 5000) ? core : nullptr;
}

int TestProviderCommands::chatCount() const
{
    int chats = 0;
    // Reads the history and not the list of chats, so the result is a number of chat entries in
    // the timeline. The comparison gives a bool, which adds 0 or 1.
    for (TimelineEntry *entry : account()->timelineData()->entries())
        chats += entry->entryType() == TimelineEntry::Chat;
    return chats;
}

void TestProviderCommands::initTestCase()
{
    // The suite turns scripts off for every test; these tests are about them.
    qunsetenv("LUMERIS_PROVIDER_EVENTS");
    // One guard serves all tests. It is made here and not in signIn(), so it is also there for the
    // tests that call the commands without an account.
    m_core = std::make_unique<CoreProcessGuard>();
}

void TestProviderCommands::cleanup()
{
    // The session is ended first and CoreControl reset after it. The pointer is cleared because
    // the next signIn() deletes whatever it holds, and a stale pointer would be deleted twice.
    delete m_owner;
    m_owner = nullptr;
    // scriptsCanBeTurnedOff() sets this variable, and the environment belongs to the whole
    // process: left in place it would still apply to a test that runs afterwards.
    qunsetenv("LUMERIS_PROVIDER_EVENTS");
    CoreControl::reset();
}

void TestProviderCommands::check_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments");
    // An empty problem means that the arguments must be accepted. Other text is a fragment the
    // answer has to contain, so a row pins the reason without repeating the whole sentence.
    QTest::addColumn<QString>("problem");
    // 1024 * 1024 = 1048576 characters, far above the two limits it is tried on below: 2000 for a
    // chat text and 256 for a party.
    const QString huge(1024 * 1024, QLatin1Char('a'));
    QTest::newRow("chat") << "chat" << QStringList{"c-1", "Are you free at 3?"} << "";
    QTest::newRow("prompt") << "prompt" << QStringList() << "";
    QTest::newRow("room invitation") << "room-invite" << QStringList{"c-1"} << "";
    QTest::newRow("sounds") << "sounds" << QStringList() << "";
    QTest::newRow("reset the account") << "reset-account" << QStringList() << "";
    QTest::newRow("reset with an argument") << "reset-account" << QStringList{"demo"} << "takes 0 arguments, not 1";
    QTest::newRow("sounds with an argument") << "sounds" << QStringList{"all"} << "takes 0 arguments, not 1";
    // A presence may be given by its name or by its number. Both forms are checked against the
    // known states, so "sleepy" and 99 are refused further down.
    QTest::newRow("presence by name") << "presence" << QStringList{"c-1", "away"} << "";
    QTest::newRow("presence by number") << "presence" << QStringList{"c-1", "19"} << "";
    QTest::newRow("unknown command") << "reboot" << QStringList() << "unknown command";
    QTest::newRow("missing argument") << "chat" << QStringList{"c-1"} << "takes 2 arguments, not 1";
    QTest::newRow("extra argument") << "prompt" << QStringList{"x"} << "takes 0 arguments, not 1";
    // Two blanks count as empty. The same holds for names, titles, descriptions and addresses in
    // the rows below that pass a single blank.
    QTest::newRow("empty") << "incoming-call" << QStringList{"  "} << "the party is empty";
    QTest::newRow("1 MB text") << "chat" << QStringList{"c-1", huge} << "the text is longer than 2000";
    QTest::newRow("1 MB id") << "incoming-call" << QStringList{huge} << "the party is longer than 256";
    // 257 characters is one more than the limit of 256 that the party row above names, so this row
    // and the long web tab title sit right at the edge.
    QTest::newRow("long name") << "request" << QStringList{QString(257, 'n'), "a@b"} << "the name is longer";
    QTest::newRow("no presence") << "presence" << QStringList{"c-1", "sleepy"} << "no presence state";
    QTest::newRow("presence out of range") << "presence" << QStringList{"c-1", "99"} << "no presence state";
    // 0 and 11 are both refused, while 8 is the valid code that commandsReachTheAccount() sends.
    QTest::newRow("error 0") << "error" << QStringList{"0"} << "not an error code";
    QTest::newRow("error 11") << "error" << QStringList{"11"} << "not an error code";
    QTest::newRow("error text") << "error" << QStringList{"eight"} << "not an error code";
    // A session number of 0 fails by its form, before an account is looked for. A number such as
    // 41 passes here and fails in run() when no session has it, which targetsMustExist() covers.
    QTest::newRow("session 0") << "end-call" << QStringList{"0"} << "not a session number";
    QTest::newRow("line state") << "line" << QStringList{"c-1", "buzzing"} << "none of";
    QTest::newRow("service down") << "service" << QStringList{"messaging", "down"} << "";
    QTest::newRow("unknown service") << "service" << QStringList{"weather", "down"} << "none of directory";
    QTest::newRow("service sideways") << "service" << QStringList{"telephony", "sideways"} << "neither";
    // Service names are compared with their case: "messaging" passes two rows above, "Messaging"
    // does not.
    QTest::newRow("service by upper case") << "service" << QStringList{"Messaging", "up"} << "none of";
    QTest::newRow("unknown banner") << "banner" << QStringList{"weather", "on"} << "neither";
    QTest::newRow("banner maybe") << "banner" << QStringList{"forwarding", "maybe"} << "neither";
    QTest::newRow("rename") << "rename-contact" << QStringList{"c-1", "Sam O. Okafor"} << "";
    QTest::newRow("rename to nothing") << "rename-contact" << QStringList{"c-1", "  "} << "the name is empty";
    QTest::newRow("remove a contact") << "remove-contact" << QStringList{"c-1"} << "";
    QTest::newRow("contacts read-only") << "contacts-editable" << QStringList{"off"} << "";
    QTest::newRow("contacts editable maybe") << "contacts-editable" << QStringList{"maybe"} << "neither";
    QTest::newRow("directory person") << "directory-person" << QStringList{"Ines Varga", "+1 555 0199"} << "";
    QTest::newRow("web tab") << "web-tab" << QStringList{"https://portal.example.test/", "Portal"} << "";
    QTest::newRow("web tab without a title") << "web-tab" << QStringList{"https://portal.example.test/", " "}
                                             << "the title is empty";
    QTest::newRow("web tab, long title") << "web-tab" << QStringList{"https://portal.example.test/", QString(257, 't')}
                                         << "the title is longer than 256";
    // Whether a tab has the id is not asked here, so "{1}" passes. webTabCommandsReachTheAddins()
    // covers an id that no tab has.
    QTest::newRow("web tab redirect") << "web-tab-redirect" << QStringList{"{1}", "https://b.example.test/", "B"}
                                      << "";
    QTest::newRow("web tab close without a tab") << "web-tab-close" << QStringList() << "takes 1 arguments, not 0";
    QTest::newRow("directory person without a number") << "directory-person" << QStringList{"Ines Varga", "call me"}
                                                       << "no phone number";
    QTest::newRow("directory person without a name") << "directory-person" << QStringList{" ", "+1 555 0199"}
                                                     << "the name is empty";
    // Groups are named by number in these commands. A group's name is refused even if the account
    // had such a group.
    QTest::newRow("join a group by name") << "join-group" << QStringList{"c-1", "Family"}
                                          << "the group is not a number from 0 to 999999";
    QTest::newRow("ring a number") << "ring-add" << QStringList{"+1 555 0124"} << "";
    QTest::newRow("ring no number") << "ring-add" << QStringList{"my mobile"} << "no phone number";
    QTest::newRow("ring maybe") << "ring-set" << QStringList{"maybe"} << "neither";
    QTest::newRow("pending entry") << "entry-pending" << QStringList{"second", "9", "off"} << "";
    QTest::newRow("pending entry on a third feature") << "entry-pending" << QStringList{"third", "2", "off"}
                                                      << "neither";
    // Kind 0 and, in the next row, kind 10 lie just outside the range of 1 to 9. Kind 9, its upper
    // end, is accepted in the "pending entry" row.
    QTest::newRow("pending entry of kind 0") << "entry-pending" << QStringList{"first", "0", "off"}
                                             << "not a number from 1 to 9";
    QTest::newRow("pending entry of kind 10") << "entry-pending" << QStringList{"first", "10", "off"}
                                              << "not a number from 1 to 9";
    QTest::newRow("pending entry, second way maybe") << "entry-pending" << QStringList{"first", "2", "maybe"}
                                                     << "neither";
    QTest::newRow("drop an entry") << "entry-drop" << QStringList{"first"} << "";
    QTest::newRow("entry gate maybe") << "entry-gate" << QStringList{"maybe"} << "neither";
    QTest::newRow("a location") << "location-add" << QStringList{"+1 555 0167", "Cabin"} << "";
    QTest::newRow("a location without a name") << "location-add" << QStringList{"+1 555 0167", " "}
                                               << "the description is empty";
    QTest::newRow("a location maybe") << "location-set" << QStringList{"+1 555 0167", "maybe"} << "neither";
    QTest::newRow("attention on") << "attention" << QStringList{"on"} << "";
    QTest::newRow("attention maybe") << "attention" << QStringList{"maybe"} << "neither";
    QTest::newRow("mode service off") << "mode-service" << QStringList{"off"} << "";
    QTest::newRow("room information") << "room-info" << QStringList{"+49 30 1234", "42", "1111", "2222"} << "";
    QTest::newRow("room information short") << "room-info" << QStringList{"+49 30 1234"} << "takes 4 arguments, not 1";
    // Markup in a name is no reason to refuse it: names are outside text that is passed on as it
    // comes. devicesComeAndGo() shows the same for a device name, which arrives with its tags
    // unchanged.
    QTest::newRow("extension") << "extension" << QStringList{"Team <b>board</b>"} << "";
    QTest::newRow("extension without a name") << "extension" << QStringList{" "} << "the name is empty";
    QTest::newRow("integration fails to prepare") << "integration-fault" << QStringList{"prepare"} << "";
    // The fragment reads oddly because "none" is itself the first of the allowed words, the one
    // that clears a fault. The row for an unknown pick item expects the same wording for the same
    // reason.
    QTest::newRow("integration fault unknown") << "integration-fault" << QStringList{"later"} << "none of none";
    QTest::newRow("mode service gone") << "mode-service" << QStringList{"gone"} << "neither";
    QTest::newRow("headset off") << "headset" << QStringList{"off"} << "";
    QTest::newRow("headset maybe") << "headset" << QStringList{"maybe"} << "neither";
    QTest::newRow("a camera plugged in") << "device-add" << QStringList{"camera", "cam-9", "USB Camera"} << "";
    QTest::newRow("a speaker of no kind") << "device-add" << QStringList{"speaker", "s-1", "Box"}
                                          << "none of output, input and camera";
    QTest::newRow("a device without a name") << "device-add" << QStringList{"input", "m-1", " "}
                                             << "the name is empty";
    QTest::newRow("a device unplugged") << "device-remove" << QStringList{"cam-9"} << "";
    QTest::newRow("media busy maybe") << "media-busy" << QStringList{"maybe"} << "neither";
    QTest::newRow("password changes on") << "password-changes" << QStringList{"on"} << "";
    QTest::newRow("password changes maybe") << "password-changes" << QStringList{"maybe"} << "neither";
    QTest::newRow("guest session 0") << "guest" << QStringList{"0"} << "not a session number";
    QTest::newRow("session chat text") << "session-chat" << QStringList{"one"} << "not a session number";
    QTest::newRow("chat pane maybe") << "chat-pane" << QStringList{"1", "maybe"} << "neither";
    QTest::newRow("contact card maybe") << "contact-card" << QStringList{"1", "maybe"} << "neither";
    QTest::newRow("contact card session 0") << "contact-card" << QStringList{"0", "on"} << "not a session number";
    QTest::newRow("participant join no party") << "participant-join" << QStringList{"1", ""} << "the party is empty";
    QTest::newRow("participant mute maybe") << "participant-mute" << QStringList{"1", "Ana", "maybe"} << "neither";
    QTest::newRow("participant present session 0") << "participant-present" << QStringList{"0", "Ana", "on"}
                                                   << "not a session number";
    QTest::newRow("participant leave no name") << "participant-leave" << QStringList{"1", " "} << "is empty";
    QTest::newRow("participant kind guest") << "participant-kind" << QStringList{"1", "Ana", "guest"}
                                            << "none of person, lobby and dial-in";
    QTest::newRow("conference mode loud") << "conference-mode" << QStringList{"1", "loud"}
                                          << "none of normal, special and alternate";
    QTest::newRow("own mute only maybe") << "own-mute-only" << QStringList{"1", "maybe"} << "neither";
    QTest::newRow("refuse a number") << "service-refuse" << QStringList{"+1 900 555 0199"} << "";
    QTest::newRow("refuse no number") << "service-refuse" << QStringList{"nine hundred"} << "no phone number";
    QTest::newRow("call service on") << "service-set" << QStringList{"forward-no-answer", "on"} << "";
    QTest::newRow("unknown call service") << "service-set" << QStringList{"voicemail", "on"} << "none of do-not";
    QTest::newRow("call service maybe") << "service-set" << QStringList{"remote-office", "maybe"} << "neither";
    QTest::newRow("answers off") << "service-answers" << QStringList{"off"} << "";
    QTest::newRow("call settings lock maybe") << "call-settings-lock" << QStringList{"maybe"} << "neither";
    QTest::newRow("recording maybe") << "recording" << QStringList{"1", "maybe"} << "neither";
    QTest::newRow("remote hold maybe") << "remote-hold" << QStringList{"1", "maybe"} << "neither";
    QTest::newRow("caller info without address") << "caller-info" << QStringList{"1", " "} << "the address is empty";
    // The whole text has to be a number: "7a" is refused and not read as 7.
    QTest::newRow("park pickup of letters") << "park-pickup" << QStringList{"7a"} << "not a number from 0";
    QTest::newRow("withdraw nothing named") << "chat-withdraw" << QStringList{" "} << "the contact is empty";
    // A path in the file name passes the check. It is cut down to the plain name when the offer is
    // made, which filesAreOfferedAndBrokenOff() tests.
    QTest::newRow("file") << "file" << QStringList{"c-1", ":../plan.pdf", "482133"} << "";
    QTest::newRow("file without a name") << "file" << QStringList{"c-1", " ", "10"} << "the name is empty";
    QTest::newRow("file size in words") << "file" << QStringList{"c-1", "plan.pdf", "big"} << "not a number from 0";
    // The upper end of the size: 482133 passes in the first file row, 1000000 does not. The same
    // value is too big for a core error code further down.
    QTest::newRow("file too large") << "file" << QStringList{"c-1", "plan.pdf", "1000000"} << "not a number from 0";
    QTest::newRow("file breaks off") << "file-fail" << QStringList{"c-1"} << "";
    QTest::newRow("file breaks off for nobody") << "file-fail" << QStringList{} << "takes 1 arguments, not 0";
    QTest::newRow("answers maybe") << "service-answers" << QStringList{"maybe"} << "neither";
    QTest::newRow("forward busy to voice mail") << "forwarding-rule" << QStringList{"busy", "voicemail"} << "";
    // The presence of a rule may be given by number, here 12, just as in the presence command. The
    // target may be "off", "voicemail" or a phone number, so "somewhere" in the next row is
    // refused.
    QTest::newRow("forward to a number") << "forwarding-rule" << QStringList{"12", "+1 555 0177"} << "";
    QTest::newRow("forward nowhere") << "forwarding-rule" << QStringList{"away", "somewhere"} << "neither \"off\"";
    QTest::newRow("forward for no presence") << "forwarding-rule" << QStringList{"sleepy", "off"} << "no presence";
    QTest::newRow("forwarding answers maybe") << "forwarding-answers" << QStringList{"maybe"} << "neither";
    QTest::newRow("agent signs out") << "agent-state" << QStringList{"SignOut"} << "";
    // Agent states are compared with their case too: "SignOut" passes in the row above and
    // "signout" does not.
    QTest::newRow("agent state by lower case") << "agent-state" << QStringList{"signout"} << "none of SignIn";
    QTest::newRow("agent queue maybe") << "agent-queue" << QStringList{"q-sales", "maybe"} << "neither";
    QTest::newRow("agent service maybe") << "agent-service" << QStringList{"maybe"} << "neither";
    QTest::newRow("agent answers off") << "agent-answers" << QStringList{"off"} << "";
    QTest::newRow("pick with a final item") << "pick-request" << QStringList{"pick-1", "final"} << "";
    QTest::newRow("pick with no known item") << "pick-request" << QStringList{"pick-1", "some"} << "none of none";
    QTest::newRow("result code") << "request-result" << QStringList{"3", "room@example.org"} << "";
    QTest::newRow("result code in words") << "request-result" << QStringList{"three", "x"} << "no whole number";
    QTest::newRow("notice b") << "request-notice" << QStringList{"b"} << "";
    QTest::newRow("notice c") << "request-notice" << QStringList{"c"} << "neither";
    QTest::newRow("empty short list") << "short-list" << QStringList{"step", " "} << "the data is empty";
    QTest::newRow("session request") << "session-request" << QStringList{"+1 555 0123"} << "";
    QTest::newRow("alert info") << "incoming-call-alert" << QStringList{"c-1", "priority"} << "";
    QTest::newRow("alert info empty") << "incoming-call-alert" << QStringList{"c-1", " "} << "the alert is empty";
    QTest::newRow("maintenance notice") << "notice" << QStringList{"maintenance"} << "";
    QTest::newRow("unknown notice") << "notice" << QStringList{"weather"} << "none of maintenance";
    QTest::newRow("left") << "left" << QStringList{"c-1"} << "";
    QTest::newRow("core error") << "core-error" << QStringList{"403", "Calls abroad are barred"} << "";
    QTest::newRow("core error code text") << "core-error" << QStringList{"forbidden", "x"} << "not a number";
    QTest::newRow("core error code too big") << "core-error" << QStringList{"1000000", "x"} << "not a number";
    QTest::newRow("error notice") << "error-notice" << QStringList{"8"} << "";
    // Codes and lengths are read as numbers without a sign: -1 fails here and -5 fails for the
    // share limit.
    QTest::newRow("error notice negative") << "error-notice" << QStringList{"-1"} << "not a number";
    QTest::newRow("limit 2") << "limit-notice" << QStringList{"2"} << "";
    QTest::newRow("limit 3") << "limit-notice" << QStringList{"3"} << "none of 0, 1 and 2";
    QTest::newRow("debug text") << "debug-text" << QStringList{"SIP 486 from edge"} << "";
    QTest::newRow("alternative ring maybe") << "ring-alternative" << QStringList{"maybe"} << "neither";
    QTest::newRow("share error code") << "share-error" << QStringList{"1", "code", "500"} << "";
    QTest::newRow("share error of no kind") << "share-error" << QStringList{"1", "fatal", "500"} << "none of count";
    QTest::newRow("share error without a number") << "share-error" << QStringList{"1", "count", "many"}
                                                  << "not a number";
    QTest::newRow("presenting maybe") << "presenting" << QStringList{"1", "maybe"} << "neither";
    QTest::newRow("notice of no kind") << "user-notice" << QStringList{"1", "one", "Gone"} << "not a number";
    QTest::newRow("share limit of no length") << "share-limit" << QStringList{"1", "-5"} << "not a number";
    QTest::newRow("meeting share") << "share-class" << QStringList{"1", "meeting"} << "";
    QTest::newRow("share of no class") << "share-class" << QStringList{"1", "slides"} << "neither";
    QTest::newRow("share pause maybe") << "share-pause" << QStringList{"1", "maybe"} << "neither";
    QTest::newRow("meeting offer") << "meeting-offer" << QStringList{"Weekly sync"} << "";
    QTest::newRow("meeting offer without a title") << "meeting-offer" << QStringList{" "} << "empty";
    QTest::newRow("error without a code") << "session-error" << QStringList{"1", "bad"} << "not a number";
    QTest::newRow("own video off") << "own-video" << QStringList{"1", "off"} << "";
    QTest::newRow("meeting as host") << "meeting" << QStringList{"host"} << "neither";
    QTest::newRow("room options maybe") << "room-options" << QStringList{"maybe"} << "neither";
    QTest::newRow("open room maybe") << "open-room" << QStringList{"maybe"} << "neither";
    QTest::newRow("room in use") << "room-activity" << QStringList{"in-use"} << "";
    QTest::newRow("room busy") << "room-activity" << QStringList{"busy"} << "none of free, starting and in-use";
    QTest::newRow("call requests off") << "call-requests" << QStringList{"off"} << "";
    QTest::newRow("meeting method dial-in") << "meeting-method" << QStringList{"1", "dial-in"} << "";
    // The method must be one of the command's words. Its number is refused, although the session
    // later reports the choice as a number.
    QTest::newRow("meeting method by number") << "meeting-method" << QStringList{"1", "2"} << "none of computer";
    QTest::newRow("record shows as a popup") << "record-show" << QStringList{"1", "popup"} << "none of tab";
    QTest::newRow("executive call maybe") << "call-executive" << QStringList{"1", "maybe"} << "neither";
    QTest::newRow("held call from nobody") << "held-call" << QStringList{" "} << "the party is empty";
}

// No sign-in takes place here: check() has to give its answer from the name and the arguments
// alone, whatever account there may be.
void TestProviderCommands::check()
{
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);
    const QString answer = ProviderCommands::check(name, arguments);
    // The empty case needs its own branch, because contains() with an empty text is true for any
    // answer and would let a refusal pass as accepted.
    if (problem.isEmpty())
        QVERIFY2(answer.isEmpty(), qPrintable(answer));
    else
        QVERIFY2(answer.contains(problem), qPrintable(answer));
    // An answer never repeats what it was given.
    for (const QString &argument : arguments) {
        // Arguments of up to three characters are left out, since text such as "0" can be part of
        // the message itself, as in "takes 0 arguments". A longer argument in a failing row must
        // not be one of the words that the message lists as choices, or this check fails although
        // nothing was repeated.
        if (argument.size() > 3)
            QVERIFY(!answer.contains(argument));
    }
}

void TestProviderCommands::listNamesEveryCommand()
{
    const QString list = ProviderCommands::listText();
    // A command with arguments must appear as its name followed by " <", which opens its first
    // argument. One without arguments needs just its name. The loop runs over the command table,
    // so a new command is covered without a change here.
    for (const ProviderCommands::Command &command : ProviderCommands::commands())
        QVERIFY(list.contains(command.name + (command.arguments.isEmpty() ? QString() : QStringLiteral(" <"))));
}

void TestProviderCommands::needsASignedInAccount()
{
    // "prompt" takes no arguments, so nothing but the lack of an account can be the reason for the
    // refusal. The test therefore must not call signIn().
    QCOMPARE(ProviderCommands::run(QStringLiteral("prompt"), {}), QStringLiteral("nobody is signed in"));
}

// The arguments in these rows have the right form, so check() would let them through. What is
// wrong is the contact, line, chat, session, device slot or queue they name, and that shows only
// against a signed-in account.
void TestProviderCommands::targetsMustExist_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown contact") << "chat" << QStringList{"c-9", "hello"};
    QTest::newRow("neither contact nor number") << "incoming-call" << QStringList{"nobody"};
    // c-2 has no busyLampLine in the provider file; c-1 has one, and commandsReachTheAccount()
    // changes its state with the same command.
    QTest::newRow("unmonitored line") << "line" << QStringList{"c-2", "ringing"};
    // 41 serves as an unknown session throughout this table: the test opens no session before the
    // command, so there is none with that number.
    QTest::newRow("no such session") << "share-start" << QStringList{"41"};
    QTest::newRow("end no session") << "end-call" << QStringList{"41"};
    QTest::newRow("guest no session") << "guest" << QStringList{"41"};
    QTest::newRow("guest leaves no session") << "guest-leave" << QStringList{"41"};
    QTest::newRow("chat in no session") << "session-chat" << QStringList{"41"};
    QTest::newRow("notice in no session") << "session-notice" << QStringList{"41"};
    QTest::newRow("features of no session") << "session-features" << QStringList{"41"};
    QTest::newRow("rename unknown contact") << "rename-contact" << QStringList{"c-9", "Somebody"};
    QTest::newRow("unknown contact joins a group") << "join-group" << QStringList{"c-9", "1"};
    // c-2 is a known contact, but a fresh sign-in has no chat with it. The refusal is about the
    // chat, unlike in the rows that use c-9.
    QTest::newRow("withdraw in no chat") << "chat-withdraw" << QStringList{"c-2"};
    QTest::newRow("leave no chat") << "chat-leave" << QStringList{"c-2"};
    QTest::newRow("delete no chat") << "chat-delete" << QStringList{"c-2"};
    QTest::newRow("file of an unknown contact") << "file" << QStringList{"c-9", "plan.pdf", "10"};
    QTest::newRow("no file to break off") << "file-fail" << QStringList{"c-2"};
    QTest::newRow("recording no session") << "recording" << QStringList{"41", "on"};
    QTest::newRow("remote hold no session") << "remote-hold" << QStringList{"41", "on"};
    QTest::newRow("caller info no session") << "caller-info" << QStringList{"41", "https://crm.example.test/"};
    QTest::newRow("web pop no session") << "web-pop" << QStringList{"41", "+1 555 0100"};
    // No add-in host is attached in these tests.
    QTest::newRow("web tab without add-ins") << "web-tab" << QStringList{"https://portal.example.test/", "Portal"};
    QTest::newRow("nothing parked in the slot") << "park-pickup" << QStringList{"701"};
    QTest::newRow("unknown call queue") << "agent-queue" << QStringList{"q-nowhere", "on"};
    QTest::newRow("room of an unknown contact") << "room-invite" << QStringList{"c-9"};
    // One unknown contact in the list is enough to refuse the command, even next to a known one.
    QTest::newRow("pick data of an unknown contact") << "pick-data" << QStringList{"pick-1", "c-1,c-9"};
    QTest::newRow("request from nobody") << "session-request" << QStringList{"nobody"};
    QTest::newRow("executive call from nobody") << "executive-call" << QStringList{"nobody"};
    QTest::newRow("unknown contact leaves") << "left" << QStringList{"c-9"};
    QTest::newRow("remove an unknown contact") << "remove-contact" << QStringList{"c-9"};
    QTest::newRow("share error in no session") << "share-error" << QStringList{"41", "code", "500"};
    QTest::newRow("presenting in no session") << "presenting" << QStringList{"41", "on"};
    QTest::newRow("notice in no session") << "user-notice" << QStringList{"41", "1", "Gone"};
    QTest::newRow("owner end of no session") << "owner-ended" << QStringList{"41", "on"};
    QTest::newRow("share limit in no session") << "share-limit" << QStringList{"41", "60"};
    QTest::newRow("fixed share error in no session") << "share-fixed-error" << QStringList{"41"};
    QTest::newRow("share class in no session") << "share-class" << QStringList{"41", "meeting"};
    QTest::newRow("share pause in no session") << "share-pause" << QStringList{"41", "on"};
    QTest::newRow("error code of no session") << "session-error" << QStringList{"41", "500"};
    QTest::newRow("own video of no session") << "own-video" << QStringList{"41", "off"};
    QTest::newRow("meeting method of no session") << "meeting-method" << QStringList{"41", "computer"};
    QTest::newRow("organiser of no session") << "meeting-organiser" << QStringList{"41", "c-2"};
    QTest::newRow("organiser who is no contact") << "meeting-organiser" << QStringList{"1", "c-9"};
    QTest::newRow("record of no session") << "record-show" << QStringList{"41", "tab"};
    QTest::newRow("contact joins no meeting") << "meeting-join" << QStringList{"41", "c-2"};
    QTest::newRow("executive flag of no session") << "call-executive" << QStringList{"41", "on"};
    QTest::newRow("held call from nobody") << "held-call" << QStringList{"nobody"};
}

void TestProviderCommands::targetsMustExist()
{
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    QVERIFY(signIn("[]"));
    // Taken as a starting value because the history need not be free of chats after the sign-in.
    // Only a change would be wrong.
    const int chats = chatCount();
    // The wording is left open and just a refusal is asked for. The two checks that follow show
    // that the refused command left nothing behind: no session was opened and no chat entry was
    // added.
    QVERIFY(!ProviderCommands::run(name, arguments).isEmpty());
    QVERIFY(CoreControl::communicationSessionIds().isEmpty());
    QCOMPARE(chatCount(), chats);
}

// creation-refuse arms a refusal for the next request of one kind. The request that meets it gets
// the given code back and uses it up, so the one after it goes through. The test walks through
// this for invitations, chats and groups.
void TestProviderCommands::creationRequestsAreRefusedOnce()
{
    QVERIFY(signIn("[]"));
    CoreSessionControl *control = CoreSessionControl::signedIn();
    // Compares the fixed start of the message, 19 characters long, and leaves the list of allowed
    // kinds after it open.
    QCOMPARE(ProviderCommands::run("creation-refuse", {"lunch", "5"}).left(19), QStringLiteral("the request is none"));
    QCOMPARE(ProviderCommands::run("creation-refuse", {"invitation", "101002"}), QString());
    // The first invitation gets the armed code and the second gets 0, which stands for success.
    // The count asked for below is 1, so the refused invitation was not recorded as sent.
    QCOMPARE(control->sendRoomInvitation({QStringLiteral("a@lumeris.test")}), 101002);
    QCOMPARE(control->sendRoomInvitation({QStringLiteral("a@lumeris.test"), QStringLiteral("b@lumeris.test")}), 0);
    QString outcome;
    QCOMPARE(ProviderCommands::run("invitations", {}, &outcome), QString());
    QCOMPARE(outcome, QStringLiteral("1 sent, the last to 2 people"));

    // A refusal taken back lets the next request through.
    QCOMPARE(ProviderCommands::run("creation-refuse", {"chat", "7"}), QString());
    QCOMPARE(ProviderCommands::run("creation-refuse", {"chat", "0"}), QString());
    // Starts at -1 so that the 0 checked afterwards must have been written by createSession() and
    // cannot be the value the variable had before.
    int code = -1;
    QVERIFY(control->createSession({QStringLiteral("a@lumeris.test")}, 1, QString(), QString(), QString(), 0, 0, &code));
    QCOMPARE(code, 0);
    QCOMPARE(ProviderCommands::run("creation-refuse", {"chat", "7"}), QString());
    // Armed again by the line above, the refusal now reaches the request: no session comes back
    // and the code is the 7 that was given.
    QVERIFY(!control->createSession({QStringLiteral("a@lumeris.test")}, 1, QString(), QString(), QString(), 0, 0, &code));
    QCOMPARE(code, 7);
    // Neither a contact nor an e-mail address.
    QVERIFY(!control->createSession({QStringLiteral("nobody")}, 1, QString(), QString(), QString(), 0, 0, &code));
    // No refusal is armed any more, as the request before used it up. This code comes from the
    // party itself, which createSession() cannot accept.
    QCOMPARE(code, 101002);

    QCOMPARE(ProviderCommands::run("creation-refuse", {"group", "9"}), QString());
    CoreGroupList *groups = CoreGroupList::forContext(account()->contextHandle());
    // createGroup() returns the code directly: 9 for the refused request and 0 for the same
    // request made again.
    QCOMPARE(groups->createGroup(QStringLiteral("Team"), {}, -1, 0), 9);
    QCOMPARE(groups->createGroup(QStringLiteral("Team"), {}, -1, 0), 0);
}

void TestProviderCommands::webTabCommandsReachTheAddins()
{
    QVERIFY(signIn("[]"));
    // The host is a local object and the listeners below use it as their context, so the
    // connections end with it. The listeners run in this thread as direct calls, which means that
    // the tab reports are in before run() returns and its outcome can be checked at once.
    CoreAddinHostBase host;
    host.startAddinHost();
    // Until the account is attached the web tab commands have nobody to ask, which the row "web
    // tab without add-ins" in targetsMustExist_data() relies on.
    QVERIFY(host.attachAccount(CoreHandle(account()->contextHandle()), account(), account()->configuration()));
    // The client's side as far as the add-ins see it: http and https pages
    // open and are redirected; a closed tab is reported closed.
    int next = 0;
    connect(&host, &CoreAddinHostBase::webTabOpenRequested, &host,
            [&](QObject *requester, const QUrl &url, const QString &title) {
                // This listener opens https addresses alone. For another scheme it returns without
                // a report, and the command takes the silence for a tab that was not opened. The
                // counter is not raised in that case either.
                if (url.scheme() != QLatin1String("https"))
                    return;
                const QString id = QStringLiteral("tab-%1").arg(++next);
                host.onTabReport(id, title, true);
                // The tab is first reported as open and then tied to the requester that asked for
                // it. Passing the same requester back is what lets the waiting command learn the
                // id of its tab.
                host.onWebTabOpened(requester, id, url);
            });
    connect(&host, &CoreAddinHostBase::webTabUpdateRequested, &host,
            [&](const QString &id, const QUrl &url, const QString &title) {
                // A redirect reports the same id again with the new title. With no report, as for
                // the script address below, the command answers that the tab kept its page.
                if (url.scheme() == QLatin1String("https"))
                    host.onTabReport(id, title, true);
            });
    // The last argument of the report says whether the tab is open; false takes it out of the
    // host's list, so openTabs() is empty after the close and a second close finds no such id.
    connect(&host, &CoreAddinHostBase::webTabCloseRequested, &host,
            [&](const QString &id) { host.onTabReport(id, QString(), false); });

    QString outcome;
    QCOMPARE(ProviderCommands::run("web-tab", {"https://portal.example.test/", "Portal"}, &outcome), QString());
    // The listener numbers its tabs from 1, so the first one opened is "tab-1". The id "tab-9"
    // used further down was not handed out.
    QCOMPARE(outcome, QStringLiteral("tab tab-1"));
    QCOMPARE(ProviderCommands::run("web-tab", {"file:///etc/passwd", "Files"}),
             QStringLiteral("the client opened no tab: the address is no http or https address"));
    QCOMPARE(ProviderCommands::run("web-tab-redirect", {"tab-1", "https://b.example.test/", "B"}), QString());
    QCOMPARE(ProviderCommands::run("web-tab-redirect", {"tab-1", "javascript:alert(1)", "B"}),
             QStringLiteral("the client kept the tab's page: the address is no http or https address"));
    QCOMPARE(ProviderCommands::run("web-tab-redirect", {"tab-9", "https://b.example.test/", "B"}),
             QStringLiteral("no tab of the add-ins has that id"));
    QCOMPARE(ProviderCommands::run("web-tab-close", {"tab-1"}), QString());
    QCOMPARE(host.openTabs(), QStringList());
    QCOMPARE(ProviderCommands::run("web-tab-close", {"tab-1"}), QStringLiteral("no tab of the add-ins has that id"));

    // Detached, the add-ins take no requests.
    host.detachAccount();
    QCOMPARE(ProviderCommands::run("web-tab", {"https://portal.example.test/", "Portal"}),
             QStringLiteral("the add-ins are not attached to the account"));
}

// A login token is asked for with requestLoginToken(), which returns a request number at once. The
// answer follows later as one of two signals that carry the same number. The command decides
// whether a request is granted or refused.
void TestProviderCommands::loginTokensAreHandedOutOrRefused()
{
    QVERIFY(signIn("[]"));
    WebButtonLink link(account(), account()->configuration(), CoreServiceRef(), QStringLiteral("en"), 0);
    // Both spies stand before the first request, so an answer of the wrong kind would be recorded
    // too.
    QSignalSpy tokens(&link, &WebButtonLink::loginTokenReady);
    QSignalSpy refusals(&link, &WebButtonLink::loginTokenRefused);

    QCOMPARE(ProviderCommands::run("login-tokens", {"off"}), QString());
    const int refused = link.requestLoginToken();
    QVERIFY(refusals.wait());
    QCOMPARE(refusals.at(0).at(0).toInt(), refused);

    QCOMPARE(ProviderCommands::run("login-tokens", {"on"}), QString());
    const int granted = link.requestLoginToken();
    // The second request has a number of its own, which is how a caller tells a late answer to one
    // request from the answer to another.
    QVERIFY(granted != refused);
    QVERIFY(tokens.wait());
    QCOMPARE(tokens.at(0).at(0).toInt(), granted);
    // Still the one refusal from before: the granted request was not reported as refused as well.
    QCOMPARE(refusals.count(), 1);
    // The token is text an address can carry.
    QString address = QStringLiteral("https://portal.example.test/in?t={loginToken}&u=1");
    QVERIFY(link.isLoginTokenRequired(address));
    // The text is changed in place and the token is percent-encoded: "a b&c" becomes "a%20b%26c".
    // Left as it is, the & would end the parameter t and start another one. With the placeholder
    // gone, the address no longer asks for a token.
    link.resolveAddress(address, QStringLiteral("a b&c"));
    QCOMPARE(address, QStringLiteral("https://portal.example.test/in?t=a%20b%26c&u=1"));
    QVERIFY(!link.isLoginTokenRequired(address));
}

void TestProviderCommands::coreViewTextReachesTheAccount()
{
    QVERIFY(signIn("[]"));
    QSignalSpy changed(account()->viewSource(), &CoreViewSource::viewTextChanged);
    QCOMPARE(ProviderCommands::run("core-view", {"menus"}), QString());
    QCOMPARE(account()->viewSource()->viewText(), QStringLiteral("menus"));
    // One command gives one signal; the spy was set up after the sign-in, so changes made while
    // signing in are not counted.
    QCOMPARE(changed.count(), 1);
}

void TestProviderCommands::coreViewSubjectReachesTheAccount_data()
{
    QTest::addColumn<QString>("contact");
    QTest::addColumn<bool>("known");

    QTest::newRow("a contact of the account") << QStringLiteral("c-2") << true;
    QTest::newRow("no such contact") << QStringLiteral("c-9999") << false;
}

void TestProviderCommands::coreViewSubjectReachesTheAccount()
{
    QFETCH(QString, contact);
    QFETCH(bool, known);

    QVERIFY(signIn("[]"));
    QSignalSpy changed(account()->viewSource(), &CoreViewSource::subjectChanged);
    // run() returns an empty text on success, so its emptiness has to match whether the contact is
    // known.
    QCOMPARE(ProviderCommands::run("core-view-subject", {contact}).isEmpty(), known);
    // The cast gives both branches of the conditional a common type. For an unknown contact the
    // subject stays null, as it was after the sign-in, and the spy below counts no change.
    QCOMPARE(account()->viewSource()->subject(),
             known ? static_cast<QObject *>(account()->contextHandle()->findContact(contact)) : nullptr);
    QCOMPARE(changed.count(), known ? 1 : 0);
}

namespace {

// The body the page at a local address answers with; the page is served
// on this thread, so the answer is awaited in the event loop.
QByteArray fetch(const QUrl &address)
{
    QTcpSocket socket;
    QByteArray answer;
    QObject::connect(&socket, &QTcpSocket::connected, &socket, [&socket, &address] {
        // Only the path of the address goes into the request, without a query. The blank line at
        // the end closes the request head; without it the server would go on waiting for more
        // headers.
        socket.write("GET " + address.path().toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    });
    // The answer may come in several pieces, so each piece is added to what is there already.
    QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [&socket, &answer] { answer += socket.readAll(); });
    // The end of the answer is taken from the closed connection and not from a length header. An
    // error ends the wait too, so a refused connection does not use up the whole timeout.
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    QSignalSpy failed(&socket, &QTcpSocket::errorOccurred);
    socket.connectToHost(address.host(), quint16(address.port()));
    if (!QTest::qWaitFor([&] { return !closed.isEmpty() || !failed.isEmpty(); }))
        return QByteArray();
    const int body = answer.indexOf("\r\n\r\n");
    // The head ends with an empty line, the four bytes of "\r\n\r\n", so the body starts 4 after
    // the place found. indexOf() gives -1 when there is no such line, and the result is then
    // empty.
    return answer.startsWith("HTTP/1.1 200") && body >= 0 ? answer.mid(body + 4) : QByteArray();
}

} // namespace

void TestProviderCommands::webButtonPageOffersATabLink()
{
    QVERIFY(signIn("[]"));
    AccountContext *context = account()->contextHandle();
    // Set before the command runs, because "on" replaces this address with a local one and "off"
    // has to bring it back. The end of the test compares against the same text.
    context->setValue(WebButtonLink::UrlKeyBase, QStringLiteral("https://portal.lumeris.test/services"));

    QCOMPARE(ProviderCommands::run("web-button-page", {"on"}), QString());
    const QUrl address(context->value(WebButtonLink::UrlKeyBase).toString());
    QCOMPARE(address.host(), QStringLiteral("127.0.0.1"));
    // The local address keeps the path of the one it replaces; only the place it is served from
    // changes.
    QCOMPARE(address.path(), QStringLiteral("/services"));
    // The button's page links to a page of its own that opens in a new
    // window (the client's web tab).
    const QByteArray page = fetch(address);
    // Resolving "/tab" against the address swaps the path and keeps the scheme, host and port, so
    // the link is expected at the same local server.
    const QUrl tab = address.resolved(QUrl(QStringLiteral("/tab")));
    QVERIFY2(page.contains("href=\"" + tab.toString().toUtf8() + "\" target=\"_blank\""), page.constData());
    QVERIFY(fetch(tab).contains("<h1>Service details</h1>"));
    // Twice on keeps the one page.
    QCOMPARE(ProviderCommands::run("web-button-page", {"on"}), QString());
    // The whole address is compared, port included, so a second server on another port would show
    // up here.
    QCOMPARE(context->value(WebButtonLink::UrlKeyBase).toString(), address.toString());

    // Off: the button has its own address back.
    QCOMPARE(ProviderCommands::run("web-button-page", {"off"}), QString());
    QCOMPARE(context->value(WebButtonLink::UrlKeyBase).toString(), QStringLiteral("https://portal.lumeris.test/services"));
    // The address is still the local one kept in this test. After "off" nothing answers there, and
    // fetch() returns an empty array.
    QVERIFY(fetch(address).isEmpty());
}

void TestProviderCommands::participantCommandsReachTheConference()
{
    QVERIFY(signIn("[]"));
    QString outcome;
    QCOMPARE(ProviderCommands::run("incoming-call", {"+1 555 0123"}, &outcome), QString());
    // The outcome reads "session " followed by the number. The word and its blank are 8
    // characters, so mid(8) of "session 12" gives "12". Other tests in this file cut the number
    // out in the same way.
    const QString id = outcome.mid(8);
    CommunicationSession *session = CoreSessionControl::signedIn()->session(id.toInt());
    // Only a conference has participants to act on.
    QCOMPARE(ProviderCommands::run("participant-leave", {id, "+1 555 0100"}), QStringLiteral("the session is no conference"));
    QCOMPARE(ProviderCommands::run("conference-mode", {id, "special"}), QStringLiteral("the session is no conference"));
    // This command is the one that makes a conference of the call, which is why it succeeds where
    // the two commands before it were refused.
    QCOMPARE(ProviderCommands::run("participant-join", {id, "+1 555 0100"}), QString());
    CoreParticipantsSource *participants = session->participantsSource();
    QVERIFY(participants);
    // Three rows: the user, the party of the call and the participant who has just joined.
    QCOMPARE(participants->rowCount(), 3);

    QCOMPARE(ProviderCommands::run("participant-mute", {id, "+1 555 0100", "on"}), QString());
    QCOMPARE(ProviderCommands::run("participant-present", {id, "+1 555 0100", "on"}), QString());
    // The participant who joined last stands at the end of the list. The pointer is used up to the
    // leave command at the end of the test and not after it.
    CommsSessionParticipant *joined = participants->participants().constLast();
    QVERIFY(joined->isMuted());
    QCOMPARE(joined->role(), int(CommsSessionParticipant::Presenter));

    // A refused request changes nothing; the next one goes through.
    QCOMPARE(ProviderCommands::run("participant-refuse", {id, "mute"}), QString());
    QCOMPARE(ProviderCommands::run("participant-refuse", {id, "hold"}).left(19), QStringLiteral("the request is none"));
    QSignalSpy answers(participants->controlObject(), &CoreConferenceControl::answered);
    participants->controlObject()->setAudio({joined}, true);
    QVERIFY(answers.wait());
    QCOMPARE(answers.constFirst().at(1).toBool(), false);
    // The participant was muted by the command above, so being muted still is the sign that the
    // refused request had no effect. The answer arrives later as a signal whose second argument
    // says whether it was granted.
    QVERIFY(joined->isMuted());

    QCOMPARE(ProviderCommands::run("participant-kind", {id, "+1 555 0100", "lobby"}), QString());
    // The kind given in the command shows as a level: "lobby" gives 2 and "person" gives 6.
    QCOMPARE(joined->level(), 2);
    QCOMPARE(ProviderCommands::run("participant-kind", {id, "+1 555 0100", "person"}), QString());
    QCOMPARE(joined->level(), 6);
    QCOMPARE(ProviderCommands::run("conference-mode", {id, "alternate"}), QString());
    // The two modes exclude each other. Both are tested after each change, so a mode that was set
    // without clearing the other would be found.
    QVERIFY(session->inAlternateMode() && !session->inFirstSpecialMode());
    QCOMPARE(ProviderCommands::run("conference-mode", {id, "special"}), QString());
    QVERIFY(!session->inAlternateMode() && session->inFirstSpecialMode());
    QCOMPARE(ProviderCommands::run("own-mute-only", {id, "on"}), QString());
    QVERIFY(participants->ownParticipant()->mutesOnlyItself());

    // The user's own entry never leaves by the other side's command.
    QCOMPARE(ProviderCommands::run("participant-leave", {id, participants->ownParticipant()->participantId()}),
             QStringLiteral("the conference has no other participant of that name or id"));
    QCOMPARE(ProviderCommands::run("participant-leave", {id, "+1 555 0100"}), QString());
    // From three rows to two: the user and the party of the call remain.
    QCOMPARE(participants->rowCount(), 2);
}

void TestProviderCommands::chatCommandsNeedAChat_data()
{
    QTest::addColumn<QString>("name");
    // What follows the session number in the command's arguments. The number itself is known only
    // once the test has a call.
    QTest::addColumn<QStringList>("more");
    QTest::newRow("chat") << "session-chat" << QStringList();
    QTest::newRow("notice") << "session-notice" << QStringList();
    QTest::newRow("features") << "session-features" << QStringList();
    QTest::newRow("chat pane") << "chat-pane" << QStringList{"on"};
}

void TestProviderCommands::chatCommandsNeedAChat()
{
    QFETCH(QString, name);
    QFETCH(QStringList, more);
    QVERIFY(signIn("[]"));
    // A call with a number has no conversation: the command says so
    // instead of answering as if the chat had taken it.
    QString outcome;
    QCOMPARE(ProviderCommands::run("incoming-call", {"+1 555 0123"}, &outcome), QString());
    const int number = outcome.mid(8).toInt();
    CommunicationSession *numberCall = CoreSessionControl::signedIn()->session(number);
    // The four spies cover the places where the commands of the table would show: the session's
    // content, its notice, its features and the request for the chat pane. Each row runs one
    // command, and all four are watched.
    QSignalSpy content(numberCall, &CommunicationSession::contentChanged);
    QSignalSpy notices(numberCall, &CommunicationSession::chatNoticeRaised);
    QSignalSpy features(numberCall->features(), &CoreSessionFeatures::changed);
    QSignalSpy panes(CoreSessionControl::signedIn(), &CoreSessionControl::sessionChatRequested);
    QCOMPARE(ProviderCommands::run(name, QStringList{QString::number(number)} + more),
             QStringLiteral("the session has no chat: its party is no contact of the account"));
    // Counts cannot be negative, so a sum of 0 means that none of the four signals came.
    QCOMPARE(content.count() + notices.count() + features.count() + panes.count(), 0);

    // A call with a contact carries the contact's conversation.
    QCOMPARE(ProviderCommands::run("incoming-call", {"c-2"}, &outcome), QString());
    // The first call is still open, so the number is read from this command's own outcome and not
    // from the list of sessions.
    const int contact = outcome.mid(8).toInt();
    // The session uses the very conversation object that the account's chats hold for c-2, not a
    // copy of its own.
    QCOMPARE(CoreSessionControl::signedIn()->session(contact)->chat(), account()->chats()->conversation("c-2"));
    // The same command with the same extra arguments now succeeds, so the refusal above was due to
    // the party alone.
    QCOMPARE(ProviderCommands::run(name, QStringList{QString::number(contact)} + more), QString());
}

void TestProviderCommands::sessionEventCommandsReachTheAccount()
{
    QVERIFY(signIn("[]"));
    CoreSessionEvents *events = account()->sessionEvents();
    CoreSessionRegistry *registry = account()->sessionRegistry();

    // A request during a call names the running call's session.
    QString outcome;
    QCOMPARE(ProviderCommands::run("incoming-call", {"c-1"}, &outcome), QString());
    // Kept as a number of its own, because the outcome text is written over by the commands that
    // follow.
    const int running = outcome.mid(8).toInt();
    QVERIFY(CoreSessionControl::signedIn()->answerCall(running));
    QSignalSpy requests(events, &CoreSessionEvents::sessionRequested);
    QCOMPARE(ProviderCommands::run("session-request", {"+1 555 0123"}, &outcome), QString());
    QCOMPARE(requests.count(), 1);
    // The signal carries two objects: first the new request, then the object of the call that is
    // already running. The registry turns either of them into its session, which the next checks
    // use.
    auto *request = requests.at(0).at(0).value<CoreSessionRequest *>();
    QVERIFY(request && !request->isEnded());
    CommunicationSession *asked = CoreSessionControl::signedIn()->session(outcome.mid(8).toInt());
    QCOMPARE(registry->sessionFor(request), asked);
    QCOMPARE(registry->sessionFor(requests.at(0).at(1).value<QObject *>())->sessionId(), running);
    QVERIFY(registry->sessionFor(requests.at(0).at(1).value<QObject *>())->asksCallQuestion());
    // The caller giving up ends the request unanswered.
    QVERIFY(CoreControl::endCall(asked->sessionId()));
    QVERIFY(request->isEnded());
    // Both counters are 0 or more, so the sum shows that ending the request was counted neither as
    // an acceptance nor as a rejection.
    QCOMPARE(request->acceptCount() + request->rejectCount(), 0);
    // Taking a request up answers its call and holds the running one.
    QCOMPARE(ProviderCommands::run("session-request", {"+1 555 0125"}, &outcome), QString());
    // The spy still holds the first request at index 0, so the second one is read at index 1.
    auto *taken = requests.at(1).at(0).value<CoreSessionRequest *>();
    // Accepting works on the request object alone. The two checks after it show what that does to
    // the calls: the new one is active and the running one is on hold.
    taken->accept();
    QCOMPARE(CoreSessionControl::signedIn()->session(outcome.mid(8).toInt())->call()->state(), Call::Active);
    QCOMPARE(CoreSessionControl::signedIn()->session(running)->call()->state(), Call::OnHold);

    // The session's chat notice and a change of its features.
    CommunicationSession *held = CoreSessionControl::signedIn()->session(running);
    QSignalSpy chatNotice(held, &CommunicationSession::chatNoticeRaised);
    QSignalSpy featuresChanged(held->features(), &CoreSessionFeatures::changed);
    QCOMPARE(ProviderCommands::run("session-notice", {QString::number(running)}), QString());
    QCOMPARE(ProviderCommands::run("session-features", {QString::number(running)}), QString());
    QCOMPARE(chatNotice.count(), 1);
    QCOMPARE(featuresChanged.count(), 1);
    // The notice holds for the whole session: a second one adds nothing.
    QCOMPARE(ProviderCommands::run("session-notice", {QString::number(running)}),
             QStringLiteral("the session's chat gave this notice already"));
    QCOMPARE(chatNotice.count(), 1);

    // The alert info comes with the call (a third one: the line takes
    // waiting calls, or the provider would turn it away as busy).
    QCOMPARE(ProviderCommands::run("service-set", {"call-waiting", "on"}), QString());
    QSignalSpy added(CoreSessionControl::signedIn(), &CoreSessionControl::sessionAdded);
    QCOMPARE(ProviderCommands::run("incoming-call-alert", {"+1 555 0124", "internal"}), QString());
    QCOMPARE(added.count(), 1);
    // The alert text has to be on the call by the time sessionAdded is raised, since a listener of
    // that signal may choose the ring by it. The spy gives the same session object that such a
    // listener would get.
    QCOMPARE(added.at(0).at(0).value<CommunicationSession *>()->call()->alertInfo(), QStringLiteral("internal"));

    QSignalSpy maintenance(events, &CoreSessionEvents::serviceNotice);
    QSignalSpy service(events->firstPart(), &CoreSessionEventPart::serviceNotice);
    QSignalSpy registryNotice(registry, &CoreSessionRegistry::notice);
    QCOMPARE(ProviderCommands::run("notice", {"maintenance"}), QString());
    QCOMPARE(ProviderCommands::run("notice", {"service"}), QString());
    QCOMPARE(ProviderCommands::run("notice", {"registry"}), QString());
    QCOMPARE(maintenance.count() + service.count() + registryNotice.count(), 3);
    // The sum of 3 alone would also fit one signal raised twice and another not at all. A product
    // of 1 is possible only when each of the three counts is 1.
    QCOMPARE(maintenance.count() * service.count() * registryNotice.count(), 1);

    QSignalSpy left(registry, &CoreSessionRegistry::partyLeft);
    QCOMPARE(ProviderCommands::run("left", {"c-2"}), QString());
    // The registry names the contact object itself. No call with c-2 is needed for that: it is
    // enough that the account knows the contact.
    QCOMPARE(left.at(0).at(0).value<QObject *>(), account()->contextHandle()->findContact("c-2"));

    QSignalSpy coreErrors(events, &CoreSessionEvents::coreError);
    QCOMPARE(ProviderCommands::run("core-error", {"403", "Calls abroad are barred"}), QString());
    QCOMPARE(coreErrors.at(0).at(0).toInt(), 403);
    QCOMPARE(coreErrors.at(0).at(1).toString(), QStringLiteral("Calls abroad are barred"));
    // error-notice goes to the second events object, unlike core-error above, which goes to the
    // first. A spy on the wrong one would stay empty.
    QSignalSpy codes(account()->secondSessionEvents(), &CoreSessionEvents::errorCode);
    QCOMPARE(ProviderCommands::run("error-notice", {"8"}), QString());
    QCOMPARE(codes.at(0).at(0).toInt(), 8);
    QSignalSpy limits(events, &CoreSessionEvents::limitNotice);
    QCOMPARE(ProviderCommands::run("limit-notice", {"1"}), QString());
    QCOMPARE(limits.at(0).at(0).toInt(), 1);
    // The debug text is raised on the first part of the events object and not on the object
    // itself, like the service notice above.
    QSignalSpy texts(events->firstPart(), &CoreSessionEventPart::debugText);
    QCOMPARE(ProviderCommands::run("debug-text", {"SIP 486"}), QString());
    QCOMPARE(texts.at(0).at(0).toString(), QStringLiteral("SIP 486"));
    QSignalSpy ring(events, &CoreSessionEvents::alternativeRingSwitched);
    QCOMPARE(ProviderCommands::run("ring-alternative", {"on"}), QString());
    QCOMPARE(ring.at(0).at(0).toBool(), true);
}

void TestProviderCommands::executiveCallRings()
{
    QVERIFY(signIn("[]"));
    QString outcome;
    QCOMPARE(ProviderCommands::run("executive-call", {"c-1"}, &outcome), QString());
    QCOMPARE(CoreControl::communicationSessionIds().size(), 1);
    const int id = CoreControl::communicationSessionIds().constFirst();
    QCOMPARE(outcome, QStringLiteral("session %1").arg(id));
    const CommunicationSession *executive = CoreSessionControl::signedIn()->session(id);
    // The call is still ringing here, so the executive mark has to be set from the start and not
    // only once the call is answered.
    QVERIFY(CoreCommunicationsManager::isAlerting(executive));
    QVERIFY(executive->call()->isExecutiveCall());
    // The next call is an ordinary one again.
    QCOMPARE(ProviderCommands::run("incoming-call", {"c-2"}, &outcome), QString());
    // The first call is still open; the newest session is the last in the list.
    const int next = CoreControl::communicationSessionIds().constLast();
    Call *call = CoreSessionControl::signedIn()->session(next)->call();
    // The mark belongs to one call. If the command left a setting behind, this ordinary call would
    // carry it too.
    QVERIFY(!call->isExecutiveCall());
    // A running call becomes the executive's, and the user's own again.
    QSignalSpy flags(call, &Call::executiveCallChanged);
    QCOMPARE(ProviderCommands::run("call-executive", {QString::number(next), "on"}), QString());
    QVERIFY(call->isExecutiveCall());
    QCOMPARE(ProviderCommands::run("call-executive", {QString::number(next), "off"}), QString());
    QVERIFY(!call->isExecutiveCall());
    // Two commands and two signals, one for each change of the flag.
    QCOMPARE(flags.count(), 2);
}

void TestProviderCommands::pendingEntriesComeAndGo()
{
    QVERIFY(signIn("[]"));
    CoreCallFeature *first = CoreCallFeature::firstOf(account());
    CoreCallFeature *second = CoreCallFeature::secondOf(account());
    // The two features are not alike: only the first has a gate. That is why entry-gate, tested at
    // the end, names no feature.
    QVERIFY(first && second && first->gate() && !second->gate());
    QSignalSpy added(second, &CoreCallFeature::entryAdded);

    QCOMPARE(ProviderCommands::run("entry-pending", {"second", "2", "off"}), QString());
    QCOMPARE(ProviderCommands::run("entry-pending", {"second", "7", "on"}), QString());
    QCOMPARE(added.count(), 2);
    // Each element is a counted reference, so this list keeps the entries alive for as long as it
    // holds them.
    QList<CountedRef<CoreEntry>> held = second->entries();
    QCOMPARE(held.size(), 2);
    // Each waits in the state of its kind.
    QCOMPARE(held.at(0)->state(), int(CoreEntry::NewState));
    // The last argument of the command decides this: "off" for the first entry and "on" for the
    // second.
    QVERIFY(!held.at(0)->allowsSecondOperation());
    QCOMPARE(held.at(1)->state(), int(CoreEntry::WaitingState));
    QVERIFY(held.at(1)->allowsSecondOperation());
    // The QPointers watch the entries without holding them and turn null when an entry is deleted,
    // which is what the checks after the drop look at.
    const QPointer<CoreEntry> oldest = held.at(0).get();
    const QPointer<CoreEntry> newest = held.at(1).get();
    // The counted references have to go before the drop. While they are held, the withdrawn entry
    // would live on and the check that it is gone would fail.
    held.clear();
    QVERIFY(first->entries().isEmpty());

    // An entry that is done with is no longer withdrawn: the next one is.
    oldest->runFirstOperation();
    QCOMPARE(ProviderCommands::run("entry-drop", {"second"}), QString());
    // The entry added later is the one that goes, although the command names only the feature: the
    // older one was finished by runFirstOperation() and is skipped.
    QVERIFY(!newest);
    QVERIFY(oldest);
    // The finished entry still exists, yet it does not count as waiting, so a second drop finds
    // nothing. The first feature had no entries at all.
    QVERIFY(ProviderCommands::run("entry-drop", {"second"}).contains("no entry waits"));
    QVERIFY(ProviderCommands::run("entry-drop", {"first"}).contains("no entry waits"));

    QCOMPARE(ProviderCommands::run("entry-gate", {"on"}), QString());
    QVERIFY(first->gate()->isOpen());
    QCOMPARE(ProviderCommands::run("entry-gate", {"off"}), QString());
    QVERIFY(!first->gate()->isOpen());
}

void TestProviderCommands::ringAndLocationsFromTheOtherSide()
{
    QVERIFY(signIn("[]"));
    // Without the services the commands say so.
    QVERIFY(ProviderCommands::run("ring-set", {"on"}).contains("no simultaneous ring"));
    QVERIFY(ProviderCommands::run("location-remove", {"+1 555 0166"}).contains("no remote locations"));

    ProviderCallServices data;
    data.services.insert(CallService::SimultaneousRing, CallService::State());
    data.services.insert(CallService::RemoteLocations, CallService::State());
    data.simultaneousRing.numbers.append({QStringLiteral("+1 555 0123"), false});
    RemoteLocation::Values home;
    home.number = QStringLiteral("+1 555 0166");
    data.remoteLocations.locations.append(home);
    CallServiceManager *services = account()->callServiceManager();
    // The manager takes over both services with one number each. The service objects are fetched
    // from the account only after this, since they are expected to exist from here on.
    services->load(data);
    SimultaneousRingService *ring = account()->simultaneousRingService();
    RemoteLocationService *locations = account()->remoteLocationService();
    QVERIFY(ring && locations);
    QSignalSpy updates(ring, &SimultaneousRingService::updated);

    QCOMPARE(ProviderCommands::run("ring-set", {"on"}), QString());
    QVERIFY(ring->isActive());
    QCOMPARE(ProviderCommands::run("ring-add", {"+1 555 0124"}), QString());
    QCOMPARE(ring->entryList().size(), 2);
    // Counted after two commands: switching the ring on and adding a number make one updated
    // signal between them.
    QCOMPARE(updates.count(), 1);
    // The same number written with brackets is recognised as the one added before, so numbers are
    // compared without regard to such signs.
    QVERIFY(ProviderCommands::run("ring-add", {"+1 (555) 0124"}).contains("already"));
    QCOMPARE(ProviderCommands::run("ring-remove", {"+1 555 0123"}), QString());
    QCOMPARE(ring->entryList().size(), 1);
    QCOMPARE(ring->entryList().first()->number(), QStringLiteral("+1 555 0124"));
    QVERIFY(ProviderCommands::run("ring-remove", {"+1 555 0199"}).contains("does not ring"));
    // The numbers run from +1 555 0210 to +1 555 0218. Together with the one left in the list that
    // makes 1 + 9 = 10, which is the limit, so the next addition is refused.
    for (int i = 0; i < 9; ++i)
        QCOMPARE(ProviderCommands::run("ring-add", {QStringLiteral("+1 555 02%1").arg(10 + i)}), QString());
    QVERIFY(ProviderCommands::run("ring-add", {"+1 555 0230"}).contains("ten numbers"));
    // The changes came from the provider's side. They are not requests of the user, and none may
    // be left waiting for an answer.
    QVERIFY(ring->requests().isEmpty());

    QCOMPARE(ProviderCommands::run("location-add", {"+1 555 0167", "Cabin"}), QString());
    QCOMPARE(locations->locationModel()->rowCount(), 2);
    // Searched without blanks although it was added with them; the location is found all the same.
    RemoteLocation *cabin = locations->findLocation(QStringLiteral("+15550167"));
    QVERIFY(cabin);
    QCOMPARE(cabin->description(), QStringLiteral("Cabin"));
    QVERIFY(cabin->isActive());
    // Adding the same number again is refused and leaves the first entry as it was, so the pointer
    // taken above can be used for the next command.
    QVERIFY(ProviderCommands::run("location-add", {"+1 555 0167", "Cabin"}).contains("already"));
    QCOMPARE(ProviderCommands::run("location-set", {"+1 555 0167", "off"}), QString());
    QVERIFY(!cabin->isActive());
    QCOMPARE(ProviderCommands::run("location-remove", {"+1 555 0166"}), QString());
    QCOMPARE(locations->locationModel()->rowCount(), 1);
    QVERIFY(ProviderCommands::run("location-set", {"+1 555 0166", "on"}).contains("no remote location"));
    QCOMPARE(locations->requestCount(), 0);

    // A number the provider refuses holds for both.
    QCOMPARE(ProviderCommands::run("service-refuse", {"+1 555 0188"}), QString());
    // With no delay the answer is due at once, but it still comes as a signal from the event loop.
    // The spy is therefore set up before the request, and wait() runs the loop.
    services->setAnswerDelayMs(0);
    QSignalSpy refused(locations, &RemoteLocationService::requestFailed);
    locations->addLocation(QStringLiteral("+1 555 0188"), true);
    QVERIFY(refused.wait());
    // The first argument of the signal is not looked at. The second is the reason, and it has to
    // be the provider's refusal and not some other failure.
    QCOMPARE(refused.first().at(1).toInt(), int(RemoteLocationService::ErrorRefused));
}

// The other side's part in a running session: its share's errors and the
// end of the user's own share, the user's own video, a meeting with its
// choice of how the user takes part, and the records of held calls while
// presentations are tracked.
void TestProviderCommands::sessionPartsReachTheSession()
{
    QVERIFY(signIn("[]"));
    CoreSessionControl *control = CoreSessionControl::signedIn();
    QString outcome;
    QCOMPARE(ProviderCommands::run("incoming-call", {"c-1"}, &outcome), QString());
    // Kept as text, since the commands take their session number as text, and turned into an int
    // only for the control.
    const QString id = outcome.mid(8);
    CommunicationSession *session = control->session(id.toInt());
    // The call is not answered yet. The three share commands name the missing share as the reason,
    // while presenting names the missing connection, so each command reports the condition it
    // needs itself.
    QCOMPARE(ProviderCommands::run("share-error", {id, "code", "500"}), QStringLiteral("the session has no share"));
    QCOMPARE(ProviderCommands::run("share-limit", {id, "90"}), QStringLiteral("the session has no share"));
    QCOMPARE(ProviderCommands::run("share-fixed-error", {id}), QStringLiteral("the session has no share"));
    QCOMPARE(ProviderCommands::run("presenting", {id, "on"}), QStringLiteral("the session is not connected"));
    QVERIFY(!session->share());
    QVERIFY(control->answerCall(id.toInt()));

    // The user's own share runs, then the provider ends it.
    QCOMPARE(ProviderCommands::run("presenting", {id, "off"}), QStringLiteral("you present nothing in the session"));
    QCOMPARE(ProviderCommands::run("presenting", {id, "on"}), QString());
    // The share exists only from here on and is fetched again after each change that makes a new
    // one. The pointer must not be taken for the session's share once presenting has ended.
    ShareBase *share = session->share();
    QVERIFY(share);
    QCOMPARE(share->state(), int(ShareBase::OwnShareRunningState));
    QCOMPARE(ProviderCommands::run("presenting", {id, "on"}), QStringLiteral("you present in the session already"));
    QSignalSpy ended(share, &ShareBase::presentingEnded);
    QCOMPARE(ProviderCommands::run("presenting", {id, "off"}), QString());
    QCOMPARE(ended.count(), 1);
    // The share goes back to idle and the session lets go of it. Both are checked, because a
    // listener may hold the share while another asks the session.
    QCOMPARE(share->state(), int(ShareBase::IdleState));
    QVERIFY(!session->share());
    // Another's share is no share of the user's; its errors, by their kind.
    QCOMPARE(ProviderCommands::run("share-start", {id}), QString());
    // A new share, begun by the other side. The variable is set again because the earlier one
    // belonged to the user and has left the session.
    share = session->share();
    QCOMPARE(ProviderCommands::run("presenting", {id, "on"}), QStringLiteral("someone else shares in the session"));
    QCOMPARE(ProviderCommands::run("presenting", {id, "off"}), QStringLiteral("you present nothing in the session"));
    QSignalSpy errors(share, &ShareBase::errorReported);
    QCOMPARE(ProviderCommands::run("share-error", {id, "participants", "12"}), QString());
    // The number comes first and the kind second: "participants" is reported as 2.
    QCOMPARE(errors.at(0), (QVariantList{12, 2}));
    QSignalSpy limits(share, &ShareBase::timeLimitReached);
    QVERIFY(!share->hasTimeLimit());
    QCOMPARE(ProviderCommands::run("share-limit", {id, "90"}), QString());
    QVERIFY(share->hasTimeLimit());
    QCOMPARE(limits.at(0).at(0).toUInt(), 90u);
    QSignalSpy fixedErrors(share, &ShareBase::fixedErrorReported);
    QCOMPARE(ProviderCommands::run("share-fixed-error", {id}), QString());
    QCOMPARE(fixedErrors.count(), 1);
    // The sharing side pauses and resumes; its share changes its class.
    QVERIFY(qobject_cast<ScreenShare *>(share));
    QCOMPARE(ProviderCommands::run("share-pause", {id, "on"}), QString());
    QVERIFY(share->isPaused());
    // Paused by the other side, the share cannot be resumed by the user. Only the command that
    // stands for the sharing side ends the pause.
    QVERIFY(!share->isResumable());
    QCOMPARE(ProviderCommands::run("share-pause", {id, "off"}), QString());
    QVERIFY(!share->isPaused());
    QCOMPARE(ProviderCommands::run("share-class", {id, "meeting"}), QString());
    // The share is read from the session again, as a change of class means another object type.
    // The old pointer is not used after this command.
    QVERIFY(qobject_cast<MeetingShare *>(session->share()));
    QCOMPARE(ProviderCommands::run("share-class", {id, "screen"}), QString());
    QVERIFY(qobject_cast<ScreenShare *>(session->share()));
    // A meeting offered for the calls, by its title, and taken back.
    CoreMeetingTransfer *meetings = qobject_cast<CoreAccount *>(control->parent())->meetingTransfer();
    QCOMPARE(ProviderCommands::run("meeting-offer", {"Weekly sync"}), QString());
    // The offer is found by the address of the party in the running call. The result is a plain
    // QObject, so its title is read as a property by name.
    QObject *offer = meetings->meetingFor(session->call()->remoteAddress());
    QVERIFY(offer);
    QCOMPARE(offer->property("title").toString(), QStringLiteral("Weekly sync"));
    QCOMPARE(ProviderCommands::run("meeting-offer-end", {}), QString());
    // The same look-up gives null once the offer has been taken back.
    QVERIFY(!meetings->meetingFor(session->call()->remoteAddress()));
    // The session's own notices and error codes.
    QSignalSpy notices(session, &CommunicationSession::noticeReceived);
    QCOMPARE(ProviderCommands::run("owner-ended", {id, "on"}), QString());
    QVERIFY(session->endedByOwner());
    QCOMPARE(ProviderCommands::run("user-notice", {id, "1", "Time is up"}), QString());
    // The notice arrives with its kind as a number and its text unchanged.
    QCOMPARE(notices.at(0), (QVariantList{1, QStringLiteral("Time is up")}));
    QCOMPARE(ProviderCommands::run("owner-ended", {id, "off"}), QString());
    QVERIFY(!session->endedByOwner());
    QSignalSpy coreErrors(session, &CommunicationSession::coreErrorReported);
    QCOMPARE(ProviderCommands::run("session-error", {id, "503"}), QString());
    QCOMPARE(coreErrors.at(0).at(0).toInt(), 503);
    // Content held for the session, how far the user attends to it
    // elsewhere, and the tie of its party.
    QSignalSpy held(session->shareHolder(), &CoreShareHolder::changed);
    QCOMPARE(ProviderCommands::run("held-content", {id, "on"}), QString());
    QVERIFY(session->shareHolder()->isReady());
    QCOMPARE(ProviderCommands::run("held-content", {id, "off"}), QString());
    QVERIFY(!session->shareHolder()->isReady());
    QCOMPARE(held.count(), 2);
    // Level 4 is refused by run(), and the check after it shows that the refusal left the session
    // without attention even at level 1.
    QCOMPARE(ProviderCommands::run("session-attention", {id, "4"}), QStringLiteral("the level is none of 0 to 3"));
    QVERIFY(!session->hasAttention(1));
    QCOMPARE(ProviderCommands::run("session-attention", {id, "3"}), QString());
    QVERIFY(session->hasAttention(3));
    Contact *party = session->contact();
    // A contact has no link object until the first contact-link command makes one.
    QVERIFY(party && !party->link());
    QCOMPARE(ProviderCommands::run("contact-link", {"c-1", "on"}), QString());
    QVERIFY(party->link() && party->link()->isReady());
    QCOMPARE(party->link()->closedState(), 0);
    QCOMPARE(ProviderCommands::run("contact-link", {"c-1", "off"}), QString());
    // After "off" the link object is still there, but it is not ready and its closed state is no
    // longer 0. Code that looks only for the object would take the tie for open.
    QVERIFY(!party->link()->isReady());
    QVERIFY(party->link()->closedState() != 0);

    QCOMPARE(ProviderCommands::run("room-options", {"on"}), QString());
    QVERIFY(account()->choiceService()->hasRoomOptions());
    QCOMPARE(ProviderCommands::run("room-options", {"off"}), QString());
    QVERIFY(!account()->choiceService()->hasRoomOptions());

    QCOMPARE(ProviderCommands::run("open-room", {"off"}), QString());
    QVERIFY(!account()->roomState()->isOffered());
    QCOMPARE(ProviderCommands::run("open-room", {"on"}), QString());
    QVERIFY(account()->roomState()->isOffered());
    CoreRoomService *room = account()->roomService();
    QCOMPARE(ProviderCommands::run("room-activity", {"starting"}), QString());
    // Starting and in use are two flags set by one word. Each step checks both, so a flag left
    // over from the word before would be found; "free" has to clear the two of them.
    QVERIFY(room->isStarting() && !room->isInUse());
    QCOMPARE(ProviderCommands::run("room-activity", {"in-use"}), QString());
    QVERIFY(!room->isStarting() && room->isInUse());
    QCOMPARE(ProviderCommands::run("room-activity", {"free"}), QString());
    QVERIFY(!room->isStarting() && !room->isInUse());
    QCOMPARE(ProviderCommands::run("call-requests", {"on"}), QString());
    QVERIFY(account()->callRequestService()->isOffered());
    QCOMPARE(ProviderCommands::run("call-requests", {"off"}), QString());
    QVERIFY(!account()->callRequestService()->isOffered());

    QCOMPARE(ProviderCommands::run("service-home", {"on"}), QString());
    QVERIFY(CoreNavigation::serviceHomeAvailable());
    QCOMPARE(ProviderCommands::run("service-home", {"off"}), QString());
    QVERIFY(!CoreNavigation::serviceHomeAvailable());
    QSignalSpy video(session->call(), &Call::ownVideoStoppedChanged);
    QCOMPARE(ProviderCommands::run("own-video", {id, "off"}), QString());
    QVERIFY(session->call()->isOwnVideoStopped());
    QCOMPARE(ProviderCommands::run("own-video", {id, "on"}), QString());
    QVERIFY(!session->call()->isOwnVideoStopped());
    QCOMPARE(video.count(), 2);
    // The call is no meeting, and the three meeting commands are refused with the reason that fits
    // each of them. The check below makes sure that the organiser was not set on the way.
    QCOMPARE(ProviderCommands::run("meeting-method", {id, "computer"}),
             QStringLiteral("the session has no participants"));
    QCOMPARE(ProviderCommands::run("meeting-organiser", {id, "c-2"}), QStringLiteral("the session is no meeting"));
    QCOMPARE(ProviderCommands::run("meeting-join", {id, "c-2"}), QStringLiteral("the session is no meeting"));
    QVERIFY(!session->organiser());

    // A meeting the user runs goes on without them, and says how they take
    // part; a guest does not run it.
    for (const QString role : {"owner", "guest"}) {
        QCOMPARE(ProviderCommands::run("meeting", {role}, &outcome), QString());
        CommunicationSession *meeting = control->session(outcome.mid(8).toInt());
        QVERIFY(meeting && meeting->liveMeetingSession());
        QVERIFY(meeting->hasActivePart());
        // The one difference between the roles that this loop expects; the other checks hold for
        // the owner and the guest alike.
        QCOMPARE(meeting->controlsParticipants(), role == QLatin1String("owner"));
        QSignalSpy choices(meeting->participantsSource(), &CoreParticipantsSource::choiceMade);
        QCOMPARE(ProviderCommands::run("meeting-method", {outcome.mid(8), "room-system"}), QString());
        // The word "room-system" arrives as 4, and only the listener of the participants' source
        // hears of it.
        QCOMPARE(choices.at(0).at(0).toInt(), 4);
        // Its people are its participants; without a conference control the
        // provider refuses requests about one participant at a time.
        CoreParticipantsSource *people = meeting->participantsSource();
        QCOMPARE(people->rowCount(), 4);
        QVERIFY(!people->controlObject());
        // A meeting without a conference control can still refuse requests about a single
        // participant, such as "dismiss". "lock" concerns the whole conference and needs the
        // control that is missing here.
        QCOMPARE(ProviderCommands::run("participant-refuse", {outcome.mid(8), "dismiss"}), QString());
        QCOMPARE(ProviderCommands::run("participant-refuse", {outcome.mid(8), "lock"}),
                 QStringLiteral("the conference has no control"));
        QSignalSpy answers(people->participantController(), &CoreParticipantController::answered);
        // The controller sends the request for the last participant. The armed refusal answers it
        // with false, and the row count after it is still 4.
        people->participantController()->drop(people->participants().constLast()->participantId());
        QVERIFY(answers.wait());
        QCOMPARE(answers.at(0).at(1).toBool(), false);
        QCOMPARE(people->rowCount(), 4);
        // The core names the meeting's organiser among the contacts.
        QVERIFY(meeting->isLiveMeeting());
        QSignalSpy organisers(meeting, &CommunicationSession::organiserChanged);
        QCOMPARE(ProviderCommands::run("meeting-organiser", {outcome.mid(8), "c-2"}), QString());
        QCOMPARE(organisers.count(), 1);
        QCOMPARE(meeting->organiser(), account()->contextHandle()->findContact(QStringLiteral("c-2")));
        // A contact joins as a participant of its own, once; leaving takes
        // them out again. A meeting has no call to be an executive's.
        QCOMPARE(ProviderCommands::run("meeting-join", {outcome.mid(8), "c-1"}), QString());
        QCOMPARE(people->rowCount(), 5);
        // The participant who joined is tied to the same contact object that the account knows, so
        // names and presence come from one place.
        QCOMPARE(people->participants().constLast()->contact(),
                 account()->contextHandle()->findContact(QStringLiteral("c-1")));
        QCOMPARE(ProviderCommands::run("meeting-join", {outcome.mid(8), "c-1"}),
                 QStringLiteral("the contact takes part in the meeting already"));
        // The display name from the provider file is enough to pick the participant; the command
        // was given the contact's id when it joined.
        QCOMPARE(ProviderCommands::run("participant-leave", {outcome.mid(8), "Ana"}), QString());
        QCOMPARE(people->rowCount(), 4);
        QCOMPARE(ProviderCommands::run("call-executive", {outcome.mid(8), "on"}),
                 QStringLiteral("the session has no call"));
    }

    // A held call waits for its record; the record places it.
    CorePresentationTracker *tracker = CorePresentationTracker::of(account());
    QCOMPARE(ProviderCommands::run("presentations", {"on"}), QString());
    QVERIFY(tracker->isActive() && tracker->client());
    // This call began before presentations were tracked, so it has no record even now.
    QCOMPARE(ProviderCommands::run("record-show", {id, "tab"}), QStringLiteral("the session has no record"));
    QSignalSpy windowRequests(control, &CoreSessionControl::sessionWindowRequested);
    QCOMPARE(ProviderCommands::run("held-call", {"c-2"}, &outcome), QString());
    // The core asks for no window: the record shows the call.
    QCOMPARE(windowRequests.count(), 0);
    CoreSessionRecord *record = control->session(outcome.mid(8).toInt())->record();
    // The record holds back the window and does not show the call yet. That is the state a held
    // call stays in until a record-show command says where it belongs.
    QVERIFY(record && record->holdsUi() && !record->presents());
    QSignalSpy modes(record, &CoreSessionRecord::showModeChanged);
    QCOMPARE(ProviderCommands::run("record-show", {outcome.mid(8), "window"}), QString());
    // The second argument is the new mode: the word "window" arrives as 5.
    QCOMPARE(modes.at(0).at(1).toInt(), 5);
    QSignalSpy closeRequests(record, &CoreSessionRecord::closeRequested);
    QCOMPARE(ProviderCommands::run("record-close", {outcome.mid(8)}), QString());
    // The command only asks for the record to be closed. What is tested is the request, and
    // whoever shows the record has to act on it.
    QCOMPARE(closeRequests.count(), 1);
    QCOMPARE(ProviderCommands::run("record-close", {id}), QStringLiteral("the session has no record"));
    // The next call comes without a record again.
    QVERIFY(!control->session(CoreControl::startCall(QStringLiteral("c-2"), false))->record());
    QCOMPARE(ProviderCommands::run("presentations", {"off"}), QString());
    QVERIFY(!tracker->isActive() && !tracker->client());
}

void TestProviderCommands::commandsReachTheAccount()
{
    // Unlike most tests this one keeps the session object, because the error command further down
    // is reported by the session and not by the account.
    CoreSession *core = signIn("[]");
    QVERIFY(core);
    const int chats = chatCount();
    QCOMPARE(ProviderCommands::run("chat", {"c-2", "Are you free at 3?"}), QString());
    QCOMPARE(chatCount(), chats + 1);
    QCOMPARE(account()->timelineData()->entries().constLast()->text(), QStringLiteral("Are you free at 3?"));
    // ... and the contact's chat, made for it.
    const ChatConversation *conversation = account()->chats()->conversation("c-2");
    QVERIFY(conversation && conversation->lastMessage());
    QCOMPARE(conversation->lastMessage()->text, QStringLiteral("Are you free at 3?"));
    QCOMPARE(conversation->lastMessage()->senderId, QStringLiteral("c-2"));
    // ... and the contact's chat session, which announces the message.
    QCOMPARE(CoreControl::communicationSessionIds().size(), 1);
    // One chat session for the contact; the second message below has to find it again, so the list
    // must still hold just this number.
    const int chatId = CoreControl::communicationSessionIds().constFirst();
    const CommunicationSession *chatSession = CoreSessionControl::signedIn()->session(chatId);
    // A chat session has no call, so code that handles sessions must be ready for call() to be
    // null.
    QVERIFY(chatSession->isChatActive() && !chatSession->call());
    QCOMPARE(chatSession->chatNotificationText(), QStringLiteral("Are you free at 3?"));
    QCOMPARE(ProviderCommands::run("chat", {"c-2", "Or at 4?"}), QString());
    QCOMPARE(CoreControl::communicationSessionIds(), QList<int>{chatId});
    QCOMPARE(chatSession->chatNotificationText(), QStringLiteral("Or at 4?"));
    // Ended so that the session list is empty again: the incoming call further down expects to be
    // the only one in it.
    QVERIFY(CoreControl::endCommunicationSession(chatId));

    // A room invitation reaches the account's requests.
    QSignalSpy invitations(account()->userRequests(), &CoreUserRequests::roomInvitationReceived);
    QCOMPARE(ProviderCommands::run("room-invite", {"c-1"}), QString());
    QCOMPARE(invitations.count(), 1);
    QCOMPARE(invitations.at(0).at(0).value<QObject *>(), account()->contextHandle()->findContact("c-1"));

    // The contact takes its two messages back, newest first, then leaves
    // its chat; each only once.
    QCOMPARE(ProviderCommands::run("chat-withdraw", {"c-2"}), QString());
    // The message stays in the conversation and is marked as withdrawn. The next withdrawal passes
    // over it to the one before, and the third finds none left.
    QVERIFY(conversation->lastMessage()->withdrawn);
    QCOMPARE(ProviderCommands::run("chat-withdraw", {"c-2"}), QString());
    QCOMPARE(ProviderCommands::run("chat-withdraw", {"c-2"}), QStringLiteral("the contact has no message to take back"));
    QSignalSpy removed(conversation, &ChatConversation::memberRemoved);
    QCOMPARE(ProviderCommands::run("chat-leave", {"c-2"}), QString());
    QCOMPARE(removed.count(), 1);
    // The second argument tells why the member went; here it must be the reason for leaving
    // without being removed by someone else.
    QCOMPARE(removed.at(0).at(1).toInt(), int(ChatConversation::LeftOnTheirOwn));
    QCOMPARE(ProviderCommands::run("chat-leave", {"c-2"}), QStringLiteral("the contact is no member of its chat"));
    // The provider deletes the chat: it goes, once.
    QPointer<ChatConversation> deleted(const_cast<ChatConversation *>(conversation));
    QCOMPARE(ProviderCommands::run("chat-delete", {"c-2"}), QString());
    QVERIFY(!account()->chats()->conversation("c-2"));
    QTRY_VERIFY(!deleted);
    QCOMPARE(ProviderCommands::run("chat-delete", {"c-2"}), QStringLiteral("the contact has no chat"));

    QCOMPARE(ProviderCommands::run("presence", {"c-1", "busy"}), QString());
    QCOMPARE(account()->contextHandle()->findContact("c-1")->presenceState(), int(PresenceState::Busy));

    auto *requests = qobject_cast<CorePresenceRequestModel *>(account()->listModel(CorePresenceRequestModel::ModelId));
    const int asked = requests->rowCount();
    QCOMPARE(ProviderCommands::run("request", {"Ana Ruiz", "ana@example.org"}), QString());
    QCOMPARE(requests->rowCount(), asked + 1);

    // An extension joins the core's list; the integration fails where told.
    CoreExtensionList *extensions = CoreExtensionList::instance();
    const int listed = extensions->rowCount();
    QCOMPARE(ProviderCommands::run("extension", {"Team board"}), QString());
    QCOMPARE(extensions->rowCount(), listed + 1);
    // Rows count from 0, so the row count from before the command is the index of the new last
    // row.
    auto *extension = qobject_cast<CoreExtension *>(
        extensions->data(extensions->index(listed, 0), CoreExtensionList::ExtensionRole).value<QObject *>());
    QVERIFY(extension);
    QCOMPARE(extension->name(), QStringLiteral("Team board"));
    CoreMailIntegration *integration = CoreMailIntegration::of(account());
    QCOMPARE(ProviderCommands::run("integration-fault", {"prepare"}), QString());
    integration->prepare();
    // The fault hits at the step it names. "prepare" keeps the integration from getting ready;
    // "enable", set next, lets it get ready and then makes enable() fail.
    QVERIFY(!integration->isReady());
    QCOMPARE(ProviderCommands::run("integration-fault", {"enable"}), QString());
    integration->prepare();
    QVERIFY(integration->isReady());
    QVERIFY(!integration->enable(true));
    QCOMPARE(ProviderCommands::run("integration-fault", {"none"}), QString());
    // Prepared again after the fault is cleared, so that enable() starts from a ready state and
    // its success depends on the missing fault alone.
    integration->prepare();
    QVERIFY(integration->enable(true));

    QSignalSpy errors(core, &CoreSession::errorOccurred);
    QCOMPARE(ProviderCommands::run("error", {"8"}), QString());
    QCOMPARE(errors.count(), 1);
    // The error code is the third argument of the session's signal.
    QCOMPARE(errors.at(0).at(2).toInt(), 8);

    QCOMPARE(ProviderCommands::run("line", {"c-1", "ringing"}), QString());
    QCOMPARE(account()->contextHandle()->findContact("c-1")->lineState(), int(Contact::LineRinging));
    QCOMPARE(ProviderCommands::run("line", {"c-1", "busy"}), QString());
    QCOMPARE(account()->contextHandle()->findContact("c-1")->lineState(), int(Contact::LineBusy));
    QCOMPARE(ProviderCommands::run("line", {"c-1", "calling"}), QString());
    // The words of the command are not the names of the states: "calling" sets the line to
    // outgoing.
    QCOMPARE(account()->contextHandle()->findContact("c-1")->lineState(), int(Contact::LineOutgoing));
    QCOMPARE(ProviderCommands::run("line", {"c-1", "idle"}), QString());
    QCOMPARE(account()->contextHandle()->findContact("c-1")->lineState(), int(Contact::LineIdle));

    // Counts all entries of the history in spite of its name. The voice mail must add exactly one.
    const int voiceMails = account()->timelineData()->entries().size();
    QCOMPARE(ProviderCommands::run("voicemail", {"+1 555 0142"}), QString());
    QCOMPARE(account()->timelineData()->entries().size(), voiceMails + 1);

    QCOMPARE(ProviderCommands::run("incoming-call", {"c-1"}), QString());
    // Exactly one session, which also shows that the chat session ended above has not come back.
    QCOMPARE(CoreControl::communicationSessionIds().size(), 1);
    const int id = CoreControl::communicationSessionIds().constFirst();
    CommunicationSession *session = CoreSessionControl::signedIn()->session(id);
    QVERIFY(CoreCommunicationsManager::isAlerting(session));
    // A share needs a call in progress, and the other side shows a screen.
    QCOMPARE(ProviderCommands::run("share-start", {QString::number(id)}),
             QStringLiteral("the session is not connected"));
    QVERIFY(!session->share());
    QVERIFY(CoreSessionControl::signedIn()->answerCall(id));
    QCOMPARE(ProviderCommands::run("recording", {QString::number(id), "on"}), QString());
    // Recording, holding and caller information need a call that is answered, so this part has to
    // stay below answerCall().
    QCOMPARE(session->call()->recordingState(), Call::Recording);
    QCOMPARE(ProviderCommands::run("recording", {QString::number(id), "off"}), QString());
    QCOMPARE(session->call()->recordingState(), Call::NotRecording);
    // The other side holds and resumes; a resume without its hold is refused.
    QCOMPARE(ProviderCommands::run("remote-hold", {QString::number(id), "off"}),
             QStringLiteral("the other side does not hold the call"));
    QCOMPARE(ProviderCommands::run("remote-hold", {QString::number(id), "on"}), QString());
    QCOMPARE(session->call()->state(), Call::RemoteHold);
    // The call and its session have states of their own: the call tells that the other side holds
    // it, the session just that it is held. Both have to return on the resume.
    QCOMPARE(session->state(), int(CommunicationSession::Held));
    QCOMPARE(ProviderCommands::run("remote-hold", {QString::number(id), "off"}), QString());
    QCOMPARE(session->call()->state(), Call::Active);
    QCOMPARE(session->state(), int(CommunicationSession::Connected));
    QCOMPARE(ProviderCommands::run("caller-info", {QString::number(id), " https://crm.example.test/c-1 "}), QString());
    // The blanks around the address in the command are cut off before it is stored.
    QCOMPARE(session->call()->remotePartyInfo()->infoAddress(), QStringLiteral("https://crm.example.test/c-1"));
    QCOMPARE(ProviderCommands::run("web-pop", {QString::number(id), "+1 555 0100"}), QString());
    QCOMPARE(CoreWebPopSource::of(session)->data(), QStringLiteral("+1 555 0100"));
    QCOMPARE(ProviderCommands::run("share-start", {QString::number(id)}), QString());
    QVERIFY(session->share());
    // The other side's share comes with a size of its own, so whoever draws it does not have to
    // cope with an empty picture.
    QVERIFY(!session->share()->contentSize().isEmpty());
    QCOMPARE(ProviderCommands::run("share-stop", {QString::number(id)}), QString());
    QVERIFY(!session->share());

    // The other side starts a chat in the call: the session reports its
    // content before and after, asking for the user's attention.
    QSignalSpy content(session, &CommunicationSession::contentChanged);
    QCOMPARE(ProviderCommands::run("session-chat", {QString::number(id)}), QString());
    QCOMPARE(content.count(), 1);
    QCOMPARE(content.at(0).at(1).toInt(), int(CommunicationSession::CallContent));
    // The contents are bits that add up: the session had the call and now has the call and the
    // chat. The signal gives the value before, the value after and whether the user's attention is
    // asked for.
    QCOMPARE(content.at(0).at(2).toInt(), CommunicationSession::CallContent | CommunicationSession::ChatContent);
    QVERIFY(content.at(0).at(3).toBool());
    QCOMPARE(ProviderCommands::run("session-chat", {QString::number(id)}),
             QStringLiteral("the session has a chat already"));
    QCOMPARE(content.count(), 1);

    // The provider asks to show the chat beside the call, then to hide it.
    QSignalSpy chatPane(CoreSessionControl::signedIn(), &CoreSessionControl::sessionChatRequested);
    QCOMPARE(ProviderCommands::run("chat-pane", {QString::number(id), QStringLiteral("on")}), QString());
    QCOMPARE(ProviderCommands::run("chat-pane", {QString::number(id), QStringLiteral("off")}), QString());
    QCOMPARE(chatPane.count(), 2);
    // The request for the chat pane is raised by the control with the session as its first
    // argument, so one listener can serve all sessions.
    QCOMPARE(chatPane.at(0).at(0).value<CommunicationSession *>(), session);
    QCOMPARE(chatPane.at(0).at(1).toBool(), true);
    QCOMPARE(chatPane.at(1).at(1).toBool(), false);

    // The provider opens the party's contact card, then closes it.
    QSignalSpy card(session, &CommunicationSession::contactCardRequested);
    QCOMPARE(ProviderCommands::run("contact-card", {QString::number(id), QStringLiteral("on")}), QString());
    QCOMPARE(ProviderCommands::run("contact-card", {QString::number(id), QStringLiteral("off")}), QString());
    QCOMPARE(card.count(), 2);
    QCOMPARE(card.at(0).at(0).toInt(), 1);
    QCOMPARE(card.at(1).at(0).toInt(), 0);

    // A guest asks to join and gives up; a second give-up finds nobody.
    QSignalSpy guests(session, &CommunicationSession::guestRequested);
    QSignalSpy guestsGone(session, &CommunicationSession::guestRequestClosed);
    QString outcome;
    QCOMPARE(ProviderCommands::run("guest", {QString::number(id)}, &outcome), QString());
    QVERIFY(outcome.startsWith("guest request "));
    QCOMPARE(guests.count(), 1);
    QCOMPARE(session->openGuestRequests().size(), 1);
    QCOMPARE(ProviderCommands::run("guest-leave", {QString::number(id)}), QString());
    QCOMPARE(guestsGone.count(), 1);
    // The key given when the guest asked is the key of the closing, which is how a prompt for one
    // of several guests can be taken away again.
    QCOMPARE(guestsGone.at(0).at(1).value<CoreKey>(), guests.at(0).at(1).value<CoreKey>());
    QCOMPARE(ProviderCommands::run("guest-leave", {QString::number(id)}),
             QStringLiteral("no guest waits in the session"));

    // A contact gets another name; the name is outside text, kept plain.
    Contact *ben = account()->contextHandle()->findContact(QStringLiteral("c-2"));
    QVERIFY(ben);
    QSignalSpy renamed(ben, &Contact::valueChanged);
    QCOMPARE(ProviderCommands::run("rename-contact", {"c-2", "Ben Okoro"}), QString());
    QCOMPARE(ben->displayName(), QStringLiteral("Ben Okoro"));
    QCOMPARE(renamed.count(), 1);
    // It joins a contact group and leaves it again.
    QCOMPARE(ProviderCommands::run("join-group", {"c-2", "4"}), QString());
    // The contact stores the group's number alone. The groups themselves are kept in the list
    // tested below.
    QCOMPARE(ben->groupIds(), QList<int>{4});
    QCOMPARE(ProviderCommands::run("leave-group", {"c-2", "4"}), QString());
    QVERIFY(ben->groupIds().isEmpty());
    // The groups themselves come, change their names and places, and go.
    CoreGroupList *groups = CoreGroupList::forContext(account()->contextHandle());
    const int groupCount = groups->groups().size();
    QCOMPARE(ProviderCommands::run("group-add", {"77", "Night shift"}), QString());
    QCOMPARE(groups->groups().size(), groupCount + 1);
    // A new group is added at the end. The pointer follows the entry through the rename and the
    // move, and as a QPointer it turns null by itself should the entry be deleted.
    QPointer<CoreGroupEntry> night = groups->groups().last();
    QCOMPARE(night->id(), 77);
    // The id is taken, so the group is refused even under another name. The same command form
    // fails once more below, after the group has been removed.
    QVERIFY(!ProviderCommands::run("group-add", {"77", "Again"}).isEmpty());
    QCOMPARE(ProviderCommands::run("group-rename", {"77", "Late shift"}), QString());
    QCOMPARE(night->name(), QStringLiteral("Late shift"));
    QCOMPARE(ProviderCommands::run("group-move", {"77", "0"}), QString());
    // Places count from 0, so a move to 0 puts the group at the head of the list. The same object
    // is found there, not a copy.
    QCOMPARE(groups->groups().first(), night.data());
    QCOMPARE(ProviderCommands::run("group-remove", {"77"}), QString());
    QCOMPARE(groups->groups().size(), groupCount);
    QVERIFY(!ProviderCommands::run("group-rename", {"77", "Gone"}).isEmpty());

    // Taskbar alerts wait while the account says so.
    QSignalSpy attention(account()->attentionState(), &CoreAttentionState::changed);
    QCOMPARE(ProviderCommands::run("attention", {"on"}), QString());
    QVERIFY(account()->attentionState()->holdsAlerts());
    QCOMPARE(ProviderCommands::run("attention", {"off"}), QString());
    QVERIFY(!account()->attentionState()->holdsAlerts());
    QCOMPARE(attention.count(), 2);
    QCOMPARE(ProviderCommands::run("end-call", {QString::number(id)}), QString());
    // The call was the last open session. The video call after it therefore has to be the only one
    // in the list.
    QVERIFY(CoreControl::communicationSessionIds().isEmpty());
    QCOMPARE(ProviderCommands::run("video-call", {"+1 555 0100"}), QString());
    QCOMPARE(CoreControl::communicationSessionIds().size(), 1);

    // A service goes down and comes back; the account reports both.
    QSignalSpy services(account(), &CoreAccount::serviceStateChanged);
    QCOMPARE(ProviderCommands::run("service", {"signalling", "down"}), QString());
    QCOMPARE(account()->servicePart(CoreAccount::SignallingService)->state(), int(CoreStatePart::Stopped));
    QCOMPARE(ProviderCommands::run("service", {"signalling", "up"}), QString());
    QCOMPARE(account()->servicePart(CoreAccount::SignallingService)->state(), int(CoreStatePart::Ready));
    // One signal for each of the two changes. The first carries the service's type as its first
    // argument and the new state as its third, and the type is a constant apart from the one that
    // picks the part.
    QCOMPARE(services.count(), 2);
    QCOMPARE(services.at(0).at(0).toInt(), CoreAccount::SignallingServiceType);
    QCOMPARE(services.at(0).at(2).toInt(), int(CoreStatePart::Stopped));

    // The banner's states come and go.
    CoreErrorStatus *status = account()->errorStatus();
    QCOMPARE(ProviderCommands::run("banner", {"undelivered", "on"}), QString());
    QVERIFY(status->hasUndeliveredMessages());
    QCOMPARE(ProviderCommands::run("banner", {"undelivered", "off"}), QString());
    QVERIFY(!status->hasUndeliveredMessages());
    QCOMPARE(ProviderCommands::run("banner", {"forwarding", "on"}), QString());
    QVERIFY(status->callForwarding()->value());

    // The call services: the other side switches one, refuses a number and
    // stops answering.
    CallServiceManager *callServices = account()->callServiceManager();
    QCOMPARE(ProviderCommands::run("service-set", {"do-not-disturb", "on"}), QString());
    QVERIFY(callServices->service(CallService::DoNotDisturb)->isActive());
    // The switch came from the provider, so it must not appear among the user's requests for this
    // service.
    QVERIFY(callServices->requests(CallService::DoNotDisturb).isEmpty());
    QCOMPARE(ProviderCommands::run("service-refuse", {"+1 900 555 0199"}), QString());
    // The number is written with other blanks than in the refusal and still matches. judge() is
    // asked directly, so no request is sent and no service changes.
    QCOMPARE(callServices->judge(CallService::ForwardAlways, {false, "+1900 5550199", -1, {}}, nullptr),
             int(CallService::ErrorRefused));
    QCOMPARE(ProviderCommands::run("service-answers", {"off"}), QString());
    QVERIFY(!callServices->isAnswering());
    QCOMPARE(ProviderCommands::run("service-answers", {"on"}), QString());
    QVERIFY(callServices->isAnswering());
    // The provider locks the call settings and unlocks them.
    QCOMPARE(ProviderCommands::run("call-settings-lock", {"on"}), QString());
    QVERIFY(callServices->isCallSettingsLocked());
    QCOMPARE(ProviderCommands::run("call-settings-lock", {"off"}), QString());
    QVERIFY(!callServices->isCallSettingsLocked());
    // Voice mail: the other side turns it off and on, and stops answering.
    VoiceMailService *voiceMail = account()->voiceMailService();
    QCOMPARE(ProviderCommands::run("voicemail-set", {"off"}), QString());
    QVERIFY(!voiceMail->isEnabled());
    QCOMPARE(ProviderCommands::run("voicemail-set", {"on"}), QString());
    QVERIFY(voiceMail->isEnabled());
    QCOMPARE(voiceMail->requestCount(), 0);
    QCOMPARE(ProviderCommands::run("voicemail-answers", {"off"}), QString());
    QVERIFY(!voiceMail->isAnswering());
    QCOMPARE(ProviderCommands::run("voicemail-answers", {"on"}), QString());
    QVERIFY(voiceMail->isAnswering());
    // Forwarding by presence: the other side changes a rule, and stops
    // answering; a presence without a rule is refused.
    PresenceRuleStore *forwarding = PresenceRuleStore::forAccount(account());
    QCOMPARE(ProviderCommands::run("forwarding-rule", {"away", "+1 555 0177"}), QString());
    // The rule of "away" is looked up by 7 in the store. The command puts the mode and the number
    // in one step, and "off" further down changes the mode of the same rule.
    QCOMPARE(forwarding->rule(7)->mode, int(PresenceRuleStore::ToNumber));
    QCOMPARE(forwarding->rule(7)->number, QStringLiteral("+1 555 0177"));
    QCOMPARE(ProviderCommands::run("forwarding-rule", {"away", "off"}), QString());
    QCOMPARE(forwarding->rule(7)->mode, int(PresenceRuleStore::NoForwarding));
    QVERIFY(ProviderCommands::run("forwarding-rule", {"offline", "off"}).contains("no forwarding rule"));
    // Rules changed from the provider's side are not sent back to it, so the store has sent
    // nothing.
    QCOMPARE(forwarding->sendCount(), 0);
    QCOMPARE(ProviderCommands::run("forwarding-answers", {"off"}), QString());
    QVERIFY(!forwarding->isAnswering());
    QCOMPARE(ProviderCommands::run("forwarding-answers", {"on"}), QString());
    QVERIFY(forwarding->isAnswering());
    // The agent state: a supervisor's changes, the service going, no answers.
    AgentStateService *agent = AgentStateService::forAccount(account());
    QSignalSpy agentChanged(agent, &AgentStateService::changed);
    QCOMPARE(ProviderCommands::run("agent-state", {"WrapUp"}), QString());
    QCOMPARE(agent->currentState(), QStringLiteral("WrapUp"));
    QCOMPARE(ProviderCommands::run("agent-queue", {"q-support", "on"}), QString());
    // The membership of q-support is the second of the account's queues, at index 1.
    QVERIFY(agent->providerMemberships().at(1).joined);
    // One change for the state and one for the queue.
    QCOMPARE(agentChanged.count(), 2);
    QCOMPARE(ProviderCommands::run("agent-service", {"off"}), QString());
    QVERIFY(!agent->isReady());
    QCOMPARE(ProviderCommands::run("agent-service", {"on"}), QString());
    QVERIFY(agent->isReady());
    QCOMPARE(ProviderCommands::run("agent-answers", {"off"}), QString());
    QVERIFY(!agent->isAnswering());
    QCOMPARE(ProviderCommands::run("agent-answers", {"on"}), QString());
    QCOMPARE(agent->applyCount(), 0);
    // The Services page's objects: the call-control mode and its number,
    // the list of monitored lines and the alert tone's player.
    CallControlService *callControl = account()->callControlService();
    QCOMPARE(ProviderCommands::run("call-control", {"phone"}), QString());
    QCOMPARE(callControl->mode(), int(CallControlService::NumberMode));
    // An unknown mode is refused, and the mode set before stays in place for the number that
    // follows.
    QVERIFY(!ProviderCommands::run("call-control", {"desk"}).isEmpty());
    QCOMPARE(ProviderCommands::run("call-control-number", {"+1 555 0100"}), QString());
    QCOMPARE(callControl->number(), QStringLiteral("+1 555 0100"));
    QCOMPARE(callControl->requestCount(), 0);
    QCOMPARE(ProviderCommands::run("alert-tone-blocked", {"on"}), QString());
    QVERIFY(account()->alertPlayer()->isBlocked());
    QCOMPARE(ProviderCommands::run("alert-tone-blocked", {"off"}), QString());
    QVERIFY(!account()->alertPlayer()->isBlocked());
    // The account may come without a source for monitored lines. The command must then give a
    // reason, so both cases are tested and the pointer is not used when it is null.
    if (CoreBusyLampSource *lines = account()->busyLampSource()) {
        QCOMPARE(ProviderCommands::run("blf-ready", {"off"}), QString());
        QVERIFY(!lines->isReady());
        QCOMPARE(ProviderCommands::run("blf-ready", {"on"}), QString());
        QVERIFY(lines->isReady());
    } else {
        QVERIFY(!ProviderCommands::run("blf-ready", {"on"}).isEmpty());
    }
    // The mode service goes away and comes back.
    QSignalSpy modeService(account()->modeService(), &CoreModeService::availableChanged);
    QCOMPARE(ProviderCommands::run("mode-service", {"off"}), QString());
    QVERIFY(!account()->modeService()->isAvailable());
    QCOMPARE(ProviderCommands::run("mode-service", {"on"}), QString());
    QVERIFY(account()->modeService()->isAvailable());
    QCOMPARE(modeService.count(), 2);
    // A headset is plugged in and removed again: the call audio follows it.
    CoreAudioDevice *device = account()->audioDevice();
    QVERIFY(device);
    QSignalSpy headset(device, &CoreAudioDevice::headsetChanged);
    QCOMPARE(ProviderCommands::run("headset", {"on"}), QString());
    QVERIFY(device->isHeadset());
    QCOMPARE(ProviderCommands::run("headset", {"off"}), QString());
    QVERIFY(!device->isHeadset());
    // Only the two changes count, so the spy would also show a repeated signal for a state that is
    // already set.
    QCOMPARE(headset.count(), 2);
    // The provider file's numbers of a contact; a text that is no number is
    // left out.
    Contact *ana = account()->contextHandle()->findContact(QStringLiteral("c-1"));
    QVERIFY(ana);
    // The list is compared as a whole: the work number has to be there under its kind, and the
    // mobile entry "call me" may not appear in any form.
    QCOMPARE(ana->phoneNumbers(),
             (QList<QPair<int, QString>>{{ContactProperties::WorkPhone, QStringLiteral("+1 555 0101")}}));

    // The provider accepts a password change, then refuses them again.
    const QString password = m_password;
    for (const bool accepted : {true, false}) {
        QCOMPARE(ProviderCommands::run("password-changes", {accepted ? "on" : "off"}), QString());
        // Made anew in each round, so the answer at index 0 is the one of that round and not the
        // one before.
        QSignalSpy answer(account(), &CoreAccount::passwordChangeResult);
        account()->changePassword(password, QStringLiteral("N3w-password"));
        QVERIFY(answer.wait());
        QCOMPARE(answer.at(0).at(0).toBool(), accepted);
    }
}

void TestProviderCommands::filesAreOfferedAndBrokenOff()
{
    QVERIFY(signIn("[]"));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Ana offers a file in her chat, made for it; its name comes as a plain
    // file name.
    QCOMPARE(ProviderCommands::run("file", {"c-1", ":../plan.pdf", "4000"}), QString());
    ChatConversation *chat = account()->chats()->conversation("c-1");
    QVERIFY(chat);
    FileTransfer *transfer = chat->transfers()->currentItem();
    QVERIFY(transfer);
    // The name was sent with a path in front of it. Only the last part arrives, so the accepted
    // file is placed inside the chosen folder and not beside it.
    QCOMPARE(transfer->fileName(), QStringLiteral("plan.pdf"));
    QCOMPARE(transfer->fileSize(), qint64(4000));
    QCOMPARE(transfer->state(), int(FileTransfer::Offered));

    // She breaks it off half way once it is accepted: nothing is left.
    QCOMPARE(ProviderCommands::run("file-fail", {"c-1"}), QString());
    QVERIFY(transfer->accept(folder.path()));
    // The wait is 10 seconds, twice the usual time of QTRY_COMPARE, because the first half of the
    // file is still sent before the transfer fails.
    QTRY_COMPARE_WITH_TIMEOUT(transfer->state(), int(FileTransfer::Failed), 10000);
    QCOMPARE(transfer->failure(), int(FileTransfer::EndedBySender));
    // Half of the 4000 bytes sent gives a progress of 50, which stays readable after the failure.
    QCOMPARE(transfer->progress(), 50);
    // Hidden files are listed as well, so a partly written file kept under a hidden name would be
    // found too.
    QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QCOMPARE(ProviderCommands::run("file-fail", {"c-1"}), QStringLiteral("the contact sends no file"));

    // Named by her address, she offers into the same chat, not a second one.
    QCOMPARE(ProviderCommands::run("file", {"ana@lumeris.test", "notes.txt", "10"}), QString());
    // The chat is kept under the contact's id. Nothing may be stored under the address, or the
    // contact would have two chats.
    QVERIFY(!account()->chats()->conversation("ana@lumeris.test"));
    QCOMPARE(chat->transfers()->currentItem()->fileName(), QStringLiteral("notes.txt"));
}

void TestProviderCommands::devicesComeAndGo()
{
    QVERIFY(signIn("[]"));
    CoreMediaDevices *devices = CoreMediaDevices::forObject(account());
    CoreAudioDevices *audio = devices->audio();
    QSignalSpy changes(audio, &CoreAudioDevices::devicesChanged);
    QCOMPARE(ProviderCommands::run("device-add", {"input", "usb-mic", "USB <b>Mic</b>"}), QString());
    QList<CoreMediaDeviceInfo> inputs;
    // The list is filled through the second argument and the return value says whether that
    // worked.
    QVERIFY(audio->devices(CoreAudioDevices::Capture, inputs));
    QCOMPARE(inputs.constLast().name, QStringLiteral("USB <b>Mic</b>"));
    // Ids are shared between outputs and inputs: the id of the microphone is refused for an output
    // as well. "default" is taken from the start.
    QCOMPARE(ProviderCommands::run("device-add", {"output", "usb-mic", "Again"}),
             QStringLiteral("a device has the id already"));
    QCOMPARE(ProviderCommands::run("device-add", {"output", "default", "Mine"}),
             QStringLiteral("a device has the id already"));
    // The headset brings its two devices and takes them away again.
    QCOMPARE(ProviderCommands::run("headset", {"on"}), QString());
    QVERIFY(audio->hasDevice(CoreAudioDevices::HeadsetOutputId));
    QVERIFY(audio->hasDevice(CoreAudioDevices::HeadsetInputId));
    QCOMPARE(ProviderCommands::run("headset", {"off"}), QString());
    QVERIFY(!audio->hasDevice(CoreAudioDevices::HeadsetOutputId));
    QCOMPARE(ProviderCommands::run("device-remove", {"usb-mic"}), QString());
    // Four changes: the microphone added, the headset on, the headset off and the microphone
    // removed. The two refused additions made no signal, and the headset's two devices arrive with
    // one.
    QCOMPARE(changes.count(), 4);
    QCOMPARE(ProviderCommands::run("device-remove", {"usb-mic"}), QStringLiteral("no device has the id"));

    CoreItemSource *cameras = devices->video();
    QSignalSpy cameraChanges(cameras, &CoreItemSource::devicesChanged);
    QCOMPARE(ProviderCommands::run("device-add", {"camera", "cam-2", "USB Camera"}), QString());
    // The camera is found by the id given in the command. After its removal the same look-up gives
    // null, which is checked two lines on.
    QCOMPARE(cameras->itemForIdentity("cam-2")->name(), QStringLiteral("USB Camera"));
    QCOMPARE(ProviderCommands::run("device-remove", {"cam-2"}), QString());
    QVERIFY(!cameras->itemForIdentity("cam-2"));
    QCOMPARE(cameraChanges.count(), 2);

    QSignalSpy busy(devices, &CoreMediaDevices::busyChanged);
    QCOMPARE(ProviderCommands::run("media-busy", {"on"}), QString());
    QVERIFY(devices->isBusy());
    QCOMPARE(ProviderCommands::run("media-busy", {"off"}), QString());
    QCOMPARE(busy.count(), 2);
}

void TestProviderCommands::requestsReachTheUserRequests()
{
    QVERIFY(signIn("[]"));
    CoreUserRequests *requests = account()->userRequests();
    // The type is registered so that the spy can store this pointer as a signal argument and
    // value() can read it back.
    qRegisterMetaType<CoreRequestItem *>();
    QSignalSpy picks(requests, &CoreUserRequests::contactPickRequested);
    QCOMPARE(ProviderCommands::run("pick-request", {"pick-1", "none"}), QString());
    QCOMPARE(ProviderCommands::run("pick-request", {"pick-2", "final"}), QString());
    QCOMPARE(picks.count(), 2);
    QCOMPARE(picks.at(0).at(0).toString(), QStringLiteral("pick-1"));
    // With "none" the request comes without an item, so a listener must be ready for null.
    QVERIFY(!picks.at(0).at(2).value<CoreRequestItem *>());
    const auto *item = picks.at(1).at(2).value<CoreRequestItem *>();
    QVERIFY(item);
    QCOMPARE(item->kind(), CoreRequestItem::FinalKind);

    QSignalSpy data(requests, &CoreUserRequests::pickDataArrived);
    QCOMPARE(ProviderCommands::run("pick-data", {"pick-1", "c-1, c-2"}), QString());
    QCOMPARE(data.count(), 1);
    // ... named by their addresses, as the core names contacts.
    const AccountContext *contacts = account()->contextHandle();
    // The blank after the comma in the command is ignored, and the order of the contacts is kept.
    QCOMPARE(data.at(0).at(1).toStringList(),
             (QStringList{contacts->findContact("c-1")->address(), contacts->findContact("c-2")->address()}));

    QSignalSpy steps(requests, &CoreUserRequests::smallListRequested);
    QCOMPARE(ProviderCommands::run("short-list", {"step-1", "the transfer"}), QString());
    QCOMPARE(steps.count(), 1);
    QCOMPARE(steps.at(0), (QVariantList{"step-1", "the transfer"}));
    // The other entries, one a line.
    QCOMPARE(ProviderCommands::run("short-list", {"Desk", "Mobile; Home;"}), QString());
    // "Mobile; Home;" becomes two lines. The entries are split at the semicolons and trimmed, and
    // the empty one after the last semicolon is dropped.
    QCOMPARE(steps.at(1), (QVariantList{"Desk", "Mobile\nHome"}));

    QSignalSpy results(requests, &CoreUserRequests::resultRequested);
    QCOMPARE(ProviderCommands::run("request-result", {"2", "room@example.org"}), QString());
    QCOMPARE(results.count(), 1);
    // The signal turns the order round: the command takes the code first and the text second, the
    // signal brings the text first.
    QCOMPARE(results.at(0), (QVariantList{"room@example.org", 2}));

    QSignalSpy first(requests, &CoreUserRequests::firstNoticeRaised);
    QSignalSpy second(requests, &CoreUserRequests::secondNoticeRaised);
    QCOMPARE(ProviderCommands::run("request-notice", {"b"}), QString());
    // The notice "b" must reach its own signal alone, so the other one is checked to be silent.
    QCOMPARE(first.count(), 0);
    QCOMPARE(second.count(), 1);

    // Empty entries of the list are left out.
    QSignalSpy lists(account()->sessionRegistry(), &CoreSessionRegistry::listNotice);
    QCOMPARE(ProviderCommands::run("registry-list", {"Weekly call; ;Review"}), QString());
    QCOMPARE(lists.count(), 1);
    QCOMPARE(lists.at(0).at(0).toStringList(), (QStringList{"Weekly call", "Review"}));
}

void TestProviderCommands::contactCommandsReachTheAccount()
{
    QVERIFY(signIn("[]"));
    CoreContactService *contacts = account()->coreService()->contacts();
    QVERIFY(contacts);

    // The contact list is taken out of the user's hands and given back.
    QCOMPARE(ProviderCommands::run("contacts-editable", {"off"}), QString());
    QVERIFY(!contacts->isListEditable());
    QCOMPARE(ProviderCommands::run("contacts-editable", {"on"}), QString());
    QVERIFY(contacts->isListEditable());

    // A contact is removed: the removal is announced while it still lives.
    QPointer<Contact> ben = account()->contextHandle()->findContact(QStringLiteral("c-2"));
    QVERIFY(ben);
    QSignalSpy removed(contacts, &CoreContactService::contactRemoved);
    QCOMPARE(ProviderCommands::run("remove-contact", {"c-2"}), QString());
    QCOMPARE(removed.count(), 1);
    QTRY_VERIFY(!ben);

    // A directory person whose number is no contact: a look-up for that
    // number finds the name.
    CoreContactDirectoryLookup::clearPeople();
    QCOMPARE(ProviderCommands::run("directory-person", {"Ines van Varga", "+1 555 0199"}), QString());
    QVERIFY(account()->searchSource()->directoryAvailable());
    // A contact made on the spot with no id and no parent, which the account does not know. It
    // carries the number that the look-up has to match.
    Contact party(QString(), QStringLiteral("+1 555 0199"), QString(), nullptr);
    party.setValue(ContactProperties::WorkPhone, QStringLiteral("+1 555 0199"));
    CoreContactDirectoryLookup lookup(&party, {});
    QSignalSpy finished(&lookup, &CoreContactDirectoryLookup::finished);
    QVERIFY(finished.wait());
    // The name is split at its last blank: "Ines van Varga" gives "Ines van" in field 5 and
    // "Varga" in field 7, while field 1 keeps the whole name.
    QCOMPARE(lookup.resultFields().value("5").toString(), QStringLiteral("Ines van"));
    QCOMPARE(lookup.resultFields().value("7").toString(), QStringLiteral("Varga"));
    QCOMPARE(lookup.resultFields().value("1").toString(), QStringLiteral("Ines van Varga"));
    CoreContactDirectoryLookup::clearPeople();
}

void TestProviderCommands::scriptedEvents()
{
    // One good event among ones that are wrong in each way: only it runs.
    QVERIFY(signIn(R"([
        { "afterMs": 0, "kind": "chat", "contact": "c-1", "text": "Lunch?" },
        { "afterMs": 0, "kind": "dance", "contact": "c-1" },
        { "afterMs": 0, "kind": "chat", "contact": "c-1" },
        { "afterMs": -5, "kind": "chat", "contact": "c-1", "text": "early" },
        { "afterMs": 0, "kind": "chat", "contact": "c-1", "text": ["a list"] },
        { "afterMs": 0, "kind": "chat", "contact": "c-404", "text": "nobody" },
        { "afterMs": 0, "kind": "presence", "contact": "c-2", "state": "dnd" },
        { "afterMs": 0, "kind": "error", "code": 8.5 },
        "not an event",
        { "afterMs": 60, "kind": "presence", "contact": "c-2", "state": "Away" }
    ])"));
    // Taken right after the sign-in, before the event loop runs again. The scripted chat is
    // expected to arrive during the wait below, which makes the count grow by one.
    const int chats = chatCount();
    // The event for this presence is due last, after 60 ms, and the others are due at once. When
    // it shows, the wrong events have had their turn too, so the chat count can be read.
    QTRY_COMPARE(account()->contextHandle()->findContact("c-2")->presenceState(), int(PresenceState::Away));
    QCOMPARE(chatCount(), chats + 1);
    // Three of the ten entries in the script are kept for the account, more than the two whose
    // effect is checked above. Being kept does not mean that an event shows in the account.
    QCOMPARE(CoreProcessState::instance()->provider().events(QStringLiteral("script@lumeris.test")).size(), 3);
}

void TestProviderCommands::scriptsStopWithTheAccount()
{
    // The event is due 80 ms after the sign-in, which leaves time to sign out before it.
    CoreSession *core = signIn(R"([ { "afterMs": 80, "kind": "incoming-call", "party": "c-1" } ])");
    QVERIFY(core);
    QVERIFY(core->loginHandler()->signOut());
    QTRY_VERIFY(!core->account());
    // 200 ms is well past the 80 ms of the event. If its timer had outlived the account, the call
    // would have been tried within this wait.
    QTest::qWait(200);
    QVERIFY(!account());
}

void TestProviderCommands::scriptsCanBeTurnedOff()
{
    // Set before the sign-in, as that is when the account's events are started. cleanup() removes
    // the variable again.
    qputenv("LUMERIS_PROVIDER_EVENTS", "off");
    QVERIFY(signIn(R"([ { "afterMs": 0, "kind": "incoming-call", "party": "c-1" } ])"));
    // The event is due at once, so 100 ms in the event loop are enough for it to run if it had
    // been started. Without this wait the empty list would prove nothing.
    QTest::qWait(100);
    QVERIFY(CoreControl::communicationSessionIds().isEmpty());
}

QTEST_MAIN(TestProviderCommands)
#include "tst_providercommands.moc"
