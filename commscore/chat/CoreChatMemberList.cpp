/*
 * Turns a comma-joined string of contact keys into display names by looking each key up in the
 * directory of the parent account, then emits the names in one signal.
 */
#include "commscore/chat/CoreChatMemberList.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "platform/Log.h"

CoreChatMemberList::CoreChatMemberList(QObject *account)
    : QObject(account)
{
}

CoreChatMemberList::~CoreChatMemberList() = default;

void CoreChatMemberList::showMembers(const QString &contactKeys)
{
    // Stored before any lookup, so it changes even when no name is found.
    m_lastContactKeys = contactKeys;
    const auto *account = qobject_cast<CoreAccount *>(parent());
    const AccountContext *directory = account ? account->contextHandle() : nullptr;
    QStringList names;
    const QStringList keys = contactKeys.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &key : keys) {
        bool isNumber = false;
        const int number = key.trimmed().toInt(&isNumber);
        // For "12, x,,7" the empty piece is dropped, " x" fails as a number, and 12 and 7 are
        // looked up. Without an account or directory every key ends up null.
        const Contact *contact = directory && isNumber ? directory->contactByKey(number) : nullptr;
        if (contact && !contact->displayName().isEmpty())
            names.append(contact->displayName());
    }
    LOG_CAT(1, "core") << "Members of a chat listed:" << names.size() << "of" << keys.size();
    if (!names.isEmpty())
        emit membersListed(names);
}
