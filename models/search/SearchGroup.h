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
// A contact group (kinds 1, 2, 6, 7 and 10) turns each directory result
// into a contact of its core query, whose list is the group's rows: results
// without every required field are dropped, a result whose key another
// contact of the answer has is dropped, and the contacts that its duplicate
// source also found leave it once both finished. setupModels puts the rows
// behind a sort proxy (unless the kind keeps the answer's order) and, for a
// page that shows few rows at first, a row limiter that collapses again
// whenever a new search starts. A stopped contact group shows no rows.

#include "commscore/search/CoreSearchQuery.h"
#include "commscore/search/CoreSearchRequest.h"
#include "commscore/search/CoreSearchResult.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <utility>

class Contact;
class CoreAccount;
class CoreConfiguration;
class CoreDirectoryResult;
class CoreSearchGroupEntry;
class CoreSearchOperation;
class CoreSearchResultGroups;
class CoreSearchSource;
class QAbstractItemModel;

class SearchGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool searching READ isSearching NOTIFY searchingChanged)
    Q_PROPERTY(int minimumSearchLength READ minimumSearchLength CONSTANT)

public:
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
    // The rows the page shows: the model setupModels made, else
    // defaultModel.
    QAbstractItemModel *groupModel() const;
    // Builds the group's model once: sorted unless the kind keeps the
    // answer's order, and at most rowLimit rows until expanded when limited.
    void setupModels(CoreAccount *context, bool limited, int rowLimit);
    // The contacts that source finds leave this group (see removeDuplicates).
    void setDuplicateSource(SearchGroup *source);
    SearchGroup *duplicateSource() const { return m_duplicateSource.data(); }
    // Field ids (CoreSearchQuery::ResultField) a result needs, each with a
    // non-empty text, to become a contact.
    void setRequiredFields(const QList<int> &fields);
    QList<int> requiredFields() const { return m_requiredFields; }
    // What the core query answers to its directory question, or 0.
    int capability() const;

    // The search source's four questions for the group's kind.
    virtual bool isReadyA() const;
    virtual bool isEnabled() const;
    virtual bool isReadyB() const;
    virtual bool isReadyC() const;
    // Called once by the owner right after it made the group.
    virtual void startInitialLoad() {}
    // The owner reports that the core's state, or its service object (the
    // account's contacts), changed. A group shows a text's results, which
    // the next search renews: nothing to do here.
    virtual void coreStateChanged() {}
    virtual void coreServiceChanged() {}
    virtual int kind() const { return -1; }
    virtual QString name() const { return QString(); }
    virtual void clearResults();
    // Makes a contact of a result, or null when the result is dropped.
    virtual Contact *addResult(const CoreDirectoryResult *result);
    virtual void setResults(const CoreSearchResultList &results);
    virtual void afterStop();
    virtual QAbstractItemModel *defaultModel() const;

    // Whether the page shows the group's rows sorted.
    bool isSortedKind() const;

signals:
    void searchingChanged(bool searching);
    void contactCreated(Contact *contact);
    void searchFinished();

public slots:
    virtual void onResults(const CoreSearchResultList &results);
    virtual void onFinished(const CoreSearchResultList &results);
    virtual void onFailed(int errorType, const QString &message);
    // Removes the contacts whose key the duplicate source also holds; not
    // while either group searches.
    void removeDuplicates();

protected:
    // The constructor's initial-load flag, until takeInitialLoad clears it.
    bool takeInitialLoad() { return std::exchange(m_initialLoad, false); }
    CoreAccount *context() const;
    // Whether the rows are those of a search without a text (a load), and
    // the group was not stopped since.
    bool showsLoad() const { return m_showsLoad; }
    CoreSearchSource *source() const;
    CoreConfiguration *configuration() const;

private:
    void setSearching(bool searching);
    // Disconnects the running operation and cancels it.
    void dropRunning();
    // Whether an answer comes from the running operation (or from no
    // operation: a direct call).
    bool isFromRunning() const;
    // Whether the group's results are contacts.
    bool isContactKind() const;
    // Shows an answer of an operation. An operation hands its answer out
    // growing, a page at a time: while the rows show the answer before,
    // only the results past it become rows, instead of every row again
    // for every page.
    void takeAnswer(const CoreSearchResultList &results, CoreSearchOperation *operation);
    void appendResults(const CoreSearchResultList &results, int first);
    // The fields of a result in this group, each once (the last text given
    // for a field holds).
    CoreSearchQuery::FieldTexts fieldTexts(const CoreDirectoryResult *result) const;

    QPointer<CoreAccount> m_context;
    QPointer<CoreSearchSource> m_source;
    QPointer<CoreConfiguration> m_configuration;
    QPointer<CoreSearchOperation> m_running;
    // The operation whose answer the rows show, and that answer (none
    // after any other change of the rows).
    QPointer<CoreSearchOperation> m_answerFrom;
    CoreSearchResultList m_answered;
    QPointer<CoreSearchQuery> m_query;
    QPointer<CoreSearchResultGroups> m_groupsModel;
    QPointer<CoreSearchGroupEntry> m_entry;
    QPointer<SearchGroup> m_duplicateSource;
    QAbstractItemModel *m_groupModel = nullptr;
    QList<int> m_requiredFields;
    int m_minimumSearchLength = 1;
    bool m_initialLoad = false;
    bool m_searching = false;
    bool m_showsLoad = false;
};

// A new group of a group kind (see CoreSearchSource::GroupKind) over the
// account's search source, or null for a kind without a group here.
SearchGroup *createSearchGroup(CoreAccount *context, CoreSearchSource *source, int kind,
                               CoreConfiguration *configuration, CoreSearchResultGroups *groupsModel,
                               QObject *parent = nullptr);
