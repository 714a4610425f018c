/*
 * Holds the account's status flags and signals each change made through the setters.
 */
#include "CoreErrorStatus.h"

CoreErrorStatus::CoreErrorStatus(QObject *parent)
    : QObject(parent)
{
}

CoreErrorStatus::~CoreErrorStatus() = default;

bool CoreErrorStatus::credentialsAccepted(bool *freshRefusal) const
{
    // The caller may pass null. With accepted credentials this answers false, even if the fresh
    // mark was set along with them.
    if (freshRefusal)
        *freshRefusal = m_credentialsRefused && m_freshRefusal;
    return !m_credentialsRefused;
}

void CoreErrorStatus::setState(int state)
{
    m_state = state;
    emit statusChanged();
}

void CoreErrorStatus::setCredentialsRefused(bool refused, bool fresh)
{
    m_credentialsRefused = refused;
    m_freshRefusal = fresh;
    emit statusChanged();
}

void CoreErrorStatus::setSuppressed(bool suppressed)
{
    // Not stored: receivers learn the suppression from this signal alone.
    emit suppressionChanged(0, suppressed);
}

void CoreErrorStatus::raiseNotice()
{
    m_noticePending = true;
    emit noticeRaised();
}

void CoreErrorStatus::onNoticeAction()
{
    // Counts each call, whether or not a notice was pending.
    ++m_noticeActions;
    m_noticePending = false;
}
