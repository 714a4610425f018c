/*
 * Holds a group's identifier and name as given at construction.
 */
#include "commscore/contacts/CoreGroup.h"

CoreGroup::CoreGroup(quint32 id, const QString &name, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_name(name)
{
}

CoreGroup::~CoreGroup() = default;
