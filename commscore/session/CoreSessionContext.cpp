/*
 * Builds the commands that act on one communication session and enables them by the session's
 * state, contact, call and live meeting. The context hangs on its session as a named child, which
 * is how of() finds it again. The session's signals drive it: a changed call replaces the three
 * call commands, while the other changes only work out the availability anew. The call commands
 * all end in placeCall, which gives the session a new call unless a live one is there to bring
 * forward.
 */
#include "commscore/session/CoreSessionContext.h"

#include "commscore/actions/CoreAction.h"
#include "commscore/contacts/Contact.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSessionCommand.h"
#include "commscore/session/CoreSessionService.h"
#include "commscore/session/calls/Call.h"
#include "platform/Log.h"

namespace {

const char contextName[] = "lumeris-session-context";
constexpr int videoCallType = 2;

// An ended call may still be set on the session; it counts as none here, so that another can be
// placed.
bool hasLiveCall(const CommunicationSession *session)
{
    return session->call() && session->call()->state() != Call::Ended;
}

} // namespace

CoreSessionContext *CoreSessionContext::of(CommunicationSession *session)
{
    if (!session)
        return nullptr;
    // Found by the name the constructor sets; without that name each use would make another
    // context.
    if (auto *context = session->findChild<CoreSessionContext *>(QLatin1String(contextName),
                                                                 Qt::FindDirectChildrenOnly))
        return context;
    return new CoreSessionContext(session);
}

CoreSessionContext::CoreSessionContext(CommunicationSession *session)
    : QObject(session)
    , m_session(session)
{
    setObjectName(QLatin1String(contextName));
    m_commands.insert(CoreAction::Chat, new CoreSessionCommand(CoreAction::Chat, [this] {
                          if (!m_session)
                              return;
                          m_session->beginChat();
                          m_session->requestBringToFront();
                      }, this));
    // This ends in updateAvailability, which also gives the Chat command inserted above its first
    // availability.
    makeCallCommands();
    connect(session, &CommunicationSession::callChanged, this, [this] {
        makeCallCommands();
        // Emitted after the new commands are in place, so that a holder calling command() again
        // gets those.
        emit commandsChanged();
    });
    for (auto change : {&CommunicationSession::contactChanged, &CommunicationSession::callStateChanged})
        connect(session, change, this, &CoreSessionContext::updateAvailability);
    connect(session, &CommunicationSession::stateChanged, this, &CoreSessionContext::updateAvailability);
    connect(session, &CommunicationSession::liveMeetingChanged, this, &CoreSessionContext::updateAvailability);
}

CoreSessionContext::~CoreSessionContext() = default;

CoreSessionCommand *CoreSessionContext::command(int coreActionId) const
{
    return m_commands.value(coreActionId).data();
}

CoreSessionService *CoreSessionContext::service(int id)
{
    if (id != MeetingWindowService) {
        LOG_CAT(3, "core") << "A session offers no service" << id;
        return nullptr;
    }
    if (!m_meetingWindowService && m_session) {
        auto *service = new CoreSessionService(id, this);
        m_meetingWindowService = service;
        const QPointer<CommunicationSession> session = m_session;
        const auto update = [service, session] { service->setAvailable(session && session->isLiveMeeting()); };
        // Run once by hand, since the signal only tells of later changes. The service is the
        // connection's context object, so the connection ends with it.
        update();
        connect(m_session.data(), &CommunicationSession::liveMeetingChanged, service, update);
    }
    return m_meetingWindowService.data();
}

void CoreSessionContext::makeCallCommands()
{
    // New objects for a new call: whoever ran the old ones must not reach
    // the new call through them. The old ones may be on the stack.
    for (int id : {int(CoreAction::Call), int(CoreAction::OcpCall), int(CoreAction::VideoCall)}) {
        if (CoreSessionCommand *old = m_commands.take(id))
            old->deleteLater();
        const bool video = id == CoreAction::VideoCall;
        m_commands.insert(id, new CoreSessionCommand(id, [this, video] { placeCall(video); }, this));
    }
    // A new command starts as unavailable and would refuse to run until this call.
    updateAvailability();
}

// Chat, Call and VideoCall need only a session that has not ended and somebody to reach; they stay
// available during a live call, where placeCall brings the call forward. Example: no contact, an
// empty remote party but a live meeting gives party = true; with a live call as well, only OcpCall
// is turned off.
void CoreSessionContext::updateAvailability()
{
    CommunicationSession *session = m_session.data();
    // A live meeting is called through its conference, named or not.
    const bool party = session && session->state() != CommunicationSession::Ended
        && (session->contact() || !session->remoteParty().isEmpty() || session->isLiveMeeting());
    const bool live = session && hasLiveCall(session);
    for (auto it = m_commands.cbegin(); it != m_commands.cend(); ++it) {
        if (!it.value())
            continue;
        // The desk phone takes a call only while the session has none.
        it.value()->setAvailable(party && !(it.key() == CoreAction::OcpCall && live));
    }
}

void CoreSessionContext::placeCall(bool video)
{
    CommunicationSession *session = m_session.data();
    if (!session)
        return;
    // The video flag has no effect in this branch: asking for video during a voice call leaves
    // that call's type as it is.
    if (hasLiveCall(session)) {
        // The call runs already: it comes forward.
        session->requestBringToFront();
        return;
    }
    // The session does not own its call: the call goes with the session.
    auto *call = new Call(session);
    // The call is filled in before setCall, so that whoever learns of it from the session finds
    // its id, state, type and identity set.
    call->setCallId(session->sessionId());
    call->setState(Call::Dialing);
    if (video)
        call->setCallType(videoCallType);
    Contact *contact = session->contact();
    // Both sources can be missing when only a live meeting made the command available; the
    // identity is then empty.
    call->setIdentity(contact ? contact->callAddress() : session->remoteParty());
    LOG_CAT(2, "core") << "Session" << session->sessionId() << "places a" << (video ? "video" : "voice") << "call";
    session->setCall(call);
    session->requestBringToFront();
}
