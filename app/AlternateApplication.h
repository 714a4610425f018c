#pragma once

// The application object of the meeting-guest client (application mode 3).
//
// Its only start-up window is the meeting login window. A meeting link joins
// the meeting through the core session; when the core hands the meeting's
// account over the window goes, and when the meeting ends it comes back
// showing why (or the client exits when the meeting ended without a reason
// and the core does not keep the client open).

#include "Application.h"

#include <QPointer>

#include "LiveMeetingLoginWindow.h"
#include "MeetingAccount.h"

class AlternateApplication : public Application
{
    Q_OBJECT

public:
    AlternateApplication(int &argc, char **argv);
    ~AlternateApplication() override;

    LiveMeetingLoginWindow *meetingLoginWindow() const { return m_meetingLoginWindow; }
    // The meeting of the moment, or null.
    MeetingAccount *currentMeeting() const;
    int pendingCloseCode() const { return m_pendingCloseCode; }

    // Opens a meeting link as a second start or a start argument would.
    void openMeetingUrl(const QUrl &url) { openFileUrl(url); }

public slots:
    void wireCoreObject(CoreAccount *account) override;
    void releaseCoreObject(CoreAccount *account) override;

protected:
    bool createStartupWindows() override;
    void openFileUrl(const QUrl &url) override;
    void onAccountReleased() override;

private:
    QPointer<LiveMeetingLoginWindow> m_meetingLoginWindow;
    QPointer<MeetingAccount> m_meeting;
    int m_pendingCloseCode = 0;
};
