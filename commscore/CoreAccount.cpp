#include "CoreAccount.h"

#include "AccountContext.h"
#include "CoreConfiguration.h"
#include "CoreNotifier.h"
#include "CoreUpdateService.h"

CoreAccount::CoreAccount(const QString &userName, const QString &displayName,
                         const QHash<int, QVariant> &configurationValues,
                         const QHash<int, QVariant> &contextValues, QObject *parent)
    : QObject(parent)
    , m_userName(userName)
    , m_displayName(displayName)
    , m_configuration(new CoreConfiguration(configurationValues, this))
    , m_context(new AccountContext(userName, contextValues, this))
    , m_notifier(new CoreNotifier(this))
    , m_updateService(new CoreUpdateService(this))
{
}

CoreAccount::~CoreAccount() = default;
