/*
 * Owns one action per id for the application's menus and keeps its text, visibility and enabled
 * state in step with the account. attachToCore connects the account's services, room and
 * configuration; applyConfiguration then makes a first, coarse choice, and updateActionStates
 * refines it with the own contact's data and the companion's readiness. bindCoreCommands pairs
 * actions with core actions and takes the companion. The menu builders add these shared actions to
 * menus, so a change of an action shows in every menu that holds it. setSourceActive(false) cuts
 * the account off again.
 */
#include "menus/model/ActionRegistry.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreCommandBinding.h"
#include "commscore/actions/CoreCompanion.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactListOrder.h"
#include "commscore/contacts/OwnContactValues.h"
#include "commscore/CoreUiControllerBase.h"
#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/session/meetings/CoreRoom.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/model/EnumText.h"
#include "menus/model/KeyboardShortcuts.h"
#include "menus/model/NativeQMenu.h"
#include "menus/model/RegistryAction.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <algorithm>
#include <QMenu>
#include <QMetaEnum>

namespace {

// Client configuration the registry's entries follow.
constexpr int roomMeetingsConfiguration = 96;
constexpr int roomInvitationMailConfiguration = 102;
constexpr int voiceMailConfiguration = 109;
constexpr int dialNumberConfiguration = 117;
constexpr int callEntriesConfiguration = 118;
constexpr int clientCallsConfiguration = 124;
constexpr int contactListOptionsConfiguration = 384;
constexpr int deskPhoneCallsConfiguration = 412;
constexpr int conferaRoomsConfiguration = 499;

// Keyboard shortcuts of the call entries.
constexpr int dialNumberShortcut = 27;
constexpr int callShortcut = 29;

// The core actions the registry's entries stand for.
constexpr int addContactCoreAction = 20;
constexpr int callFirstCoreAction = 26;
constexpr int callSecondCoreAction = 27;
constexpr int callThirdCoreAction = 28;
constexpr int voiceMailCoreAction = 30;
constexpr int copyGuestInvitationCoreAction = 37;
constexpr int emailGuestInvitationCoreAction = 38;
constexpr int resetGuestLinkCoreAction = 39;
constexpr int serviceSettingsCoreAction = 40;

// The account's user keys of the contact-list options.
constexpr int showOfflineContactsKey = 0;
constexpr int showProfilePicturesKey = 1;

} // namespace

ActionRegistry::ActionRegistry(QObject *parent)
    : CoreActionsSource(parent)
    , m_coreActionIds({callFirstCoreAction, callSecondCoreAction, callThirdCoreAction, addContactCoreAction,
                       voiceMailCoreAction, serviceSettingsCoreAction})
{
    // The loops below dereference the looked-up action unchecked, so every id they name must lie
    // between FirstActionId and LastActionId, and the table must be filled first.
    for (int id = FirstActionId; id <= LastActionId; ++id)
        insertAction(id, new RegistryAction(id, this));

    // The options of the contact list always carry a check mark.
    for (int id : {ActionOptionFirstValue, ActionOptionSecondValue, ActionShowOfflineContacts,
                   ActionShowProfilePictures})
        m_actions.value(id)->setCheckable(true);

    // The chat-history entries have no handler in the client: they stay out
    // of sight rather than show as commands that do nothing.
    for (int id = ActionChatHistoryEntry1; id <= ActionChatHistoryEntry7; ++id)
        m_actions.value(id)->setVisible(false);

    // Menus built before the first language change must not show blank entries.
    retranslateActions();
}

// The pointers in the table read null for actions deleted elsewhere, and deleting null does
// nothing. An action deleted here also leaves its parent's child list, so the QObject destructor
// does not delete it again.
ActionRegistry::~ActionRegistry()
{
    // The binding goes first: it must not see the actions go.
    delete m_commandBinding;
    m_commandBinding = nullptr;
    // An action that someone reparented is still ours to delete.
    for (const QPointer<RegistryAction> &action : qAsConst(m_actions))
        delete action.data();
}

QAction *ActionRegistry::action(int id) const
{
    // value() does not insert a missing key.
    return m_actions.value(id).data();
}

void ActionRegistry::insertAction(int id, RegistryAction *action)
{
    const auto existing = m_actions.find(id);
    if (existing != m_actions.end()) {
        RegistryAction *old = existing.value().data();
        m_actions.erase(existing);
        delete old;
    }
    m_actions.insert(id, action);
}

void ActionRegistry::setActionVisible(int id, bool visible)
{
    if (QAction *action = this->action(id))
        action->setVisible(visible);
}

void ActionRegistry::setActionEnabled(int id, bool enabled)
{
    if (QAction *action = this->action(id))
        action->setEnabled(enabled);
}

QString ActionRegistry::actionText(int id) const
{
    const QString applicationName = QCoreApplication::applicationName();

    switch (id) {
    case ActionAbout:
        return tr("About %1", "about window").arg(applicationName, 0, QLatin1Char(' '));
    case ActionSettings:
        return tr("Settings", "application menu");
    case ActionServiceSettings:
        return tr("Call Services", "call services settings");
    case ActionIncomingCallSettings:
        return tr("Incoming Call Settings", "calls");
    case ActionOutgoingCallSettings:
        return tr("Outgoing Call Settings", "calls");
    case ActionShowMainWindow:
        return tr("Show Main Window");
    case ActionAddContact:
        return tr("Add to Contacts");
    case ActionCallFirst:
    case ActionCallSecond: {
        // With both call entries shown they sit in a submenu and need telling
        // apart; a single one reads as the plain call command.
        const QAction *first = action(ActionCallFirst);
        const QAction *second = action(ActionCallSecond);
        const bool bothShown = first && second && first->isVisible() && second->isVisible();
        // The text depends on visibility, so retranslateActions has to run after either entry's
        // visibility changes. With only the desk phone entry visible it reads Call; once both are
        // visible, one reads Call with the application's name and the other Call from Desk Phone.
        if (!bothShown)
            return tr("Call", "calls");
        if (id == ActionCallFirst)
            return tr("Call with %1", "first call entry").arg(applicationName, 0, QLatin1Char(' '));
        return tr("Call from Desk Phone", "second call entry");
    }
    case ActionCallThird:
        return tr("Dial a Number", "calls");
    case ActionOptionFirstValue:
        return tr("Sort by Name", "contact list option");
    case ActionOptionSecondValue:
        return tr("Sort by Availability", "contact list option");
    case ActionShowOfflineContacts:
        return tr("Show Offline Contacts", "contact list option");
    case ActionShowProfilePictures:
        return tr("Show Profile Pictures", "contact list option");
    case ActionSignOut:
        return tr("Sign Out");
    case ActionExit:
        return tr("Exit");
    case ActionHelp:
        return tr("Help", "context help");
    case ActionWebPortal:
        return tr("Web Portal", "application menu");
    case ActionAlwaysOnTop:
        return tr("Always on Top");
    case ActionStartMeeting:
        return tr("Start a Meeting", "personal room");
    case ActionCopyMeetingLink:
        return tr("Copy Meeting Link", "personal room");
    case ActionEmailMeetingLink:
        return tr("Email Meeting Link", "personal room");
    case ActionCopyGuestInvitation:
        return tr("Copy Guest Invitation", "personal room");
    case ActionEmailGuestInvitation:
        return tr("Email Guest Invitation", "personal room");
    case ActionResetGuestLink:
        return tr("Reset Guest Link", "personal room");
    case ActionChatHistoryEntry1:
        return tr("Chat History Entry 1", "chat history");
    case ActionChatHistoryEntry2:
        return tr("Chat History Entry 2", "chat history");
    case ActionChatHistoryEntry3:
        return tr("Chat History Entry 3", "chat history");
    case ActionChatHistoryEntry4:
        return tr("Chat History Entry 4", "chat history");
    case ActionChatHistoryEntry5:
        return tr("Chat History Entry 5", "chat history");
    case ActionChatHistoryEntry6:
        return tr("Chat History Entry 6", "chat history");
    case ActionChatHistoryEntry7:
        return tr("Chat History Entry 7", "chat history");
    case ActionRoomChoiceFirst:
        return tr("Meeting Room Option 1");
    case ActionRoomChoiceSecond:
        return tr("Meeting Room Option 2");
    case ActionRoomChoiceThird:
        return tr("Meeting Room Option 3");
    case ActionRoomConfirmedFirst:
        return tr("Meeting Room Action 1");
    case ActionRoomConfirmedSecond:
        return tr("Meeting Room Action 2");
    case ActionCheckVoiceMail:
        return tr("Call Voice Mail", "calls");
    default:
        break;
    }

    // Reached for an id without a case above. retranslateActions then sets the empty text, so a
    // new id needs its own case here to have a label.
    LOG(4) << "No text for action id" << id;
    return QString();
}

void ActionRegistry::retranslateActions()
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        if (RegistryAction *action = it.value().data())
            action->setText(actionText(it.key()));
    }
}

QString ActionRegistry::actionIdName(int id)
{
    return EnumText::describe(QMetaEnum::fromType<MenuActionId>(), id);
}

// Adds the call entries to a native menu and hands out their shortcuts. With both call entries
// visible the menu gets the dial entry, a submenu holding the two, and a separator; with one or
// none visible, both are added to the menu itself and a submenu passed in stays unused. The
// grouping is decided once, so a menu built earlier does not regroup when the configuration
// changes.
void ActionRegistry::fillCallSubmenu(QMenu *menu, QMenu *submenu)
{
    if (!menu) {
        LOG(4) << "No menu for the call entries";
        return;
    }
    if (QAction *third = action(ActionCallThird)) {
        third->setShortcut(KeyboardShortcuts::keySequenceFor(dialNumberShortcut));
        menu->addAction(third);
    }
    QAction *first = action(ActionCallFirst);
    QAction *second = action(ActionCallSecond);
    QMenu *target = menu;
    const bool bothShown = first && second && first->isVisible() && second->isVisible();
    if (first) {
        if (bothShown) {
            if (submenu) {
                menu->addMenu(submenu);
                target = submenu;
            } else {
                // addMenu does not take ownership of a submenu, so the parent given here is what
                // ties its life to the menu.
                target = new NativeQMenu(tr("Call", "calls"), menu);
                menu->addMenu(target);
            }
        }
        // A visible first entry takes the call shortcut; the second gives it up.
        first->setShortcut(KeyboardShortcuts::keySequenceFor(callShortcut));
        target->addAction(first);
    }
    if (second) {
        const bool firstShown = first && first->isVisible();
        // Two visible actions with the same key would be ambiguous to Qt, and neither would run.
        // An empty sequence also clears the shortcut that the second entry may hold from an
        // earlier build, when the first was hidden.
        second->setShortcut(firstShown ? QKeySequence() : KeyboardShortcuts::keySequenceFor(callShortcut));
        target->addAction(second);
    }
    menu->addSeparator();
}

bool ActionRegistry::configurationFlag(int id) const
{
    CoreConfiguration *configuration = m_coreContext ? m_coreContext->configuration() : nullptr;
    return configuration && configuration->boolValue(id);
}

bool ActionRegistry::companionReady() const
{
    auto *companion = qobject_cast<CoreCompanion *>(m_companionObject.data());
    return companion && companion->isReady();
}

void ActionRegistry::attachToCore(CoreAccount *coreContext)
{
    if (!coreContext) {
        LOG(4) << "No account to attach the action registry to";
        return;
    }
    // Drops the connections to the earlier account, and to this one when it is attached again;
    // otherwise each signal would reach the registry twice. A null account returns above and
    // leaves the earlier attachment in place.
    forgetCoreContext();
    m_coreContext = coreContext;

    // The call-services entry shows while the account's call services are there.
    m_serviceObject = coreContext->callServiceManager();
    if (CallServiceManager *services = m_serviceObject)
        CHECKED_CONNECT(services, &CallServiceManager::ready, this, &ActionRegistry::onServiceAvailabilityChanged);
    if (CoreRoom *room = coreContext->myRoom()) {
        m_personalRoom = room;
        CHECKED_CONNECT(room, &CoreRoom::invitationChanged, this, &ActionRegistry::refreshInvitationEnabled);
        CHECKED_CONNECT(room, &CoreRoom::activeChanged, this, &ActionRegistry::setRoomActionsEnabled);
    }
    // The entries follow the provider's changes of the configuration too.
    if (CoreConfiguration *configuration = coreContext->configuration())
        CHECKED_CONNECT(configuration, &CoreConfiguration::changed, this, &ActionRegistry::onConfigurationValueChanged);

    // Visibility first, texts second: the call entries' texts depend on which of them show. The
    // signals connected above tell of later changes only, so the present state is read here.
    applyConfiguration();
    retranslateActions();
}

// Sets the entries from the configuration, the call services and the room; it does not look at the
// own contact. With 96 and 499 both on it hides Start a Meeting and shows Copy Meeting Link. If
// the own contact is not on ConferaPlatform, updateActionStates turns both round: onConfera is
// false, so roomMeetings is true and guest is false. It has to run after this method for its
// answer to stand.
void ActionRegistry::applyConfiguration()
{
    const bool c124 = configurationFlag(clientCallsConfiguration);
    const bool c118 = configurationFlag(callEntriesConfiguration);
    const bool c412 = configurationFlag(deskPhoneCallsConfiguration);
    const bool c117 = configurationFlag(dialNumberConfiguration);
    const bool c109 = configurationFlag(voiceMailConfiguration);
    const bool c96 = configurationFlag(roomMeetingsConfiguration);
    const bool c102 = configurationFlag(roomInvitationMailConfiguration);
    const bool c499 = configurationFlag(conferaRoomsConfiguration);

    setActionVisible(ActionCallFirst, c124 && c118);
    setActionVisible(ActionCallSecond, c412 && c118);
    setActionVisible(ActionCallThird, c124 && c117);
    setActionVisible(ActionCheckVoiceMail, c124 && c109);

    CallServiceManager *services = m_serviceObject;
    setServiceActionVisible(services && services->isReady());

    setActionVisible(ActionStartMeeting, !c499 && c96);
    setActionVisible(ActionEmailGuestInvitation, !c499 && c102 && c96);
    setActionVisible(ActionCopyGuestInvitation, !c499 && c96);
    setActionVisible(ActionResetGuestLink, false);
    setActionVisible(ActionCopyMeetingLink, c499);
    setActionVisible(ActionEmailMeetingLink, c499);

    // The web portal entry is the application's: it is offered whenever the
    // provider names a portal address, whether or not the portal is offered
    // at sign-in.

    if (CoreRoom *room = m_personalRoom) {
        setActionVisible(ActionResetGuestLink, !c499);
        // The room may take guests already; it announces only changes.
        setRoomActionsEnabled(room->isActive());
    } else {
        setActionEnabled(ActionCopyGuestInvitation, !c499 && c96);
    }
}

void ActionRegistry::onConfigurationValueChanged()
{
    CoreAccount *account = m_coreContext;
    if (!account)
        return;
    // The order counts. applyConfiguration settles which call entries show, onConfigurationChanged
    // then renews the texts that depend on it, and updateActionStates has the last word on the
    // room entries, which applyConfiguration has just set more coarsely.
    applyConfiguration();
    onConfigurationChanged(account);
    updateActionStates();
}

// Cuts the connections from the account's objects and clears the pointers without touching an
// action: the entries keep the state they last had. Afterwards configurationFlag answers false and
// updateActionStates returns early until attachToCore is called again.
void ActionRegistry::forgetCoreContext()
{
    const QObject *sources[] = {m_coreContext.data(), m_serviceObject.data(), m_personalRoom.data()};
    for (const QObject *object : sources) {
        if (object)
            disconnect(object, nullptr, this, nullptr);
    }
    // The configuration is reached through the account, so this has to come before m_coreContext
    // is cleared.
    if (CoreConfiguration *configuration = m_coreContext ? m_coreContext->configuration() : nullptr)
        disconnect(configuration, nullptr, this, nullptr);
    m_coreContext.clear();
    m_serviceObject.clear();
    m_personalRoom.clear();
}

void ActionRegistry::onConfigurationChanged(CoreAccount *coreContext)
{
    CoreConfiguration *configuration = coreContext ? coreContext->configuration() : nullptr;
    const bool options = configuration && configuration->boolValue(contactListOptionsConfiguration);
    setActionVisible(ActionShowOfflineContacts, options);
    setActionVisible(ActionShowProfilePictures, options);
    // The core offers no test that hides the sort options: they stay shown.
    setActionVisible(ActionOptionFirstValue, true);
    setActionVisible(ActionOptionSecondValue, true);
    retranslateActions();
}

void ActionRegistry::bindCoreCommands(CoreUiControllerBase *uiController)
{
    // The old binding and companion go before anything else is tried, so a second call replaces
    // the first and a failed one leaves no binding. In that case companionReady answers false, and
    // the mail entries are next computed as disabled.
    delete m_commandBinding;
    m_commandBinding = nullptr;
    if (m_companionObject)
        disconnect(m_companionObject, nullptr, this, nullptr);
    m_companionObject.clear();
    if (!uiController) {
        LOG(4) << "No UI controller: the registry's actions stay off the core";
        return;
    }

    m_commandBinding = uiController->createCommandBinding(this, 1, 0);
    if (!m_commandBinding) {
        LOG(4) << "The UI controller made no command binding";
        return;
    }
    m_commandBinding->registerActionIds(m_coreActionIds);

    // The core runs the call entries and "Add to Contacts"; the main window's
    // handlers run the rest, so the core must not run them a second time.
    const struct
    {
        int id;
        int coreAction;
        CoreCommandBinding::PairMode mode;
    } pairs[] = {
        {ActionCallFirst, callFirstCoreAction, CoreCommandBinding::CoreRuns},
        {ActionCallSecond, callSecondCoreAction, CoreCommandBinding::CoreRuns},
        {ActionCallThird, callThirdCoreAction, CoreCommandBinding::CoreRuns},
        {ActionAddContact, addContactCoreAction, CoreCommandBinding::CoreRuns},
        {ActionCheckVoiceMail, voiceMailCoreAction, CoreCommandBinding::ClientRuns},
        {ActionCopyGuestInvitation, copyGuestInvitationCoreAction, CoreCommandBinding::ClientRuns},
        {ActionEmailGuestInvitation, emailGuestInvitationCoreAction, CoreCommandBinding::ClientRuns},
        {ActionResetGuestLink, resetGuestLinkCoreAction, CoreCommandBinding::ClientRuns},
        {ActionServiceSettings, serviceSettingsCoreAction, CoreCommandBinding::ClientRuns},
    };
    for (const auto &pair : pairs) {
        if (QAction *action = this->action(pair.id))
            m_commandBinding->pairAction(action, pair.coreAction, pair.mode);
    }
    m_commandBinding->setActionsSource(this);

    if (CoreCompanion *companion = uiController->companionObject()) {
        m_companionObject = companion;
        // The mail entries wait for the companion.
        CHECKED_CONNECT(companion, &CoreCompanion::readyChanged, this, &ActionRegistry::updateActionStates);
    }
}

void ActionRegistry::setSourceActive(bool active)
{
    CoreActionsSource::setSourceActive(active);
    if (active)
        return;
    // Signed out: nothing of the account may reach the entries any more.
    forgetCoreContext();
}

void ActionRegistry::onStateChanged(const QVariant &ignored)
{
    Q_UNUSED(ignored)
    updateActionStates();
}

// Works out the room entries anew from the configuration, the own contact and the companion, so it
// can be called repeatedly and does not depend on its last result. Without an account it changes
// nothing and emits nothing.
void ActionRegistry::updateActionStates()
{
    CoreAccount *account = m_coreContext;
    if (!account)
        return;
    const bool c499 = configurationFlag(conferaRoomsConfiguration);
    const bool c96 = configurationFlag(roomMeetingsConfiguration);
    const bool c102 = configurationFlag(roomInvitationMailConfiguration);
    AccountContext *context = account->contextHandle();
    const Contact *own = context ? context->ownContact() : nullptr;
    // All three must hold; an own contact that is not there counts as not being on that platform.
    // With 499 and 96 on, a matching platform and a link present, roomMeetings is false and guest
    // is true: the two meeting link entries show and the invitation entries hide. With an empty
    // link both groups are hidden.
    const bool onConfera = c499 && own
        && own->value(OwnContactValues::MeetingPlatform).toInt() == OwnContactValues::ConferaPlatform;
    const QString link = c499 && own ? own->value(OwnContactValues::PersonalRoomLink).toString() : QString();
    const bool ready = companionReady();

    const bool roomMeetings = !onConfera && c96;
    setActionVisible(ActionStartMeeting, roomMeetings);
    setActionEnabled(ActionStartMeeting, roomMeetings);
    const bool mailInvitation = roomMeetings && c102;
    setActionVisible(ActionEmailGuestInvitation, mailInvitation);
    setActionEnabled(ActionEmailGuestInvitation, mailInvitation && ready);
    setActionVisible(ActionCopyGuestInvitation, roomMeetings);
    setActionEnabled(ActionCopyGuestInvitation, roomMeetings);
    // Goes by the room pointer and not by configuration 96, so an account with a room can offer
    // the reset even where Start a Meeting is hidden.
    setActionVisible(ActionResetGuestLink, !onConfera && account->myRoom());

    const bool guest = onConfera && !link.isEmpty();
    setActionVisible(ActionCopyMeetingLink, guest);
    setActionVisible(ActionEmailMeetingLink, guest);
    setActionEnabled(ActionCopyMeetingLink, guest);
    setActionEnabled(ActionEmailMeetingLink, guest && ready);

    // Sent after the actions are set, so a receiver that reads them sees the new states. It is
    // sent on every run that gets this far, changed or not.
    emit roomActionsUpdated(onConfera);
}

void ActionRegistry::setRoomActionsEnabled(bool on)
{
    setActionEnabled(ActionCopyGuestInvitation, on);
    setActionEnabled(ActionEmailGuestInvitation, on && companionReady());
    setActionEnabled(ActionResetGuestLink, on);
}

void ActionRegistry::refreshInvitationEnabled()
{
    setActionEnabled(ActionCopyGuestInvitation, true);
    setActionEnabled(ActionEmailGuestInvitation, companionReady());
}

void ActionRegistry::setServiceActionVisible(bool visible)
{
    setActionVisible(ActionServiceSettings, visible);
}

void ActionRegistry::onServiceAvailabilityChanged()
{
    setServiceActionVisible(m_serviceObject && m_serviceObject->isReady());
}

QMenu *ActionRegistry::buildOptionsMenu(QMenu *menu, QWidget *parent)
{
    if (!menu) {
        menu = new NativeQMenu(tr("Options", "contact list options"), parent);
        // Without a parent nothing else here would delete the menu, so it deletes itself after
        // hiding. deleteLater waits for the event loop, so the entry just chosen can still run. A
        // menu with a parent, or one passed in, is left to its owner.
        if (!parent && !CHECKED_CONNECT(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater))
            LOG(4) << "The options menu would outlive its use";
    }
    const CoreSettingsScope scope = CoreSettingsStore::open(
        CoreSettingsStore::ContextScope, m_coreContext ? m_coreContext->userSettings() : nullptr);
    const QString order = scope.read(scope.makeKey(ContactListOrder::StoredOrderKey), QVariant()).toString();

    // The options are connected once, however often a menu is built.
    if (QAction *first = action(ActionOptionFirstValue)) {
        menu->addAction(first);
        first->setCheckable(true);
        // setChecked emits toggled but not triggered, so setting the marks here does not store the
        // order again. Any order that does not equal ByName marks the availability option, so
        // exactly one of the two is marked.
        first->setChecked(order == QLatin1String(ContactListOrder::ByName));
        // Qt::UniqueConnection recognises a repeated connection only for a member function, not
        // for a lambda, so the value reaches setOptionValue through a slot for each option.
        connect(first, &QAction::triggered, this, &ActionRegistry::selectFirstOption, Qt::UniqueConnection);
    }
    if (QAction *second = action(ActionOptionSecondValue)) {
        menu->addAction(second);
        second->setCheckable(true);
        second->setChecked(order != QLatin1String(ContactListOrder::ByName));
        connect(second, &QAction::triggered, this, &ActionRegistry::selectSecondOption, Qt::UniqueConnection);
    }
    menu->addSeparator();
    if (QAction *offline = action(ActionShowOfflineContacts)) {
        menu->addAction(offline);
        offline->setCheckable(true);
        offline->setChecked(scope.read(scope.makeKey(showOfflineContactsKey), true).toBool());
    }
    if (QAction *pictures = action(ActionShowProfilePictures)) {
        menu->addAction(pictures);
        pictures->setCheckable(true);
        // The pictures show until the user turns them off.
        pictures->setChecked(scope.read(scope.makeKey(showProfilePicturesKey), true).toBool());
    }
    return menu;
}

void ActionRegistry::selectFirstOption()
{
    setOptionValue(0);
}

void ActionRegistry::selectSecondOption()
{
    setOptionValue(1);
}

// Stores the order and puts the marks right; 0 is by name and 1 by availability. Qt flips a
// checkable action before it emits triggered, so choosing Sort by Name when it is already marked
// arrives with the mark off, and setChecked(true) below puts it back. Both actions are set each
// time, so that one mark goes when the other comes.
void ActionRegistry::setOptionValue(int value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(
        CoreSettingsStore::ContextScope, m_coreContext ? m_coreContext->userSettings() : nullptr);
    const QString order =
        QLatin1String(value == 0 ? ContactListOrder::ByName : ContactListOrder::ByAvailability);
    if (!scope.write(scope.makeKey(ContactListOrder::StoredOrderKey), order))
        LOG(3) << "The contact list's order could not be stored";
    if (QAction *first = action(ActionOptionFirstValue))
        first->setChecked(value == 0);
    if (QAction *second = action(ActionOptionSecondValue))
        second->setChecked(value == 1);
}

AppActionRegistry::AppActionRegistry(QObject *parent)
    : ActionRegistry(parent)
{
}

AppActionRegistry::~AppActionRegistry() = default;

namespace {

// Asks what was added, not what shows: a hidden action counts, so a menu with only hidden entries
// still answers true. The menu must not be null.
bool hasActions(const QMenu *menu)
{
    const QList<QAction *> actions = menu->actions();
    return std::any_of(actions.cbegin(), actions.cend(), [](const QAction *each) { return !each->isSeparator(); });
}

} // namespace

// Appends the entries that both application menus end with. addAction leaves the ownership of an
// existing action where it was, so the same action can sit in several menus and does not go with
// any of them.
void AppActionRegistry::addCommonEntries(QMenu *menu)
{
    auto add = [this, menu](int id) {
        if (QAction *entry = action(id))
            menu->addAction(entry);
    };
    for (int id : {ActionIncomingCallSettings, ActionOutgoingCallSettings, ActionSettings, ActionServiceSettings,
                   ActionWebPortal})
        add(id);
    if (action(ActionAlwaysOnTop)) {
        menu->addSeparator();
        add(ActionAlwaysOnTop);
    }
    menu->addSeparator();
    add(ActionAbout);
    add(ActionHelp);
    menu->addSeparator();
    add(ActionSignOut);
    add(ActionExit);
}

// The menu has no parent and deletes itself after hiding, so a caller has to show it and must not
// keep the pointer beyond that. A menu that is never shown is not deleted by this.
QMenu *AppActionRegistry::buildApplicationMenu()
{
    auto *menu = new NativeQMenu;
    // The submenus are children of the menu, so one that is not added in the end, such as the call
    // submenu when fewer than two call entries show, still goes with it. Their titles use
    // ActionRegistry's translation context, as fillCallSubmenu and buildOptionsMenu do for the
    // same words.
    auto *calls = new NativeQMenu(ActionRegistry::tr("Call", "calls"), menu);
    auto *options = new NativeQMenu(ActionRegistry::tr("Options", "contact list options"), menu);
    fillCallSubmenu(menu, calls);
    buildOptionsMenu(options, menu);
    if (hasActions(options))
        menu->addMenu(options);
    addCommonEntries(menu);
    if (!CHECKED_CONNECT(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater))
        LOG(4) << "The application menu would outlive its use";
    return menu;
}

// Unlike the other builder, this one adds the voice mail entry, leaves making a call submenu to
// fillCallSubmenu and arranges no deletion: the caller owns the menu.
QMenu *AppActionRegistry::buildApplicationMenuAlt()
{
    auto *menu = new NativeQMenu;
    fillCallSubmenu(menu);
    // The parent passed here keeps buildOptionsMenu from making the submenu delete itself on
    // hiding, which would take it out of a menu that may be shown again.
    QMenu *options = buildOptionsMenu(nullptr, menu);
    if (hasActions(options)) {
        menu->addMenu(options);
        menu->addSeparator();
    }
    if (QAction *voiceMail = action(ActionCheckVoiceMail))
        menu->addAction(voiceMail);
    addCommonEntries(menu);
    return menu;
}

ActionRegistry *createAppActionRegistry(QObject *owner)
{
    // The registry is a child of owner and goes with it; with a null owner the caller has to
    // delete it.
    return new AppActionRegistry(owner);
}
