/*
 * Stores the four connection values together and emits nothing, so a caller must announce the
 * change elsewhere.
 */
#include "commscore/account/sources/CoreConnectionState.h"

CoreConnectionState::CoreConnectionState(QObject *parent)
    : QObject(parent)
{
}

CoreConnectionState::~CoreConnectionState() = default;

void CoreConnectionState::setValues(bool active, bool watched, int state, bool error)
{
    m_active = active;
    m_watched = watched;
    m_state = state;
    m_error = error;
}
