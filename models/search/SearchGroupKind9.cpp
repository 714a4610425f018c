/*
 * Shows messages found in spaces by handing the group's results to a SearchGroupItemsModel of its
 * own. That model is also what defaultModel returns, so filling or clearing it is all the group
 * does to change its rows.
 */
#include "models/search/SearchGroupKind9.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/CoreVariant.h"
#include "commscore/search/CoreSearchSource.h"
#include "models/search/SearchGroupItemsModel.h"
#include "models/search/SearchGroupKinds11to13.h"

SearchGroupKind9::SearchGroupKind9(CoreAccount *context, CoreSearchSource *source,
                                   CoreConfiguration *configuration, CoreSearchResultGroups *groupsModel,
                                   QObject *parent)
    : SearchGroup(context, source, configuration, groupsModel, true, parent)
    , m_items(new SearchGroupItemsModel(CoreHandle(context ? context->contextHandle() : nullptr),
                                        context ? context->conversationOpener() : nullptr, this))
{
    setMinimumSearchLength(3);
}

SearchGroupKind9::~SearchGroupKind9() = default;

int SearchGroupKind9::kind() const
{
    return CoreSearchSource::SpaceMessagesKind;
}

QString SearchGroupKind9::name() const
{
    // Outside this variant the group bears the title of the messages group, fetched from the
    // shared table so that the two cannot drift apart.
    if (CoreVariant::isConferaVariant())
        return tr("Messages in spaces");
    return SearchGroupKinds11to13::nameOfKind(CoreSearchSource::MessagesKind);
}

void SearchGroupKind9::clearResults()
{
    m_items->clear();
}

void SearchGroupKind9::setResults(const CoreSearchResultList &results)
{
    m_items->setResults(results);
}

void SearchGroupKind9::afterStop()
{
    // Stopping empties the rows, so results of the last search do not stay in view.
    clearResults();
}

QAbstractItemModel *SearchGroupKind9::defaultModel() const
{
    return m_items;
}
