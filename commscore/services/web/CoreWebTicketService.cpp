/*
 * Queues ticket callbacks and answers them in the order they came, one for each zero-delay timer
 * that requestTicket starts. The queue holds plain pointers it does not own, so a callback must be
 * cancelled before it is destroyed.
 */
#include "commscore/services/web/CoreWebTicketService.h"

#include "commscore/CoreAttachedPart.h"
#include <QRandomGenerator>
#include <QTimer>

CoreTicketCallback::~CoreTicketCallback() = default;

CoreWebTicketService::CoreWebTicketService(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("CoreWebTicketService"));
}

CoreWebTicketService::~CoreWebTicketService() = default;

CoreWebTicketService *CoreWebTicketService::forAccount(QObject *account)
{
    return attachedPart<CoreWebTicketService>(account,
                                              [](QObject *owner) { return new CoreWebTicketService(owner); });
}

void CoreWebTicketService::requestTicket(CoreTicketCallback *callback, const QString &, const QString &)
{
    if (!callback)
        return;
    ++m_requestCount;
    m_pending.append(callback);
    QTimer::singleShot(0, this, &CoreWebTicketService::answerNext);
}

void CoreWebTicketService::cancelRequests(CoreTicketCallback *callback)
{
    m_pending.removeAll(callback);
}

void CoreWebTicketService::setNextTicket(const QString &ticket)
{
    // A flag of its own is needed because an empty ticket is a valid choice. Once set, the same
    // ticket answers the requests that follow.
    m_fixedTicket = true;
    m_nextTicket = ticket;
}

void CoreWebTicketService::answerNext()
{
    // Cancelling leaves the timer running, so a timer may find the queue empty.
    if (m_pending.isEmpty())
        return;
    // Taken off the queue before the call, so that onTicket may ask for another ticket or cancel.
    CoreTicketCallback *callback = m_pending.takeFirst();
    QString ticket = m_nextTicket;
    if (!m_fixedTicket) {
        const quint64 a = QRandomGenerator::system()->generate64();
        const quint64 b = QRandomGenerator::system()->generate64();
        ticket = QString::number(a, 16) + QString::number(b, 16);
    }
    callback->onTicket(ticket);
}
