/*
 * Carries a meeting guest from the link's address to a joined meeting and out again.
 * beginJoining() makes the live-meeting session and moves it through its states; once it reaches
 * Joined, onSessionStateChanged() names the guest, emits joined() and starts the communication
 * session. end() records the end info and closes both sessions. m_joined and m_endInfo are set
 * before anything is announced, so a state change that arrives later cannot join twice or join an
 * ended meeting.
 */
#include "commscore/account/signin/MeetingAccount.h"

#include "commscore/account/AccountContext.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreProcessState.h"
#include "commscore/directory/ProviderDirectory.h"
#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "commscore/session/meetings/MeetingEndInfo.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

MeetingAccount::MeetingAccount(const QUrl &meetingUrl, QObject *parent)
    : CoreAccount(QStringLiteral("guest"), QStringLiteral("Guest"), {}, {}, parent)
    , m_meetingUrl(meetingUrl)
{
}

MeetingAccount::~MeetingAccount() = default;

// Changes no state here: the session keeps running until end() is called.
void MeetingAccount::leave(int reason)
{
    LOG_CAT(2, "core") << "The guest leaves the meeting, reason" << reason;
    emit leaveRequested();
}

void MeetingAccount::beginJoining(bool askGuestName)
{
    // Joining starts once; an account whose meeting has ended cannot be joined again.
    if (m_session || m_endInfo)
        return;
    m_session = new LiveMeetingSession(this);
    m_session->setMeetingId(liveMeetingId());
    // Connected before the first setState(), because without a name to ask for, Joined is set
    // further down in this same call and must reach onSessionStateChanged().
    CHECKED_CONNECT(m_session.data(), &LiveMeetingSession::stateChanged, this,
                    &MeetingAccount::onSessionStateChanged);
    emit sessionChanged(m_session);
    m_session->setState(LiveMeetingSession::Connecting);
    if (askGuestName)
        m_session->setState(LiveMeetingSession::WaitingForGuestName);
    else
        m_session->setState(LiveMeetingSession::Joined);
}

void MeetingAccount::onSessionStateChanged()
{
    if (m_joined || m_endInfo || !m_session || m_session->state() != LiveMeetingSession::Joined)
        return;
    m_joined = true;
    LOG_CAT(2, "core") << "Meeting joined";
    // The guest takes part under the name given at joining: the chat names
    // the guest's own messages by it.
    const QString guestName = m_session->guestName().trimmed();
    // A name that is empty or only blanks leaves the contact's display name as it was.
    if (!guestName.isEmpty())
        contextHandle()->ownContact()->setValue(ContactProperties::DisplayName, guestName);
    emit joined();
    // The meeting itself runs as the account's one communication session,
    // with the guest and the provider's people as its participants. The
    // guest runs nothing, so there is no conference control.
    if (CoreSessionControl *control = sessionControl()) {
        // The session is the meeting's: it carries the live meeting, so that
        // it is asked about and left as a meeting, not as a call.
        const QPointer<LiveMeetingSession> meeting = m_session;
        // The callback holds a QPointer, so a meeting deleted before it runs is passed on as null
        // instead of a dangling pointer.
        m_communicationSessionId = control->startSession(CommunicationSession::Connected, [meeting](CommunicationSession *started) {
            started->setLiveMeetingSession(meeting.data());
            auto *participants = new CoreParticipantsSource(QStringLiteral("guest-%1").arg(started->sessionId()));
            participants->addParticipant(QString(), QString(), CommsSessionParticipant::Attendee, true);
            const QVector<ProviderDirectory::MeetingParticipant> people =
                CoreProcessState::instance()->provider().meetingParticipants();
            for (const ProviderDirectory::MeetingParticipant &person : people) {
                participants->addParticipant(person.name, QString(),
                                             person.organiser ? CommsSessionParticipant::Organiser
                                                              : CommsSessionParticipant::Attendee,
                                             false);
            }
            started->setParticipantsSource(participants);
            LOG_CAT(2, "core") << "The guest's meeting lists" << participants->rowCount() << "participants";
        });
    }
}

void MeetingAccount::end(int closeCode)
{
    if (m_endInfo)
        return;
    // Set before the state changes, so whoever reacts to Ended already finds endInfo(), and a
    // second end() keeps the first close code.
    m_endInfo = new MeetingEndInfo(closeCode, this);
    if (m_session)
        m_session->setState(LiveMeetingSession::Ended);
    if (CoreSessionControl *control = sessionControl())
        control->endAllSessions();
    LOG_CAT(2, "core") << "Meeting ended, close code" << closeCode;
}

QString MeetingAccount::liveMeetingId() const
{
    // Empty segments are skipped, so a trailing slash does no harm: the path "/join/123/" gives
    // "join" and "123", and the id is "123". A path without segments gives an empty id.
    const QStringList segments = m_meetingUrl.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return segments.isEmpty() ? QString() : segments.last();
}

LiveMeetingSession *MeetingAccount::liveMeetingById(const QString &id) const
{
    // An empty id never matches the own session, even when the address gave that session an empty
    // id.
    if (m_session && !id.isEmpty() && m_session->meetingId() == id)
        return m_session.data();
    return CoreAccount::liveMeetingById(id);
}
