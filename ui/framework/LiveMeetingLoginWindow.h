#pragma once

// The start-up window of the meeting-guest client: joining progress and why
// the last meeting ended or could not be joined (closeCode, the core's
// LiveMeeting close codes). Closing it asks the client to exit.

#include "QmlWindow.h"

#include <QPointer>

class LiveMeetingLoginWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QObject *lmSession READ session NOTIFY lmSessionChanged)
    Q_PROPERTY(int closeCode READ closeCode WRITE setCloseCode NOTIFY closeCodeChanged)
    Q_PROPERTY(bool connectingAnimationVisibility READ connectingAnimationVisibility WRITE
                   setConnectingAnimationVisibility NOTIFY connectingAnimationVisibilityChanged)

public:
    explicit LiveMeetingLoginWindow(QWindow *parent = nullptr);
    ~LiveMeetingLoginWindow() override;

    static QString pageUrl();

    QObject *session() const { return m_session; }
    int closeCode() const { return m_closeCode; }
    void setCloseCode(int code);
    bool connectingAnimationVisibility() const { return m_connectingAnimationVisibility; }
    void setConnectingAnimationVisibility(bool visible);

public slots:
    void setSession(QObject *session);

signals:
    void windowClosing();
    void lmSessionChanged(QObject *session);
    void closeCodeChanged(int code);
    void connectingAnimationVisibilityChanged();

protected:
    bool canClose() override;

private:
    QPointer<QObject> m_session;
    int m_closeCode = 0;
    bool m_connectingAnimationVisibility = true;
};
