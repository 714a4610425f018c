/*
 * Keeps guarded pointers to registered objects without owning them, and emits changed() after each
 * entry that comes or goes, whether through remove() or through the object's destruction.
 */
#include "commscore/session/CoreLinkedObjects.h"

CoreLinkedObjects::CoreLinkedObjects(QObject *parent)
    : QObject(parent)
{
}

CoreLinkedObjects::~CoreLinkedObjects() = default;

void CoreLinkedObjects::add(QObject *object)
{
    if (!object || contains(object))
        return;
    m_objects.append(object);
    connect(object, &QObject::destroyed, this, [this] {
        // The guarded pointer is already null when destroyed() is emitted, so the entry is found
        // by null and not by address.
        m_objects.removeAll(nullptr);
        emit changed();
    });
    emit changed();
}

void CoreLinkedObjects::remove(QObject *object)
{
    if (!object || !contains(object))
        return;
    m_objects.removeAll(object);
    // Without this, an object added again would be connected twice and its destruction would emit
    // changed() twice.
    disconnect(object, &QObject::destroyed, this, nullptr);
    emit changed();
}

bool CoreLinkedObjects::contains(const QObject *object) const
{
    for (const QPointer<QObject> &each : m_objects) {
        if (each == object)
            return true;
    }
    return false;
}

int CoreLinkedObjects::count() const
{
    int live = 0;
    for (const QPointer<QObject> &each : m_objects)
        live += each ? 1 : 0;
    return live;
}
