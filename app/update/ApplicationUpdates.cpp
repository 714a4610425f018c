// The application's update requests: the request controller, the offers of
// the core session, and the hand-over to the updater once one is accepted.

#include "app/start/Application.h"

#include "app/start/ApplicationIdentity.h"
#include "app/start/ApplicationSettingsFiles.h"
#include "app/update/UpdateRequestController.h"
#include "app/wiring/AppCoreSession.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/CommsCore.h"
#include "commscore/CoreLogContext.h"
#include "commscore/services/CoreUpdateService.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

// Wires the controller's five signals: an accepted update and a quit request are handled by slots
// of the application, the other three are passed on to its members of the same name.
void Application::createUpdateRequestController()
{
    m_updateRequestController = new UpdateRequestController();
    CHECKED_CONNECT(m_updateRequestController, &UpdateRequestController::updateAccepted, this,
                    &Application::onUpdateAccepted);
    CHECKED_CONNECT(m_updateRequestController, &UpdateRequestController::quitRequested, this,
                    &Application::onQuitRequested);
    CHECKED_CONNECT(m_updateRequestController, &UpdateRequestController::requestDeclined, this,
                    &Application::requestDeclined);
    CHECKED_CONNECT(m_updateRequestController, &UpdateRequestController::skipVersionRequested,
                    this, &Application::skipVersionRequested);
    CHECKED_CONNECT(m_updateRequestController, &UpdateRequestController::promptDeclined, this,
                    &Application::promptDeclined);
}

// Routes an offer to the controller. While an update window or a counted notice is open it takes
// the reshow path, which closes everything first if the mandatory flag changed. Without a
// controller the offer is dropped.
void Application::requestUpdate(bool closeOnAccept, bool mandatory, bool inClientDownload,
                                bool triggeredByMenu, const QString &downloadUrl)
{
    UpdateRequestController *controller = m_updateRequestController;
    if (!controller)
        return;
    if (controller->isShowing())
        controller->reshowUpdateRequest(closeOnAccept, mandatory, inClientDownload,
                                        triggeredByMenu, QUrl(downloadUrl));
    else
        controller->showUpdateRequest(closeOnAccept, mandatory, inClientDownload, triggeredByMenu,
                                      QUrl(downloadUrl));
}

void Application::onUpdateAccepted()
{
    // Done before the signal, so that the updater's texts and the update note have been dealt with
    // when listeners of updateAccepted run.
    prepareUpdateInstall();
    emit updateAccepted();
}

void Application::prepareUpdateInstall()
{
    LOG(2) << "Preparing the update installation: writing the updater's texts";
    // Comes before the account lookup because the texts can be written without an account; the
    // early return below costs only the note.
    writeLocalizedTextsFile();
    LOG(2) << "Preparing the update installation: handing over to the update service";

    // The primary core object wins; the session's account is only the fallback when there is none.
    CoreAccount *account = m_primaryCoreObject;
    if (!account && m_coreSession)
        account = m_coreSession->account();
    if (!account) {
        LOG(3) << "No account: the update service gets no note";
        return;
    }
    if (CoreUpdateService *service = account->updateService())
        service->setUpdateNote(QString());
    else
        LOG(3) << "The account has no update service";
}

void Application::writeLocalizedTextsFile()
{
    // State 0 stands when the session has no account or the account no update service, so the
    // texts are written in that case too.
    int state = 0;
    CoreAccount *account = m_coreSession ? m_coreSession->account() : nullptr;
    if (account && account->updateService())
        state = account->updateService()->updateState();
    const QString directory = CommsCore::tempDirectory();
    // QDir takes an empty path as the working directory, so without this check the file would land
    // there.
    if (directory.isEmpty()) {
        LOG(4) << "The updater's texts are not written: the core has no temporary folder";
        return;
    }
    ApplicationSettingsFiles::writeTextsFile(
        QDir(directory).filePath(ApplicationSettingsFiles::textsFileName()),
        ApplicationSettingsFiles::updaterTexts(state, QCoreApplication::applicationName(), m_meetingUrl.toString(),
                                               QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
}

// Starts the account's update if the core says it can run. True means that the run was handed to
// the core, not that it succeeded; false means that nothing was started.
bool Application::runCoreItemAction()
{
    CoreAccount *account = m_primaryCoreObject;
    if (!account && m_coreSession)
        account = m_coreSession->account();
    CoreUpdateService *service = account ? account->updateService() : nullptr;
    // The service is checked first, so the core is never asked about a null one.
    if (!service || !CommsCore::isUpdateRunnable(service))
        return false;
    if (CommsCore::isGlobalMode())
        CommsCore::runUpdateDirect(service, 0, 0, 1);
    else
        CommsCore::runUpdate(service, CoreLogContext(), 0);
    return true;
}
