/*
 * Sorts its source's rows by a name role, ignoring letter case, and keeps a list of forwarded
 * changes.
 */
#include "commscore/presence/CoreBlfListModel.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/CoreContactsModel.h"

CoreBlfListModel::CoreBlfListModel(CoreAccount *context, int option, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_context(context)
    , m_option(option)
{
    setSortRole(CoreContactsModel::SortNameRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setDynamicSortFilter(true);
}

CoreBlfListModel::~CoreBlfListModel() = default;

void CoreBlfListModel::forwardChange(int change)
{
    // A repeated number is appended again and invalidates the order again.
    m_forwarded.append(change);
    invalidate();
}
