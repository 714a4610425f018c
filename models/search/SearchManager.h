#pragma once

// The object behind a search field: it keeps the text the user types, which
// page of results is shown and whether the search area is open, and hands
// the result container its pages. The main window's universal search runs
// in full mode (0); every other search field is embedded in a window or tab
// and shows all its results on one page.
//
// The main window's search (made over the account and its search source)
// has a contacts page and, with a history list, a history page. Typing runs
// the search at once while the search area is open.
//
// Where the provider switches on the core's search groups (configuration
// 223) and the people list of the left pane (187), the main window's search
// has a default group of its own (kind 2): it loads the people list once
// without a text, loads it again when the core reports a change while it
// shows that list, and its core query takes the text of every search run
// (the core's directory list follows that query).
//
// With the core's search groups on, the main window's search also lists its
// results in groups (resultGroups): the people the search source finds (the
// account's contacts, a contact source, the directory) and its messages,
// spaces and files. Each text runs a new search of every group; a group
// drops the answer to any text but the last. Each group shows its first
// rows (collapsedRowCount) until its header expands it, and collapses again
// with the next text.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <memory>

class CoreAccount;
class CoreSearchResultGroups;
class CoreSearchSource;
class QAbstractItemModel;
class RecentSearchesModel;
class SearchGroup;
class SearchPage;
class SearchPagesModel;
class SelectionHandlerBase;

class SearchManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool showingResults READ isShowingResults NOTIFY showingResultsChanged)
    Q_PROPERTY(int pageIndex READ pageIndex WRITE setPageIndex NOTIFY pageIndexChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QObject *pagesModel READ pagesModel CONSTANT)
    Q_PROPERTY(QObject *resultGroups READ resultGroupsObject CONSTANT)
    // The last searches of the main window's search, newest first; null in
    // an embedded search or without an account.
    Q_PROPERTY(QObject *recentSearches READ recentSearchesObject CONSTANT)

public:
    // The main window's search with several pages and recent searches.
    static constexpr int FullSearchMode = 0;

    // An embedded search.
    static constexpr int EmbeddedSearchMode = 1;

    // The role that carries the row objects of a contacts page and of a
    // history page (the kinds pagesOfKind takes).
    static constexpr int ContactResultKind = 333;
    static constexpr int HistoryResultKind = 350;

    // Client-configuration ids: the core's search groups, and the manager's
    // own group (with the core's search groups on too).
    static constexpr int CoreSearchId = 223;
    static constexpr int DefaultGroupId = 187;
    // Rows a group of the grouped results shows until its header's "More":
    // people, and messages, spaces and files.
    static constexpr int CollapsedPeopleRows = 5;
    static constexpr int CollapsedRows = 10;
    static int collapsedRowCount(int groupKind);

    explicit SearchManager(int searchMode, QObject *parent = nullptr);
    // The search of a window over an account (null: no pages, no group), the
    // account's search source (null: no default group), the history list to
    // search too (may be null), the embedded (simple) mode and the object
    // the search belongs to (kept, may be null).
    SearchManager(CoreAccount *context, CoreSearchSource *searchSource, QAbstractItemModel *historyModel,
                  bool simpleMode, QObject *owner, QObject *parent = nullptr);
    ~SearchManager() override;

    int searchMode() const { return m_searchMode; }

    // Whether the search area is open; an embedded search starts open.
    bool isActive() const { return m_active; }
    void setActive(bool active);
    // An embedded search always shows its one page of results.
    bool isShowingResults() const { return m_showingResults; }
    int pageIndex() const { return m_pageIndex; }
    void setPageIndex(int index);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    QObject *pagesModel() const;
    QObject *owner() const { return m_owner.data(); }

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
    // The shown page's results, or null.
    Q_INVOKABLE QAbstractItemModel *model() const;
    // The manager's own group, or null.
    SearchGroup *defaultGroup() const { return m_defaultGroup; }
    // What the default group's query answers to the directory question, or
    // a null QVariant.
    QVariant defaultGroupCapability() const;
    // Keeps the left-pane view (a view id, 0 to 9) and, while the search is
    // open, shows the page of the results that view lists; false when there
    // is no such page.
    Q_INVOKABLE bool selectPageForKind(int kind);
    int requestedKind() const { return m_requestedKind; }

    // The grouped results of the main window's search; null for another.
    CoreSearchResultGroups *resultGroups() const { return m_resultGroups; }
    // The groups of the grouped results, in the order they list, and the
    // first of a group kind (or null).
    QList<SearchGroup *> groups() const { return m_groups; }
    SearchGroup *groupOfKind(int kind) const;

    RecentSearchesModel *recentSearches() const { return m_recentSearches; }
    // A search text is kept among the recent searches once it has rested
    // this long, so that the texts typed on the way to it are not.
    static constexpr int RecentSearchDelayMs = 1000;

public slots:
    // The core's state, or its service object (the account's contacts),
    // changed: the default group hears of it.
    void onCoreStateChanged();
    void onCoreServiceChanged();

signals:
    // Declaration order matters: windows connect the first and the eighth by
    // index.
    void activeChanged(bool active);
    void showingResultsChanged(bool showingResults);
    void pageIndexChanged(int index);
    void searchTextChanged(const QString &text);
    void selectionHandlerChanged();
    void modelChanged();
    void resultsChanged();
    void searchRun(const QString &text);
    // Empties the recent searches (the "Clear recent searches" link).
    void clearRecentSearches();

private:
    void runSearch();
    QObject *resultGroupsObject() const;
    QObject *recentSearchesObject() const;
    void keepRecentSearch();
    void setShowingResults(bool showing);

    const int m_searchMode;
    bool m_active;
    bool m_showingResults;
    int m_pageIndex = 0;
    QString m_searchText;
    // Owned by the manager for its whole life.
    std::unique_ptr<SearchPagesModel> m_pagesModel;
    QPointer<QObject> m_owner;
    QList<SearchPage *> m_pages;
    SearchGroup *m_defaultGroup = nullptr;
    int m_requestedKind = -1;
    CoreSearchResultGroups *m_resultGroups = nullptr;
    QList<SearchGroup *> m_groups;
    RecentSearchesModel *m_recentSearches = nullptr;
    // Not a child: it runs only while the manager lives.
    QTimer m_recentSearchTimer;
};
