#include "models/search/SearchGroup.h"

#include "commscore/search/CoreSearchQuery.h"

SearchGroup::SearchGroup(CoreSearchQuery *query, QObject *parent)
    : QObject(parent)
    , m_query(query)
{
    if (!query)
        return;
    query->setParent(this);
    connect(query, &CoreSearchQuery::searchingChanged, this, &SearchGroup::searchingChanged);
}

SearchGroup::~SearchGroup() = default;

CoreSearchQuery *SearchGroup::coreQuery() const
{
    return m_query.data();
}

bool SearchGroup::isSearching() const
{
    return m_query && m_query->isSearching();
}
