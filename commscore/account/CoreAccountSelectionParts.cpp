/*
 * Builds four helper objects for an account and links its contact additions to the contacts'
 * change source. The constructor calls the account's getters at once, so the account must be
 * non-null and able to answer them by then.
 */
#include "commscore/account/CoreAccountSelectionParts.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreCallAs.h"
#include "commscore/chat/CoreMessagingError.h"
#include "commscore/contacts/CoreContactsChangeSource.h"
#include "commscore/search/CoreSearchConsumer.h"

CoreAccountSelectionParts::CoreAccountSelectionParts(CoreAccount *account)
    : QObject(account)
    , callAs(new CoreCallAs(account->executivesSource(), this))
    , messagingError(new CoreMessagingError(account->messagingConnection(), this))
    , contactsChangeSource(new CoreContactsChangeSource(this))
    , searchConsumer(new CoreSearchConsumer(this))
{
    // The change source is the connection's context object, so Qt drops the connection when it is
    // destroyed and the captured pointer is not used afterwards.
    connect(account->contextHandle(), &AccountContext::contactsAdded, contactsChangeSource,
            [source = contactsChangeSource] { source->announce(CoreContactsChangeSource::ContactAdded); });
}

CoreAccountSelectionParts::~CoreAccountSelectionParts() = default;
