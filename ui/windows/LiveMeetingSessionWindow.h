#pragma once

// The technical data of a live meeting for diagnosis (service and SIP
// addresses, participant id, dial-in numbers, participants, the last error)
// and, for the meeting's owner, the commands mute, unmute, dismiss and close
// the conference. The session UI data makes one per session, hands it the
// meeting's session object and lets it follow that object: the window closes
// when the object goes.
//
// The authentication token is never shown: the page shows maskedValue of
// every field, which hides the token and the secrets inside addresses.

#include "ui/framework/window/QmlWindow.h"

#include <QPointer>

class LiveMeetingSessionWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QObject *lmSession READ lmSession NOTIFY lmSessionChanged)

public:
    explicit LiveMeetingSessionWindow(QWindow *parent = nullptr);
    ~LiveMeetingSessionWindow() override;

    static QString pageUrl();
    static QSize defaultSize();

    // The meeting's session object; null once it is gone.
    QObject *lmSession() const { return m_lmSession.data(); }
    // Follows another session object; nothing for the current one.
    void setSession(QObject *session);
    // Closes the window when the session object is destroyed (connected
    // once per object). Without a session object it only logs.
    void connectSession();

    // What the page shows of a field of the session: secret fields masked
    // as a whole (an empty one stays empty), every other value with the
    // passwords and secret query values of its addresses masked.
    Q_INVOKABLE static QString maskedValue(const QString &field, const QString &value);

signals:
    void lmSessionChanged(QObject *session);

private:
    QPointer<QObject> m_lmSession;
    QPointer<QObject> m_connectedSession;
};
