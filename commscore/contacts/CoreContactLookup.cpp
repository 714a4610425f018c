/*
 * Searches registered contacts by phone number or address, and hands out request objects for a
 * contact's details. A request stays pending until complete() or fail() is called on it from
 * outside; the answer then travels by signal. Contacts are held through guarded pointers
 * everywhere, so one destroyed meanwhile is skipped or reads as null.
 */
#include "commscore/contacts/CoreContactLookup.h"

#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"

namespace {

// Keeps digits and plus signs: "+49 (30) 12-3" becomes "+4930123". No country or trunk prefix is
// converted, so "030 123" gives "030123" and does not match it.
QString lookupDigits(const QString &number)
{
    QString digits;
    for (const QChar c : number) {
        if (c.isDigit() || c == QLatin1Char('+'))
            digits.append(c);
    }
    return digits;
}

} // namespace

CoreContactDetailsRequest::CoreContactDetailsRequest(Contact *contact, bool needsDetails,
                                                     const QList<QPair<int, QString>> &known,
                                                     QObject *parent)
    : QObject(parent)
    , m_contact(contact)
    , m_needsDetails(needsDetails)
    , m_known(known)
{
}

CoreContactDetailsRequest::~CoreContactDetailsRequest() = default;

Contact *CoreContactDetailsRequest::contact() const
{
    // Null once the contact has been destroyed, even while the request is still running.
    return m_contact.data();
}

void CoreContactDetailsRequest::complete(const QVariantMap &properties)
{
    // Stored before the signal, so that a slot on completed() can already read properties().
    m_properties = properties;
    emit completed();
}

void CoreContactDetailsRequest::fail()
{
    emit failed();
}

CoreContactLookup::CoreContactLookup(QObject *parent)
    : QObject(parent)
{
}

CoreContactLookup::~CoreContactLookup() = default;

Contact *CoreContactLookup::findByPhoneNumber(const QString &number, int flags) const
{
    if (!(flags & SearchPhoneNumbers))
        return nullptr;
    const QString wanted = lookupDigits(number);
    // Without this check, a text with no digits would match the first contact holding a number
    // entry that also reduces to nothing.
    if (wanted.isEmpty())
        return nullptr;
    for (const QPointer<Contact> &contact : m_contacts) {
        if (!contact)
            continue;
        const QList<QPair<int, QString>> numbers = contact->phoneNumbers();
        for (const auto &entry : numbers) {
            if (lookupDigits(entry.second) == wanted)
                return contact.data();
        }
    }
    return nullptr;
}

Contact *CoreContactLookup::findByAddress(const QString &address) const
{
    for (const QPointer<Contact> &contact : m_contacts) {
        if (contact && !address.isEmpty()
            && (contact->address() == address
                || contact->value(ContactProperties::Email).toString() == address))
            return contact.data();
    }
    return nullptr;
}

void CoreContactLookup::addContact(Contact *contact)
{
    m_contacts.append(contact);
}

CoreContactDetails::CoreContactDetails(QObject *parent)
    : QObject(parent)
{
}

CoreContactDetails::~CoreContactDetails() = default;

CoreContactDetailsRequest *CoreContactDetails::requestDetails(Contact *contact, bool needsDetails,
                                                              const QList<QPair<int, QString>> &known)
{
    if (!contact || m_refusing)
        return nullptr;
    // A new request replaces the remembered one but does not end it: the earlier request stays a
    // child of this service and can still answer.
    m_lastRequest = new CoreContactDetailsRequest(contact, needsDetails, known, this);
    return m_lastRequest;
}
