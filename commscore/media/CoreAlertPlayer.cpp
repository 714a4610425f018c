/*
 * Models tone playback as a stored path: a non-empty path means a tone plays, and clearing it is
 * the stop.
 */
#include "commscore/media/CoreAlertPlayer.h"

#include "commscore/account/CoreAccount.h"
#include "platform/Log.h"

CoreAlertPlayer::CoreAlertPlayer(CoreAccount *account)
    : QObject(account)
{
}

CoreAlertPlayer::~CoreAlertPlayer() = default;

bool CoreAlertPlayer::play(const QString &path)
{
    if (path.isEmpty() || m_blocked)
        return false;
    // Overwriting the path is what ends the earlier tone.
    m_playingPath = path;
    ++m_plays;
    LOG_CAT(2, "core") << "Alert tone plays; path of length" << path.size();
    return true;
}

void CoreAlertPlayer::stop()
{
    m_playingPath.clear();
}

void CoreAlertPlayer::setBlocked(bool blocked)
{
    if (blocked == m_blocked)
        return;
    m_blocked = blocked;
    // Stopping before the signal means its receivers already find isPlaying false.
    if (blocked)
        stop();
    emit blockedChanged(blocked);
}
