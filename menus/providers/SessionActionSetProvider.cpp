/*
 * Keeps a set of menu entries bound to the commands that a session context currently offers.
 * Change signals of the session and the context all lead to refresh(), which walks the
 * definitions, finds each entry through the handler and passes it with its command to bindItem().
 * bindItem() undoes earlier bindings through releaseCommand() before it makes new ones, so
 * refresh() may run as often as signals arrive. m_bound remembers the command last bound for each
 * action id. Entries are looked up afresh each time, so refresh() works only while the handler
 * lives.
 */
#include "menus/providers/SessionActionSetProvider.h"

#include "commscore/actions/CoreAction.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSessionCommand.h"
#include "commscore/session/CoreSessionContext.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarItem.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

SessionActionSetProvider::SessionActionSetProvider(MenuBarHandler *handler, const MenuDefinitions &definitions,
                                                   CommunicationSession *coreSession,
                                                   CoreSessionContext *sessionContext, QObject *parent)
    : QObject(parent)
    , m_handler(handler)
    , m_definitions(definitions)
    , m_sessionContext(sessionContext)
{
    LOG(2) << "Session action-set provider" << static_cast<const void *>(this) << "made";
    if (coreSession) {
        // What the session offers changes with its state, its call and its
        // other party.
        CHECKED_CONNECT(coreSession, &CommunicationSession::stateChanged, this, &SessionActionSetProvider::refresh);
        CHECKED_CONNECT(coreSession, &CommunicationSession::callChanged, this, &SessionActionSetProvider::refresh);
        CHECKED_CONNECT(coreSession, &CommunicationSession::callStateChanged, this,
                        &SessionActionSetProvider::refresh);
        CHECKED_CONNECT(coreSession, &CommunicationSession::contactChanged, this,
                        &SessionActionSetProvider::refresh);
        CHECKED_CONNECT(coreSession, &CommunicationSession::contentChanged, this,
                        &SessionActionSetProvider::refresh);
    }
    // The context may replace its commands without a change of the session
    // reaching this provider first.
    if (sessionContext)
        CHECKED_CONNECT(sessionContext, &CoreSessionContext::commandsChanged, this,
                        &SessionActionSetProvider::refresh);
    // The signals report later changes only, so the first binding is made here.
    refresh();
}

SessionActionSetProvider::~SessionActionSetProvider()
{
    LOG(2) << "Session action-set provider" << static_cast<const void *>(this) << "ends";
}

void SessionActionSetProvider::refresh()
{
    if (!m_handler) {
        LOG(4) << "The session action-set provider has lost its menu bar";
        return;
    }
    QList<MenuDefinitionNode> nodes;
    m_definitions.collectItemNodes(nodes, true);
    for (const MenuDefinitionNode &node : qAsConst(nodes)) {
        if (node.kind != MenuDefinitionNode::Kind::CoreAction) {
            LOG(4) << "The session's call entries hold an entry that is no core action";
            LOG(4) << "It is of kind" << int(node.kind) << "and left alone";
            continue;
        }
        MenuBarItem *item = m_handler->findItemByKey(node.id);
        CoreSessionCommand *command = nullptr;
        if (item) {
            // Without a context the entry is left as it was built, with neither text nor votes
            // from here.
            if (!m_sessionContext) {
                LOG(4) << "Core action" << CoreAction::menuText(node.id)
                       << "has no session context to take its command from";
                continue;
            }
            item->setText(m_handler->coreActionText(node.id, MenuDefinitions::DefaultMenuSet));
            // The result may be null and is passed on all the same, because bindItem() then
            // withdraws the entry.
            command = m_sessionContext->command(node.id);
            bindItem(item, node.id, command);
        }
        LOG(0) << "Core action" << CoreAction::menuText(node.id) << "entry:" << (item != nullptr)
               << "command:" << (command != nullptr) << "shown:" << (item && item->isVisible());
    }
}

// Takes back what bindItem() sets up for one command: the click, the availability vote and the
// watch on its end. m_bound and the provider's own votes are left to bindItem(), which writes them
// anew.
void SessionActionSetProvider::releaseCommand(MenuBarItem *item, CoreSessionCommand *command)
{
    if (!command)
        return;
    disconnect(item, nullptr, command, nullptr);
    ActionStateBinder *binder = item->stateBinder();
    if (binder) {
        disconnect(command, nullptr, binder, nullptr);
        // The old command's vote must not keep the entry disabled.
        binder->forgetVoter(command);
    }
    // If this stayed connected, the end of a replaced command would disable the entry and drop the
    // record of its successor.
    disconnect(command, &QObject::destroyed, this, nullptr);
}

void SessionActionSetProvider::bindItem(MenuBarItem *item, int actionId, CoreSessionCommand *command)
{
    ActionStateBinder *binder = item->stateBinder();
    // Null as well when the earlier command has been destroyed, in which case its connections
    // ended with it.
    CoreSessionCommand *previous = m_bound.value(actionId).data();
    if (previous && previous != command)
        releaseCommand(item, previous);
    // The same command again: its earlier connections go first so that
    // they never stack.
    releaseCommand(item, command);
    m_bound.insert(actionId, command);
    if (command) {
        // Queued, so that the command runs after the click has been delivered; a run that changes
        // the session, and so rebinds this entry, does not do so in the middle of the item's
        // signal.
        CHECKED_CONNECT(item, &MenuBarItem::triggered, command, &CoreSessionCommand::run, Qt::QueuedConnection);
        if (!binder) {
            LOG(4) << "Core action" << CoreAction::menuText(actionId) << "entry has no state to vote on";
        } else {
            CHECKED_CONNECT(command, &CoreSessionCommand::availabilityChanged, binder,
                            &ActionStateBinder::voteFromSender);
            // availabilityChanged reports changes only, so the present value is voted at once.
            binder->setFirstKindVote(command->isAvailable(), command);
        }
        // A command that goes without the context offering another (the
        // session ends while its menu is open): the entry greys out.
        const QPointer<MenuBarItem> guarded(item);
        CHECKED_CONNECT(command, &QObject::destroyed, this, [this, guarded, actionId] {
            // Only the first-kind vote falls. The second-kind vote stays true, so the entry
            // remains in view until the next refresh().
            if (guarded && guarded->stateBinder())
                guarded->stateBinder()->setFirstKindVote(false, this);
            m_bound.remove(actionId);
        });
    }
    if (binder) {
        // The second kind decides whether the entry shows, the first whether it is enabled. A
        // command that is offered but unavailable votes false of the first kind against the true
        // given here: the entry is visible but grey. Without a command both votes are false. A new
        // command also turns around the false vote left when an earlier one was destroyed.
        binder->setSecondKindVote(command != nullptr, this);
        binder->setFirstKindVote(command != nullptr, this);
    }
}
