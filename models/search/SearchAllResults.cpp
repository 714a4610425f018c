#include "models/search/SearchAllResults.h"

#include "commscore/search/CoreSearchResultGroups.h"
#include "platform/CheckedConnect.h"

SearchAllResults::SearchAllResults(QObject *parent)
    : QConcatenateTablesProxyModel(parent)
{
}

SearchAllResults::~SearchAllResults() = default;

void SearchAllResults::addGroups(CoreSearchResultGroups *groups)
{
    if (!groups)
        return;
    m_groups.append(groups);
    addSourceModel(groups);
    CHECKED_CONNECT(groups, &CoreSearchResultGroups::resultCountChanged, this,
                    &SearchAllResults::resultCountChanged);
    CHECKED_CONNECT(groups, &CoreSearchResultGroups::searchingChanged, this, &SearchAllResults::searchingChanged);
    emit resultCountChanged();
    emit searchingChanged();
}

int SearchAllResults::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QModelIndex SearchAllResults::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column != 0)
        return QModelIndex();
    return createIndex(row, column);
}

QHash<int, QByteArray> SearchAllResults::roleNames() const
{
    QHash<int, QByteArray> names;
    for (const QPointer<CoreSearchResultGroups> &groups : m_groups) {
        if (!groups)
            continue;
        const QHash<int, QByteArray> own = groups->roleNames();
        for (auto name = own.cbegin(); name != own.cend(); ++name)
            names.insert(name.key(), name.value());
    }
    return names;
}

int SearchAllResults::resultCount() const
{
    int count = 0;
    for (const QPointer<CoreSearchResultGroups> &groups : m_groups)
        count += groups ? groups->resultCount() : 0;
    return count;
}

bool SearchAllResults::isSearching() const
{
    for (const QPointer<CoreSearchResultGroups> &groups : m_groups) {
        if (groups && groups->isSearching())
            return true;
    }
    return false;
}
