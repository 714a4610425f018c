/*
 * Serves three kinds of chat history results with one class, told apart by the kind given at
 * construction. Results go straight into the group's own items model, which is also its default
 * model, and the kind otherwise decides only the title.
 */
#include "models/search/SearchGroupKinds11to13.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/search/CoreSearchSource.h"
#include "models/search/SearchGroupItemsModel.h"
#include "platform/Log.h"

SearchGroupKinds11to13::SearchGroupKinds11to13(int kind, CoreAccount *context, CoreSearchSource *source,
                                               CoreConfiguration *configuration,
                                               CoreSearchResultGroups *groupsModel, QObject *parent)
    : SearchGroup(context, source, configuration, groupsModel, true, parent)
    , m_kind(kind)
    , m_items(new SearchGroupItemsModel(CoreHandle(context ? context->contextHandle() : nullptr),
                                        context ? context->conversationOpener() : nullptr, this))
{
    setMinimumSearchLength(SharedMinimumSearchLength);
}

SearchGroupKinds11to13::~SearchGroupKinds11to13() = default;

QString SearchGroupKinds11to13::nameOfKind(int kind)
{
    // Static, so that another group can borrow a title without an object of this class. The
    // translation is looked up on each call, so a title asked for after a language change is in
    // the new language.
    switch (kind) {
    case CoreSearchSource::SpacesKind:
        return tr("Spaces");
    case CoreSearchSource::MessagesKind:
        return tr("Messages");
    case CoreSearchSource::FilesKind:
        return tr("Files");
    default:
        LOG(4) << "No name for search group kind" << kind;
        return QString();
    }
}

QString SearchGroupKinds11to13::name() const
{
    return nameOfKind(m_kind);
}

void SearchGroupKinds11to13::clearResults()
{
    m_items->clear();
}

void SearchGroupKinds11to13::setResults(const CoreSearchResultList &results)
{
    m_items->setResults(results);
}

void SearchGroupKinds11to13::afterStop()
{
    // Goes through the same path as clearResults, so views are told of the removal.
    clearResults();
}

QAbstractItemModel *SearchGroupKinds11to13::defaultModel() const
{
    return m_items;
}
