/*
 * Plays the provider for the CallService objects it creates in load(). A service's request comes
 * in through noteRequest() and judge(), and a granted change comes back later through store().
 * Changes from the other side go through setProviderState(), which updates the held state and
 * pushes it into the service. m_providerStates is what the provider holds, while each service
 * keeps its own copy, so both must be updated together.
 */
#include "commscore/services/callservices/CallServiceManager.h"

#include "commscore/services/callservices/NoAnswerCallService.h"
#include "commscore/services/CoreTextServices.h"
#include "platform/Log.h"

namespace {

// The provider's own texts and numbers for what it refuses.
const char refusedNumberText[] = "Forwarding to this number is not allowed for your line.";
constexpr int refusedNumberCode = 403;
const char missingNumberText[] = "A number is needed to turn this service on.";
constexpr int missingNumberCode = 400;
const char ringsText[] = "The number of rings is outside the allowed range.";
constexpr int ringsCode = 416;

} // namespace

CallServiceManager::CallServiceManager(QObject *parent)
    : QObject(parent)
{
}

CallServiceManager::~CallServiceManager() = default;

void CallServiceManager::load(const ProviderCallServices &data)
{
    // Deleting a service also cancels its answer timers, so no late answer to an old request can
    // overwrite the states loaded below.
    for (const QPointer<CallService> &service : qAsConst(m_services))
        delete service.data();
    m_services.clear();
    // The QPointers turn null on deletion, so a kind missing from the new data leaves its accessor
    // returning null.
    delete m_simultaneousRing.data();
    delete m_remoteLocations.data();
    m_requests.clear();
    m_refreshes.clear();
    m_providerStates = data.services;
    m_refusedNumbers.clear();
    // Kept in normalised form because judge() and isRefusedNumber() normalise a number before they
    // look it up.
    for (const QString &number : data.refusedNumbers)
        m_refusedNumbers.append(CommsCore::normalizePhoneNumber(number));
    for (auto it = data.services.cbegin(); it != data.services.cend(); ++it) {
        CallService *service = it.key() == CallService::ForwardNoAnswer
            ? new NoAnswerCallService(it.value(), this)
            : new CallService(it.key(), it.value(), this);
        m_services.insert(it.key(), service);
    }
    // The kind in data.services decides: without it, data.simultaneousRing is ignored. The same
    // holds for the remote locations.
    if (m_services.contains(CallService::SimultaneousRing))
        m_simultaneousRing = new SimultaneousRingService(data.simultaneousRing, this);
    if (m_services.contains(CallService::RemoteLocations))
        m_remoteLocations = new RemoteLocationService(data.remoteLocations, this);
    LOG_CAT(2, "core") << "The provider offers" << m_services.size() << "call services";
    // Set before the signal, so that a slot of ready() finds isReady() true and the services in
    // place.
    m_ready = true;
    emit ready();
}

CallService *CallServiceManager::service(int kind) const
{
    return m_services.value(kind).data();
}

QList<CallService *> CallServiceManager::services() const
{
    QList<CallService *> all;
    for (const QPointer<CallService> &service : m_services) {
        if (service)
            all.append(service.data());
    }
    return all;
}

void CallServiceManager::refreshAll()
{
    for (CallService *service : services())
        service->refresh();
}

void CallServiceManager::refreshService(int kind)
{
    if (CallService *found = service(kind))
        found->refresh();
}

void CallServiceManager::setAnswerDelayMs(int ms)
{
    // A negative delay becomes 0; the answer still arrives through the timer, not inside the
    // setter's call.
    m_answerDelayMs = qMax(0, ms);
}

void CallServiceManager::setRequestTimeoutMs(int ms)
{
    m_requestTimeoutMs = qMax(0, ms);
}

void CallServiceManager::setAnswering(bool answering)
{
    m_answering = answering;
}

void CallServiceManager::refuseNumber(const QString &number)
{
    const QString normalised = CommsCore::normalizePhoneNumber(number);
    // A number with nothing left after normalising is not added, nor is one already listed.
    if (!normalised.isEmpty() && !m_refusedNumbers.contains(normalised))
        m_refusedNumbers.append(normalised);
}

bool CallServiceManager::isRefusedNumber(const QString &number) const
{
    const QString normalised = CommsCore::normalizePhoneNumber(number);
    return !normalised.isEmpty() && m_refusedNumbers.contains(normalised);
}

bool CallServiceManager::setProviderActive(int kind, bool active)
{
    // Starting from the held state keeps the numbers and rings. For a kind not offered, value()
    // gives a default State, but setProviderState() returns false before storing it.
    CallService::State state = m_providerStates.value(kind);
    state.active = active;
    return setProviderState(kind, state);
}

bool CallServiceManager::setProviderState(int kind, const CallService::State &state)
{
    CallService *found = service(kind);
    if (!found)
        return false;
    // The held state is replaced before takeProviderState() emits, so slots that read
    // providerState() get the new one.
    m_providerStates.insert(kind, state);
    found->takeProviderState(state);
    emit providerStateChanged(kind);
    return true;
}

int CallServiceManager::judge(int kind, const CallService::State &wanted, ErrorDetail *detail) const
{
    // This check comes first: without an answer there is no refusal, so even a refused number
    // times out.
    if (!m_answering)
        return CallService::ErrorTimedOut;
    const QString number =
        kind == CallService::RemoteOffice ? wanted.remoteOfficeNumber : wanted.forwardNumber;
    const bool takesNumber = kind == CallService::RemoteOffice || CallService::isForwarding(kind);
    ErrorDetail refusal;
    // The first match wins. A refused number is turned down even with active false, an empty one
    // only with active true. ForwardNoAnswer switched on with no number and a bad ring count
    // therefore gets 400, not 416.
    if (takesNumber && !number.isEmpty() && m_refusedNumbers.contains(CommsCore::normalizePhoneNumber(number)))
        refusal = {QString::fromLatin1(refusedNumberText), refusedNumberCode};
    else if (takesNumber && wanted.active && number.trimmed().isEmpty())
        refusal = {QString::fromLatin1(missingNumberText), missingNumberCode};
    else if (kind == CallService::ForwardNoAnswer
             && (wanted.numberOfRings < NoAnswerCallService::MinimumRings
                 || wanted.numberOfRings > NoAnswerCallService::MaximumRings))
        refusal = {QString::fromLatin1(ringsText), ringsCode};
    // A zero number means that no rule matched, so the refusal codes must stay non-zero.
    if (refusal.number == 0)
        return CallService::NoError;
    if (detail)
        *detail = refusal;
    return CallService::ErrorRefused;
}

void CallServiceManager::noteRequest(int kind, const CallService::State &wanted, bool refreshing)
{
    // Called before the judgement, so requests that are refused or time out are recorded as well.
    if (refreshing)
        ++m_refreshes[kind];
    else
        m_requests[kind].append(wanted);
}

void CallServiceManager::store(int kind, const CallService::State &state)
{
    m_providerStates.insert(kind, state);
    emit providerStateChanged(kind);
}

void CallServiceManager::setCallSettingsLocked(bool locked)
{
    if (locked == m_callSettingsLocked)
        return;
    m_callSettingsLocked = locked;
    emit callSettingsLockedChanged(locked);
}
