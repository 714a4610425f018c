/*
 * Moves a sub-session between its states. Changes made here go through setStateValue, which checks
 * the range and stores the value in the owned state object. The signal carries that object rather
 * than a number, so a queued receiver reads the value current on arrival.
 */
#include "commscore/session/SubSession.h"

#include "commscore/session/SubSessionState.h"
#include "platform/Log.h"

SubSession::SubSession(QObject *parent)
    : QObject(parent)
    , m_state(new SubSessionState(this))
{
    // stateChanged may be connected queued, across threads.
    qRegisterMetaType<SubSessionState *>();
}

SubSession::~SubSession() = default;

int SubSession::stateValue() const
{
    return m_state->value();
}

bool SubSession::provideAuthorizationCode(const QString &code)
{
    if (stateValue() != AwaitingAuthorization) {
        LOG_CAT(2, "core") << "Sub-session in state" << stateValue()
                           << "awaits no authorisation; the hand-over is ignored";
        return false;
    }
    if (code.isEmpty()) {
        LOG_CAT(2, "core") << "Sub-session authorisation withdrawn; the sub-session ends";
        setStateValue(Ended);
        return true;
    }
    // The code itself is a secret: only that one arrived is recorded.
    m_authorizationCode = code;
    LOG_CAT(2, "core") << "Sub-session authorised";
    // The code is stored before this, so a directly connected receiver of stateChanged already
    // finds it.
    setStateValue(Active);
    return true;
}

bool SubSession::setStateValue(int value)
{
    if (value < Idle || value > Ended)
        return false;
    // Setting the current value again emits nothing but still counts as accepted.
    if (m_state->setValue(value))
        emit stateChanged(m_state);
    return true;
}
