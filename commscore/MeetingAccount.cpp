/*
 * Sets up a guest account with fixed names and the meeting's link; its session is a child object
 * and is deleted with the account.
 */
#include "MeetingAccount.h"

#include "LiveMeetingSession.h"

MeetingAccount::MeetingAccount(const QUrl &meetingUrl, QObject *parent)
    : CoreAccount(QStringLiteral("guest"), QStringLiteral("Guest"), {}, {}, parent)
    , m_meetingUrl(meetingUrl)
    , m_session(new LiveMeetingSession(this))
{
}

MeetingAccount::~MeetingAccount() = default;
