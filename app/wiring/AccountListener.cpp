/*
 * Counts and logs each account event, and logs the listener's own creation and destruction.
 */
#include "app/wiring/AccountListener.h"

#include "platform/Log.h"

AccountListener::AccountListener(QObject *addinParent)
    : CoreAccountListener(addinParent)
{
    LOG(2) << "Account listener made";
}

AccountListener::~AccountListener()
{
    LOG(2) << "Account listener ended";
}

void AccountListener::accountEvent(int event)
{
    // Repeated codes count too: the same event twice adds two.
    ++m_eventCount;
    LOG(1) << "Account event" << event;
}
