/*
 * Holds one group's name and key and turns its four move commands into a target position. The
 * position is worked out from the list's current order, and the move itself is left to the list's
 * moveGroup().
 */
#include "commscore/contacts/CoreGroupEntry.h"

#include "commscore/contacts/CoreGroupList.h"
#include "platform/Log.h"

CoreGroupEntry::CoreGroupEntry(int id, const QString &name, const QString &key, CoreGroupList *list)
    : QObject(list)
    , m_id(id)
    , m_name(name)
    , m_key(key)
    , m_list(list)
{
}

CoreGroupEntry::~CoreGroupEntry() = default;

CoreGroupList *CoreGroupEntry::list() const
{
    return m_list;
}

void CoreGroupEntry::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
    emit changed();
}


// With toEnd, only the sign of offset counts. For position 2 of 5 groups, the commands give 0
// (top), 1 (up), 3 (down) and 4 (bottom).
void CoreGroupEntry::moveTo(int offset, bool toEnd)
{
    if (!m_list) {
        LOG_CAT(4, "core") << "Group" << m_id << "is in no list";
        return;
    }
    const int here = m_list->indexOfKey(m_key);
    const int last = m_list->groups().size() - 1;
    const int position = toEnd ? (offset < 0 ? 0 : last) : here + offset;
    m_list->moveGroup(m_key, position);
}

void CoreGroupEntry::moveToTop()
{
    moveTo(-1, true);
}

void CoreGroupEntry::moveUp()
{
    moveTo(-1, false);
}

void CoreGroupEntry::moveDown()
{
    moveTo(1, false);
}

void CoreGroupEntry::moveToBottom()
{
    moveTo(1, true);
}
