/*
 * Flattens groups and their members into one list of rows, where row numbers are not stored but
 * worked out from the sizes of the groups above. The constructor loads the groups and starts a
 * timer, whose timeout makes one pass over the contacts to fill the membership table. Contact
 * signals have no effect before that pass, which reads the current state anyway; afterwards they
 * update the table and the counts, and touch member rows only in expanded groups. Changes to the
 * rows happen between the matching begin and end calls, with row numbers taken before the lists
 * change.
 */
#include "ui/mainwindow/lists/ContactGroupsModel.h"

#include "commscore/account/AccountContext.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreGroupEntry.h"
#include "commscore/contacts/CoreGroupList.h"
#include "commscore/model/CoreCollation.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QQuickWindow>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// How long the index waits for a window that does not draw.
constexpr int firstFrameFallbackMs = 2000;

} // namespace

ContactGroupsModel::ContactGroupsModel(AccountContext *context, QObject *parent)
    : QAbstractListModel(parent)
    , m_context(context)
    , m_list(context ? CoreGroupList::forContext(context) : nullptr)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_indexTimer.setSingleShot(true);
    CHECKED_CONNECT(&m_indexTimer, &QTimer::timeout, this, &ContactGroupsModel::buildIndex);
    // Without a context or a list the model stays empty for good: no core signal is connected and
    // the timer is not started, which also makes indexAfterFirstFrameOf do nothing.
    if (!m_context || !m_list) {
        LOG(4) << "No account context for the contact groups";
        return;
    }
    // Groups that already exist go through the same slot as later ones, so they get the same
    // duplicate check, sorted place and name connection.
    const QList<CoreGroupEntry *> groups = m_list->groups();
    for (CoreGroupEntry *entry : groups)
        addGroup(entry);
    CHECKED_CONNECT(m_list.data(), &CoreGroupList::groupAdded, this, &ContactGroupsModel::addGroup);
    CHECKED_CONNECT(m_list.data(), &CoreGroupList::groupRemoved, this, &ContactGroupsModel::removeGroup);
    CHECKED_CONNECT(m_list.data(), &CoreGroupList::orderChanged, this, &ContactGroupsModel::onOrderChanged);
    CHECKED_CONNECT(m_context.data(), &AccountContext::contactAdded, this, &ContactGroupsModel::onContactAdded);
    CHECKED_CONNECT(m_context.data(), &AccountContext::contactChanged, this,
                    &ContactGroupsModel::onContactChanged);
    CHECKED_CONNECT(m_context.data(), &AccountContext::contactDeleted, this,
                    &ContactGroupsModel::onContactDeleted);
    // The context's contacts go with it without reporting: let go of them.
    CHECKED_CONNECT(m_context.data(), &QObject::destroyed, this, &ContactGroupsModel::dropAll);
    // One pass over the directory, after start-up's own work.
    m_indexTimer.start(0);
}

void ContactGroupsModel::indexAfterFirstFrameOf(QQuickWindow *window)
{
    // An active timer means that the pass is still to come. The call must therefore be made before
    // the event loop runs the zero timer from the constructor; later it has no effect.
    if (m_indexed || !m_indexTimer.isActive() || !window)
        return;
    // Restarting the timer replaces the pending zero wait, so the pass now runs after the first
    // frame or after this fallback, whichever comes first.
    m_indexTimer.start(firstFrameFallbackMs);
    // The frame is reported from the render thread: the model hears of it
    // on its own.
    m_firstFrame = connect(window, &QQuickWindow::frameSwapped, this, [this] {
        // One frame is enough; without the disconnect, each further frame would restart the timer
        // until the index is built.
        disconnect(m_firstFrame);
        if (!m_indexed)
            m_indexTimer.start(0);
    });
}

ContactGroupsModel::~ContactGroupsModel() = default;

// Contacts are held as raw pointers, so both the member rows and the table keys must go before a
// view asks for them again. A name signal from a group arriving after this finds no position and
// is ignored.
void ContactGroupsModel::dropAll()
{
    beginResetModel();
    m_groups.clear();
    m_membership.clear();
    endResetModel();
}

void ContactGroupsModel::buildIndex()
{
    // When the fallback fires first, the frame connection is still in place and is no longer
    // wanted.
    disconnect(m_firstFrame);
    if (m_indexed || !m_context)
        return;
    const QVector<Contact *> contacts = m_context->contacts();
    QHash<int, int> counts;
    for (Contact *contact : contacts) {
        const QList<int> ids = contact->groupIds();
        if (ids.isEmpty())
            continue;
        // Contacts without a group are left out, so the table grows with the grouped contacts, not
        // with the directory. A contact in groups 3 and 5 has one entry here and adds one to both
        // counts.
        m_membership.insert(contact, ids);
        for (const int id : ids)
            ++counts[id];
    }
    // Set before the signals below, so that a slot reacting to them already sees isIndexed() as
    // true.
    m_indexed = true;
    for (int position = 0; position < m_groups.size(); ++position) {
        Group &group = m_groups[position];
        // A group that no contact named has no entry in counts and gets 0.
        group.count = counts.value(group.id);
        const QModelIndex header = index(headerRow(position));
        emit dataChanged(header, header, {MemberCountRole});
    }
    LOG(1) << "Contact groups indexed:" << m_membership.size() << "grouped contacts of" << contacts.size();
    emit indexedChanged();
}

int ContactGroupsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a row has no children.
    if (parent.isValid())
        return 0;
    int rows = m_groups.size();
    // A collapsed group holds no members and so adds only its header row, already counted above.
    for (const Group &group : m_groups)
        rows += group.members.size();
    return rows;
}

QVariant ContactGroupsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    // groupAt leaves member at -1 for a header row; that is what tells the two kinds of row apart
    // below.
    int member = -1;
    const int position = groupAt(index.row(), &member);
    if (position < 0)
        return QVariant();
    const Group &group = m_groups.at(position);
    Contact *contact = member >= 0 ? group.members.at(member) : nullptr;
    switch (role) {
    case RowKindRole:
        return contact ? MemberRow : GroupRow;
    case GroupRole:
        // The group roles answer for member rows as well, with the values of the group they belong
        // to. The entry is a guarded pointer and turns null if the core deletes the group first,
        // hence the test before its name is read.
        return QVariant::fromValue<QObject *>(group.entry.data());
    case GroupIdRole:
        return group.id;
    case MemberCountRole:
        return group.count;
    case ExpandedRole:
        return group.expanded;
    case ContactRole:
        return QVariant::fromValue<QObject *>(contact);
    case Qt::DisplayRole:
    case DisplayNameRole:
        return contact ? contact->displayName() : group.entry ? group.entry->name() : QString();
    case AddressRole:
        return contact ? contact->address() : QString();
    case PresenceStateRole:
        return contact ? QVariant(contact->presenceState()) : QVariant();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ContactGroupsModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"},
            {RowKindRole, "rowKind"},
            {GroupRole, "group"},
            {GroupIdRole, "groupId"},
            {MemberCountRole, "memberCount"},
            {ExpandedRole, "expanded"},
            {ContactRole, "contact"},
            {DisplayNameRole, "displayName"},
            {AddressRole, "address"},
            {PresenceStateRole, "presenceState"}};
}

void ContactGroupsModel::setExpanded(int row, bool expanded)
{
    int member = -1;
    const int position = groupAt(row, &member);
    if (position < 0 || member >= 0) {
        LOG(3) << "Row" << row << "is no group row";
        return;
    }
    Group &group = m_groups[position];
    if (group.expanded == expanded)
        return;
    const int header = headerRow(position);
    if (expanded) {
        // The members from the index of grouped contacts, sorted once by
        // collation keys.
        QVector<Contact *> members;
        // One pass over the whole table finds the members, so the cost depends on the number of
        // grouped contacts, not on the size of this group. The cast only undoes the const of the
        // key type: the pointers were inserted as non-const.
        for (auto it = m_membership.cbegin(); it != m_membership.cend(); ++it) {
            if (it.value().contains(group.id))
                members.append(const_cast<Contact *>(it.key()));
        }
        std::vector<QString> names;
        names.reserve(size_t(members.size()));
        std::vector<int> rows;
        rows.reserve(size_t(members.size()));
        for (int i = 0; i < members.size(); ++i) {
            names.push_back(members.at(i)->displayName());
            rows.push_back(i);
        }
        // The result lists positions in members in sorted order: names Cy, Ann, Bob give 1, 2, 0.
        const std::vector<int> order = coreCollate(m_collator.locale(), names, rows, nullptr);
        QVector<Contact *> sorted;
        sorted.reserve(members.size());
        for (const int i : order)
            sorted.append(members.at(i));
        group.expanded = true;
        group.placeOf.clear();
        group.indexedPlaces = 0;
        // An empty group expands without an insertion, because a range whose last row lies before
        // its first is not valid. With the header at row 4 and three members, the new rows are 5
        // to 7.
        if (!sorted.isEmpty()) {
            beginInsertRows(QModelIndex(), header + 1, header + sorted.size());
            group.members = sorted;
            endInsertRows();
        }
    } else {
        group.expanded = false;
        if (!group.members.isEmpty()) {
            beginRemoveRows(QModelIndex(), header + 1, header + group.members.size());
            group.members.clear();
            // Clearing can keep the allocated memory; squeezing gives it back, so a large group
            // costs little once collapsed.
            group.members.squeeze();
            endRemoveRows();
        }
        group.placeOf.clear();
        group.placeOf.squeeze();
        group.indexedPlaces = 0;
    }
    emit dataChanged(index(header), index(header), {ExpandedRole});
}

void ContactGroupsModel::toggleExpanded(int row)
{
    int member = -1;
    const int position = groupAt(row, &member);
    if (position >= 0 && member < 0)
        setExpanded(row, !m_groups.at(position).expanded);
}

void ContactGroupsModel::addGroup(CoreGroupEntry *entry)
{
    if (!entry || positionOfId(entry->id()) >= 0)
        return;
    Group group;
    group.entry = entry;
    group.id = entry->id();
    // A group can arrive after the index was built, so its count is taken from the table. Before
    // that the table is empty and the count stays 0 until buildIndex sets it.
    for (auto it = m_membership.cbegin(); it != m_membership.cend(); ++it) {
        if (it.value().contains(group.id))
            ++group.count;
    }
    const int position = sortedPosition(entry);
    const int row = position < m_groups.size() ? headerRow(position) : rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_groups.insert(position, group);
    endInsertRows();
    CHECKED_CONNECT(entry, &CoreGroupEntry::nameChanged, this, &ContactGroupsModel::onGroupRenamed);
}

void ContactGroupsModel::removeGroup(CoreGroupEntry *entry)
{
    const int position = entry ? positionOfId(entry->id()) : -1;
    if (position < 0)
        return;
    disconnect(entry, nullptr, this, nullptr);
    const int header = headerRow(position);
    // The header and its member rows go as one range. The membership table keeps the group's id,
    // so adding the group again finds its count there.
    beginRemoveRows(QModelIndex(), header, header + m_groups.at(position).members.size());
    m_groups.removeAt(position);
    endRemoveRows();
}

void ContactGroupsModel::onGroupRenamed()
{
    auto *entry = qobject_cast<CoreGroupEntry *>(sender());
    const int from = entry ? positionOfId(entry->id()) : -1;
    if (from < 0)
        return;
    // The row stays where it is, since groups follow the core's order and not their names.
    const int header = headerRow(from);
    emit dataChanged(index(header), index(header), {Qt::DisplayRole, DisplayNameRole});
}

void ContactGroupsModel::onOrderChanged()
{
    // A handful of groups: each place is filled with the group that the
    // core's list puts there, moving it up from below.
    for (int target = 0; target < m_groups.size(); ++target) {
        int wanted = target;
        // A selection sort: with the core's order C, A, B and the rows A, B, C, the first round
        // moves C to the top and the later rounds find nothing to move. The strict comparison
        // leaves groups with equal indexes in their present order.
        for (int position = target + 1; position < m_groups.size(); ++position) {
            if (coreIndex(m_groups.at(position).entry) < coreIndex(m_groups.at(wanted).entry))
                wanted = position;
        }
        if (wanted != target)
            moveGroup(wanted, target);
    }
}

void ContactGroupsModel::moveGroup(int from, int to)
{
    const int header = headerRow(from);
    const int last = header + m_groups.at(from).members.size();
    // Only upwards here: the destination row lies before the moved rows.
    if (!beginMoveRows(QModelIndex(), header, last, QModelIndex(), headerRow(to)))
        return;
    m_groups.move(from, to);
    endMoveRows();
}

void ContactGroupsModel::onContactAdded(Contact *contact)
{
    if (!m_indexed || !contact)
        return;
    const QList<int> ids = contact->groupIds();
    if (ids.isEmpty())
        return;
    m_membership.insert(contact, ids);
    for (const int id : ids)
        memberJoined(contact, id);
}

void ContactGroupsModel::onContactChanged(Contact *contact)
{
    if (!m_indexed || !contact)
        return;
    const QList<int> now = contact->groupIds();
    const QList<int> before = m_membership.value(contact);
    // The lists are compared with their order, but a mere reordering only rewrites the table
    // entry, as both loops then find nothing. A change from groups 1, 2 to 2, 3 leaves 1 and joins
    // 3.
    if (now != before) {
        if (now.isEmpty())
            m_membership.remove(contact);
        else
            m_membership.insert(contact, now);
        for (const int id : before) {
            if (!now.contains(id))
                memberLeft(contact, id);
        }
        for (const int id : now) {
            if (!before.contains(id))
                memberJoined(contact, id);
        }
    }
    // Its name or presence in the member rows of expanded groups; a new
    // name may take it to another place.
    for (int position = 0; position < m_groups.size(); ++position) {
        Group &group = m_groups[position];
        if (!group.expanded || !now.contains(group.id))
            continue;
        int member = placeOfMember(group, contact);
        if (member >= 0) {
            // The row may move here, so the place returned, not the earlier one, must be used for
            // the change signal.
            member = keepInOrder(position, member);
            const QModelIndex row = index(headerRow(position) + 1 + member);
            emit dataChanged(row, row, {Qt::DisplayRole, DisplayNameRole, AddressRole, PresenceStateRole});
        }
    }
}

void ContactGroupsModel::onContactDeleted(const Contact *contact)
{
    const auto found = m_membership.constFind(contact);
    if (found == m_membership.constEnd())
        return;
    // Copied because erasing the entry ends the life of the list that found refers to. From here
    // on the contact serves only as a key and is not dereferenced.
    const QList<int> ids = found.value();
    m_membership.erase(found);
    for (const int id : ids)
        memberLeft(contact, id);
}

void ContactGroupsModel::memberJoined(Contact *contact, int groupId)
{
    const int position = positionOfId(groupId);
    if (position < 0)
        return;
    Group &group = m_groups[position];
    ++group.count;
    const int header = headerRow(position);
    if (group.expanded) {
        // The new member shifts the places from its own onwards, so indexedPlaces is lowered to
        // it; places before it stay valid.
        const int member = memberPosition(group.members, contact);
        beginInsertRows(QModelIndex(), header + 1 + member, header + 1 + member);
        group.members.insert(member, contact);
        group.indexedPlaces = qMin(group.indexedPlaces, member);
        endInsertRows();
    }
    emit dataChanged(index(header), index(header), {MemberCountRole});
}

void ContactGroupsModel::memberLeft(const Contact *contact, int groupId)
{
    const int position = positionOfId(groupId);
    if (position < 0)
        return;
    Group &group = m_groups[position];
    group.count = qMax(0, group.count - 1);
    const int header = headerRow(position);
    const int member = group.expanded ? placeOfMember(group, contact) : -1;
    if (member >= 0) {
        beginRemoveRows(QModelIndex(), header + 1 + member, header + 1 + member);
        group.members.remove(member);
        group.placeOf.remove(contact);
        group.indexedPlaces = qMin(group.indexedPlaces, member);
        endRemoveRows();
    }
    emit dataChanged(index(header), index(header), {MemberCountRole});
}

int ContactGroupsModel::headerRow(int groupPosition) const
{
    // With two members shown in the first group and none in the second, the headers stand at rows
    // 0, 3 and 4.
    int row = 0;
    for (int position = 0; position < groupPosition; ++position)
        row += 1 + m_groups.at(position).members.size();
    return row;
}

int ContactGroupsModel::groupAt(int row, int *memberPosition) const
{
    *memberPosition = -1;
    if (row < 0)
        return -1;
    int start = 0;
    for (int position = 0; position < m_groups.size(); ++position) {
        const int size = 1 + m_groups.at(position).members.size();
        // With the same groups, row 2 gives group 0 and member 1, while row 3 gives group 1 and
        // member -1, its header.
        if (row < start + size) {
            *memberPosition = row - start - 1;
            return position;
        }
        start += size;
    }
    return -1;
}

int ContactGroupsModel::positionOfId(int groupId) const
{
    for (int position = 0; position < m_groups.size(); ++position) {
        if (m_groups.at(position).id == groupId)
            return position;
    }
    return -1;
}

int ContactGroupsModel::sortedPosition(const CoreGroupEntry *entry) const
{
    const int index = coreIndex(entry);
    for (int position = 0; position < m_groups.size(); ++position) {
        if (index < coreIndex(m_groups.at(position).entry))
            return position;
    }
    return m_groups.size();
}

int ContactGroupsModel::coreIndex(const CoreGroupEntry *entry) const
{
    // A group the list no longer holds sorts last until it is removed.
    const int index = entry && m_list ? m_list->indexOfKey(entry->key()) : -1;
    return index < 0 ? std::numeric_limits<int>::max() : index;
}

int ContactGroupsModel::memberPosition(const QVector<Contact *> &members, const Contact *contact) const
{
    const QString name = contact->displayName();
    // Needs members sorted by this collator. The upper bound puts a contact behind those of equal
    // name: a third Bob after Ann, Bob, Bob lands at 3.
    const auto at = std::upper_bound(members.cbegin(), members.cend(), name,
                                     [this](const QString &text, const Contact *member) {
                                         return m_collator.compare(text, member->displayName()) < 0;
                                     });
    return int(at - members.cbegin());
}

int ContactGroupsModel::placeOfMember(Group &group, const Contact *contact) const
{
    const auto found = group.placeOf.constFind(contact);
    // A stored place at or beyond indexedPlaces may be out of date and does not count as found.
    if (found != group.placeOf.constEnd() && found.value() < group.indexedPlaces)
        return found.value();
    // With all places current, a contact not found above is not a member, and no scan is needed.
    if (group.indexedPlaces == group.members.size())
        return -1;
    // Rows joined or moved since the last look-up: their places once.
    for (int member = group.indexedPlaces; member < group.members.size(); ++member)
        group.placeOf.insert(group.members.at(member), member);
    group.indexedPlaces = group.members.size();
    return group.placeOf.value(contact, -1);
}

int ContactGroupsModel::keepInOrder(int groupPosition, int member)
{
    Group &group = m_groups[groupPosition];
    const QVector<Contact *> &members = group.members;
    const QString name = members.at(member)->displayName();
    const auto before = [this](const QString &text, const Contact *other) {
        return m_collator.compare(text, other->displayName()) < 0;
    };
    // Its neighbours tell whether it is still in place: two comparisons for
    // a change of presence.
    int to = member;
    // Only the side the member must move to is searched; including the member itself, under its
    // new name, would break the order that the binary search relies on.
    if (member > 0 && before(name, members.at(member - 1)))
        to = int(std::upper_bound(members.cbegin(), members.cbegin() + member, name, before) - members.cbegin());
    else if (member + 1 < members.size() && before(members.at(member + 1)->displayName(), members.at(member)))
        to = int(std::upper_bound(members.cbegin() + member + 1, members.cend(), name, before) - members.cbegin());
    // Both values mean the present place, and beginMoveRows refuses such a move.
    if (to == member || to == member + 1)
        return member;
    const int header = headerRow(groupPosition);
    // The destination row is counted before the move, past the moved row.
    if (!beginMoveRows(QModelIndex(), header + 1 + member, header + 1 + member, QModelIndex(), header + 1 + to))
        return member;
    // Taking the member out shifts the later ones up by one. In A, B, C, D with B renamed to E, to
    // is 4 and the final place is 3.
    const int place = to > member ? to - 1 : to;
    group.members.move(member, place);
    group.indexedPlaces = qMin(group.indexedPlaces, qMin(member, place));
    endMoveRows();
    return place;
}
