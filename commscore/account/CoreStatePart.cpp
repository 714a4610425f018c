/*
 * Guards a part's state and validity and signals only real changes, after the field is stored, so
 * a slot reads the new value.
 */
#include "commscore/account/CoreStatePart.h"

#include "platform/Log.h"

CoreStatePart::CoreStatePart(QObject *parent)
    : QObject(parent)
{
}

CoreStatePart::~CoreStatePart() = default;

bool CoreStatePart::setState(int state)
{
    if (state < Stopped || state > Ready) {
        LOG_CAT(4, "core") << "State" << state << "is not a part state";
        return false;
    }
    // An unchanged state counts as success: in state 3, setState(3) returns true without a signal,
    // while setState(4) was refused above.
    if (state == m_state)
        return true;
    m_state = state;
    LOG_CAT(1, "core") << metaObject()->className() << "state" << state;
    emit stateChanged(this, state);
    return true;
}

void CoreStatePart::setValid(bool valid)
{
    if (valid == m_valid)
        return;
    m_valid = valid;
    emit validChanged(valid);
}
