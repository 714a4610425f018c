/*
 * Keeps the notification permission per notifier, while keepsClientOpen() asks the process state
 * on each call, so a change there shows at once.
 */
#include "commscore/CoreNotifier.h"

#include "commscore/CoreProcessState.h"

CoreNotifier::CoreNotifier(QObject *parent)
    : QObject(parent)
{
}

CoreNotifier::~CoreNotifier() = default;

bool CoreNotifier::keepsClientOpen() const
{
    return CoreProcessState::instance()->meetingKeepsClientOpen;
}

void CoreNotifier::setNotificationsAllowed(bool allowed)
{
    if (allowed == m_notificationsAllowed)
        return;
    m_notificationsAllowed = allowed;
    emit notificationsAllowedChanged(allowed);
}
