/*
 * Supplies the kind, title and one-character minimum of the address book group, and adds logging
 * to the base class's handling of failures.
 */
#include "models/search/SearchGroupKind6.h"

#include "commscore/search/CoreSearchSource.h"
#include "commscore/settings/CoreConfiguration.h"
#include "platform/Log.h"

SearchGroupKind6::SearchGroupKind6(CoreAccount *context, CoreSearchSource *source,
                                   CoreConfiguration *configuration, CoreSearchResultGroups *groupsModel,
                                   QObject *parent)
    : SearchGroup(context, source, configuration, groupsModel, true, parent)
{
    setMinimumSearchLength(1);
}

SearchGroupKind6::~SearchGroupKind6() = default;

int SearchGroupKind6::kind() const
{
    return CoreSearchSource::SourceContactsKind;
}

QString SearchGroupKind6::name() const
{
    return tr("Address book");
}

void SearchGroupKind6::onFailed(int errorType, const QString &message)
{
    // The base class handles the failure first; what follows only writes to the log and changes no
    // state of the group.
    SearchGroup::onFailed(errorType, message);
    // The source's own message may quote what was searched: only its
    // length is logged.
    switch (errorType) {
    case 1:
        LOG(4) << "The contact source could not be reached";
        break;
    case 2:
        LOG(4) << "The contact source refused the search";
        break;
    default:
        // Only type 3 with a message logs a length: a message of 40 characters is logged as the
        // number 40. Type 3 with an empty message and all types not listed above get the general
        // line.
        if (errorType == 3 && !message.isEmpty())
            LOG(4) << "The contact source failed with a message of" << message.size() << "characters";
        else
            LOG(4) << "The contact source failed";
        break;
    }
}
