/*
 * Builds a window's or session's menu entries from a definition tree and keeps their texts, keys
 * and states current. buildNodes turns nodes into entries of a MenuModel; initialise makes a root
 * model for them, initialiseUnder puts them in a model another tree owns. Entries are found again
 * by id through items(), which the later calls (presence menu, tab source, tabs, login state) rely
 * on, so the build comes first. State is settled by votes on an entry's ActionStateBinder:
 * first-kind votes decide whether it is enabled, second-kind votes whether it is shown.
 */
#include "menus/handler/MenuBarHandler.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CommsCore.h"
#include "commscore/CorePropertyWatcher.h"
#include "commscore/CoreUiControllerBase.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreCompanion.h"
#include "commscore/contacts/Contact.h"
#include "commscore/actions/CoreCallFeature.h"
#include "commscore/actions/CoreCallLevel.h"
#include "commscore/control/CoreCallControl.h"
#include "commscore/selection/CoreSelectionTracker.h"
#include "menus/actions/CallModeMenu.h"
#include "menus/builder/NativeMenuBuilder.h"
#include "menus/context/ContextMenuHandler.h"
#include "menus/definitions/MenuIdText.h"
#include "menus/handler/MenuNodeController.h"
#include "menus/handler/MenuShortcutDispatcher.h"
#include "menus/model/ActionItemLink.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/DynamicListId.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuBarWindowType.h"
#include "menus/model/MenuItemLink.h"
#include "menus/model/MenuModel.h"
#include "menus/model/NativeQMenu.h"
#include "menus/model/RegistryAction.h"
#include "menus/model/StateVoteSource.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/text/SharedTextFunctions.h"
#include "ui/framework/text/TextFieldActionsHandler.h"
#include "ui/framework/window/CallbackObject.h"
#include "ui/framework/window/QmlWindow.h"
#include "ui/framework/window/WindowServices.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>
#include <QWindow>

namespace {

// The vote kinds of the messaging service and of the signalling service's
// events.
constexpr int messagingVoteKind = 1;
constexpr int signallingVoteKind = 4;

} // namespace

MenuBarHandler::MenuBarHandler(int windowType, QObject *parent)
    : MenuWiringBase(nullptr, nullptr, nullptr, nullptr, parent)
    , m_windowType(windowType)
{
}

MenuBarHandler::MenuBarHandler(const MenuDefinitions &definitions, ActionRegistry *registry,
                               TextFieldActionsHandler *textFieldActions, QWindow *window)
    : MenuBarHandler(definitions, nullptr, registry, textFieldActions, window)
{
}

MenuBarHandler::MenuBarHandler(const MenuDefinitions &definitions, CoreAccount *coreContext, ActionRegistry *registry,
                               TextFieldActionsHandler *textFieldActions, QWindow *window)
    : MenuBarHandler(definitions, coreContext, registry, textFieldActions, window, window)
{
    if (!window)
        LOG(4) << "Menu bar handler for window type" << m_windowType << "without a window";
}

// The other constructors that take definitions end here. window may be null while owner is not:
// sessionAction then asks parent() instead of the window. The window type comes from the
// definitions, and addCommand later tests it against a command's visibility context.
MenuBarHandler::MenuBarHandler(const MenuDefinitions &definitions, CoreAccount *coreContext, ActionRegistry *registry,
                               TextFieldActionsHandler *textFieldActions, QWindow *window, QObject *owner)
    : MenuWiringBase(nullptr, nullptr, nullptr, window, owner)
    , m_windowType(definitions.windowType())
    , m_definitions(definitions)
    , m_window(window)
{
    m_registry = registry;
    m_coreContext = coreContext;
    setTextFieldActionsHandler(textFieldActions, true);
}

// Passes a null window and the session as owner. coreActionText, appendCallDevicesList and
// sessionAction then work from parent(), and initialise finds no QmlWindow and makes no shortcut
// dispatcher.
MenuBarHandler *MenuBarHandler::MenuBarHandlerForSession(const MenuDefinitions &definitions,
                                                         CoreAccount *coreContext, ActionRegistry *registry,
                                                         TextFieldActionsHandler *textFieldActions, QObject *owner)
{
    return new MenuBarHandler(definitions, coreContext, registry, textFieldActions, nullptr, owner);
}

MenuBarHandler::~MenuBarHandler() = default;

// Works without a context-menu handler too: account, registry and edit actions are then null, and
// buildNodes leaves the registry entries out one by one. setMainWindow records the window that
// wireTabCommand later compares with the host: the close command shows in other hosts, the tab
// commands in this one.
MenuBarHandler *MenuBarHandler::MenuBarHandlerForMainWindow(const MenuDefinitions &definitions,
                                                            ContextMenuHandler *menuHandler, QWindow *controller)
{
    if (!menuHandler)
        LOG(4) << "Main window menu bar without a context-menu handler: the registry actions and the edit "
                  "commands are left out";
    auto *handler = new MenuBarHandler(definitions, menuHandler ? menuHandler->coreContext() : nullptr,
                                       menuHandler ? menuHandler->actionRegistry() : nullptr,
                                       menuHandler ? menuHandler->textFieldActions() : nullptr, controller);
    handler->m_contextMenuHandler = menuHandler;
    handler->setMainWindow(controller);
    // The room entries' texts follow the registry's room entries.
    if (ActionRegistry *registry = handler->actionRegistry())
        CHECKED_CONNECT(registry, &ActionRegistry::roomActionsUpdated, handler, &MenuBarHandler::refreshRoomTexts);
    return handler;
}

// Builds the tree once. The nodes come first, because the shortcut dispatcher, the login
// connections and the language filter work on entries that exist; the closing menuModelChanged
// then announces a complete root model.
void MenuBarHandler::initialise()
{
    if (m_initialised) {
        LOG(3) << "Menu bar handler for window type" << m_windowType << "is already built";
        return;
    }
    // Set before the nodes are built, so a second call is turned away even while the first is
    // still building.
    m_initialised = true;
    auto *root = new MenuModel(this, m_windowType);
    m_rootModel = root;
    buildNodes(root, m_definitions.nodes());
    if (auto *window = qobject_cast<QmlWindow *>(m_window.data())) {
        m_shortcutDispatcher = new MenuShortcutDispatcher(window);
        m_shortcutDispatcher->addMenu(root);
    }
    connectCommandSources();
    // Menu texts are the handler's, so it follows the language itself: the
    // handler is no widget and gets no language-change event of its own.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
    else
        LOG(4) << "No application object: the menu texts of window type" << m_windowType
               << "keep their language";
    // connectCommandSources subscribes to changes alone, so the sign-in entries get their first
    // state from this call.
    updateLoginCommands();
    LOG(1) << "Menu bar for window type" << m_windowType << "built with" << items().size() << "entries";
    emit menuModelChanged();
}

// Null means no foreign tree and falls back to initialise(). Otherwise the argument has to be a
// MenuModel; another type is logged and leaves m_initialised false, so a later call can still
// succeed. Unlike initialise, this path sets no m_rootModel, makes no shortcut dispatcher and
// emits no menuModelChanged.
void MenuBarHandler::initialiseUnder(QObject *parentItem)
{
    if (!parentItem) {
        initialise();
        return;
    }
    auto *model = qobject_cast<MenuModel *>(parentItem);
    if (!model) {
        LOG(4) << "Menu entries of window type" << m_windowType << "cannot go under a"
               << parentItem->metaObject()->className();
        return;
    }
    if (m_initialised) {
        LOG(3) << "Menu bar handler for window type" << m_windowType << "is already built";
        return;
    }
    if (m_definitions.nodes().isEmpty())
        LOG(4) << "Menu entries of window type" << m_windowType << "have no definitions";
    m_initialised = true;
    // The entries stand in the other tree's model, which owns them; this
    // handler has no root of its own and keeps only its item table. Whoever
    // builds a handler there gives the entries their provider next.
    m_buildingProvidedSet = true;
    // With the flag on, buildNodes inserts core actions and special items as plain entries instead
    // of holding them back, and an empty submenu gets no hiding vote, since a provider is to take
    // them over. The flag goes off right after, as it is meant for this run alone.
    buildNodes(model, m_definitions.nodes());
    m_buildingProvidedSet = false;
    connectCommandSources();
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
    LOG(1) << "Menu entries of window type" << m_windowType << "built under another menu with" << items().size()
           << "entries";
}

MenuShortcutDispatcher *MenuBarHandler::shortcutDispatcher() const
{
    return m_shortcutDispatcher.data();
}

// Makes the entry but does not insert it; callers add it to the model once it is set up. The node
// id is stored as user data and, for the kinds in the switch, as the key under which items()
// returns the entry. MenuBarItem::create can give null, which is passed on.
MenuBarItem *MenuBarHandler::createItemForNode(const MenuDefinitionNode &node, MenuModel *model)
{
    using Kind = MenuDefinitionNode::Kind;
    MenuBarItem *item = MenuBarItem::create(node, model);
    if (!item)
        return nullptr;
    item->setUserData(node.id);
    setItemText(item);
    if (node.kind == Kind::CoreAction || node.kind == Kind::Command || node.kind == Kind::Submenu)
        m_ownTextItems.append(item);
    switch (node.kind) {
    case Kind::CoreAction:
    case Kind::RegistryAction:
    case Kind::Command:
    case Kind::Submenu:
    case Kind::SpecialItem:
        registerItem(node.id, item);
        break;
    default:
        break;
    }
    return item;
}

// Picks the text by the entry's kind and id, so it can run again later: for a new language, a
// changed call feature state or refreshed room entries. The id has to mean what the kind says: a
// core action number goes to coreActionText, a command to actionText, a submenu to menuTitle. An
// empty answer leaves the present text alone.
void MenuBarHandler::setItemText(MenuBarItem *item)
{
    if (!item) {
        LOG(4) << "No menu entry to give a text";
        return;
    }
    using Kind = MenuDefinitionNode::Kind;
    QString text;
    switch (Kind(item->kind())) {
    case Kind::CoreAction:
        text = coreActionText(item->itemId(), item->menuSetId());
        break;
    case Kind::Command:
        text = actionText(item->itemId());
        break;
    case Kind::Submenu:
        text = menuTitle(item->itemId());
        break;
    case Kind::RegistryAction:
    case Kind::TextItem:
    case Kind::SpecialItem:
        // Their texts come from their actions or their lists.
        return;
    default:
        LOG(4) << "Menu entry of kind" << item->kind() << "gets no text from the menu bar";
        return;
    }
    if (!text.isEmpty())
        item->setText(text);
}

// The range test relies on the numeric order of the menu ids from EApplication to EOwnContact;
// ECallWith is tested apart. A new submenu id that neither test covers ends at the bottom, is
// logged and stays untitled until it is let in here.
QString MenuBarHandler::menuTitle(int menuId)
{
    namespace M = MenuBarMenuId;
    if (menuId == M::ECallMode || menuId == M::EPresence)
        return QString();
    if ((menuId >= M::EApplication && menuId <= M::EOwnContact) || menuId == M::ECallWith)
        return MenuDefinitions::textFor(menuId);
    LOG(4) << "Submenu" << idText(menuId) << "asked for a title";
    LOG(4) << "A submenu without a title of its own stays untitled";
    return QString();
}

// Three sources, the most specific first: the call feature entry reads m_dualState, the two
// dismiss commands ask the participant actions about the current session, and the rest comes from
// the definitions. The dismiss commands fall through to the definitions when there are no
// participant actions, no session or an empty answer. Ids outside EExit to EOpenRoom are refused.
QString MenuBarHandler::actionText(int actionId) const
{
    if (actionId < MenuBarActionId::EExit || actionId > MenuBarActionId::EOpenRoom) {
        LOG(4) << "Menu entry" << idText(actionId) << "asked for a command text";
        LOG(4) << "Only menu-bar commands have command texts";
        return QString();
    }
    if (actionId == MenuBarActionId::EToggleCoreCallFeature && m_dualState)
        return QCoreApplication::translate("MenuDefinitions", "Stop Call &Feature");
    if (actionId == MenuBarActionId::EDismissParticipant || actionId == MenuBarActionId::EDismissAllParticipants) {
        // Said as the participant menu says it: what the dismissed leave.
        QString text;
        QObject *actions = participantActions();
        if (actions && coreSession()
            && !QMetaObject::invokeMethod(actions, "commandText", Qt::DirectConnection, Q_RETURN_ARG(QString, text),
                                          Q_ARG(QObject *, coreSession()), Q_ARG(int, actionId)))
            LOG(4) << "The participant actions give no text for command" << actionId;
        if (!text.isEmpty())
            return text;
    }
    return MenuDefinitions::textFor(actionId);
}

// The desk phone entry shows how the flags work together. If the session already runs the call, it
// reads Show Desk Phone Call; if not, in a session menu whose session is not idle, it reads Add
// Desk Phone Call; the same entry in set 54, or with an idle session, reads Call from Desk Phone.
// Outside a session's own menu joinsSession is false, so the add text cannot appear.
QString MenuBarHandler::coreActionText(int coreActionId, int setId) const
{
    // The session's own menu says whether an entry shows the call it runs
    // already or adds one to it; the set of its call entries (54) offers
    // them as calls of their own.
    QObject *owner = parent();
    // The owner is recognised by its class name through the meta-object, so renaming that class
    // would turn inSession off without a build error.
    const bool inSession = owner && owner->inherits("CommsSessionUiData");
    QObject *session = coreSession();
    const bool runs = NativeMenuBuilder::sessionRunsAction(coreActionId, session);
    const bool joinsSession = inSession && setId != MenuDefinitions::SessionCallActionsSet;
    switch (coreActionId) {
    case CoreAction::Chat:
        return QCoreApplication::translate("NativeMenuBuilder", "Send Message");
    case CoreAction::Call:
        return runs ? QCoreApplication::translate("NativeMenuBuilder", "Show Call")
                    : QCoreApplication::translate("NativeMenuBuilder", "Call from This Computer");
    case CoreAction::VideoCall:
        return runs ? QCoreApplication::translate("NativeMenuBuilder", "Show Call")
                    : QCoreApplication::translate("NativeMenuBuilder", "Video Call");
    case CoreAction::OcpCall:
        if (runs)
            return QCoreApplication::translate("NativeMenuBuilder", "Show Desk Phone Call");
        if (joinsSession && session && !NativeMenuBuilder::isSessionIdle(session))
            return QCoreApplication::translate("NativeMenuBuilder", "Add Desk Phone Call");
        return QCoreApplication::translate("NativeMenuBuilder", "Call from Desk Phone");
    case CoreAction::ShowPresence:
        //: %1 is the shared "Yes".
        return QCoreApplication::translate("NativeMenuBuilder", "Presence Shown: %1").arg(trChoice(true));
    case CoreAction::ShowProfile:
        //: %1 is the shared word for a choice that is on.
        return tr("Profile Shown: %1").arg(trChoice(true));
    case CoreAction::JoinRoom:
    case CoreAction::InviteToMyRoom:
    case CoreAction::SendEmail:
    case CoreAction::RemoveFromHistory:
    case CoreAction::AddToFavourites:
    case CoreAction::RemoveFromFavourites:
    case CoreAction::ContactDetails:
    case CoreAction::EditContact:
    case CoreAction::AddContact:
    case CoreAction::BlockContact:
    case CoreAction::UnblockContact:
    case CoreAction::DeleteContact:
        return CoreAction::menuText(coreActionId);
    default:
        LOG(4) << "Core action" << coreActionId << CoreAction::menuText(coreActionId) << "asked for a menu text";
        LOG(4) << "A core action without a menu entry of its own stays untitled";
        return QString();
    }
}

// A filter on the application object is called for events of other objects too, so both the type
// and the receiver are checked; without the receiver test one language change would rewrite the
// texts once per widget told of it. The event is passed on, because others need it as well.
bool MenuBarHandler::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
        for (const QPointer<MenuBarItem> &item : qAsConst(m_ownTextItems)) {
            if (item)
                setItemText(item);
        }
    }
    return QObject::eventFilter(watched, event);
}

// Swaps the placeholder submenu for the real presence entry, so the nodes must be built before.
// With the placeholder at row 3, the new entry goes in at row 3, the placeholder moves to 4 and is
// removed, and the neighbours keep their places. Registering the new entry under EPresence lets a
// later call find and replace it in turn.
void MenuBarHandler::setPresenceMenu(MenuBarItem *presenceItem)
{
    MenuBarItem *place = items().value(MenuBarMenuId::EPresence);
    auto *model = place ? qobject_cast<MenuModel *>(place->parent()) : nullptr;
    if (!presenceItem) {
        LOG(4) << "No presence menu for the menu bar of window type" << m_windowType;
        return;
    }
    if (!model) {
        // The configuration left the presence submenu out.
        LOG(1) << "The menu bar of window type" << m_windowType << "has no place for the presence menu";
        return;
    }
    // Putting the same entry in again would insert it a second time and then remove it.
    if (place == presenceItem)
        return;
    const int row = model->indexOf(place);
    model->insertItem(presenceItem, row);
    model->removeItem(place);
    registerItem(MenuBarMenuId::EPresence, presenceItem);
    LOG(1) << "Presence menu placed in the menu bar of window type" << m_windowType;
}

// Walks one level of the definitions and appends to the model, with row -1 meaning the end, so the
// definition order becomes the menu order. The nodes below a submenu are left to fillSubmenu. A
// registry node whose action is missing yields no entry at all, not a disabled one.
void MenuBarHandler::buildNodes(MenuModel *model, const QList<MenuDefinitionNode> &nodes)
{
    using Kind = MenuDefinitionNode::Kind;
    for (const MenuDefinitionNode &node : nodes) {
        switch (node.kind) {
        case Kind::Separator:
            model->insertItem(MenuBarItem::create(node, model), -1);
            break;
        case Kind::Submenu: {
            if (node.id == MenuBarMenuId::ECallMode) {
                addCallModeMenu(model);
                break;
            }
            MenuBarItem *item = createItemForNode(node, model);
            fillSubmenu(item, node);
            MenuModel *child = item->menuModel();
            model->insertItem(item, -1);
            if (node.children.isEmpty()) {
                // An empty row with an arrow would look broken: it shows
                // once its provider fills it. A submenu that its entries
                // show and hide needs no vote of its own for that.
                if (!m_buildingProvidedSet && model != m_rootModel
                    && item->voteMode() != MenuBarItem::ModelEnabledAndVisibleVotes)
                    item->stateBinder()->setSecondKindVote(false, this);
                LOG(1) << "Submenu" << node.id << "stays hidden until its entries come";
            }
            // A menu of the bar with nothing to offer is left off the bar;
            // the Communications menu counts its list header as something.
            if (model == m_rootModel && child->summaryTest(node.id == MenuBarMenuId::ECommunications))
                item->stateBinder()->setSecondKindVote(false, this);
            break;
        }
        case Kind::RegistryAction: {
            QAction *action = m_registry ? m_registry->action(node.id) : nullptr;
            if (!action) {
                LOG(3) << "Menu entry" << node.id << "left out: the application has no such action";
                break;
            }
            // The entry's own key (settings, help); without one it shows the
            // action's. The window's shortcuts run it.
            MenuBarItem *item = createItemForNode(node, model);
            new ActionItemLink(item, action);
            // The meeting room's entries need the messaging service.
            if (node.id == ActionRegistry::ActionStartMeeting
                || (node.id >= ActionRegistry::ActionCopyGuestInvitation
                    && node.id <= ActionRegistry::ActionResetGuestLink))
                voteWithCoreAction(messagingVoteKind, item);
            model->insertItem(item, -1);
            break;
        }
        case Kind::Command:
            addCommand(model, node);
            break;
        case Kind::CoreAction:
            if (m_buildingProvidedSet)
                model->insertItem(createItemForNode(node, model), -1);
            else
                addHeldBackEntry(model, node, "no set provider binds it to the core's actions");
            break;
        case Kind::TextItem:
            addSessionActionEntry(model, node.id);
            break;
        case Kind::SpecialItem: {
            if (m_buildingProvidedSet) {
                model->insertItem(createItemForNode(node, model), -1);
                break;
            }
            MenuBarItem *item = addHeldBackEntry(model, node, "its list's provider shows it");
            // A header without its list would be an empty row.
            item->stateBinder()->setSecondKindVote(false, this);
            break;
        }
        case Kind::DynamicList:
            buildDynamicList(model, node);
            break;
        case Kind::IncludedSet:
            buildIncludedSet(model, node);
            break;
        case Kind::None:
        case Kind::Unset:
            LOG(4) << "Menu node" << node.id << "of kind" << int(node.kind) << "cannot be built";
            break;
        }
    }
}

// In global mode the handler's owner is asked for menuNodeController, with no fallback. In the
// other mode the owner is asked for callSettingsToolbarHelper if it declares that property, and
// the main window if it does not. The value is read as a QObject and cast, so a missing property,
// a null value and an object of another class all end in the log line with nothing appended.
void MenuBarHandler::appendCallDevicesList(MenuModel *model)
{
    // The window's call-settings menu brings the entries. A meeting window's
    // session has a reduced one of its own; otherwise it is the main
    // window's, which a call window shares (one audio device serves all
    // calls).
    QObject *owner = parent();
    const bool ownMenu = CommsCore::isGlobalMode();
    const char *property = ownMenu ? "menuNodeController" : "callSettingsToolbarHelper";
    if (!ownMenu && !(owner && owner->metaObject()->indexOfProperty(property) >= 0))
        owner = WindowServices::mainWindow();
    auto *controller =
        owner ? qobject_cast<MenuNodeController *>(owner->property(property).value<QObject *>()) : nullptr;
    if (!controller) {
        LOG(4) << "No call-settings menu for the call-devices list of window type" << m_windowType;
        return;
    }
    controller->appendItemsTo(model);
}

// Makes an entry that mirrors an existing action, placed at the given row or at the end for -1.
// Actions of the registry leave their id in the user data; other actions leave none.
void MenuBarHandler::appendLinkedItem(MenuModel *model, QAction *action, int row)
{
    MenuBarItem *item = model->createItem(action->text());
    if (auto *registryAction = qobject_cast<RegistryAction *>(action))
        item->setUserData(registryAction->id());
    new ActionItemLink(item, action);
    model->insertItem(item, row);
}

// Splits the registry's call entries into three parts. Dial a Number goes before the call submenu
// when that submenu stands in this model, else to the end; the submenu's entries are linked into
// ECallWith; what is left follows in order. Example: with ECallWith at row 2, Dial a Number takes
// row 2, ECallWith moves to 3 and the remaining actions are appended after the last row. Both
// extracted actions leave the list first, or they would appear twice.
void MenuBarHandler::appendCallEntriesList(MenuModel *model)
{
    if (!m_registry) {
        LOG(4) << "No action registry for the call entries of the menu bar";
        return;
    }
    // The native menus only arrange the registry's entries; they live as
    // long as the list.
    auto *menu = new NativeQMenu;
    if (!CHECKED_CONNECT(model, &QObject::destroyed, menu, &QObject::deleteLater))
        LOG(4) << "The call entries' menu would outlive its list";
    auto *submenu = new NativeQMenu(menu);
    m_registry->fillCallSubmenu(menu, submenu);

    QList<QAction *> actions = menu->actions();
    MenuBarItem *callWith = items().value(MenuBarMenuId::ECallWith);
    const bool callWithHere = callWith && callWith->parent() == model;
    // Dial a Number stands right before the call submenu.
    if (QAction *third = m_registry->action(ActionRegistry::ActionCallThird)) {
        if (!actions.removeOne(third))
            LOG(4) << "The call entries lack Dial a Number";
        appendLinkedItem(model, third, callWithHere ? model->indexOf(callWith) : -1);
    }
    // Both branches vote as the same voter, so a submenu hidden earlier for want of entries is
    // shown again once it has some.
    if (submenu->actions().isEmpty()) {
        if (callWith)
            callWith->stateBinder()->setSecondKindVote(false, this);
    } else {
        if (!actions.removeOne(submenu->menuAction()))
            LOG(4) << "The call submenu is not in the call entries";
        if (callWith) {
            new MenuItemLink(callWith, submenu);
            callWith->stateBinder()->setSecondKindVote(true, this);
        } else {
            LOG(4) << "No call submenu in the menu bar for the call entries";
        }
    }
    // The call menu shows no separator at its end.
    if (!actions.isEmpty() && actions.last()->isSeparator())
        actions.removeLast();
    for (QAction *action : qAsConst(actions))
        appendLinkedItem(model, action, -1);
}

void MenuBarHandler::appendOptionsList(MenuModel *model)
{
    if (!m_registry) {
        LOG(4) << "No action registry for the options of the menu bar";
        return;
    }
    auto *menu = new NativeQMenu;
    if (!CHECKED_CONNECT(model, &QObject::destroyed, menu, &QObject::deleteLater))
        LOG(4) << "The options menu would outlive its list";
    m_registry->buildOptionsMenu(menu, nullptr);
    // The rows follow the options menu's actions from now on.
    new MenuItemLink(model, menu);
}

void MenuBarHandler::addCallModeMenu(MenuModel *model)
{
    CallModeMenu *callModes = WindowServices::callModeMenu();
    if (!callModes) {
        LOG(4) << "No call-mode menu for the menu bar of window type" << m_windowType;
        return;
    }
    QMenu *menu = callModes->menu();
    if (!menu) {
        LOG(1) << "The account offers no choice of call mode: the menu bar leaves it out";
        return;
    }
    // The entries follow the call-mode menu's own actions; the title its menu.
    MenuBarItem *item = model->createItem(menu->title());
    item->setUserData(MenuBarMenuId::ECallMode);
    item->setMenuModel(MenuModel::fromActions(menu, item));
    QPointer<QMenu> guard = menu;
    // Setting a QMenu's title changes the text of its menuAction, whose changed signal is
    // therefore the way to hear of a new title. The guard keeps the lambda off a menu that is
    // already gone.
    CHECKED_CONNECT(menu->menuAction(), &QAction::changed, item, [item, guard] {
        if (guard)
            item->setText(guard->title());
    });
    model->insertItem(item, -1);
    registerItem(MenuBarMenuId::ECallMode, item);
}

MenuBarItem *MenuBarHandler::addHeldBackEntry(MenuModel *model, const MenuDefinitionNode &node,
                                              const char *reason)
{
    MenuBarItem *item = createItemForNode(node, model);
    item->stateBinder()->setFirstKindVote(false, this);
    // No key is shown for an entry that nothing answers.
    item->setKeySequence(QKeySequence());
    model->insertItem(item, -1);
    LOG(2) << "Menu entry" << node.id << "of kind" << int(node.kind) << "is held back:" << reason;
    return item;
}

void MenuBarHandler::addSessionActionEntry(MenuModel *model, int id)
{
    // Not registered: the entry's id is the session action's, not a node's.
    MenuBarItem *item = model->createItem(QString());
    item->setUserData(id);
    if (QAction *action = sessionAction(id)) {
        new ActionItemLink(item, action);
    } else {
        // The session offers no such action: nothing to show.
        item->stateBinder()->setSecondKindVote(false, this);
        LOG(1) << "Session menu entry" << id << "of window type" << m_windowType << "is hidden: no such action";
    }
    model->insertItem(item, -1);
}

// The method is looked up and called by name, and its declared return type has to be a QObject
// pointer, as invokeMethod matches the return type by name; the cast to QAction comes after. A
// window without the method, a failed call and an object that is no action all give null, which
// addSessionActionEntry turns into a hidden entry.
QAction *MenuBarHandler::sessionAction(int id) const
{
    // A session's own handler asks its owner.
    QObject *source = m_window ? static_cast<QObject *>(m_window.data()) : parent();
    if (!source || source->metaObject()->indexOfMethod("callAction(int)") < 0) {
        LOG(4) << "Session menu entry" << id << "in a window without a session's actions";
        return nullptr;
    }
    QObject *action = nullptr;
    if (!QMetaObject::invokeMethod(source, "callAction", Qt::DirectConnection,
                                   Q_RETURN_ARG(QObject *, action), Q_ARG(int, id))) {
        LOG(4) << "The session's action" << id << "could not be read";
        return nullptr;
    }
    return qobject_cast<QAction *>(action);
}

// Sets up votes, key and wiring before the entry is inserted. The visibility test is a bit mask:
// with window type 2, a context of 5 (1 + 4) shares no bit and the entry is hidden, while a
// context of 6 (2 + 4) leaves it shown.
MenuBarItem *MenuBarHandler::addCommand(MenuModel *model, const MenuDefinitionNode &node)
{
    const int id = node.id;
    MenuBarItem *item = createItemForNode(node, model);
    // An entry meant for other windows (one that shows the session in the
    // main window, say) stays out of this one.
    if (!(node.visibilityContext & m_windowType))
        item->stateBinder()->setSecondKindVote(false, this);
    // A command whose text its page gives shows once it has one; a row
    // without a text would only puzzle.
    if (item->text().isEmpty()) {
        item->stateBinder()->setSecondKindVote(false, this);
        LOG(1) << "Menu command" << id << "of window type" << m_windowType << "is hidden: it has no text";
    }
    switch (id) {
    case MenuBarActionId::ECut:
        item->setKeySequence(QKeySequence(QKeySequence::Cut));
        break;
    case MenuBarActionId::ECopy:
        item->setKeySequence(QKeySequence(QKeySequence::Copy));
        break;
    case MenuBarActionId::EPaste:
        item->setKeySequence(QKeySequence(QKeySequence::Paste));
        break;
    case MenuBarActionId::ESelectAll:
        item->setKeySequence(QKeySequence(QKeySequence::SelectAll));
        break;
    default:
        // The node's own key, which the entry took when it was made.
        break;
    }
    connectMenuCommands(id, item);
    model->insertItem(item, -1);
    return item;
}

// Queued, so the action runs from the event loop after the menu's own handling of the click has
// returned. False means that nothing was connected and the caller has to deal with an entry that
// runs nothing.
bool MenuBarHandler::forwardToRegistryAction(MenuBarItem *item, int registryId)
{
    QAction *action = m_registry ? m_registry->action(registryId) : nullptr;
    if (!action) {
        LOG(4) << "Menu command" << item->userData().toInt() << "has no application action" << registryId
               << "to go to";
        return false;
    }
    return CHECKED_CONNECT(item, &MenuBarItem::triggered, action, &QAction::trigger, Qt::QueuedConnection);
}

// The signature is normalised because the meta-object stores it without extra spaces: "move( int
// )" finds move(int). indexOfMethod also matches signals and invokable methods, so a true answer
// does not prove a slot.
bool MenuBarHandler::windowHasSlot(const char *slot) const
{
    return m_window && m_window->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(slot)) >= 0;
}

namespace {

using HandlerSignal = void (ContextMenuHandler::*)();

// The context-menu handler's signal behind a menu-bar command, or null.
HandlerSignal contextMenuSignalFor(int id)
{
    using namespace MenuBarActionId;
    switch (id) {
    case EChangeLocation:
        return &ContextMenuHandler::ownContactCommandA;
    case EChangePicture:
        return &ContextMenuHandler::ownContactCommandB;
    case ENewGroupChat:
        return &ContextMenuHandler::creationMode0Requested;
    case ENewSpace:
        return &ContextMenuHandler::creationMode1Requested;
    case ENewContact:
        return &ContextMenuHandler::creationMode2Requested;
    case ENewContactGroup:
        return &ContextMenuHandler::creationMode3Requested;
    case ERemoveContacts:
        return &ContextMenuHandler::selectionCommandRequested;
    default:
        return nullptr;
    }
}

} // namespace

// The result tells whether the id belongs to the context-menu handler, not whether the wiring
// worked: an entry whose handler is missing is disabled, loses its key and still gives true, so a
// caller must not read true as connected. False is for ids that contextMenuSignalFor does not
// know.
bool MenuBarHandler::wireContextMenuCommand(MenuBarItem *item, int id)
{
    using namespace MenuBarActionId;
    const HandlerSignal signal = contextMenuSignalFor(id);
    if (!signal)
        return false;
    ContextMenuHandler *handler = contextMenuHandler();
    // Removing contacts asks first: the question opens after the menu has
    // closed.
    const Qt::ConnectionType type = id == ERemoveContacts ? Qt::QueuedConnection : Qt::AutoConnection;
    if (!handler || !CHECKED_CONNECT(item, &MenuBarItem::triggered, handler, signal, type)) {
        LOG(4) << "Menu command" << id << "has no context-menu handler to go to";
        item->stateBinder()->setFirstKindVote(false, this);
        item->setKeySequence(QKeySequence());
        return true;
    }
    ActionStateBinder *binder = item->stateBinder();
    if (id >= ENewGroupChat && id <= ENewContactGroup) {
        // A new conversation, contact or group needs the messaging service;
        // a new space follows the signalling service's events.
        voteWithCoreAction(id == ENewSpace ? signallingVoteKind : messagingVoteKind, item);
    } else if (id == EChangeLocation || id == EChangePicture) {
        // As in the own contact's menu: both wait for the mail companion,
        // and the picture is the core's own in its global mode.
        auto *base = qobject_cast<CoreUiControllerBase *>(handler->uiController());
        CoreCompanion *companion = base && base->sessionHelperObject() ? base->companionObject() : nullptr;
        if (companion) {
            // voteFromSender votes under the sending object, so the first vote is cast in the
            // companion's name too; the signal then replaces it instead of adding a second voter.
            binder->setFirstKindVote(companion->isReady(), companion);
            CHECKED_CONNECT(companion, &CoreCompanion::readyChanged, binder, &ActionStateBinder::voteFromSender);
        }
        if (id == EChangePicture)
            binder->setSecondKindVote(!CommsCore::isGlobalMode(), this);
    } else if (id == ERemoveContacts) {
        // Removing needs a selected contact; the first selected object tells
        // without listing a long selection.
        CoreSelectionTrackerBase *selection = handler->selectionSource();
        if (!selection) {
            LOG(4) << "Remove Contact has no selection to follow";
            binder->setFirstKindVote(false, this);
        } else {
            const QPointer<CoreSelectionTrackerBase> guarded(selection);
            // Runs once now and again on the selection's changed signal. The vote is cast in the
            // selection's name, and the binder is the connection's context, so the connection ends
            // with the binder it uses.
            const auto update = [binder, guarded] {
                if (guarded)
                    binder->setFirstKindVote(qobject_cast<Contact *>(guarded->first()) != nullptr, guarded.data());
            };
            update();
            CHECKED_CONNECT(selection, &CoreSelectionTrackerBase::changed, binder, update);
        }
    }
    return true;
}

// Connects only when one of the sign-in entries was built, so it has to follow buildNodes. Both
// signals lead to the same slot, which reads the whole state afresh, so their order does not
// matter.
void MenuBarHandler::connectCommandSources()
{
    if (items().contains(MenuBarActionId::ESignIn) || items().contains(MenuBarActionId::ECancelSignIn)) {
        if (LoginHandler *login = windowLoginHandler()) {
            CHECKED_CONNECT(login, &LoginHandler::signInStateChanged, this, &MenuBarHandler::updateLoginCommands);
            CHECKED_CONNECT(login, &LoginHandler::attemptRunningChanged, this,
                            &MenuBarHandler::updateLoginCommands);
        }
    }
}

// Looked up by method name because m_window is a plain QWindow here. Without a window, or with one
// that has no loginHandler(), null is the silent normal answer; a call that fails although the
// method exists is logged.
LoginHandler *MenuBarHandler::windowLoginHandler() const
{
    if (!m_window)
        return nullptr;
    const QMetaObject *meta = m_window->metaObject();
    if (meta->indexOfMethod("loginHandler()") < 0)
        return nullptr;
    LoginHandler *login = nullptr;
    if (!QMetaObject::invokeMethod(m_window.data(), "loginHandler", Qt::DirectConnection,
                                   Q_RETURN_ARG(LoginHandler *, login))) {
        LOG(4) << "The window's login object could not be read";
        return nullptr;
    }
    return login;
}

void MenuBarHandler::updateLoginCommands()
{
    LoginHandler *login = windowLoginHandler();
    setItemEnabled(MenuBarActionId::ESignIn, login && login->isReadyForSignIn());
    setItemEnabled(MenuBarActionId::ECancelSignIn, login && login->stateTest1());
}

// Does nothing for an id without an entry, so menus with one or neither of the sign-in commands
// need no check of their own. The separate voter is made on first use and, being the handler's
// child, goes with it. A true here cannot lift another voter's refusal.
void MenuBarHandler::setItemEnabled(int id, bool enabled)
{
    MenuBarItem *item = items().value(id);
    if (!item)
        return;
    // A voter of its own, so that this state never replaces the handler's
    // vote against an entry that has nothing to run.
    if (!m_commandStateVoter)
        m_commandStateVoter = new QObject(this);
    item->stateBinder()->setFirstKindVote(enabled, m_commandStateVoter);
}

// Connects one entry to up to two features: triggering it activates those that exist, and a report
// from either updates it. m_dualState is shared with actionText, which is how the entry's text
// turns to the stop form.
void MenuBarHandler::wireDualStateCommand(MenuBarItem *item)
{
    // Hidden until one of the features reports: the entry switches them and
    // says which way, so it only shows while there is something to switch.
    // It takes part in the entry's state as a voter like any other, so a
    // page that disables the entry keeps it disabled.
    item->stateBinder()->setFirstKindVote(false, this);
    item->stateBinder()->setSecondKindVote(false, this);
    CoreAccount *account = coreContext();
    if (!account) {
        LOG(4) << "The call feature entry has no account to follow";
        return;
    }
    const QPointer<MenuBarItem> guarded(item);
    for (CoreCallFeature *feature : {CoreCallFeature::firstOf(account), CoreCallFeature::secondOf(account)}) {
        if (!feature)
            continue;
        CHECKED_CONNECT(item, &MenuBarItem::triggered, feature, &CoreCallFeature::activate);
        CHECKED_CONNECT(feature, &CoreCallFeature::stateChanged, item, [this, guarded] { updateDualState(guarded); });
        CHECKED_CONNECT(feature, &CoreCallFeature::activated, item, [this, guarded] {
            // The signal itself says that a feature is on, so the state is set without asking the
            // features, and before applyDualState, whose text depends on it.
            m_dualState = true;
            applyDualState(guarded, true);
        });
    }
    // A feature that is on already when the menu is built shows at once.
    if (CoreCallFeature::firstOf(account) || CoreCallFeature::secondOf(account))
        updateDualState(item);
}

// Active and pending count differently: either one shows the entry, but only active sets
// m_dualState. A feature that is pending and not active thus gives a visible entry with its
// ordinary text; once it is active the text changes to the stop form.
void MenuBarHandler::updateDualState(MenuBarItem *item)
{
    CoreAccount *account = coreContext();
    const CoreCallFeature *first = CoreCallFeature::firstOf(account);
    const CoreCallFeature *second = CoreCallFeature::secondOf(account);
    m_dualState = (first && first->isActive()) || (second && second->isActive());
    const bool pending = (first && first->isPending()) || (second && second->isPending());
    applyDualState(item, m_dualState || pending);
}

// Does not set m_dualState but reads it through setItemText, so callers must update that member
// first.
void MenuBarHandler::applyDualState(MenuBarItem *item, bool shown)
{
    if (!item) {
        LOG(4) << "No call feature entry to update";
        return;
    }
    item->stateBinder()->setFirstKindVote(shown, this);
    item->stateBinder()->setSecondKindVote(shown, this);
    setItemText(item);
}

namespace {

// The window and tab commands that follow the tab source when it changes.
// Maximise is left out: it reads the tab source when it runs.
const QList<int> &tabSourceCommands()
{
    static const QList<int> ids{MenuBarActionId::EMinimizeWindow, MenuBarActionId::EWindowCommand,
                                MenuBarActionId::ECloseTab,       MenuBarActionId::ECompactTabs,
                                MenuBarActionId::ENextTab,        MenuBarActionId::EPreviousTab,
                                MenuBarActionId::EAlwaysOnTop};
    return ids;
}

const char wiredOnceProperty[] = "lumerisMaximizeWired";

} // namespace

// Moves the three tab commands to another model. The member is replaced before the loop because
// wireTabCommand reads it, and the old pointer is kept for the disconnects. If the old model has
// been destroyed, the QPointer is null and its connections are gone already, so there is nothing
// to undo. Going from a model to null is allowed: the commands are then disabled.
void MenuBarHandler::setTabsModel(QAbstractItemModel *tabs)
{
    if (m_tabsModel == tabs)
        return;
    QAbstractItemModel *old = m_tabsModel.data();
    m_tabsModel = tabs;
    for (int id : {MenuBarActionId::ECompactTabs, MenuBarActionId::ENextTab, MenuBarActionId::EPreviousTab}) {
        MenuBarItem *item = items().value(id);
        if (!item)
            continue;
        if (old) {
            // Both directions have to go: the entry's command to the old tabs, and the old tabs'
            // state signal to the binder. The old model's vote is dropped as well, or a last no
            // from it would keep the command disabled under the new tabs.
            disconnect(item, nullptr, old, nullptr);
            disconnect(old, nullptr, item->stateBinder(), nullptr);
            item->stateBinder()->forgetVoter(old);
        }
        wireTabCommand(item, id);
    }
}

void MenuBarHandler::setMainWindow(QObject *mainWindow)
{
    m_mainWindow = mainWindow;
}

void MenuBarHandler::setTabSource(QObject *window)
{
    QObject *current = hostWindow();
    if (window == current)
        return;
    replaceTabSource(current, window);
}

// Works in three steps: unhook the old source, store the new one, wire again. The order is fixed,
// as wireTabCommand takes the host from hostWindow(). oldSource may be null, either because there
// was none or because it is being destroyed; then nothing is disconnected.
void MenuBarHandler::replaceTabSource(QObject *oldSource, QObject *window)
{
    for (int id : tabSourceCommands()) {
        MenuBarItem *item = items().value(id);
        if (!item || !oldSource)
            continue;
        disconnect(item, nullptr, oldSource, nullptr);
        // Always-on-top is the one window command that also listens to the window, through
        // alwaysOnTopChanged; without this an old window would go on setting the check mark.
        if (id == MenuBarActionId::EAlwaysOnTop)
            disconnect(oldSource, nullptr, item, nullptr);
    }
    // Ends the watch for the old source's end; otherwise its later destruction would run
    // replaceTabSource(nullptr, nullptr) and take the new source away.
    if (oldSource)
        disconnect(oldSource, nullptr, this, nullptr);
    setHostWindow(window);
    // The destroyed handler passes null for the old source, because by then the object is no more
    // than a QObject whose connections Qt drops itself.
    if (window) {
        // A tab source that goes leaves the commands with none.
        CHECKED_CONNECT(window, &QObject::destroyed, this, [this] { replaceTabSource(nullptr, nullptr); });
    }
    for (int id : tabSourceCommands()) {
        if (MenuBarItem *item = items().value(id))
            wireTabCommand(item, id);
    }
    LOG(1) << "Menu bar of window type" << m_windowType << "has a new tab source" << (window != nullptr);
    emit tabSourceChanged(window);
}

// May run more than once for the same entry: replaceTabSource calls it for a new host,
// setTabsModel for new tabs. These callers undo the old target's connections first; what they do
// not undo, such as the session's close request, is handled in the case itself.
void MenuBarHandler::wireTabCommand(MenuBarItem *item, int id)
{
    using namespace MenuBarActionId;
    if (!item) {
        LOG(4) << "No menu entry for window command" << id;
        return;
    }
    ActionStateBinder *binder = item->stateBinder();
    QObject *host = hostWindow();
    // Renewed on every run, so a no that an earlier run left (no host, no tabs) is lifted before
    // the cases cast their own vote.
    binder->setFirstKindVote(host != nullptr, this);
    // Always-on-top goes on without a host, because its case is what hides the entry then.
    if (!host && id != EAlwaysOnTop)
        return;
    switch (id) {
    case EMinimizeWindow:
        if (auto *widget = qobject_cast<QWidget *>(host)) {
            binder->setFirstKindVote(widget->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), this);
            CHECKED_CONNECT(item, &MenuBarItem::triggered, widget, &QWidget::showMinimized);
        } else if (auto *window = qobject_cast<QWindow *>(host)) {
            CHECKED_CONNECT(item, &MenuBarItem::triggered, window, &QWindow::showMinimized);
        } else {
            LOG(4) << "Minimise has no window to act on";
        }
        return;
    case EToggleMaximized:
        // Maximise keeps one connection for life, marked by a property on the entry; a second run
        // would add a second callback, and two would maximise and restore in one click.
        if (item->property(wiredOnceProperty).toBool())
            return;
        {
            // Reads the tab source when it runs, so a new one needs no new
            // wiring.
            const QPointer<MenuBarHandler> handler(this);
            auto *callback = new CallbackObject(
                [handler] {
                    auto *window = handler ? qobject_cast<QWindow *>(handler->hostWindow()) : nullptr;
                    if (!window)
                        return;
                    if (window->windowStates() & Qt::WindowMaximized)
                        window->showNormal();
                    else
                        window->showMaximized();
                },
                item);
            CHECKED_CONNECT(item, &MenuBarItem::triggered, callback, &CallbackObject::invokeStoredCallback);
        }
        item->setProperty(wiredOnceProperty, true);
        return;
    case EWindowCommand:
        if (auto *window = qobject_cast<QmlWindow *>(host))
            CHECKED_CONNECT(item, &MenuBarItem::triggered, window, [window] { window->showAndActivate(false); });
        else
            LOG(4) << "The window command has no QML window to act on";
        return;
    case ECloseTab: {
        // Close and the tab commands complement each other: in the main window this one is hidden
        // and compact, next and previous are shown; in any other host it is the reverse.
        binder->setSecondKindVote(host != m_mainWindow.data(), this);
        QObject *owner = parent();
        if (owner && owner->inherits("CommsSessionUiData")) {
            // The session's tab decides how it closes (it may ask first).
            // Wired again when the tab moves to another window: once only,
            // so a refusal here is a real fault.
            disconnect(item, SIGNAL(triggered(bool)), owner, SIGNAL(closeTab()));
            if (!connect(item, SIGNAL(triggered(bool)), owner, SIGNAL(closeTab())))
                LOG(4) << "Close has no close request of the session to go to";
        } else if (auto *window = qobject_cast<QWindow *>(host)) {
            // Queued: the window closes under the menu that asks for it.
            CHECKED_CONNECT(item, &MenuBarItem::triggered, window, &QWindow::close, Qt::QueuedConnection);
        } else if (auto *widget = qobject_cast<QWidget *>(host)) {
            CHECKED_CONNECT(item, &MenuBarItem::triggered, widget, &QWidget::close, Qt::QueuedConnection);
        } else {
            LOG(4) << "Close has no window to close";
        }
        return;
    }
    case ECompactTabs:
    case ENextTab:
    case EPreviousTab: {
        binder->setSecondKindVote(host == m_mainWindow.data(), this);
        QAbstractItemModel *tabs = m_tabsModel.data();
        if (!tabs) {
            binder->setFirstKindVote(false, this);
            LOG(2) << "Tab command" << id << "has no tabs to act on";
            return;
        }
        // With one row in the tabs, compact is enabled (1 >= 1) while next and previous are not (1
        // < 2). The vote is cast in the tabs' name, the same one voteFromSender uses when the
        // state signal arrives, so later signals replace this first count.
        const int needed = id == ECompactTabs ? 1 : 2;
        binder->setFirstKindVote(tabs->rowCount() >= needed, tabs);
        const char *state =
            id == ECompactTabs ? SIGNAL(hasSessionsChanged(bool)) : SIGNAL(hasMultipleTabsChanged(bool));
        // Signals and slots are named as strings because tabs is a plain QAbstractItemModel here;
        // a wrong name shows only when the connect fails at run time. Next and previous go to
        // signals of the tabs, which pass the request on.
        const char *target = id == ECompactTabs ? SLOT(closeActiveTab())
            : id == ENextTab                    ? SIGNAL(selectNextTab())
                                                : SIGNAL(selectPreviousTab());
        if (!connect(item, SIGNAL(triggered(bool)), tabs, target, Qt::UniqueConnection))
            LOG(4) << "Tab command" << id << "has nothing in the tabs to go to";
        if (!connect(tabs, state, binder, SLOT(voteFromSender(bool)), Qt::UniqueConnection))
            LOG(4) << "Tab command" << id << "cannot follow the number of tabs";
        return;
    }
    case EAlwaysOnTop: {
        item->setCheckable(true);
        auto *window = qobject_cast<QmlWindow *>(host);
        binder->setSecondKindVote(window != nullptr, this);
        if (!window)
            return;
        item->setChecked(window->isAlwaysOnTop());
        CHECKED_CONNECT(item, &MenuBarItem::triggered, window, [window](bool checked) {
            window->setAlwaysOnTop(checked);
        });
        CHECKED_CONNECT(window, &QmlWindow::alwaysOnTopChanged, item, &MenuBarItem::setChecked);
        return;
    }
    default:
        LOG(4) << "Menu command" << id << "is no window command";
        LOG(4) << "Window command" << id << "left unwired";
        return;
    }
}

// The connections are made before the helper is asked to refresh, because the entries it announces
// in reply would otherwise be missed and get no votes. The presence entry is put in its place in
// between.
void MenuBarHandler::attachPresenceMenu(QObject *presenceHelper, MenuBarItem *menuItem)
{
    if (!presenceHelper) {
        LOG(4) << "No presence helper for the presence menu of window type" << m_windowType;
        return;
    }
    if (!connect(presenceHelper, SIGNAL(menuItemUpdated(int, MenuBarItem *)), this,
                 SLOT(voteWithCoreAction(int, MenuBarItem *)), Qt::UniqueConnection))
        LOG(4) << "The presence entries cannot follow the account's services";
    if (!connect(presenceHelper, SIGNAL(automaticItemUpdated(MenuBarItem *)), this,
                 SLOT(voteWithCondition(MenuBarItem *)), Qt::UniqueConnection))
        LOG(4) << "The automatic presence entry cannot follow its condition";
    setPresenceMenu(menuItem);
    if (!QMetaObject::invokeMethod(presenceHelper, "refreshMenuItems"))
        LOG(4) << "The presence helper could not announce its entries";
}

MenuBarItem *MenuBarHandler::findItemByKey(int key) const
{
    return items().value(key);
}

// Tries the id families in a fixed order and stops at the first that knows the number, so a number
// used in two families is named after the earlier one. A number that none of them knows is given
// as digits.
QString MenuBarHandler::idText(int id)
{
    if (isKnownSetId(id))
        return enumTextSetId(id);
    if (isKnownKind(id))
        return enumTextKind(id);
    if (isKnownMenuId(id))
        return enumTextMenuId(id);
    if (isKnownActionId(id))
        return enumTextActionId(id);
    if (isKnownListId(id))
        return enumTextListId(id);
    if (isKnownTextId(id))
        return enumTextTextId(id);
    // Core action numbers have no names of their own here.
    return QString::number(id);
}

QString MenuBarHandler::nodeText(const MenuDefinitionNode &node) const
{
    using Kind = MenuDefinitionNode::Kind;
    switch (node.kind) {
    case Kind::RegistryAction:
        return QStringLiteral("registry action ") + QString::number(node.id);
    case Kind::TextItem: {
        // The session's action by its own text (its length only: a session
        // action may carry a title).
        const QAction *action = sessionAction(node.id);
        return enumTextTextId(node.id) + QStringLiteral(" (text of ")
            + QString::number(action ? action->text().size() : 0) + QStringLiteral(" characters)");
    }
    case Kind::Separator:
        return QStringLiteral("separator");
    case Kind::Unset:
        return QStringLiteral("unset");
    default:
        return enumTextKind(int(node.kind)) + QLatin1Char(' ') + idText(node.id);
    }
}

// Lets the base class go first, then sets the submenu's own title again and after it the rows;
// rows whose kind takes its text from an action pass through setItemText unchanged. EOpenMyRoom is
// handled apart, found by its own id, and so need not stand in that submenu.
void MenuBarHandler::refreshRoomTexts(bool flag)
{
    MenuWiringBase::refreshRoomTexts(flag);
    if (MenuBarItem *room = items().value(MenuBarMenuId::EMyRoom)) {
        setItemText(room);
        if (MenuModel *entries = room->menuModel()) {
            for (int row = 0; row < entries->count(); ++row) {
                MenuBarItem *entry = entries->itemAt(row);
                // A separator's kind would land in setItemText's default branch and be logged as a
                // fault.
                if (!entry->isSeparator())
                    setItemText(entry);
            }
        }
    }
    if (MenuBarItem *openRoom = items().value(MenuBarActionId::EOpenMyRoom))
        setItemText(openRoom);
}

// The control stays while its level may come and go. update reads the current level: none means
// disabled and unchecked, otherwise the mark is the level's isOn. follow runs update and
// subscribes to the level of the moment, and runs again at each levelChanged.
void MenuBarHandler::wireCallControlCommand(MenuBarItem *item)
{
    // Checkable whatever follows: the entry says whether the control is on.
    item->setCheckable(true);
    CoreCallControl *control = coreContext() ? coreContext()->callControl() : nullptr;
    if (!control) {
        item->stateBinder()->setFirstKindVote(false, this);
        LOG(4) << "The call control entry has no call control of the account";
        return;
    }
    ActionStateBinder *binder = item->stateBinder();
    const QPointer<MenuBarItem> guarded(item);
    const QPointer<CoreCallControl> guardedControl(control);
    // Reads the level anew from the control, so a signal from a level that is no longer current
    // just repeats the present state.
    const auto update = [guarded, binder, guardedControl] {
        if (!guardedControl)
            return;
        CoreCallLevel *level = guardedControl->level();
        binder->setFirstKindVote(level != nullptr, guardedControl.data());
        if (guarded)
            guarded->setChecked(level && level->isOn());
    };
    const auto follow = [item, control, update] {
        update();
        if (CoreCallLevel *level = control->level())
            CHECKED_CONNECT(level, &CoreCallLevel::onChanged, item, update);
    };
    follow();
    CHECKED_CONNECT(control, &CoreCallControl::levelChanged, item, follow);
    CHECKED_CONNECT(item, &MenuBarItem::triggered, control, &CoreCallControl::toggle);
}

// Example: at the upper limit the increase entry is disabled and the decrease entry enabled. One
// step down makes the value differ from the limit, valueChanged runs update, and increase is
// enabled again. With no level both are disabled.
void MenuBarHandler::wireStepCommand(MenuBarItem *item, bool increase)
{
    CoreCallControl *control = coreContext() ? coreContext()->callControl() : nullptr;
    if (!control) {
        item->stateBinder()->setFirstKindVote(false, this);
        LOG(4) << "Step command" << (increase ? "up" : "down") << "has no call control of the account";
        return;
    }
    // Enabled while there is a level and it is not at the end the command
    // steps towards; the level may come and go with the call it belongs to.
    ActionStateBinder *binder = item->stateBinder();
    const int end = increase ? CoreCallLevel::UpperLimit : CoreCallLevel::LowerLimit;
    const QPointer<CoreCallControl> guardedControl(control);
    const auto update = [binder, guardedControl, end] {
        // A control that went took its vote with it.
        if (!guardedControl)
            return;
        const CoreCallLevel *level = guardedControl->level();
        binder->setFirstKindVote(level && level->value() != end, guardedControl.data());
    };
    const auto follow = [item, control, update] {
        update();
        if (CoreCallLevel *level = control->level())
            CHECKED_CONNECT(level, &CoreCallLevel::valueChanged, item, update);
    };
    follow();
    CHECKED_CONNECT(control, &CoreCallControl::levelChanged, item, follow);
    // The level is fetched at the moment of the click, as the one present at wiring time may have
    // been replaced or be gone.
    CHECKED_CONNECT(item, &MenuBarItem::triggered, control, [control, increase] {
        if (CoreCallLevel *level = control->level())
            increase ? level->stepUp() : level->stepDown();
    });
}
