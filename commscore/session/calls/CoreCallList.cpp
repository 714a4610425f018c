/*
 * Derives the account's calls from the manager's sessions on every query and caches nothing.
 * Session signals are all funnelled into changed(), which carries no detail, so receivers ask
 * calls() or hasCallInProgress() again.
 */
#include "commscore/session/calls/CoreCallList.h"

#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreCommunicationsManager.h"

CoreCallList::CoreCallList(CoreCommunicationsManager *manager, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
{
    if (!manager)
        return;
    // Sessions that exist already send no communicationAdded to this object, so they are hooked up
    // here.
    for (CommunicationSession *session : manager->communications())
        watch(session);
    connect(manager, &CoreCommunicationsManager::communicationAdded, this, [this](CommunicationSession *session) {
        watch(session);
        emit changed();
    });
    connect(manager, &CoreCommunicationsManager::communicationRemoved, this, &CoreCallList::changed);
    connect(manager, &CoreCommunicationsManager::communicationChanged, this, &CoreCallList::changed);
}

CoreCallList::~CoreCallList() = default;

void CoreCallList::watch(CommunicationSession *session)
{
    if (!session)
        return;
    // UniqueConnection lets watch() run twice for one session without changed() firing twice per
    // event.
    connect(session, &CommunicationSession::callChanged, this, &CoreCallList::changed, Qt::UniqueConnection);
    connect(session, &CommunicationSession::callStateChanged, this, &CoreCallList::changed, Qt::UniqueConnection);
}

QList<Call *> CoreCallList::calls() const
{
    QList<Call *> result;
    if (!m_manager)
        return result;
    for (const CommunicationSession *session : m_manager->communications()) {
        if (Call *call = session ? session->call() : nullptr)
            result << call;
    }
    return result;
}

bool CoreCallList::isInProgress(const Call *call)
{
    // Names the two states that do not count, so a state added to Call later counts as in progress
    // by default.
    return call && call->state() != Call::Idle && call->state() != Call::Ended;
}

bool CoreCallList::hasCallInProgress() const
{
    for (const Call *call : calls()) {
        if (isInProgress(call))
            return true;
    }
    return false;
}
