/*
 * Builds, shows again and deletes windows through QPointer members, which turn null by themselves
 * once a window is destroyed, whoever destroyed it. A request to show a window tests its pointer:
 * null means build a new one, otherwise the open one is reused. The windows tied to an account and
 * the session debug window are deleted by separate calls, so that one group can go while the other
 * stays; the destructor makes both calls.
 */
#include "app/wiring/RequestedWindows.h"

#include "app/login/ConferaAuthDialog.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/session/CoreSessionListModel.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/windows/SessionDebugWindow.h"

#include <QCoreApplication>

RequestedWindows::RequestedWindows(QObject *parent)
    : QObject(parent)
{
}

RequestedWindows::~RequestedWindows()
{
    // The windows built here are not given this object as parent, so QObject's deletion of
    // children would not reach them.
    deleteAccountWindows();
    deleteSessionDebugWindow();
}

SessionDebugWindow *RequestedWindows::sessionDebugWindow() const
{
    return m_sessionDebugWindow;
}

MessageBoxDialog *RequestedWindows::noticeBox() const
{
    return m_noticeBox;
}

MessageBoxDialog *RequestedWindows::statusNoticeBox() const
{
    return m_statusNoticeBox;
}

ConferaAuthDialog *RequestedWindows::conferaAuthDialog() const
{
    return m_conferaAuthDialog;
}

void RequestedWindows::setConferaAuthDialog(ConferaAuthDialog *dialog)
{
    // Handing over the dialog already held must change nothing: without this test it would be
    // deleted and its dead pointer stored again.
    if (m_conferaAuthDialog == dialog)
        return;
    delete m_conferaAuthDialog.data();
    m_conferaAuthDialog = dialog;
}

void RequestedWindows::showSignInActivationWindow(const QString &address, LoginHandler *login)
{
    if (!m_signInActivationWindow) {
        m_signInActivationWindow =
            new SSOLoginActivationWindow(QUrl(address), nullptr, m_webPageLoad);
        // Connected only when the window is built, so asking again while it is open adds no second
        // pair of connections.
        if (login) {
            // The attempt ended one way or the other: the page has done its work.
            CHECKED_CONNECT(login, &LoginHandler::signInSucceeded,
                            m_signInActivationWindow.data(), &QWindow::close);
            CHECKED_CONNECT(login, &LoginHandler::signInFailed, m_signInActivationWindow.data(),
                            &QWindow::close);
        } else {
            LOG(4) << "No login object: the activation window stays open until closed";
        }
    }
    m_signInActivationWindow->show();
}

bool RequestedWindows::openSessionDebugWindow(CoreAccount *account)
{
    if (!account) {
        LOG(4) << "No signed-in account: the session debug window is not opened";
        return false;
    }
    if (!m_sessionDebugWindow) {
        m_sessionDebugWindow = new SessionDebugWindow();
        if (!m_sessionDebugWindow->loadPage(SessionDebugWindow::pageUrl())) {
            LOG(4) << "The session debug page did not load";
            return false;
        }
    }
    // Set on every request, not only for a new window, because a window kept from before may still
    // show another account's sessions.
    m_sessionDebugWindow->setSessionModel(CoreSessionListModel::forAccount(account));
    m_sessionDebugWindow->show();
    return true;
}

MessageBoxDialog *RequestedWindows::showStatusNotice(bool withApplicationName, bool alwaysOnTop)
{
    const QString text = withApplicationName
        ? tr("%1 cannot reach your service at the moment. Calls, chat and presence may not work "
             "until the connection returns.")
              .arg(QCoreApplication::applicationName())
        : tr("Your service is not available at the moment. Calls, chat and presence may not "
             "work until it returns.",
             "status notice without the application name");
    // The account may report its status many times in a row: one box tells
    // the latest.
    if (MessageBoxDialog *open = m_statusNoticeBox) {
        // Only the text changes: the open box keeps the alwaysOnTop choice it was built with.
        open->setText(text);
        open->raise();
        return open;
    }
    m_statusNoticeBox = openTimedMessageBox(tr("Service status"), text, alwaysOnTop, 0,
                                            QDialogButtonBox::Ok, false, false);
    return m_statusNoticeBox;
}

MessageBoxDialog *RequestedWindows::showCommandNotice(bool alwaysOnTop)
{
    if (MessageBoxDialog *open = m_noticeBox) {
        open->raise();
        open->activateWindow();
        return open;
    }
    m_noticeBox = openMessageBox(tr("Command finished", "title of the command notice"),
                                 tr("The command you started has finished."), alwaysOnTop,
                                 QDialogButtonBox::Ok);
    return m_noticeBox;
}

void RequestedWindows::deleteAccountWindows()
{
    // Deleting a null pointer does nothing and each QPointer is null afterwards, so a repeated
    // call has no effect.
    delete m_statusNoticeBox.data();
    delete m_conferaAuthDialog.data();
    delete m_signInActivationWindow.data();
}

void RequestedWindows::deleteSessionDebugWindow()
{
    delete m_sessionDebugWindow.data();
}
