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

namespace {

// The session control that takes a creation tab's request; null when the
// request has nowhere to go (the tab then hears that it failed, unless it
// has no people to start with).
CoreSessionControl *sessionsFor(CreationUiData *creation, CoreAccount *account, const char *what)
{
    if (!creation || !creation->target())
        return nullptr;
    CoreSessionControl *sessions = account ? account->sessionControl() : nullptr;
    if (!sessions) {
        LOG(4) << "No session control to start" << what << "from a creation tab";
        creation->finishRequest(-1);
    }
    return sessions;
}

} // namespace

void CommunicationsWindowManager::connectCreationRequests(CreationUiData *creation)
{
    CHECKED_CONNECT(creation, &CreationUiData::startChatRequested, this,
                    &CommunicationsWindowManager::startChatFromCreation);
    CHECKED_CONNECT(creation, &TabData::detachTab, this, &CommunicationsWindowManager::onCreationTabDetached);
    // Only a provider with spaces starts them; elsewhere the tab says it
    // cannot.
    if (CoreVariant::offersSpaces()) {
        CHECKED_CONNECT(creation, &CreationUiData::startConferaConversationRequested, this,
                        &CommunicationsWindowManager::startConversationFromCreation);
    }
}

void CommunicationsWindowManager::startChatFromCreation(const QString &text)
{
    auto *creation = qobject_cast<CreationUiData *>(sender());
    CoreSessionControl *sessions = sessionsFor(creation, m_coreContext, "a chat");
    if (!sessions)
        return;
    const QStringList addresses = creation->target()->selectedAddresses();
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
    CoreSessionControl *sessions = sessionsFor(creation, m_coreContext, "a space");
    if (!sessions)
        return;
    creation->finishRequest(
        sessions->startConversation(creation->target()->selectedAddresses(), text, creation->conversationName(), 0));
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
