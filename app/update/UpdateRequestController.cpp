/*
 * Shows the update windows and notices and turns the user's answers into signals. The in-client
 * download flag picks one of two paths for an offer: a request window that can also show progress,
 * or a prompt that is given the download address. Both are built for a fixed mandatory flag, so
 * reshowUpdateRequest closes everything when that flag changes. When code closes the request
 * window or a notice, it cuts the connections first, so that the closing is not taken for an
 * answer of the user.
 */
#include "app/update/UpdateRequestController.h"

#include "commscore/CommsCore.h"
#include "commscore/services/CoreUpdatePolicy.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/windows/UpdatePromptController.h"
#include "ui/windows/UpdateRequestWindow.h"

#include <QCoreApplication>

namespace {

// A quit notice outside the global mode waits this long before it shows
// itself again in front (2^21 ms, about 35 minutes); it is shown at once too.
constexpr int lateQuitNoticeDelayMs = 2097152;

} // namespace

UpdateRequestController::UpdateRequestController(QObject *parent)
    : QObject(parent)
{
}

UpdateRequestController::~UpdateRequestController()
{
    // The windows and the prompt are given no parent, so the controller closes and deletes
    // whatever is still open.
    closeAll();
}

UpdateRequestWindow *UpdateRequestController::requestWindow() const
{
    return m_requestWindow;
}

UpdateRequestWindow *UpdateRequestController::noUpdateWindow() const
{
    return m_noUpdateWindow;
}

UpdatePromptController *UpdateRequestController::prompt() const
{
    return m_prompt;
}

MessageBoxDialog *UpdateRequestController::quitNoticeBox() const
{
    return m_quitNoticeBox;
}

MessageBoxDialog *UpdateRequestController::modeNoticeBox() const
{
    return m_modeNoticeBox;
}

MessageBoxDialog *UpdateRequestController::plainNoticeBox() const
{
    return m_plainNoticeBox;
}

void UpdateRequestController::showUpdateRequest(bool closeOnAccept, bool mandatory,
                                                bool inClientDownload, bool triggeredByMenu,
                                                const QUrl &downloadUrl)
{
    // Stored before anything opens: the new window or prompt is built with m_mandatory, and
    // raiseExisting and the download handlers read m_inClientDownload.
    m_mandatory = mandatory;
    m_inClientDownload = inClientDownload;
    // The download address may carry credentials, so it is not logged.
    LOG(2) << "Update offered: mandatory" << mandatory << "in-client download" << inClientDownload
           << "close on accept" << closeOnAccept << "from menu" << triggeredByMenu;
    if (inClientDownload)
        openRequestWindow(closeOnAccept, triggeredByMenu);
    else
        openPrompt(downloadUrl);
}

void UpdateRequestController::reshowUpdateRequest(bool closeOnAccept, bool mandatory,
                                                  bool inClientDownload, bool triggeredByMenu,
                                                  const QUrl &downloadUrl)
{
    // With an optional request open, a mandatory offer closes it, and showUpdateRequest then
    // stores the new flag and builds a fresh window. An offer of the same kind with an unchanged
    // flag only raises the open one.
    if (mandatory != m_mandatory)
        closeAll();
    showUpdateRequest(closeOnAccept, mandatory, inClientDownload, triggeredByMenu, downloadUrl);
}

// A prompt that exists but is hidden does not count. The plain notice is left out, so an offer
// that meets only that notice takes the show path.
bool UpdateRequestController::isShowing() const
{
    return m_requestWindow || (m_prompt && m_prompt->isShowing()) || m_noUpdateWindow
           || m_quitNoticeBox || m_modeNoticeBox;
}

void UpdateRequestController::raiseExisting()
{
    // The flag of the latest offer tells which of the two to raise; if that one does not exist,
    // nothing happens.
    if (m_inClientDownload) {
        if (UpdateRequestWindow *window = m_requestWindow) {
            LOG(1) << "Raising the open update request";
            window->showAndActivate(false);
        }
        return;
    }
    if (UpdatePromptController *prompt = m_prompt) {
        LOG(1) << "Raising the open update request";
        prompt->show();
    }
}

void UpdateRequestController::closeAll()
{
    LOG(1) << "Closing every update window";
    closeRequestWindow();
    // The guarded pointer becomes null with the delete, so the prompt no longer counts as showing.
    delete m_prompt.data();
    if (UpdateRequestWindow *window = m_noUpdateWindow) {
        window->closeWindow();
        delete window;
    }
    for (QPointer<MessageBoxDialog> *box : {&m_quitNoticeBox, &m_modeNoticeBox, &m_plainNoticeBox}) {
        if (MessageBoxDialog *dialog = *box) {
            // The quit notice has its finished signal tied to quitRequested; without this, closing
            // it from here would make the client quit.
            disconnect(dialog, nullptr, this, nullptr);
            dialog->close();
            delete dialog;
        }
    }
}

void UpdateRequestController::closeRequestWindow()
{
    UpdateRequestWindow *window = m_requestWindow;
    if (!window)
        return;
    // Closed by the client, not declined by the user: no answer goes out.
    disconnect(window, nullptr, this, nullptr);
    window->closeWindow();
    window->deleteLater();
    // The window itself lives on until the event loop deletes it, so the pointer is cleared by
    // hand. Otherwise isShowing would still report it and openRequestWindow would raise a closed
    // window instead of making a new one.
    m_requestWindow.clear();
}

void UpdateRequestController::openRequestWindow(bool closeOnAccept, bool triggeredByMenu)
{
    if (m_requestWindow) {
        raiseExisting();
        return;
    }
    auto *window = new UpdateRequestWindow(m_mandatory, closeOnAccept, triggeredByMenu, true);
    // Stored before the window is connected and shown, because the handlers of its answers find it
    // through this member.
    m_requestWindow = window;
    CHECKED_CONNECT(window, &UpdateRequestWindow::updateAccepted, this,
                    &UpdateRequestController::onRequestAccepted);
    CHECKED_CONNECT(window, &UpdateRequestWindow::mandatoryUpdateAccepted, this,
                    &UpdateRequestController::onMandatoryRequestAccepted);
    CHECKED_CONNECT(window, &UpdateRequestWindow::versionSkipped, this,
                    &UpdateRequestController::skipVersionRequested);
    CHECKED_CONNECT(window, &UpdateRequestWindow::dismissed, this,
                    &UpdateRequestController::requestDeclined);
    // setAlwaysOnTop reaches only the windows open at that time, so a new one has to take over the
    // remembered value.
    window->setAlwaysOnTop(m_alwaysOnTop);
    window->refreshAndShow();
}

void UpdateRequestController::openPrompt(const QUrl &downloadUrl)
{
    if (m_prompt) {
        raiseExisting();
        return;
    }
    auto *prompt = new UpdatePromptController(m_mandatory, downloadUrl);
    m_prompt = prompt;
    // Opening the download address is this path's acceptance: it leads straight to quitRequested,
    // and updateAccepted is not emitted.
    CHECKED_CONNECT(prompt, &UpdatePromptController::updateUrlOpened, this,
                    &UpdateRequestController::quitRequested);
    CHECKED_CONNECT(prompt, &UpdatePromptController::mandatoryUpdateDeclined, this,
                    &UpdateRequestController::onPromptDeclinedMandatory);
    CHECKED_CONNECT(prompt, &UpdatePromptController::updateDeclined, this,
                    &UpdateRequestController::promptDeclined);
    prompt->show();
}

// Stops the window's answers from being sent again after an acceptance. With keepDeclined the
// dismissed signal stays connected and still goes out as requestDeclined.
void UpdateRequestController::disconnectRequestWindow(bool keepDeclined)
{
    UpdateRequestWindow *window = m_requestWindow;
    if (!window)
        return;
    disconnect(window, &UpdateRequestWindow::updateAccepted, this,
               &UpdateRequestController::onRequestAccepted);
    disconnect(window, &UpdateRequestWindow::mandatoryUpdateAccepted, this,
               &UpdateRequestController::onMandatoryRequestAccepted);
    disconnect(window, &UpdateRequestWindow::versionSkipped, this,
               &UpdateRequestController::skipVersionRequested);
    if (!keepDeclined)
        disconnect(window, &UpdateRequestWindow::dismissed, this,
                   &UpdateRequestController::requestDeclined);
}

void UpdateRequestController::onRequestAccepted()
{
    // All four answers are cut before the signal goes out, so that closing the window afterwards
    // does not report a decline on top of the acceptance.
    disconnectRequestWindow(false);
    emit updateAccepted();
}

void UpdateRequestController::onMandatoryRequestAccepted()
{
    UpdateRequestWindow *window = m_requestWindow;
    if (!m_inClientDownload || !window)
        return;
    // The user may still quit while the download runs: the declined
    // connection stays.
    disconnectRequestWindow(true);
    // Switched before the signal, so the window is already in its download state if a listener
    // reports progress at once.
    window->setDownloading(true);
    emit updateAccepted();
}

void UpdateRequestController::onPromptDeclinedMandatory()
{
    LOG(2) << "Required update declined: the client quits";
    emit quitRequested();
}

void UpdateRequestController::setDownloadProgress(qint64 received, qint64 total)
{
    UpdateRequestWindow *window = m_requestWindow;
    if (!m_inClientDownload || !window)
        return;
    // Whole percent, rounded down: 199 of 200 bytes gives 19900 / 200 = 99. Multiplying first
    // matters, since 199 / 200 alone would be 0 in integers. A total of zero or less cannot be
    // divided by and is passed on as it is, so -1 reaches the window as -1.
    if (total > 0)
        window->setDownloadProgress(static_cast<int>(received * 100 / total));
    else
        window->setDownloadProgress(static_cast<int>(total));
}

void UpdateRequestController::showNoUpdateAvailable()
{
    if (UpdateRequestWindow *window = m_noUpdateWindow) {
        window->showAndActivate(false);
        return;
    }
    // An open request makes way without sending a decline. The new window gets no connections, so
    // closing it sends no answer either.
    closeRequestWindow();
    auto *window = new UpdateRequestWindow(false, false, false, false);
    m_noUpdateWindow = window;
    window->setAlwaysOnTop(m_alwaysOnTop);
    window->refreshAndShow();
}

// Replaces everything on screen by one notice and leaves it in slot, which is one of the box
// members. The callers look for an open box of their own kind first, because closeAll would delete
// it here.
void UpdateRequestController::openNoticeBox(QPointer<MessageBoxDialog> &slot, const QString &title,
                                            const QString &text, int showDelayMs)
{
    // Has to come before slot is filled, or it would delete the new box as well.
    closeAll();
    slot = openTimedMessageBox(title, text, false, showDelayMs, QDialogButtonBox::Ok, false, true);
    if (MessageBoxDialog *box = slot)
        box->show();
    else
        LOG(4) << "Update notice could not be opened";
}

void UpdateRequestController::showPlainNotice()
{
    // An open notice is shown again instead of being rebuilt, which would close the other update
    // windows.
    if (MessageBoxDialog *box = m_plainNoticeBox) {
        box->showDeferred();
        return;
    }
    openNoticeBox(m_plainNoticeBox, tr("Update"),
                  tr("An update of %1 is in progress. Try again when it has finished.")
                      .arg(QCoreApplication::applicationName()),
                  0);
}

void UpdateRequestController::showModeNotice()
{
    if (!CommsCore::isGlobalMode())
        return;
    if (MessageBoxDialog *box = m_modeNoticeBox) {
        box->showDeferred();
        return;
    }
    openNoticeBox(m_modeNoticeBox, tr("Update"),
                  tr("Updates of %1 on this computer are managed for all its users. Ask your "
                     "administrator to install the new version.")
                      .arg(QCoreApplication::applicationName()),
                  0);
}

void UpdateRequestController::showQuitNotice(bool quitAfterwards)
{
    const QString name = QCoreApplication::applicationName();
    const QString title = tr("Update");
    const QString quitText = tr("%1 closes now so that the update can be installed.").arg(name);
    const bool globalMode = CommsCore::isGlobalMode();
    // Outside the global mode the notice only announces the client's own exit, so without one
    // there is nothing to say.
    if (!globalMode && !quitAfterwards)
        return;
    if (MessageBoxDialog *box = m_quitNoticeBox) {
        box->showDeferred();
        return;
    }
    if (globalMode) {
        QString text = quitText;
        // The client stays open for now, so the text asks the user to save instead of announcing
        // the exit; a managed install names the administrator as the one updating.
        if (!quitAfterwards) {
            text = CoreUpdatePolicy::isManagedInstall()
                       ? tr("Your administrator is updating %1. Save your work: %1 closes when "
                            "the update starts.")
                             .arg(name)
                       : tr("An update is being installed on this computer. Save your work: the "
                            "program may close when the update starts.");
        }
        openNoticeBox(m_quitNoticeBox, title, text, 0);
    } else {
        openNoticeBox(m_quitNoticeBox, title, quitText, lateQuitNoticeDelayMs);
    }
    if (!quitAfterwards)
        return;
    MessageBoxDialog *box = m_quitNoticeBox;
    // Without a box no finished signal would ever come and the client would stay open, so the quit
    // is requested directly.
    if (!box) {
        LOG(4) << "No quit notice to wait for: the client quits now";
        emit quitRequested();
        return;
    }
    // The quit waits until the user is done with the notice, whatever the result. closeAll cuts
    // this connection, so a notice that is replaced by another window no longer quits the client.
    CHECKED_CONNECT(box, &MessageBoxDialog::finished, this, &UpdateRequestController::quitRequested);
}

void UpdateRequestController::setAlwaysOnTop(bool on)
{
    if (on == m_alwaysOnTop)
        return;
    if (UpdateRequestWindow *window = m_noUpdateWindow)
        window->setAlwaysOnTop(on);
    if (UpdateRequestWindow *window = m_requestWindow)
        window->setAlwaysOnTop(on);
    // Remembered for request and no-update windows opened later; the prompt and the notice boxes
    // are not affected.
    m_alwaysOnTop = on;
}
