/*
 * Sets up the contacts group: its kind, its translated title and the shortest text it searches,
 * while the searching itself is left to the base class.
 */
#include "models/search/SearchGroupKind1.h"

#include "commscore/search/CoreSearchSource.h"
#include "commscore/settings/CoreConfiguration.h"

SearchGroupKind1::SearchGroupKind1(CoreAccount *context, CoreSearchSource *source,
                                   CoreConfiguration *configuration, CoreSearchResultGroups *groupsModel,
                                   bool initialLoad, QObject *parent)
    : SearchGroup(context, source, configuration, groupsModel, initialLoad, parent)
{
    // Without a configuration one character is enough to search.
    setMinimumSearchLength(configuration ? configuration->intValue(MinimumLengthId) : 1);
}

SearchGroupKind1::~SearchGroupKind1() = default;

int SearchGroupKind1::kind() const
{
    return CoreSearchSource::ContactsKind;
}

QString SearchGroupKind1::name() const
{
    return tr("Contacts");
}
