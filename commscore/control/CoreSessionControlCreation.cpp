// The session control's answers to what a creation tab asks: a new chat
// with people, a space's conversation, an invitation to the user's room.

#include "commscore/control/CoreSessionControl.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChats.h"
#include "commscore/contacts/Contact.h"
#include "commscore/services/CoreTextServices.h"
#include "platform/Log.h"

namespace {
// The core's result codes of the creation requests.
constexpr int contactNotFound = 101002;
constexpr int notCompleted = 100001;
} // namespace

void CoreSessionControl::refuseNextCreation(CreationRequest request, int resultCode)
{
    // A code of 0 can't be stored as a refusal, because takeCreationRefusal answers 0 for "none
    // waiting"; passing 0 therefore withdraws the waiting one. Each kind holds one refusal, and a
    // second call replaces the first.
    if (resultCode == 0)
        m_creationRefusals.remove(request);
    else
        m_creationRefusals.insert(request, resultCode);
}

int CoreSessionControl::takeCreationRefusal(CreationRequest request)
{
    // take() removes the entry, so a refusal hits a single request and the next one of that kind
    // goes through. A kind without an entry yields the int default, 0.
    return m_creationRefusals.take(request);
}

// Resolves the whole address list before it opens anything, so an address that names nobody leaves
// no half-made chat behind. The number of distinct people, not of addresses, then decides between
// the one-to-one and the group chat.
CommunicationSession *CoreSessionControl::createSession(const QStringList &addresses, int kind,
                                                        const QString &subject, const QString &title,
                                                        const QString &conversationName, int first, int second,
                                                        int *resultCode)
{
    Q_UNUSED(subject)
    Q_UNUSED(title)
    Q_UNUSED(conversationName)
    Q_UNUSED(first)
    Q_UNUSED(second)
    const auto refuse = [resultCode](int code) -> CommunicationSession * {
        if (resultCode)
            *resultCode = code;
        LOG_CAT(3, "core") << "A new session is refused with code" << code;
        return nullptr;
    };
    // Success is written up front; the exits that refuse overwrite it through the lambda, which
    // also copes with a caller that passes no resultCode.
    if (resultCode)
        *resultCode = 0;
    auto *account = qobject_cast<CoreAccount *>(parent());
    // A kind other than 1 gets the same code as an empty list. These checks come before the
    // refusal is taken, so such a request leaves a waiting refusal in place.
    if (!account || addresses.isEmpty() || kind != 1)
        return refuse(contactNotFound);
    if (const int refusal = takeCreationRefusal(ChatCreation))
        return refuse(refusal);
    // Each address names a contact (by any of its keys) or is an e-mail
    // address of someone who is none.
    QStringList members;
    QStringList names;
    Contact *only = nullptr;
    for (const QString &address : addresses) {
        Contact *contact = account->contextHandle()->findContact(address);
        const QString id = contact ? contact->value(Contact::IdentifierValue).toString() : address;
        if (!contact && !CommsCore::isValidEmail(address))
            return refuse(contactNotFound);
        // People are compared by identifier, so a contact given once by id and once by e-mail
        // address counts once: two addresses, one member, and the one-to-one branch below is
        // taken.
        if (!members.contains(id)) {
            members.append(id);
            names.append(contact ? contact->displayName() : address);
        }
        // Holds the contact of the last address, or null for a plain e-mail address. It is read
        // only when a single member is left.
        only = contact;
    }
    // members has at least one entry here, since the list isn't empty and its first address is
    // always added.
    if (members.size() == 1) {
        const int sessionId = only ? startChat(only) : startChatWithAddress(members.first());
        return sessionId ? session(sessionId) : refuse(notCompleted);
    }
    ChatConversation *chat = account->chats()->ensureGroupConversation(members);
    // A group has no single contact, so null is passed and the joined display names serve as the
    // party text, for example "Ann, Bob".
    const int sessionId = chatSession(chat, nullptr, names.join(QStringLiteral(", ")));
    LOG_CAT(2, "core") << "Group chat of" << members.size() << "people in session" << sessionId;
    return sessionId ? session(sessionId) : refuse(notCompleted);
}

int CoreSessionControl::startConversation(const QStringList &addresses, const QString &text,
                                          const QString &conversationName, int flags)
{
    Q_UNUSED(flags)
    if (const int refusal = takeCreationRefusal(SpaceCreation))
        return refusal;
    // Tested after the refusal is taken, so a refusal the provider was told to give wins over
    // 100001 and is used up even when no spaces are offered.
    if (!m_spacesOffered) {
        LOG_CAT(3, "core") << "The provider offers no spaces: a conversation with" << addresses.size()
                           << "people is refused";
        return notCompleted;
    }
    auto *account = qobject_cast<CoreAccount *>(parent());
    if (!account || addresses.isEmpty())
        return contactNotFound;
    QStringList members;
    for (const QString &address : addresses) {
        Contact *contact = account->contextHandle()->findContact(address);
        if (!contact && !CommsCore::isValidEmail(address))
            return contactNotFound;
        members.append(contact ? contact->value(Contact::IdentifierValue).toString() : address);
    }
    // The name the user typed; else the one the tab was opened with.
    QString name = text.trimmed();
    // Trimming makes a text of blanks count as empty: "  " with the conversation name "Design"
    // gives "Design". If both are blank, addSpace gets an empty name.
    if (name.isEmpty())
        name = conversationName.trimmed();
    ChatConversation *space = account->chats()->addSpace(name, members);
    const int sessionId = space ? chatSession(space, nullptr, name) : 0;
    LOG_CAT(2, "core") << "Space of" << members.size() << "people in session" << sessionId;
    // Turns a session id into a result code, where the meaning of 0 flips: id 0 (no space or no
    // session) becomes 100001, and a real id becomes 0.
    return sessionId ? 0 : notCompleted;
}

int CoreSessionControl::sendRoomInvitation(const QStringList &addresses)
{
    // Checked before the refusal is taken, so an empty request doesn't use up a refusal meant for
    // the next real one.
    if (addresses.isEmpty())
        return contactNotFound;
    if (const int refusal = takeCreationRefusal(InvitationCreation)) {
        LOG_CAT(3, "core") << "The room invitation is refused with code" << refusal;
        return refusal;
    }
    // One entry per request, holding its complete address list as it was passed in.
    m_sentInvitations.append(addresses);
    LOG_CAT(2, "core") << "Room invitation sent to" << addresses.size() << "people";
    return 0;
}
