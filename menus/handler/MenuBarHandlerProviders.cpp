// The part of MenuBarHandler that hands dynamic lists and included sets to
// what fills them at run time.

#include "menus/handler/MenuBarHandler.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreCallFeature.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/services/CoreService.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/session/CoreSessionContext.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/context/ContextMenuHandler.h"
#include "menus/context/ContextMenuServices.h"
#include "menus/definitions/MenuDefinitionFilter.h"
#include "menus/definitions/MenuDefinitions.h"
#include "menus/definitions/MenuIdText.h"
#include "menus/handler/CorePropertyCondition.h"
#include "menus/handler/SetProviderFactory.h"
#include "menus/providers/HeaderedSetProvider.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/DynamicListId.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"
#include "menus/providers/CoreEntrySetProvider.h"
#include "menus/providers/CoreMenuListProvider.h"
#include "menus/providers/FilteredModelListProvider.h"
#include "menus/providers/IncludedSetProvider.h"
#include "menus/providers/ModelListProvider.h"
#include "menus/providers/OtherSessionListProvider.h"
#include "menus/providers/ParticipantListProvider.h"
#include "menus/providers/SessionActionSetProvider.h"
#include "menus/providers/SessionListProvider.h"
#include "menus/providers/SessionUiDirectory.h"
#include "platform/Log.h"
#include "ui/framework/window/CoreCallbackAdapter.h"

#include <QPointer>

#include <memory>

namespace {

bool containsNode(const QList<MenuDefinitionNode> &nodes, MenuDefinitionNode::Kind kind, int id)
{
    for (const MenuDefinitionNode &node : nodes) {
        if ((node.kind == kind && node.id == id) || containsNode(node.children, kind, id))
            return true;
    }
    return false;
}

// The sessions' UI data, which the UI controller hands out.
SessionUiDirectory *sessionUiDirectoryOf(QObject *owner)
{
    auto *services = dynamic_cast<ContextMenuServices *>(owner);
    return services ? services->sessionUiDirectory() : nullptr;
}

// The contacts of the executive-assistant group: the identities the user
// can call as, and the people an executive's call goes to.
QAbstractItemModel *executiveGroupOf(CoreAccount *account)
{
    return account ? account->coreService()->itemModel(CoreService::AssistantsKind) : nullptr;
}

// The identities to call as, the main window's identity in use ticked; the
// one picked becomes the identity in use.
void buildCallAsList(MenuBarHandler *handler, MenuModel *target, CoreAccount *account, QObject *mainWindow)
{
    QAbstractItemModel *identities = executiveGroupOf(account);
    if (!identities || !mainWindow) {
        // The usual case for an account that calls only as the user.
        LOG(1) << "The calling-identity list stays empty: no" << (identities ? "main window" : "identities");
        return;
    }
    auto *selection = new CorePropertyCondition(mainWindow, "executiveCallContact", QMetaType::QObjectStar, target);
    new ModelListProvider(handler, identities, selection, target, target);
    QPointer<QObject> window = mainWindow;
    if (!QObject::connect(target, &MenuModel::itemTriggered, target, [window](MenuBarItem *item) {
            if (window)
                QMetaObject::invokeMethod(window, "onCallAsExecutiveChosen", Q_ARG(QObject *, item));
        }))
        LOG(4) << "The calling-identity list chooses nothing";
}

// In a session's window: the people the session's executive call can be
// handed to.
void buildExecutiveTransferList(MenuBarHandler *handler, MenuModel *target, CoreAccount *account)
{
    QObject *owner = handler->parent();
    auto *session = qobject_cast<CommunicationSession *>(owner ? owner->property("session").value<QObject *>() : nullptr);
    if (!session) {
        // The usual case in a window without a session of its own.
        LOG(1) << "The executive-transfer list stays empty: its window has no session";
        return;
    }
    QAbstractItemModel *assistants = executiveGroupOf(account);
    if (!assistants) {
        LOG(1) << "The executive-transfer list stays empty: the account names no assistants";
        return;
    }
    new FilteredModelListProvider(handler, assistants, account->contextHandle(), session, target, target);
}

// A session window's participants, each with the participant actions.
void buildParticipantList(MenuBarHandler *handler, MenuModel *target, CoreAccount *account, QObject *ownerObject)
{
    auto *session =
        qobject_cast<CommunicationSession *>(handler->parent()->property("session").value<QObject *>());
    if (!session) {
        LOG(4) << "The participant list has no session";
        return;
    }
    if (CoreParticipantsSource *participants = session->participantsSource()) {
        new ParticipantListProvider(target, participants, handler, account, ownerObject, session, target);
        return;
    }
    // A call between two people lists nobody until a third joins and the
    // call becomes a conference.
    LOG(1) << "The participant list waits for its session's participants";
    auto connection = std::make_shared<QMetaObject::Connection>();
    QPointer<MenuBarHandler> guardedHandler = handler;
    QPointer<QObject> guardedOwner = ownerObject;
    QPointer<CoreAccount> guardedAccount = account;
    *connection = QObject::connect(
        session, &CommunicationSession::participantsSourceChanged, target,
        [connection, session, target, guardedHandler, guardedAccount, guardedOwner] {
            CoreParticipantsSource *participants = session->participantsSource();
            if (!participants || !guardedHandler)
                return;
            QObject::disconnect(*connection);
            new ParticipantListProvider(target, participants, guardedHandler, guardedAccount, guardedOwner, session,
                                        target);
        });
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

QObject *MenuBarHandler::contextHandle() const
{
    if (QObject *own = coreSession())
        return own;
    return coreContext();
}

QObject *MenuBarHandler::ownerObject() const
{
    if (m_ownerObject)
        return m_ownerObject;
    ContextMenuHandler *menus = contextMenuHandler();
    return menus ? menus->uiController() : nullptr;
}

bool MenuBarHandler::inCreationWindow() const
{
    const QObject *host = m_window ? static_cast<QObject *>(m_window.data()) : parent();
    return host && host->property("isCreationWindow").toBool();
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
    case EOptionsList:
        appendOptionsList(target);
        return;
    case EContactGroupMenusList:
        new CoreMenuListProvider(target, coreContext() ? coreContext()->contextHandle() : nullptr, ownerObject(),
                                 target);
        return;
    case ECallAsIdentitiesList:
    case ETransferTargetsList:
        if (!contextHandle()) {
            LOG(4) << "Menu list" << node.id << "has no core session whose entries it lists";
            return;
        }
        if (node.id == ECallAsIdentitiesList)
            buildCallAsList(this, target, coreContext(), m_mainWindow);
        else
            buildExecutiveTransferList(this, target, coreContext());
        return;
    case EVoiceMailHistoryList:
        buildNestedActionSet(target);
        return;
    case ECommunicationsList:
    case ETransferSessionsList:
    case EConferenceSessionsList:
        if (!ownerObject() || !coreContext()) {
            LOG(4) << "Menu list" << node.id << "has no" << (ownerObject() ? "account" : "UI controller")
                   << "whose sessions it lists";
            return;
        }
        if (node.id == ECommunicationsList) {
            new SessionListProvider(target, this, sessionUiDirectoryOf(ownerObject()),
                                    coreContext()->communicationsManager(), target);
            return;
        }
        buildOtherSessionList(target, node.id == ETransferSessionsList);
        return;
    case EParticipantsList:
        // Only a session's own UI data holds the participants; the check
        // goes by class name so that this layer includes nothing above it.
        if (!coreContext() || !parent() || !parent()->inherits("CommsSessionUiData")) {
            // A creation tab's window has no session, and so no participants.
            LOG(inCreationWindow() ? 2 : 4) << "Menu list" << node.id << "has no session's participants to list";
            return;
        }
        buildParticipantList(this, target, coreContext(), ownerObject());
        return;
    default:
        LOG(4) << "Menu list" << idText(node.id) << "is unknown";
        LOG(4) << "A dynamic list of window type" << m_windowType << "is left empty";
        return;
    }
}

void MenuBarHandler::buildNestedActionSet(MenuModel *target)
{
    // Without the manager's actions the entries would show and do nothing:
    // nothing is built then.
    if (!ownerObject()) {
        LOG(4) << "Menu list" << DynamicListId::EVoiceMailHistoryList << "has no UI controller for its actions";
        return;
    }
    SessionUiDirectory *directory = sessionUiDirectoryOf(ownerObject());
    if (!directory) {
        LOG(4) << "Menu list" << DynamicListId::EVoiceMailHistoryList << "has no communications window manager";
        return;
    }
    MenuDefinitions set(m_windowType, MenuDefinitions::SessionCallActionsSet);
    if (CoreConfiguration *values = coreContext() ? coreContext()->configuration() : nullptr)
        MenuDefinitionFilter(values, &set, false).filterAll();
    // No registry and no text-field handler: the set holds core actions
    // only. The nested handler and its entries end with the target.
    auto *nested = new MenuBarHandler(set, coreContext(), nullptr, nullptr, nullptr, target);
    nested->setOwnerObject(ownerObject());
    nested->initialiseUnder(target);
    IncludedSetProvider *provider =
        createIncludedSetProviderFor(nested, set, coreContext(), ownerObject(), directory->actionsSource(), nested);
    // The manager makes its actions once the core hands over its view,
    // which may come after the menus are built.
    if (!connect(directory, &SessionUiDirectory::actionsSourceChanged, provider,
                 [provider, directory = QPointer<SessionUiDirectory>(directory)] {
                     if (directory)
                         provider->attachSource(directory->actionsSource());
                 }))
        LOG(4) << "Menu list" << DynamicListId::EVoiceMailHistoryList << "does not follow the manager's actions";
}

void MenuBarHandler::buildOtherSessionList(MenuModel *target, bool transferList)
{
    // A session's menus are its UI data's, which names the session.
    auto *ownSession =
        qobject_cast<CommunicationSession *>(parent() ? parent()->property("session").value<QObject *>() : nullptr);
    if (!ownSession) {
        LOG(inCreationWindow() ? 2 : 4) << "Menu list" << (transferList ? "Transfer to" : "Join with")
                                        << "has no session of its own";
        return;
    }
    // The user's own identity never joins as another party.
    const Contact *own = coreContext()->contextHandle() ? coreContext()->contextHandle()->ownContact() : nullptr;
    const QString ownIdentity = own ? own->value(Contact::IdentifierValue).toString() : QString();
    new OtherSessionListProvider(target, transferList, ownIdentity, sessionUiDirectoryOf(ownerObject()),
                                 coreContext()->sessionControl(), ownSession, target);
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
    // The entries of a set would be dead rows without their provider, so
    // they are built only where one brings them to life.
    if (m_providedSets.contains(node.id)) {
        m_buildingProvidedSet = true;
        buildNodes(target, set.nodes());
        m_buildingProvidedSet = false;
    }
    if (m_includedSets.contains(node.id))
        return;
    m_includedSets.append(node.id);
    // The provider finds the set's entries in the item table, so they come
    // first; without a provider they go again.
    const int firstRow = target->count();
    m_buildingProvidedSet = hasSetProvider(node.id);
    if (m_buildingProvidedSet)
        buildNodes(target, set.nodes());
    m_buildingProvidedSet = false;
    if (createSetProvider(node.id, set, target)) {
        m_providedSets.append(node.id);
        return;
    }
    while (target->count() > firstRow)
        target->removeAt(firstRow);
}

bool MenuBarHandler::hasSetProvider(int setId) const
{
    if (inCreationWindow()
        && (setId == MenuDefinitions::CallActionsSet || setId == MenuDefinitions::SessionContactActionsSet))
        return false;
    switch (setId) {
    case MenuDefinitions::ContactActionsSet:
    case MenuDefinitions::ContactActionsShortSet:
    case MenuDefinitions::ContactEditSet:
        return true;
    case MenuDefinitions::SessionContactActionsSet:
    case MenuDefinitions::CallOptionsSet:
        return coreContext() != nullptr;
    case MenuDefinitions::CallActionsSet:
        return true;
    default:
        return false;
    }
}

QObject *MenuBarHandler::createSetProvider(int setId, const MenuDefinitions &set, MenuModel *target)
{
    if (inCreationWindow()
        && (setId == MenuDefinitions::CallActionsSet || setId == MenuDefinitions::SessionContactActionsSet)) {
        LOG(2) << "Menu set" << setId << "has no session in a creation window";
        return nullptr;
    }
    switch (setId) {
    case MenuDefinitions::ContactActionsSet: {
        HeaderedSetProvider *provider = createHeaderedSetProvider(this, set, this);
        // The main window's contact actions follow it as the tab source.
        if (!connect(this, &MenuWiringBase::tabSourceChanged, provider, &HeaderedSetProvider::reattachSource))
            LOG(4) << "Menu set" << setId << "does not follow the tab source";
        return provider;
    }
    case MenuDefinitions::ContactActionsShortSet:
        return createHeaderedSetProvider(this, set, this);
    case MenuDefinitions::ContactEditSet:
        return createIncludedSetProvider(this, set, this);
    case MenuDefinitions::CallOptionsSet: {
        CoreAccount *account = coreContext();
        if (!account) {
            LOG(4) << "Menu set" << setId << "has no account whose pending entries it acts on";
            return nullptr;
        }
        return new CoreEntrySetProvider(this, set, CoreCallFeature::firstOf(account),
                                        CoreCallFeature::secondOf(account), this);
    }
    case MenuDefinitions::CallActionsSet:
        return new SessionActionSetProvider(this, set, qobject_cast<CommunicationSession *>(coreSession()),
                                            qobject_cast<CoreSessionContext *>(sessionContext()), this);
    case MenuDefinitions::SessionContactActionsSet:
        if (!coreContext()) {
            LOG(4) << "Menu set" << setId << "has no account whose session it follows";
            return nullptr;
        }
        return createMeetingSetProvider(set, target);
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

QObject *MenuBarHandler::createMeetingSetProvider(const MenuDefinitions &set, MenuModel *target)
{
    // A session window's handler reads its session from the session's UI
    // data, its parent (by class name: this layer includes nothing above it).
    QObject *session = coreSession();
    if (!session && parent() && parent()->inherits("CommsSessionUiData"))
        session = parent()->property("session").value<QObject *>();
    // The adapter hands on the session's organiser as the actions source,
    // and its state says whether the session is a live meeting.
    auto *adapter = new CoreCallbackAdapter(session, QStringLiteral("organiser"), CoreMenuItem::ObjectKind, target);
    adapter->setCondition(new CorePropertyCondition(session, "liveMeeting", QMetaType::Bool, target));
    IncludedSetProvider *provider =
        createIncludedSetProviderFor(this, set, coreContext(), ownerObject(), adapter->actionsSource(), this);
    if (!connect(adapter, &CoreMenuItem::actionsSourceChanged, provider, &IncludedSetProvider::attachSource))
        LOG(4) << "Menu set" << set.menuSet() << "does not follow its meeting's organiser";
    else // The organiser's details and editing show in this window's card.
        provider->setSessionContext(session);

    QList<QPointer<MenuBarItem>> items;
    for (const MenuDefinitionNode &node : set.nodes()) {
        MenuBarItem *item = findItemByKey(node.id);
        ActionStateBinder *binder = item ? item->stateBinder() : nullptr;
        if (!binder) {
            LOG(4) << "Menu set" << set.menuSet() << "has no entry" << nodeText(node) << "to show with its meeting";
            continue;
        }
        binder->setSecondKindVote(adapter->state(), adapter);
        if (!connect(adapter, &CoreMenuItem::stateChanged, binder, &ActionStateBinder::voteSecondFromSender))
            LOG(4) << "Entry" << nodeText(node) << "does not follow its meeting";
        items.append(item);
    }
    // When the core asks the entries for their state, they answer with the
    // meeting's.
    QPointer<CoreCallbackAdapter> guard(adapter);
    adapter->assignItemCallback([guard, items] {
        for (const QPointer<MenuBarItem> &item : items) {
            if (guard && item && item->stateBinder())
                item->stateBinder()->setSecondKindVote(guard->state(), guard);
        }
    });
    return provider;
}
