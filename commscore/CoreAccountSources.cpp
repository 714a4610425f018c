/*
 * Creates the account's sources and its communications manager in one go. The account is the
 * parent of this object and this object is the parent of each part, so deleting the account
 * deletes them all.
 */
#include "CoreAccountSources.h"

#include "CoreAccount.h"
#include "CoreCommunicationsManager.h"
#include "CoreErrorSource.h"
#include "CoreExecutivesSource.h"
#include "CoreItemUpdateSource.h"
#include "CoreMessagingConnection.h"
#include "CoreRefreshSuspendSource.h"
#include "CoreSearchSource.h"
#include "CoreTimelineChangeSource.h"

// The account must not be null: sessionControl() is called on it while the members are being set
// up, to give the communications manager its session control.
CoreAccountSources::CoreAccountSources(CoreAccount *account)
    : QObject(account)
    , communicationsManager(new CoreCommunicationsManager(account->sessionControl(), this))
    , timelineChangeSource(new CoreTimelineChangeSource(this))
    , messagingConnection(new CoreMessagingConnection(this))
    , refreshSuspendSource(new CoreRefreshSuspendSource(this))
    , errorSource(new CoreErrorSource(this))
    , executivesSource(new CoreExecutivesSource(this))
    , itemUpdateSource(new CoreItemUpdateSource(this))
    , searchSource(new CoreSearchSource(this))
{
}

CoreAccountSources::~CoreAccountSources() = default;
