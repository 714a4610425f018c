/*
 * Offers contacts to views as a filtered list. It keeps the full list in the order of adding and a
 * shown list that is an ordered subset of it. Adding, removing, deletion, a contact's own changes
 * and new filter flags all end in applyFilter, which brings the shown list in line row by row, so
 * views get exact insert and remove notices.
 */
#include "CoreContactsModel.h"

#include "Contact.h"
#include "PresenceState.h"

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
    const Contact *contact = m_shown.at(index.row()).data();
    // A deleted contact's row can still be there until applyFilter drops it; it answers nothing
    // meanwhile.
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
        // Handed out as a plain QObject pointer, so a reader of the variant must ask for that type
        // and cast.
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
    return row >= 0 && row < m_shown.size() ? m_shown.at(row).data() : nullptr;
}

void CoreContactsModel::addContact(Contact *contact)
{
    if (!contact)
        return;
    // A second entry would also connect the signals twice, so each change would be handled twice.
    for (const QPointer<Contact> &listed : qAsConst(m_all)) {
        if (listed == contact)
            return;
    }
    m_all.append(contact);
    connect(contact, &Contact::stateChanged, this, &CoreContactsModel::onContactChanged);
    connect(contact, &Contact::valueChanged, this, &CoreContactsModel::onContactChanged);
    // The guarded pointers of a contact being deleted read null already.
    connect(contact, &QObject::destroyed, this, [this] {
        // Removes every entry that reads null; applyFilter then finds the null rows in the shown
        // list and takes them out.
        m_all.removeAll(QPointer<Contact>());
        applyFilter();
    });
    applyFilter();
}

void CoreContactsModel::removeContact(Contact *contact)
{
    if (!contact)
        return;
    // Cut first, or a contact no longer listed would keep triggering the filter.
    disconnect(contact, nullptr, this, nullptr);
    m_all.removeAll(contact);
    applyFilter();
}

bool CoreContactsModel::isShown(const Contact *contact) const
{
    if (!contact)
        return false;
    // Only the offline bit hides a contact; other bits in the flags change nothing here.
    if ((m_filterFlags & HideOfflineFlag) && contact->presenceState() == PresenceState::Offline)
        return false;
    return true;
}

void CoreContactsModel::applyFilter()
{
    // First drop the rows that must go, from the bottom up, so that the shown
    // rows stay an ordered subset of the full list; then insert the missing
    // ones at the place the full list gives them.
    bool changed = false;
    for (int row = m_shown.size() - 1; row >= 0; --row) {
        Contact *contact = m_shown.at(row).data();
        const bool listed = contact && m_all.contains(contact);
        if (listed && isShown(contact))
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_shown.remove(row);
        endRemoveRows();
        changed = true;
    }
    int row = 0;
    for (const QPointer<Contact> &entry : qAsConst(m_all)) {
        Contact *contact = entry.data();
        // Also skips null entries, since isShown answers false for them.
        if (!isShown(contact))
            continue;
        // With A, B, C in full and A, C shown, a returning B meets C at row 1 and is inserted
        // there; C then matches at row 2.
        if (row >= m_shown.size() || m_shown.at(row) != contact) {
            beginInsertRows(QModelIndex(), row, row);
            m_shown.insert(row, contact);
            endInsertRows();
            changed = true;
        }
        ++row;
    }
    if (changed)
        emit countChanged();
}

void CoreContactsModel::onContactChanged()
{
    Contact *contact = qobject_cast<Contact *>(sender());
    // The filter runs first because the change may hide or show the contact. The row is looked up
    // afterwards, and a contact now hidden gives -1 and no dataChanged.
    applyFilter();
    const int row = contact ? m_shown.indexOf(contact) : -1;
    if (row >= 0)
        emit dataChanged(index(row), index(row));
}
