#include "commscore/directory/CoreDirectoryState.h"

#include "commscore/CoreAttachedPart.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/directory/CoreDirectoryLookup.h"
#include "platform/CheckedConnect.h"

CoreDirectoryState::CoreDirectoryState(QObject *parent)
    : CoreStatePart(parent)
{
    // The lookup service runs while a directory is ready; it is started
    // before the state change is reported, so that receivers find it.
    CoreDirectoryLookup::start();
    CHECKED_CONNECT(this, &CoreStatePart::stateChanged, this, [](QObject *, int state) {
        if (state == Ready)
            CoreDirectoryLookup::start();
    });
}

CoreDirectoryState::~CoreDirectoryState() = default;

CoreDirectoryState *CoreDirectoryState::forAccount(CoreAccount *account)
{
    return attachedPart<CoreDirectoryState>(account,
                                            [](CoreAccount *owner) { return new CoreDirectoryState(owner); });
}
