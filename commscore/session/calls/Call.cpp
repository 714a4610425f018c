/*
 * Keeps one call's state and flags and reports changes by signals. Setters that test for an
 * unchanged value store the new one before emitting, so a directly connected receiver reads it and
 * may set it again without a loop. hangUp and executiveTransfer only emit requests; the call's
 * state stays as it is until setState is called.
 */
#include "commscore/session/calls/Call.h"

#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/calls/CallRemoteParty.h"
#include "platform/Log.h"

#include <QHash>
#include <QRegularExpression>

Call::Call(QObject *parent)
    : QObject(parent)
    , m_remotePartyInfo(new CallRemoteParty(this))
{
}

Call::~Call() = default;

void Call::setOwnVideoStopped(bool stopped)
{
    if (stopped == m_ownVideoStopped)
        return;
    m_ownVideoStopped = stopped;
    emit ownVideoStoppedChanged(stopped);
}

void Call::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void Call::setPickupLine(const QString &target)
{
    m_pickupLine = target;
    // The order is read from the party: if it is still empty, the line came first. A line set
    // after a party makes this false.
    m_pickupPrepared = m_remoteParty.isEmpty();
}

void Call::setRemoteParty(const QString &target)
{
    const QString previous = m_remoteParty;
    m_remoteParty = target;
    // Going from no party to A is silent, and so is A to A; A to B emits.
    if (!previous.isEmpty() && previous != target)
        emit remotePartyChanged(previous, target);
}

void Call::setRecordingState(RecordingState recordingState)
{
    if (recordingState == m_recordingState)
        return;
    m_recordingState = recordingState;
    emit recordingStateChanged(recordingState);
}

void Call::mute()
{
    if (m_muted || isFinished())
        return;
    m_muted = true;
    emit mutedChanged(true);
}

void Call::unmute(int reason)
{
    // Unlike mute, this also works on a finished call.
    if (!m_muted)
        return;
    LOG_CAT(1, "core") << "Call" << m_callId << "unmuted, reason" << reason;
    m_muted = false;
    emit mutedChanged(false);
}

void Call::toggleHold()
{
    switch (m_state) {
    case Active:
        setState(OnHold);
        break;
    case OnHold:
        setState(Active);
        break;
    default:
        LOG_CAT(2, "core") << "Call" << m_callId << "cannot be held or resumed in state" << m_state;
        break;
    }
}

void Call::hangUp(int reason)
{
    if (isFinished())
        return;
    // The state does not change here, so a second hang-up before the call reaches Ended counts and
    // emits again.
    ++m_hangUpCount;
    LOG_CAT(2, "core") << "Call" << m_callId << "hung up, reason" << reason;
    emit hangUpRequested(reason);
}

void Call::redirectToMeeting()
{
    if (isFinished())
        return;
    ++m_meetingRedirects;
    hangUp();
}

bool Call::setRemoteHold(bool held)
{
    // The far end's hold adds to the user's own: both must resume.
    static const QHash<int, int> onHold{{Active, RemoteHold}, {OnHold, BothHold}};
    static const QHash<int, int> resumed{{RemoteHold, Active}, {BothHold, OnHold}};
    // A state missing from the chosen table refuses the move: RemoteHold cannot be held again, and
    // OnHold has no far-end hold to resume. A user's hold survives the far end's: OnHold becomes
    // BothHold, then OnHold again.
    const QHash<int, int> &moves = held ? onHold : resumed;
    if (!moves.contains(m_state))
        return false;
    setState(static_cast<State>(moves.value(m_state)));
    return true;
}

bool Call::sendTones(const QString &tones)
{
    static const QRegularExpression dialPadKeys(QStringLiteral("^[0-9*#]{1,32}$"));
    // The tones may be a code or a PIN: the log says how many, never which.
    if (m_state != Active || !dialPadKeys.match(tones).hasMatch()) {
        LOG_CAT(2, "core") << "Call" << m_callId << "sent no tones: state" << m_state << "and" << tones.size()
                           << "characters";
        return false;
    }
    m_heardTones.append(tones);
    LOG_CAT(1, "core") << "Call" << m_callId << "sent" << tones.size() << "tone(s); the far end heard"
                       << m_heardTones.size() << "in all";
    emit tonesSent(tones.size());
    return true;
}

bool Call::hasNumberIdentity() const
{
    // The first character after an optional plus must be a digit, so "+49 (30) 12" passes while
    // "(030) 12", an address with letters and an empty identity fail.
    static const QRegularExpression number(QStringLiteral("^\\+?[0-9][0-9 ()*#./-]*$"));
    return number.match(m_identity.trimmed()).hasMatch();
}

void Call::setDisplayText(const QString &text)
{
    if (text == m_displayText)
        return;
    m_displayText = text;
    emit displayTextChanged();
}

void Call::clearDerivedValues()
{
    m_alertInfo.clear();
    setDisplayText(QString());
    // Cleared last, so a directly connected receiver of displayTextChanged still sees the
    // condition set.
    m_resetCondition = false;
}

void Call::setExecutiveCall(bool on)
{
    if (on == m_executiveCall)
        return;
    m_executiveCall = on;
    emit executiveCallChanged(on);
}

void Call::executiveTransfer()
{
    if (isFinished()) {
        LOG_CAT(3, "core") << "Call" << m_callId << "has ended; no executive transfer";
        return;
    }
    // The entry's description is the session control's.
    emit executiveTransferRequested(CoreSessionControl::executiveTransferAddress(sender()));
}

QString Call::secondText() const
{
    return m_remotePartyInfo->displayText();
}
