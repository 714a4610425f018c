#include "ui/sessions/manager/CommsSessionController.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/session/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/notifications/CommsNotification.h"
#include "ui/sessions/notifications/CommsNotificationController.h"
#include "ui/sessions/notifications/NotificationWindowTracker.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CoreResourceHandle.h"

CommsSessionController::CommsSessionController(CommunicationsWindowManager *manager)
    : QObject(manager)
    , m_manager(manager)
{
}

CommsSessionController::~CommsSessionController() = default;

void CommsSessionController::initialize(CoreAccount *coreContext, NotificationWindowTracker *tracker,
                                        CommsNotificationController *notifications)
{
    m_tracker = tracker;
    m_notifications = notifications;
    if (m_ringSound && m_coreContext == coreContext)
        return;
    m_coreContext = coreContext;
    delete m_ringSound;
    m_ringSound = new CoreResourceHandleRingTone(coreContext, this);
    // A ring goes on until it is stopped.
    m_ringSound->setRepeatValue(-1);
    CHECKED_CONNECT(this, &CommsSessionController::ringSoundRestoreRequested, m_ringSound,
                    &CoreResourceHandleRingTone::reloadPath);
}

void CommsSessionController::showCallNotification(CommsSessionUiData *uiData, bool mainWindowOnScreen)
{
    CommunicationSession *session = uiData ? uiData->session() : nullptr;
    Call *call = session ? session->call() : nullptr;
    if (!call || call->state() != Call::Ringing)
        return;
    // The ring setting (70) may have changed since the last call.
    if (m_ringSound && m_ringSound->isInactive())
        m_ringSound->reloadPath();
    const bool suppressed = m_notifications && m_notifications->notificationsSuppressed();
    CommsNotification *window = nullptr;
    if (!suppressed && !mainWindowOnScreen && m_tracker)
        window = m_tracker->showWindowFor(uiData, CommsNotification::CallNotification);
    if (window) {
        const QPointer<CommsSessionUiData> guardedUiData(uiData);
        const QPointer<CommsNotification> guardedWindow(window);
        // Answered here or elsewhere: the notification has done its work;
        // ended: there is nothing to answer any more.
        CHECKED_CONNECT(call, &Call::stateChanged, window, [guardedUiData, guardedWindow](int state) {
            if (state == Call::Ended) {
                if (guardedWindow)
                    guardedWindow->close();
            } else if (state == Call::Active && guardedUiData) {
                emit guardedUiData->callNotificationAccepted();
            }
        });
    }
    connectSessionUi(uiData);
    if (!m_ringSound || m_ringSound->isInactive())
        startRinging(call);
}

void CommsSessionController::connectSessionUi(CommsSessionUiData *uiData)
{
    CHECKED_CONNECT(uiData, &CommsSessionUiData::callNotificationAccepted, this,
                    &CommsSessionController::onCallNotificationAccepted, Qt::UniqueConnection);
    CHECKED_CONNECT(uiData, &CommsSessionUiData::callNotificationIgnored, this,
                    &CommsSessionController::stopRinging, Qt::UniqueConnection);
}

void CommsSessionController::startRinging(Call *call)
{
    if (!call || call->state() != Call::Ringing)
        return;
    if (m_ringingCall != call) {
        if (m_ringingCall)
            disconnect(m_ringingCall.data(), nullptr, this, nullptr);
        m_ringingCall = call;
        // Answered or ended: the ring stops.
        CHECKED_CONNECT(call, &Call::stateChanged, this, [this](int state) {
            if (state != Call::Ringing)
                stopRinging();
        });
    }
    if (m_ringSound)
        m_ringSound->start();
    else
        LOG(4) << "No ring sound: the call rings silently";
    emit ringingStarted();
}

void CommsSessionController::stopRinging()
{
    if (m_ringingCall)
        disconnect(m_ringingCall.data(), nullptr, this, nullptr);
    m_ringingCall = nullptr;
    if (m_ringSound)
        m_ringSound->stop();
    emit ringingStopped();
}

void CommsSessionController::onCallNotificationAccepted()
{
    auto *uiData = qobject_cast<CommsSessionUiData *>(sender());
    if (!uiData) {
        LOG(4) << "A call notification was accepted by something that is no session";
        return;
    }
    onSessionEvent(uiData->session());
}

void CommsSessionController::onSessionEvent(QObject *session)
{
    auto *communication = qobject_cast<CommunicationSession *>(session);
    if (!communication) {
        LOG(3) << "Session event for an object that is no communication session";
        stopRinging();
        return;
    }
    if (!m_manager || !m_manager->findSessionUiData(communication)) {
        LOG(3) << "Session event for a session the manager does not show";
        stopRinging();
        return;
    }
    m_manager->showSession(communication, true);
    if (m_tracker) {
        // The session is in front now: its chat or share notification has
        // nothing left to say.
        for (const int type : {int(CommsNotification::ChatNotification), int(CommsNotification::ShareNotification)}) {
            if (CommsNotification *window = m_tracker->findWindow(communication, type))
                window->close();
        }
    }
    stopRinging();
}
