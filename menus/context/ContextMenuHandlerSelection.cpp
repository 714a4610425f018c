// The selection menus of the context-menu handler: what the user gets on a
// right click in the contact, history and conversation lists, and the menu
// of both of the main window's selections at once.

#include "menus/context/ContextMenuHandler.h"

#include "commscore/CoreUiControllerBase.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreCommandBinding.h"
#include "commscore/actions/CoreMenuModel.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreGroupEntry.h"
#include "commscore/contacts/CoreGroupList.h"
#include "commscore/selection/CoreSelectionTracker.h"
#include "commscore/timeline/CoreHistoryEntry.h"
#include "commscore/timeline/TimelineEntryVoiceMail.h"
#include "menus/builder/NativeMenuBuilder.h"
#include "menus/context/CombinedSelectionSource.h"
#include "menus/model/EscapeMenuText.h"
#include "menus/model/NativeQMenu.h"
#include "menus/model/RegistryAction.h"
#include "platform/Log.h"

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QSet>

namespace {

// The dynamic property the UI controller's group slots read the item ids
// from (a contact's key is its item's id).
constexpr const char itemIdsProperty[] = "coreItemIds";

// The selection holder of the contact, search, history and conversation
// lists; the active communications have the other kind.
CoreSecondSelectionTracker *listSelectionOf(CoreMenuModel *model)
{
    // Null both for a missing model and for a selection of another tracker kind, so callers need a
    // single test to leave the menu as it is.
    return model ? qobject_cast<CoreSecondSelectionTracker *>(model->selectionSource()) : nullptr;
}

// Dereferences the contact without a test: callers must have ruled out null first, as both uses in
// addGroupEntries do.
bool refusesGroups(const Contact *contact)
{
    return contact->isOwnContact() || contact->isUnlisted();
}

QAction *separatorAction(QObject *parent)
{
    // The caller has to insert the separator itself, since the parent given here settles its
    // lifetime and not its place in the menu.
    auto *separator = new RegistryAction(0, parent);
    separator->setSeparator(true);
    return separator;
}

} // namespace

// Builds the menu in three layers: the builder lays out the core's commands, addGroupEntries
// inserts the group part before the placement marker, and fillSelectionMenu puts the voice-mail,
// delete and mark commands in front of whatever is there by then. The marker is gone before the
// menu is handed over.
void ContextMenuHandler::showPopupMenu(bool historyMenu, bool hasMissedEntries, bool forceFlag, QObject *entry)
{
    LOG(0) << "Selection menu; history" << historyMenu << "missed" << hasMissedEntries << "forced" << forceFlag;
    auto *primary = qobject_cast<CoreSelectionTrackerBase *>(selectionSource());
    auto *secondary = qobject_cast<CoreSelectionTrackerBase *>(secondarySelection());
    // Leaves before menuStarting is emitted, because showCombinedSelectionMenu emits it and sets
    // up the binding itself; going on from here would do both twice.
    if (!historyMenu && primary && secondary && primary->first() && secondary->first()) {
        showCombinedSelectionMenu();
        return;
    }
    emit menuStarting();
    setupBindingActions(false);

    // A contact whose details are incomplete gets them while the menu opens.
    if (primary && primary->first() && !primary->hasSeveral()) {
        if (auto *contact = qobject_cast<Contact *>(primary->first()))
            contact->requestDetails();
    }

    // Created without a parent because the menu that is to own it does not exist yet; ownership
    // passes to the menu once that is built.
    CoreMenuModel *model = CoreMenuModel::forSelection(primary, coreContext(), nullptr);
    // A temporary marker the group entries are inserted before. It has no parent, so it must be
    // deleted here by hand.
    auto *placement = new RegistryAction(0);
    // The history flag wins over the entry: a call with both set gets the history popup.
    const int popupType = historyMenu ? NativeMenuBuilder::HistoryPopup
                          : entry     ? NativeMenuBuilder::ConversationPopup
                                      : NativeMenuBuilder::ContactPopup;
    NativeMenuBuilder builder(sessionHandle(), coreContext() ? coreContext()->communicationsManager() : nullptr,
                              uiController());
    QMenu *menu = builder.buildPopupMenu(model, placement, popupType, forceFlag, nullptr);
    // The rows run the menu's actions: they live as long as the menu.
    if (model)
        model->setParent(menu);

    // Has to run before the first action is looked up below, so that the selection commands end up
    // ahead of the group submenus even when those come first in the menu.
    if (!historyMenu)
        addGroupEntries(model, menu, placement, popupType);
    // Taken as a snapshot after the group entries are in. With A and B in the menu, A becomes the
    // anchor and Play is inserted as Play, A, B. An empty menu gives no anchor, so the marker
    // stands in; Qt appends when the action to insert before is not in the widget.
    const QList<QAction *> entries = menu->actions();
    fillSelectionMenu(model, menu, hasMissedEntries, entries.isEmpty() ? placement : entries.first());

    // Destroying a QAction also takes it out of the widgets it was added to, so no stray blank
    // entry is left in the menu. It must stay alive until fillSelectionMenu has returned, which
    // may use it as its anchor.
    delete placement;
    emit popupRequested(menu, QPoint(0, 0), true, nullptr);
}

// Needs one tracker of each kind, the list selection as primary and the active communications as
// secondary. If either is missing or of the other kind, or the combined source is not valid, it
// returns without emitting anything.
void ContextMenuHandler::showCombinedSelectionMenu()
{
    LOG(0) << "Combined selection menu";
    auto *primary = qobject_cast<CoreSecondSelectionTracker *>(selectionSource());
    auto *secondary = qobject_cast<CoreSelectionTracker *>(secondarySelection());
    if (!primary || !secondary)
        return;
    // Parented to the handler at first, as there is no menu yet; the connection to the menu's
    // destroyed signal below shortens its life to that of the menu.
    auto *source = new CombinedSelectionSource(m_configuration.data(), primary, secondary, this);
    if (!source->isValid()) {
        delete source;
        return;
    }

    // Emitted after the checks above, so listeners do not hear of a menu that is then given up.
    emit menuStarting();
    setupBindingActions(false);
    NativeMenuBuilder builder(sessionHandle(), coreContext() ? coreContext()->communicationsManager() : nullptr,
                              uiController());
    QMenu *menu = builder.buildActionList(source->menuModel(), NativeMenuBuilder::SelectionListPopup);
    if (!menu)
        LOG(4) << "No combined selection menu";

    // The menu shows what was chosen when it opened; a change of either
    // selection makes it stale.
    if (!menu || !connect(primary, &CoreSelectionTrackerBase::changed, menu, &QMenu::close))
        LOG(4) << "The combined menu does not close with the first selection";
    if (!menu || !connect(secondary, &CoreSelectionTrackerBase::changed, menu, &QMenu::close))
        LOG(4) << "The combined menu does not close with the second selection";
    // The menu is built from the source's model, so the source has to outlive it: it is scheduled
    // for deletion when the menu is destroyed, not when the menu closes.
    if (!menu || !connect(menu, &QObject::destroyed, source, &QObject::deleteLater))
        LOG(4) << "The combined selection source does not go with its menu";

    emit popupRequested(menu, QPoint(0, 0), true, nullptr);
}

// Decides whether the selection gets group entries and of which form. A single object must be a
// contact that accepts groups. For several, one refusing contact withholds the entries from the
// whole selection, while objects that are no contacts do not count against it.
void ContextMenuHandler::addGroupEntries(CoreMenuModel *model, QMenu *menu, QAction *placement, int popupType)
{
    CoreSecondSelectionTracker *selection = listSelectionOf(model);
    if (!selection || !menu)
        return;
    const QList<QObject *> objects = selection->objects();
    if (objects.isEmpty())
        return;
    CoreGroupList *groups = CoreGroupList::forContext(sessionHandle());
    if (!groups)
        return;

    // The single contact is handled before the test for an empty group list, so it still gets its
    // removal entry when there are no groups; several contacts get nothing then.
    if (objects.size() == 1) {
        auto *contact = qobject_cast<Contact *>(objects.first());
        if (contact && !refusesGroups(contact))
            addSingleContactGroupMenus(contact, groups, menu, placement);
        return;
    }
    if (groups->groups().isEmpty())
        return;
    // All objects are checked before anything is added, so a refusal late in the list cannot leave
    // a half-filled menu.
    for (QObject *object : objects) {
        auto *contact = qobject_cast<Contact *>(object);
        if (contact && refusesGroups(contact))
            return;
    }
    addMultiContactGroupEntries(objects, groups, menu, placement, popupType);
}

// The result before the placement marker is the add submenu, the remove submenu and the removal
// entry, in that order. The submenus are filled by fillGroupMenus with the UI controller as
// receiver, so their entries bypass this handler's own group slots.
void ContextMenuHandler::addSingleContactGroupMenus(Contact *contact, CoreGroupList *groups, QMenu *menu,
                                                    QAction *placement)
{
    Q_UNUSED(groups)
    QMenu *addMenu = menu->addMenu(tr("&Add to Group", "menu title"));
    QMenu *removeMenu = menu->addMenu(tr("Re&move from Group", "menu title"));
    // addMenu() has already appended the submenu at the end. Inserting an action the widget holds
    // moves it, so this brings it before the marker without a duplicate.
    menu->insertAction(placement, addMenu->menuAction());
    menu->insertAction(placement, removeMenu->menuAction());
    fillGroupMenus({contact}, addMenu, removeMenu, sessionHandle(), uiController());
    // The removal asks first (the main window's question).
    auto *removal = new RegistryAction(0, menu);
    removal->setText(tr("Remove Contact"));
    if (!connect(removal, &QAction::triggered, this, &ContextMenuHandler::selectionCommandRequested))
        LOG(4) << "The removal entry is not connected";
    menu->insertAction(placement, removal);
}

// Sorts the groups by whether all selected contacts share them. With contacts in groups {11, 12}
// and {12, 13} the intersection is {12}: group 12 goes to the remove submenu, 11 and 13 to the add
// submenu. Unlike the entries of fillGroupMenus, these carry just the group id, no item ids, and
// trigger this handler's slots.
void ContextMenuHandler::addMultiContactGroupEntries(const QList<QObject *> &objects, CoreGroupList *groups,
                                                     QMenu *menu, QAction *placement, int popupType)
{
    QSet<int> common;
    bool first = true;
    for (QObject *object : objects) {
        auto *contact = qobject_cast<Contact *>(object);
        if (!contact)
            continue;
        const QList<int> ids = contact->groupIds();
        const QSet<int> own(ids.cbegin(), ids.cend());
        // The first contact has to seed the set: intersecting with the initially empty set would
        // always give nothing. Objects that are no contacts are skipped above and do not use up
        // the seeding.
        common = first ? own : common.intersect(own);
        first = false;
        // An empty intersection stays empty whatever follows, so the remaining contacts need not
        // be asked for their groups.
        if (common.isEmpty())
            break;
    }

    QList<QAction *> entries;
    const bool blocked = groups->isBlocked();
    // A blocked group list offers no submenus at all; the removal command further down is still
    // shown, but disabled.
    if (!blocked) {
        QMenu *addMenu = menu->addMenu(tr("&Add to Group", "menu title"));
        QMenu *removeMenu = menu->addMenu(tr("Re&move from Group", "menu title"));
        for (CoreGroupEntry *group : groups->groups()) {
            const int id = group->id();
            // The core's own groups take no members from here.
            if (id == CoreGroupEntry::FavouritesGroupId || id == CoreGroupEntry::AllContactsGroupId)
                continue;
            const bool shared = common.contains(id);
            QMenu *target = shared ? removeMenu : addMenu;
            // Owned by the submenu it is shown in, so it goes when that submenu does.
            auto *action = new RegistryAction(id, target);
            action->setText(escapeMenuText(group->name()));
            action->setData(id);
            target->addAction(action);
            const bool connected =
                shared ? bool(connect(action, &QAction::triggered, this,
                                      &ContextMenuHandler::onSharedGroupEntryTriggered))
                       : bool(connect(action, &QAction::triggered, this, &ContextMenuHandler::onGroupEntryTriggered));
            if (!connected)
                LOG(4) << "The entry of group" << id << "reaches no handler";
        }
        // Either submenu can come out empty: if the contacts share all the groups offered, nothing
        // is left to add them to. It then stays visible but disabled, which keeps the menu's
        // layout the same.
        for (QMenu *submenu : {addMenu, removeMenu}) {
            submenu->menuAction()->setEnabled(!submenu->actions().isEmpty());
            entries.append(submenu->menuAction());
        }
    }
    entries.append(separatorAction(menu));
    if (popupType != NativeMenuBuilder::HistoryPopup) {
        QAction *command = menu->addAction(tr("Remove Contacts"));
        if (!connect(command, &QAction::triggered, this, &ContextMenuHandler::selectionCommandRequested))
            LOG(4) << "The selection command is not connected";
        command->setEnabled(!blocked);
        entries.append(command);
    }
    // Inserts the whole list in order before the marker. The submenu actions and the command were
    // appended to the menu when they were created, and are moved from there.
    menu->insertActions(placement, entries);
}

// Gathers the keys and the shared groups in one pass, then leaves the building of entries to the
// other overload. Null contacts are skipped and contribute neither a key nor a group set.
void ContextMenuHandler::fillGroupMenus(const QList<Contact *> &contacts, QMenu *addMenu, QMenu *removeMenu,
                                        AccountContext *sessionHandle, QObject *receiver)
{
    if (!addMenu || !removeMenu)
        return;
    QVariantList itemIds;
    QSet<int> common;
    bool first = true;
    for (Contact *contact : contacts) {
        if (!contact)
            continue;
        itemIds.append(contact->contactKey());
        // Skips the group lookup once nothing is shared any more, but must not end the loop: the
        // keys of the remaining contacts are still to be collected. The test on first keeps the
        // initially empty set from being taken for a finished result.
        if (!first && common.isEmpty())
            continue;
        const QList<int> ids = contact->groupIds();
        const QSet<int> own(ids.cbegin(), ids.cend());
        common = first ? own : common.intersect(own);
        first = false;
    }
    fillGroupMenus(itemIds, common, addMenu, removeMenu, sessionHandle, receiver);
}

// Without a group list, with a blocked one or with no items, no entry is made and both submenus
// end up disabled. Entries are appended to what the submenus already hold, so a caller reusing
// them has to clear them first.
void ContextMenuHandler::fillGroupMenus(const QVariant &itemIds, const QSet<int> &common, QMenu *addMenu,
                                        QMenu *removeMenu, AccountContext *sessionHandle, QObject *receiver)
{
    if (!addMenu || !removeMenu)
        return;
    // The two accepted forms are told apart by the variant's type, so that a QList<int> is tested
    // as it is and not turned into a list of variants.
    const bool noItem = itemIds.userType() == qMetaTypeId<QList<int>>() ? itemIds.value<QList<int>>().isEmpty()
                                                                        : itemIds.toList().isEmpty();
    CoreGroupList *groups = CoreGroupList::forContext(sessionHandle);
    if (groups && !groups->isBlocked() && !noItem) {
        for (CoreGroupEntry *group : groups->groups()) {
            const int id = group->id();
            const bool shared = common.contains(id);
            QMenu *target = shared ? removeMenu : addMenu;
            auto *action = new RegistryAction(id, target);
            action->setText(escapeMenuText(group->name()));
            action->setData(id);
            // The entry carries its own copy of the ids, so a selection that changes while the
            // menu is open does not alter what the entry acts on.
            action->setProperty(itemIdsProperty, itemIds);
            target->addAction(action);
            // The receiver is known only as an object: its slots go by name.
            if (!receiver
                || !connect(action, SIGNAL(triggered(bool)), receiver,
                            shared ? SLOT(onItemFlagAction()) : SLOT(onItemValueAction())))
                LOG(4) << "The entry of group" << id << "reaches no receiver";
        }
    }
    addMenu->setEnabled(!addMenu->actions().isEmpty());
    removeMenu->setEnabled(!removeMenu->actions().isEmpty());
}

// The kind of menu follows from the first object alone: a voice mail there selects the voice-mail
// commands, another timeline entry gets Delete, and contacts get neither. Everything goes in front
// of the given action, and a separator closes the block.
void ContextMenuHandler::fillSelectionMenu(CoreMenuModel *model, QMenu *menu, bool hasMissedEntries,
                                           QAction *before)
{
    CoreSecondSelectionTracker *selection = listSelectionOf(model);
    if (!selection || !menu)
        return;
    const QList<QObject *> objects = selection->objects();
    const int count = objects.size();
    auto *firstVoice = count > 0 ? qobject_cast<TimelineEntryVoiceMail *>(objects.first()) : nullptr;
    const bool voice = firstVoice && firstVoice->typeCode() == TimelineEntry::VoiceMail;

    // Creates the entry without showing it: the menu owns it from the start, but it appears where
    // a later insertAction or insertActions puts it.
    auto entry = [menu](const QString &text) {
        auto *action = new RegistryAction(0, menu);
        action->setText(text);
        return action;
    };
    auto checked = [](bool connected, const char *name) {
        if (!connected)
            LOG(4) << "The selection menu's" << name << "entry is not connected";
    };

    // One voice mail gets commands on the message itself. The first entry depends on its state: a
    // fax can be opened, a message being played can be stopped, and otherwise it can be played.
    if (voice && count == 1) {
        TimelineEntryVoiceMail *mail = firstVoice;
        QList<QAction *> entries;
        if (mail->subtype() == TimelineEntryVoiceMail::FaxMessage) {
            // Queued, so the document is opened from the event loop once the menu's trigger has
            // been dealt with, not in the middle of it. Call Back below is connected the same way.
            QAction *open = entry(tr("Open Fax"));
            checked(connect(open, &QAction::triggered, mail, &TimelineEntryVoiceMail::openDocument,
                            Qt::QueuedConnection),
                    "open");
            // A fax that came without its document has nothing to show.
            open->setEnabled(mail->hasDocument());
            entries.append(open);
        } else if (mail->mediaState() == TimelineEntryVoiceMail::MediaPlaying) {
            QAction *stop = entry(tr("Stop"));
            checked(connect(stop, &QAction::triggered, mail, &TimelineEntryVoiceMail::stopPlayback), "stop");
            entries.append(stop);
        } else {
            QAction *play = entry(tr("Play"));
            checked(connect(play, &QAction::triggered, mail, &TimelineEntryVoiceMail::play), "play");
            // Nothing to play until the media is here.
            play->setEnabled(mail->mediaState() != TimelineEntryVoiceMail::MediaFetching);
            entries.append(play);
        }
        // With missed entries the message gets Mark as Read further down instead, so the menu does
        // not offer both directions.
        if (!hasMissedEntries) {
            QAction *unheard = entry(tr("Mark as Unheard"));
            checked(connect(unheard, &QAction::triggered, mail, &TimelineEntryVoiceMail::markUnheard), "unheard");
            entries.append(unheard);
        }
        QAction *callBack = entry(tr("Call Back"));
        checked(connect(callBack, &QAction::triggered, mail, &TimelineEntryVoiceMail::callBack, Qt::QueuedConnection),
                "call back");
        // A sender who withheld the number cannot be called.
        callBack->setEnabled(mail->canCallBack());
        entries.append(callBack);
        QAction *remove = entry(tr("Delete"));
        checked(connect(remove, &QAction::triggered, this, &ContextMenuHandler::entriesCommandRequested), "delete");
        entries.append(remove);
        menu->insertActions(before, entries);
    } else if (voice) {
        // For several voice mails the heard state may differ, so both directions are offered. The
        // two entries are connected to each voice mail in the selection, so one click reaches them
        // all, whereas Delete leaves as a single signal for the whole selection.
        QAction *heard = entry(tr("Mark as Heard"));
        QAction *unheard = entry(tr("Mark as Unheard"));
        QAction *remove = entry(tr("Delete"));
        checked(connect(remove, &QAction::triggered, this, &ContextMenuHandler::entriesCommandRequested), "delete");
        menu->insertActions(before, {heard, unheard, remove});
        for (QObject *object : objects) {
            auto *mail = qobject_cast<TimelineEntryVoiceMail *>(object);
            if (!mail)
                continue;
            checked(connect(heard, &QAction::triggered, mail, &TimelineEntryVoiceMail::markHeard), "heard");
            checked(connect(unheard, &QAction::triggered, mail, &TimelineEntryVoiceMail::markUnheard), "unheard");
        }
    }

    // Calls and chats of the history are deleted as voice mails are (the
    // main window asks first).
    if (!voice && count > 0 && qobject_cast<TimelineEntry *>(objects.first())) {
        QAction *remove = entry(tr("Delete"));
        checked(connect(remove, &QAction::triggered, this, &ContextMenuHandler::entriesCommandRequested), "delete");
        menu->insertAction(before, remove);
    }

    // Several voice mails are left out, as they have Mark as Heard already.
    if (hasMissedEntries && (!voice || count <= 1)) {
        const QList<QAction *> current = menu->actions();
        // For a voice mail the entry goes second, after the main command: Play, Call Back, Delete
        // becomes Play, Mark as Read, Call Back, Delete. Otherwise it goes first, with a separator
        // of its own: Mark as Read, separator, Delete.
        const int position = voice ? 1 : 0;
        // value() gives null when the menu has no action at that position, and inserting before
        // null appends, so a short menu needs no special case.
        QAction *anchor = current.value(position);
        QAction *mark = entry(tr("Mark as Read"));
        menu->insertAction(anchor, mark);
        if (!voice)
            menu->insertAction(anchor, separatorAction(menu));
        for (QObject *object : objects) {
            if (voice) {
                // The selection may mix kinds: only a voice mail is marked
                // heard.
                if (auto *mail = qobject_cast<TimelineEntryVoiceMail *>(object))
                    checked(connect(mark, &QAction::triggered, mail, &TimelineEntryVoiceMail::markHeard), "read");
                continue;
            }
            auto *history = qobject_cast<CoreHistoryEntry *>(object);
            if (!history)
                continue;
            // Chats and calls are marked through different slots, so a mixed selection is
            // connected entry by entry; entries of another type are left unconnected.
            if (history->typeCode() == TimelineEntry::Chat)
                checked(connect(mark, &QAction::triggered, history, &CoreHistoryEntry::markChatRead), "read");
            else if (history->typeCode() == TimelineEntry::Call)
                checked(connect(mark, &QAction::triggered, history, &CoreHistoryEntry::markCallSeen), "read");
        }
    }

    // Divides the commands added here from the rest of the menu. It is inserted even when nothing
    // was added in front of it, as for contacts without missed entries.
    menu->insertAction(before, separatorAction(menu));
}
