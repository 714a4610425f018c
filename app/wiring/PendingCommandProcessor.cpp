/*
 * Holds one command text and passes it to the account's target once there is one. Each call to
 * process makes a single attempt: it drops the command, keeps it for a later call, or hands it
 * over and forgets it. Nothing here retries by itself, so the owner must call process again when
 * the account or its target appears. Results travel back as signals forwarded from the target.
 */
#include "app/wiring/PendingCommandProcessor.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/account/CorePendingCommandTarget.h"
#include "commscore/account/signin/LoginHandler.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

PendingCommandProcessor::PendingCommandProcessor(QObject *parent)
    : QObject(parent)
{
}

PendingCommandProcessor::~PendingCommandProcessor() = default;

void PendingCommandProcessor::process(CoreAccount *account, LoginHandler *login)
{
    if (m_pendingCommand.isEmpty())
        return;
    if (!account) {
        if (!login || !login->stateTest4()) {
            LOG(2) << "Pending command dropped: no account will come for it";
            m_pendingCommand.clear();
        } else {
            LOG(1) << "Pending command kept until an account is signed in";
        }
        return;
    }

    CorePendingCommandTarget *target = account->pendingCommandTarget();
    m_target = target;
    if (!target) {
        LOG(1) << "Pending command kept: the account has no target for it yet";
        return;
    }
    // Links may carry credentials: only the size is logged.
    LOG(1) << "Pending command of" << m_pendingCommand.size() << "characters handed to the account";
    // One link per target, however many commands it takes.
    if (!m_connectedTargets.contains(target)) {
        m_connectedTargets.append(target);
        CHECKED_CONNECT(target, &CorePendingCommandTarget::finished, this,
                        &PendingCommandProcessor::commandFinished);
        CHECKED_CONNECT(target, &CorePendingCommandTarget::numberRequested, this,
                        &PendingCommandProcessor::numberRequested);
        // The entry must go with its target: a later target could get the same address and would
        // then be taken for one already connected.
        CHECKED_CONNECT(target, &QObject::destroyed, this,
                        [this, target] { m_connectedTargets.removeAll(target); });
    }
    // The command is cleared before execute runs, so a call back into process during it cannot
    // hand over the same text twice, and a command set meanwhile is not erased.
    const QString command = m_pendingCommand;
    m_pendingCommand.clear();
    target->execute(command);
}
