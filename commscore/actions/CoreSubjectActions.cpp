#include "commscore/actions/CoreSubjectActions.h"

#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreCallModes.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"

#include <algorithm>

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
    for (const int id : {int(CoreAction::Call), int(CoreAction::OcpCall), int(CoreAction::VideoCall)}) {
        if (!account || CoreCallModes::offers(account, id))
            addOffer(offers, id, available, numbers);
    }
}

} // namespace

QList<CoreSubjectActions::Offer> CoreSubjectActions::offersFor(const QList<QObject *> &subjects,
                                                               const CoreAccount *account)
{
    QList<Offer> offers;
    QList<Contact *> contacts;
    contacts.reserve(subjects.size());
    for (QObject *subject : subjects) {
        if (auto *contact = qobject_cast<Contact *>(subject))
            contacts.append(contact);
    }
    if (contacts.isEmpty())
        return offers;

    if (contacts.size() == 1) {
        Contact *contact = contacts.first();
        QList<CoreMenuTarget> numbers;
        const QList<QPair<int, QString>> phoneNumbers = contact->phoneNumbers();
        for (const auto &number : phoneNumbers)
            numbers.append(CoreMenuTarget(number.first, number.second));
        const bool hasAddress = !contact->address().isEmpty();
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
        bool anyAddress = false;
        bool anyReachable = false;
        bool allListed = true;
        for (Contact *contact : qAsConst(contacts)) {
            const bool hasAddress = !contact->address().isEmpty();
            anyAddress = anyAddress || hasAddress;
            anyReachable = anyReachable || hasAddress || !contact->phoneNumbers().isEmpty();
            allListed = allListed && !contact->isUnlisted() && !contact->isOwnContact();
        }
        addOffer(offers, CoreAction::Chat, anyAddress);
        addCallOffers(offers, account, anyReachable, {});
        if (allListed)
            addOffer(offers, CoreAction::DeleteContact, true);
    }
    std::stable_sort(offers.begin(), offers.end(), [](const Offer &a, const Offer &b) { return a.id < b.id; });
    return offers;
}
