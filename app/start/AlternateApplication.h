#pragma once

// The application object of the meeting-guest client (application mode 3).
//
// Its only start-up window is the meeting login window. A meeting link joins
// the meeting through the core session; when the core hands the meeting's
// account over the window goes and the window host shows the meeting's
// communication window. When the meeting ends the login window comes back
// showing why (or the client exits when the meeting ended without a reason
// and the core does not keep the client open). A second link while a meeting
// runs asks whether to switch meetings; the new one is joined once the core
// has destroyed the old meeting's account.

#include "app/start/Application.h"

#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/sessions/manager/LiveMeetingWindowHost.h"
#include "ui/windows/AlternateSettingsWindow.h"
#include "ui/windows/LiveMeetingLoginWindow.h"

#include <QPointer>
#include <QPushButton>

class MeetingAccount;

class AlternateApplication : public Application
{
    Q_OBJECT

public:
    AlternateApplication(int &argc, char **argv);
    ~AlternateApplication() override;

    bool start() override;
    bool isAlwaysOnTop() const override;
    QString chooseUiLanguage() override;
    void showSettingsWindow() override;

    // The meeting login window while it exists, else the meeting's
    // communication window, else null.
    QmlWindow *currentWindow() const;
    // The core session's account as a meeting, or null.
    MeetingAccount *currentMeeting() const;

    LiveMeetingLoginWindow *meetingLoginWindow() const { return m_meetingLoginWindow; }
    AlternateSettingsWindow *meetingSettingsWindow() const { return m_meetingSettingsWindow; }
    LiveMeetingWindowHost *meetingWindowHost() const { return m_meetingWindowHost; }
    MessageBoxDialog *switchQuestionBox() const { return m_switchQuestionBox; }
    bool isSwitchInProgress() const { return m_switchInProgress; }
    int pendingCloseCode() const { return m_pendingCloseCode; }

    // Opens a meeting link as a second start or a start argument would.
    void openMeetingUrl(const QUrl &url) { openFileUrl(url); }
    // Leaves the current meeting (if any) and joins the one of the link once
    // the old meeting is gone.
    void joinMeeting(const QUrl &url);

public slots:
    void wireCoreObject(CoreAccount *account) override;
    void releaseCoreObject(CoreAccount *account) override;
    void showMainWindow() override;

    void hideJoiningAnimation();
    void onSwitchAccepted();
    void onMeetingStateChanged(bool connected);

protected:
    bool createStartupWindows() override;
    void openFileUrl(const QUrl &url) override;
    void onAccountReleased() override;
    bool event(QEvent *event) override;

private:
    void openSwitchQuestion(MeetingAccount *meeting, const QUrl &url);
    void retranslateSwitchQuestion();
    void triggerExit();

    QPointer<LiveMeetingLoginWindow> m_meetingLoginWindow;
    QPointer<AlternateSettingsWindow> m_meetingSettingsWindow;
    QPointer<LiveMeetingWindowHost> m_meetingWindowHost;
    QPointer<MessageBoxDialog> m_switchQuestionBox;
    // The switch question's own accept button, retitled on a language change.
    QPointer<QPushButton> m_switchAcceptButton;
    bool m_switchInProgress = false;
    int m_pendingCloseCode = 0;
};
