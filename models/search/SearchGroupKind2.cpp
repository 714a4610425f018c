/*
 * Extends the contacts group with a list loaded by an empty request, and limits presence for long
 * answers. Both result slots store the total count before the base class handles the results,
 * because addResult decides by that count.
 */
#include "models/search/SearchGroupKind2.h"

#include "commscore/search/CoreSearchQuery.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/settings/CoreConfiguration.h"

SearchGroupKind2::SearchGroupKind2(CoreAccount *context, CoreSearchSource *source,
                                   CoreConfiguration *configuration, CoreSearchResultGroups *groupsModel,
                                   QObject *parent)
    : SearchGroupKind1(context, source, configuration, groupsModel, true, parent)
    , m_largeListThreshold(configuration ? configuration->intValue(LargeListThresholdId) : 0)
{
    // Runs after the base constructor has set the configured minimum and replaces it, so an empty
    // text is allowed.
    setMinimumSearchLength(0);
}

SearchGroupKind2::~SearchGroupKind2() = default;

int SearchGroupKind2::kind() const
{
    return CoreSearchSource::DefaultContactsKind;
}

void SearchGroupKind2::startInitialLoad()
{
    // Tried once, also when the group could not search then.
    if (takeInitialLoad())
        runQuery(CoreSearchRequest());
}

void SearchGroupKind2::coreStateChanged()
{
    reloadShownLoad();
}

void SearchGroupKind2::coreServiceChanged()
{
    reloadShownLoad();
}

void SearchGroupKind2::reloadShownLoad()
{
    // Reloads only while the list without a text is in view, so a state change does not replace
    // the results of a typed search.
    if (showsLoad())
        runQuery(CoreSearchRequest());
}

void SearchGroupKind2::takeResultCount()
{
    // Without a source the previous count stays.
    if (source())
        m_resultCount = source()->resultCount(kind());
}

void SearchGroupKind2::onResults(const CoreSearchResultList &results)
{
    takeResultCount();
    SearchGroupKind1::onResults(results);
}

void SearchGroupKind2::onFinished(const CoreSearchResultList &results)
{
    takeResultCount();
    SearchGroupKind1::onFinished(results);
}

Contact *SearchGroupKind2::addResult(const CoreDirectoryResult *result)
{
    Contact *contact = SearchGroupKind1::addResult(result);
    // Following the presence of every person of a long answer costs more
    // than it shows.
    if (contact && m_resultCount > LargeListCount
        && (m_largeListThreshold > LargeListCount || m_largeListThreshold == 0) && coreQuery())
        coreQuery()->setPresenceWatched(contact, false);
    return contact;
}
