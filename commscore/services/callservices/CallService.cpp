/*
 * Turns each setter call into a whole State that is sent as one request and settled by a timer. A
 * setter copies requestedState(), changes one field and calls send(), which has the manager judge
 * the request at once but hands the verdict to finish() only after the delay. finish() updates
 * m_state, stores a granted change with the manager and announces the result. m_pending counts the
 * requests under way; m_wanted holds the latest wish and equals m_state again once none is left.
 */
#include "commscore/services/callservices/CallService.h"

#include "commscore/services/callservices/CallServiceManager.h"
#include "platform/Log.h"

#include <QTimer>

bool CallService::State::operator==(const State &other) const
{
    return active == other.active && forwardNumber == other.forwardNumber
        && numberOfRings == other.numberOfRings && remoteOfficeNumber == other.remoteOfficeNumber;
}

CallService::CallService(int kind, const State &state, CallServiceManager *manager)
    : QObject(manager)
    , m_kind(kind)
    , m_state(state)
    , m_wanted(state)
    , m_manager(manager)
{
}

CallService::~CallService() = default;

bool CallService::isForwarding(int kind)
{
    return kind >= ForwardAlways && kind <= ForwardNoAnswer;
}

int CallService::lastError(ErrorDetail *detail) const
{
    if (detail)
        *detail = m_lastDetail;
    return m_lastError;
}

void CallService::setActive(bool active)
{
    // The change builds on requestedState(), not on m_state, so that quick changes add up:
    // setActive(true) followed by setForwardNumber("123") before the answer sends a State with
    // both.
    State wanted = requestedState();
    wanted.active = active;
    send(wanted, false);
}

void CallService::setForwardNumber(const QString &number)
{
    State wanted = requestedState();
    wanted.forwardNumber = number.trimmed();
    send(wanted, false);
}

void CallService::setNumberOfRings(int rings)
{
    State wanted = requestedState();
    wanted.numberOfRings = rings;
    send(wanted, false);
}

void CallService::setRemoteOfficeNumber(const QString &number)
{
    State wanted = requestedState();
    wanted.remoteOfficeNumber = number.trimmed();
    send(wanted, false);
}

void CallService::refresh()
{
    // Passing requestedState() keeps the wish of requests under way in m_wanted; finish() ignores
    // this State for a refresh.
    send(requestedState(), true);
}

void CallService::takeProviderState(const State &state)
{
    const State before = m_state;
    m_state = state;
    // While requests are under way m_wanted stays, so the next setter still builds on what they
    // asked for.
    if (!m_pending)
        m_wanted = state;
    announce(before, false);
}

void CallService::send(const State &wanted, bool refreshing)
{
    if (!m_manager) {
        LOG_CAT(4, "core") << "Call service" << m_kind << "has no provider; the request is dropped";
        return;
    }
    m_manager->noteRequest(m_kind, wanted, refreshing);
    m_wanted = wanted;
    ErrorDetail detail;
    // While the provider answers, a refresh skips judge(), so a held state that breaks its rules
    // can still be read. When it does not answer, judge() gives ErrorTimedOut for a refresh too.
    const int error = refreshing && m_manager->isAnswering() ? int(NoError)
                                                              : m_manager->judge(m_kind, wanted, &detail);
    const int delay = error == ErrorTimedOut ? m_manager->requestTimeoutMs() : m_manager->answerDelayMs();
    LOG_CAT(1, "core") << "Call service" << m_kind << (refreshing ? "refreshes" : "sends a request");
    // The count is raised before the signal, so isIdle() is already false in a slot; an
    // overlapping second request finds 1 here and emits nothing.
    if (m_pending++ == 0)
        emit idleChanged(false);
    // The service is the timer's context: a service that goes takes its
    // answers with it.
    QTimer::singleShot(delay, this,
                       [this, wanted, refreshing, error, detail] { finish(wanted, refreshing, error, detail); });
}

void CallService::finish(const State &wanted, bool refreshing, int error, const ErrorDetail &detail)
{
    const State before = m_state;
    if (error == NoError && m_manager) {
        // A refresh reads what the provider holds; a granted change is kept.
        if (refreshing)
            m_state = m_manager->providerState(m_kind);
        else
            m_manager->store(m_kind, wanted);
        // store() has already emitted providerStateChanged, so a slot called directly by that
        // signal still reads the old state from this service.
        if (!refreshing)
            m_state = wanted;
    }
    m_lastError = error;
    m_lastDetail = error == ErrorRefused ? detail : ErrorDetail();
    if (error != NoError)
        LOG_CAT(3, "core") << "Call service" << m_kind << "request failed with error" << error;
    // What the last request asked for is settled before the state is
    // announced: a view that reads the requested state then reads it.
    const bool last = --m_pending == 0;
    if (last)
        m_wanted = m_state;
    // After a refusal or a time-out the state as it was is announced again,
    // so that what a view changed on its own goes back.
    announce(before, refreshing || error != NoError);
    if (last)
        emit idleChanged(true);
    emit requestFinished(error);
}

void CallService::announce(const State &before, bool all)
{
    if (all || before.active != m_state.active)
        emit activeChanged(m_state.active);
    if (all || before.forwardNumber != m_state.forwardNumber)
        emit forwardNumberChanged(m_state.forwardNumber);
    if (all || before.numberOfRings != m_state.numberOfRings)
        emit numberOfRingsChanged(m_state.numberOfRings);
    if (all || before.remoteOfficeNumber != m_state.remoteOfficeNumber)
        emit remoteOfficeNumberChanged(m_state.remoteOfficeNumber);
}
