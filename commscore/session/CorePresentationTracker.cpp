/*
 * Gives an account its presentation tracker through attachedPart and lets the control side add or
 * remove that tracker's client; refresh only counts the request and emits changed.
 */
#include "commscore/session/CorePresentationTracker.h"

#include "commscore/CoreAttachedPart.h"

CorePresentationClient::CorePresentationClient(QObject *parent)
    : QObject(parent)
{
}

CorePresentationClient::~CorePresentationClient() = default;

CorePresentationTracker::CorePresentationTracker(QObject *parent)
    : QObject(parent)
{
}

CorePresentationTracker::~CorePresentationTracker() = default;

CorePresentationTracker *CorePresentationTracker::of(QObject *account)
{
    return attachedPart<CorePresentationTracker>(account,
                                                 [](QObject *owner) { return new CorePresentationTracker(owner); });
}

void CorePresentationTracker::refresh()
{
    ++m_refreshes;
    emit changed();
}

void CorePresentationTracker::setHasClient(bool on)
{
    if (on == !m_client.isNull())
        return;
    // The client is a child of the tracker; deleting it clears the QPointer, so client() returns
    // null afterwards.
    if (on)
        m_client = new CorePresentationClient(this);
    else
        delete m_client.data();
}
