/*
 * Defines only the constructor and destructor; the state numbers need none.
 */
#include "commscore/presence/PresenceState.h"

PresenceState::PresenceState(QObject *parent)
    : QObject(parent)
{
}

PresenceState::~PresenceState() = default;
