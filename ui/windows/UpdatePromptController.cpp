/*
 * Leads the user through a chain of message boxes, each step started by a signal of the box before
 * it. show opens the question; accepting it opens the notice, and the end of the notice runs
 * openUpdateUrl, while a refusal ends the chain with one of two signals. The boxes are held in
 * QPointers, which turn null when a box is deleted elsewhere, so these pointers also serve as the
 * record of what is open.
 */
#include "ui/windows/UpdatePromptController.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/text/WebAddress.h"

#include <QCoreApplication>
#include <QDesktopServices>

UpdatePromptController::UpdatePromptController(bool mandatory, const QUrl &updateUrl)
    : QObject(nullptr)
    , m_mandatory(mandatory)
    , m_updateUrl(updateUrl)
{
}

UpdatePromptController::~UpdatePromptController()
{
    closeBox();
}

void UpdatePromptController::show()
{
    LOG(1) << "Update question asked for";
    if (MessageBoxDialog *box = m_questionBox) {
        box->showDeferred();
        return;
    }
    openQuestionBox();
}

bool UpdatePromptController::isShowing() const
{
    return m_questionBox || m_infoBox;
}

void UpdatePromptController::closeBox()
{
    LOG(1) << "Update question closed";
    if (MessageBoxDialog *box = m_questionBox) {
        // Cut before the close, whose signals could otherwise count as the user's refusal.
        // Deleting the box then sets the QPointer to null, so a second closeBox finds nothing to
        // do.
        disconnect(box, nullptr, this, nullptr);
        box->close();
        delete box;
    }
    if (MessageBoxDialog *box = m_infoBox) {
        disconnect(box, nullptr, this, nullptr);
        box->close();
        delete box;
    }
}

void UpdatePromptController::openQuestionBox()
{
    LOG(1) << "Asking about the update; mandatory" << m_mandatory;
    const QString title = m_mandatory ? tr("Required Update") : tr("Update Available");
    const QString text =
        m_mandatory
            ? tr("A required update of %1 is available. This version can no longer be used. "
                 "Download the update now?")
                  .arg(QCoreApplication::applicationName())
            : tr("A new version of %1 is available. Download it now?")
                  .arg(QCoreApplication::applicationName());
    const QDialogButtonBox::StandardButtons buttons =
        m_mandatory ? (QDialogButtonBox::Yes | QDialogButtonBox::Close)
                    : (QDialogButtonBox::Yes | QDialogButtonBox::No);
    m_questionBox = openMessageBoxWithCheckBox(title, text, false, buttons, false, m_mandatory);
    if (!m_questionBox) {
        LOG(4) << "The update question could not be opened";
        return;
    }
    // A box may report its end by more than one signal. Both ways of refusing lead to the same
    // slot, and whichever slot runs first disconnects the box, so one question gives one answer.
    CHECKED_CONNECT(m_questionBox.data(), &MessageBoxDialog::accepted, this,
                    &UpdatePromptController::onQuestionAccepted);
    CHECKED_CONNECT(m_questionBox.data(), &MessageBoxDialog::rejected, this,
                    &UpdatePromptController::onQuestionRejected);
    CHECKED_CONNECT(m_questionBox.data(), &MessageBoxDialog::closed, this,
                    &UpdatePromptController::onQuestionRejected);
}

void UpdatePromptController::onQuestionAccepted()
{
    // Without this, a closed signal after the acceptance would also be taken as a refusal.
    if (MessageBoxDialog *box = m_questionBox)
        disconnect(box, nullptr, this, nullptr);
    LOG(1) << "Update question accepted";
    openInfoBox();
}

void UpdatePromptController::onQuestionRejected()
{
    if (MessageBoxDialog *box = m_questionBox)
        disconnect(box, nullptr, this, nullptr);
    if (m_mandatory) {
        LOG(1) << "Required update declined";
        emit mandatoryUpdateDeclined();
    } else {
        LOG(1) << "Update declined";
        emit updateDeclined();
    }
}

void UpdatePromptController::openInfoBox()
{
    LOG(1) << "Telling the user where the update comes from";
    // Deleting the old notice also drops its finished connection, so it can no longer open the
    // address as well.
    if (MessageBoxDialog *previous = m_infoBox)
        delete previous;
    m_infoBox = openTimedMessageBox(
        tr("Download the Update"),
        tr("The download page opens in your web browser. Install the update from there; %1 "
           "closes now.")
            .arg(QCoreApplication::applicationName()),
        false, 0, QDialogButtonBox::Ok, false, true);
    if (!m_infoBox) {
        LOG(4) << "The update notice could not be opened";
        return;
    }
    // openUpdateUrl takes no result, so the notice only informs: the address is opened whichever
    // way finished came about.
    CHECKED_CONNECT(m_infoBox.data(), &MessageBoxDialog::finished, this,
                    &UpdatePromptController::openUpdateUrl);
}

void UpdatePromptController::openUpdateUrl()
{
    // Only a web address goes to the browser: anything else (a file, a
    // program, a custom scheme) could start something unchecked.
    const bool opened = isWebAddress(m_updateUrl) && QDesktopServices::openUrl(m_updateUrl);
    // The address is checked before openUrl is called, so a refused address never reaches it; both
    // kinds of failure end here.
    if (!opened) {
        // Only the scheme is logged, which keeps the rest of the address out of the log.
        LOG(4) << "The update address could not be opened; scheme" << m_updateUrl.scheme();
        // RemoveUserInfo leaves a user name and password out of the text on screen.
        showMessageBox(tr("Download the Update"),
                       tr("The web browser could not be started. Open this address to download "
                          "the update:\n%1")
                           .arg(m_updateUrl.toString(QUrl::RemoveUserInfo)),
                       false, QDialogButtonBox::Ok);
    }
    emit updateUrlOpened();
}
