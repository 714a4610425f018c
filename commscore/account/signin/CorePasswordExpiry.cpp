/*
 * Supplies the reminder's clock and records the client's answers to it. Acting on the reminder or
 * dismissing it only updates counters and the last day count; the days left stay unchanged.
 */
#include "commscore/account/signin/CorePasswordExpiry.h"

#include "platform/Log.h"

CorePasswordExpiry::CorePasswordExpiry(QObject *parent)
    : QObject(parent)
{
}

CorePasswordExpiry::~CorePasswordExpiry() = default;

QDateTime CorePasswordExpiry::currentDateTime() const
{
    return m_now.isValid() ? m_now : QDateTime::currentDateTime();
}

void CorePasswordExpiry::onExpiryAction(int days, bool fromReminder)
{
    LOG_CAT(1, "core") << "Password change asked with" << days << "days left" << fromReminder;
    ++m_actions;
    m_lastActionDays = days;
}

void CorePasswordExpiry::onReminderDismissed()
{
    ++m_dismissals;
}
