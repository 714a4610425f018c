#pragma once

// One self-service call setting of the signed-in account, kept by the
// provider: do not disturb, the call forwardings (always, when busy, when not
// reachable, when not answered after a number of rings), the remote office,
// call waiting and the rejection of anonymous calls; for outgoing calls,
// hiding the own number and the automatic callback of a busy number. The service shows the state the provider holds; every change goes
// to the provider as a request. A request makes the service busy (idle
// false), and the provider's answer comes on a later event-loop turn: the new
// state (or, after a refusal or a time-out, the state as it was) is
// announced, the service is idle again, and requestFinished tells the error
// (NoError on success). Owned by the account's CallServiceManager; GUI thread.

#include "commscore/services/ErrorDetail.h"

#include <QObject>
#include <QPointer>
#include <QString>

class CallServiceManager;

class CallService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int kind READ kind CONSTANT)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(bool idle READ isIdle NOTIFY idleChanged)
    Q_PROPERTY(QString forwardNumber READ forwardNumber NOTIFY forwardNumberChanged)
    Q_PROPERTY(int numberOfRings READ numberOfRings NOTIFY numberOfRingsChanged)
    Q_PROPERTY(QString remoteOfficeNumber READ remoteOfficeNumber NOTIFY remoteOfficeNumberChanged)

public:
    enum Kind {
        DoNotDisturb = 1,
        ForwardAlways = 2,
        ForwardBusy = 3,
        ForwardNotReachable = 4,
        ForwardNoAnswer = 5,
        RemoteOffice = 6,
        // Offered with the account's RemoteLocationService and
        // SimultaneousRingService, which hold what these two services do.
        RemoteLocations = 7,
        SimultaneousRing = 8,
        HideNumber = 9,
        CallWaiting = 10,
        AnonymousCallRejection = 11,
        AutomaticCallback = 12
    };
    Q_ENUM(Kind)

    // The codes of requestFinished and lastError. Refused comes with the
    // provider's detail.
    enum Error { NoError = 0, ErrorTimedOut = 4, ErrorRefused = 7 };
    Q_ENUM(Error)

    // What the provider holds for one service. A service without a ring
    // count has numberOfRings -1.
    struct State
    {
        bool active = false;
        QString forwardNumber;
        int numberOfRings = -1;
        QString remoteOfficeNumber;

        bool operator==(const State &other) const;
        bool operator!=(const State &other) const { return !(*this == other); }
    };

    CallService(int kind, const State &state, CallServiceManager *manager);
    ~CallService() override;

    int kind() const { return m_kind; }
    bool isActive() const { return m_state.active; }
    bool isIdle() const { return m_pending == 0; }
    QString forwardNumber() const { return m_state.forwardNumber; }
    int numberOfRings() const { return m_state.numberOfRings; }
    QString remoteOfficeNumber() const { return m_state.remoteOfficeNumber; }
    State state() const { return m_state; }
    // The state the requests under way ask for (the state while idle).
    State requestedState() const { return m_pending ? m_wanted : m_state; }
    // The error of the last finished request (NoError after a success), with
    // the provider's detail for ErrorRefused.
    int lastError(ErrorDetail *detail = nullptr) const;
    static bool isForwarding(int kind);

    // The provider changed the service on its own (the other side): the new
    // state is announced at once. Used by the manager.
    void takeProviderState(const State &state);

public slots:
    void setActive(bool active);
    void setForwardNumber(const QString &number);
    void setNumberOfRings(int rings);
    void setRemoteOfficeNumber(const QString &number);
    // Asks the provider for the service's state again; the answer announces
    // every field, changed or not.
    void refresh();

signals:
    void activeChanged(bool active);
    void idleChanged(bool idle);
    void forwardNumberChanged(const QString &number);
    void numberOfRingsChanged(int rings);
    void remoteOfficeNumberChanged(const QString &number);
    void requestFinished(int error);

private:
    void send(const State &wanted, bool refreshing);
    void finish(const State &wanted, bool refreshing, int error, const ErrorDetail &detail);
    void announce(const State &before, bool all);

    const int m_kind;
    State m_state;
    // The state the last request still under way asks for.
    State m_wanted;
    int m_pending = 0;
    int m_lastError = NoError;
    ErrorDetail m_lastDetail;
    QPointer<CallServiceManager> m_manager;
};
