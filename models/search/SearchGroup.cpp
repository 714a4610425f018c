#include "models/search/SearchGroup.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/search/CoreSearchGroupEntry.h"
#include "commscore/search/CoreSearchOperation.h"
#include "commscore/search/CoreSearchQuery.h"
#include "commscore/search/CoreSearchResultGroups.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/settings/CoreConfiguration.h"
#include "models/search/SearchGroupKind9.h"
#include "models/search/SearchGroupKinds11to13.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QEvent>

SearchGroup::SearchGroup(CoreSearchQuery *query, QObject *parent)
    : QObject(parent)
    , m_query(query)
{
    if (!query)
        return;
    query->setParent(this);
    connect(query, &CoreSearchQuery::searchingChanged, this, &SearchGroup::searchingChanged);
}

SearchGroup::SearchGroup(CoreAccount *context, CoreSearchSource *source, CoreConfiguration *configuration,
                         CoreSearchResultGroups *groupsModel, bool initialLoad, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_source(source)
    , m_configuration(configuration)
    , m_groupsModel(groupsModel)
    , m_initialLoad(initialLoad)
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

SearchGroup::~SearchGroup()
{
    dropRunning();
    // The result-groups model must not keep rows that are going.
    if (m_groupsModel && m_entry)
        m_groupsModel->removeGroup(m_entry);
}

CoreSearchQuery *SearchGroup::coreQuery() const
{
    return m_query.data();
}

CoreSearchGroupEntry *SearchGroup::groupEntry() const
{
    return m_entry.data();
}

CoreAccount *SearchGroup::context() const
{
    return m_context.data();
}

CoreSearchSource *SearchGroup::source() const
{
    return m_source.data();
}

CoreConfiguration *SearchGroup::configuration() const
{
    return m_configuration.data();
}

bool SearchGroup::isSearching() const
{
    return m_searching || (m_query && m_query->isSearching());
}

bool SearchGroup::isReadyA() const
{
    return m_source && m_source->supportsKind(kind());
}

bool SearchGroup::isEnabled() const
{
    return m_source && m_source->isKindEnabled(kind());
}

bool SearchGroup::isReadyB() const
{
    return m_source && m_source->isKindReady(kind());
}

bool SearchGroup::isReadyC() const
{
    return m_source && m_source->isKindAnswering(kind());
}

bool SearchGroup::isSortedKind() const
{
    switch (kind()) {
    case CoreSearchSource::SpaceMessagesKind:
    case CoreSearchSource::SpacesKind:
    case CoreSearchSource::MessagesKind:
    case CoreSearchSource::FilesKind:
        // Answered newest first: the order is the answer's.
        return false;
    default:
        return true;
    }
}

QAbstractItemModel *SearchGroup::groupModel() const
{
    return defaultModel();
}

void SearchGroup::attachToPage()
{
    if (!m_groupsModel || !isReadyA() || !isReadyB())
        return;
    if (m_entry) {
        if (!m_groupsModel->contains(m_entry))
            m_groupsModel->insertGroup(m_entry, isSortedKind());
        return;
    }
    m_entry = m_groupsModel->addGroup(groupModel(), isSortedKind());
    if (!m_entry) {
        LOG(4) << "The result-groups model made no entry for group kind" << kind();
        return;
    }
    m_entry->setTitle(name());
    m_entry->setSearching(m_searching);
    CHECKED_CONNECT(this, &SearchGroup::searchingChanged, m_entry.data(), &CoreSearchGroupEntry::setSearching);
}

void SearchGroup::detachFromPage()
{
    if (!isAttached())
        return;
    // A group off the page has no use for the answer it waits for.
    stop();
    m_groupsModel->removeGroup(m_entry);
}

bool SearchGroup::isAttached() const
{
    return m_groupsModel && m_entry && m_groupsModel->contains(m_entry);
}

void SearchGroup::search(const QString &text)
{
    if (text.size() - text.count(QLatin1Char('*')) < m_minimumSearchLength) {
        stop();
        return;
    }
    if (m_groupsModel && !isAttached()) {
        stop();
        return;
    }
    if (!m_source) {
        stop();
        return;
    }
    QString query = text;
    if (!query.endsWith(QLatin1Char('*')))
        query.append(QLatin1Char('*'));
    LOG(1) << "Group kind" << kind() << "searches a text of" << text.size() << "characters";
    runQuery(CoreSearchRequest(query, -1, -1));
}

void SearchGroup::runQuery(const CoreSearchRequest &request)
{
    if (!isEnabled())
        return;
    // The search before is superseded: its answer must never arrive.
    dropRunning();
    m_running = m_source->startSearch(kind(), request);
    if (!m_running) {
        setSearching(false);
        return;
    }
    setSearching(true);
    CHECKED_CONNECT(m_running.data(), &CoreSearchOperation::results, this, &SearchGroup::onResults);
    CHECKED_CONNECT(m_running.data(), &CoreSearchOperation::finished, this, &SearchGroup::onFinished);
    CHECKED_CONNECT(m_running.data(), &CoreSearchOperation::failed, this, &SearchGroup::onFailed);
}

void SearchGroup::stop()
{
    dropRunning();
    setSearching(false);
    afterStop();
}

void SearchGroup::dropRunning()
{
    if (!m_running)
        return;
    disconnect(m_running.data(), nullptr, this, nullptr);
    if (m_source)
        m_source->cancelSearch(m_running);
    m_running = nullptr;
}

bool SearchGroup::isFromRunning() const
{
    const QObject *from = sender();
    if (!from || from == m_running.data())
        return true;
    LOG(2) << "An answer of a superseded search of group kind" << kind() << "is dropped";
    return false;
}

void SearchGroup::onResults(const CoreSearchResultList &results)
{
    if (!isFromRunning())
        return;
    setResults(results);
}

void SearchGroup::onFinished(const CoreSearchResultList &results)
{
    if (!isFromRunning())
        return;
    m_running = nullptr;
    setSearching(false);
    setResults(results);
    emit searchFinished();
}

void SearchGroup::onFailed(int errorType, const QString &message)
{
    if (!isFromRunning())
        return;
    LOG(3) << "A search of group kind" << kind() << "failed with error type" << errorType
           << "and a message of" << message.size() << "characters";
    m_running = nullptr;
    setSearching(false);
    clearResults();
}

void SearchGroup::setSearching(bool searching)
{
    if (searching == m_searching)
        return;
    m_searching = searching;
    emit searchingChanged(searching);
}

bool SearchGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange && m_entry)
        m_entry->setTitle(name());
    return QObject::eventFilter(watched, event);
}

SearchGroup *createSearchGroup(CoreAccount *context, CoreSearchSource *source, int kind,
                               CoreConfiguration *configuration, CoreSearchResultGroups *groupsModel,
                               QObject *parent)
{
    switch (kind) {
    case CoreSearchSource::SpaceMessagesKind:
        return new SearchGroupKind9(context, source, configuration, groupsModel, parent);
    case CoreSearchSource::SpacesKind:
    case CoreSearchSource::MessagesKind:
    case CoreSearchSource::FilesKind:
        return new SearchGroupKinds11to13(kind, context, source, configuration, groupsModel, parent);
    default:
        LOG(2) << "No search group of kind" << kind;
        return nullptr;
    }
}
