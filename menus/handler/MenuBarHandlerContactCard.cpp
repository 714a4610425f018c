// The contact card's commands of a session window: Save and Cancel while
// the card edits its contact, Import from Directory while it shows one the
// directory can fill, and Add to Contacts. They act on the contact card of
// the session's UI data (its ContactCardData) and show only while the
// information pane is open; Add to Contacts leaves its state to the card's
// page, which votes on it.

#include "menus/handler/MenuBarHandler.h"

#include "commscore/CorePropertyWatcher.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QKeySequence>
#include <QPointer>

namespace {

// The card's modes (its mode property): showing a contact, editing it.
constexpr int viewMode = 1;
constexpr int editMode = 3;

// The mode a command belongs to, or -1 for one without.
int modeOf(int id)
{
    using namespace MenuBarActionId;
    switch (id) {
    case ESaveContact:
    case ECancelContactEdit:
        return editMode;
    case EImportFromDirectory:
        return viewMode;
    default:
        return -1;
    }
}

} // namespace

bool MenuBarHandler::wireContactCardCommand(MenuBarItem *item, int id)
{
    using namespace MenuBarActionId;
    if (id < ESaveContact || id > EAddContact)
        return false;
    QObject *owner = parent();
    QObject *card = owner && owner->inherits("CommsSessionUiData") && !inCreationWindow()
        ? owner->property("contactCardData").value<QObject *>()
        : nullptr;
    if (!card) {
        // Only a session's window has a contact card: elsewhere the entry
        // has nothing behind it, which is no fault.
        item->stateBinder()->setFirstKindVote(false, this);
        item->setKeySequence(QKeySequence());
        return true;
    }
    const QPointer<QObject> guardedCard(card);
    if (id == EAddContact) {
        // The card stores what is typed, then adds the contact.
        CHECKED_CONNECT(item, &MenuBarItem::triggered, card, [guardedCard] {
            if (!guardedCard)
                return;
            if (!QMetaObject::invokeMethod(guardedCard, "saveDetails")
                || !QMetaObject::invokeMethod(guardedCard, "addContact"))
                LOG(4) << "The contact card does not take Add to Contacts";
        });
        return true;
    }

    // Shown while the card is in the command's mode and the pane that shows
    // it is open; Import also while the directory can fill the contact.
    ActionStateBinder *binder = item->stateBinder();
    auto *mode = new CorePropertyWatcher(card, "mode", QMetaType::Int, item);
    auto *paneOpen = new CorePropertyWatcher(owner, "infoPaneVisible", QMetaType::Bool, item);
    const int wanted = modeOf(id);
    const auto followMode = [binder, mode, wanted] { binder->setSecondKindVote(mode->value().toInt() == wanted, mode); };
    followMode();
    CHECKED_CONNECT(mode, &CorePropertyWatcher::valueChanged, item, followMode);
    binder->setSecondKindVote(paneOpen->boolValue(), paneOpen);
    CHECKED_CONNECT(paneOpen, &CorePropertyWatcher::boolValueChanged, binder, &ActionStateBinder::voteSecondFromSender);
    if (id == EImportFromDirectory) {
        auto *possible = new CorePropertyWatcher(card, "importFromDirectoryPossible", QMetaType::Bool, item);
        binder->setSecondKindVote(possible->boolValue(), possible);
        CHECKED_CONNECT(possible, &CorePropertyWatcher::boolValueChanged, binder,
                        &ActionStateBinder::voteSecondFromSender);
    }
    // A card that goes takes the entry's use with it.
    CHECKED_CONNECT(card, &QObject::destroyed, item, [binder, mode] { binder->setFirstKindVote(false, mode); });

    const char *operation = id == ESaveContact ? "saveDetails" : id == ECancelContactEdit ? "cancelEdit"
                                                                                           : "importFromDirectory";
    CHECKED_CONNECT(item, &MenuBarItem::triggered, card, [guardedCard, operation, id] {
        if (guardedCard && !QMetaObject::invokeMethod(guardedCard, operation))
            LOG(4) << "The contact card does not take command" << id;
    });
    return true;
}
