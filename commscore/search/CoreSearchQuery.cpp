/*
 * Keeps the search text and a searching flag for one query and, for a search group, owns the
 * contacts made from its results. A contact comes from createContact, gets its values from
 * applyFieldMap or applyFields, and is then taken in by addContact, which reads its identifier to
 * index it, so the values have to come first. The contact list, the key index, the held set, the
 * unwatched set and the unlisted rows describe the same contacts and have to be changed together.
 * run only marks the query as searching for one event-loop turn; it looks nothing up itself.
 */
#include "commscore/search/CoreSearchQuery.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/settings/CoreConfiguration.h"

#include <QTimer>

#include <utility>

CoreSearchQuery::CoreSearchQuery(int kind, CoreSearchSource *source, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_source(source)
{
}

CoreSearchQuery::CoreSearchQuery(CoreConfiguration *configuration, CoreAccount *context, QObject *parent)
    : QObject(parent)
    , m_kind(ContactsKind)
    , m_source(context ? context->searchSource() : nullptr)
    , m_configuration(configuration)
    , m_context(context)
    , m_model(new CoreContactsModel(this))
{
}

CoreSearchQuery::~CoreSearchQuery()
{
    // The rows go before the contacts they list.
    delete m_model;
    m_model = nullptr;
    qDeleteAll(m_contacts);
}

namespace {

// The contact value a result field fills; fields without their own value
// are kept above OtherFieldBase.
int contactValueOf(int field)
{
    // TitleField (6) is kept under 1006 and FaxField (52) under 1052, so the fields without a case
    // of their own stay apart from each other.
    constexpr int OtherFieldBase = 1000;
    switch (field) {
    case CoreSearchQuery::DisplayNameField:
        return ContactProperties::DisplayName;
    case CoreSearchQuery::IdentifierField:
        return Contact::IdentifierValue;
    case CoreSearchQuery::FirstNameField:
        return ContactProperties::FirstName;
    case CoreSearchQuery::LastNameField:
        return ContactProperties::LastName;
    case CoreSearchQuery::EmailField:
        return ContactProperties::Email;
    case CoreSearchQuery::ChatAddressField:
        return ContactProperties::Jid;
    case CoreSearchQuery::NicknameField:
        return Contact::NicknameValue;
    case CoreSearchQuery::WorkPhoneField:
        return ContactProperties::WorkPhone;
    case CoreSearchQuery::MobilePhoneField:
        return ContactProperties::MobilePhone;
    case CoreSearchQuery::PersonalPhoneField:
        return ContactProperties::PersonalPhone;
    case CoreSearchQuery::ExtensionField:
        return ContactProperties::Extension;
    case CoreSearchQuery::PagerField:
        return ContactProperties::Pager;
    default:
        return OtherFieldBase + field;
    }
}

// A contact without a display name of its own is named by its first and
// last name.
void nameByFirstAndLast(Contact *contact)
{
    if (!contact->displayName().isEmpty())
        return;
    // trimmed removes the joining space when one name is missing: a last name alone gives just
    // that name, and two empty names give an empty text, which leaves the contact unnamed.
    const QString name = (contact->firstName() + QLatin1Char(' ') + contact->lastName()).trimmed();
    if (!name.isEmpty())
        contact->setValue(ContactProperties::DisplayName, name);
}

} // namespace

Contact *CoreSearchQuery::createContact(int id)
{
    auto *contact = new Contact(this);
    if (id > 0)
        contact->setContactKey(id);
    return contact;
}

bool CoreSearchQuery::applyFieldMap(Contact *contact, const QVariantMap &fields, const QVariantMap &removed,
                                    int flags)
{
    Q_UNUSED(flags)
    if (!contact || fields.isEmpty())
        return false;
    // Each field goes straight to the contact value it fills (a search of
    // many people makes a contact of each): the removed ones first, as the
    // contact applies its properties.
    for (auto it = removed.cbegin(); it != removed.cend(); ++it)
        contact->setValue(contactValueOf(it.key().toInt()), QVariant());
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        contact->setValue(contactValueOf(it.key().toInt()), it.value());
    // The map's keys are field ids written as decimal text, so the display name is looked up as
    // "1". A display name that was sent but is empty stays empty.
    if (!fields.contains(QString::number(DisplayNameField)))
        nameByFirstAndLast(contact);
    return true;
}

bool CoreSearchQuery::applyFields(Contact *contact, const FieldTexts &fields)
{
    if (!contact || fields.isEmpty())
        return false;
    bool withDisplayName = false;
    for (const auto &field : fields) {
        contact->setValue(contactValueOf(field.first), field.second);
        withDisplayName = withDisplayName || field.first == DisplayNameField;
    }
    if (!withDisplayName)
        nameByFirstAndLast(contact);
    return true;
}

bool CoreSearchQuery::addContact(Contact *contact, int flags, bool notify, bool unique)
{
    Q_UNUSED(flags)
    Q_UNUSED(notify)
    if (!contact || m_held.contains(contact))
        return false;
    const QString key = keyOf(contact);
    if (unique && !key.isEmpty() && m_byKey.contains(key))
        return false;
    contact->setParent(this);
    m_contacts.append(contact);
    m_held.insert(contact);
    // The first contact of a key keeps the index entry. Without unique, a second one of the same
    // key is still held and listed, but contactByKey and onContactChanged reach only the first,
    // and only the first takes a known contact's presence here.
    if (!key.isEmpty() && !m_byKey.contains(key)) {
        m_byKey.insert(key, contact);
        if (AccountContext *contacts = m_context ? m_context->contextHandle() : nullptr) {
            if (const Contact *known = contacts->findContact(key))
                contact->setPresenceState(known->presenceState());
        }
    }
    if (m_rowHolds > 0)
        m_unlisted.append(contact);
    else if (m_model)
        m_model->addContact(contact);
    return true;
}

Contact *CoreSearchQuery::contactByKey(const QString &key) const
{
    return m_byKey.value(key);
}

void CoreSearchQuery::removeContact(Contact *contact)
{
    // Taking it out of m_held doubles as the test, so a contact this query does not hold is
    // neither touched nor deleted.
    if (!contact || !m_held.remove(contact))
        return;
    m_contacts.removeOne(contact);
    const QString key = keyOf(contact);
    // The entry may belong to an earlier contact of the same key, which has to stay findable when
    // its duplicate goes.
    if (m_byKey.value(key) == contact)
        m_byKey.remove(key);
    m_unwatched.remove(contact);
    m_unlisted.removeOne(contact);
    if (m_model)
        m_model->removeContact(contact);
    delete contact;
}

void CoreSearchQuery::clearContacts()
{
    if (m_model)
        m_model->clear();
    // The lists are emptied before the contacts are deleted, so that code run by a deletion finds
    // no pointer to one already gone.
    const QVector<Contact *> contacts = std::exchange(m_contacts, {});
    m_byKey.clear();
    m_held.clear();
    m_unwatched.clear();
    m_unlisted.clear();
    qDeleteAll(contacts);
}

void CoreSearchQuery::holdRows()
{
    ++m_rowHolds;
}

void CoreSearchQuery::releaseRows()
{
    // Holds nest: after two holdRows calls the first release takes the count from 2 to 1 and lists
    // nothing, and the second lists the waiting contacts. A release without a hold is ignored.
    if (m_rowHolds == 0 || --m_rowHolds > 0)
        return;
    const QVector<Contact *> contacts = std::exchange(m_unlisted, {});
    if (m_model && !contacts.isEmpty())
        m_model->addContacts(contacts);
}

QAbstractItemModel *CoreSearchQuery::model() const
{
    return m_model;
}

QString CoreSearchQuery::keyOf(const Contact *contact)
{
    return contact ? contact->value(Contact::IdentifierValue).toString() : QString();
}

void CoreSearchQuery::prepareAddress(Contact *contact, const QString &text)
{
    if (contact && !text.isEmpty())
        contact->setValue(Contact::AddressValue, text);
}

void CoreSearchQuery::markFound(Contact *contact, bool found)
{
    if (contact)
        contact->setNeedsCompletion(found);
}

void CoreSearchQuery::onContactChanged(Contact *changed)
{
    if (!changed || m_byKey.isEmpty())
        return;
    // Matched by key and not by pointer, since the account's contact and the found one can be two
    // objects. An unknown key gives null and changes nothing.
    Contact *found = m_byKey.value(keyOf(changed));
    if (found && found != changed && !m_unwatched.contains(found))
        found->setPresenceState(changed->presenceState());
}

bool CoreSearchQuery::isPresenceWatched(const Contact *contact) const
{
    return contact && m_held.contains(contact) && !m_unwatched.contains(contact);
}

void CoreSearchQuery::setPresenceWatched(Contact *contact, bool watched)
{
    if (!contact)
        return;
    // Only the exceptions are stored, so a held contact is followed until it is switched off here.
    if (watched)
        m_unwatched.remove(contact);
    else
        m_unwatched.insert(contact);
}

QVariant CoreSearchQuery::capability(int question) const
{
    // A search group's query lists people, so the directory can follow it.
    const bool people = m_kind == DirectoryKind || m_model;
    if (question == DirectoryQuestion && people && m_source && m_source->directoryAvailable())
        return QVariant::fromValue(const_cast<QObject *>(static_cast<const QObject *>(this)));
    return QVariant();
}

void CoreSearchQuery::run(const QString &text)
{
    if (text != m_searchText) {
        m_searchText = text;
        emit searchTextChanged(text);
    }
    // Counted for a repeated text too, though searchTextChanged is emitted only for a new one.
    if (m_source)
        m_source->countRun();
    // A second run in the same turn emits no further searchingChanged: the flag is already true,
    // the first timer clears it, and the second timer finds it cleared.
    setSearching(true);
    QTimer::singleShot(0, this, [this] { setSearching(false); });
}

void CoreSearchQuery::setSearching(bool searching)
{
    if (searching == m_searching)
        return;
    m_searching = searching;
    emit searchingChanged(searching);
}

void CoreSearchQuery::noteGroupSearch(int groupKind, const QString &text)
{
    m_groupKind = groupKind;
    // Only records the text: unlike run, this neither counts a run nor turns searching on.
    if (text != m_searchText) {
        m_searchText = text;
        emit searchTextChanged(text);
    }
}

QVariant CoreSearchQuery::data(int flags) const
{
    return QVariantMap{{QStringLiteral("kind"), m_groupKind >= 0 ? m_groupKind : m_kind},
                       {QStringLiteral("text"), m_searchText},
                       {QStringLiteral("flags"), flags}};
}
