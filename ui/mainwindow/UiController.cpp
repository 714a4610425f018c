#include "UiController.h"

#include "CommunicationsWindowManager.h"
#include "CoreAccount.h"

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
