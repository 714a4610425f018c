#pragma once

// The small windows the application opens when asked: the single-sign-on
// activation window, the session debug window, the meeting service's
// authorisation dialog and the two notices (the account's status notice and
// the notice of a finished command). At most one of each window exists: a
// second request shows or activates the open one, and a closed one deletes
// itself so that the next request builds a new one.
//
// A child of the application; whatever window it still holds goes with it.

#include "app/login/SSOLoginActivationWindow.h"

#include <QObject>
#include <QPointer>

class ConferaAuthDialog;
class CoreAccount;
class LoginHandler;
class MessageBoxDialog;
class SessionDebugWindow;

class RequestedWindows : public QObject
{
    Q_OBJECT

public:
    explicit RequestedWindows(QObject *parent = nullptr);
    ~RequestedWindows() override;

    // How a new activation window loads its web page; tests keep web views
    // out with SSOLoginActivationWindow::PageLoad::Later.
    void setWebPageLoad(SSOLoginActivationWindow::PageLoad pageLoad) { m_webPageLoad = pageLoad; }

    SSOLoginActivationWindow *signInActivationWindow() const { return m_signInActivationWindow; }
    SessionDebugWindow *sessionDebugWindow() const;
    MessageBoxDialog *noticeBox() const;
    MessageBoxDialog *statusNoticeBox() const;
    ConferaAuthDialog *conferaAuthDialog() const;
    // Keeps the authorisation dialog its opener made, so that the release of
    // the account takes it down; an earlier one is deleted.
    void setConferaAuthDialog(ConferaAuthDialog *dialog);

    // Builds the activation window for `address` when none is open; the
    // login object's end of the attempt (success or failure) closes it. An
    // open window is shown again unchanged.
    void showSignInActivationWindow(const QString &address, LoginHandler *login);

    // Builds the session debug window on first use and shows the account's
    // session list in it. False (logged) without an account or when the
    // page of a new window did not load; such a window is kept and a later
    // request shows it without loading again.
    bool openSessionDebugWindow(CoreAccount *account);

    // The account's status notice, shown on the next event-loop turn. One
    // box at a time: while it is open a new notice replaces its text.
    MessageBoxDialog *showStatusNotice(bool withApplicationName, bool alwaysOnTop);
    // The notice of a finished command: one box at a time; a second request
    // activates the open box and returns it.
    MessageBoxDialog *showCommandNotice(bool alwaysOnTop);

    // The windows that belong to a signed-in account: the authorisation
    // dialog, the activation window and the status notice.
    void deleteAccountWindows();
    void deleteSessionDebugWindow();

private:
    SSOLoginActivationWindow::PageLoad m_webPageLoad = SSOLoginActivationWindow::PageLoad::Now;
    QPointer<SSOLoginActivationWindow> m_signInActivationWindow;
    QPointer<SessionDebugWindow> m_sessionDebugWindow;
    QPointer<ConferaAuthDialog> m_conferaAuthDialog;
    QPointer<MessageBoxDialog> m_noticeBox;
    QPointer<MessageBoxDialog> m_statusNoticeBox;
};
