/*
 * Looks up the folder consumer and the item source of the account, which is this object's parent,
 * anew on each call.
 */
#include "CoreRelaySource.h"

#include "CoreFolderConsumer.h"
#include "CoreItemSource.h"
#include "CoreSourceItem.h"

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
