#include "ui/sessions/notifications/NotificationWindowTracker.h"

#include "ui/sessions/manager/CommsWindowHost.h"

NotificationWindowTracker::NotificationWindowTracker(QObject *parent)
    : QObject(parent)
{
}

void NotificationWindowTracker::setUiController(CommsWindowHost *uiController)
{
    m_uiController = uiController;
}

void NotificationWindowTracker::setSingleClickMode(bool singleClickMode)
{
    m_singleClickMode = singleClickMode;
}

bool NotificationWindowTracker::singleClickMode() const
{
    return m_singleClickMode;
}

int NotificationWindowTracker::closeAllWindows()
{
    // No notification window has been registered with the tracker yet.
    return 0;
}
