/*
 * Passes its kind to the base class and keeps weak pointers to the objects, so that objects()
 * skips deleted or null ones and keeps the order of the rest.
 */
#include "commscore/actions/CoreObjectList.h"

CoreObjectList::CoreObjectList(int kind, const QList<QObject *> &objects, QObject *parent)
    : CoreActionTarget(kind, parent)
{
    for (QObject *object : objects)
        m_objects.append(object);
}

CoreObjectList::~CoreObjectList() = default;

QList<QObject *> CoreObjectList::objects() const
{
    QList<QObject *> alive;
    for (const QPointer<QObject> &object : m_objects) {
        if (object)
            alive.append(object.data());
    }
    return alive;
}
