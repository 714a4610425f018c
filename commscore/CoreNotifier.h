#pragma once

// The core library's notifier: the object through which the core announces
// notices to the client.

#include <QObject>
#include <qwindowdefs.h>

class CoreNotifier : public QObject
{
    Q_OBJECT

public:
    explicit CoreNotifier(QObject *parent = nullptr);
    ~CoreNotifier() override;

    // Meeting-guest mode: whether the client stays open, back at its meeting
    // login window, when a meeting ends without a reason (CoreControl).
    bool keepsClientOpen() const;

    // Whether session notifications may be shown now (true at the start).
    // Control API: the setter; notificationsAllowedChanged follows a change.
    bool notificationsAllowed() const { return m_notificationsAllowed; }
    void setNotificationsAllowed(bool allowed);

signals:
    // The core's busy state changed (windows re-evaluate their state).
    void stateChanged(bool state);
    // The user clicked the frame (non-client area) of the given native window.
    void nonClientAreaClicked(WId window);
    void notificationsAllowedChanged(bool allowed);

private:
    bool m_notificationsAllowed = true;
};
