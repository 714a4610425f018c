/*
 * Holds weak pointers to a list of members fixed at construction and returns those still alive in
 * their first order, leaving out null ones.
 */
#include "commscore/actions/CoreMemberGroup.h"

CoreMemberGroup::CoreMemberGroup(int kind, const QList<QObject *> &members, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
{
    for (QObject *member : members)
        m_members.append(member);
}

CoreMemberGroup::~CoreMemberGroup() = default;

QList<QObject *> CoreMemberGroup::members() const
{
    QList<QObject *> live;
    for (const QPointer<QObject> &member : m_members) {
        if (member)
            live.append(member);
    }
    return live;
}
