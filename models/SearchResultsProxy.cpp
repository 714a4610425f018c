#include "SearchResultsProxy.h"

SearchResultsProxy::SearchResultsProxy(QAbstractItemModel *source, int addressRole, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_addressRole(addressRole)
{
    setDynamicSortFilter(true);
    setSourceModel(source);
}

SearchResultsProxy::~SearchResultsProxy() = default;

void SearchResultsProxy::setSearchText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == m_searchText)
        return;
    m_searchText = trimmed;
    invalidateFilter();
}

bool SearchResultsProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_searchText.isEmpty())
        return false;
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    if (row.data(Qt::DisplayRole).toString().contains(m_searchText, Qt::CaseInsensitive))
        return true;
    return m_addressRole != 0
           && row.data(m_addressRole).toString().contains(m_searchText, Qt::CaseInsensitive);
}
