/*
 * Lets through the source rows whose role number is in a list fixed at construction.
 */
#include "commscore/session/CoreParticipantRoleFilter.h"

CoreParticipantRoleFilter::CoreParticipantRoleFilter(QAbstractItemModel *source, const QList<int> &roles,
                                                     QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_roles(roles)
{
    setSourceModel(source);
}

CoreParticipantRoleFilter::~CoreParticipantRoleFilter() = default;

void CoreParticipantRoleFilter::update()
{
    // Tests the source rows again with filterAcceptsRow().
    invalidateFilter();
}

bool CoreParticipantRoleFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    // A row without role data reads as 0, so it passes when the list holds 0.
    return m_roles.contains(index.data(RoleRole).toInt());
}
