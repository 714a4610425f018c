#include "ui/sessions/manager/CommsSessionController.h"

#include "commscore/session/CommunicationSession.h"
#include "platform/Log.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"

CommsSessionController::CommsSessionController(CommunicationsWindowManager *manager)
    : QObject(manager)
    , m_manager(manager)
{
}

CommsSessionController::~CommsSessionController() = default;

void CommsSessionController::onSessionEvent(QObject *session)
{
    auto *communication = qobject_cast<CommunicationSession *>(session);
    if (!communication) {
        LOG(3) << "Session event for an object that is no communication session";
        return;
    }
    if (!m_manager || !m_manager->findSessionUiData(communication)) {
        LOG(3) << "Session event for a session the manager does not show";
        return;
    }
    m_manager->showSession(communication, true);
}
