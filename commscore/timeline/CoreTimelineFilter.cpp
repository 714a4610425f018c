#include "commscore/timeline/CoreTimelineFilter.h"

#include "commscore/timeline/CoreTimelineModel.h"

CoreTimelineFilter::CoreTimelineFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // A row whose kind changes leaves or joins the list at once.
    setDynamicSortFilter(true);
    setFilterRole(CoreTimelineModel::KindRole);
}

CoreTimelineFilter::~CoreTimelineFilter() = default;

void CoreTimelineFilter::setFilter(int kind)
{
    if (kind == m_filter)
        return;
    m_filter = kind;
    invalidateFilter();
    emit filterChanged();
}

bool CoreTimelineFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const QVariant kind = index.data(CoreTimelineModel::KindRole);
    return kind.isValid() && kind.toInt() == m_filter;
}
