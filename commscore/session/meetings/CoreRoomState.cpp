/*
 * Keeps one flag and emits changed() after storing a real flip, so a listener that reads
 * isOffered() sees the new value.
 */
#include "commscore/session/meetings/CoreRoomState.h"

#include "platform/Log.h"

CoreRoomState::CoreRoomState(QObject *parent)
    : QObject(parent)
{
}

CoreRoomState::~CoreRoomState() = default;

void CoreRoomState::setOffered(bool offered)
{
    if (m_offered == offered)
        return;
    m_offered = offered;
    LOG_CAT(2, "core") << "The provider" << (offered ? "offers" : "withdraws") << "the own room";
    emit changed();
}
