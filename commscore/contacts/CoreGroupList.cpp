/*
 * Keeps an account's contact groups in one list whose positions are the order the user sees. Each
 * insertion, move and removal changes m_groups first, then calls renumber to copy the places into
 * the entries' ordering keys, and only then emits, so that slots find list and keys in step.
 * Membership is not stored here: it is read from the contacts' own group ids, through the context
 * that is this object's parent. The blocked flag stops moveGroup and createGroup, but not addGroup
 * and removeGroup.
 */
#include "commscore/contacts/CoreGroupList.h"

#include "commscore/CoreAttachedPart.h"
#include "commscore/account/AccountContext.h"
#include "commscore/contacts/CoreGroupEntry.h"
#include "commscore/contacts/Contact.h"
#include "platform/Log.h"

#include <algorithm>
#include <utility>

CoreGroupList *CoreGroupList::forContext(AccountContext *context)
{
    return attachedPart<CoreGroupList>(context,
                                       [](AccountContext *owner) { return new CoreGroupList(owner); });
}

CoreGroupList::CoreGroupList(AccountContext *context)
    : QObject(context)
{
}

CoreGroupList::~CoreGroupList() = default;

// A linear search; addGroup refuses a key that is already present, so the first match is the only
// one.
int CoreGroupList::indexOfKey(const QString &key) const
{
    for (int index = 0; index < m_groups.size(); ++index) {
        if (m_groups.at(index)->key() == key)
            return index;
    }
    return -1;
}

QVector<Contact *> CoreGroupList::membersOf(int groupId) const
{
    QVector<Contact *> members;
    if (auto *context = qobject_cast<AccountContext *>(parent())) {
        const QVector<Contact *> all = context->contacts();
        for (Contact *contact : all) {
            if (contact->groupIds().contains(groupId))
                members.append(contact);
        }
    }
    return members;
}

bool CoreGroupList::hasMembers(int groupId) const
{
    auto *context = qobject_cast<AccountContext *>(parent());
    if (!context)
        return false;
    const QVector<Contact *> all = context->contacts();
    // Stops at the first member found, where membersOf goes through the whole directory to build
    // its list.
    return std::any_of(all.cbegin(), all.cend(),
                       [groupId](const Contact *contact) { return contact->groupIds().contains(groupId); });
}

bool CoreGroupList::refusesMovingUp(const QString &key) const
{
    // One test covers both refusals: 0 is the first place and -1 an unknown key.
    return indexOfKey(key) <= 0;
}

bool CoreGroupList::refusesMovingDown(const QString &key) const
{
    const int index = indexOfKey(key);
    return index < 0 || index == m_groups.size() - 1;
}

void CoreGroupList::moveGroup(const QString &key, int position)
{
    const int from = indexOfKey(key);
    if (from < 0) {
        LOG_CAT(3, "core") << "No group to move";
        return;
    }
    if (m_blocked) {
        LOG_CAT(1, "core") << "The group list is busy: group" << m_groups.at(from)->id() << "stays";
        return;
    }
    // The search succeeded, so the list is not empty and the upper bound is at least 0. With three
    // groups, position 7 becomes 2 and -4 becomes 0.
    const int to = qBound(0, position, m_groups.size() - 1);
    if (to == from)
        return;
    m_groups.move(from, to);
    renumber();
    LOG_CAT(1, "core") << "Group" << m_groups.at(to)->id() << "moved from" << from << "to" << to;
    emit orderChanged();
    // Every group between the two places has a new ordering key.
    const QList<CoreGroupEntry *> moved = m_groups.mid(qMin(from, to), qAbs(to - from) + 1);
    // A move from 3 to 1 takes mid(1, 3), the places 1, 2 and 3. The loop runs over a copy, so a
    // slot that changes m_groups does not disturb it.
    for (CoreGroupEntry *group : moved)
        emit group->changed();
}

CoreGroupEntry *CoreGroupList::addGroup(int id, const QString &name, const QString &key)
{
    if (indexOfKey(key) >= 0) {
        LOG_CAT(3, "core") << "A group with that key exists already";
        return nullptr;
    }
    auto *group = new CoreGroupEntry(id, name, key, this);
    m_groups.append(group);
    renumber();
    emit groupAdded(group);
    return group;
}

int CoreGroupList::createGroup(const QString &name, const QList<Contact *> &members, int first, int second)
{
    Q_UNUSED(first)
    Q_UNUSED(second)
    constexpr int notCompleted = 100001;
    const QString trimmed = name.trimmed();
    // Tested before the pending refusal is taken, so a blank name or a blocked list does not use
    // that refusal up.
    if (trimmed.isEmpty() || m_blocked)
        return notCompleted;
    // Reading the code also clears it, so one refusal stops one creation.
    if (const int refusal = std::exchange(m_refusal, 0)) {
        LOG_CAT(3, "core") << "Group creation refused with code" << refusal;
        return refusal;
    }
    // The user's groups count up from 1; the core's own groups sit far above.
    int id = 1;
    for (const CoreGroupEntry *group : qAsConst(m_groups)) {
        // With user ids 1 and 4 the new id is 5: the gap is not filled. With no user group it
        // stays 1.
        if (group->id() < CoreGroupEntry::FavouritesGroupId)
            id = qMax(id, group->id() + 1);
    }
    addGroup(id, trimmed, QStringLiteral("g-%1").arg(id));
    for (Contact *contact : members) {
        if (contact)
            contact->joinGroup(id);
    }
    LOG_CAT(2, "core") << "Group" << id << "made with" << members.size() << "members";
    return 0;
}

void CoreGroupList::removeGroup(const QString &key)
{
    const int index = indexOfKey(key);
    if (index < 0)
        return;
    CoreGroupEntry *group = m_groups.takeAt(index);
    renumber();
    // renumber no longer reaches the removed group, so its key is reset by hand. deleteLater keeps
    // the object alive for the slots of groupRemoved.
    group->m_orderingKey = -1;
    emit groupRemoved(group);
    group->deleteLater();
}

void CoreGroupList::renumber()
{
    for (int index = 0; index < m_groups.size(); ++index)
        m_groups.at(index)->m_orderingKey = index;
}

void CoreGroupList::setBlocked(bool blocked)
{
    m_blocked = blocked;
}
