/*
 * Simulates the provider side of an agent's state, reason codes and memberships. fetch() and
 * apply() return at once and finish later on a single-shot timer, so their results arrive by
 * signal: announce() for a fetch, applied() for a change. The setProvider methods act immediately
 * instead. Memberships are kept as plain values, and AgentMembership objects are made from them
 * only for handing out.
 */
#include "commscore/services/callservices/AgentStateService.h"

#include "commscore/account/CoreAccount.h"
#include "platform/Log.h"

#include <QHash>
#include <QTimer>

AgentMembership::AgentMembership(const QString &id, const QString &name, const QString &extraText, bool joined,
                                 bool mayChange, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_name(name)
    , m_extraText(extraText)
    , m_joined(joined)
    , m_mayChange(mayChange)
{
}

// Receivers of membershipsChanged() need this to keep an entry, because announce() deletes its
// objects. With a null parent the caller owns the copy.
AgentMembership *AgentMembership::copy(QObject *parent) const
{
    return new AgentMembership(m_id, m_name, m_extraText, m_joined, m_mayChange, parent);
}

QStringList AgentStateService::stateIdentifiers()
{
    return {QString::fromLatin1(SignInState), QString::fromLatin1(AvailableState),
            QString::fromLatin1(UnavailableState), QString::fromLatin1(WrapUpState),
            QString::fromLatin1(SignOutState)};
}

AgentStateService *AgentStateService::forAccount(CoreAccount *account)
{
    return account ? account->agentStateService() : nullptr;
}

AgentStateService::AgentStateService(CoreAccount *account)
    : QObject(account)
{
    resetProvider();
}

AgentStateService::~AgentStateService() = default;

// Restores the sample data, clears the counters and makes the provider answer again. The two delay
// times are left as they are.
void AgentStateService::resetProvider()
{
    // Made with the service: nothing to announce then.
    const bool made = !m_state.isEmpty();
    m_ready = true;
    m_hidesStateSelection = false;
    m_omitsReasonOnlyState = false;
    m_state = QString::fromLatin1(AvailableState);
    m_reasonCode.clear();
    m_reasonCodes = {{QStringLiteral("10"), QStringLiteral("Lunch")},
                     {QStringLiteral("20"), QStringLiteral("Meeting")},
                     {QStringLiteral("30"), QStringLiteral("Training")}};
    m_defaultReasonCode = QStringLiteral("20");
    m_memberships = {{QStringLiteral("q-sales"), QStringLiteral("Sales"), QStringLiteral("2101"), true, true},
                     {QStringLiteral("q-support"), QStringLiteral("Support"), QStringLiteral("2102"), false, true},
                     {QStringLiteral("q-billing"), QStringLiteral("Billing"), QStringLiteral("2103"), true, false}};
    m_answering = true;
    m_refusing = false;
    m_fetches = 0;
    m_applies = 0;
    // Comes last, so that listeners see the complete new data.
    if (made)
        announce();
}

void AgentStateService::fetch()
{
    ++m_fetches;
    const int delay = m_answering ? m_answerDelayMs : m_requestTimeoutMs;
    // Whether the provider answers is fixed when the fetch starts, while m_ready is read when the
    // timer fires. A provider that stops being ready in between therefore announces nothing.
    const bool answering = m_answering;
    // With this as the context object, the timer's call is dropped if the service is destroyed
    // first.
    QTimer::singleShot(delay, this, [this, answering] {
        if (answering && m_ready)
            announce();
        else
            LOG_CAT(3, "core") << "Agent state: a fetch was not answered";
    });
}

void AgentStateService::announce()
{
    QList<AgentMembership *> batch;
    // qAsConst keeps the loop from detaching a shared list.
    for (const Membership &membership : qAsConst(m_memberships))
        batch << new AgentMembership(membership.id, membership.name, membership.extraText, membership.joined,
                                     membership.mayChange, this);
    emit membershipsChanged(batch);
    // The objects live only for the duration of the signal, so a slot must copy what it keeps and
    // must not be connected through a queue.
    qDeleteAll(batch);
    emit changed();
}

void AgentStateService::apply(const QString &state, const QString &reasonCode,
                              const QList<AgentMembership *> &memberships)
{
    ++m_applies;
    // The wishes are copied by id, since the caller's objects may be gone when the timer fires.
    // Null entries are skipped, and of two entries with one id the later counts.
    QHash<QString, bool> joined;
    for (const AgentMembership *membership : memberships) {
        if (membership)
            joined.insert(membership->id(), membership->isJoined());
    }
    // An empty state means "keep the current one", for requests that change memberships only.
    const bool known = state.isEmpty() || stateIdentifiers().contains(state);
    // Decided now rather than when the timer fires. An unknown reason code refuses the whole
    // request, memberships included, even when the state is empty.
    const bool granted = m_answering && !m_refusing && known
                         && (reasonCode.isEmpty() || m_reasonCodes.contains(reasonCode));
    LOG_CAT(1, "core") << "Agent state: applying a state with" << joined.size() << "memberships";
    const int delay = m_answering ? m_answerDelayMs : m_requestTimeoutMs;
    QTimer::singleShot(delay, this, [this, granted, state, reasonCode, joined] {
        if (granted) {
            if (!state.isEmpty()) {
                m_state = state;
                // Replaced along with the state, so a state given without a reason clears the old
                // one.
                m_reasonCode = reasonCode;
            }
            for (Membership &membership : m_memberships) {
                // Memberships that are not in the request or may not be changed keep their value
                // without failing it. With the sample data, asking to leave "q-billing" leaves it
                // joined, and applied(true) still follows.
                if (membership.mayChange && joined.contains(membership.id))
                    membership.joined = joined.value(membership.id);
            }
        } else {
            LOG_CAT(3, "core") << "Agent state: the change was refused or not answered";
        }
        // Sent for both outcomes. changed() is not emitted here, so a listener that wants the new
        // data has to read or fetch it.
        emit applied(granted);
    });
}

void AgentStateService::setProviderReady(bool ready)
{
    if (ready == m_ready)
        return;
    m_ready = ready;
    emit readyChanged(ready);
}

bool AgentStateService::setProviderState(const QString &state, const QString &reasonCode)
{
    // Both values are checked before either is stored, so a rejected call changes nothing.
    if (!stateIdentifiers().contains(state) || (!reasonCode.isEmpty() && !m_reasonCodes.contains(reasonCode)))
        return false;
    m_state = state;
    m_reasonCode = reasonCode;
    emit changed();
    return true;
}

// Acts for the provider and so ignores mayChange: "q-billing" can be changed here, though not
// through apply(). The signals follow even if the value stays the same; an unknown id gives false.
bool AgentStateService::setProviderJoined(const QString &id, bool joined)
{
    for (Membership &membership : m_memberships) {
        if (membership.id != id)
            continue;
        membership.joined = joined;
        emit membershipUpdated(id, joined);
        emit changed();
        return true;
    }
    return false;
}

void AgentStateService::setReasonCodes(const QMap<QString, QString> &codes, const QString &defaultCode)
{
    // No signal follows, and the default code is stored as given, without a check that it is among
    // the codes.
    m_reasonCodes = codes;
    m_defaultReasonCode = defaultCode;
}
