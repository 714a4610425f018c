#include "commscore/contacts/CoreContactsModel.h"

#include "commscore/contacts/Contact.h"
#include "commscore/presence/PresenceState.h"

#include <algorithm>

CoreContactsModel::CoreContactsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

CoreContactsModel::~CoreContactsModel() = default;

int CoreContactsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_shown.size();
}

QVariant CoreContactsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Contact *contact = m_shown.at(index.row()).contact.data();
    if (!contact)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case DisplayNameRole:
        return contact->displayName();
    case ItemTypeRole:
        return ContactItemType;
    case ModelItemRole:
    case ContactRole:
        return QVariant::fromValue(const_cast<QObject *>(static_cast<const QObject *>(contact)));
    case ContactIdRole:
        return contact->value(Contact::IdentifierValue);
    case AddressRole:
        return contact->address();
    case PresenceStateRole:
        return contact->presenceState();
    case SortNameRole:
        return contact->sortName();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CoreContactsModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"},
            {ItemTypeRole, "itemType"},
            {ModelItemRole, "modelItem"},
            {ContactRole, "contact"},
            {ContactIdRole, "contactId"},
            {DisplayNameRole, "displayName"},
            {AddressRole, "address"},
            {PresenceStateRole, "presenceState"},
            {SortNameRole, "sortName"}};
}

void CoreContactsModel::setFilterFlags(int flags)
{
    if (flags == m_filterFlags)
        return;
    m_filterFlags = flags;
    applyFilter();
}

Contact *CoreContactsModel::contactAt(int row) const
{
    return row >= 0 && row < m_shown.size() ? m_shown.at(row).contact.data() : nullptr;
}

void CoreContactsModel::addContact(Contact *contact)
{
    if (!contact || m_position.contains(contact))
        return;
    const Contact *key = contact;
    m_position.insert(key, m_all.size());
    m_all.append({contact, key});
    // The contact is bound into each connection: sender() walks every
    // connection made to this model, one per contact.
    connect(contact, &Contact::stateChanged, this, [this, contact] { onContactChanged(contact); });
    connect(contact, &Contact::valueChanged, this, [this, contact] { onContactChanged(contact); });
    connect(contact, &QObject::destroyed, this, [this, key] { unlist(key); });
    // The newest contact is last in the list, so its row is the last one.
    if (isShown(contact)) {
        beginInsertRows(QModelIndex(), m_shown.size(), m_shown.size());
        m_shown.append({contact, key});
        endInsertRows();
        emit countChanged();
    }
}

void CoreContactsModel::removeContact(Contact *contact)
{
    if (!contact)
        return;
    disconnect(contact, nullptr, this, nullptr);
    unlist(contact);
}

void CoreContactsModel::clear()
{
    for (const Entry &entry : qAsConst(m_all)) {
        if (entry.contact)
            disconnect(entry.contact.data(), nullptr, this, nullptr);
    }
    const bool hadRows = !m_shown.isEmpty();
    if (hadRows)
        beginRemoveRows(QModelIndex(), 0, m_shown.size() - 1);
    m_shown.clear();
    m_all.clear();
    m_position.clear();
    if (hadRows) {
        endRemoveRows();
        emit countChanged();
    }
}

void CoreContactsModel::unlist(const Contact *key)
{
    const int position = m_position.value(key, -1);
    if (position < 0)
        return;
    const int row = shownRow(key);
    if (row >= 0) {
        beginRemoveRows(QModelIndex(), row, row);
        m_shown.remove(row);
        endRemoveRows();
    }
    m_position.remove(key);
    m_all.remove(position);
    for (int later = position; later < m_all.size(); ++later)
        m_position.insert(m_all.at(later).key, later);
    if (row >= 0)
        emit countChanged();
}

int CoreContactsModel::shownRow(const Contact *key, int *insertAt) const
{
    const int position = m_position.value(key, -1);
    if (position < 0)
        return -1;
    // Every listed contact is shown: the row is the place in the list.
    if (m_shown.size() == m_all.size()) {
        if (insertAt)
            *insertAt = position;
        return position;
    }
    const auto place = std::lower_bound(m_shown.cbegin(), m_shown.cend(), position,
                                        [this](const Entry &entry, int wanted) {
                                            return m_position.value(entry.key) < wanted;
                                        });
    const int row = int(place - m_shown.cbegin());
    if (insertAt)
        *insertAt = row;
    return place != m_shown.cend() && place->key == key ? row : -1;
}

bool CoreContactsModel::isShown(const Contact *contact) const
{
    if (!contact)
        return false;
    if ((m_filterFlags & HideOfflineFlag) && contact->presenceState() == PresenceState::Offline)
        return false;
    return true;
}

void CoreContactsModel::applyFilter()
{
    // First drop the rows that must go, from the bottom up, a run of
    // neighbouring rows at a time; then insert the missing ones at the place
    // the full list gives them, again a run at a time. The shown rows stay
    // an ordered subset of the full list throughout.
    bool changed = false;
    for (int last = m_shown.size() - 1; last >= 0; --last) {
        if (isShown(m_shown.at(last).contact.data()))
            continue;
        int first = last;
        while (first > 0 && !isShown(m_shown.at(first - 1).contact.data()))
            --first;
        beginRemoveRows(QModelIndex(), first, last);
        m_shown.remove(first, last - first + 1);
        endRemoveRows();
        changed = true;
        last = first;
    }
    int row = 0;
    QVector<Entry> pending;
    const auto insertPending = [this, &row, &pending, &changed] {
        if (pending.isEmpty())
            return;
        beginInsertRows(QModelIndex(), row, row + pending.size() - 1);
        m_shown.insert(row, pending.size(), Entry());
        std::copy(pending.cbegin(), pending.cend(), m_shown.begin() + row);
        endInsertRows();
        row += pending.size();
        pending.clear();
        changed = true;
    };
    for (const Entry &entry : qAsConst(m_all)) {
        if (!isShown(entry.contact.data()))
            continue;
        if (row < m_shown.size() && m_shown.at(row).key == entry.key) {
            insertPending();
            ++row;
        } else {
            pending.append(entry);
        }
    }
    insertPending();
    if (changed)
        emit countChanged();
}

void CoreContactsModel::onContactChanged(Contact *contact)
{
    int insertAt = -1;
    const int row = shownRow(contact, &insertAt);
    const bool shown = isShown(contact);
    if (row >= 0 && shown) {
        emit dataChanged(index(row), index(row));
    } else if (row >= 0) {
        beginRemoveRows(QModelIndex(), row, row);
        m_shown.remove(row);
        endRemoveRows();
        emit countChanged();
    } else if (shown && insertAt >= 0) {
        beginInsertRows(QModelIndex(), insertAt, insertAt);
        m_shown.insert(insertAt, {contact, contact});
        endInsertRows();
        emit countChanged();
    }
}
