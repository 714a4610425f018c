/*
 * Drives sessions, calls, alerts and meetings through a chain of lookups that ends early when a
 * link is absent. The session methods ask signedInSessionControl() for the control and answer 0,
 * false or an empty list when there is none; those that need the account take it from the
 * control's parent. Calls and live meetings are sessions too, so the id answered by startCall,
 * startAlert or startLiveMeeting also fits the methods that take a session id. The meeting-guest
 * methods work on the process-wide state instead, and the listed-session methods on the list model
 * of the account passed in.
 */
#include "commscore/control/CoreCommunicationControl.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreUserRequests.h"
#include "commscore/account/signin/CorePasswordExpiry.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/account/signin/MeetingAccount.h"
#include "commscore/account/sources/CoreConnectionState.h"
#include "commscore/account/sources/CoreErrorSource.h"
#include "commscore/account/sources/CoreErrorStatus.h"
#include "commscore/account/sources/CoreRefreshSuspendSource.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/chat/CoreMessagingConnection.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactsChangeSource.h"
#include "commscore/control/CoreCallControl.h"
#include "commscore/control/CoreControlTargets.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreItem.h"
#include "commscore/CoreItemRef.h"
#include "commscore/CoreNetwork.h"
#include "commscore/CoreNotices.h"
#include "commscore/CoreProcessState.h"
#include "commscore/media/CoreAudioDevice.h"
#include "commscore/media/CoreColorSource.h"
#include "commscore/media/CoreColorState.h"
#include "commscore/media/CoreDeviceCheckSource.h"
#include "commscore/presence/CoreBusyLampSource.h"
#include "commscore/presence/CoreOwnPresence.h"
#include "commscore/presence/CorePresenceRequestModel.h"
#include "commscore/presence/CorePresenceSource.h"
#include "commscore/presence/PresenceState.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/services/CoreService.h"
#include "commscore/services/CoreServiceBridge.h"
#include "commscore/services/CoreServices.h"
#include "commscore/services/CoreUpdateService.h"
#include "commscore/services/web/CoreWebPopSource.h"
#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreCommunicationsManager.h"
#include "commscore/session/CoreFormRecord.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/session/CoreSession.h"
#include "commscore/session/CoreSessionListModel.h"
#include "commscore/session/CoreSessionRegistry.h"
#include "commscore/session/meetings/CoreRoom.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "commscore/session/SubSession.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreLiveSwitch.h"
#include "commscore/timeline/CoreTimelineChangeSource.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/TimelineEntry.h"
#include "platform/Log.h"
#include "platform/OutsideText.h"

#include <QPointer>
#include <QUuid>

using namespace CoreControlTargets;

int CoreCommunicationControl::endMeeting(int closeCode)
{
    // Walks a copy, so a session that leaves the shared list while it ends cannot upset the loop.
    // Entries already deleted read as null, and only sessions whose endMeeting() answers true are
    // counted.
    const QList<QPointer<CoreSession>> sessions = state()->sessions;
    int ended = 0;
    for (const QPointer<CoreSession> &session : sessions) {
        if (session && session->endMeeting(closeCode))
            ++ended;
    }
    return ended;
}

void CoreCommunicationControl::setMeetingKeepsClientOpen(bool on)
{
    state()->meetingKeepsClientOpen = on;
}

void CoreCommunicationControl::setMeetingAsksGuestName(bool on)
{
    state()->meetingAsksGuestName = on;
}

int CoreCommunicationControl::setMeetingConnection(bool connected, int accountState)
{
    int reported = 0;
    for (const QPointer<CoreSession> &session : state()->sessions) {
        // Sessions whose account is not a MeetingAccount, or that are already gone, are passed
        // over and not counted.
        auto *meeting = session ? qobject_cast<MeetingAccount *>(session->account()) : nullptr;
        if (!meeting)
            continue;
        // The state is stored before the signal goes out, so a receiver that reads it finds the
        // value that belongs to this report.
        meeting->m_state = accountState;
        emit meeting->connectionStateChanged(connected);
        ++reported;
    }
    return reported;
}

int CoreCommunicationControl::startCommunicationSession(int sessionState)
{
    CoreSessionControl *control = signedInSessionControl();
    return control ? control->startSession(sessionState) : 0;
}

bool CoreCommunicationControl::setCommunicationSessionState(int sessionId, int sessionState)
{
    CoreSessionControl *control = signedInSessionControl();
    return control && control->setSessionState(sessionId, sessionState);
}

bool CoreCommunicationControl::endCommunicationSession(int sessionId)
{
    CoreSessionControl *control = signedInSessionControl();
    return control && control->endSession(sessionId);
}

int CoreCommunicationControl::startCall(const QString &remoteParty, bool incoming, bool video)
{
    CoreSessionControl *control = signedInSessionControl();
    if (!control)
        return 0;
    // The control's parent is the way back to the account and its contacts. With another kind of
    // parent the account is null and the call goes on without a contact.
    auto *account = qobject_cast<CoreAccount *>(control->parent());
    const QString party = OutsideText::address(remoteParty);
    // The lookup and the call use the same converted text. A null contact does not stop the call,
    // since startCall() receives the text beside it.
    Contact *contact = account ? account->contextHandle()->findContact(party) : nullptr;
    return control->startCall(contact, party, incoming, video);
}

bool CoreCommunicationControl::endCall(int sessionId)
{
    // A call lives in a session, so ending that session ends the call; the id is not checked for
    // belonging to a call.
    return endCommunicationSession(sessionId);
}

int CoreCommunicationControl::startLiveMeeting(bool asOwner)
{
    CoreSessionControl *control = signedInSessionControl();
    if (!control)
        return 0;
    // The number lives as long as the process and is raised before use: the first meeting gets
    // 4101, the next 4102. It is taken only once a session control is found, so an attempt without
    // one uses none up.
    static int meetingNumber = 4100;
    const int number = ++meetingNumber;
    return control->startSession(CommunicationSession::Connected, [asOwner, number](CommunicationSession *started) {
        // The session does not own its meeting: the meeting goes with it.
        auto *meeting = new LiveMeetingSession(started);
        // Meeting 4101 becomes conf-4101, which then serves in the addresses, the session name and
        // the participants source, so they all name one conference.
        const QString conference = QStringLiteral("conf-%1").arg(number);
        LiveMeetingSession::DebugDetails details;
        details.mssUrl = QStringLiteral("https://meet.lumeris.test/mss/%1").arg(conference);
        details.sipRequestUri = QStringLiteral("sip:%1@meet.lumeris.test").arg(conference);
        details.sipOutboundProxy = QStringLiteral("sips:edge.lumeris.test:5061;transport=tls");
        // Id128 gives 32 hexadecimal digits without braces or dashes. The participant id keeps the
        // first 12, and the token below joins two such texts into 64 characters.
        details.participantId = QUuid::createUuid().toString(QUuid::Id128).left(12);
        details.authToken = QUuid::createUuid().toString(QUuid::Id128) + QUuid::createUuid().toString(QUuid::Id128);
        details.sessionName = conference;
        details.numbersUrl = QStringLiteral("https://meet.lumeris.test/dial-in/%1").arg(conference);
        // For meeting 4101 the first number ends in 4101 and the second in 0101, because 4101 %
        // 1000 is 101.
        details.pstnNumbers = QStringList{QStringLiteral("+1 555 0100 %1").arg(number),
                                          QStringLiteral("+44 20 7946 0%1").arg(number % 1000)};
        meeting->setDebugDetails(details);
        meeting->setName(QStringLiteral("Weekly planning"));
        meeting->setMeetingId(QString::number(number));
        // The session lists the same people as its participants, without a
        // conference control: its organiser acts through the participant
        // controller.
        auto *participants = new CoreParticipantsSource(conference);
        // The user's row reuses the participant id from the details, so both point at the same
        // person. The owner flags of the first two rows are opposites: with asOwner true the user
        // owns the meeting, with false the second person does, so there is one owner either way.
        const struct {
            QString id;
            QString name;
            bool owner;
            bool own;
        } people[] = {{details.participantId, QStringLiteral("Jordan Avery"), asOwner, true},
                      {QStringLiteral("p-2"), QStringLiteral("Morgan Lee"), !asOwner, false},
                      {QStringLiteral("p-3"), QStringLiteral("Sam Patel"), false, false},
                      {QStringLiteral("p-4"), QStringLiteral("Riley Chen"), false, false}};
        for (const auto &person : people) {
            // Both lists are filled from the same row, which keeps their roles in step. In the
            // session's list the user's entry is told apart by the last argument and carries no
            // name.
            meeting->addParticipant(person.id, person.name, person.owner, person.own);
            participants->addParticipant(person.own ? QString() : person.name, QString(),
                                         person.owner ? CommsSessionParticipant::Organiser
                                                      : CommsSessionParticipant::Attendee,
                                         person.own);
        }
        started->setParticipantsSource(participants);
        meeting->setState(LiveMeetingSession::Joined);
        started->setRemoteParty(meeting->name());
        started->setConference(true);
        started->setOwner(asOwner);
        // Attached last, when the meeting already has its name, participants and joined state.
        started->setLiveMeetingSession(meeting);
    });
}

int CoreCommunicationControl::startAlert(const QString &remoteParty)
{
    const int sessionId = startCall(remoteParty, true);
    CoreSessionControl *control = signedInSessionControl();
    auto *account = control ? qobject_cast<CoreAccount *>(control->parent()) : nullptr;
    // Whether a receiver took care of the alert is not looked at: the session's id is answered in
    // either case.
    if (sessionId && account)
        account->callControl()->requestAlert(sessionId);
    return sessionId;
}

bool CoreCommunicationControl::stopAlert(int sessionId)
{
    CoreSessionControl *control = signedInSessionControl();
    // Only a session that still alerts is ended here; one whose call has moved on is left to
    // endCall().
    if (!control || !CoreCommunicationsManager::isAlerting(control->session(sessionId)))
        return false;
    return control->endSession(sessionId);
}

QList<int> CoreCommunicationControl::communicationSessionIds()
{
    QList<int> ids;
    if (CoreSessionControl *control = signedInSessionControl()) {
        for (CommunicationSession *session : control->sessions())
            ids.append(session->sessionId());
    }
    return ids;
}

bool CoreCommunicationControl::requestSessionActivation(int sessionId)
{
    CoreSessionControl *control = signedInSessionControl();
    return control && control->requestActivation(sessionId);
}

bool CoreCommunicationControl::requestSessionChat(int sessionId, bool visible)
{
    CoreSessionControl *control = signedInSessionControl();
    return control && control->requestSessionChat(sessionId, visible);
}

bool CoreCommunicationControl::sendWebPop(int sessionId, const QString &data)
{
    CoreSessionControl *control = signedInSessionControl();
    CommunicationSession *session = control ? control->session(sessionId) : nullptr;
    if (!session || !session->call())
        return false;
    CoreWebPopSource::of(session)->setData(data);
    return true;
}

bool CoreCommunicationControl::requestSessionShow(int sessionId, bool activate)
{
    CoreSessionControl *control = signedInSessionControl();
    CommunicationSession *session = control ? control->session(sessionId) : nullptr;
    if (!session)
        return false;
    auto *account = qobject_cast<CoreAccount *>(control->parent());
    if (!account)
        return false;
    // True means that the signal went out, not that a receiver showed the session.
    emit account->sessionShowRequested(session, activate);
    return true;
}

bool CoreCommunicationControl::setSubSessionState(SubSession *session, int state)
{
    if (!session)
        return false;
    // Only null is caught here; whether the value is a valid state is decided by the sub-session.
    return session->setStateValue(state);
}

int CoreCommunicationControl::addListedSession(CoreAccount *account, const QString &kind,
                                  const QString &remoteParty, const QString &state)
{
    // The model is looked up for the account passed in, not for the signed-in account that the
    // session methods use; without a model the answer is 0.
    CoreSessionListModel *model = CoreSessionListModel::forAccount(account);
    return model ? model->addSession(kind, remoteParty, state) : 0;
}

bool CoreCommunicationControl::setListedSessionState(CoreAccount *account, int id, const QString &state)
{
    CoreSessionListModel *model = CoreSessionListModel::forAccount(account);
    return model && model->setSessionState(id, state);
}

bool CoreCommunicationControl::removeListedSession(CoreAccount *account, int id)
{
    CoreSessionListModel *model = CoreSessionListModel::forAccount(account);
    return model && model->removeSession(id);
}

int CoreCommunicationControl::setMeetingServiceConnected(bool connected)
{
    return askAccounts([connected](CoreAccount *account) {
        account->setMeetingServiceConnected(connected);
        return true;
    });
}
