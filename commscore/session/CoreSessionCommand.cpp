/*
 * Guards one stored operation with an availability flag: setAvailable announces real changes only,
 * and run counts and performs the operation while the flag is set.
 */
#include "commscore/session/CoreSessionCommand.h"

#include "platform/Log.h"

CoreSessionCommand::CoreSessionCommand(int actionId, std::function<void()> operation, QObject *parent)
    : QObject(parent)
    , m_actionId(actionId)
    , m_operation(std::move(operation))
{
}

CoreSessionCommand::~CoreSessionCommand() = default;

void CoreSessionCommand::setAvailable(bool available)
{
    if (available == m_available)
        return;
    // Stored before the signal, so that a slot asking isAvailable() already gets the new value.
    m_available = available;
    emit availabilityChanged(available);
}

void CoreSessionCommand::run(bool)
{
    if (!m_available) {
        LOG_CAT(3, "core") << "Session command" << m_actionId << "was run while it is not available";
        return;
    }
    ++m_runs;
    if (m_operation)
        m_operation();
}
