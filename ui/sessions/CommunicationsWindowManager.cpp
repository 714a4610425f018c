#include "CommunicationsWindowManager.h"

#include "Log.h"

CommunicationsWindowManager::CommunicationsWindowManager(NotificationWindowTracker *notificationTracker,
                                                         CoreHandle coreInterface, QObject *startupState)
    : QObject(nullptr)
    , m_notificationTracker(notificationTracker)
    , m_coreInterface(coreInterface)
{
    Q_UNUSED(startupState)
}

CommunicationsWindowManager::~CommunicationsWindowManager()
{
    m_coreInterface.release();
}

bool CommunicationsWindowManager::initialize(CoreAccount *coreContext, UiController *uiController)
{
    m_coreContext = coreContext;
    m_uiController = uiController;
    if (!coreContext) {
        LOG(4) << "No signed-in account; communication sessions are not shown";
        return false;
    }
    return true;
}

QList<CommsSessionUiData *> CommunicationsWindowManager::allSessionUiData() const
{
    return {};
}
