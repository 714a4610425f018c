/*
 * Holds a selection through QPointers, so it neither owns the objects nor keeps them alive.
 */
#include "commscore/session/CoreSelection.h"

CoreSelection::CoreSelection(const QList<QObject *> &objects, QObject *parent)
    : CoreActionTarget(7, parent)
{
    m_objects.reserve(objects.size());
    for (QObject *object : objects)
        m_objects.append(object);
}

CoreSelection::~CoreSelection() = default;

QList<QObject *> CoreSelection::objects() const
{
    QList<QObject *> alive;
    alive.reserve(m_objects.size());
    for (const QPointer<QObject> &object : m_objects) {
        // A destroyed object leaves a null pointer behind; it is skipped and the order kept.
        if (object)
            alive.append(object.data());
    }
    return alive;
}
