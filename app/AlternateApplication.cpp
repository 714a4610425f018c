/*
 * Runs the guest client around a single meeting login window. A link given to openFileUrl() goes
 * to the core session; wireCoreObject() then removes the window, and releaseCoreObject() reads the
 * close code and passes control to onAccountReleased(), which shows the window again or exits. The
 * steps share m_pendingCloseCode: it has to be set before the window is shown, and a new link
 * resets it to 0.
 */
#include "AlternateApplication.h"

#include "ActionRegistry.h"
#include "AppCoreSession.h"
#include "CheckedConnect.h"
#include "LiveMeetingLoginWindow.h"
#include "Log.h"
#include "MeetingAccount.h"

#include <QAction>

AlternateApplication::AlternateApplication(int &argc, char **argv)
    : Application(argc, argv, false)
{
    // Without a registry this process only ends.
    if (!actionRegistry())
        return;
    // Exit leaves at once: a guest has no session to confirm leaving.
    if (QAction *exitAction = actionRegistry()->action(ActionRegistry::ActionExit))
        CHECKED_CONNECT(exitAction, &QAction::triggered, this, &Application::exiting);
    else
        LOG(4) << "No exit action to connect";
}

AlternateApplication::~AlternateApplication()
{
    delete m_meetingLoginWindow.data();
}

MeetingAccount *AlternateApplication::currentMeeting() const
{
    return coreSession() ? qobject_cast<MeetingAccount *>(coreSession()->account()) : nullptr;
}

bool AlternateApplication::createStartupWindows()
{
    if (m_meetingLoginWindow) {
        LOG(4) << "A meeting login window exists already; a new one replaces it";
        // The old window is deleted later from the event loop, so an event it is still handling
        // can finish, while the member moves on to the new window at once.
        m_meetingLoginWindow->deleteLater();
    }
    m_meetingLoginWindow = new LiveMeetingLoginWindow();
    QAction *exitAction =
        actionRegistry() ? actionRegistry()->action(ActionRegistry::ActionExit) : nullptr;
    if (exitAction)
        CHECKED_CONNECT(m_meetingLoginWindow.data(), &LiveMeetingLoginWindow::windowClosing,
                        exitAction, &QAction::trigger);
    else
        LOG(4) << "No exit action for the meeting login window";
    m_meetingLoginWindow->setCloseCode(m_pendingCloseCode);
    m_meetingLoginWindow->show();
    return true;
}

void AlternateApplication::wireCoreObject(CoreAccount *account)
{
    // The base wiring belongs to the signed-in client; a guest's meeting
    // needs only its own.
    delete m_meetingLoginWindow.data();
    m_meeting = qobject_cast<MeetingAccount *>(account);
    if (!m_meeting)
        LOG(4) << "The handed-over account is no meeting";
}

void AlternateApplication::releaseCoreObject(CoreAccount *account)
{
    // With no meeting held, any release passes this check. An account that is not a meeting then
    // counts as close code 0, which makes the client exit.
    if (m_meeting && m_meeting != account) {
        LOG(4) << "A release for an account that is not the meeting is ignored";
        return;
    }
    auto *meeting = qobject_cast<MeetingAccount *>(account);
    m_pendingCloseCode = meeting ? meeting->closeCode() : 0;
    m_meeting = nullptr;
    onAccountReleased();
}

void AlternateApplication::onAccountReleased()
{
    if (m_pendingCloseCode == 0) {
        // Ended without a reason: the guest has nothing left to do here.
        if (actionRegistry()) {
            if (QAction *exitAction = actionRegistry()->action(ActionRegistry::ActionExit))
                exitAction->activate(QAction::Trigger);
        }
        return;
    }
    if (m_meetingLoginWindow) {
        m_meetingLoginWindow->setCloseCode(m_pendingCloseCode);
        m_meetingLoginWindow->show();
    } else {
        createStartupWindows();
    }
}

void AlternateApplication::openFileUrl(const QUrl &url)
{
    if (!url.isValid()) {
        LOG(3) << "An invalid meeting link is ignored";
        return;
    }
    if (MeetingAccount *meeting = currentMeeting()) {
        // The scheme is left out of the comparison, so a link that differs from the running
        // meeting's only in that part still brings the client forward.
        if (meeting->meetingUrl().matches(url, QUrl::RemoveScheme))
            showMainWindow();
        else
            LOG(2) << "Another meeting link while a meeting runs is not switched to";
        return;
    }
    // Without this reset, a code such as 5 from the last meeting would stay on the window while
    // the next one is being joined.
    if (m_pendingCloseCode != 0) {
        m_pendingCloseCode = 0;
        if (m_meetingLoginWindow)
            m_meetingLoginWindow->setCloseCode(0);
    }
    if (coreSession())
        coreSession()->joinMeeting(url);
    setMeetingUrl(url);
}
