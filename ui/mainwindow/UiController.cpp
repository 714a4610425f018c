#include "UiController.h"

#include "CommunicationsWindowManager.h"
#include "CoreAccount.h"
#include "Log.h"

UiController::UiController(CoreAccount *coreContext, CoreHandle coreService,
                           CommunicationsWindowManager *communicationsWindowManager,
                           QObject *spareCoreObject)
    : QObject(nullptr)
    , m_coreContext(coreContext)
    , m_coreService(coreService)
    , m_spareCoreObject(spareCoreObject)
    , m_communicationsWindowManager(communicationsWindowManager)
{
}

UiController::~UiController()
{
    m_communicationsWindowManager.clear();
    m_coreService.release();
}

ActionStateBinder *UiController::actionStateBinder() const
{
    return m_actionStateBinder;
}

PresenceHelper *UiController::presenceHelper() const
{
    return m_presenceHelper;
}

CommunicationsWindowManager *UiController::communicationsWindowManager() const
{
    return m_communicationsWindowManager.data();
}

CoreAccount *UiController::coreContext() const
{
    return m_coreContext.data();
}

void UiController::forwardToPresenceHelper(bool alwaysOnTop)
{
    if (!m_presenceHelper) {
        LOG(1) << "No presence helper for the always-on-top choice" << alwaysOnTop;
        return;
    }
}

void UiController::askFirstRunQuestion()
{
    LOG(2) << "First start-up question requested; this client asks none";
}

void UiController::askSecondFirstRunQuestion()
{
    LOG(2) << "Second start-up question requested; this client asks none";
}
