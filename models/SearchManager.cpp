#include "SearchManager.h"

#include "SearchPagesModel.h"

SearchManager::SearchManager(int searchMode, QObject *parent)
    : QObject(parent)
    , m_searchMode(searchMode)
    , m_active(searchMode != FullSearchMode)
    , m_showingResults(searchMode != FullSearchMode)
    , m_pagesModel(new SearchPagesModel)
{
}

SearchManager::~SearchManager() = default;

void SearchManager::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged(active);
}

void SearchManager::setPageIndex(int index)
{
    if (index == m_pageIndex)
        return;
    m_pageIndex = index;
    emit pageIndexChanged(index);
}

void SearchManager::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged(text);
}

QObject *SearchManager::pagesModel() const
{
    return m_pagesModel.get();
}
