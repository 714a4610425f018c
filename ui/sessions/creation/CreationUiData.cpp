#include "ui/sessions/creation/CreationUiData.h"

#include "commscore/account/CoreAccount.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/items/CreationUiModes.h"
#include "ui/framework/text/TextFieldActionsHandler.h"
#include "ui/sessions/manager/CommsWindowHost.h"

#include <QWindow>

CreationUiData::CreationUiData(CommsWindowHost *uiController, CoreAccount *coreContext, int mode, QObject *parent)
    : QObject(parent)
    , m_uiController(uiController)
    , m_coreContext(coreContext)
    , m_mode(mode)
    , m_textFieldActions(new TextFieldActionsHandler(this))
{
    if (modeName().isEmpty())
        LOG(2) << "A creation tab of unknown mode" << mode;
}

CreationUiData::~CreationUiData()
{
    // An open question would otherwise act on a tab that is gone.
    if (m_discardQuestion)
        m_discardQuestion->deleteLater();
}

QString CreationUiData::modeName() const
{
    return CreationUiModes::modeText(static_cast<CreationUiModes::Mode>(m_mode));
}

void CreationUiData::setHasInputData(bool hasInput)
{
    if (hasInput == m_hasInputData)
        return;
    m_hasInputData = hasInput;
    emit hasInputDataChanged();
}

void CreationUiData::setHostWindow(QWindow *window)
{
    if (!window)
        LOG(4) << "A creation tab without a host window";
    m_hostWindow = window;
}

bool CreationUiData::closeIfDone()
{
    if (!m_hasInputData) {
        deleteLater();
        return false;
    }
    if (MessageBoxDialog *open = m_discardQuestion.data()) {
        open->show();
        open->raise();
        open->activateWindow();
        return false;
    }
    const QString title = tr("Discard");
    MessageBoxDialog *box = openMessageBoxWithCheckBox(
        title, tr("What you entered here will be lost. Discard it and close?"), true,
        QDialogButtonBox::Cancel, false, false);
    if (!box) {
        LOG(4) << "The discard question could not be made; the creation tab stays";
        return false;
    }
    m_discardQuestion = box;
    box->addButton(title, QDialogButtonBox::AcceptRole, true);
    // Only an accepted answer lets the tab go.
    CHECKED_CONNECT(box, &MessageBoxDialog::finished, this, [this](bool accepted, bool) {
        if (accepted)
            deleteLater();
    });
    return false;
}

MessageBoxDialog *CreationUiData::discardQuestion() const
{
    return m_discardQuestion.data();
}
