#pragma once

// The account object of the meeting-guest mode: one meeting that the guest
// joined through its link. It ends with a close code (LiveMeeting::CloseCode)
// that tells why; 0 while the meeting runs or when it ended without reason.

#include "CoreAccount.h"

#include <QPointer>
#include <QUrl>

class LiveMeetingSession;

class MeetingAccount : public CoreAccount
{
    Q_OBJECT

public:
    MeetingAccount(const QUrl &meetingUrl, QObject *parent = nullptr);
    ~MeetingAccount() override;

    QUrl meetingUrl() const { return m_meetingUrl; }
    LiveMeetingSession *session() const { return m_session; }
    int closeCode() const { return m_closeCode; }
    void setCloseCode(int code) { m_closeCode = code; }

signals:
    void connectionStateChanged(bool connected);
    void sessionChanged(QObject *session);

private:
    QUrl m_meetingUrl;
    LiveMeetingSession *m_session = nullptr;
    int m_closeCode = 0;
};
