#pragma once

// The application object of the full client (application modes 0 to 2).
//
// At start it makes the login window (behind the end-user agreement on the
// first start), prepares the sign-in and answers the core session's
// questions (usage policy, password change, a new sign-in). When the core
// hands over the signed-in account it replaces the login window by the main
// window; leaving (sign-out and exit, registry actions 10014 and 10015)
// brings the login window back. The login and main window controllers never
// both exist after a switch: the old one is deleted at once, before the
// other is created or shown.

#include "app/start/Application.h"

#include <QPointer>

class CoreAccount;
class LoginWindowController;
class MessageBoxDialog;
class NotificationWindowTracker;
class PasswordChangeDialog;

class StandardApplication : public Application
{
    Q_OBJECT

public:
    StandardApplication(int &argc, char **argv);
    ~StandardApplication() override;

    NotificationWindowTracker *notificationWindowTracker() const
    {
        return m_notificationWindowTracker;
    }
    // True while the end-user agreement waits for an answer.
    bool isAgreementPending() const { return m_agreementPending; }
    PasswordChangeDialog *passwordChangeDialog() const;
    MessageBoxDialog *reauthenticationBox() const;
    // The open sign-out or exit confirmation, or null.
    MessageBoxDialog *leaveConfirmationBox() const;
    // True once the client began to exit; every later leave returns at once.
    bool isExitUnderWay() const { return m_exitUnderWay; }

    // Whether every communication session lets the client leave without
    // asking the user (true with nobody signed in).
    bool canLeaveWithoutAsking() const;

    // The two values of client configuration 424 that change how the usage
    // policy is asked: without a way to decline, and quitting on a refusal.
    static QString mandatoryPolicyValue();
    static QString quitOnRefusalPolicyValue();
    // The titles of the sign-out and exit confirmations; each is also the
    // label of the button that confirms.
    static QString signOutTitle();
    static QString exitTitle();

signals:
    void policyAccepted();
    void policyDeclined();

public slots:
    void askPolicyQuestion();
    void showPasswordChangeDialog(int code, bool flag);
    void onAgreementAnswered(bool accepted);
    // Tears the signed-in windows down and brings the login window back;
    // exit tells the core session that the client is exiting.
    void returnToLogin(bool exit);
    void onLoginNotice(int value);
    void onSignInReady();
    void askToReauthenticate();
    void leave() override;

protected:
    // Asks the user to confirm a sign-out or an exit; an open question is
    // only raised again.
    void confirmLeave(bool exit);
    bool createStartupWindows() override;
    void afterFirstFrame() override;
    void showMainWindow() override;
    void afterSessionStarted() override;
    void quitNow() override;
    CommunicationsWindowManager *createCommunicationsWindowManager() override;
    void prepareCommunicationsWindows() override;
    void switchToMainWindow() override;
    void connectCallModeMenu(CoreAccount &account) override;
    void onAccountReleased() override;

    LoginWindowController *createLoginWindowController();
    void createMainWindowController();
    // Files the account's waiting history and gives the heap's freed pages
    // back once the main window has drawn.
    void afterMainWindowFirstFrame();
    void prepareSignIn(bool allowAutomaticSignIn, bool afterSignOut);
    void showLoginWindow();
    void refreshLoginWindowActions();
    void applyAccountFeatureSwitches();

private slots:
    // A command of the main window (a web button's): run only while the
    // account reports that it is ready for it.
    void onMainWindowCommand(const QString &command);

private:
    void showStartFailureBox();
    // While a sign-in attempt runs, the engine's loader thread reads and
    // compiles the main window's page, so that the window does not wait for
    // it once the account is ready (building a large account takes this
    // thread a while meanwhile).
    void onAttemptRunningChanged();
    void preloadMainPage();

    NotificationWindowTracker *m_notificationWindowTracker = nullptr;
    QPointer<PasswordChangeDialog> m_passwordChangeDialog;
    bool m_agreementPending = false;
    QPointer<MessageBoxDialog> m_reauthenticationBox;
    QPointer<MessageBoxDialog> m_leaveConfirmationBox;
    bool m_exitUnderWay = false;
    QPointer<QQmlComponent> m_mainPagePreload;
};
