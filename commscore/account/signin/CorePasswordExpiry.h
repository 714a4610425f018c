#pragma once

// The account password's expiry as the banner strip reminds of it: the days
// left (negative once it expired), the client's requests to act on it or to
// drop the reminder, and the core's requests to check again or to clear the
// reminder. The reminder asks its clock for the current date and time, so a
// test can set the day. Owned by the account's error status.

#include <QDateTime>
#include <QObject>

class CorePasswordExpiry : public QObject
{
    Q_OBJECT

public:
    explicit CorePasswordExpiry(QObject *parent = nullptr);
    ~CorePasswordExpiry() override;

    int daysLeft() const { return m_daysLeft; }
    // The clock's date and time: the one set, or the system's.
    QDateTime currentDateTime() const;

    // What the client asked, for the control API.
    int expiryActionCount() const { return m_actions; }
    int lastActionDays() const { return m_lastActionDays; }
    int dismissalCount() const { return m_dismissals; }

    // Control API. An invalid date and time gives the clock back to the
    // system.
    void setDaysLeft(int days) { m_daysLeft = days; }
    void setCurrentDateTime(const QDateTime &now) { m_now = now; }
    void requestRecheck() { emit recheckRequested(); }
    void clearReminder(bool cleared) { emit reminderCleared(cleared); }
    void withdrawReminder() { emit reminderWithdrawn(); }

public slots:
    // The user asked to change the password (days: what the reminder said).
    void onExpiryAction(int days, bool fromReminder);
    void onReminderDismissed();

signals:
    void recheckRequested();
    void reminderCleared(bool cleared);
    void reminderWithdrawn();

private:
    int m_daysLeft = 90;
    QDateTime m_now;
    int m_actions = 0;
    int m_lastActionDays = 0;
    int m_dismissals = 0;
};
