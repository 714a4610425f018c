/*
 * Builds the account's sources in one go and links the search to the account's data. Each source
 * is a child of this object, which is itself a child of the account, so they are all deleted along
 * with it.
 */
#include "commscore/account/sources/CoreAccountSources.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/account/sources/CoreErrorSource.h"
#include "commscore/account/sources/CoreExecutivesSource.h"
#include "commscore/account/sources/CoreItemUpdateSource.h"
#include "commscore/account/sources/CoreRefreshSuspendSource.h"
#include "commscore/chat/CoreMessagingConnection.h"
#include "commscore/chat/CoreSmileyListModel.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/session/CoreCommunicationsManager.h"
#include "commscore/timeline/CoreTimelineChangeSource.h"

// The account must not be null and must already answer sessionControl(), chats() and
// configuration(), since all three are read during construction.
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
    , smileyModel(new CoreSmileyListModel(this))
{
    // The search source gets its chats, account and configuration only here, after its own
    // construction.
    searchSource->setChats(account->chats());
    searchSource->setAccount(account);
    searchSource->setConfiguration(account->configuration());
}

CoreAccountSources::~CoreAccountSources() = default;
