/*
 * Builds context menus and hands each one out through popupRequested instead of showing it itself.
 * A method usually announces the menu with menuStarting, registers core action ids, points the
 * shared command binding at the object the menu is for, and fills a new menu through a
 * NativeMenuBuilder or by hand. Binding and bound source belong to the handler, not to a menu, so
 * they stay as set until a later call replaces them; bindSource() therefore has to run before
 * sourceMenuModel(). Chosen entries come back as signals of the handler, or run registry, session
 * or core actions directly.
 */
#include "menus/context/ContextMenuHandler.h"

#include "commscore/CommsCore.h"
#include "commscore/CoreUiControllerBase.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreCommand.h"
#include "commscore/actions/CoreCommandBinding.h"
#include "commscore/actions/CoreCompanion.h"
#include "commscore/actions/CoreMenuModel.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreGroupEntry.h"
#include "commscore/selection/CoreSelectionTracker.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreCommunicationsManager.h"
#include "commscore/session/meetings/CoreRoom.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/actions/TwoChoiceMenu.h"
#include "menus/builder/NativeMenuBuilder.h"
#include "menus/context/ContextMenuServices.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/MenuModelSync.h"
#include "menus/model/NativeQMenu.h"
#include "menus/model/RegistryAction.h"
#include "platform/Log.h"
#include "ui/framework/text/TextFieldActionsHandler.h"

#include <QAction>
#include <QMenu>

ContextMenuServices::~ContextMenuServices() = default;

// A service that does not override this has no session UI directory, so callers have to expect
// null.
SessionUiDirectory *ContextMenuServices::sessionUiDirectory() const
{
    return nullptr;
}

namespace {

// Client configuration the menus read.
constexpr int myRoomConfiguration = 96;
// An alternative to the flag above: either one is enough to fill the room menu.
constexpr int myRoomAltConfiguration = 499;
constexpr int roomStartConfiguration = 97;
// Needed together with the flag above: the start command appears only when both are set.
constexpr int roomStartAltConfiguration = 98;
constexpr int roomSettingsConfiguration = 124;
// This flag and the next are vetoes: either one hides the settings entry even when
// roomSettingsConfiguration is set.
constexpr int roomSettingsOffConfiguration = 105;
constexpr int roomSettingsOffAltConfiguration = 95;
constexpr int callHistoryBConfiguration = 153;
constexpr int chatHistoryConfiguration = 157;
// These three flags are read in two places: getButtonEnabled() answers with them, and
// sessionActions() uses them to leave entries out of a menu opened from the call controls.
constexpr int addParticipantsButtonConfiguration = 195;
constexpr int transferButtonConfiguration = 196;
constexpr int parkButtonConfiguration = 197;

// The settings target the room menu's settings entry opens.
constexpr int roomSettingsPage = 7;
constexpr int roomSettingsSection = 25;
constexpr int roomSettingsItem = 166;

// The core's state of a room that can be started now.
constexpr int roomStartableState = CoreRoom::ReadyState;

// Remember that the unique notification connections once succeeded, so that
// the expected failure of making them again is not logged.
bool s_bindingConnected = false;
bool s_blfBindingConnected = false;

// Can be called for every menu. The first call connects and sets the flag; the next gets an
// invalid connection because the link exists already, finds the flag set and stays silent. A null
// binding clears the flag and is logged.
template <typename Signal>
void connectUnique(CoreCommandBinding *binding, ContextMenuHandler *receiver, bool &connectedOnce, Signal signal)
{
    // Without Qt::UniqueConnection each opened menu would add another connection, and one
    // notification would then be forwarded several times.
    const QMetaObject::Connection connection =
        binding ? QObject::connect(binding, &CoreCommandBinding::notified, receiver, signal, Qt::UniqueConnection)
                : QMetaObject::Connection();
    if (connection) {
        connectedOnce = true;
    } else if (!binding || !connectedOnce) {
        // Cleared so that a failure with a later binding is logged again instead of being taken
        // for a repeated connection.
        connectedOnce = false;
        LOG(4) << "The command binding's notification does not reach the menus";
    }
}

} // namespace

// The account's context and session list are taken from coreContext once, here; both are null when
// there is no account.
ContextMenuHandler::ContextMenuHandler(CoreAccount *coreContext, QObject *uiController,
                                       ActionRegistry *actionRegistry, CoreConfiguration *configuration,
                                       CoreSelectionTrackerBase *secondarySelection,
                                       CoreSelectionTrackerBase *selectionSource, QObject *windowManager,
                                       QObject *parent)
    : QObject(parent)
    , m_coreContext(coreContext)
    , m_sessionHandle(coreContext ? coreContext->contextHandle() : nullptr)
    , m_uiController(uiController)
    , m_sessionSource(coreContext ? coreContext->communicationsManager() : nullptr)
    , m_configuration(configuration)
    , m_selectionSource(selectionSource)
    , m_secondarySelection(secondarySelection)
    , m_textFieldActions(new TextFieldActionsHandler(this))
    , m_actionRegistry(actionRegistry)
    , m_windowManager(windowManager)
{
    // A controller of another type leaves the binding null. The later uses test for that, so menus
    // still open, only without core commands.
    if (CoreUiControllerBase *base = controllerBase())
        m_commandBinding = base->createCommandBinding(this, 1, 0);
    else
        LOG(4) << "No UI controller: the context menus have no core commands";
}

ContextMenuHandler::~ContextMenuHandler() = default;

AccountContext *ContextMenuHandler::sessionHandle() const
{
    return m_sessionHandle.data();
}

CoreCommandBinding *ContextMenuHandler::commandBinding() const
{
    return m_commandBinding.data();
}

CoreSelectionTrackerBase *ContextMenuHandler::selectionSource() const
{
    return m_selectionSource.data();
}

CoreSelectionTrackerBase *ContextMenuHandler::secondarySelection() const
{
    return m_secondarySelection.data();
}

ActionRegistry *ContextMenuHandler::actionRegistry() const
{
    return m_actionRegistry.data();
}

QObject *ContextMenuHandler::uiController() const
{
    return m_uiController.data();
}

CoreAccount *ContextMenuHandler::coreContext() const
{
    return m_coreContext.data();
}

CoreUiControllerBase *ContextMenuHandler::controllerBase() const
{
    return qobject_cast<CoreUiControllerBase *>(m_uiController.data());
}

// A cross cast from QObject to an interface that the controller's class may also implement; if it
// does not, the result is null and the callers here check for it.
ContextMenuServices *ContextMenuHandler::services() const
{
    return dynamic_cast<ContextMenuServices *>(m_uiController.data());
}

// Without a configuration every flag reads as false, so the entries that depend on a flag are left
// out.
bool ContextMenuHandler::configurationFlag(int id) const
{
    return m_configuration && m_configuration->value(id).toBool();
}

void ContextMenuHandler::setActionChecked(int actionId, bool checked)
{
    QAction *action = m_actionRegistry ? m_actionRegistry->action(actionId) : nullptr;
    if (!action) {
        LOG(3) << "No registry action" << actionId << "to check";
        return;
    }
    // Has to be set for the check mark to take effect, and it stays set when the action is
    // unchecked later.
    action->setCheckable(true);
    action->setChecked(checked);
}

// Registers the ids shared by all menus plus those of one kind: a session menu adds 7, the others
// add eleven more. Outside global mode that makes 14 + 1 + 1 = 16 ids for a session menu and 14 +
// 1 + 11 = 26 for the others; in global mode each has one less, because 9 is missing.
void ContextMenuHandler::setupBindingActions(bool singleSession)
{
    QList<int> ids{4, 3, 5, 18, 19, 20, 31, 32, 8, 33, 34, 13, 14, 23};
    // Machine-wide installations invite no one to the own room.
    if (!CommsCore::isGlobalMode())
        ids.append(9);
    if (singleSession)
        ids.append(7);
    else
        ids << 6 << 10 << 15 << 12 << 16 << 17 << 21 << 22 << 24 << 1 << 2;
    if (!m_commandBinding) {
        LOG(4) << "No command binding for the menu's core commands";
        return;
    }
    m_commandBinding->registerActionIds(ids);
    connectUnique(m_commandBinding.data(), this, s_bindingConnected, &ContextMenuHandler::bindingNotified);
}

void ContextMenuHandler::bindSource(QObject *source)
{
    // Stored before the binding is checked, because sourceMenuModel() and showBlfContactMenu()
    // read it even when there is no binding.
    m_bindingSource = source;
    if (!m_commandBinding)
        return;
    m_commandBinding->setSourceObject(source);
    // The target is fetched from the controller at each bind, so a menu works with the one that is
    // current when it opens.
    if (CoreUiControllerBase *base = controllerBase())
        m_commandBinding->setCommandTarget(base->commandTarget());
}

// Makes the model for whatever bindSource() stored last. With one contact selected the contact
// itself becomes the source; with three selected objects the source is null and the model is made
// without an object. The owner takes the model as its child.
CoreMenuModel *ContextMenuHandler::sourceMenuModel(QObject *owner) const
{
    QObject *source = m_bindingSource.data();
    if (auto *selection = qobject_cast<CoreSelectionTrackerBase *>(source)) {
        // One selected object gets its own commands; several share none.
        source = selection->hasSeveral() ? nullptr : selection->first();
    }
    // Contacts need the account for their model. Anything else, null included, gets the plain
    // model.
    if (qobject_cast<Contact *>(source))
        return CoreMenuModel::forContact(source, m_coreContext, owner);
    return new CoreMenuModel(source, owner);
}

void ContextMenuHandler::showContactsMenu()
{
    emit menuStarting();
    setupBindingActions(false);
    // Without a registry an empty menu is still handed out, so that menuStarting is followed by
    // popupRequested here as well.
    QMenu *menu = m_actionRegistry ? m_actionRegistry->buildOptionsMenu(nullptr, nullptr) : new NativeQMenu;
    emit popupRequested(menu, QPoint(), true, nullptr);
}

void ContextMenuHandler::openSearchFieldMenu()
{
    emit menuStarting();
    setupBindingActions(false);
    bindSource(m_selectionSource);
    NativeMenuBuilder builder(m_sessionHandle, m_uiController);
    // The model needs an owner before the menu exists. This object owns it during the build and
    // then becomes a child of the menu.
    auto *holder = new QObject;
    QMenu *menu =
        builder.buildPopupMenu(sourceMenuModel(holder), nullptr, NativeMenuBuilder::SearchFieldPopup, false, nullptr);
    // From here on the model lives exactly as long as the menu whose rows refer to it.
    holder->setParent(menu);
    if (m_textFieldActions) {
        menu->addSeparator();
        menu->addActions(m_textFieldActions->buildActions(menu, false));
    }
    emit popupRequested(menu, QPoint(), true, nullptr);
}

void ContextMenuHandler::popupGroupMenu(const QVariant &group)
{
    // Null when the variant holds no object or one of another class; then no menu is started at
    // all.
    auto *entry = qobject_cast<CoreGroupEntry *>(group.value<QObject *>());
    if (!entry) {
        LOG(3) << "A group menu without a contact group";
        return;
    }
    // The list of all contacts keeps its menu even while it is updating; any other group is
    // refused until the change is done.
    if (entry->isUpdating() && entry->id() != CoreGroupEntry::AllContactsGroupId) {
        LOG(1) << "The group is being changed: no menu";
        return;
    }
    emit menuStarting();
    setupBindingActions(false);
    bindSource(entry);
    NativeMenuBuilder builder(m_sessionHandle, m_uiController);
    CoreMenuModel *model = CoreMenuModel::forGroup(entry, nullptr);
    QMenu *menu = builder.buildModelMenu(model);
    // Made without a parent because the menu did not exist yet; now the menu owns it and deletes
    // it with itself.
    model->setParent(menu);
    emit popupRequested(menu, QPoint(), true, nullptr);
}

void ContextMenuHandler::showBlfContactMenu(QObject *contact)
{
    emit menuStarting();
    setupBindingActions(false);
    // An object that is not a contact binds null: the menu still opens, but the pick-up entries
    // below are left out.
    bindSource(qobject_cast<Contact *>(contact));
    // This second notification link is made only for this menu and has its own flag, since it is a
    // separate connection from the one setupBindingActions() makes.
    connectUnique(m_commandBinding.data(), this, s_blfBindingConnected, &ContextMenuHandler::blfBindingNotified);
    // Joins the menu during the build. Deleting it further down also takes it out again, because a
    // destroyed QAction removes itself from the widgets that show it.
    auto *placement = new RegistryAction(-1);
    NativeMenuBuilder builder(m_sessionHandle, m_sessionSource, m_uiController);
    auto *holder = new QObject;
    QMenu *menu =
        builder.buildPopupMenu(sourceMenuModel(holder), placement, NativeMenuBuilder::BusyLampPopup, false, nullptr);
    holder->setParent(menu);
    // The line's pick-ups: the binding reports the chosen one to the
    // busy-lamp-field window, which knows whether the line may be picked up.
    if (auto *line = qobject_cast<Contact *>(m_bindingSource.data()); line && m_commandBinding) {
        menu->addSeparator();
        // Guarded pointers, since the binding or the contact may be gone by the time the entry is
        // picked; the entry then does nothing.
        QPointer<CoreCommandBinding> binding = m_commandBinding;
        QPointer<Contact> target = line;
        for (const int kind : {int(CoreAction::BlfPickup), int(CoreAction::BlfBargeIn)}) {
            QAction *action = menu->addAction(CoreAction::menuText(kind));
            action->setData(kind);
            connect(action, &QAction::triggered, this, [binding, target, kind] {
                if (binding && target)
                    binding->notify(kind, target.data());
            });
        }
    }
    // The group entries of the selection menus are for several selected
    // contacts; a busy-lamp line is one contact and gets none.
    delete placement;
    emit popupRequested(menu, QPoint(), true, nullptr);
}

// The entry only emits the given signal of the handler, so what the command does is up to the
// receivers. The action is returned so that the caller can disable it, hide it or insert others
// before it.
QAction *ContextMenuHandler::addOwnEntry(QMenu *menu, const QString &text, void (ContextMenuHandler::*signal)())
{
    QAction *action = menu->addAction(text);
    if (!connect(action, &QAction::triggered, this, signal))
        LOG(4) << "A context-menu entry reaches nothing";
    return action;
}

void ContextMenuHandler::showMyRoomMenu(bool withStartCommand)
{
    emit menuStarting();
    setupBindingActions(false);
    QMenu *menu = new NativeQMenu;
    // With neither flag set this whole part is skipped, and the menu holds at most the start
    // command.
    if (configurationFlag(myRoomConfiguration) || configurationFlag(myRoomAltConfiguration)) {
        addOwnEntry(menu, tr("Open My Room", "my room menu"), &ContextMenuHandler::roomCommandRequested);
        // Adds the registry's own action, not a copy: its state is shared with the other places
        // that show it, and the menu does not take ownership. Ids without an action are passed
        // over.
        auto addRegistryAction = [this, menu](int id) {
            if (QAction *action = m_actionRegistry ? m_actionRegistry->action(id) : nullptr)
                menu->addAction(action);
        };
        addRegistryAction(ActionRegistry::ActionStartMeeting);
        menu->addSeparator();
        for (const int id : {int(ActionRegistry::ActionEmailGuestInvitation), int(ActionRegistry::ActionCopyGuestInvitation),
                             int(ActionRegistry::ActionCopyMeetingLink), int(ActionRegistry::ActionEmailMeetingLink)})
            addRegistryAction(id);
        menu->addSeparator();
        // The reset entry depends on the account having this room object at the moment the menu is
        // built.
        if (m_coreContext && m_coreContext->roomObject(2))
            addRegistryAction(ActionRegistry::ActionResetGuestLink);
        // Three conditions have to hold: the global feature, the settings flag, and neither of the
        // two veto flags.
        if (CommsCore::hasGlobalFeature() && configurationFlag(roomSettingsConfiguration)
            && !configurationFlag(roomSettingsOffConfiguration) && !configurationFlag(roomSettingsOffAltConfiguration)) {
            menu->addSeparator();
            QPointer<ActionRegistry> registry = m_actionRegistry;
            QAction *settings = menu->addAction(tr("My Room Settings...", "my room menu"));
            // The settings target is set only as the entry runs: the same
            // registry action opens other places from other menus.
            connect(settings, &QAction::triggered, this, [registry] {
                // Looked up when the entry runs, not when the menu is built, so a registry that
                // has gone meanwhile is noticed and logged.
                QAction *open = registry ? registry->action(ActionRegistry::ActionSettings) : nullptr;
                if (!open) {
                    LOG(4) << "No settings action for the room settings";
                    return;
                }
                // The settings action's handler reads and clears these
                // (SettingsActionRequest).
                open->setProperty("lumerisSettingsPageType", roomSettingsPage);
                open->setProperty("lumerisSettingsSectionType", roomSettingsSection);
                open->setProperty("lumerisSettingsItemTextId", roomSettingsItem);
                // Has to come last: the handler runs within this call and finds only the
                // properties set before it.
                open->trigger();
            });
        }
    }
    if (withStartCommand) {
        if (QAction *start = roomStartCommand(menu)) {
            menu->addSeparator();
            menu->addAction(start);
        }
    }
    emit popupRequested(menu, QPoint(), true, nullptr);
}

QAction *ContextMenuHandler::roomStartCommand(QMenu *menu)
{
    // Null tells showMyRoomMenu() to add neither the command nor the separator in front of it.
    if (!configurationFlag(roomStartConfiguration) || !configurationFlag(roomStartAltConfiguration))
        return nullptr;
    auto *action = new RegistryAction(-1, menu);
    action->setText(tr("Start My Room", "my room menu"));
    CoreCommand *chat = m_commandBinding ? m_commandBinding->command(CoreAction::Chat) : nullptr;
    CoreRoom *room = m_coreContext ? m_coreContext->myRoom() : nullptr;
    // Worked out once, for this menu: the chat command must be enabled and the own room must be in
    // its startable state. A change while the menu is open does not update the entry.
    action->setEnabled(chat && chat->isEnabled() && room && room->state() == roomStartableState);
    // The action is returned all the same, so the entry is shown but is not connected to anything.
    if (!m_sessionSource) {
        LOG(4) << "No session source: the room start command runs nothing";
        return action;
    }
    QPointer<CoreAccount> context = m_coreContext;
    // Asks the account for the room again on the click instead of keeping the pointer from above,
    // which may be out of date by then.
    if (!connect(action, &QAction::triggered, this, [context] {
            if (CoreRoom *own = context ? context->myRoom() : nullptr)
                own->start();
        }))
        LOG(4) << "The room start command reaches nothing";
    return action;
}

void ContextMenuHandler::showOwnContactMenu(bool withPresence)
{
    emit menuStarting();
    setupBindingActions(false);
    QMenu *menu = new NativeQMenu;
    ContextMenuServices *helpers = services();
    // The presence menu belongs to the services; addMenu() shows it here without taking ownership,
    // so it survives this menu.
    if (QMenu *presence = helpers ? helpers->presenceMenu() : nullptr; presence && withPresence) {
        menu->addMenu(presence);
        menu->addSeparator();
    }
    QAction *first = addOwnEntry(menu, tr("Change Location...", "own contact menu"), &ContextMenuHandler::ownContactCommandA);
    QAction *second = addOwnEntry(menu, tr("Change Picture...", "own contact menu"), &ContextMenuHandler::ownContactCommandB);
    CoreUiControllerBase *base = controllerBase();
    // The companion is asked for only when a session helper exists. Only a companion that is
    // present and not ready disables the two entries; a missing one leaves them enabled.
    if (CoreCompanion *companion = base && base->sessionHelperObject() ? base->companionObject() : nullptr;
        companion && !companion->isReady()) {
        first->setEnabled(false);
        second->setEnabled(false);
    }
    // In global mode the entry is hidden rather than left out, so the menu still contains its
    // action.
    second->setVisible(!CommsCore::isGlobalMode());
    emit popupRequested(menu, QPoint(), true, nullptr);
}

void ContextMenuHandler::showCallHistoryMenu()
{
    emit menuStarting();
    setupBindingActions(false);
    QMenu *menu = new NativeQMenu;
    QAction *first = addOwnEntry(menu, tr("Show Calls", "call history menu"), &ContextMenuHandler::callHistoryCommandA);
    if (configurationFlag(callHistoryBConfiguration))
        addOwnEntry(menu, tr("Show Voice Mail", "call history menu"), &ContextMenuHandler::callHistoryCommandB);
    // More than one action means that the voice mail entry was added, since "Show Calls" is always
    // there.
    if (menu->actions().size() > 1) {
        auto *all = new QAction(tr("Mark All as Read", "call history menu"), menu);
        if (!connect(all, &QAction::triggered, this, &ContextMenuHandler::callHistoryCommandAll))
            LOG(4) << "A context-menu entry reaches nothing";
        menu->insertAction(first, all);
        // Also inserted before the first entry, so it lands behind the one just inserted: Mark All
        // as Read, separator, Show Calls, Show Voice Mail.
        menu->insertSeparator(first);
    }
    emit popupRequested(menu, QPoint(), true, nullptr);
}

void ContextMenuHandler::showChatHistoryMenu()
{
    emit menuStarting();
    setupBindingActions(false);
    QMenu *menu = new NativeQMenu;
    // This is the only entry, so without the flag the menu is handed out empty.
    if (configurationFlag(chatHistoryConfiguration))
        addOwnEntry(menu, tr("Refresh Voice Mail", "chat history menu"), &ContextMenuHandler::chatHistoryCommand);
    emit popupRequested(menu, QPoint(), true, nullptr);
}

void ContextMenuHandler::showExecutiveCallTransferMenu(QObject *session)
{
    ContextMenuServices *helpers = services();
    // Checked before menuStarting, so that a refused session does not announce a menu that never
    // comes.
    if (!helpers || !helpers->sessionMenuActions(session)) {
        LOG(3) << "No menu actions for the executive call's transfer menu";
        return;
    }
    emit menuStarting();
    QMenu *menu = new NativeQMenu;
    menu->addActions(helpers->sessionMenuEntries(session, menu, 4, 0));
    emit popupRequested(menu, QPoint(), true, nullptr);
}

// Maps the ids 5, 7 and 8 to their flags; any other id is false. The numbering differs from the
// entries sessionActions() drops: the flag for 7 here removes entry 6 there, and the flag for 5
// removes entry 4.
bool ContextMenuHandler::getButtonEnabled(int menuActionId) const
{
    switch (menuActionId) {
    case 5:
        return configurationFlag(addParticipantsButtonConfiguration);
    case 7:
        return configurationFlag(transferButtonConfiguration);
    case 8:
        return configurationFlag(parkButtonConfiguration);
    default:
        return false;
    }
}

QObject *ContextMenuHandler::getCommsWindowAction(QObject *session, int menuActionId) const
{
    ContextMenuServices *helpers = services();
    return helpers ? helpers->sessionMenuAction(session, menuActionId) : nullptr;
}

// Uses the string form of connect so that a sender of any class will do; the signal must therefore
// be written with SIGNAL(). A misspelt signal shows up only at run time, through the log line.
void ContextMenuHandler::closeMenuOnSignal(QMenu *menu, QObject *sender, const char *signal)
{
    if (!menu || !sender || !connect(sender, signal, menu, SLOT(close())))
        LOG(4) << "The menu does not close when what it is for changes";
}

void ContextMenuHandler::showActiveCommsPopupMenu(bool fromCallControls, const QPoint &position)
{
    LOG(0) << "Active communications menu: begin";
    const bool secondaryHasObjects = m_secondarySelection && m_secondarySelection->first();
    const bool primaryHasObjects = m_selectionSource && m_selectionSource->first();
    // With objects in both selections the combined menu takes over, before this method has
    // announced or bound anything. A call from the call controls never takes this way.
    if (!fromCallControls && secondaryHasObjects && primaryHasObjects) {
        showCombinedSelectionMenu();
        return;
    }
    emit menuStarting();
    setupBindingActions(true);
    bindSource(m_secondarySelection);
    NativeMenuBuilder builder(m_sessionHandle, m_sessionSource, m_uiController);
    // Stays -1 when the builder reports nothing; otherwise it becomes the number of entries before
    // the first grouped row.
    int count = -1;
    auto *holder = new QObject;
    QMenu *menu = builder.buildPopupMenu(sourceMenuModel(holder), nullptr, NativeMenuBuilder::ActiveCommunicationsPopup,
                                         false, &count);
    holder->setParent(menu);
    const QList<QObject *> selected = m_secondarySelection ? m_secondarySelection->objects() : QList<QObject *>();
    if (selected.size() == 1) {
        // Null when the single selected object is not a communication session; the steps for a
        // session's state and call are then skipped.
        auto *session = qobject_cast<CommunicationSession *>(selected.first());
        // The session's actions stay in the menu after its end (and come
        // back enabled there), so the menu goes with the session.
        if (session)
            connect(session, &CommunicationSession::stateChanged, menu, [menu](int state) {
                if (state == CommunicationSession::Ended)
                    menu->close();
            });
        const QList<QAction *> list = sessionActions(session, menu, fromCallControls);
        ContextMenuServices *helpers = services();
        QMenu *audio = nullptr;
        if (QObject *audioHelper = helpers ? helpers->audioHelper() : nullptr) {
            audio = new NativeQMenu(menu);
            // Its parent is the handler, not the menu, so that it can outlive the menu until the
            // deleteLater() below.
            auto *choices = new TwoChoiceMenu(1, audioHelper, this);
            auto *sync = new MenuModelSync(choices->menuItem(), audio, -1);
            // The mirror goes with the menu; the choices outlive it by one
            // turn: a chosen entry reaches its choice through a queued step
            // that may come after the closed menu was deleted.
            sync->setParent(audio);
            connect(audio, &QObject::destroyed, choices, &QObject::deleteLater);
            audio->setTitle(tr("Audio", "active communications menu"));
        }
        // The session entries go in before this action. With count 2 and the actions A, B, C, D it
        // is C; with -1, or a count at the end of the list, it is null and the insert calls
        // append.
        QAction *anchor = count >= 0 ? menu->actions().value(count) : nullptr;
        if (audio) {
            menu->insertSeparator(anchor);
            menu->insertMenu(anchor, audio);
        }
        // Everything is inserted before the same anchor, so it keeps the order of the calls:
        // separator, Audio, separator, then the list, which starts with a separator itself. The
        // doubles are removed at the end.
        menu->insertSeparator(anchor);
        menu->insertActions(anchor, list);
        if (QObject *actions = helpers ? helpers->sessionMenuActions(session) : nullptr) {
            closeMenuOnSignal(menu, session, SIGNAL(destroyed()));
            // A new separator at the very top marks where the head entries end; they are inserted
            // before it and so come above everything built so far.
            QAction *first = menu->actions().value(0);
            QAction *separator = first ? menu->insertSeparator(first) : menu->addSeparator();
            if (!fromCallControls) {
                Call *call = session ? session->call() : nullptr;
                auto sessionAction = [helpers, session](int id) { return helpers->sessionMenuAction(session, id); };
                // Left out only for a call on hold; a session without a call gets this entry too.
                // For a running call with all actions present the head reads 0, 3, 2, separator.
                if (!(call && call->state() == Call::OnHold))
                    if (QAction *end = sessionAction(0))
                        menu->insertAction(separator, end);
                if (call) {
                    for (const int id : {3, 2})
                        if (QAction *action = sessionAction(id))
                            menu->insertAction(separator, action);
                }
            }
            Q_UNUSED(actions)
            menu->addSeparator();
            if (QAction *web = helpers->sessionMenuAction(session, 24))
                menu->addAction(web);
            menu->addSeparator();
            // Exactly one of the two window entries applies, chosen by the session's tab type: 20
            // for type 0, 21 for any other.
            const int windowId = helpers->sessionTabType(session) == 0 ? 20 : 21;
            if (QAction *window = helpers->sessionMenuAction(session, windowId))
                menu->addAction(window);
        }
        // Runs after the last insertion, because the groups above add their separators without
        // knowing whether the neighbouring group is empty.
        removeRepeatedSeparators(menu);
    } else {
        // With no object or several selected there is no single session to follow, so the menu
        // closes as soon as the selection changes.
        closeMenuOnSignal(menu, m_secondarySelection, SIGNAL(changed()));
    }
    emit popupRequested(menu, position, true, nullptr);
}

// Collects the session's entries in menu order without adding them to the menu. The list is empty
// when the session, the window manager or the session's actions are missing; otherwise it starts
// with a separator.
QList<QAction *> ContextMenuHandler::sessionActions(QObject *session, QMenu *menu, bool fromCallControls)
{
    QList<QAction *> list;
    ContextMenuServices *helpers = services();
    if (!session || !m_windowManager || !helpers || !helpers->sessionMenuActions(session))
        return list;
    // The menu is only the parent here; the separator is placed when the caller inserts the list.
    auto *separator = new RegistryAction(-1, menu);
    separator->setSeparator(true);
    list.append(separator);
    list.append(helpers->sessionMenuEntries(session, menu, -1, 1));
    // Compares pointers, so it removes an entry only if the list holds the very action that
    // sessionMenuAction() returns. The action itself is not deleted.
    auto drop = [&list, helpers, session](int id) {
        if (QAction *action = helpers->sessionMenuAction(session, id))
            list.removeAll(action);
    };
    if (fromCallControls && configurationFlag(transferButtonConfiguration))
        drop(6);
    if (fromCallControls && configurationFlag(addParticipantsButtonConfiguration))
        drop(4);
    // Action 9 stands in for the pair 10 and 11: they are looked up only when the session has no
    // action 9.
    if (QAction *record = helpers->sessionMenuAction(session, 9)) {
        list.append(record);
    } else {
        for (const int id : {10, 11})
            if (QAction *action = helpers->sessionMenuAction(session, id))
                list.append(action);
    }
    // Added last, unless the menu comes from the call controls and the park flag is set.
    if (QAction *park = helpers->sessionMenuAction(session, 8);
        park && !(fromCallControls && configurationFlag(parkButtonConfiguration)))
        list.append(park);
    return list;
}

// Keeps the first separator of each run: A, sep, sep, sep, B becomes A, sep, B. A single separator
// at the top or the end stays. Hidden actions count as entries, so separators around one are both
// kept.
void ContextMenuHandler::removeRepeatedSeparators(QMenu *menu)
{
    if (!menu)
        return;
    bool previousSeparator = false;
    // A copy of the list, since removeAction() changes the menu's own list during the loop.
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->isSeparator() && previousSeparator) {
            // Only takes the separator out of the menu; its owner still deletes it. Skipping the
            // update below keeps previousSeparator true for the rest of the run.
            menu->removeAction(action);
            continue;
        }
        previousSeparator = action->isSeparator();
    }
}

// Shared by the two slots below. It relies on sender(), so it works only while one of them is
// running for a triggered action; called directly, it finds no action, logs and emits nothing.
void ContextMenuHandler::emitGroupEntry(bool shared)
{
    auto *action = qobject_cast<QAction *>(sender());
    // The action carries its group's id as data, which is what the signals pass on as a number.
    const QVariant data = action ? action->data() : QVariant();
    if (!data.isValid()) {
        LOG(4) << "A group entry without its group";
        return;
    }
    if (shared)
        emit sharedGroupEntryChosen(data.toInt());
    else
        emit groupEntryChosen(data.toInt());
}

void ContextMenuHandler::onGroupEntryTriggered()
{
    emitGroupEntry(false);
}

// A slot of its own, because the action's data holds only the group and not which of the two
// signals is meant.
void ContextMenuHandler::onSharedGroupEntryTriggered()
{
    emitGroupEntry(true);
}
