/*
 * Stands between the account's directory of stored contacts and temporary contacts that are still
 * being filled in. newContact and contactByIdentity give out a stored contact or a temporary one;
 * addContact copies a temporary into the directory and remembers the pair, and release drops the
 * temporary. Updates and deletions are taken for stored, editable contacts. The directory and the
 * core service may each be missing, and the methods check for that before using them.
 */
#include "commscore/contacts/CoreContactService.h"

#include "commscore/CoreHandle.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreNumberContext.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/services/CoreService.h"
#include "platform/Log.h"

#include <QVariant>

namespace {

// The values a stored contact is made with besides its identity.
const int copiedKeys[] = {ContactProperties::DisplayName, ContactProperties::FirstName, ContactProperties::LastName,
                          ContactProperties::Jid,         ContactProperties::WorkPhone, ContactProperties::MobilePhone,
                          ContactProperties::PersonalPhone, ContactProperties::Extension, ContactProperties::Pager,
                          ContactProperties::Email};

} // namespace

CoreContactService::CoreContactService(AccountContext *directory, CoreService *service, QObject *parent)
    : QObject(parent)
    , m_directory(directory)
    , m_service(service)
{
}

CoreContactService::~CoreContactService()
{
    // A temporary contact destroyed elsewhere reads as null here, and deleting null does nothing.
    for (const QPointer<Contact> &contact : qAsConst(m_temporary))
        delete contact.data();
}

// Resolves from the surest match to the loosest: the contact itself if stored, then its
// identifier, its address, and last the address read as a phone number. The result is null when
// nothing stored fits; no temporary contact is made here.
Contact *CoreContactService::contactForConversation(QObject *conversation) const
{
    if (!conversation || !m_directory)
        return nullptr;
    // The argument may be a contact itself or an object that carries one in its "contact"
    // property.
    auto *contact = qobject_cast<Contact *>(conversation);
    if (!contact)
        contact = qobject_cast<Contact *>(conversation->property("contact").value<QObject *>());
    if (!contact)
        return nullptr;
    if (isStored(contact))
        return contact;
    const QString id = contact->value(Contact::IdentifierValue).toString();
    Contact *stored = id.isEmpty() ? nullptr : m_directory->findContactById(id);
    if (!stored && !contact->address().isEmpty())
        stored = m_directory->findContact(contact->address());
    // A party known by a number is the contact that has the number.
    if (!stored && !contact->address().isEmpty())
        stored = m_directory->findContactByNumber(
            CoreNumberContext::normalizePhoneNumber(contact->address(), QString(), QString()));
    return stored;
}

// An id the directory does not know also ends in an empty temporary contact; the id is not written
// to it. The caller may thus hold either kind and can tell them apart with isTemporary.
Contact *CoreContactService::newContact(int id)
{
    if (id != NewContactId && m_directory) {
        if (Contact *stored = m_directory->contactByKey(id))
            return stored;
    }
    auto *contact = new Contact(this);
    m_temporary.append(contact);
    return contact;
}

Contact *CoreContactService::contactByIdentity(const QString &identity)
{
    if (m_directory && !identity.isEmpty()) {
        if (Contact *stored = m_directory->findContact(identity))
            return stored;
    }
    Contact *contact = newContact();
    // The identity was looked up as an address but is kept as the identifier, which addContact
    // later tries to use as the stored contact's id.
    contact->setValue(Contact::IdentifierValue, identity);
    return contact;
}

// The key alone is not enough: the directory must return this very object for it, so another
// contact object with the same key does not count as stored. The user's own contact and a key of 0
// are ruled out.
bool CoreContactService::isStored(const Contact *contact) const
{
    return contact && m_directory && contact != m_directory->ownContact() && contact->contactKey() != 0
        && m_directory->contactByKey(contact->contactKey()) == contact;
}

bool CoreContactService::isTemporary(const Contact *contact) const
{
    for (const QPointer<Contact> &temporary : m_temporary) {
        // Entries whose contact was destroyed compare equal to null, so a null argument could
        // match one; the answer is still false for it.
        if (temporary == contact)
            return contact != nullptr;
    }
    return false;
}

Contact *CoreContactService::storedContactFor(const Contact *temporary) const
{
    return m_storedFor.value(temporary).data();
}

void CoreContactService::release(Contact *temporary)
{
    if (!isTemporary(temporary))
        return;
    // Both records go before the object does, so the address of a deleted contact does not stay
    // behind as a key. Deletion is deferred to the event loop, and the stored counterpart is left
    // alone.
    m_temporary.removeAll(temporary);
    m_storedFor.remove(temporary);
    temporary->deleteLater();
}

// Two levels decide: the switch for the whole list first, then the single contact. The user's own
// contact is refused even when the list is editable.
bool CoreContactService::isEditable(const Contact *contact) const
{
    if (!m_listEditable || !contact)
        return false;
    if (m_directory && contact == m_directory->ownContact())
        return false;
    for (const QPointer<Contact> &readOnly : m_readOnly) {
        if (readOnly == contact)
            return false;
    }
    return true;
}

// Reduces a contact to comparable texts, normalised phone numbers and the lower-cased e-mail, so
// that sharing a single one marks two contacts as alike. Numbers that normalise to nothing are
// dropped, as they would make unrelated contacts match.
QStringList CoreContactService::keysOf(const Contact *contact)
{
    QStringList keys;
    const QList<QPair<int, QString>> numbers = contact->phoneNumbers();
    for (const auto &number : numbers) {
        const QString normalised = CoreNumberContext::normalizePhoneNumber(number.second, QString(), QString());
        if (!normalised.isEmpty())
            keys.append(normalised);
    }
    const QString email = contact->value(ContactProperties::Email).toString().trimmed().toLower();
    if (!email.isEmpty())
        keys.append(email);
    return keys;
}

Contact *CoreContactService::existingContactLike(const Contact *contact) const
{
    if (!contact || !m_directory)
        return nullptr;
    if (!contact->address().isEmpty()) {
        Contact *stored = m_directory->findContact(contact->address());
        // The contact may itself be in the directory, and finding it again is no duplicate; the
        // search then goes on by number and e-mail.
        if (stored && stored != contact)
            return stored;
    }
    const QStringList keys = keysOf(contact);
    if (keys.isEmpty())
        return nullptr;
    // Walks the whole directory and builds the keys of each contact anew, so the cost grows with
    // its size; the address look-up above is tried first.
    const QVector<Contact *> all = m_directory->contacts();
    for (Contact *stored : all) {
        if (stored == contact)
            continue;
        const QStringList storedKeys = keysOf(stored);
        for (const QString &key : keys) {
            if (storedKeys.contains(key))
                return stored;
        }
    }
    return nullptr;
}

Contact *CoreContactService::addContact(Contact *temporary)
{
    if (!m_listEditable || !m_directory || !isTemporary(temporary)) {
        LOG_CAT(2, "core") << "The contact list takes no such contact";
        return nullptr;
    }
    // Must come before the duplicate check: a second call for the same temporary returns the
    // contact stored the first time, where the check would find that contact and refuse.
    if (Contact *stored = storedContactFor(temporary))
        return stored;
    if (existingContactLike(temporary)) {
        LOG_CAT(2, "core") << "A contact with the same address is stored already";
        return nullptr;
    }
    QString id = temporary->value(Contact::IdentifierValue).toString();
    // A missing or taken identifier is replaced by a made one. The counter rises in both branches,
    // so it also counts additions: if the first contact keeps its own id, the second, without one,
    // becomes "c-added-2".
    if (id.isEmpty() || m_directory->findContactById(id))
        id = QStringLiteral("c-added-%1").arg(++m_addedCount);
    else
        ++m_addedCount;
    Contact *stored = m_directory->addContact(id, temporary->address(), temporary->displayName());
    for (int key : copiedKeys) {
        const QVariant value = temporary->value(key);
        // Empty values are skipped, so they do not overwrite what the directory set when it made
        // the contact, such as the display name.
        if (value.isValid() && !value.toString().isEmpty())
            stored->setValue(key, value);
    }
    // Recorded before the signal, so that a slot on contactStored already gets the pair from
    // storedContactFor.
    m_storedFor.insert(temporary, stored);
    LOG_CAT(2, "core") << "Contact stored";
    emit contactStored(stored);
    return stored;
}

bool CoreContactService::updateContact(Contact *contact, const QVariantMap &values)
{
    // Temporary contacts and the user's own are refused here as well, since isStored is false for
    // them.
    if (!isStored(contact) || !isEditable(contact))
        return false;
    contact->applyProperties(values, QVariantMap(), 0);
    ++m_updateCount;
    return true;
}

bool CoreContactService::deleteContact(Contact *contact)
{
    if (!isStored(contact) || !isEditable(contact))
        return false;
    // The editability check belongs to this method; removeContact itself removes a stored contact
    // even when it is read-only.
    removeContact(contact);
    return true;
}

void CoreContactService::setListEditable(bool editable)
{
    if (editable == m_listEditable)
        return;
    m_listEditable = editable;
    emit editabilityChanged();
}

void CoreContactService::setContactReadOnly(Contact *contact, bool readOnly)
{
    // Removing first keeps a contact from being listed twice when it is set read-only again.
    // Entries of destroyed contacts are cleared out on the same occasion.
    m_readOnly.removeAll(contact);
    m_readOnly.removeAll(nullptr);
    if (readOnly && contact)
        m_readOnly.append(contact);
    emit editabilityChanged();
}

void CoreContactService::removeContact(Contact *contact)
{
    if (!isStored(contact))
        return;
    // Sent while the contact still exists, so that listeners can read it and let go of it. The
    // deletion then goes through the core service, or without one is left to the event loop.
    emit contactRemoved(contact);
    if (m_service)
        m_service->deleteContact(CoreHandle(contact));
    else
        contact->deleteLater();
}
