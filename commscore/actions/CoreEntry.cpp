/*
 * Tracks an entry's state and how often each of its two operations ran; both refuse while it is
 * done, and otherwise end in setState(), which emits changed() for a new state.
 */
#include "commscore/actions/CoreEntry.h"

#include "platform/Log.h"

CoreEntry::CoreEntry(int kind, int state, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_state(state)
{
}

CoreEntry::~CoreEntry() = default;

void CoreEntry::setState(int state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit changed(this);
}

void CoreEntry::setSecondOperationAllowed(bool allowed)
{
    if (allowed == m_secondAllowed)
        return;
    m_secondAllowed = allowed;
    emit changed(this);
}

void CoreEntry::runFirstOperation()
{
    if (m_state == DoneState) {
        LOG_CAT(3, "core") << "An entry of kind" << m_kind << "that is done with was taken up again";
        return;
    }
    // Counted before setState(), so handlers of changed() already see the new count.
    ++m_firstRuns;
    setState(DoneState);
}

void CoreEntry::runSecondOperation()
{
    // Being done outweighs the permission, which is off until setSecondOperationAllowed() grants
    // it.
    if (m_state == DoneState || !m_secondAllowed) {
        LOG_CAT(3, "core") << "An entry of kind" << m_kind << "refused its second operation";
        return;
    }
    ++m_secondRuns;
    setState(DoneState);
}
