/*
 * Records the state of an update offer and logs the requests made about it. showUpdateRequest
 * opens the offer and closeAll ends it, and isShowing and raiseExisting go by that one flag. The
 * progress and notice methods only log and leave the offer as it is.
 */
#include "UpdateRequestController.h"

#include "Log.h"

UpdateRequestController::UpdateRequestController(QObject *parent)
    : QObject(parent)
{
}

UpdateRequestController::~UpdateRequestController()
{
    closeAll();
}

void UpdateRequestController::showUpdateRequest(bool closeOnAccept, bool mandatory,
                                                bool inClientDownload, bool triggeredByMenu,
                                                const QUrl &downloadUrl)
{
    Q_UNUSED(downloadUrl)
    m_mandatory = mandatory;
    m_inClientDownload = inClientDownload;
    m_offerOpen = true;
    // The download address may carry credentials, so it is not logged.
    LOG(2) << "Update offered: mandatory" << mandatory << "in-client download" << inClientDownload
           << "close on accept" << closeOnAccept << "from menu" << triggeredByMenu;
}

// A change between optional and mandatory closes the open offer before the new one is recorded.
// The order matters: showUpdateRequest overwrites m_mandatory, which the test needs, and closeAll
// afterwards would clear the new offer. If an optional offer is open and a mandatory one arrives,
// the flag goes false, then true again.
void UpdateRequestController::reshowUpdateRequest(bool closeOnAccept, bool mandatory,
                                                  bool inClientDownload, bool triggeredByMenu,
                                                  const QUrl &downloadUrl)
{
    if (mandatory != m_mandatory)
        closeAll();
    showUpdateRequest(closeOnAccept, mandatory, inClientDownload, triggeredByMenu, downloadUrl);
}

bool UpdateRequestController::isShowing() const
{
    return m_offerOpen;
}

void UpdateRequestController::raiseExisting()
{
    if (!m_offerOpen)
        return;
    LOG(1) << "Raising the open update request";
}

void UpdateRequestController::closeAll()
{
    LOG(1) << "Closing every update window";
    // m_mandatory and m_inClientDownload keep their last values, so a later reshowUpdateRequest
    // still compares with the closed offer.
    m_offerOpen = false;
}

void UpdateRequestController::setDownloadProgress(qint64 received, qint64 total)
{
    LOG(1) << "Update download progress" << received << "of" << total;
}

void UpdateRequestController::showQuitNotice(bool quitAfterwards)
{
    LOG(2) << "Update quit notice requested; quit afterwards" << quitAfterwards;
}

void UpdateRequestController::showNoUpdateAvailable()
{
    LOG(2) << "No update available";
}

void UpdateRequestController::showModeNotice()
{
    LOG(2) << "Update mode notice requested";
}

void UpdateRequestController::showPlainNotice()
{
    LOG(2) << "Update notice requested";
}

void UpdateRequestController::setAlwaysOnTop(bool on)
{
    m_alwaysOnTop = on;
}
