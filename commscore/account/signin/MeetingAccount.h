#pragma once

// The account object of the meeting-guest mode: one meeting that the guest
// joins through its link. The core session makes it when a link is opened;
// its live-meeting session follows on the next event-loop turn
// (sessionChanged), asks for the guest's name when the core wants one and
// joins. Once joined the core session hands the account over (accountReady)
// and opens the meeting's communication session. When the meeting ends,
// endInfo tells why and the core session gives the account back.

#include "commscore/account/CoreAccount.h"
#include "commscore/session/meetings/LiveMeetingSession.h"

#include <QPointer>
#include <QUrl>

class MeetingEndInfo;

class MeetingAccount : public CoreAccount
{
    Q_OBJECT

public:
    MeetingAccount(const QUrl &meetingUrl, QObject *parent = nullptr);
    ~MeetingAccount() override;

    QUrl meetingUrl() const { return m_meetingUrl; }
    // The meeting of the address: its last path segment.
    QString liveMeetingId() const override;
    LiveMeetingSession *liveMeetingById(const QString &id) const override;
    // Null until joining began.
    LiveMeetingSession *session() const { return m_session; }
    bool isJoined() const { return m_joined; }
    // Null while the meeting runs.
    MeetingEndInfo *endInfo() const { return m_endInfo; }

public slots:
    // The guest leaves the meeting; the core session ends it without a close
    // code (the reason is only logged).
    void leave(int reason);

signals:
    void connectionStateChanged(bool connected);
    void sessionChanged(QObject *session);
    // The meeting was joined; the core session hands the account over.
    void joined();
    void leaveRequested();

private:
    friend class CoreSession;

    // The core session's side: starts joining (a new live-meeting session,
    // waiting for the guest's name when askGuestName), and ends the meeting.
    void beginJoining(bool askGuestName);
    void onSessionStateChanged();
    void end(int closeCode);

    QUrl m_meetingUrl;
    QPointer<LiveMeetingSession> m_session;
    MeetingEndInfo *m_endInfo = nullptr;
    bool m_joined = false;
    int m_communicationSessionId = 0;
};
