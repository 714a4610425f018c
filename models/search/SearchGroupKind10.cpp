/*
 * Supplies the kind, title and shortest search text of the further contacts group, and leaves
 * everything else to the base class.
 */
#include "models/search/SearchGroupKind10.h"

#include "commscore/search/CoreSearchSource.h"
#include "commscore/settings/CoreConfiguration.h"
#include "models/search/SearchGroupKinds11to13.h"

SearchGroupKind10::SearchGroupKind10(CoreAccount *context, CoreSearchSource *source,
                                   CoreConfiguration *configuration, CoreSearchResultGroups *groupsModel,
                                   QObject *parent)
    : SearchGroup(context, source, configuration, groupsModel, true, parent)
{
    // Taken from the constant of kinds 11 to 13, so changing it there moves this group's limit as
    // well.
    setMinimumSearchLength(SearchGroupKinds11to13::SharedMinimumSearchLength);
}

SearchGroupKind10::~SearchGroupKind10() = default;

int SearchGroupKind10::kind() const
{
    return CoreSearchSource::MoreContactsKind;
}

QString SearchGroupKind10::name() const
{
    return tr("Other contacts");
}
