/*
 * Works out which actions fit a set of picked objects. offersFor first scans the subjects through
 * contactOf, counting contacts and gathering what they share. It then builds either the full set
 * for a single contact or the short shared set for several, and sorts the result by action id. It
 * reads the contacts without changing them, and the offers describe the moment of the call.
 */
#include "commscore/actions/CoreSubjectActions.h"

#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreCallModes.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"

#include <algorithm>
#include <typeinfo>

namespace {

void addOffer(QList<CoreSubjectActions::Offer> &offers, int id, bool available,
              const QList<CoreMenuTarget> &targets = {})
{
    CoreSubjectActions::Offer offer;
    offer.id = id;
    offer.available = available;
    offer.targets = targets;
    offers.append(offer);
}

void addCallOffers(QList<CoreSubjectActions::Offer> &offers, const CoreAccount *account, bool available,
                   const QList<CoreMenuTarget> &numbers)
{
    // A missing account counts as no restriction, so all three ways of calling are offered.
    for (const int id : {int(CoreAction::Call), int(CoreAction::OcpCall), int(CoreAction::VideoCall)}) {
        if (!account || CoreCallModes::offers(account, id))
            addOffer(offers, id, available, numbers);
    }
}

} // namespace

Contact *CoreSubjectActions::contactOf(QObject *subject)
{
    // Must come before typeid, which throws std::bad_typeid when applied to a dereferenced null
    // pointer.
    if (!subject)
        return nullptr;
    // An exact Contact is settled by this comparison; the dynamic_cast below is still needed for
    // classes derived from it.
    if (typeid(*subject) == typeid(Contact))
        return static_cast<Contact *>(subject);
    return dynamic_cast<Contact *>(subject);
}

QList<CoreSubjectActions::Offer> CoreSubjectActions::offersFor(const QList<QObject *> &subjects,
                                                               const CoreAccount *account)
{
    QList<Offer> offers;
    // One pass: the first contact, and what several of them share. Each
    // answer is looked for only until it is known, so that a long
    // selection reads no more of each contact than it must.
    Contact *only = nullptr;
    int contacts = 0;
    bool anyAddress = false;
    bool anyReachable = false;
    bool allListed = true;
    for (QObject *subject : subjects) {
        // Objects that are no contacts are skipped and not counted, so one contact picked together
        // with two other objects still gets the full set for a single contact.
        Contact *contact = contactOf(subject);
        if (!contact)
            continue;
        if (++contacts == 1)
            only = contact;
        // One unlisted or own contact settles this as false, and later contacts are no longer
        // asked.
        if (allListed)
            allListed = !contact->isUnlisted() && !contact->isOwnContact();
        // An address settles both answers at once, a phone number only anyReachable. If the first
        // contact has just a number and the second an address, the first sets anyReachable and the
        // second sets anyAddress in the else branch.
        if (!anyReachable) {
            const bool hasAddress = !contact->address().isEmpty();
            anyAddress = anyAddress || hasAddress;
            anyReachable = hasAddress || !contact->phoneNumbers().isEmpty();
        } else if (!anyAddress) {
            anyAddress = !contact->address().isEmpty();
        }
    }
    // Covers an empty list as well as one without contacts; past this point there is at least one.
    if (contacts == 0)
        return offers;

    if (contacts == 1) {
        Contact *contact = only;
        QList<CoreMenuTarget> numbers;
        const QList<QPair<int, QString>> phoneNumbers = contact->phoneNumbers();
        for (const auto &number : phoneNumbers)
            numbers.append(CoreMenuTarget(number.first, number.second));
        const bool hasAddress = !contact->address().isEmpty();
        // The user's own contact is never listed in this sense, so it gets neither EditContact nor
        // DeleteContact, and the test further down keeps AddContact from it too.
        const bool listed = !contact->isUnlisted() && !contact->isOwnContact();
        addOffer(offers, CoreAction::Chat, hasAddress);
        // A call needs somewhere to go.
        addCallOffers(offers, account, hasAddress || !numbers.isEmpty(), numbers);
        const QString email = contact->value(ContactProperties::Email).toString();
        if (!email.isEmpty())
            addOffer(offers, CoreAction::SendEmail, true, {CoreMenuTarget(ContactProperties::Email, email)});
        addOffer(offers, CoreAction::ContactDetails, true);
        if (listed)
            addOffer(offers, CoreAction::EditContact, true);
        if (contact->isUnlisted() && !contact->isOwnContact())
            addOffer(offers, CoreAction::AddContact, true);
        addOffer(offers, CoreAction::CopyAddress, hasAddress);
        if (listed)
            addOffer(offers, CoreAction::DeleteContact, true);
    } else {
        // One contact with an address is enough to make the shared chat available, and one with an
        // address or a number is enough for the calls.
        addOffer(offers, CoreAction::Chat, anyAddress);
        addCallOffers(offers, account, anyReachable, {});
        // Deleting acts on the whole selection, so a single unlisted or own contact withdraws the
        // offer.
        if (allListed)
            addOffer(offers, CoreAction::DeleteContact, true);
    }
    // The offers were added in reading order, so this sort provides the ascending ids that callers
    // are promised; equal ids would keep the order they were added in.
    std::stable_sort(offers.begin(), offers.end(), [](const Offer &a, const Offer &b) { return a.id < b.id; });
    return offers;
}
