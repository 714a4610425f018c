// The own picture: the own contact's "Change Picture..." reaches the page
// (changeAvatar), which opens the picture dialog of the window's
// OwnPictureChanger; the file chosen there reaches the core.

#include "ui/mainwindow/controller/MainWindowController.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/CoreOwnPicture.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/presence/OwnPictureChanger.h"

void MainWindowController::createOwnPicture()
{
    CoreOwnPicture *picture = m_coreContext ? CoreOwnPicture::forAccount(m_coreContext) : nullptr;
    if (!picture)
        LOG(4) << "No own picture in the core: the picture cannot be changed";
    m_ownPictureChanger = new OwnPictureChanger(picture, this, this);
    CHECKED_CONNECT(m_ownPictureChanger, &OwnPictureChanger::finished, this,
                    &MainWindowController::onOwnPictureFinished);
}

QObject *MainWindowController::ownPictureObject() const
{
    return m_ownPictureChanger;
}

void MainWindowController::onOwnPictureFinished(bool changed, const QString &errorText)
{
    if (changed)
        return;
    const bool onTop = m_uiController && m_uiController->isAnyCommunicationsWindowOnTop();
    if (!openMessageBox(tr("Change Picture"), errorText, onTop, QDialogButtonBox::Ok))
        LOG(4) << "The picture's error could not be shown: no message box";
}
