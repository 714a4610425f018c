/*
 * Keeps the progress of a guest's meeting and drives the join. A guest name handed over while the
 * session waits for one moves it to Connecting, and a queued call to completeJoining() then moves
 * it to Joined. The setters signal real changes only, and the integer overloads drop unknown
 * values before they reach the typed ones.
 */
#include "LiveMeetingSession.h"

#include "Log.h"

#include <QMetaEnum>
#include <QTimer>

namespace {

// The lookup needs an enum registered with Q_ENUM; valueToKey() gives null for a number that no
// enumerator has.
template <typename Enum>
bool isEnumValue(int value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(value) != nullptr;
}

} // namespace

LiveMeetingSession::LiveMeetingSession(QObject *parent)
    : QObject(parent)
{
}

LiveMeetingSession::~LiveMeetingSession() = default;

void LiveMeetingSession::setState(State state)
{
    if (state == m_state)
        return;
    LOG_CAT(1, "core") << "Live-meeting session state" << int(m_state) << "->" << int(state);
    // Stored before the signal, so that a slot reading state() gets the new one.
    m_state = state;
    emit stateChanged(this);
}

void LiveMeetingSession::setState(int state)
{
    if (!isEnumValue<State>(state)) {
        LOG_CAT(4, "core") << "Live-meeting session state" << state << "is not known; ignored";
        return;
    }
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
    if (name != m_guestName) {
        m_guestName = name;
        emit guestNameChanged();
    }
    // The name is kept in every state, but only a session that waits for it goes on to join. A
    // second name given during Connecting therefore starts no second join.
    if (m_state != WaitingForGuestName)
        return;
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        LOG_CAT(3, "core") << "A blank guest name does not join the meeting";
        return;
    }
    // Only the name's length: it is personal data.
    LOG_CAT(2, "core") << "Guest name of" << trimmed.size() << "characters handed over; joining";
    // The participant name is set before the state, so listeners to Connecting already find it.
    // For " Ann " the guest name keeps its spaces, while the participant name is "Ann".
    setOwnParticipantName(trimmed);
    setState(Connecting);
    // The zero timer runs from the event loop, after this call has returned, so Connecting is
    // announced on its own before Joined. With the session as context, the call is dropped if the
    // session is deleted first.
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
