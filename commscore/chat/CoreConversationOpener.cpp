/*
 * Turns each open request into one answer: conversationRequested when the account still has the
 * conversation, conversationGone when it does not. The open slots differ in what they log and in
 * the contacts they pass on; all of them end in answer(), which looks up the chat and, for a
 * one-to-one chat, its contact too. setMessageToShow must come before the open request, because
 * answer() uses up the remembered message id whatever the outcome.
 */
#include "commscore/chat/CoreConversationOpener.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChatMessageModel.h"
#include "commscore/chat/CoreChats.h"
#include "commscore/contacts/Contact.h"
#include "commscore/search/CoreMessageResult.h"
#include "platform/Log.h"

CoreConversationOpener::CoreConversationOpener(QObject *parent)
    : QObject(parent)
{
    // The static makes the registration run once per process, however many openers are made; a
    // queued connection can carry the list only when its type is registered.
    static const bool registered = [] {
        qRegisterMetaType<CoreContactRefList>();
        return true;
    }();
    Q_UNUSED(registered)
}

CoreConversationOpener::~CoreConversationOpener() = default;

void CoreConversationOpener::setMessageToShow(const CoreSearchResultRef &result)
{
    // The cast gives null for an empty result and for one of another type; both ids then become
    // empty, so an earlier message is forgotten as well.
    const auto *message = qobject_cast<const CoreMessageResult *>(result.get());
    m_messageConversation = message ? message->conversationId() : QString();
    m_messageId = message ? message->messageId() : QString();
}

void CoreConversationOpener::openByType(const CoreSearchResultRef &result, int type,
                                        const QString &conversationId)
{
    LOG(2) << "Opening a conversation of result type" << type << (result ? "" : "without a result");
    answer(conversationId, {});
}

void CoreConversationOpener::openWithParticipants(const CoreContactRefList &contacts, bool activate,
                                                  const QString &conversationId, const QString &subject,
                                                  const QString &text, bool video, bool detached)
{
    Q_UNUSED(activate)
    Q_UNUSED(subject)
    Q_UNUSED(text)
    Q_UNUSED(video)
    Q_UNUSED(detached)
    QList<Contact *> present;
    // A contact deleted since the request was made has turned its QPointer null and is skipped.
    for (const QPointer<Contact> &contact : contacts) {
        if (contact)
            present.append(contact.data());
    }
    LOG(2) << "Opening a conversation with" << present.size() << "of" << contacts.size() << "participants";
    answer(conversationId, present);
}

void CoreConversationOpener::openByReference(const CoreSearchResultRef &result, const QString &conversationId,
                                             bool detached)
{
    Q_UNUSED(detached)
    LOG(2) << "Opening a conversation by its result" << (result ? "" : "(none)");
    answer(conversationId, {});
}

void CoreConversationOpener::answer(const QString &conversationId, QList<Contact *> contacts)
{
    // The message to show belongs to this request only.
    const QString messageId = m_messageConversation == conversationId ? m_messageId : QString();
    // Cleared before any signal goes out, so a message that a slot sets while it handles the
    // answer is kept for the next request.
    m_messageConversation.clear();
    m_messageId.clear();

    auto *account = qobject_cast<CoreAccount *>(parent());
    ChatConversation *chat =
        account && !conversationId.isEmpty() ? account->chats()->conversation(conversationId) : nullptr;
    if (chat && chat->kind() == ChatConversation::OneToOne) {
        // A one-to-one conversation goes with its contact: without it the
        // chat would open with nobody.
        Contact *contact = account->contextHandle() ? account->contextHandle()->findContact(conversationId)
                                                    : nullptr;
        // Participants that were passed in stay as they are; an empty list, also one whose
        // contacts were all deleted, gets the chat's own contact.
        if (!contact)
            chat = nullptr;
        else if (contacts.isEmpty())
            contacts.append(contact);
    }
    if (!chat) {
        LOG(2) << "The conversation of a search result is gone";
        emit conversationGone(conversationId);
        return;
    }
    // Set before the signal, so that a client showing the chat in its slot finds the message
    // already chosen.
    if (!messageId.isEmpty())
        chat->chatModel()->setMessageIdToShow(messageId);
    emit conversationRequested(conversationId, contacts);
}
