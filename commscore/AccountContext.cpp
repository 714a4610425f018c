/*
 * Keeps one account's values in a hash and its contacts as direct QObject children, so the child
 * list is the contact store and the contacts are deleted with the account. The account's own
 * contact is a child too, and both lookups step over it. addContact hands out the keys that
 * contactByKey searches for.
 */
#include "AccountContext.h"

#include "Contact.h"
#include "ContactProperties.h"
#include "CoreAddressFormat.h"

AccountContext::AccountContext(const QString &userName, const QHash<int, QVariant> &values,
                               QObject *parent)
    : QObject(parent)
    , m_userName(userName)
    , m_values(values)
    , m_ownContact(new Contact(this))
{
    m_ownContact->setValue(Contact::ContactKindValue, 0);
}

AccountContext::~AccountContext() = default;

QVariant AccountContext::value(int key) const
{
    return m_values.value(key);
}

void AccountContext::setValue(int key, const QVariant &value)
{
    const QVariant before = m_values.value(key);
    // QVariant can compare an int 1 and a double 1.0 as equal, so the type is compared as well:
    // such a change is stored and announced.
    if (before == value && before.userType() == value.userType())
        return;
    // An invalid value removes the key; for an absent key the check above has already returned
    // without a signal.
    if (value.isValid())
        m_values.insert(key, value);
    else
        m_values.remove(key);
    emit valueChanged(key);
}

void AccountContext::retranslate()
{
    ++m_retranslateCount;
}

Contact *AccountContext::findContact(const QString &key) const
{
    if (key.trimmed().isEmpty())
        return nullptr;
    const QString address = CommsCore::formatAddress(key, CommsCore::AddressNormalised);
    const QList<Contact *> contacts = findChildren<Contact *>(QString(), Qt::FindDirectChildrenOnly);
    for (Contact *contact : contacts) {
        if (contact == m_ownContact)
            continue;
        // The identifier must match exactly, the address only in its normalised form; the first
        // child that matches either way is returned.
        if (contact->value(Contact::IdentifierValue).toString() == key)
            return contact;
        if (!address.isEmpty()
            && CommsCore::formatAddress(contact->value(Contact::AddressValue).toString(),
                                        CommsCore::AddressNormalised)
                   == address)
            return contact;
    }
    return nullptr;
}

Contact *AccountContext::addContact(const QString &id, const QString &address,
                                    const QString &displayName)
{
    auto *contact = new Contact(this);
    contact->setValue(Contact::IdentifierValue, id);
    contact->setValue(Contact::AddressValue, address);
    contact->setValue(ContactProperties::DisplayName, displayName);
    contact->setContactKey(m_nextContactKey++);
    // Emitted last, so that listeners find the contact filled in and keyed.
    emit contactAdded(contact);
    return contact;
}

Contact *AccountContext::contactByKey(int key) const
{
    if (key <= 0)
        return nullptr;
    const QList<Contact *> contacts = findChildren<Contact *>(QString(), Qt::FindDirectChildrenOnly);
    for (Contact *contact : contacts) {
        if (contact != m_ownContact && contact->contactKey() == key)
            return contact;
    }
    return nullptr;
}
