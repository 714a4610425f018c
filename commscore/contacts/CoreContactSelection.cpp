/*
 * Holds the chosen people as snapshot rows of a list model. Contacts enter through addContacts and
 * typed addresses through addAddress; both refuse an identifier that is empty or already listed,
 * which keeps each identifier unique. Every change is wrapped in the matching model calls and
 * followed by selectionChanged, which also drives the count and hasInvalidEntries properties. The
 * selected... getters walk the rows in their order.
 */
#include "commscore/contacts/CoreContactSelection.h"

#include "commscore/contacts/Contact.h"
#include "commscore/services/CoreTextServices.h"

#include <QSet>

CoreContactSelection::CoreContactSelection(QObject *parent)
    : QAbstractListModel(parent)
{
}

int CoreContactSelection::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant CoreContactSelection::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return entry.name;
    case IdentifierRole:
        return entry.identifier;
    case AddressRole:
        return entry.address;
    case ValidRole:
        return entry.valid;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CoreContactSelection::roleNames() const
{
    return {{NameRole, "name"}, {IdentifierRole, "identifier"}, {AddressRole, "address"}, {ValidRole, "valid"}};
}

// Copies the values as they are now; a later change of the contact's name or address does not
// reach the row. The chat address wins over the general one when there is one. The entry keeps its
// default of valid, since validity is checked for typed addresses alone. The contact must not be
// null.
CoreContactSelection::Entry CoreContactSelection::entryOf(Contact *contact)
{
    Entry entry;
    entry.contact = contact;
    entry.identifier = contact->value(Contact::IdentifierValue).toString();
    entry.name = contact->displayName();
    entry.address = contact->chatAddress().isEmpty() ? contact->address() : contact->chatAddress();
    return entry;
}

bool CoreContactSelection::contains(const QString &identifier) const
{
    for (const Entry &entry : m_entries) {
        if (entry.identifier == identifier)
            return true;
    }
    return false;
}

int CoreContactSelection::addContacts(const QList<Contact *> &contacts)
{
    // One look-up a contact: a long list of people (a whole group) is not
    // compared with everyone chosen before it.
    QSet<QString> known;
    // Holds the identifiers of the rows and of this call's additions, so a contact given twice in
    // the same list is added once.
    known.reserve(m_entries.size() + contacts.size());
    for (const Entry &entry : qAsConst(m_entries))
        known.insert(entry.identifier);
    QVector<Entry> added;
    for (Contact *contact : contacts) {
        if (!contact)
            continue;
        Entry entry = entryOf(contact);
        // A contact without an identifier is left out, since it could not be told from another
        // such contact.
        if (entry.identifier.isEmpty() || known.contains(entry.identifier))
            continue;
        known.insert(entry.identifier);
        added.append(entry);
    }
    // Leaving here also avoids announcing an empty insertion, whose last row would lie before its
    // first.
    if (added.isEmpty())
        return 0;
    // The last row is inclusive: with 3 rows and 2 additions the new rows are 3 to 4.
    beginInsertRows(QModelIndex(), m_entries.size(), m_entries.size() + added.size() - 1);
    m_entries += added;
    endInsertRows();
    emit selectionChanged();
    return added.size();
}

bool CoreContactSelection::addContact(QObject *contact)
{
    // An object that is no Contact casts to null, which addContacts skips; the count is then 0 and
    // the answer false.
    return addContacts({qobject_cast<Contact *>(contact)}) == 1;
}

bool CoreContactSelection::addAddress(const QString &address)
{
    const QString trimmed = address.trimmed();
    // Compared with identifiers, exactly as typed: a contact listed under its id is not recognised
    // by its address, which is why the caller resolves addresses first.
    if (trimmed.isEmpty() || contains(trimmed))
        return false;
    Entry entry;
    entry.identifier = trimmed;
    entry.name = trimmed;
    entry.address = trimmed;
    // The check marks the row and does not refuse it; hasInvalidEntries finds it until it is
    // removed.
    entry.valid = CommsCore::isValidEmail(trimmed);
    beginInsertRows(QModelIndex(), m_entries.size(), m_entries.size());
    m_entries.append(entry);
    endInsertRows();
    emit selectionChanged();
    return true;
}

void CoreContactSelection::removeAt(int row)
{
    // A row outside the list is ignored without a signal.
    if (row < 0 || row >= m_entries.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_entries.removeAt(row);
    endRemoveRows();
    emit selectionChanged();
}

void CoreContactSelection::clear()
{
    if (m_entries.isEmpty())
        return;
    beginResetModel();
    m_entries.clear();
    endResetModel();
    emit selectionChanged();
}

QStringList CoreContactSelection::selectedIds() const
{
    QStringList ids;
    for (const Entry &entry : m_entries)
        ids.append(entry.identifier);
    return ids;
}

QStringList CoreContactSelection::selectedAddresses() const
{
    QStringList addresses;
    for (const Entry &entry : m_entries)
        addresses.append(entry.address);
    return addresses;
}

QList<Contact *> CoreContactSelection::selectedContacts() const
{
    QList<Contact *> contacts;
    for (const Entry &entry : m_entries) {
        // A typed address never had a contact, and a contact destroyed since it was chosen reads
        // as null. The result can therefore be shorter than selectedIds, and positions in the two
        // need not agree.
        if (entry.contact)
            contacts.append(entry.contact.data());
    }
    return contacts;
}

bool CoreContactSelection::hasInvalidEntries() const
{
    for (const Entry &entry : m_entries) {
        if (!entry.valid)
            return true;
    }
    return false;
}
