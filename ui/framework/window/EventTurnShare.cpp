#include "ui/framework/window/EventTurnShare.h"

#include "platform/CheckedConnect.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>

EventTurnShare::EventTurnShare(QObject *parent)
    : QObject(parent)
{
    // Each pass of the loop tells one of these as it starts: the turn ends
    // there.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread())) {
        CHECKED_CONNECT(dispatcher, &QAbstractEventDispatcher::awake, this, &EventTurnShare::nextTurn);
        CHECKED_CONNECT(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &EventTurnShare::nextTurn);
    }
}

EventTurnShare *EventTurnShare::instance()
{
    static QPointer<EventTurnShare> share;
    if (!share && QCoreApplication::instance())
        share = new EventTurnShare(QCoreApplication::instance());
    return share;
}

void EventTurnShare::nextTurn()
{
    ++m_turn;
    m_owner = WorkKinds;
    // A pass may tell its start more than once, and passes that run no
    // timer come between: only a turn in which work asked counts as the
    // last one.
    if (m_askedThisTurn != 0) {
        m_askedLastTurn = m_askedThisTurn;
        m_askedThisTurn = 0;
    }
}

bool EventTurnShare::take(Work work)
{
    // Other threads and a loop that tells no turns are not shared.
    if (QThread::currentThread() != thread() || !QAbstractEventDispatcher::instance(thread()))
        return true;
    const auto asking = static_cast<size_t>(work);
    // A wait broken off (the work stopped asking) starts anew.
    if (!stillAsking(work))
        m_waitingSince[asking] = 0;
    m_askedThisTurn |= 1u << asking;
    bool mayRun = m_owner == WorkKinds;
    for (size_t other = 0; mayRun && other < m_waitingSince.size(); ++other) {
        if (other == asking || m_waitingSince[other] == 0 || !stillAsking(static_cast<Work>(other)))
            continue;
        // Work that has waited longer, and still asks, goes first.
        if (m_waitingSince[asking] == 0 || m_waitingSince[other] < m_waitingSince[asking])
            mayRun = false;
    }
    if (!mayRun) {
        if (m_waitingSince[asking] == 0)
            m_waitingSince[asking] = m_turn;
        return false;
    }
    m_owner = work;
    m_waitingSince[asking] = 0;
    return true;
}

void EventTurnShare::claim(Work work)
{
    const auto asking = static_cast<size_t>(work);
    m_owner = work;
    m_askedThisTurn |= 1u << asking;
    m_waitingSince[asking] = 0;
}

bool EventTurnShare::stillAsking(Work work) const
{
    return ((m_askedThisTurn | m_askedLastTurn) >> static_cast<unsigned>(work)) & 1u;
}
