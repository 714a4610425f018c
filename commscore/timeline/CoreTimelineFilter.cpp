/*
 * Narrows a source model to the rows of one entry kind. setSourceModel notes whether the source is
 * a CoreTimelineModel; filterAcceptsRow then asks it for kindAt, and reads KindRole through an
 * index for other sources.
 */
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

void CoreTimelineFilter::setSourceModel(QAbstractItemModel *source)
{
    // Known before the base class filters the new source's rows.
    m_timeline = qobject_cast<CoreTimelineModel *>(source);
    QSortFilterProxyModel::setSourceModel(source);
}

bool CoreTimelineFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_timeline && m_timeline == sourceModel()) {
        const int kind = sourceParent.isValid() ? -1 : m_timeline->kindAt(sourceRow);
        return kind >= 0 && kind == m_filter;
    }
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const QVariant kind = index.data(CoreTimelineModel::KindRole);
    // Validity is tested first: an invalid QVariant converts to 0, so with filter 0 a row without
    // the role would pass as a call.
    return kind.isValid() && kind.toInt() == m_filter;
}
