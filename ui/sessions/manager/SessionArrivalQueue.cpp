#include "ui/sessions/manager/SessionArrivalQueue.h"

#include "platform/CheckedConnect.h"
#include "ui/framework/window/EventTurnShare.h"

SessionArrivalQueue::SessionArrivalQueue(QObject *parent)
    : QObject(parent)
{
    // A zero timer fires once per turn, however many wait.
    m_timer.setInterval(0);
    CHECKED_CONNECT(&m_timer, &QTimer::timeout, this, &SessionArrivalQueue::runNext);
}

void SessionArrivalQueue::add(QObject *session, std::function<void()> step)
{
    if (!session || !step)
        return;
    const bool sessionsTurn = m_turnTaken && m_turnSession == session;
    if (m_pending.isEmpty() && (!m_turnTaken || sessionsTurn)) {
        m_turnTaken = true;
        m_turnSession = session;
        // The turn ends with the timer's next tick.
        if (!m_timer.isActive())
            m_timer.start();
        // Nothing else deferred adds to this turn.
        if (EventTurnShare *share = EventTurnShare::instance())
            share->claim(EventTurnShare::SessionArrival);
        step();
        return;
    }
    m_pending.append({session, std::move(step)});
    if (!m_timer.isActive())
        m_timer.start();
}

void SessionArrivalQueue::drop(QObject *session)
{
    for (int i = m_pending.size() - 1; i >= 0; --i) {
        if (m_pending.at(i).session == session || !m_pending.at(i).session)
            m_pending.removeAt(i);
    }
}

void SessionArrivalQueue::runNext()
{
    // Sessions that went leave no turn behind.
    while (!m_pending.isEmpty() && !m_pending.constFirst().session)
        m_pending.removeFirst();
    if (m_pending.isEmpty()) {
        m_timer.stop();
        m_turnTaken = false;
        m_turnSession = nullptr;
        return;
    }
    // The next session waits while a slice of a page or a menu bar has the
    // turn; no session has it then.
    EventTurnShare *share = EventTurnShare::instance();
    if (share && !share->take(EventTurnShare::SessionArrival)) {
        m_turnTaken = false;
        m_turnSession = nullptr;
        return;
    }
    QObject *session = m_pending.constFirst().session;
    m_turnTaken = true;
    m_turnSession = session;
    // Taken before they run: a step may add or drop steps.
    QList<Step> steps;
    while (!m_pending.isEmpty() && m_pending.constFirst().session == session)
        steps.append(m_pending.takeFirst());
    for (const Step &step : steps) {
        if (step.session)
            step.run();
    }
}
