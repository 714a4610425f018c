#pragma once

// The small pop-up beside the system tray that announces something for a
// session the user is not looking at: an incoming call, chat activity, a
// file or screen share on offer, a guest at the user's room, a room
// invitation. The notification window tracker creates, places and closes
// these windows; the page shown depends on the notification type.

#include "ui/framework/window/QmlWindow.h"

#include <QPointer>

class CommunicationSession;

class CommsNotification : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(int type READ type CONSTANT)

public:
    enum NotificationType {
        CallNotification = 0,
        ChatNotification = 1,
        FiletransferNotification = 2,
        GuestNotification = 3,
        MyRoomNotification = 4,
        ShareNotification = 5
    };
    Q_ENUM(NotificationType)

    explicit CommsNotification(int type, QWindow *parent = nullptr);
    ~CommsNotification() override;

    int type() const { return m_type; }
    // The core session the notification announces, or null.
    CommunicationSession *session() const;
    void setSession(CommunicationSession *session);

private:
    const int m_type;
    QPointer<CommunicationSession> m_session;
};
