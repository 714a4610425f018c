#pragma once

// The account's web-ticket service: hands out one-time tickets with which
// the client signs the user in to the provider's web portal. Tickets come
// back later, through the caller's callback, on the GUI thread. A caller
// that goes away first cancels its requests (cancelRequests).

#include "commscore/CoreHandle.h"

#include <QList>
#include <QObject>
#include <QString>

class CoreTicketCallback
{
public:
    virtual ~CoreTicketCallback();
    // The ticket; empty when the provider gave none.
    virtual void onTicket(const QString &ticket) = 0;
};

class CoreWebTicketService : public QObject
{
    Q_OBJECT

public:
    // The account's service, made on first use; null for a null account.
    static CoreWebTicketService *forAccount(QObject *account);
    ~CoreWebTicketService() override;

    // Asks for a ticket for the portal named by the two configuration
    // values; the answer reaches callback on a later event-loop turn.
    void requestTicket(CoreTicketCallback *callback, const QString &first, const QString &second);
    // Forgets every request of that callback that is not answered yet.
    void cancelRequests(CoreTicketCallback *callback);

    // Control API: the next tickets (a fresh random one when none is set;
    // an empty text stands for "no ticket"), and the requests so far.
    void setNextTicket(const QString &ticket);
    int requestCount() const { return m_requestCount; }

private:
    explicit CoreWebTicketService(QObject *parent);
    void answerNext();

    QList<CoreTicketCallback *> m_pending;
    bool m_fixedTicket = false;
    QString m_nextTicket;
    int m_requestCount = 0;
};

// A counted reference to the service: null once the account is gone.
class CoreWebTicketServiceRef : public CoreHandle
{
public:
    CoreWebTicketServiceRef() = default;
    explicit CoreWebTicketServiceRef(CoreWebTicketService *service) : CoreHandle(service) {}
    CoreWebTicketService *service() const { return as<CoreWebTicketService>(); }
};
