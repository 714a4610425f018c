/*
 * Supplies the kind, title and shortest search text of the directory group, and leaves the rest to
 * the base class.
 */
#include "models/search/SearchGroupKind7.h"

#include "commscore/search/CoreSearchSource.h"
#include "commscore/settings/CoreConfiguration.h"
#include "models/search/SearchGroupKind1.h"

SearchGroupKind7::SearchGroupKind7(CoreAccount *context, CoreSearchSource *source,
                                   CoreConfiguration *configuration, CoreSearchResultGroups *groupsModel,
                                   QObject *parent)
    : SearchGroup(context, source, configuration, groupsModel, true, parent)
{
    // Reads the same configuration id as the contacts group, so one setting governs both; without
    // a configuration the minimum is 1.
    setMinimumSearchLength(configuration ? configuration->intValue(SearchGroupKind1::MinimumLengthId) : 1);
}

SearchGroupKind7::~SearchGroupKind7() = default;

int SearchGroupKind7::kind() const
{
    return CoreSearchSource::DirectoryKind;
}

QString SearchGroupKind7::name() const
{
    return tr("Directory");
}
