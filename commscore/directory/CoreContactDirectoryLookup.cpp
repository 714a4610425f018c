/*
 * Finds the directory person who matches a contact and collects that person's attributes. The
 * constructor only counts the look-up and schedules run, which compares the people in the order
 * they were added, copies the wanted attributes of the first match and emits finished or failed.
 * The people, the failure switch and the counter are shared by all look-ups of the process, so a
 * change made before run takes place still affects a look-up already created.
 */
#include "commscore/directory/CoreContactDirectoryLookup.h"

#include "commscore/account/CoreNumberContext.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "platform/Log.h"

#include <QTimer>

namespace {

struct People
{
    QList<QVariantMap> people;
    bool failing = false;
    int started = 0;
};

// Creates the shared table on first use, so it does not depend on the order in which static
// objects are set up.
People &people()
{
    static People table;
    return table;
}

// The attributes a person is found by.
const int numberAttributes[] = {ContactProperties::WorkPhone, ContactProperties::MobilePhone,
                                ContactProperties::PersonalPhone, ContactProperties::Extension};

// Both sides of a number comparison go through this, so they are compared in one common form and
// not as typed.
QString normalised(const QString &number)
{
    return CoreNumberContext::normalizePhoneNumber(number, QString(), QString());
}

// Tries the person's numbers first, against the contact's phone numbers and its address, then
// e-mail and chat address. One agreement is enough.
bool matches(const QVariantMap &person, const Contact *contact)
{
    const QList<QPair<int, QString>> numbers = contact->phoneNumbers();
    for (int attribute : numberAttributes) {
        const QString value = normalised(person.value(QString::number(attribute)).toString());
        // A missing number must be skipped: otherwise it would equal any contact number that also
        // normalises to nothing, and the wrong person would be found.
        if (value.isEmpty())
            continue;
        for (const auto &number : numbers) {
            if (normalised(number.second) == value)
                return true;
        }
        if (normalised(contact->address()) == value)
            return true;
    }
    // Two empty texts do not count as equal, for the same reason as with the numbers. Letter case
    // is ignored.
    const auto same = [&person](int attribute, const QString &text) {
        const QString value = person.value(QString::number(attribute)).toString();
        return !value.isEmpty() && !text.isEmpty() && value.compare(text, Qt::CaseInsensitive) == 0;
    };
    return same(ContactProperties::Email, contact->value(ContactProperties::Email).toString())
        || same(ContactProperties::Email, contact->address()) || same(ContactProperties::Jid, contact->chatAddress())
        || same(ContactProperties::Jid, contact->address());
}

} // namespace

CoreContactDirectoryLookup::CoreContactDirectoryLookup(Contact *contact, const QList<int> &attributes,
                                                       QObject *parent)
    : QObject(parent)
    , m_contact(contact)
    , m_attributes(attributes)
{
    ++people().started;
    // The directory answers on its own schedule, never inside the call.
    QTimer::singleShot(0, this, &CoreContactDirectoryLookup::run);
}

CoreContactDirectoryLookup::~CoreContactDirectoryLookup() = default;

void CoreContactDirectoryLookup::run()
{
    // Set before either signal, so receivers already see isDone as true; it says that the look-up
    // has ended, not that it succeeded.
    m_done = true;
    // The contact may have been deleted between the constructor and this turn; its QPointer is
    // then null and the look-up fails.
    if (people().failing || !m_contact) {
        LOG_CAT(2, "core") << "The directory look-up failed";
        emit failed();
        return;
    }
    for (const QVariantMap &person : qAsConst(people().people)) {
        if (!matches(person, m_contact))
            continue;
        for (auto it = person.cbegin(); it != person.cend(); ++it) {
            // An empty request list lets every attribute through. With 20 and 5 requested, a
            // person holding 20, 5 and 9 yields only 20 and 5.
            if (m_attributes.isEmpty() || m_attributes.contains(it.key().toInt()))
                m_result.insert(it.key(), it.value());
        }
        // Stops at the first match even if it had none of the requested attributes; finished then
        // comes with an empty result, just as when nobody matched.
        break;
    }
    LOG_CAT(1, "core") << "The directory look-up found" << m_result.size() << "attributes";
    emit finished();
}

// Only the three name attributes change their key: 5 becomes the FirstName key, 7 LastName and 1
// DisplayName. Other keys, such as 20, are kept as they are.
QVariantMap CoreContactDirectoryLookup::contactValuesOf(const QVariantMap &fields)
{
    QVariantMap values;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        switch (it.key().toInt()) {
        case GivenName:
            values.insert(QString::number(ContactProperties::FirstName), it.value());
            break;
        case FamilyName:
            values.insert(QString::number(ContactProperties::LastName), it.value());
            break;
        case FullName:
            values.insert(QString::number(ContactProperties::DisplayName), it.value());
            break;
        default:
            values.insert(it.key(), it.value());
            break;
        }
    }
    return values;
}

void CoreContactDirectoryLookup::addPerson(const QVariantMap &attributes)
{
    people().people.append(attributes);
}

// Also resets the failure switch and the counter, so the next test starts from the defaults.
void CoreContactDirectoryLookup::clearPeople()
{
    people().people.clear();
    people().failing = false;
    people().started = 0;
}

void CoreContactDirectoryLookup::setFailing(bool failing)
{
    people().failing = failing;
}

int CoreContactDirectoryLookup::startedCount()
{
    return people().started;
}
