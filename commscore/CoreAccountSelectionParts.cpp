/*
 * Builds the account's selection parts and links its context to the contacts change source. The
 * account owns this object, which in turn owns the parts.
 */
#include "CoreAccountSelectionParts.h"

#include "AccountContext.h"
#include "CoreAccount.h"
#include "CoreCallAs.h"
#include "CoreContactsChangeSource.h"
#include "CoreMessagingError.h"
#include "CoreSearchConsumer.h"

// The executives source and the messaging connection are read from the account here, so it must be
// ready to give them.
CoreAccountSelectionParts::CoreAccountSelectionParts(CoreAccount *account)
    : QObject(account)
    , callAs(new CoreCallAs(account->executivesSource(), this))
    , messagingError(new CoreMessagingError(account->messagingConnection(), this))
    , contactsChangeSource(new CoreContactsChangeSource(this))
    , searchConsumer(new CoreSearchConsumer(this))
{
    // With the change source as context object, the connection ends when that source is deleted.
    connect(account->contextHandle(), &AccountContext::contactAdded, contactsChangeSource,
            [source = contactsChangeSource] { source->announce(CoreContactsChangeSource::ContactAdded); });
}

CoreAccountSelectionParts::~CoreAccountSelectionParts() = default;
