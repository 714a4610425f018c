#include "models/search/SearchManager.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/CoreContactsChangeSource.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/CoreNotifier.h"
#include "commscore/CoreVariant.h"
#include "commscore/search/CoreSearchQuery.h"
#include "commscore/search/CoreSearchResultGroups.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/services/CoreService.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/timeline/CoreTimelineModel.h"
#include "models/search/RecentSearchesModel.h"
#include "models/search/SearchGroup.h"
#include "models/search/SearchPage.h"
#include "models/search/SearchPagesModel.h"
#include "models/search/SearchResultsProxy.h"
#include "models/selection/ContactSelectionHandler.h"
#include "models/selection/ListSelectionHandler.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"


namespace {

// The page that lists what a left-pane view shows; -1 when none does.
int searchPageForView(int view)
{
    switch (view) {
    case 1: // contacts
    case 6: // directory
        return SearchPagesModel::Contacts;
    case 3: // call history
        return SearchPagesModel::History;
    default:
        return -1;
    }
}

} // namespace

SearchManager::SearchManager(int searchMode, QObject *parent)
    : QObject(parent)
    , m_searchMode(searchMode)
    , m_active(searchMode != FullSearchMode)
    , m_showingResults(searchMode != FullSearchMode)
    , m_pagesModel(new SearchPagesModel)
{
}

SearchManager::SearchManager(CoreAccount *context, CoreSearchSource *searchSource,
                             QAbstractItemModel *historyModel, bool simpleMode, QObject *owner,
                             QObject *parent)
    : SearchManager(simpleMode ? EmbeddedSearchMode : FullSearchMode, parent)
{
    m_owner = owner;
    if (!simpleMode && context) {
        m_recentSearches = new RecentSearchesModel(context->userSettings(), this);
        CHECKED_CONNECT(this, &SearchManager::clearRecentSearches, m_recentSearches, &RecentSearchesModel::clear);
        m_recentSearchTimer.setSingleShot(true);
        m_recentSearchTimer.setInterval(RecentSearchDelayMs);
        CHECKED_CONNECT(&m_recentSearchTimer, &QTimer::timeout, this, &SearchManager::keepRecentSearch);
    }
    if (context && context->coreService()) {
        const CoreServiceRef service = context->coreServiceRef();
        auto *contacts = new SearchResultsProxy(context->coreService()->contactList(),
                                                CoreContactsModel::AddressRole);
        m_pages.append(new SearchPage(
            SearchPagesModel::Contacts, ContactResultKind, contacts,
            [service](QAbstractItemModel *model, QItemSelectionModel *selection, QObject *page) {
                return new ContactSelectionHandler(model, selection, service, page);
            },
            this));
    }
    if (historyModel) {
        auto *history = new SearchResultsProxy(historyModel, CoreTimelineModel::AddressRole);
        m_pages.append(new SearchPage(
            SearchPagesModel::History, HistoryResultKind, history,
            [](QAbstractItemModel *model, QItemSelectionModel *selection, QObject *page) {
                return new ListSelectionHandler(model, selection, page);
            },
            this));
    }
    CoreConfiguration *configuration = searchSource ? searchSource->configuration() : nullptr;
    if (!configuration && context)
        configuration = context->configuration();
    // The provider switches the core's search groups on (223) and, beside
    // them, the people list the manager loads itself (187, the directory
    // the left pane offers).
    const bool coreSearch = configuration && configuration->boolValue(CoreSearchId);
    if (searchSource && !simpleMode && coreSearch && configuration->boolValue(DefaultGroupId)) {
        m_defaultGroup = createSearchGroup(context, searchSource, CoreSearchSource::DefaultContactsKind,
                                           configuration, nullptr, this);
        if (m_defaultGroup)
            m_defaultGroup->startInitialLoad();
        else
            LOG(4) << "The main search made no default group";
    }
    for (SearchPage *page : qAsConst(m_pages))
        m_pagesModel->addPage(page);
    if (!m_pages.isEmpty())
        m_pageIndex = m_pages.first()->pageKind();
    if (m_defaultGroup && context) {
        if (CoreNotifier *notifier = context->notifier())
            CHECKED_CONNECT(notifier, &CoreNotifier::stateChanged, this, &SearchManager::onCoreStateChanged);
        else
            LOG(4) << "No core notifier: the default group does not hear of the core's state";
        if (CoreContactsChangeSource *changes = context->contactsChangeSource())
            CHECKED_CONNECT(changes, &CoreContactsChangeSource::contactsChanged, this,
                            &SearchManager::onCoreServiceChanged);
        else
            LOG(4) << "No contacts change source: the default group does not hear of contact changes";
    }

    if (simpleMode || !context || !searchSource || !coreSearch)
        return;
    m_resultGroups = new CoreSearchResultGroups(this);
    // The people found (the account's contacts, a contact source, the
    // directory), then the messages, spaces and files; each group joins the
    // results at the first search it can run.
    QList<int> kinds{CoreSearchSource::ContactsKind, CoreSearchSource::SourceContactsKind,
                     CoreSearchSource::DirectoryKind, CoreSearchSource::MessagesKind,
                     CoreSearchSource::SpacesKind, CoreSearchSource::FilesKind};
    if (CoreVariant::isConferaVariant())
        kinds.append(CoreSearchSource::MoreContactsKind);
    for (const int kind : qAsConst(kinds)) {
        if (!searchSource->supportsKind(kind))
            continue;
        SearchGroup *group =
            createSearchGroup(context, searchSource, kind, context->configuration(), m_resultGroups, this);
        if (!group) {
            LOG(4) << "The main search has no group of kind" << kind;
            continue;
        }
        // Each group shows its first rows until its header's "More".
        group->setupModels(context, true, collapsedRowCount(kind));
        m_groups.append(group);
    }
    // Further contacts leave out the people the contacts group found.
    SearchGroup *contacts = groupOfKind(CoreSearchSource::ContactsKind);
    if (SearchGroup *further = groupOfKind(CoreSearchSource::MoreContactsKind); further && contacts)
        further->setDuplicateSource(contacts);
}

SearchGroup *SearchManager::groupOfKind(int kind) const
{
    for (SearchGroup *group : m_groups) {
        if (group->kind() == kind)
            return group;
    }
    return nullptr;
}

SearchManager::~SearchManager()
{
    // Views of the pages model let go of the pages before they go.
    m_pagesModel->clear();
    qDeleteAll(m_pages);
    m_pages.clear();
    // The grouped results go before the lists they show.
    delete m_resultGroups;
    if (m_defaultGroup) {
        m_defaultGroup->stop();
        delete m_defaultGroup;
        m_defaultGroup = nullptr;
    }
}

int SearchManager::collapsedRowCount(int groupKind)
{
    switch (groupKind) {
    case CoreSearchSource::ContactsKind:
    case CoreSearchSource::DefaultContactsKind:
    case CoreSearchSource::SourceContactsKind:
    case CoreSearchSource::DirectoryKind:
    case CoreSearchSource::MoreContactsKind:
        return CollapsedPeopleRows;
    default:
        return CollapsedRows;
    }
}

void SearchManager::onCoreStateChanged()
{
    if (m_defaultGroup)
        m_defaultGroup->coreStateChanged();
}

void SearchManager::onCoreServiceChanged()
{
    if (m_defaultGroup)
        m_defaultGroup->coreServiceChanged();
}

QObject *SearchManager::resultGroupsObject() const
{
    return m_resultGroups;
}

QObject *SearchManager::recentSearchesObject() const
{
    return m_recentSearches;
}

void SearchManager::keepRecentSearch()
{
    if (m_recentSearches && !m_searchText.isEmpty())
        m_recentSearches->addSearch(m_searchText);
}

void SearchManager::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged(active);
    if (active && m_requestedKind >= 0)
        selectPageForKind(m_requestedKind);
    if (m_searchMode == FullSearchMode)
        setShowingResults(active && !m_searchText.trimmed().isEmpty());
}

void SearchManager::setPageIndex(int index)
{
    if (index == m_pageIndex)
        return;
    m_pageIndex = index;
    emit pageIndexChanged(index);
    emit modelChanged();
    emit selectionHandlerChanged();
}

void SearchManager::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged(text);
    if (m_recentSearches)
        m_recentSearchTimer.start();
    if (m_active)
        runSearch();
}

QObject *SearchManager::pagesModel() const
{
    return m_pagesModel.get();
}

void SearchManager::runSearch()
{
    LOG(2) << "Search of a text of" << m_searchText.size() << "characters";
    for (SearchPage *page : qAsConst(m_pages))
        page->results()->setSearchText(m_searchText);
    if (m_defaultGroup && m_defaultGroup->coreQuery())
        m_defaultGroup->coreQuery()->run(m_searchText);
    const QString text = m_searchText.trimmed();
    for (SearchGroup *group : qAsConst(m_groups)) {
        if (group->isEnabled())
            group->attachToPage();
        else
            group->detachFromPage();
        // An empty text shows nothing: a group that may search without a
        // text would otherwise list everyone.
        if (text.isEmpty())
            group->stop();
        else
            group->search(text);
    }
    if (m_searchMode == FullSearchMode)
        setShowingResults(!m_searchText.trimmed().isEmpty());
    emit resultsChanged();
    emit searchRun(m_searchText);
}

void SearchManager::setShowingResults(bool showing)
{
    if (showing == m_showingResults)
        return;
    m_showingResults = showing;
    emit showingResultsChanged(showing);
    emit selectionHandlerChanged();
}

SearchPage *SearchManager::pageOfKind(int pageKind) const
{
    for (SearchPage *page : m_pages) {
        if (page->pageKind() == pageKind)
            return page;
    }
    return nullptr;
}

QList<SelectionHandlerBase *> SearchManager::pagesOfKind(int resultKind) const
{
    QList<SelectionHandlerBase *> handlers;
    for (SearchPage *page : m_pages) {
        if (page->resultKind() == resultKind && page->selectionHandler())
            handlers.append(page->selectionHandler());
    }
    return handlers;
}

QList<QObject *> SearchManager::resultItemsOfKind2() const
{
    QList<QObject *> items;
    const SearchPage *page = pageOfKind(SearchPagesModel::Contacts);
    const QAbstractItemModel *results = page ? page->model() : nullptr;
    if (!results)
        return items;
    for (int row = 0; row < results->rowCount(); ++row) {
        if (QObject *item = results->index(row, 0).data(ContactResultKind).value<QObject *>())
            items.append(item);
    }
    return items;
}

SelectionHandlerBase *SearchManager::selectionHandler() const
{
    const SearchPage *page = m_showingResults ? pageOfKind(m_pageIndex) : nullptr;
    return page ? page->selectionHandler() : nullptr;
}

QAbstractItemModel *SearchManager::model() const
{
    const SearchPage *page = pageOfKind(m_pageIndex);
    return page ? page->model() : nullptr;
}

QVariant SearchManager::defaultGroupCapability() const
{
    const CoreSearchQuery *query = m_defaultGroup ? m_defaultGroup->coreQuery() : nullptr;
    return query ? query->capability(CoreSearchQuery::DirectoryQuestion) : QVariant();
}

bool SearchManager::selectPageForKind(int kind)
{
    m_requestedKind = kind;
    if (!m_active)
        return false;
    const int pageKind = searchPageForView(kind);
    if (pageKind < 0 || !pageOfKind(pageKind))
        return false;
    setPageIndex(pageKind);
    return true;
}
