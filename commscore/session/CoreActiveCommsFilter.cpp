/*
 * Decides which sessions of the source model show, by reading each row's state and call roles, and
 * filters again when the click mode switches.
 */
#include "commscore/session/CoreActiveCommsFilter.h"

#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreActiveCommunicationsModel.h"

CoreActiveCommsFilter::CoreActiveCommsFilter(bool singleClickMode, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_singleClickMode(singleClickMode)
{
    setSortRole(CoreActiveCommunicationsModel::SessionIdRole);
    // Rows are filtered and sorted again when the source reports changed data, so a session that
    // ends drops out without a reset.
    setDynamicSortFilter(true);
}

CoreActiveCommsFilter::~CoreActiveCommsFilter() = default;

void CoreActiveCommsFilter::setSingleClickMode(bool singleClickMode)
{
    if (singleClickMode == m_singleClickMode)
        return;
    m_singleClickMode = singleClickMode;
    // Filters before the signal goes out, so listeners already see the rows of the new mode.
    invalidateFilter();
    emit singleClickModeChanged();
}

bool CoreActiveCommsFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    if (row.data(CoreActiveCommunicationsModel::StateRole).toInt() == CommunicationSession::Ended)
        return false;
    return !m_singleClickMode || row.data(CoreActiveCommunicationsModel::HasCallRole).toBool();
}
