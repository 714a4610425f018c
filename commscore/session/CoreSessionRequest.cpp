/*
 * Takes one request from a running timer to a single end. An answer, the timeout, the session's
 * destruction and its Ended state all lead to end(), where m_ended lets the first one win, so the
 * timer stops and ended is emitted once.
 */
#include "commscore/session/CoreSessionRequest.h"

#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "platform/Log.h"

#include <QTimer>

CoreSessionRequest::CoreSessionRequest(CommunicationSession *session, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_timeout(new QTimer(this))
{
    m_timeout->setSingleShot(true);
    m_timeout->setInterval(DefaultTimeoutMs);
    connect(m_timeout, &QTimer::timeout, this, &CoreSessionRequest::timeOut);
    m_timeout->start();
    if (session) {
        // The session going, or its call ending, leaves nothing to take up.
        connect(session, &QObject::destroyed, this, &CoreSessionRequest::end);
        connect(session, &CommunicationSession::stateChanged, this, [this](int state) {
            if (state == CommunicationSession::Ended)
                end();
        });
    }
}

CoreSessionRequest::~CoreSessionRequest() = default;

CommunicationSession *CoreSessionRequest::session() const
{
    return m_session.data();
}

void CoreSessionRequest::setTimeoutMs(int ms)
{
    m_timeout->start(ms);
}

void CoreSessionRequest::timeOut()
{
    if (m_ended)
        return;
    LOG_CAT(2, "core") << "A session request was not answered in time";
    emit timedOut();
    // The request ends before the session is closed, so an Ended state that follows from closing
    // finds m_ended set and does nothing more. m_session is tested only afterwards, because a slot
    // may have destroyed the session.
    end();
    // The caller gives up.
    if (m_session)
        m_session->close();
}

void CoreSessionRequest::accept()
{
    if (m_ended) {
        LOG_CAT(3, "core") << "A session request that has ended cannot be accepted";
        return;
    }
    ++m_acceptCount;
    // Only an Active call is put on hold, and this happens before the new call is taken up.
    if (m_heldOnAccept && m_heldOnAccept->call() && m_heldOnAccept->call()->state() == Call::Active)
        m_heldOnAccept->call()->setState(Call::OnHold);
    // Taken up like an answered call: the call and its session connect.
    CoreSessionControl *control = CoreSessionControl::signedIn();
    // The control gets the first try; the call is set Active directly only when there is no
    // signed-in control or answerCall returns false.
    if (m_session && m_session->call() && !(control && control->answerCall(m_session->sessionId())))
        m_session->call()->setState(Call::Active);
    end();
}

void CoreSessionRequest::reject()
{
    if (m_ended) {
        LOG_CAT(3, "core") << "A session request that has ended cannot be rejected";
        return;
    }
    ++m_rejectCount;
    end();
    if (m_session)
        m_session->close();
}

void CoreSessionRequest::end()
{
    if (m_ended)
        return;
    m_ended = true;
    m_timeout->stop();
    emit ended();
}
