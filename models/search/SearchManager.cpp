/*
 * Runs the searches of one search field over a set of result pages. The constructor builds the
 * pages once, from the search mode, the configuration and the account. After that each change of
 * the text restarts a timer, and the run at its end gives the text to the shown page alone;
 * another page gets it when it is shown. What model() and selectionHandler() return depends on
 * m_showingResults and the page index, so both are set before the signals that make a view ask
 * again. The pages are deleted in the reverse order of their making, and the default group goes
 * after them.
 */
#include "models/search/SearchManager.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/CoreContactsChangeSource.h"
#include "commscore/contacts/CoreContactSelection.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/CoreNotifier.h"
#include "commscore/CoreVariant.h"
#include "commscore/search/CoreSearchGroupEntry.h"
#include "commscore/search/CoreSearchQuery.h"
#include "commscore/search/CoreSearchResultGroups.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/services/CoreService.h"
#include "commscore/services/CoreTextServices.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/timeline/CoreTimelineFilter.h"
#include "commscore/timeline/CoreTimelineModel.h"
#include "commscore/timeline/TimelineEntry.h"
#include "models/search/RecentSearchesModel.h"
#include "models/search/SearchFoundRows.h"
#include "models/search/SearchGroup.h"
#include "models/search/SearchPage.h"
#include "models/search/SearchPagesModel.h"
#include "models/search/SearchResultsProxy.h"
#include "models/selection/ContactSelectionHandler.h"
#include "models/selection/ListSelectionHandler.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// The required field a contact found by the executives search must have.
constexpr int ExecutiveFieldId = 78;

} // namespace

// Several group kinds share one page: the directory's people and the account's contacts both land
// on Contacts. A kind outside the table gives the embedded kind, for which ensurePage makes no
// page in full mode.
int SearchManager::pageKindOfGroup(int groupKind)
{
    static const QHash<int, int> table{
        {CoreSearchSource::ContactsKind, SearchPagesModel::Contacts},
        {CoreSearchSource::SourceContactsKind, SearchPagesModel::Contacts},
        {CoreSearchSource::DirectoryKind, SearchPagesModel::Contacts},
        {CoreSearchSource::MoreContactsKind, SearchPagesModel::Contacts},
        {CoreSearchSource::SpaceMessagesKind, SearchPagesModel::Messages},
        {CoreSearchSource::MessagesKind, SearchPagesModel::Messages},
        {CoreSearchSource::SpacesKind, SearchPagesModel::Spaces},
        {CoreSearchSource::FilesKind, SearchPagesModel::Files},
    };
    return table.value(groupKind, SearchPage::EmbeddedPageKind);
}

int SearchManager::pageKindOfView(int view)
{
    // Left-pane views: 0 and 2 the home views, 1 contacts, 3 call history,
    // 4 chat history, 6 directory, 8 the hub. The views of everything
    // search everything; the directory searches the people.
    static const QHash<int, int> table{
        {0, SearchPagesModel::All}, {1, SearchPagesModel::All},      {2, SearchPagesModel::All},
        {3, SearchPagesModel::History}, {4, SearchPagesModel::Messages}, {6, SearchPagesModel::Contacts},
        {8, SearchPagesModel::All},
    };
    // View 9, the value m_requestedKind starts with, is not in the table and gives the embedded
    // kind, so a full search falls back to its first page.
    return table.value(view, SearchPage::EmbeddedPageKind);
}

// The order counts: buildPages adds the groups to their pages in it, and the pages of the All page
// follow it too.
QList<int> SearchManager::groupKindsOfMode(int searchMode)
{
    switch (searchMode) {
    case FullSearchMode: {
        // The people found (the account's contacts, a contact source, the
        // directory), the messages, spaces and files, the further contacts
        // where the messaging service offers them, and the messages of
        // spaces.
        QList<int> kinds{CoreSearchSource::ContactsKind, CoreSearchSource::SourceContactsKind,
                         CoreSearchSource::DirectoryKind, CoreSearchSource::MessagesKind,
                         CoreSearchSource::SpacesKind, CoreSearchSource::FilesKind};
        if (CoreVariant::isConferaVariant())
            kinds.append(CoreSearchSource::MoreContactsKind);
        // Last in the list, yet shown on the Messages page, which MessagesKind has already opened;
        // there it comes after that group.
        kinds.append(CoreSearchSource::SpaceMessagesKind);
        return kinds;
    }
    case EmbeddedSearchMode:
        return {};
    case ExecutivesSearchMode:
        return {CoreSearchSource::ContactsKind, CoreSearchSource::MoreContactsKind};
    // ContactsSearchMode ends here, and so does any mode number without a case of its own.
    default:
        return {CoreSearchSource::ContactsKind, CoreSearchSource::SourceContactsKind,
                CoreSearchSource::DirectoryKind};
    }
}

// The count goes by the page and not by the group, so people on the single page of an embedded
// search get 10 rows and not 5.
int SearchManager::collapsedRowCount(int pageKind)
{
    return pageKind == SearchPagesModel::Contacts || pageKind == SearchPagesModel::History ? CollapsedPeopleRows
                                                                                           : CollapsedRows;
}

// The part both constructors share. An embedded search starts active, the full one closed until
// setActive(true).
SearchManager::SearchManager(int searchMode, QObject *parent)
    : QObject(parent)
    , m_searchMode(searchMode)
    , m_active(searchMode != FullSearchMode)
    , m_showingResults(false)
    , m_pagesModel(new SearchPagesModel)
{
    // Single shot, so a text that has come to rest is searched once and not again every second.
    m_typingTimer.setSingleShot(true);
    m_typingTimer.setInterval(TypingDelayMs);
    CHECKED_CONNECT(&m_typingTimer, &QTimer::timeout, this, &SearchManager::runSearch);
    if (searchMode != FullSearchMode)
        setShowingResults(true);
}

// A null account or search source is allowed: the steps that need it are left out, and the manager
// still keeps a text and a page index.
SearchManager::SearchManager(CoreAccount *context, CoreSearchSource *searchSource, QAbstractItemModel *extraSource,
                             int searchMode, QObject *creationContext, QObject *parent)
    : SearchManager(searchMode, parent)
{
    m_searchSource = searchSource;
    const bool full = searchMode == FullSearchMode;
    // The search source's configuration comes first; the account's stands in when there is no
    // source or it has none.
    CoreConfiguration *configuration = searchSource ? searchSource->configuration() : nullptr;
    if (!configuration && context)
        configuration = context->configuration();
    // The provider switches the core's search groups on (223) and, beside
    // them, the people list the manager loads itself (187, the directory
    // the left pane offers).
    const bool coreSearch = configuration && configuration->boolValue(CoreSearchId);
    // Both switches are needed. With 223 on and 187 off the pages still get their core groups, but
    // the manager has no group of its own.
    if (full && searchSource && coreSearch && configuration->boolValue(DefaultGroupId)) {
        // This group belongs to the manager and to no page, so it gets no page's groups model and
        // the manager has to feed it each text itself.
        m_defaultGroup = createSearchGroup(context, searchSource, CoreSearchSource::DefaultContactsKind,
                                           configuration, nullptr, this);
        if (m_defaultGroup)
            m_defaultGroup->startInitialLoad();
        else
            LOG(4) << "The main search made no default group";
    }

    buildPages(context, searchSource, extraSource, creationContext);

    // Only this branch makes m_defaultModel, and clearSearches takes its presence as the sign that
    // there is something to show in place of results.
    if (full && context) {
        m_recentSearches = new RecentSearchesModel(context->userSettings(), this);
        m_defaultModel = new CoreSearchResultGroups(this);
        m_recentSearchesGroup = m_defaultModel->addGroup(m_recentSearches, false);
        if (m_recentSearchesGroup) {
            //: The header of the list of the last searches
            m_recentSearchesGroup->setTitle(tr("Recent searches"));
        }
        CHECKED_CONNECT(this, &SearchManager::clearRecentSearches, m_recentSearches, &RecentSearchesModel::clear);
    } else if (full) {
        LOG(4) << "The main search has no account: no recent searches";
    }

    // Without a default group nothing here listens to the core, as the two slots do nothing but
    // pass the news on to that group.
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
    // m_pageIndex is already 0, so setPageIndex(0) would return early and never connect the first
    // page. With no pages the null page is simply kept.
    connectShownPage(m_pagesModel->pageAt(0));
}

// Gives back the page of the kind and calls makePage only when there is none, so the first caller
// decides how a shared page is built and later ones just add to it.
template <typename MakePage>
SearchPage *SearchManager::ensurePage(int pageKind, MakePage makePage)
{
    if (pageKind == SearchPage::EmbeddedPageKind && m_searchMode == FullSearchMode)
        return nullptr;
    // Outside full mode every kind becomes the one embedded kind. In ContactsSearchMode the page
    // made for the account's contacts is therefore the one that takes the groups of kinds 1, 6 and
    // 7.
    if (m_searchMode != FullSearchMode)
        pageKind = SearchPage::EmbeddedPageKind;
    if (SearchPage *page = pageOfKind(pageKind))
        return page;
    SearchPage *page = makePage(pageKind);
    // m_pages keeps the order of making, which the destructor walks backwards.
    m_pages.append(page);
    m_pagesModel->addPage(page);
    return page;
}

void SearchManager::buildPages(CoreAccount *context, CoreSearchSource *searchSource,
                               QAbstractItemModel *extraSource, QObject *creationContext)
{
    // Every page needs something from the account, so without one the pages model stays empty and
    // shownPage() is null for any index.
    if (!context) {
        LOG(4) << "A search without an account has no pages";
        return;
    }
    const bool full = m_searchMode == FullSearchMode;
    // Makes a page without a list of its own (the null model); its rows come from the groups added
    // later. The inner lambda holds the service reference by value, so it does not depend on this
    // function's variables.
    const auto makeGroupsPage = [this, context](int pageKind) {
        const CoreServiceRef service = context->coreServiceRef();
        return new SearchPage(
            pageKind, ContactResultKind, nullptr,
            [service](QAbstractItemModel *model, QItemSelectionModel *selection, QObject *page) {
                return new ContactSelectionHandler(model, selection, service, page);
            },
            this);
    };

    // The account's contacts, filtered by the text.
    if (m_searchMode != ExecutivesSearchMode && context->coreService()) {
        // The cast gives null for a missing context and for one of another type; then nobody is
        // excluded.
        auto *chosen = qobject_cast<CoreContactSelection *>(creationContext);
        ensurePage(SearchPagesModel::Contacts, [this, context, chosen](int pageKind) {
            const CoreServiceRef service = context->coreServiceRef();
            auto *contacts =
                new SearchResultsProxy(context->coreService()->contactList(), CoreContactsModel::AddressRole);
            contacts->setNumbersRole(CoreContactsModel::PhoneNumbersRole);
            // A creation tab's search finds only the people not chosen yet.
            if (chosen) {
                const auto exclude = [contacts, chosen] {
                    contacts->setExcludedIds(CoreContactsModel::ContactIdRole, chosen->selectedIds());
                };
                // Run once by hand, because people chosen before this page was made send no change
                // signal.
                exclude();
                // The proxy is the context of the connection, so the lambda is dropped with it and
                // never runs on a deleted proxy.
                CHECKED_CONNECT(chosen, &CoreContactSelection::selectionChanged, contacts, exclude);
            }
            return new SearchPage(
                pageKind, ContactResultKind, contacts,
                [service](QAbstractItemModel *model, QItemSelectionModel *selection, QObject *page) {
                    return new ContactSelectionHandler(model, selection, service, page);
                },
                this);
        });
    }

    // The history, filtered by the text: the calls, and apart from them
    // the voice mails where the timeline lists them.
    if (extraSource && full) {
        // Never null here: this is full mode and the kind is not the embedded one.
        SearchPage *page = ensurePage(SearchPagesModel::History, [this](int pageKind) {
            return new SearchPage(
                pageKind, HistoryResultKind, nullptr,
                [](QAbstractItemModel *model, QItemSelectionModel *selection, QObject *page) {
                    return new ListSelectionHandler(model, selection, page);
                },
                this);
        });
        const int rows = collapsedRowCount(SearchPagesModel::History);
        page->addListGroup(historyOfType(extraSource, TimelineEntry::Call, page), rows, &SearchManager::callsTitle);
        if (listsVoiceMails(extraSource)) {
            page->addListGroup(historyOfType(extraSource, TimelineEntry::VoiceMail, page), rows,
                               &SearchManager::voiceMailsTitle);
        }
    } else if (extraSource) {
        LOG(4) << "An embedded search does not search the history";
    }

    // The core's search groups, each on the page of its kind.
    CoreConfiguration *configuration = context->configuration();
    if (searchSource && configuration && configuration->boolValue(CoreSearchId)) {
        for (const int kind : groupKindsOfMode(m_searchMode)) {
            // Asked before ensurePage, so a kind the source lacks does not leave an empty page
            // behind.
            if (!searchSource->supportsKind(kind))
                continue;
            // makeGroupsPage is used only where no page of this kind exists; the Contacts page
            // made above with its own list is taken as it is.
            SearchPage *page = ensurePage(pageKindOfGroup(kind), makeGroupsPage);
            if (!page) {
                LOG(4) << "No search page shows group kind" << kind;
                continue;
            }
            SearchGroup *group =
                createSearchGroup(context, searchSource, kind, configuration, page->groupsModel(), page);
            // The page may already have been made for this group and stays then without one, which
            // is why the All page checks groups() below.
            if (!group) {
                LOG(4) << "The search has no group of kind" << kind;
                continue;
            }
            // Each group shows its first rows until its header's "More".
            group->setupModels(context, full, collapsedRowCount(page->pageKind()));
            page->addGroup(group);
        }
    }

    // The full search lists everything on one more page: the people first,
    // then the history found, then the pages of the other groups.
    if (full) {
        // The pages for the All page, each once: the three people kinds at the front all name the
        // Contacts page, and contains() drops the repeats.
        QList<SearchPage *> grouped;
        for (const int kind : groupKindsOfMode(m_searchMode)) {
            SearchPage *page = pageOfKind(pageKindOfGroup(kind));
            if (page && !page->groups().isEmpty() && !grouped.contains(page))
                grouped.append(page);
        }
        if (SearchPage *history = pageOfKind(SearchPagesModel::History)) {
            const bool peopleFirst =
                !grouped.isEmpty() && grouped.first()->pageKind() == SearchPagesModel::Contacts;
            // With people, messages, spaces and files found in that order, the history goes to
            // index 1: people, history, messages, spaces, files. Without a people page in front it
            // goes to index 0.
            grouped.insert(peopleFirst ? 1 : 0, history);
        }
        // A single page already lists everything, so an All page is made from two pages on.
        if (grouped.size() > 1) {
            // Made after the pages it lists, so that the destructor, which deletes the latest
            // first, takes it down before them.
            SearchPage *all = ensurePage(SearchPagesModel::All, makeGroupsPage);
            for (SearchPage *page : qAsConst(grouped))
                all->addPageToAll(page);
        }
    }

    // Further contacts leave out the people the contacts group found; the
    // executives found must name the executive they stand for.
    if (CoreVariant::isConferaVariant()) {
        // The full search has its people on the Contacts page, an embedded search on its one page,
        // so both kinds are tried.
        SearchPage *people = pageOfKind(SearchPagesModel::Contacts);
        if (!people)
            people = pageOfKind(SearchPage::EmbeddedPageKind);
        SearchGroup *contacts = people ? people->groupOfKind(CoreSearchSource::ContactsKind) : nullptr;
        SearchGroup *further = people ? people->groupOfKind(CoreSearchSource::MoreContactsKind) : nullptr;
        // Both groups must exist. ContactsSearchMode, for one, asks for no further contacts, so
        // nothing is linked there.
        if (contacts && further)
            further->setDuplicateSource(contacts);
        if (contacts && m_searchMode == ExecutivesSearchMode)
            contacts->setRequiredFields({ExecutiveFieldId});
    }
}

SearchFoundRows *SearchManager::historyOfType(QAbstractItemModel *history, int entryType, QObject *parent)
{
    // Made without a parent at first, because the object that is to own it needs it in its own
    // constructor.
    auto *entries = new CoreTimelineFilter;
    entries->setFilter(entryType);
    entries->setSourceModel(history);
    // A long history is matched off the GUI thread, key by key.
    auto *found = new SearchFoundRows(entries, CoreTimelineModel::AddressRole, parent);
    // The filter goes with the results over it.
    entries->setParent(found);
    return found;
}

bool SearchManager::listsVoiceMails(const QAbstractItemModel *history)
{
    // A timeline without visual voice mail has none to find.
    const auto *timeline = qobject_cast<const CoreTimelineModel *>(history);
    // A history that is not a CoreTimelineModel makes the cast null and counts as listing voice
    // mails.
    return !timeline || timeline->mode() != CoreTimelineModel::NoVoiceMailMode;
}

QString SearchManager::callsTitle()
{
    //: The header of the calls found in the history
    return tr("Calls");
}

QString SearchManager::voiceMailsTitle()
{
    //: The header of the voice mails found in the history
    return tr("Voicemails");
}

// Follows the order of the pages model, not that of m_pages.
QList<SearchGroup *> SearchManager::groups() const
{
    QList<SearchGroup *> all;
    for (int row = 0; row < m_pagesModel->rowCount(); ++row) {
        if (SearchPage *page = m_pagesModel->pageAt(row))
            all += page->groups();
    }
    return all;
}

SearchGroup *SearchManager::groupOfKind(int kind) const
{
    for (SearchGroup *group : groups()) {
        if (group->kind() == kind)
            return group;
    }
    return nullptr;
}

// Looks for the Contacts kind only. An embedded search keeps its groups on a page of the embedded
// kind, so it gets an empty list here.
QList<SearchGroup *> SearchManager::resultGroupsOfPageKind2() const
{
    const SearchPage *people = pageOfKind(SearchPagesModel::Contacts);
    return people ? people->groups() : QList<SearchGroup *>();
}

SearchManager::~SearchManager()
{
    m_typingTimer.stop();
    // Views of the pages model let go of the pages before they go.
    m_pagesModel->clear();
    // Latest first: the All page goes before the pages it lists.
    while (!m_pages.isEmpty())
        delete m_pages.takeLast();
    // The pages are gone by now, so what is left to empty is mainly the default group's query.
    // This has to come before that group is deleted.
    clearSearches();
    if (m_defaultGroup) {
        m_defaultGroup->stop();
        // The group is also a child of the manager; deleting it here, after stop(), keeps it from
        // living on until QObject deletes the children.
        delete m_defaultGroup;
        m_defaultGroup = nullptr;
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

QObject *SearchManager::recentSearchesObject() const
{
    return m_recentSearches;
}

QObject *SearchManager::getRecentSearchesGroup() const
{
    return m_recentSearchesGroup.data();
}

// m_active is set before anything else, because selectPageForKind only changes the page while the
// search is open.
void SearchManager::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged(active);
    if (active) {
        prepareSearch();
        // Applies the view that was kept while the search was closed: after selectPageForKind(4)
        // on a closed search, opening it shows the Messages page if there is one.
        selectPageForKind(m_requestedKind);
    }
    // A closed search shows no results; opened again, it shows those of its
    // text once that is searched.
    if (m_searchMode == FullSearchMode && !active)
        setShowingResults(false);
    if (!active)
        setNotice(QString());
}

void SearchManager::prepareSearch()
{
    // A guarded pointer: it reads as null once the source is destroyed.
    if (m_searchSource)
        m_searchSource->prepareContactSearch();
    for (SearchPage *page : qAsConst(m_pages))
        page->prepareSearch();
}

void SearchManager::setNotice(const QString &text)
{
    if (text == m_notice)
        return;
    m_notice = text;
    emit noticeChanged();
}

void SearchManager::setPageIndex(int index)
{
    if (index == m_pageIndex)
        return;
    // Only the shown page may speak for the manager's searching state, so the page left behind is
    // disconnected.
    if (m_connectedPage)
        disconnect(m_connectedPage, &SearchPage::searchingChanged, this, &SearchManager::searchingChanged);
    // Stored without a range check; shownPage() gives null for an index that names no page.
    m_pageIndex = index;
    emit pageIndexChanged(index);
    // With the results hidden, model() is the default model whatever the index, so no view has to
    // ask again. The next run gives the shown page its text.
    if (!m_showingResults)
        return;
    if (!m_active)
        LOG(4) << "The shown search page changes while the search is closed";
    SearchPage *page = m_pagesModel->pageAt(index);
    if (!page)
        return;
    // A run gives its text to the shown page only, so this page may still hold an older one. It
    // gets the current text before the views are told to read its model.
    page->setSearchText(m_searchText);
    emit modelChanged();
    emit selectionHandlerChanged();
    connectShownPage(page);
}

void SearchManager::connectShownPage(SearchPage *page)
{
    m_connectedPage = page;
    if (page)
        CHECKED_CONNECT(page, &SearchPage::searchingChanged, this, &SearchManager::searchingChanged);
}

int SearchManager::shownPageKind() const
{
    const SearchPage *page = shownPage();
    return page ? page->pageKind() : -1;
}

// Both ends are checked: with five pages, index 4 is the last that gives a page, and 5 or -1 gives
// null.
SearchPage *SearchManager::shownPage() const
{
    const int rows = m_pagesModel->rowCount();
    return m_pageIndex >= 0 && m_pageIndex < rows ? m_pagesModel->pageAt(m_pageIndex) : nullptr;
}

// With the delay of 1000 ms, keys at 0, 400 and 900 ms lead to one run, at 1900 ms. Setting the
// same text again does not restart the wait.
void SearchManager::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    // Read before the timer starts, since a running timer already counts as searching. Only the
    // first key of a burst then emits searchingChanged.
    const bool wasSearching = isSearching();
    // Every key postpones the search: only the text typing rests on runs.
    m_typingTimer.start();
    m_searchText = text;
    emit searchTextChanged(text);
    setNotice(QString());
    if (isSearching() != wasSearching)
        emit searchingChanged();
}

bool SearchManager::isValidEmailId() const
{
    return CommsCore::isValidEmail(m_searchText);
}

// The wait for the typing to rest counts as searching, so an indicator does not flicker between
// key and run. Without a shown page it is false even while the timer runs.
bool SearchManager::isSearching() const
{
    const SearchPage *page = shownPage();
    return page && (m_typingTimer.isActive() || page->isSearching());
}

QObject *SearchManager::pagesModel() const
{
    return m_pagesModel.get();
}

void SearchManager::runSearch()
{
    // The slot can also be called directly; without this a text still waiting would run a second
    // time when the timer ends.
    m_typingTimer.stop();
    emit searchingChanged();
    // An emptied field is a clearing, not a search. It comes before the check of m_active, so it
    // also works while the search is closed.
    if (m_searchText.isEmpty()) {
        clearSearches();
        return;
    }
    // The main window's search runs while its area is open only; the text
    // typed while it is closed runs when it opens.
    if (!m_active) {
        LOG(2) << "The search is closed: its text waits";
        return;
    }
    emit searchStarted(m_searchText);
    LOG(2) << "Search of a text of" << m_searchText.size() << "characters";
    if (m_recentSearches)
        m_recentSearches->addSearch(m_searchText);
    // The default group's query takes the text whichever page is shown, and also when there is
    // none.
    if (CoreSearchQuery *query = m_defaultGroup ? m_defaultGroup->coreQuery() : nullptr) {
        query->noteGroupSearch(m_defaultGroup->kind(), m_searchText);
        query->run(m_searchText);
    }
    SearchPage *page = shownPage();
    if (!page) {
        LOG(4) << "No search page at index" << m_pageIndex;
        // Sent although nothing was searched on a page, so whoever waits for the end of a run
        // still hears of it.
        emit resultsChanged();
        return;
    }
    // The page gets the text before the results show, so a view that switches to its model does
    // not start on those of an older text.
    page->setSearchText(m_searchText);
    setShowingResults(true);
    emit resultsChanged();
}

void SearchManager::clearSearches()
{
    // Every page, not only the shown one: pages shown earlier still hold their text.
    for (SearchPage *page : qAsConst(m_pages))
        page->setSearchText(QString());
    if (m_defaultGroup && m_defaultGroup->coreQuery())
        m_defaultGroup->coreQuery()->run(QString());
    // An embedded search has no default model and must go on showing its page, so it is left alone
    // here.
    if (m_defaultModel)
        setShowingResults(false);
    // Cleared directly and not through setSearchText, which would start the typing timer for an
    // empty text.
    m_searchText.clear();
    emit searchTextChanged(m_searchText);
    emit resultsChanged();
}

void SearchManager::resetSearches()
{
    clearSearches();
    selectPageForKind(m_requestedKind);
}

void SearchManager::setShowingResults(bool showing)
{
    // The constructor switched an embedded search to its results; from then on this refusal keeps
    // it there.
    if (!showing && m_searchMode != FullSearchMode) {
        LOG(4) << "An embedded search always shows its results";
        return;
    }
    if (showing == m_showingResults)
        return;
    // Set before the signals, as model() and selectionHandler() read it when the views ask again.
    m_showingResults = showing;
    emit showingResultsChanged(showing);
    emit modelChanged();
    emit selectionHandlerChanged();
}

SearchPage *SearchManager::pageOfKind(int pageKind) const
{
    return m_pagesModel->pageOfKind(pageKind);
}

// Pages without a selection handler are left out, so the list holds no null.
QList<SelectionHandlerBase *> SearchManager::pagesOfKind(int resultKind) const
{
    QList<SelectionHandlerBase *> handlers;
    for (int row = 0; row < m_pagesModel->rowCount(); ++row) {
        const SearchPage *page = m_pagesModel->pageAt(row);
        if (page && page->resultKind() == resultKind && page->selectionHandler())
            handlers.append(page->selectionHandler());
    }
    return handlers;
}

QList<QObject *> SearchManager::resultItemsOfKind2() const
{
    QList<QObject *> items;
    // An embedded search lists its people on its one page.
    const SearchPage *page = pageOfKind(SearchPagesModel::Contacts);
    if (!page)
        page = pageOfKind(SearchPage::EmbeddedPageKind);
    const QAbstractItemModel *results = page ? page->model() : nullptr;
    if (!results)
        return items;
    for (int row = 0; row < results->rowCount(); ++row) {
        // The number is both the result kind of a page and the role its row objects are read with.
        // Rows that carry no object are skipped, so the list can be shorter than the model.
        if (QObject *item = results->index(row, 0).data(ContactResultKind).value<QObject *>())
            items.append(item);
    }
    return items;
}

// Null while the recent searches show, since their list belongs to no page.
SelectionHandlerBase *SearchManager::selectionHandler() const
{
    if (!m_showingResults)
        return nullptr;
    const SearchPage *page = shownPage();
    if (!page) {
        LOG(4) << "No search page at index" << m_pageIndex;
        return nullptr;
    }
    return page->selectionHandler();
}

QObject *SearchManager::selectionHandlerObject() const
{
    return selectionHandler();
}

// Must agree with selectionHandler(): both choose by m_showingResults and the shown page, so a
// handler always belongs to the model on view.
QAbstractItemModel *SearchManager::model() const
{
    if (!m_showingResults)
        return m_defaultModel;
    const SearchPage *page = shownPage();
    if (!page) {
        LOG(4) << "No search page at index" << m_pageIndex;
        return nullptr;
    }
    return page->model();
}

QObject *SearchManager::modelObject() const
{
    return model();
}

QVariant SearchManager::defaultGroupCapability() const
{
    const CoreSearchQuery *query = m_defaultGroup ? m_defaultGroup->coreQuery() : nullptr;
    return query ? query->capability(CoreSearchQuery::DirectoryQuestion) : QVariant();
}

bool SearchManager::selectPageForKind(int kind)
{
    // Kept even while the search is closed, for setActive and resetSearches to apply later.
    m_requestedKind = kind;
    if (!m_active)
        return false;
    const int pageKind = pageKindOfView(kind);
    const int index = m_pagesModel->indexOfKind(pageKind, -1);
    // A view whose page does not exist still shows something: view 3 without a history page has
    // index -1, so page 0 is shown and the result is false.
    setPageIndex(index < 0 ? 0 : index);
    return index >= 0;
}
