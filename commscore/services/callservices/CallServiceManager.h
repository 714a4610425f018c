#pragma once

// The call services of the signed-in account (owned by the account): one
// CallService per kind the provider offers, and the simulated provider's side
// of them: the states it holds, the numbers it refuses, how long it takes to
// answer and whether it answers at all (a request it leaves unanswered ends
// with CallService::ErrorTimedOut after the request time-out). GUI thread.

#include "commscore/services/callservices/CallService.h"
#include "commscore/services/callservices/ProviderCallServices.h"
#include "commscore/services/callservices/RemoteLocationService.h"
#include "commscore/services/callservices/SimultaneousRingService.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

class CallServiceManager : public QObject
{
    Q_OBJECT

public:
    // How long the provider takes to answer, and how long a request waits
    // for an answer.
    static constexpr int DefaultAnswerDelayMs = 600;
    static constexpr int DefaultRequestTimeoutMs = 8000;

    explicit CallServiceManager(QObject *parent = nullptr);
    ~CallServiceManager() override;

    // Offers the provider's services (the old ones go, with what they were
    // asked) and becomes ready.
    void load(const ProviderCallServices &data);
    bool isReady() const { return m_ready; }
    // The service of a kind; null when the provider offers none.
    CallService *service(int kind) const;
    QList<CallService *> services() const;
    // The services behind kinds CallService::SimultaneousRing and
    // CallService::RemoteLocations; null when the provider offers none.
    SimultaneousRingService *simultaneousRingService() const { return m_simultaneousRing; }
    RemoteLocationService *remoteLocationService() const { return m_remoteLocations; }
    // The provider has locked the call settings: the client offers no way
    // to change them (the settings pages still show them).
    bool isCallSettingsLocked() const { return m_callSettingsLocked; }

public slots:
    // Asks the provider for the state of every service (of one kind).
    void refreshAll();
    void refreshService(int kind);

signals:
    // The services are there (load).
    void ready();
    // What the provider holds for a service changed (a granted request or
    // the other side).
    void providerStateChanged(int kind);
    void callSettingsLockedChanged(bool locked);

public:
    // The simulated provider (control API and the services' requests).
    int answerDelayMs() const { return m_answerDelayMs; }
    void setAnswerDelayMs(int ms);
    int requestTimeoutMs() const { return m_requestTimeoutMs; }
    void setRequestTimeoutMs(int ms);
    // false: the provider leaves requests unanswered (they time out).
    bool isAnswering() const { return m_answering; }
    void setAnswering(bool answering);
    // The provider refuses this number from now on (compared by its digits
    // and leading +).
    void refuseNumber(const QString &number);
    bool isRefusedNumber(const QString &number) const;
    // The other side switches a service on or off; false when the provider
    // offers no service of that kind.
    bool setProviderActive(int kind, bool active);
    // The other side sets a service's whole state; false when the provider
    // offers no service of that kind.
    bool setProviderState(int kind, const CallService::State &state);
    // The other side locks or unlocks the call settings.
    void setCallSettingsLocked(bool locked);
    CallService::State providerState(int kind) const { return m_providerStates.value(kind); }
    QMap<int, CallService::State> providerStates() const { return m_providerStates; }
    // The change requests that reached the provider for a kind, in order
    // (refreshes are not counted).
    QList<CallService::State> requests(int kind) const { return m_requests.value(kind); }
    int refreshCount(int kind) const { return m_refreshes.value(kind); }
    // The provider's judgement of a request: NoError, ErrorRefused with its
    // detail, or ErrorTimedOut when it will not answer.
    int judge(int kind, const CallService::State &wanted, ErrorDetail *detail) const;
    // A request reached the provider (refreshing: a refresh); a request the
    // provider granted is kept.
    void noteRequest(int kind, const CallService::State &wanted, bool refreshing);
    void store(int kind, const CallService::State &state);


private:
    QMap<int, QPointer<CallService>> m_services;
    QPointer<SimultaneousRingService> m_simultaneousRing;
    QPointer<RemoteLocationService> m_remoteLocations;
    QMap<int, CallService::State> m_providerStates;
    QStringList m_refusedNumbers;
    QHash<int, QList<CallService::State>> m_requests;
    QHash<int, int> m_refreshes;
    int m_answerDelayMs = DefaultAnswerDelayMs;
    int m_requestTimeoutMs = DefaultRequestTimeoutMs;
    bool m_answering = true;
    bool m_ready = false;
    bool m_callSettingsLocked = false;
};
