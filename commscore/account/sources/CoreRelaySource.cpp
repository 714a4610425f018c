/*
 * Looks up the account's folder consumer and item source on each call, keeping no pointer to
 * either. The account is known only as the QObject parent, so giving this object another parent
 * would change whose objects it returns.
 */
#include "commscore/account/sources/CoreRelaySource.h"

#include "commscore/account/CoreFolderConsumer.h"
#include "commscore/media/CoreItemSource.h"
#include "commscore/media/CoreSourceItem.h"

CoreRelaySource::CoreRelaySource(QObject *account)
    : QObject(account)
{
}

CoreRelaySource::~CoreRelaySource() = default;

CoreFolderConsumer *CoreRelaySource::folderConsumer() const
{
    return CoreFolderConsumer::forAccount(parent());
}

CoreItemSource *CoreRelaySource::itemSource() const
{
    return CoreItemSource::forAccount(parent());
}
