/*
 * Builds an account together with its configuration, context, notifier and update service, and
 * guards changes of its presence. The parts are QObject children of the account, so they are
 * deleted with it.
 */
#include "CoreAccount.h"

#include "AccountContext.h"
#include "CoreConfiguration.h"
#include "CoreNotifier.h"
#include "CoreProcessState.h"
#include "CoreUpdateService.h"
#include "Log.h"
#include "PresenceState.h"

#include <QMetaEnum>

// The headless flag is copied from the process state once, so a later change there does not reach
// this account.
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
    , m_presenceState(PresenceState::Available)
    , m_headless(CoreProcessState::instance()->headlessAccounts)
{
}

CoreAccount::~CoreAccount() = default;

bool CoreAccount::setPresenceState(int state)
{
    // valueToKey() gives null for a number the enum does not define.
    if (!QMetaEnum::fromType<PresenceState::State>().valueToKey(state)) {
        LOG_CAT(4, "core") << "Presence state" << state << "is not a presence state";
        return false;
    }
    // An unchanged state counts as success but emits no signal.
    if (state == m_presenceState)
        return true;
    m_presenceState = state;
    emit presenceStateChanged();
    return true;
}
