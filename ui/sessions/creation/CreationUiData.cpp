#include "ui/sessions/creation/CreationUiData.h"

#include "commscore/account/CoreAccount.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/items/CreationUiModes.h"
#include "ui/framework/text/LanguageChangeNotifier.h"
#include "ui/framework/text/TextFieldActionsHandler.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/sessions/manager/CommsWindowHost.h"
#include "ui/sessions/uidata/ContactCardData.h"
#include "ui/sessions/uidata/ContactCardModes.h"

#include <QWindow>

CreationUiData::CreationUiData(CommsWindowHost *uiController, CoreAccount *coreContext, int mode, QObject *parent)
    : TabData(parent)
    , m_uiController(uiController)
    , m_coreContext(coreContext)
    , m_mode(mode)
    , m_textFieldActions(new TextFieldActionsHandler(this))
{
    if (modeName().isEmpty())
        LOG(2) << "A creation tab of unknown mode" << mode;
    makeContactCard();
    // The title is the mode's name in the language shown now.
    LanguageChangeNotifier::addCallback([this] {
        setTitle(modeName());
        emit modeNameChanged();
    }, this);
}

void CreationUiData::makeContactCard()
{
    CoreAccount *account = m_coreContext.data();
    m_contactCardData = new ContactCardData(account, account ? account->coreServiceRef() : CoreServiceRef(), nullptr,
                                            account ? account->configuration() : nullptr, m_uiController.data(),
                                            account ? account->searchSource() : nullptr, this);
    m_contactCardData->setMode(ContactCardModes::AddMode);
    // A contact added (or a card that has nothing left to show) ends the tab.
    CHECKED_CONNECT(m_contactCardData, &ContactCardData::close, this, &QObject::deleteLater);
    QWindow *main = WindowServices::mainWindow();
    if (!main || main->metaObject()->indexOfSlot("showContactsView()") < 0
        || !connect(m_contactCardData, SIGNAL(addContactTriggered()), main, SLOT(showContactsView()))) {
        LOG(4) << "No main window: a contact added in a creation tab is not shown in the contacts view";
    }
}

QObject *CreationUiData::contactCardObject() const
{
    return m_contactCardData;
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
