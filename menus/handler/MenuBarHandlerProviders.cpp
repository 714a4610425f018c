// The part of MenuBarHandler that hands dynamic lists and included sets to
// what fills them at run time.

#include "menus/handler/MenuBarHandler.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/context/ContextMenuHandler.h"
#include "menus/definitions/MenuDefinitionFilter.h"
#include "menus/definitions/MenuDefinitions.h"
#include "menus/definitions/MenuIdText.h"
#include "menus/handler/SetProviderFactory.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/DynamicListId.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"
#include "platform/Log.h"

namespace {

bool containsNode(const QList<MenuDefinitionNode> &nodes, MenuDefinitionNode::Kind kind, int id)
{
    for (const MenuDefinitionNode &node : nodes) {
        if ((node.kind == kind && node.id == id) || containsNode(node.children, kind, id))
            return true;
    }
    return false;
}

} // namespace

void MenuBarHandler::fillSubmenu(MenuBarItem *item, const MenuDefinitionNode &node)
{
    if (!item) {
        LOG(4) << "No entry to fill submenu" << node.id << "into";
        return;
    }
    buildNodes(item->ensureMenuModel(false), node.children);
}

QObject *MenuBarHandler::ownerObject() const
{
    if (m_ownerObject)
        return m_ownerObject;
    ContextMenuHandler *menus = contextMenuHandler();
    return menus ? menus->uiController() : nullptr;
}

void MenuBarHandler::waitForListProvider(int id, const char *provider)
{
    LOG(2) << "Menu list" << id << "stays empty: it waits for" << provider;
}

void MenuBarHandler::buildDynamicList(MenuModel *target, const MenuDefinitionNode &node)
{
    using namespace DynamicListId;
    switch (node.id) {
    case ECallDevicesList:
        appendCallDevicesList(target);
        return;
    case ECallWithList:
        appendCallEntriesList(target);
        return;
    case EContactGroupsList:
        appendOptionsList(target);
        return;
    case ERedialList:
        waitForListProvider(node.id, "the core's menu list provider");
        return;
    case EVoiceMailList:
    case ETransferTargetsList:
        if (!coreSession()) {
            // The usual case in a window without a session of its own (the
            // main window): no failure.
            LOG(1) << "Menu list" << node.id << "stays empty: its window has no session whose entries it lists";
            return;
        }
        waitForListProvider(node.id, "the model list providers");
        return;
    case EVoiceMailHistoryList:
        if (!ownerObject()) {
            LOG(4) << "Menu list" << node.id << "has no UI controller for its nested menu";
            return;
        }
        waitForListProvider(node.id, "its nested handler and the included set provider");
        return;
    case ECommunicationsList:
    case ETransferSessionsList:
    case EConferenceSessionsList:
        if (!ownerObject() || !coreContext()) {
            LOG(4) << "Menu list" << node.id << "has no" << (ownerObject() ? "account" : "UI controller")
                   << "whose sessions it lists";
            return;
        }
        waitForListProvider(node.id, node.id == ECommunicationsList ? "the session list provider"
                                                                    : "the other-session list provider");
        return;
    case EParticipantsList:
        // Only a session's own UI data holds the participants; the check
        // goes by class name so that this layer includes nothing above it.
        if (!coreContext() || !parent() || !parent()->inherits("CommsSessionUiData")) {
            // A creation tab's window has no session, and so no participants.
            const QObject *host = m_window ? static_cast<QObject *>(m_window.data()) : parent();
            LOG(host && host->property("isCreationWindow").toBool() ? 2 : 4)
                << "Menu list" << node.id << "has no session's participants to list";
            return;
        }
        waitForListProvider(node.id, "the participant list provider");
        return;
    default:
        LOG(4) << "Menu list" << idText(node.id) << "is unknown";
        LOG(4) << "A dynamic list of window type" << m_windowType << "is left empty";
        return;
    }
}

void MenuBarHandler::buildIncludedSet(MenuModel *target, const MenuDefinitionNode &node)
{
    MenuDefinitions set(m_windowType, node.id);
    if (CoreConfiguration *values = coreContext() ? coreContext()->configuration() : nullptr)
        MenuDefinitionFilter(values, &set, false).filterAll();
    if (containsNode(set.nodes(), node.kind, node.id)) {
        // Building it would never end.
        LOG(4) << "Menu set" << node.id << "includes itself and is left out";
        return;
    }
    // The call options' entries work through the account's own commands;
    // the entries of the other sets would be dead rows without their
    // provider, so they are built only where one brings them to life.
    const bool live = node.id == MenuDefinitions::CallOptionsSet || m_providedSets.contains(node.id);
    if (live)
        buildNodes(target, set.nodes());
    if (m_includedSets.contains(node.id))
        return;
    m_includedSets.append(node.id);
    if (node.id == MenuDefinitions::CallOptionsSet)
        return;
    // A provider fills the entries it is given: they are built right after
    // it is made, before anything else runs.
    if (!createSetProvider(node.id, set))
        return;
    m_providedSets.append(node.id);
    buildNodes(target, set.nodes());
}

QObject *MenuBarHandler::createSetProvider(int setId, const MenuDefinitions &set)
{
    switch (setId) {
    case MenuDefinitions::ContactActionsSet:
    case MenuDefinitions::ContactActionsShortSet:
        return createHeaderedSetProvider(this, set, this);
    case MenuDefinitions::ContactEditSet:
        return createIncludedSetProvider(this, set, this);
    case MenuDefinitions::CallActionsSet:
        LOG(2) << "Menu set" << setId << "waits for the session action-set provider";
        return nullptr;
    case MenuDefinitions::SessionContactActionsSet:
        if (!coreContext()) {
            LOG(4) << "Menu set" << setId << "has no account whose session it follows";
            return nullptr;
        }
        return createIncludedSetProviderFor(this, set, coreSession(), ownerObject(), nullptr, this);
    case MenuDefinitions::SessionCallActionsSet:
        // Only the nested handler of a voice-mail history list builds it.
        LOG(4) << "Menu set" << setId << "cannot be included in a menu bar";
        return nullptr;
    default:
        LOG(4) << "Menu set" << idText(setId) << "is unknown";
        LOG(4) << "An included set of window type" << m_windowType << "gets no provider";
        return nullptr;
    }
}
