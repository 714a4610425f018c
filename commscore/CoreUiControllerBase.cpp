#include "commscore/CoreUiControllerBase.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/CoreHandlerState.h"

CoreUiControllerBase::CoreUiControllerBase(CoreAccount *coreContext, QObject *parent)
    : QObject(parent)
    , m_coreContext(coreContext)
{
    if (coreContext)
        m_handlerState = new CoreHandlerState(this);
}

CoreUiControllerBase::~CoreUiControllerBase() = default;

CoreAccount *CoreUiControllerBase::coreContext() const
{
    return m_coreContext.data();
}

QObject *CoreUiControllerBase::sessionHelperObject() const
{
    return m_coreContext.data();
}

CoreActionsProvider *CoreUiControllerBase::createActionsProvider(QObject *owner, bool callMenu,
                                                                 const QVariant &actionIds)
{
    return new CoreActionsProvider(owner, callMenu, actionIds);
}
