/*
 * Turns the session control's start, end and state signals into the manager's own and, after each,
 * works out again which session alerts. The list is read from the session control at every call,
 * so the alerting id is the one result kept here. Sessions found at construction are watched
 * without communicationAdded; a later one is announced before the alert is worked out.
 */
#include "commscore/session/CoreCommunicationsManager.h"

#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"

CoreCommunicationsManager::CoreCommunicationsManager(CoreSessionControl *sessionControl,
                                                     QObject *parent)
    : QObject(parent)
    , m_sessionControl(sessionControl)
{
    if (!sessionControl)
        return;
    for (CommunicationSession *session : sessionControl->sessions())
        watch(session);
    connect(sessionControl, &CoreSessionControl::sessionStarted, this, [this](CommunicationSession *session) {
        watch(session);
        emit communicationAdded(session);
        updateAlerting();
    });
    connect(sessionControl, &CoreSessionControl::sessionEnded, this,
            &CoreCommunicationsManager::onSessionEnded);
    // Signals emitted from here reach no outside listener yet, so a new owner reads
    // alertingSessionId() for the starting value.
    updateAlerting();
}

CoreCommunicationsManager::~CoreCommunicationsManager() = default;

QList<CommunicationSession *> CoreCommunicationsManager::communications() const
{
    return m_sessionControl ? m_sessionControl->sessions() : QList<CommunicationSession *>();
}

bool CoreCommunicationsManager::isAlerting(const CommunicationSession *session)
{
    if (!session || session->state() != CommunicationSession::Ringing)
        return false;
    const Call *call = session->call();
    // A ringing session without a call alerts; with one, the call itself must be in Ringing too.
    return !call || call->state() == Call::Ringing;
}

bool CoreCommunicationsManager::hasAlertingCommunication() const
{
    const QList<CommunicationSession *> sessions = communications();
    for (const CommunicationSession *session : sessions) {
        if (isAlerting(session))
            return true;
    }
    return false;
}

void CoreCommunicationsManager::watch(CommunicationSession *session)
{
    // UniqueConnection keeps a session watched twice from reporting each state change twice.
    if (session)
        connect(session, &CommunicationSession::stateChanged, this,
                &CoreCommunicationsManager::onSessionStateChanged, Qt::UniqueConnection);
}

void CoreCommunicationsManager::onSessionStateChanged()
{
    // sender() is set only while a signal runs this slot, so it can't be called directly.
    auto *session = qobject_cast<CommunicationSession *>(sender());
    if (!session || !communications().contains(session))
        return;
    emit communicationChanged(session);
    updateAlerting();
}

void CoreCommunicationsManager::onSessionEnded(CommunicationSession *session)
{
    // Disconnected before the removal is announced, so listeners hear no state change of the
    // session after it.
    if (session)
        disconnect(session, nullptr, this, nullptr);
    emit communicationRemoved(session);
    updateAlerting();
}

void CoreCommunicationsManager::updateAlerting()
{
    const QList<CommunicationSession *> sessions = communications();
    // The alerting session keeps its place while it still rings.
    for (CommunicationSession *session : sessions) {
        if (session->state() == CommunicationSession::Ringing
            && QString::number(session->sessionId()) == m_alertingSessionId)
            return;
    }
    // Reached only when the current session no longer rings. With 4 and 7 ringing and 7 alerting,
    // 7 stays; once 7 stops, 4 takes over.
    for (CommunicationSession *session : sessions) {
        if (session->state() == CommunicationSession::Ringing) {
            m_alertingSessionId = QString::number(session->sessionId());
            emit alertingSessionChanged(m_alertingSessionId);
            return;
        }
    }
    if (m_alertingSessionId.isEmpty())
        return;
    // Cleared before the signal, so a listener that reads the id gets an empty one.
    m_alertingSessionId.clear();
    emit noMoreAlerting();
}
