#include "CoreSortProxy.h"

#include "CoreAccount.h"

CoreSortProxy::CoreSortProxy(CoreAccount *context, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_context(context)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(true);
    setDynamicSortFilter(true);
}

CoreSortProxy::~CoreSortProxy() = default;

void CoreSortProxy::refresh()
{
    invalidate();
}
