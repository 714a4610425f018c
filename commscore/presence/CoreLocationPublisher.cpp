/*
 * Copies the text of the user's current location to the own contact, and passes locations found by
 * the core on as a signal. The two paths do not meet here: requestPublish only emits, while
 * publish() reads what CoreOwnPresence holds at that moment, so the location must be handed over
 * there first.
 */
#include "commscore/presence/CoreLocationPublisher.h"

#include "commscore/CoreAttachedPart.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/OwnContactValues.h"
#include "commscore/presence/CoreOwnPresence.h"
#include "platform/Log.h"

CoreLocationPublisher *CoreLocationPublisher::forAccount(CoreAccount *account)
{
    // The lambda creates the object because the constructor is private and a lambda written inside
    // a member function may still call it.
    return attachedPart<CoreLocationPublisher>(account,
                                               [](CoreAccount *owner) { return new CoreLocationPublisher(owner); });
}

CoreLocationPublisher::CoreLocationPublisher(CoreAccount *account)
    : QObject(account)
    , m_account(account)
{
}

CoreLocationPublisher::~CoreLocationPublisher() = default;

void CoreLocationPublisher::requestPublish(const AdvancedPresenceRecord &location)
{
    if (!m_canPublish) {
        LOG_CAT(1, "core") << "The location publisher finds no locations: request dropped";
        return;
    }
    emit publishRequested(location);
}

void CoreLocationPublisher::publish()
{
    CoreOwnPresence *own = m_account->ownPresence();
    AccountContext *context = m_account->contextHandle();
    Contact *contact = context ? context->ownContact() : nullptr;
    if (!own || !contact) {
        LOG_CAT(4, "core") << "No own presence or own contact to publish the location on";
        return;
    }
    const QString text = own->currentLocation().text(3);
    // The location is personal: only its length goes to the log.
    LOG_CAT(1, "core") << "Location published on the own contact; length" << text.size();
    // An empty text is written and counted too, so it replaces a location shown earlier.
    contact->setValue(OwnContactValues::LocationText, text);
    ++m_publishedCount;
}
