/*
 * Stores a call's values and signals their changes. The setters for state, recording state and
 * display text ignore an equal value and store a new one before they signal.
 */
#include "commscore/session/Call.h"

#include <QRegularExpression>

Call::Call(QObject *parent)
    : QObject(parent)
{
}

Call::~Call() = default;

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
    // Judged once, at this moment: a remote party set later leaves the flag as it is.
    m_pickupPrepared = m_remoteParty.isEmpty();
}

void Call::setRemoteParty(const QString &target)
{
    const QString previous = m_remoteParty;
    m_remoteParty = target;
    // The first party, set over an empty one, is not announced; replacing or clearing it is.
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

bool Call::hasNumberIdentity() const
{
    // After an optional + a digit must follow: "+49 (30) 12-3" matches, "*21" does not.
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
    m_resetCondition = false;
}
