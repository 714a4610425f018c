/*
 * Ties the objects of the client's UI to one account. The helper objects are made once, in the
 * constructor, and only when there is an account; as children they go with the controller. The
 * account itself is not owned: it is held through a guarded pointer, so the getters turn null when
 * it is deleted. Providers and bindings are made on demand and belong to the owner passed in.
 */
#include "commscore/CoreUiControllerBase.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/actions/CoreCommandBinding.h"
#include "commscore/actions/CoreCompanion.h"
#include "commscore/CoreHandlerState.h"
#include "commscore/media/CoreDeviceWatcher.h"
#include "commscore/services/CoreService.h"

CoreUiControllerBase::CoreUiControllerBase(CoreAccount *coreContext, QObject *parent)
    : QObject(parent)
    , m_coreContext(coreContext)
{
    if (coreContext) {
        m_handlerState = new CoreHandlerState(this);
        m_companion = new CoreCompanion(this);
        m_deviceWatcher = new CoreDeviceWatcher(coreContext, this);
    }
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

CoreActionsProvider *CoreUiControllerBase::createActionsProviderOfKind(QObject *owner, int kind, int sourceId)
{
    // The virtual call lets an override supply the provider, which may then be null. Kind 1 asks
    // for a call menu; every other value is treated like 0.
    CoreActionsProvider *provider = createActionsProvider(owner, kind == 1, QVariant());
    if (!provider)
        return nullptr;
    provider->setSourceId(sourceId);
    CoreAccount *account = coreContext();
    // Without an account or its service the provider is still returned, just with no contact
    // service set.
    if (CoreService *service = account ? account->coreService() : nullptr)
        provider->setContactService(service->contacts());
    return provider;
}

CoreCommandBinding *CoreUiControllerBase::createCommandBinding(QObject *owner, int mode, int flags)
{
    auto *binding = new CoreCommandBinding(owner, mode, flags);
    // The target is looked up once, at creation; a binding made without an account gets null.
    binding->setCommandTarget(commandTarget());
    return binding;
}

QObject *CoreUiControllerBase::commandTarget() const
{
    return m_coreContext.data();
}
