/*
 * Hands out the account, the window manager and the account object it was given, without owning
 * them: weak pointers make each getter return null once its object is destroyed, so callers must
 * check the result on every use and not keep it.
 */
#include "CommsSessionUiHelper.h"

#include "CommunicationsWindowManager.h"
#include "CoreAccount.h"

CommsSessionUiHelper::CommsSessionUiHelper(CoreAccount *coreContext, CommunicationsWindowManager *manager,
                                           QObject *accountObject, QObject *parent)
    : QObject(parent)
    , m_coreContext(coreContext)
    , m_manager(manager)
    , m_accountObject(accountObject)
{
}

CommsSessionUiHelper::~CommsSessionUiHelper() = default;

CoreAccount *CommsSessionUiHelper::coreContext() const
{
    return m_coreContext.data();
}

CommunicationsWindowManager *CommsSessionUiHelper::communicationsWindowManager() const
{
    return m_manager.data();
}
