/*
 * Keeps state and error consistent: an error is only ever held while disconnected, and both
 * setters announce real changes only.
 */
#include "commscore/chat/CoreMessagingConnection.h"

CoreMessagingConnection::CoreMessagingConnection(QObject *parent)
    : QObject(parent)
{
}

CoreMessagingConnection::~CoreMessagingConnection() = default;

bool CoreMessagingConnection::setState(int state)
{
    if (state < Disconnected || state > Connected)
        return false;
    if (state == m_state)
        return true;
    m_state = state;
    // Leaving the disconnected state starts a new attempt and drops the old error; the one
    // stateChanged below covers both changes.
    if (state != Disconnected)
        m_error = false;
    emit stateChanged(this);
    if (state == Connected)
        emit settingsEntryAvailable();
    return true;
}

void CoreMessagingConnection::setError(bool error)
{
    if (error == m_error)
        return;
    m_error = error;
    if (error)
        m_state = Disconnected;
    emit stateChanged(this);
}
