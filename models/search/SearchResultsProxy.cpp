#include "models/search/SearchResultsProxy.h"

#include "commscore/search/CorePhoneDigits.h"

#include <algorithm>

SearchResultsProxy::SearchResultsProxy(QAbstractItemModel *source, int addressRole, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_addressRole(addressRole)
{
    setDynamicSortFilter(true);
    setSourceModel(source);
}

SearchResultsProxy::~SearchResultsProxy() = default;

int SearchResultsProxy::rowCount(const QModelIndex &parent) const
{
    // An empty text finds nothing, and asking the base class would map
    // every source row to learn it.
    return m_searchText.isEmpty() ? 0 : QSortFilterProxyModel::rowCount(parent);
}

void SearchResultsProxy::setSearchText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == m_searchText)
        return;
    // The results of one key interleave with the rows it drops: filtering
    // again would announce every run of rows on its own, each costing
    // time in proportion to the list. Built again, the results cost one
    // pass over the rows and one announcement. That announcement is a
    // reset, not a layout change: the rows' number changes, and lists that
    // join this one with others only follow a number announced as such.
    beginResetModel();
    m_searchText = trimmed;
    m_searchDigits = CorePhoneDigits::ofPhoneNumber(trimmed);
    endResetModel();
}

void SearchResultsProxy::setNumbersRole(int role)
{
    if (role == m_numbersRole)
        return;
    beginResetModel();
    m_numbersRole = role;
    endResetModel();
}

void SearchResultsProxy::setExcludedIds(int idRole, const QStringList &ids)
{
    QSet<QString> excluded(ids.cbegin(), ids.cend());
    if (idRole == m_idRole && excluded == m_excludedIds)
        return;
    m_idRole = idRole;
    m_excludedIds = std::move(excluded);
    invalidateFilter();
}

bool SearchResultsProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_searchText.isEmpty())
        return false;
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    if (m_idRole != 0 && !m_excludedIds.isEmpty() && m_excludedIds.contains(row.data(m_idRole).toString()))
        return false;
    if (row.data(Qt::DisplayRole).toString().contains(m_searchText, Qt::CaseInsensitive))
        return true;
    if (m_addressRole == 0)
        return false;
    const QString address = row.data(m_addressRole).toString();
    if (address.contains(m_searchText, Qt::CaseInsensitive))
        return true;
    if (m_searchDigits.isEmpty())
        return false;
    if (CorePhoneDigits::of(address).contains(m_searchDigits))
        return true;
    if (m_numbersRole == 0)
        return false;
    const QStringList numbers = row.data(m_numbersRole).toStringList();
    return std::any_of(numbers.cbegin(), numbers.cend(), [this](const QString &number) {
        return CorePhoneDigits::of(number).contains(m_searchDigits);
    });
}
