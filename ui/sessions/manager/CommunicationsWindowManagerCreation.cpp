// The window manager's part for creation tabs: what a tab asks for becomes
// a core session, and the tab hears whether it came about.

#include "ui/sessions/manager/CommunicationsWindowManager.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/contacts/CoreContactSelection.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreVariant.h"
#include "commscore/session/CommunicationSession.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/sessions/creation/CreationUiData.h"

void CommunicationsWindowManager::connectCreationRequests(CreationUiData *creation)
{
    CHECKED_CONNECT(creation, &CreationUiData::startChatRequested, this,
                    &CommunicationsWindowManager::startChatFromCreation);
    CHECKED_CONNECT(creation, &TabData::detachTab, this, &CommunicationsWindowManager::onCreationTabDetached);
    // Only the variant with spaces starts them; elsewhere the tab says it
    // cannot.
    if (CoreVariant::isConferaVariant()) {
        CHECKED_CONNECT(creation, &CreationUiData::startConferaConversationRequested, this,
                        &CommunicationsWindowManager::startConversationFromCreation);
    }
}

void CommunicationsWindowManager::startChatFromCreation(const QString &text)
{
    auto *creation = qobject_cast<CreationUiData *>(sender());
    CoreContactSelection *target = creation ? creation->target() : nullptr;
    if (!target)
        return;
    CoreSessionControl *sessions = m_coreContext ? m_coreContext->sessionControl() : nullptr;
    if (!sessions) {
        LOG(4) << "No session control to start a chat from a creation tab";
        creation->finishRequest(-1);
        return;
    }
    const QStringList addresses = target->selectedAddresses();
    int resultCode = 0;
    CommunicationSession *session =
        sessions->createSession(addresses, 1, QString(), QString(), creation->conversationName(), 0, 0, &resultCode);
    ChatConversation *chat = session ? session->chat() : nullptr;
    if (!chat) {
        // Addresses are personal: their count only.
        LOG(4) << "No chat with" << addresses.size() << "people could start, code" << resultCode;
        creation->finishRequest(resultCode ? resultCode : -1);
        return;
    }
    chat->sendWithFiles(text, {}, QString());
    creation->finishRequest(0);
}

void CommunicationsWindowManager::startConversationFromCreation(const QString &text)
{
    auto *creation = qobject_cast<CreationUiData *>(sender());
    CoreContactSelection *target = creation ? creation->target() : nullptr;
    if (!target)
        return;
    CoreSessionControl *sessions = m_coreContext ? m_coreContext->sessionControl() : nullptr;
    if (!sessions) {
        LOG(4) << "No session control to start a space from a creation tab";
        creation->finishRequest(-1);
        return;
    }
    creation->finishRequest(
        sessions->startConversation(target->selectedAddresses(), text, creation->conversationName(), 0));
}

void CommunicationsWindowManager::onCreationTabDetached()
{
    auto *creation = qobject_cast<CreationUiData *>(sender());
    if (!creation)
        return;
    // Out of the tab bar first (the model follows the placement), then into
    // its window, which closes as the tab goes.
    creation->setActiveTab(false);
    showCreationWindow(creation);
}

void CommunicationsWindowManager::showCreationWindow(CreationUiData *creation)
{
    creation->setType(TabData::OwnWindow);
    if (!openDetachedWindow(nullptr, creation, true))
        LOG(4) << "A creation tab got no window of its own";
}
