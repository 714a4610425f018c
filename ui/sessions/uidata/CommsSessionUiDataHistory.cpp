// Clearing the session's chat history from its call menu: the question
// (unless the user switched it off) and the clearing itself.

#include "ui/sessions/uidata/CommsSessionUiData.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "models/chat/ChatMessageModel.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"

namespace {

// Account setting: ask before the chat history is cleared.
constexpr int askBeforeClearingHistorySetting = 37;

} // namespace

void CommsSessionUiData::clearChatHistory()
{
    LOG(2) << "Clearing the chat history of session" << (m_session ? m_session->sessionId() : 0);
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, userSettings());
    if (!scope.read(scope.makeKey(askBeforeClearingHistorySetting), true).toBool()) {
        onClearChatHistoryAnswer(true, true);
        return;
    }
    if (MessageBoxDialog *open = m_clearHistoryBox.data()) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    //: Title of the box that asks before a session's chat history is cleared
    MessageBoxDialog *box = openMessageBoxWithCheckBox(
        tr("Clear Chat History"),
        //: Asks before a session's chat history is cleared
        tr("Do you want to clear the chat history of this conversation? The messages cannot be brought back."),
        hostOnTop(), QDialogButtonBox::Yes | QDialogButtonBox::No, true, false);
    if (!box) {
        LOG(4) << "The question before clearing the chat history could not be made; nothing is cleared";
        return;
    }
    m_clearHistoryBox = box;
    // The box answers through this object: when it has gone, so has the
    // connection; the session may still go first (onClearChatHistoryAnswer
    // then clears what is left).
    CHECKED_CONNECT(box, &MessageBoxDialog::finished, this, [this, box](bool accepted, bool checked) {
        box->deleteLater();
        onClearChatHistoryAnswer(accepted, checked);
    });
}

void CommsSessionUiData::onClearChatHistoryAnswer(bool clear, bool dontAskAgain)
{
    if (clear) {
        ChatConversation *chat = m_session ? m_session->chat() : nullptr;
        // The core's store of the account's chats forgets the chat first.
        if (chat && m_coreContext && m_coreContext->chats())
            chat->clearHistory();
        if (ChatMessageModel *store = m_chatStore)
            store->clearAndRelease();
        LOG(2) << "Chat history cleared" << (chat ? "in the core and" : "") << (m_chatStore ? "on the page" : "");
    }
    // "Don't ask again" is kept only together with Yes: a ticked No would
    // otherwise turn the question into clearing without asking.
    if (clear && dontAskAgain) {
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, userSettings());
        if (!scope.write(scope.makeKey(askBeforeClearingHistorySetting), !dontAskAgain))
            LOG(4) << "The choice not to be asked before clearing the chat history could not be kept";
    }
}

MessageBoxDialog *CommsSessionUiData::clearHistoryQuestion() const
{
    return m_clearHistoryBox.data();
}
