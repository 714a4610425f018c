#pragma once

// One group of results of a search: it runs one kind of core search (its
// group kind) for the text of a search, keeps whether the search runs
// (searchingChanged reports each change) and turns the answers into rows.
// A group of a page registers with the page's result-groups model, which
// shows a header row for it followed by its rows.
//
// Only the newest search of a group is ever heard: starting a search
// disconnects and cancels the one before, and an answer from any other
// operation than the running one is dropped, so that an older search's
// results never replace a newer one's. A text shorter than the minimum
// search length stops the group and empties it.
//
// The main window's search manager also makes a group over a core query of
// the account's search source (the directory): that group only reports
// whether the query runs.

#include "commscore/search/CoreSearchRequest.h"
#include "commscore/search/CoreSearchResult.h"

#include <QObject>
#include <QPointer>

class CoreAccount;
class CoreConfiguration;
class CoreSearchGroupEntry;
class CoreSearchOperation;
class CoreSearchQuery;
class CoreSearchResultGroups;
class CoreSearchSource;
class QAbstractItemModel;

class SearchGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool searching READ isSearching NOTIFY searchingChanged)
    Q_PROPERTY(int minimumSearchLength READ minimumSearchLength CONSTANT)

public:
    // The group owns the query from here on.
    explicit SearchGroup(CoreSearchQuery *query, QObject *parent = nullptr);
    // A group over the search source's searches; groupsModel: the page's
    // result-groups model (may be null); initialLoad: the group may load
    // once without a text.
    SearchGroup(CoreAccount *context, CoreSearchSource *source, CoreConfiguration *configuration,
                CoreSearchResultGroups *groupsModel, bool initialLoad, QObject *parent = nullptr);
    ~SearchGroup() override;

    CoreSearchQuery *coreQuery() const;
    bool isSearching() const;

    int minimumSearchLength() const { return m_minimumSearchLength; }
    void setMinimumSearchLength(int length) { m_minimumSearchLength = length; }

    // Registers with the page's result-groups model (again, after
    // detachFromPage), or takes the group out of it.
    void attachToPage();
    void detachFromPage();
    bool isAttached() const;
    CoreSearchGroupEntry *groupEntry() const;

    // Searches for text (as a prefix) or stops the group when the text is
    // too short or the group cannot search.
    void search(const QString &text);
    void runQuery(const CoreSearchRequest &request);
    void stop();
    // The rows the page shows.
    QAbstractItemModel *groupModel() const;

    // The search source's four questions for the group's kind.
    virtual bool isReadyA() const;
    virtual bool isEnabled() const;
    virtual bool isReadyB() const;
    virtual bool isReadyC() const;
    virtual int kind() const { return -1; }
    virtual QString name() const { return QString(); }
    virtual void clearResults() {}
    virtual void setResults(const CoreSearchResultList &results) { Q_UNUSED(results) }
    virtual void afterStop() {}
    virtual QAbstractItemModel *defaultModel() const { return nullptr; }

    // Whether the page shows the group's rows sorted.
    bool isSortedKind() const;

signals:
    void searchingChanged(bool searching);
    void searchFinished();

public slots:
    virtual void onResults(const CoreSearchResultList &results);
    virtual void onFinished(const CoreSearchResultList &results);
    virtual void onFailed(int errorType, const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    CoreAccount *context() const;
    CoreSearchSource *source() const;
    CoreConfiguration *configuration() const;

private:
    void setSearching(bool searching);
    // Disconnects the running operation and cancels it.
    void dropRunning();
    // Whether an answer comes from the running operation (or from no
    // operation: a direct call).
    bool isFromRunning() const;

    QPointer<CoreAccount> m_context;
    QPointer<CoreSearchSource> m_source;
    QPointer<CoreConfiguration> m_configuration;
    QPointer<CoreSearchOperation> m_running;
    QPointer<CoreSearchQuery> m_query;
    QPointer<CoreSearchResultGroups> m_groupsModel;
    QPointer<CoreSearchGroupEntry> m_entry;
    int m_minimumSearchLength = 1;
    bool m_initialLoad = false;
    bool m_searching = false;
};

// A new group of a group kind (see CoreSearchSource::GroupKind) over the
// account's search source, or null for a kind without a group here.
SearchGroup *createSearchGroup(CoreAccount *context, CoreSearchSource *source, int kind,
                               CoreConfiguration *configuration, CoreSearchResultGroups *groupsModel,
                               QObject *parent = nullptr);
