/*
 * Passes account events to the listeners that are children of this object. Parenting a listener
 * here is what subscribes it, and destroying or reparenting it ends that.
 */
#include "commscore/account/CoreAddinParent.h"

#include "commscore/CoreAttachedPart.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreAccountListener.h"
#include "platform/Log.h"

#include <QPointer>

CoreAddinParent *CoreAddinParent::forAccount(CoreAccount *account)
{
    return attachedPart<CoreAddinParent>(account,
                                         [](CoreAccount *owner) { return new CoreAddinParent(owner); });
}

CoreAddinParent::CoreAddinParent(CoreAccount *account)
    : QObject(account)
{
}

CoreAddinParent::~CoreAddinParent() = default;

void CoreAddinParent::notifyListeners(int event)
{
    // A listener may go while it hears the event.
    const QList<CoreAccountListener *> found =
        findChildren<CoreAccountListener *>(QString(), Qt::FindDirectChildrenOnly);
    // Guarded pointers turn null when a listener is destroyed, so one deleted by an earlier
    // listener's handler is skipped. The list is fixed before the first call: a listener added
    // during the event first hears the next one.
    QList<QPointer<CoreAccountListener>> listeners;
    for (CoreAccountListener *listener : found)
        listeners.append(listener);
    LOG_CAT(1, "core") << "Account event" << event << "to" << listeners.size() << "listeners";
    for (const QPointer<CoreAccountListener> &listener : qAsConst(listeners)) {
        if (listener)
            listener->accountEvent(event);
    }
}
