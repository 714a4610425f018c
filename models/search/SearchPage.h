#pragma once

// One page of a search manager's results: its kind (a
// SearchPagesModel::PageKind, or EmbeddedPageKind for the single page of an
// embedded search), the kind of its rows (the role that carries a row's
// object: 333 contacts, 350 history entries), its result groups and the
// selection handler over what it shows. The page owns its results, their
// selection model, its handler and its result-groups model.
//
// A page may filter one list by the text (the account's contacts, the
// history) and may hold core search groups; a page with groups shows them
// (and the filtered list as its first group when it has both) in its
// result-groups model, else the filtered list. Only the text a page is
// given reaches its list and its groups: the search manager hands it to
// the shown page only.
//
// A page may also show filtered lists as groups of their own (the history
// page: the calls and the voice mails apart), each under a title that
// follows the language, collapsed in the full search until "More".
//
// The "All" page (SearchPagesModel::All) holds no groups of its own: it
// lists the groups of the pages added to it, one page after the other, and
// hands its text to each of them.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class CoreRowLimiter;
class CoreSearchGroupEntry;
class CoreSearchResultGroups;
class QAbstractItemModel;
class QItemSelectionModel;
class SearchAllResults;
class SearchFoundRows;
class SearchGroup;
class SearchResultsProxy;
class SelectionHandlerBase;

class SearchPage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int pageKind READ pageKind CONSTANT)
    Q_PROPERTY(QAbstractItemModel *model READ model NOTIFY modelChanged)
    Q_PROPERTY(QObject *selectionHandler READ selectionHandlerObject CONSTANT)
    // The page's name for its chip and the chip's hover text.
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY tooltipChanged)
    // Whether any group of the page, or a list it filters on a worker,
    // searches.
    Q_PROPERTY(bool searching READ isSearching NOTIFY searchingChanged)

public:
    // The single page of an embedded search.
    static constexpr int EmbeddedPageKind = 5;

    // Takes over results (may be null for a page of groups only);
    // makeHandler builds the handler over the shown rows and a selection
    // model made here, with the page as parent.
    template <typename MakeHandler>
    SearchPage(int pageKind, int resultKind, SearchResultsProxy *results, MakeHandler makeHandler,
               QObject *parent = nullptr);
    ~SearchPage() override;

    int pageKind() const { return m_pageKind; }
    int resultKind() const { return m_resultKind; }
    // What the page shows: its result-groups model when it holds groups,
    // else its filtered list.
    QAbstractItemModel *model() const;
    SearchResultsProxy *results() const { return m_results; }
    CoreSearchResultGroups *groupsModel() const { return m_groupsModel; }
    SelectionHandlerBase *selectionHandler() const { return m_selectionHandler; }

    QString searchText() const { return m_searchText; }
    // Hands the text to the filtered list and runs the groups: each is
    // stopped, a disabled one leaves the page, an enabled one shows and,
    // with a text, searches for it. An equal text changes nothing.
    void setSearchText(const QString &text);

    // Reads the texts of the lists the page filters ahead of its first
    // text, while the event loop turns.
    void prepareSearch();

    // Adds a group (made over groupsModel()) in the order added.
    void addGroup(SearchGroup *group);
    QList<SearchGroup *> groups() const { return m_groups; }
    SearchGroup *groupOfKind(int groupKind) const;
    // Shows a list filtered by the page's text as a group of its own
    // (taken over), collapsed to collapsedRows (0: all rows shown), under
    // the text that title gives now and after every language change.
    using TitleOf = QString (*)();
    CoreSearchGroupEntry *addListGroup(SearchFoundRows *list, int collapsedRows, TitleOf title);
    QList<SearchFoundRows *> listGroups() const;
    // The "All" page lists a page's groups after those added before.
    void addPageToAll(SearchPage *page);

    QString tooltip() const;
    static QString tooltipOf(int pageKind);
    bool isSearching() const;

signals:
    void searchTextChanged(const QString &text);
    void searchingChanged();
    void modelChanged();
    void tooltipChanged();

private:
    SearchPage(int pageKind, int resultKind, SearchResultsProxy *results, QObject *parent);
    QObject *selectionHandlerObject() const;
    void runGroups();
    // The texts that follow the language.
    void retranslate();

    const int m_pageKind;
    const int m_resultKind;
    QString m_searchText;
    SearchResultsProxy *m_results;
    CoreSearchResultGroups *m_groupsModel;
    QItemSelectionModel *m_selectionModel = nullptr;
    SelectionHandlerBase *m_selectionHandler = nullptr;
    QList<SearchGroup *> m_groups;
    struct ListGroup
    {
        SearchFoundRows *list;
        CoreRowLimiter *limiter;
        CoreSearchGroupEntry *entry;
        TitleOf title;
    };
    QList<ListGroup> m_listGroups;
    // The "All" page's results and the pages it lists.
    SearchAllResults *m_allResults = nullptr;
    QList<QPointer<SearchPage>> m_listedPages;
};

template <typename MakeHandler>
SearchPage::SearchPage(int pageKind, int resultKind, SearchResultsProxy *results, MakeHandler makeHandler,
                       QObject *parent)
    : SearchPage(pageKind, resultKind, results, parent)
{
    m_selectionHandler = makeHandler(model(), m_selectionModel, this);
}
