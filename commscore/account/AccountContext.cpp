#include "commscore/account/AccountContext.h"

#include "commscore/account/CoreNumberContext.h"
#include "commscore/actions/CoreView.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/contacts/CoreContactExtension.h"
#include "commscore/CoreAddressFormat.h"
#include "commscore/model/CoreTextBlockInPlace.h"

#include <QMetaMethod>

#include <algorithm>
#include <utility>

AccountContext::AccountContext(const QString &userName, const QHash<int, QVariant> &values,
                               QObject *parent)
    : QObject(parent)
    , m_userName(userName)
    , m_values(values)
    , m_ownContact(nullptr)
{
    // A large directory's contacts are all children of the context: the
    // news of each child's birth and death would travel through every
    // application-wide event filter, and nothing here listens for it.
    d_ptr->receiveChildEvents = false;
    m_ownContact = new Contact(this);
    m_ownContact->setValue(Contact::ContactKindValue, 0);
    // The add-ins speak of the user through the own contact's extension.
    m_ownContact->setExtension(new CoreContactExtension);
}

AccountContext::~AccountContext()
{
    // The contacts are deleted after the context: they no longer report.
    m_contactKeys.forEach([](const ContactKeys &keys) { keys.contact->setOwner(nullptr); });
}

QVector<Contact *> AccountContext::contacts() const
{
    QVector<Contact *> all;
    all.reserve(m_contactKeys.size());
    m_contactKeys.forEach([&all](const ContactKeys &keys) { all.append(keys.contact); });
    return all;
}

QObject *AccountContext::createObject(int kind) const
{
    return kind == -1 ? new CoreView : nullptr;
}

QVariant AccountContext::value(int key) const
{
    return m_values.value(key);
}

void AccountContext::setValue(int key, const QVariant &value)
{
    const QVariant before = m_values.value(key);
    if (before == value && before.userType() == value.userType())
        return;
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
    Contact *byId = firstContact(m_contactsById, ContactKeys::IdKey, CoreTextView(key));
    Contact *byAddress = nullptr;
    const QString address = CommsCore::formatAddress(key, CommsCore::AddressNormalised);
    if (!address.isEmpty())
        byAddress = firstContact(m_contactsByAddress, ContactKeys::AddressKey, CoreTextView(address));
    if (!byId || !byAddress)
        return byId ? byId : byAddress;
    // Both match: the contact added first answers, as a walk through the
    // directory would find it.
    return keysOf(byId)->order <= keysOf(byAddress)->order ? byId : byAddress;
}

Contact *AccountContext::findContactById(const QString &id) const
{
    return id.isEmpty() ? nullptr : firstContact(m_contactsById, ContactKeys::IdKey, CoreTextView(id));
}

Contact *AccountContext::findContactById(const CoreTextView &id) const
{
    return id.isEmpty() ? nullptr : firstContact(m_contactsById, ContactKeys::IdKey, id);
}

Contact *AccountContext::findContactByNumber(const QString &normalisedNumber) const
{
    if (normalisedNumber.isEmpty())
        return nullptr;
    Contact *found = nullptr;
    quint64 foundOrder = 0;
    m_contactKeys.forEach([&](const ContactKeys &keys) {
        if (found && keys.order >= foundOrder)
            return;
        const QList<QPair<int, QString>> numbers = keys.contact->phoneNumbers();
        for (const auto &number : numbers) {
            if (CoreNumberContext::normalizePhoneNumber(number.second, QString(), QString()) == normalisedNumber) {
                found = keys.contact;
                foundOrder = keys.order;
                break;
            }
        }
    });
    return found;
}

Contact *AccountContext::findContactByField(int key, const QString &text) const
{
    if (text.isEmpty())
        return nullptr;
    Contact *found = nullptr;
    quint64 foundOrder = 0;
    m_contactKeys.forEach([&](const ContactKeys &keys) {
        if (found && keys.order >= foundOrder)
            return;
        if (keys.contact->value(key).toString() == text) {
            found = keys.contact;
            foundOrder = keys.order;
        }
    });
    return found;
}

void AccountContext::indexContact(Contact *contact)
{
    quint64 order = 0;
    if (const ContactKeys *known = keysOf(contact)) {
        order = known->order;
        dropKeys(*known);
    } else {
        order = m_nextContactOrder++;
    }
    fileContact(contact,
                CoreTextBlock{contact->value(Contact::IdentifierValue).toString(),
                              contact->value(Contact::AddressValue).toString()},
                order);
}

void AccountContext::fileContact(Contact *contact, const CoreTextBlock &texts, quint64 order)
{
    fileContact(contact, texts, order, texts.view(ContactKeys::IdKey).hash(),
                texts.view(ContactKeys::AddressKey).hash());
}

void AccountContext::fileContact(Contact *contact, const CoreTextBlock &texts, quint64 order, uint idHash,
                                 uint addressHash, bool addressNormal)
{
    ContactKeys keys;
    keys.contact = contact;
    keys.order = order;
    keys.keys = texts;
    const CoreTextView address = CoreTextBlockInPlace::view(texts, ContactKeys::AddressKey);
    // An address in the normalised form is filed as the contact keeps it,
    // told without making a text of it for nearly every one.
    if (!addressNormal && !address.isEmpty()
        && !(address.isLatin1() && CommsCore::isPlainNormalAddress(address.latin1()))) {
        const QString normalised = CommsCore::formatAddress(address.toString(), CommsCore::AddressNormalised);
        if (address != normalised) {
            keys.keys = CoreTextBlock{texts.text(ContactKeys::IdKey), normalised};
            addressHash = keys.address().hash();
        }
    }
    if (CoreTextBlockInPlace::length(keys.keys, ContactKeys::IdKey) > 0)
        m_contactsById.insert(idHash, contact);
    if (CoreTextBlockInPlace::length(keys.keys, ContactKeys::AddressKey) > 0)
        m_contactsByAddress.insert(addressHash, contact);
    m_contactKeys.insert(CoreHashIndex<ContactKeys>::addressHash(contact), std::move(keys));
}

Contact *AccountContext::firstContact(const CoreHashIndex<Contact *> &index, int kind, const CoreTextView &key) const
{
    Contact *first = nullptr;
    quint64 firstOrder = 0;
    index.find(key.hash(), [&](Contact *candidate) {
        const ContactKeys *keys = keysOf(candidate);
        if (keys && keys->keys.view(kind) == key && (!first || keys->order < firstOrder)) {
            first = candidate;
            firstOrder = keys->order;
        }
        return false;
    });
    return first;
}

const AccountContext::ContactKeys *AccountContext::keysOf(const Contact *contact) const
{
    const ContactKeys *found = nullptr;
    m_contactKeys.find(CoreHashIndex<ContactKeys>::addressHash(contact), [contact, &found](const ContactKeys &keys) {
        if (keys.contact != contact)
            return false;
        found = &keys;
        return true;
    });
    return found;
}

void AccountContext::unindexContact(const Contact *contact)
{
    if (const ContactKeys *known = keysOf(contact))
        dropKeys(*known);
}

void AccountContext::dropKeys(const ContactKeys &keys)
{
    // A copy: the record goes with its index entry below.
    const ContactKeys found = keys;
    const auto drop = [&found](CoreHashIndex<Contact *> &index, const CoreTextView &key) {
        if (!key.isEmpty())
            index.remove(key.hash(), found.contact);
    };
    drop(m_contactsById, found.id());
    drop(m_contactsByAddress, found.address());
    m_contactKeys.remove(CoreHashIndex<ContactKeys>::addressHash(found.contact), found);
}

Contact *AccountContext::addContact(const QString &id, const QString &address, const QString &displayName,
                                    const QString &email, const QString &workPhone, int presenceState)
{
    return addContact(CoreTextBlock{id, address, email.isEmpty() ? QString() : email,
                                    workPhone.isEmpty() ? QString() : workPhone},
                      displayName, presenceState);
}

Contact *AccountContext::addContact(const CoreTextBlock &texts, const QString &displayName, int presenceState)
{
    return addContact(texts, displayName, presenceState, texts.view(ContactKeys::IdKey).hash(),
                      texts.view(ContactKeys::AddressKey).hash());
}

Contact *AccountContext::addContact(const CoreTextBlock &texts, const QString &displayName, int presenceState,
                                    uint idHash, uint addressHash, bool addressNormal)
{
    auto *contact = new Contact(texts, displayName, presenceState, m_nextContactKey++, this);
    // A new contact is not filed yet: its keys go in at once, after those
    // of every contact added before it.
    const quint64 order = m_nextContactOrder++;
    // The hashes are of the texts given, which the contact keeps as they are.
    const CoreTextBlock kept = contact->textBlock();
    if (kept.isSharedWith(texts))
        fileContact(contact, kept, order, idHash, addressHash, addressNormal);
    else
        fileContact(contact, kept, order);
    // A contact's identifier or address may change later; a contact may also
    // be deleted by the core while the context lives.
    contact->setOwner(this);
    if (m_holds > 0) {
        m_heldContacts.append(qMakePair(contact, order));
    } else {
        emit contactsAdded({contact});
        emit contactAdded(contact);
    }
    return contact;
}

void AccountContext::reserveContacts(int count)
{
    if (count <= 0)
        return;
    m_contactKeys.reserve(m_contactKeys.size() + count);
    m_contactsById.reserve(m_contactsById.size() + count);
    m_contactsByAddress.reserve(m_contactsByAddress.size() + count);
    if (m_holds > 0)
        m_heldContacts.reserve(m_heldContacts.size() + count);
}

void AccountContext::ownedContactChanged(Contact *contact, int valueKey)
{
    // Only the identifier and the address are filed: a contact filled with
    // its numbers and mail address after it joined is not filed again for
    // each.
    if (valueKey == Contact::IdentifierValue || valueKey == Contact::AddressValue)
        indexContact(contact);
    emit contactChanged(contact);
    if (valueKey != ContactOwner::StateChanged)
        emit contactValueChanged(contact);
}

void AccountContext::ownedContactDeleted(Contact *contact)
{
    ++m_deletedContacts;
    unindexContact(contact);
    emit contactDeleted(contact);
}

void AccountContext::holdAnnouncements()
{
    if (m_holds++ == 0)
        m_deletedAtHold = m_deletedContacts;
}

void AccountContext::releaseAnnouncements()
{
    if (m_holds == 0 || --m_holds > 0)
        return;
    const QVector<QPair<Contact *, quint64>> held = std::exchange(m_heldContacts, {});
    // Whether a held contact still lives: a deleted one left the directory,
    // and a contact made since at the same address has another order. While
    // no contact was deleted since the hold began, each one does.
    const quint64 deletedAtHold = m_deletedAtHold;
    const auto lives = [this, deletedAtHold](const QPair<Contact *, quint64> &contact) {
        if (m_deletedContacts == deletedAtHold)
            return true;
        const ContactKeys *keys = keysOf(contact.first);
        return keys && keys->order == contact.second;
    };
    QVector<Contact *> added;
    added.reserve(held.size());
    // A contact deleted while held was never announced.
    for (const auto &contact : held) {
        if (lives(contact))
            added.append(contact.first);
    }
    if (added.isEmpty())
        return;
    emit contactsAdded(added);
    // Announced one by one only to those that follow them one at a time
    // (none while an account is built, before its lists are made).
    static const QMetaMethod contactAddedSignal = QMetaMethod::fromSignal(&AccountContext::contactAdded);
    if (!isSignalConnected(contactAddedSignal))
        return;
    // A receiver may delete contacts: the rest are announced while they live.
    for (const auto &contact : held) {
        if (lives(contact))
            emit contactAdded(contact.first);
    }
}

Contact *AccountContext::contactByKey(int key) const
{
    if (key <= 0)
        return nullptr;
    // Keys are given after a contact joins, without a report: a key the
    // index does not answer (or answers with a contact that has another key
    // now) has the index made again from the directory.
    Contact *indexed = m_contactsByKey.value(key).data();
    if (indexed && indexed->contactKey() == key)
        return indexed;
    m_contactsByKey.clear();
    const QList<Contact *> contacts = findChildren<Contact *>(QString(), Qt::FindDirectChildrenOnly);
    for (Contact *contact : contacts) {
        if (contact != m_ownContact && contact->contactKey() > 0 && !m_contactsByKey.contains(contact->contactKey()))
            m_contactsByKey.insert(contact->contactKey(), contact);
    }
    return m_contactsByKey.value(key).data();
}
