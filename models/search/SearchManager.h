#pragma once

// The object behind a search field: it keeps the text the user types and
// runs one search once typing has rested for a second, shows which page of
// results is shown and whether the search area is open, and hands the
// result container the shown page's results and selection handler.
//
// The main window's universal search runs in full mode (0): its pages are
// the messages, spaces, people, history and files found, each page holding
// the result groups of its kind, and it keeps the recent searches. Every
// other search mode is embedded in a window or tab and shows all its groups
// on one page (SearchPage::EmbeddedPageKind); the mode decides which core
// search groups exist: 1 none, 2 the contacts and further contacts (1, 10),
// any other the contacts, a contact source and the directory (1, 6, 7).
//
// Where the provider switches on the core's search groups (configuration
// 223) and the people list of the left pane (187), the main window's search
// has a default group of its own (kind 2): it loads the people list once
// without a text, loads it again when the core reports a change while it
// shows that list, and its core query takes the text of every search run
// (the core's directory list follows that query).
//
// Each group shows its first rows (5 on the people and history pages, else
// 10) until its header expands it, and collapses again with the next text.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <memory>

class CoreAccount;
class CoreSearchGroupEntry;
class CoreSearchResultGroups;
class CoreSearchSource;
class QAbstractItemModel;
class RecentSearchesModel;
class SearchFoundRows;
class SearchGroup;
class SearchPage;
class SearchPagesModel;
class SearchResultsProxy;
class SelectionHandlerBase;

class SearchManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool showingResults READ isShowingResults NOTIFY showingResultsChanged)
    // Whether the text reads as an e-mail address (a chat can be started
    // with it).
    Q_PROPERTY(bool isValidEmailId READ isValidEmailId NOTIFY searchTextChanged)
    Q_PROPERTY(bool searching READ isSearching NOTIFY searchingChanged)
    Q_PROPERTY(int pageIndex READ pageIndex WRITE setPageIndex NOTIFY pageIndexChanged)
    // The page kind of the shown page (-1 when the index names no page).
    Q_PROPERTY(int pageKind READ shownPageKind NOTIFY pageIndexChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QObject *pagesModel READ pagesModel CONSTANT)
    Q_PROPERTY(QObject *model READ modelObject NOTIFY modelChanged)
    Q_PROPERTY(QObject *selectionHandler READ selectionHandlerObject NOTIFY selectionHandlerChanged)
    // The last searches of the main window's search, newest first; null in
    // an embedded search or without an account.
    Q_PROPERTY(QObject *recentSearches READ recentSearchesObject CONSTANT)
    // A sentence the search shows above its results about what became of
    // the last result opened (say, its conversation is gone); empty when
    // there is none. Another text or a closed search clears it.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)

public:
    // The main window's search with several pages and recent searches.
    static constexpr int FullSearchMode = 0;
    // Embedded searches: without core search groups; with the contacts and
    // further contacts; with the contacts, a contact source and the
    // directory.
    static constexpr int EmbeddedSearchMode = 1;
    static constexpr int ExecutivesSearchMode = 2;
    static constexpr int ContactsSearchMode = 4;

    // The role that carries the row objects of a contacts page and of a
    // history page (the kinds pagesOfKind takes).
    static constexpr int ContactResultKind = 333;
    static constexpr int HistoryResultKind = 350;

    // Client-configuration ids: the core's search groups, and the manager's
    // own group (with the core's search groups on too).
    static constexpr int CoreSearchId = 223;
    static constexpr int DefaultGroupId = 187;
    // Rows a group shows until its header's "More": on the people and
    // history pages, and on the others.
    static constexpr int CollapsedPeopleRows = 5;
    static constexpr int CollapsedRows = 10;
    static int collapsedRowCount(int pageKind);
    // The history page's groups: the history's entries of one type
    // (TimelineEntry::EntryType) filtered by the text on a worker, and
    // whether the history lists voice mails at all.
    static SearchFoundRows *historyOfType(QAbstractItemModel *history, int entryType, QObject *parent);
    static bool listsVoiceMails(const QAbstractItemModel *history);
    static QString callsTitle();
    static QString voiceMailsTitle();

    // A search runs once the text has rested this long.
    static constexpr int TypingDelayMs = 1000;

    // The page kind that shows a group kind (CoreSearchSource::GroupKind),
    // or SearchPage::EmbeddedPageKind for a kind no page shows.
    static int pageKindOfGroup(int groupKind);
    // The page kind that lists what a left-pane view lists, or
    // SearchPage::EmbeddedPageKind.
    static int pageKindOfView(int view);
    // The core search group kinds of a search mode, in order.
    static QList<int> groupKindsOfMode(int searchMode);

    explicit SearchManager(int searchMode, QObject *parent = nullptr);
    // The search of a window over an account (null: no pages, no group), the
    // account's search source (null: no core groups, no default group), the
    // history list to search too (full mode only; may be null), the search
    // mode and the selection a creation tab searches for (may be null).
    SearchManager(CoreAccount *context, CoreSearchSource *searchSource, QAbstractItemModel *extraSource,
                  int searchMode, QObject *creationContext, QObject *parent = nullptr);
    ~SearchManager() override;

    int searchMode() const { return m_searchMode; }

    // Whether the search area is open; an embedded search starts open.
    bool isActive() const { return m_active; }
    void setActive(bool active);
    // An embedded search always shows its one page of results.
    bool isShowingResults() const { return m_showingResults; }
    bool isValidEmailId() const;
    bool isSearching() const;
    int pageIndex() const { return m_pageIndex; }
    void setPageIndex(int index);
    int shownPageKind() const;
    QString searchText() const { return m_searchText; }
    QString notice() const { return m_notice; }
    void setNotice(const QString &text);
    // Keeps the text and runs the search once it has rested TypingDelayMs.
    void setSearchText(const QString &text);
    QObject *pagesModel() const;
    SearchPagesModel *pages() const { return m_pagesModel.get(); }

    // The page of a SearchPagesModel::PageKind, or null.
    SearchPage *pageOfKind(int pageKind) const;
    // The selection handlers of the pages whose rows are of a result kind
    // (ContactResultKind, HistoryResultKind).
    QList<SelectionHandlerBase *> pagesOfKind(int resultKind) const;
    // The row objects the contacts page lists now, in its order (empty
    // without such a page).
    QList<QObject *> resultItemsOfKind2() const;
    // The shown page's selection handler while results show, else null.
    SelectionHandlerBase *selectionHandler() const;
    // While results show, the shown page's results; otherwise the default
    // model (the recent searches; null in an embedded search).
    QAbstractItemModel *model() const;
    // The manager's own group, or null.
    SearchGroup *defaultGroup() const { return m_defaultGroup; }
    // What the default group's query answers to the directory question, or
    // a null QVariant.
    QVariant defaultGroupCapability() const;
    // Keeps the left-pane view (a view id, 0 to 9) and, while the search is
    // open, shows the page of the results that view lists (the first page
    // when none does); false when no page lists them.
    Q_INVOKABLE bool selectPageForKind(int kind);
    int requestedKind() const { return m_requestedKind; }

    // The core search groups of every page, in page order.
    QList<SearchGroup *> groups() const;
    SearchGroup *groupOfKind(int kind) const;
    // The result groups of the people page (empty without one).
    QList<SearchGroup *> resultGroupsOfPageKind2() const;

    RecentSearchesModel *recentSearches() const { return m_recentSearches; }
    // The recent searches' header in the default model, or null.
    Q_INVOKABLE QObject *getRecentSearchesGroup() const;

    // The search field has the focus: the account's contacts and the
    // history are readied for the search in the turns before the first key
    // (also when the search opens).
    Q_INVOKABLE void prepareSearch();

    // How long typing rests before a search runs (tests shorten it).
    void setTypingDelay(int ms) { m_typingTimer.setInterval(ms); }
    // Whether a search waits for the typing to rest.
    bool isTypingPending() const { return m_typingTimer.isActive(); }

public slots:
    // Runs the search of the text now (the typing delay's end).
    void runSearch();
    // The core's state, or its service object (the account's contacts),
    // changed: the default group hears of it.
    void onCoreStateChanged();
    void onCoreServiceChanged();
    // Empties every page and the text; the full search shows its recent
    // searches again.
    void resetSearches();
    void clearSearches();

signals:
    // Declaration order matters: windows connect the first and the eighth by
    // index.
    void activeChanged(bool active);
    void showingResultsChanged(bool showingResults);
    void searchingChanged();
    void pageIndexChanged(int index);
    void searchTextChanged(const QString &text);
    void modelChanged();
    void selectionHandlerChanged();
    // The text of every search run, first thing in the run.
    void searchStarted(const QString &text);
    // The results of a run or a clearing are in place.
    void resultsChanged();
    // Empties the recent searches (the "Clear recent searches" link).
    void clearRecentSearches();
    void noticeChanged();

private:
    void buildPages(CoreAccount *context, CoreSearchSource *searchSource, QAbstractItemModel *extraSource,
                    QObject *creationContext);
    // The page of a kind (the single page in an embedded search), made with
    // makePage when there is none yet; null for the embedded kind in full
    // mode.
    template <typename MakePage>
    SearchPage *ensurePage(int pageKind, MakePage makePage);
    SearchPage *shownPage() const;
    QObject *modelObject() const;
    QObject *selectionHandlerObject() const;
    QObject *recentSearchesObject() const;
    void setShowingResults(bool showing);
    void connectShownPage(SearchPage *page);

    const int m_searchMode;
    int m_requestedKind = 9;
    bool m_active;
    bool m_showingResults;
    // Not a child: it runs only while the manager lives.
    QTimer m_typingTimer;
    QString m_searchText;
    QString m_notice;
    SearchGroup *m_defaultGroup = nullptr;
    QPointer<CoreSearchSource> m_searchSource;
    int m_pageIndex = 0;
    // Owned by the manager for its whole life.
    std::unique_ptr<SearchPagesModel> m_pagesModel;
    QList<SearchPage *> m_pages;
    QPointer<CoreSearchGroupEntry> m_recentSearchesGroup;
    RecentSearchesModel *m_recentSearches = nullptr;
    CoreSearchResultGroups *m_defaultModel = nullptr;
    QPointer<SearchPage> m_connectedPage;
};
