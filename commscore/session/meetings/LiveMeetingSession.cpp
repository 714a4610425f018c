/*
 * Steps one meeting through its joining states and carries out the owner's commands on its
 * participants. Most core setters store a changed value first and signal it afterwards.
 * setGuestName() takes a waiting session to Connecting, and completeJoining() takes it to Joined
 * from the event loop. Owner commands pass ownerMayRun() first, and those that name a participant
 * then pass listedParticipant(); both report a refusal through liveMeetingError. The session is
 * the QObject parent of its participants while the model only lists them, so a leaving participant
 * is taken out of the model and then given to deleteLater().
 */
#include "commscore/session/meetings/LiveMeetingSession.h"

#include "commscore/session/meetings/LiveMeetingParticipant.h"
#include "commscore/session/meetings/LiveMeetingParticipantModel.h"
#include "platform/Log.h"

#include <QMetaEnum>
#include <QTimer>

namespace {

// Looks the number up in the meta-object data that Q_ENUM provides: 4 is a State (Ended), 5 is not
// and has no key.
template <typename Enum>
bool isEnumValue(int value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(value) != nullptr;
}

} // namespace

LiveMeetingSession::LiveMeetingSession(QObject *parent)
    : QObject(parent)
    , m_participants(new LiveMeetingParticipantModel(this))
{
}

LiveMeetingSession::~LiveMeetingSession() = default;

// Drops a repeated state but does not check which state follows which; listeners already read the
// new state when the signal arrives.
void LiveMeetingSession::setState(State state)
{
    if (state == m_state)
        return;
    LOG_CAT(1, "core") << "Live-meeting session state" << int(m_state) << "->" << int(state);
    m_state = state;
    emit stateChanged(this);
}

void LiveMeetingSession::setState(int state)
{
    if (!isEnumValue<State>(state)) {
        LOG_CAT(4, "core") << "Live-meeting session state" << state << "is not known; ignored";
        return;
    }
    // The cast selects the overload for State; passing the plain int would call this method again
    // without end.
    setState(static_cast<State>(state));
}

void LiveMeetingSession::setErrorCode(ErrorCode code)
{
    if (code == m_errorCode)
        return;
    LOG_CAT(2, "core") << "Live-meeting session error code" << int(code);
    m_errorCode = code;
    emit errorCodeChanged();
}

void LiveMeetingSession::setErrorCode(int code)
{
    if (!isEnumValue<ErrorCode>(code)) {
        LOG_CAT(4, "core") << "Live-meeting session error code" << code << "is not known; ignored";
        return;
    }
    setErrorCode(static_cast<ErrorCode>(code));
}

void LiveMeetingSession::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
}

void LiveMeetingSession::setOwnParticipantName(const QString &name)
{
    if (name == m_ownParticipantName)
        return;
    m_ownParticipantName = name;
    emit ownParticipantNameChanged();
}

void LiveMeetingSession::setGuestName(const QString &name)
{
    // The name is kept as typed, untrimmed. An unchanged name still goes on to the checks below,
    // so a guest can hand over the same name again once the session waits for it.
    if (name != m_guestName) {
        m_guestName = name;
        emit guestNameChanged();
    }
    if (m_state != WaitingForGuestName)
        return;
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        LOG_CAT(3, "core") << "A blank guest name does not join the meeting";
        return;
    }
    // Only the name's length: it is personal data.
    LOG_CAT(2, "core") << "Guest name of" << trimmed.size() << "characters handed over; joining";
    // Set before the state changes, so that a listener of Connecting already finds the
    // participant's name.
    setOwnParticipantName(trimmed);
    setState(Connecting);
    // With the session as the timer's context, the call is dropped if the session is destroyed
    // first.
    QTimer::singleShot(0, this, &LiveMeetingSession::completeJoining);
}

void LiveMeetingSession::completeJoining()
{
    // A meeting that has not started yet takes the guest in when it starts
    // (the core sets Joined then).
    if (m_state != Connecting || m_errorCode == NotStarted)
        return;
    setState(Joined);
}

// Defined here, like ownParticipantObject(), because the conversion to the base class needs the
// full type, which the header only declares forward.
QAbstractItemModel *LiveMeetingSession::participantsModel() const
{
    return m_participants;
}

QObject *LiveMeetingSession::ownParticipantObject() const
{
    return m_ownParticipant;
}

// Replaces the whole set and emits without comparing; one signal serves all the debug properties.
void LiveMeetingSession::setDebugDetails(const DebugDetails &details)
{
    m_details = details;
    // The token is a secret: only that it is there and its length.
    LOG_CAT(1, "core") << "Live-meeting details set; token of" << details.authToken.size() << "characters,"
                       << details.pstnNumbers.size() << "dial-in numbers";
    emit debugDetailsChanged();
}

LiveMeetingParticipant *LiveMeetingSession::addParticipant(const QString &participantId, const QString &name,
                                                           bool isOwner, bool own)
{
    auto *participant = new LiveMeetingParticipant(participantId, name, isOwner, this);
    // Listed first, so that a listener of ownParticipantChanged finds the participant in the
    // model.
    m_participants->append(participant);
    if (own) {
        m_ownParticipant = participant;
        emit ownParticipantChanged();
    }
    return participant;
}

bool LiveMeetingSession::ownerMayRun(const char *command)
{
    // A missing own participant and an ended meeting are refused with the same 403 as a user who
    // is not the owner.
    if (m_ownParticipant && m_ownParticipant->isOwner() && m_state != Ended)
        return true;
    LOG_CAT(4, "core") << "Live-meeting command" << command << "refused: the user does not own the meeting";
    emit liveMeetingError(QString::fromLatin1(command), 403);
    return false;
}

LiveMeetingParticipant *LiveMeetingSession::listedParticipant(QObject *participant, const char *command)
{
    // The cast is valid only after contains() has found this very address in the list.
    if (participant && m_participants->contains(participant))
        return static_cast<LiveMeetingParticipant *>(participant);
    LOG_CAT(4, "core") << "Live-meeting command" << command << "names no participant of the meeting";
    emit liveMeetingError(QString::fromLatin1(command), 404);
    return nullptr;
}

void LiveMeetingSession::muteAll(bool mute)
{
    if (!ownerMayRun("muteAll"))
        return;
    LOG_CAT(2, "core") << "Live meeting: mute all" << mute;
    for (LiveMeetingParticipant *participant : m_participants->participants()) {
        if (participant != m_ownParticipant)
            participant->setMuted(mute);
    }
}

void LiveMeetingSession::closeConference()
{
    if (!ownerMayRun("closeConference"))
        return;
    LOG_CAT(2, "core") << "Live meeting: conference closed by its owner";
    // participants() returns the list by value, so removing rows from the model does not disturb
    // this loop. With the owner and three others listed, three rows go and the owner's stays.
    for (LiveMeetingParticipant *participant : m_participants->participants()) {
        if (participant != m_ownParticipant && m_participants->remove(participant))
            participant->deleteLater();
    }
    // Comes last, so listeners of Ended find only the own participant still listed.
    setState(Ended);
}

void LiveMeetingSession::muteParticipant(QObject *participant, bool mute)
{
    // Ownership is checked before the participant, so a user who is not the owner gets a single
    // 403 even when naming someone unknown.
    if (!ownerMayRun("muteParticipant"))
        return;
    if (LiveMeetingParticipant *listed = listedParticipant(participant, "muteParticipant"))
        listed->setMuted(mute);
}

void LiveMeetingSession::dismissParticipant(QObject *participant)
{
    if (!ownerMayRun("dismissParticipant"))
        return;
    LiveMeetingParticipant *listed = listedParticipant(participant, "dismissParticipant");
    if (!listed)
        return;
    // The owner stays: dismissing oneself would leave the meeting ownerless.
    if (listed == m_ownParticipant) {
        LOG_CAT(4, "core") << "Live meeting: the owner cannot dismiss itself";
        emit liveMeetingError(QStringLiteral("dismissParticipant"), 400);
        return;
    }
    // Taken out of the model before the deletion, so the list never keeps a pointer to a deleted
    // participant.
    m_participants->remove(listed);
    // A page may still hold the object in a delegate being removed.
    listed->deleteLater();
}

// Empty parts are left out rather than leaving blank lines: a name, an id and two dial-in numbers
// give four lines, the numbers alone give two.
QStringList LiveMeetingSession::invitationLines() const
{
    QStringList lines;
    if (!m_name.isEmpty())
        lines.append(m_name);
    if (!m_meetingId.isEmpty())
        lines.append(QStringLiteral("https://meet.lumeris.test/m/%1").arg(m_meetingId));
    lines.append(m_details.pstnNumbers);
    return lines;
}
