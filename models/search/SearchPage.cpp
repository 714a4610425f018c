#include "models/search/SearchPage.h"

#include "models/search/SearchResultsProxy.h"
#include "models/selection/SelectionHandlerBase.h"

#include <QItemSelectionModel>

SearchPage::SearchPage(int pageKind, int resultKind, SearchResultsProxy *results, QObject *parent)
    : QObject(parent)
    , m_pageKind(pageKind)
    , m_resultKind(resultKind)
    , m_results(results)
    , m_selectionModel(new QItemSelectionModel(results, this))
{
    results->setParent(this);
}

SearchPage::~SearchPage() = default;

QAbstractItemModel *SearchPage::model() const
{
    return m_results;
}

QObject *SearchPage::selectionHandlerObject() const
{
    return m_selectionHandler;
}
