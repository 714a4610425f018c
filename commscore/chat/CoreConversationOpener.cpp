#include "commscore/chat/CoreConversationOpener.h"

#include "commscore/contacts/Contact.h"
#include "platform/Log.h"

CoreConversationOpener::CoreConversationOpener(QObject *parent)
    : QObject(parent)
{
    static const bool registered = [] {
        qRegisterMetaType<CoreContactRefList>();
        return true;
    }();
    Q_UNUSED(registered)
}

CoreConversationOpener::~CoreConversationOpener() = default;

void CoreConversationOpener::openByType(const CoreSearchResultRef &result, int type,
                                        const QString &conversationId)
{
    LOG(2) << "Opening a conversation of result type" << type << (result ? "" : "without a result");
    emit conversationRequested(conversationId, {});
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
    for (const QPointer<Contact> &contact : contacts) {
        if (contact)
            present.append(contact.data());
    }
    LOG(2) << "Opening a conversation with" << present.size() << "of" << contacts.size() << "participants";
    emit conversationRequested(conversationId, present);
}

void CoreConversationOpener::openByReference(const CoreSearchResultRef &result, const QString &conversationId,
                                             bool detached)
{
    Q_UNUSED(detached)
    LOG(2) << "Opening a conversation by its result" << (result ? "" : "(none)");
    emit conversationRequested(conversationId, {});
}
