/*
 * Turns the rows of a core menu model into native menu actions and menus. The three menu builders
 * send each row through createItemAction(), which returns null for a row that is not to be
 * offered, and otherwise an action with its text, perhaps a submenu of numbers, and a registration
 * with its row. They differ in what they filter afterwards and in the separators, group commands
 * or extra action they add. What a row offers and how it reads depends on the session the model
 * stands for and on the calls that run already.
 */
#include "menus/builder/NativeMenuBuilder.h"

#include "commscore/contacts/CoreGroupEntry.h"
#include "commscore/contacts/CoreGroupList.h"
#include "commscore/account/AccountContext.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreMemberGroup.h"
#include "commscore/actions/CoreMenuModel.h"
#include "commscore/actions/CoreMenuRow.h"
#include "commscore/actions/CoreMenuTarget.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreCommunicationsManager.h"
#include "menus/model/EscapeMenuText.h"
#include "menus/model/RegistryAction.h"
#include "menus/model/NativeQMenu.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/text/SharedTextFunctions.h"

#include <QMenu>

namespace {

// The action types the builder treats apart.
enum Type {
    PickupType = CoreAction::BlfPickup,
    BargeInType = CoreAction::BlfBargeIn,
    ChatType = CoreAction::Chat,
    CallType = CoreAction::Call,
    DeskPhoneCallType = CoreAction::OcpCall,
    VideoCallType = CoreAction::VideoCall,
    ShareType = CoreAction::ShareScreen,
    JoinRoomType = CoreAction::JoinRoom,
    InviteType = CoreAction::InviteToMyRoom,
    PresenceType = CoreAction::ShowPresence,
    ProfileType = CoreAction::ShowProfile,
    RemoveFromHistoryType = CoreAction::RemoveFromHistory,
    AddFavouriteType = CoreAction::AddToFavourites,
    RemoveFavouriteType = CoreAction::RemoveFromFavourites,
    DetailsType = CoreAction::ContactDetails,
    EditType = CoreAction::EditContact,
    AddContactType = CoreAction::AddContact
};

// The actions that start or join a conversation: the ones a search field
// offers and the history and busy-lamp menus keep.
bool isMainActionType(int type)
{
    switch (type) {
    case ChatType:
    case CallType:
    case DeskPhoneCallType:
    case VideoCallType:
    case ShareType:
    case JoinRoomType:
    case InviteType:
        return true;
    default:
        return false;
    }
}

CoreMemberGroup *memberGroupOf(CoreMenuModel *model)
{
    // qobject_cast gives null for a null object as well as for one of another class, so one check
    // of the result covers both.
    return model ? qobject_cast<CoreMemberGroup *>(model->contextObject()) : nullptr;
}

CommunicationSession *asSession(QObject *object)
{
    return qobject_cast<CommunicationSession *>(object);
}

// A session's call that is not over.
bool hasLiveCall(const CommunicationSession *session)
{
    return session && session->call() && session->state() != CommunicationSession::Ended;
}

// The contact a menu of a model acts on, for target entries.
Contact *menuContact(CoreMenuModel *model)
{
    QObject *context = model ? model->contextObject() : nullptr;
    if (auto *contact = qobject_cast<Contact *>(context))
        return contact;
    CoreMemberGroup *group = memberGroupOf(model);
    const QList<QObject *> members = group ? group->members() : QList<QObject *>();
    // The list is also empty when there is no group, so group is not null past this check. With
    // several members there is no one contact, and the menu gets no submenu of numbers.
    if (members.size() != 1)
        return nullptr;
    if (group->kind() == CoreMemberGroup::ContactMembers)
        return qobject_cast<Contact *>(members.first());
    if (group->kind() == CoreMemberGroup::SessionMembers) {
        CommunicationSession *session = asSession(members.first());
        return session ? session->contact() : nullptr;
    }
    return nullptr;
}

} // namespace

// Without a session source isDuplicateOffer() answers false, so call rows are not left out for a
// call that runs already, and a contact with numbers keeps its submenu.
NativeMenuBuilder::NativeMenuBuilder(AccountContext *offerSource, QObject *groupReceiver)
    : m_offerSource(offerSource)
    , m_groupReceiver(groupReceiver)
{
}

NativeMenuBuilder::NativeMenuBuilder(AccountContext *offerSource, CoreCommunicationsManager *sessionSource,
                                     QObject *groupReceiver)
    : m_offerSource(offerSource)
    , m_sessionSource(sessionSource)
    , m_groupReceiver(groupReceiver)
{
}

NativeMenuBuilder::~NativeMenuBuilder() = default;

// Makes the action for one row, or returns null when the row is to be left out; callers must
// expect null for ordinary rows. The checks run before the action is created, so a row refused
// here leaves nothing behind in parentMenu or in the row's registrations.
QAction *NativeMenuBuilder::createItemAction(CoreMenuRow *row, CoreMenuModel *model, QMenu *parentMenu,
                                             int popupType, bool force)
{
    if (!row || !model) {
        LOG(4) << "No menu row to make an action for";
        return nullptr;
    }
    const int type = row->actionType();
    CoreMemberGroup *group = memberGroupOf(model);
    const QList<QObject *> members = group ? group->members() : QList<QObject *>();
    // False without a group, so the branches below may use group once single is true.
    const bool single = members.size() == 1;

    // A room the one member cannot join now is still shown in the contact
    // and history menus, so that the user sees why nothing happens.
    if (!row->isAvailable()
        && !((popupType == ContactPopup || popupType == HistoryPopup) && type == JoinRoomType && single
             && !force))
        return nullptr;

    if (single && group->kind() == CoreMemberGroup::ContactMembers) {
        auto *contact = qobject_cast<Contact *>(members.first());
        // The popup types are tested as bits here and by equality elsewhere. A new type that
        // shares a bit with these two gets the same checks for known contacts and running calls.
        if (contact && (popupType & (HistoryPopup | ContactPopup))) {
            if (type == AddContactType && m_offerSource && m_offerSource->findContact(contact->address())) {
                LOG(2) << "Add Contact left out: the contact is in the directory already";
                return nullptr;
            }
            if (isDuplicateOffer(type, contact)) {
                LOG(2) << "Call action" << type << "left out: a call with the contact runs already";
                return nullptr;
            }
        }
    } else if (single && group->kind() == CoreMemberGroup::SessionMembers
               && (popupType & ActiveCommunicationsPopup)) {
        if (CommunicationSession *session = asSession(members.first())) {
            // In the active-communications menu a chat or call that runs already is left out, as
            // is screen sharing below. Desk-phone and video rows have no such check and can come
            // out with their "Show" texts.
            if ((type == ChatType || type == CallType) && sessionRunsAction(type, session))
                return nullptr;
            if (type == ShareType && (session->contentFlags() & CommunicationSession::ShareContent))
                return nullptr;
        }
    }

    auto *action = new RegistryAction(type, parentMenu);
    action->setText(nativeMenuItemText(type, model, popupType == ActiveCommunicationsPopup));
    // The whole context object is asked here, not just a single member: in a group of several
    // sessions one live call is enough to leave a call row without its submenu.
    if (!isDuplicateOffer(type, model->contextObject()))
        attachTargetsSubmenu(action, row, model);
    row->registerAction(action, true);
    return action;
}

bool NativeMenuBuilder::isDuplicateOffer(int actionType, QObject *object) const
{
    // Just the three call types can be duplicates; a chat or a shared screen is not looked at
    // here.
    if (actionType != CallType && actionType != DeskPhoneCallType && actionType != VideoCallType)
        return false;
    if (!object || !m_sessionSource)
        return false;
    if (auto *group = qobject_cast<CoreMemberGroup *>(object)) {
        const QList<QObject *> members = group->members();
        for (QObject *member : members) {
            // Members that are contacts give no session and so do not count; a group of contacts
            // ends in false.
            if (hasLiveCall(asSession(member)))
                return true;
        }
        return false;
    }
    auto *contact = qobject_cast<Contact *>(object);
    if (!contact)
        return false;
    const QList<CommunicationSession *> sessions = m_sessionSource->communications();
    for (CommunicationSession *session : sessions) {
        // A conference is no call with this one contact.
        if (hasLiveCall(session) && !session->isConference() && session->contact() == contact)
            return true;
    }
    return false;
}

// Tells whether the session already does what the action would start. An object that is no
// session, or null, gives false, so callers need no check of their own.
bool NativeMenuBuilder::sessionRunsAction(int actionType, QObject *object)
{
    CommunicationSession *session = asSession(object);
    if (!session)
        return false;
    switch (actionType) {
    case ChatType:
        return session->isChatActive();
    case ShareType:
        return session->contentFlags() & CommunicationSession::ShareContent;
    case CallType:
        return hasLiveCall(session);
    case VideoCallType:
        // A group session does not count as a running video call, even while its call is live.
        return !session->isGroup() && hasLiveCall(session);
    case DeskPhoneCallType:
        // Stricter than CallType: a call that is neither Ended nor Connected counts as running
        // there but not here.
        return hasLiveCall(session) && session->state() == CommunicationSession::Connected;
    default:
        return false;
    }
}

void NativeMenuBuilder::attachTargetsSubmenu(QAction *action, CoreMenuRow *row, CoreMenuModel *model)
{
    if (!menuContact(model))
        return;
    const QList<CoreMenuTarget> targets = row->targets();
    if (targets.isEmpty())
        return;
    auto *submenu = new NativeQMenu;
    // The submenu has no parent: it goes with its action.
    if (!CHECKED_CONNECT(action, &QObject::destroyed, submenu, &QObject::deleteLater))
        LOG(4) << "A target submenu would outlive its entry";
    for (int position = 0; position < targets.size(); ++position) {
        auto *entry = new RegistryAction(row->actionType(), submenu);
        entry->setText(targetText(targets.at(position), false));
        // All entries of the submenu share the row's action type; this position, an index into
        // row->targets(), is what tells them apart.
        entry->setProperty(CoreMenuRow::TargetPositionProperty, position);
        submenu->addAction(entry);
        row->registerAction(entry, true);
    }
    action->setMenu(submenu);
}

QString NativeMenuBuilder::targetText(const CoreMenuTarget &target, bool flag)
{
    //: Fills a number's label: "Work %1" reads "Work phone".
    const QString filler = flag ? tr("number") : tr("phone");
    QString label;
    switch (target.kind()) {
    case ContactProperties::WorkPhone:
        //: A contact's number in a menu; %1 is "phone" or "number".
        label = tr("Work %1").arg(filler);
        break;
    case ContactProperties::MobilePhone:
        //: A contact's number in a menu; %1 is "phone" or "number".
        label = tr("Mobile %1").arg(filler);
        break;
    case ContactProperties::PersonalPhone:
        //: A contact's number in a menu; %1 is "phone" or "number".
        label = tr("Home %1").arg(filler);
        break;
    case ContactProperties::Extension:
        //: A contact's number in a menu; %1 is "phone" or "number".
        label = tr("Extension %1").arg(filler);
        break;
    case ContactProperties::Pager:
        //: A contact's number in a menu; %1 is "phone" or "number".
        label = tr("Pager %1").arg(filler);
        break;
    case 49:
        //: A contact's number in a menu; %1 is "phone" or "number".
        label = tr("Other %1").arg(filler);
        break;
    default:
        // Any other kind keeps the empty label, and the entry then shows the value alone, without
        // the separator.
        break;
    }
    //: Between a number's label and the number, as in "Work phone: +1 555 0101".
    const QString separator = tr(": ");
    const QString value = escapeMenuText(target.value());
    return label.isEmpty() ? value : label + separator + value;
}

// Builds the popup in the model's row order and puts separators around its groups as it goes. The
// caller gets a menu in every case, an empty one for a null model.
QMenu *NativeMenuBuilder::buildPopupMenu(CoreMenuModel *model, QAction *extraAction, int popupType, bool force,
                                         int *count)
{
    auto *menu = new NativeQMenu;
    if (!model) {
        LOG(4) << "No core menu to build a popup menu from";
        return menu;
    }
    bool groupedSeen = false;
    // These mark the start and end of the room rows in the active-communications menu. With both
    // rows in the model the first is JoinRoomType and the second InviteType; with one of them both
    // names stand for that row, which then gets a separator on either side.
    const int firstOffered = model->rowForCoreId(JoinRoomType) ? JoinRoomType : InviteType;
    const int secondOffered = model->rowForCoreId(InviteType) ? InviteType : JoinRoomType;
    const int rows = model->rowCount();
    for (int index = 0; index < rows; ++index) {
        CoreMenuRow *row = model->rowAt(index);
        QAction *action = createItemAction(row, model, menu, popupType, force);
        if (!action)
            continue;
        const int type = row->actionType();
        // Profile rows are left out of every popup, and pickup and barge-in rows appear in the
        // busy-lamp popup alone. A search field keeps the main actions. The history and busy-lamp
        // popups keep those and the types listed, so AddFavouriteType drops out there.
        // RemoveFromHistoryType passes that list in a busy-lamp popup too, and the last test
        // removes it again.
        const bool skipped = (popupType == SearchFieldPopup && !isMainActionType(type)) || type == ProfileType
            || (popupType != BusyLampPopup && (type == PickupType || type == BargeInType))
            || ((popupType == HistoryPopup || popupType == BusyLampPopup) && !isMainActionType(type)
                && type != RemoveFromHistoryType && type != PresenceType && type != DetailsType && type != EditType
                && type != AddContactType && type != PickupType && type != BargeInType)
            || (type == RemoveFromHistoryType && popupType != HistoryPopup);
        // A skipped row's action stays the menu's child and registered.
        if (skipped)
            continue;

        // A range of numbers, not a list: any action type that CoreAction numbers between these
        // two is grouped as well, so renumbering them changes the layout.
        const bool grouped = (type >= RemoveFromHistoryType && type <= DetailsType)
            || (popupType == ActiveCommunicationsPopup && type == firstOffered);
        if (grouped) {
            // The caller passes -1 to learn where the grouped part begins. With three entries in
            // the menu by then, count becomes 3, taken before the separator is added; later
            // grouped rows leave it alone. It stays at -1 when no grouped row comes.
            if (count && *count == -1)
                *count = menu->actions().size();
            if (type == DetailsType && extraAction)
                menu->addAction(extraAction);
            // One separator opens the grouped part; the flag keeps later grouped rows from adding
            // another.
            if (!groupedSeen)
                menu->addSeparator();
            groupedSeen = true;
        } else if (type == PresenceType) {
            menu->addSeparator();
        }

        menu->addAction(action);

        if (popupType == BusyLampPopup) {
            // Pickup and barge-in stay together: a pickup row gets its separator when a row of
            // another type follows, and otherwise the barge-in row closes the pair. The next row
            // is read from the model, so it counts even if it gets no entry. A null next row adds
            // none.
            CoreMenuRow *next = model->rowAt(index + 1);
            if (type == BargeInType || (type == PickupType && next && next->actionType() != BargeInType))
                menu->addSeparator();
        } else if (popupType == ActiveCommunicationsPopup && type == secondOffered) {
            menu->addSeparator();
        }
    }
    CoreMemberGroup *group = memberGroupOf(model);
    const bool contactMenu = qobject_cast<Contact *>(model->contextObject())
        || (group && group->kind() == CoreMemberGroup::ContactMembers);
    // A details row may have placed the extra action already, and then it is not added twice.
    // Menus for anything but contacts get it through a details row or not at all.
    if (extraAction && contactMenu && !menu->actions().contains(extraAction)) {
        menu->addSeparator();
        menu->addAction(extraAction);
    }
    return menu;
}

// Lists the rows that createItemAction() accepts, without the filters and separators of
// buildPopupMenu(). A null model counts as one with no rows and gives an empty menu.
QMenu *NativeMenuBuilder::buildActionList(CoreMenuModel *model, int popupType)
{
    auto *menu = new NativeQMenu;
    const int rows = model ? model->rowCount() : 0;
    for (int index = 0; index < rows; ++index) {
        if (QAction *action = createItemAction(model->rowAt(index), model, menu, popupType, false))
            menu->addAction(action);
    }
    return menu;
}

// Builds the menu of a model as a contact popup and, when the model stands for a contact group,
// adds that group's commands below the rows.
QMenu *NativeMenuBuilder::buildModelMenu(CoreMenuModel *model)
{
    auto *menu = new NativeQMenu;
    if (!model) {
        LOG(4) << "No core menu to build a model menu from";
        return menu;
    }
    const int rows = model->rowCount();
    for (int index = 0; index < rows; ++index) {
        if (QAction *action = createItemAction(model->rowAt(index), model, menu, ContactPopup, false))
            menu->addAction(action);
    }
    auto *group = qobject_cast<CoreGroupEntry *>(model->contextObject());
    CoreGroupList *groups = CoreGroupList::forContext(m_offerSource.data());
    // A blocked group list takes the group commands away; a missing list does not.
    if (!group || (groups && groups->isBlocked()))
        return menu;
    // Collected apart from the menu first, because whether a separator is needed depends on both
    // the list and the menu having entries.
    QList<QAction *> groupActions;
    buildGroupActions(groupActions, group, menu, true);
    // A separator parts them from the rows, if any; a menu does not open
    // with one.
    if (!groupActions.isEmpty() && !menu->actions().isEmpty())
        menu->addSeparator();
    menu->addActions(groupActions);
    return menu;
}

// Appends the commands of a group to the caller's list, with parent as the owner of the new
// actions. The group of all contacts gets none, and the favourites group gets copy and move but no
// commands that shift the group itself. withName puts the group's name into the copy and move
// texts.
void NativeMenuBuilder::buildGroupActions(QList<QAction *> &actions, CoreGroupEntry *group, QObject *parent,
                                          bool withName)
{
    if (!group) {
        LOG(4) << "No contact group to build its actions";
        return;
    }
    const int id = group->id();
    if (id == CoreGroupEntry::AllContactsGroupId)
        return;

    auto receiverAction = [&](const QString &text, const char *slot) {
        auto *action = new RegistryAction(id, parent);
        action->setText(text);
        // The receiver's slots take no arguments, so the group's id travels in the action's data.
        action->setData(id);
        // The receiver is known only as an object: its slots go by name.
        if (!m_groupReceiver || !connect(action, SIGNAL(triggered(bool)), m_groupReceiver.data(), slot))
            LOG(4) << "A group action of group" << id << "reaches no receiver";
        // An action without a receiver is still listed; the log line is the one sign that it does
        // nothing.
        actions.append(action);
    };
    const QString name = escapeMenuText(group->name());
    receiverAction(withName ? tr("Copy to %1", "contact group").arg(name) : tr("Copy to Group", "contact group"),
                   SLOT(onItemValueAction()));
    receiverAction(withName ? tr("Move to %1", "contact group").arg(name) : tr("Move to Group", "contact group"),
                   SLOT(onItemFlagAction()));
    auto *separator = new RegistryAction(id, parent);
    separator->setSeparator(true);
    actions.append(separator);

    if (id == CoreGroupEntry::FavouritesGroupId)
        return;
    auto groupCommand = [&](const QString &text, void (CoreGroupEntry::*command)()) {
        auto *action = new RegistryAction(id, parent);
        action->setText(text);
        // The group is the receiver of the connection, so Qt ends it when the group is destroyed.
        if (!CHECKED_CONNECT(action, &QAction::triggered, group, command))
            LOG(4) << "A group command of group" << id << "is not connected";
        actions.append(action);
    };
    CoreGroupList *groups = CoreGroupList::forContext(m_offerSource.data());
    // Each refusal takes away two commands: a group that may not move up keeps just Down and
    // Bottom. Without a group list nothing is refused and all four are offered.
    if (!groups || !groups->refusesMovingUp(group->key())) {
        groupCommand(tr("Move Group to Top", "contact group"), &CoreGroupEntry::moveToTop);
        groupCommand(tr("Move Group Up", "contact group"), &CoreGroupEntry::moveUp);
    }
    if (!groups || !groups->refusesMovingDown(group->key())) {
        groupCommand(tr("Move Group Down", "contact group"), &CoreGroupEntry::moveDown);
        groupCommand(tr("Move Group to Bottom", "contact group"), &CoreGroupEntry::moveToBottom);
    }
}

// Makes one action for a known action type outside the menu builders. It skips the checks of
// createItemAction(): an unavailable row or a call that runs already still gives an action, and
// there is no submenu of numbers. Null means that the model has no such row.
QAction *NativeMenuBuilder::createActionForCoreId(int actionType, CoreMenuModel *model, QObject *parent, bool flag)
{
    CoreMenuRow *row = model ? model->rowForCoreId(actionType) : nullptr;
    if (!row)
        return nullptr;
    auto *action = new RegistryAction(actionType, parent);
    action->setText(nativeMenuItemText(actionType, model, flag));
    row->registerAction(action, true);
    return action;
}

void NativeMenuBuilder::setExclusiveChecked(const QList<QAction *> &actions, QAction *action)
{
    // An action that is null or not in the list leaves every entry unchecked.
    for (QAction *each : actions) {
        if (!each)
            continue;
        // Has to come before setChecked(), since a QAction can be checked only while it is
        // checkable.
        each->setCheckable(true);
        each->setChecked(each == action);
    }
}

// Finds the one session a model stands for: the context object itself or the sole member of a
// group of sessions. Two or more sessions give null, and the texts then read as if no session
// existed.
QObject *NativeMenuBuilder::rowSessionObject(CoreMenuModel *model)
{
    QObject *context = model ? model->contextObject() : nullptr;
    if (asSession(context))
        return context;
    CoreMemberGroup *group = memberGroupOf(model);
    if (!group || group->kind() != CoreMemberGroup::SessionMembers)
        return nullptr;
    const QList<QObject *> members = group->members();
    return members.size() == 1 && asSession(members.first()) ? members.first() : nullptr;
}

bool NativeMenuBuilder::isRowSessionIdle(CoreMenuModel *model)
{
    return isSessionIdle(rowSessionObject(model));
}

// True for a session that has a call in any state but Connected, Ended included. A session without
// a call, or no session at all, gives false.
bool NativeMenuBuilder::isSessionIdle(QObject *object)
{
    CommunicationSession *session = asSession(object);
    return session && session->call() && session->state() != CommunicationSession::Connected;
}

bool NativeMenuBuilder::rowSessionMatches(int actionType, CoreMenuModel *model)
{
    return sessionRunsAction(actionType, rowSessionObject(model));
}

// Picks the text from what the model's session does now, so it is right for the moment the menu is
// built and does not follow later changes. A running action reads "Show"; flag, set for the
// active-communications popup, keeps the "Add" texts away.
QString NativeMenuBuilder::nativeMenuItemText(int actionType, CoreMenuModel *model, bool flag)
{
    const bool runs = rowSessionMatches(actionType, model);
    CommunicationSession *session = asSession(rowSessionObject(model));
    // A session of the other party alone that the user may add people to.
    const bool second = session && !session->isGroup() && !session->isConference();
    switch (actionType) {
    case ChatType:
    case CoreAction::ChatConfera:
    case CoreAction::ChatXmpp:
        return tr("Send Message");
    case CallType:
        // For a session with one other party and no live call, the text is "Add Call" without flag
        // and "Call from This Computer" with it; a live call gives "Show Call" in both cases.
        if (runs)
            return tr("Show Call");
        if (!flag && second)
            return tr("Add Call");
        return tr("Call from This Computer");
    case DeskPhoneCallType:
        if (runs)
            return tr("Show Desk Phone Call");
        // The order decides: a call that is not Connected reads "Call from Desk Phone" before the
        // "Add" text is considered. A one-party session without a call goes on to "Add Desk Phone
        // Call", and a model without a session falls through to the last text.
        if (flag || isRowSessionIdle(model))
            return tr("Call from Desk Phone");
        if (second)
            return tr("Add Desk Phone Call");
        return tr("Call from My Desk Phone");
    case VideoCallType:
        return runs ? tr("Show Call") : tr("Video Call");
    case ShareType:
        return runs ? tr("Show Shared Screen") : tr("Share Screen");
    case PresenceType:
        //: %1 is the shared "Yes".
        return tr("Presence Shown: %1").arg(trChoice(true));
    case CoreAction::ShowContactUrl:
    case ProfileType:
    case CoreAction::CallPark:
    case CoreAction::TransferCall:
    case CoreAction::ConferenceCall:
    case CoreAction::SetCustomPresence:
    case CoreAction::AnswerCall:
    case CoreAction::DeclineCall:
        return QString();
    default:
        return CoreAction::menuText(actionType);
    }
}
