/*
 * Raises requests to take up a session and keeps track of them. A request is a child of this
 * object and, when the parent is an account, is entered in that account's session registry before
 * sessionRequested announces it. The list holds weak pointers, so a request deleted elsewhere
 * drops out of requests().
 */
#include "commscore/session/CoreSessionEvents.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSessionEventPart.h"
#include "commscore/session/CoreSessionRegistry.h"
#include "commscore/session/CoreSessionRequest.h"
#include "platform/Log.h"

CoreSessionEvents::CoreSessionEvents(bool withParts, QObject *parent)
    : QObject(parent)
{
    // Queued connections need the pointer type registered under the name the signal uses.
    qRegisterMetaType<CoreSessionRequest *>("CoreSessionRequest*");
    if (withParts) {
        m_firstPart = new CoreSessionEventPart(this);
        m_secondPart = new CoreSessionEventPart(this);
    }
}

CoreSessionEvents::~CoreSessionEvents() = default;

CoreSessionRequest *CoreSessionEvents::requestSession(CommunicationSession *session, QObject *subject)
{
    auto *request = new CoreSessionRequest(session, this);
    m_requests.append(request);
    // The registry answers which session a request, or its subject, is about.
    if (auto *account = qobject_cast<CoreAccount *>(parent())) {
        account->sessionRegistry()->setSessionFor(request, session);
        // A subject that is itself a session is entered as its own session; other subjects, null
        // included, get no entry here.
        if (auto *subjectSession = qobject_cast<CommunicationSession *>(subject))
            account->sessionRegistry()->setSessionFor(subject, subjectSession);
    }
    // The list is not pruned, so this number also counts requests that are already deleted.
    LOG_CAT(2, "core") << "Session request" << m_requests.size() << "raised";
    emit sessionRequested(request, subject);
    return request;
}

QList<CoreSessionRequest *> CoreSessionEvents::requests() const
{
    QList<CoreSessionRequest *> alive;
    for (const QPointer<CoreSessionRequest> &request : m_requests) {
        if (request)
            alive.append(request.data());
    }
    return alive;
}
