#include "models/search/SearchPage.h"

#include "commscore/search/CoreRowLimiter.h"
#include "commscore/search/CoreSearchGroupEntry.h"
#include "commscore/search/CoreSearchResultGroups.h"
#include "models/search/SearchAllResults.h"
#include "models/search/SearchFoundRows.h"
#include "models/search/SearchGroup.h"
#include "models/search/SearchPagesModel.h"
#include "models/search/SearchResultsProxy.h"
#include "models/selection/SelectionHandlerBase.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/text/LanguageChangeNotifier.h"

#include <QItemSelectionModel>

SearchPage::SearchPage(int pageKind, int resultKind, SearchResultsProxy *results, QObject *parent)
    : QObject(parent)
    , m_pageKind(pageKind)
    , m_resultKind(resultKind)
    , m_results(results)
    , m_groupsModel(new CoreSearchResultGroups(this))
{
    if (results)
        results->setParent(this);
    if (pageKind == SearchPagesModel::All)
        m_allResults = new SearchAllResults(this);
    m_selectionModel = new QItemSelectionModel(model(), this);
    // The groups' searching and the page's.
    CHECKED_CONNECT(m_groupsModel, &CoreSearchResultGroups::searchingChanged, this, &SearchPage::searchingChanged);
    LanguageChangeNotifier::addCallback([this] { retranslate(); }, this);
}

SearchPage::~SearchPage()
{
    // Every group stops; none starts again.
    m_searchText.clear();
    for (SearchGroup *group : qAsConst(m_groups))
        group->stop();
    // The groups go before the result-groups model that lists them.
    qDeleteAll(m_groups);
    m_groups.clear();
}

QAbstractItemModel *SearchPage::model() const
{
    if (m_allResults)
        return m_allResults;
    if (!m_groups.isEmpty() || !m_listGroups.isEmpty() || !m_results)
        return m_groupsModel;
    return m_results;
}

QObject *SearchPage::selectionHandlerObject() const
{
    return m_selectionHandler;
}

void SearchPage::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged(text);
    // A new text clears the selection of the rows the old one found.
    if (m_selectionHandler)
        m_selectionHandler->clearSelection();
    if (m_results)
        m_results->setSearchText(text);
    // Each new text shows the first rows of each list again: collapsed
    // first, so that only the first rows change for the text.
    for (const ListGroup &group : qAsConst(m_listGroups)) {
        if (group.limiter)
            group.limiter->reset();
        group.list->setSearchText(text);
    }
    runGroups();
    for (const QPointer<SearchPage> &page : qAsConst(m_listedPages)) {
        if (page)
            page->setSearchText(text);
    }
}

void SearchPage::prepareSearch()
{
    // The contacts' list only where the page shows it: beside the core's
    // groups it is filtered but not shown.
    if (m_results && model() == m_results)
        m_results->prepareTexts();
    for (const ListGroup &group : qAsConst(m_listGroups))
        group.list->prepareTexts();
}

CoreSearchGroupEntry *SearchPage::addListGroup(SearchFoundRows *list, int collapsedRows, TitleOf title)
{
    if (!list) {
        LOG(4) << "A search page's list group without a list is not added";
        return nullptr;
    }
    list->setParent(this);
    list->setSearchText(m_searchText);
    // A list matched on a worker searches until its answer is shown.
    CHECKED_CONNECT(list, &SearchFoundRows::searchingChanged, this, &SearchPage::searchingChanged);
    CoreRowLimiter *limiter = collapsedRows > 0 ? new CoreRowLimiter(list, collapsedRows, this) : nullptr;
    CoreSearchGroupEntry *entry =
        m_groupsModel->addGroup(limiter ? static_cast<QAbstractItemModel *>(limiter) : list, false);
    if (entry && title)
        entry->setTitle(title());
    m_listGroups.append({list, limiter, entry, title});
    return entry;
}

QList<SearchFoundRows *> SearchPage::listGroups() const
{
    QList<SearchFoundRows *> lists;
    for (const ListGroup &group : m_listGroups)
        lists.append(group.list);
    return lists;
}

void SearchPage::addPageToAll(SearchPage *page)
{
    if (!m_allResults || !page || page == this) {
        LOG(4) << "Only the All page lists other pages";
        return;
    }
    m_listedPages.append(page);
    m_allResults->addGroups(page->groupsModel(), page->pageKind());
    CHECKED_CONNECT(page, &SearchPage::searchingChanged, this, &SearchPage::searchingChanged);
}

void SearchPage::runGroups()
{
    // An empty text, or one of blanks only, shows nothing: a group that may
    // search without a text would otherwise list everyone.
    const QString text = m_searchText.trimmed();
    for (SearchGroup *group : qAsConst(m_groups)) {
        group->stop();
        if (!group->isEnabled()) {
            group->detachFromPage();
            continue;
        }
        group->attachToPage();
        if (!text.isEmpty() && group->isReadyA() && group->isReadyB() && group->isReadyC())
            group->search(text);
    }
}

void SearchPage::addGroup(SearchGroup *group)
{
    if (!group)
        return;
    const bool firstGroup = m_groups.isEmpty();
    m_groups.append(group);
    group->setParent(this);
    group->attachToPage();
    CHECKED_CONNECT(group, &SearchGroup::searchingChanged, this, &SearchPage::searchingChanged);
    if (firstGroup && m_results)
        emit modelChanged();
}

SearchGroup *SearchPage::groupOfKind(int groupKind) const
{
    for (SearchGroup *group : m_groups) {
        if (group->kind() == groupKind)
            return group;
    }
    return nullptr;
}

bool SearchPage::isSearching() const
{
    for (const SearchGroup *group : m_groups) {
        if (group->isSearching())
            return true;
    }
    for (const ListGroup &group : m_listGroups) {
        if (group.list->isSearching())
            return true;
    }
    for (const QPointer<SearchPage> &page : m_listedPages) {
        if (page && page->isSearching())
            return true;
    }
    return false;
}

QString SearchPage::tooltip() const
{
    return tooltipOf(m_pageKind);
}

QString SearchPage::tooltipOf(int pageKind)
{
    switch (pageKind) {
    case SearchPagesModel::All:
        //: A page of search results: everything found, in groups
        return tr("All");
    case SearchPagesModel::Messages:
        //: A page of search results: the chat messages found
        return tr("Messages");
    case SearchPagesModel::Spaces:
        //: A page of search results: the spaces found
        return tr("Spaces");
    case SearchPagesModel::Contacts:
        //: A page of search results: the people found
        return tr("People");
    case SearchPagesModel::History:
        //: A page of search results: the call and chat history found
        return tr("History");
    case SearchPagesModel::Files:
        //: A page of search results: the files found
        return tr("Files");
    default:
        LOG(4) << "No name for search page kind" << pageKind;
        return QString();
    }
}

void SearchPage::retranslate()
{
    emit tooltipChanged();
    for (const ListGroup &group : qAsConst(m_listGroups)) {
        if (group.entry && group.title)
            group.entry->setTitle(group.title());
    }
}
