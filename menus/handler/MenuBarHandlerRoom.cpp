// The own room's commands, and the request for a call: Open My Room starts
// the account's own room (or, where the provider runs the room in its
// messaging service, opens it there); Open Room opens the own room through
// the account's room service and shows while the provider offers rooms,
// enabled while the room is neither being set up nor in use; Request a Call
// goes to the main window, enabled while the provider takes call requests.

#include "menus/handler/MenuBarHandler.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/CommsCore.h"
#include "commscore/services/CoreCallRequestService.h"
#include "commscore/session/meetings/CoreAlternateRoom.h"
#include "commscore/session/meetings/CoreRoom.h"
#include "commscore/session/meetings/CoreRoomService.h"
#include "commscore/session/meetings/CoreRoomState.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/window/WindowServices.h"

#include <QPointer>
#include <QWindow>

namespace {

// The main window's slot that asks the provider for a call.
constexpr const char *requestCallSlot = "requestCoreCall";

} // namespace

bool MenuBarHandler::wireRoomCommand(MenuBarItem *item, int id)
{
    switch (id) {
    case MenuBarActionId::EOpenMyRoom:
        wireOpenMyRoom(item);
        return true;
    case MenuBarActionId::EOpenRoom:
        wireOpenRoom(item);
        return true;
    case MenuBarActionId::ERequestCall:
        wireRequestCall(item);
        return true;
    default:
        return false;
    }
}

void MenuBarHandler::wireOpenMyRoom(MenuBarItem *item)
{
    CoreAccount *account = coreContext();
    if (!account) {
        LOG(4) << "Open My Room has no account";
        item->stateBinder()->setFirstKindVote(false, this);
        return;
    }
    if (CoreRoom *room = account->myRoom()) {
        const QPointer<CoreRoom> guarded(room);
        CHECKED_CONNECT(item, &MenuBarItem::triggered, room, [guarded] {
            if (guarded)
                guarded->start(QString());
        });
        return;
    }
    if (CoreAlternateRoom *room = account->alternateRoom()) {
        CHECKED_CONNECT(item, &MenuBarItem::triggered, room, &CoreAlternateRoom::open);
        return;
    }
    // Nothing behind the entry: it is offered disabled, not as one that does
    // nothing.
    LOG(4) << "Open My Room has neither a room of the account nor one in the messaging service";
    item->stateBinder()->setFirstKindVote(false, this);
}

void MenuBarHandler::wireOpenRoom(MenuBarItem *item)
{
    ActionStateBinder *binder = item->stateBinder();
    CoreAccount *account = coreContext();
    CoreRoomService *service = account ? account->roomService() : nullptr;
    if (!service) {
        LOG(4) << "Open Room has no" << (account ? "room service" : "account");
        binder->setFirstKindVote(false, this);
        return;
    }
    // The core's global mode always offers the room; a later change of the
    // provider's offer decides by the offer alone.
    binder->setSecondKindVote(roomVisible() || CommsCore::isGlobalMode(), this);
    // A window made while the room is being set up or in use starts disabled.
    binder->setFirstKindVote(!service->isStarting() && !service->isInUse(), this);
    // An account without a room of its own (a meeting guest's, shown by the
    // global mode) has nothing to open.
    binder->setFirstKindVote(account->myRoom() != nullptr, account);
    CHECKED_CONNECT(this, &MenuWiringBase::roomVisibilityChanged, binder,
                    [this, binder](bool visible) { binder->setSecondKindVote(visible, this); });
    CHECKED_CONNECT(this, &MenuWiringBase::roomEnabledChanged, binder,
                    [this, binder](bool enabled) { binder->setFirstKindVote(enabled, this); });
    CHECKED_CONNECT(account->roomState(), &CoreRoomState::changed, this, &MenuWiringBase::refreshRoomVisibility);
    CHECKED_CONNECT(account, &CoreAccount::roomStartingChanged, this,
                    &MenuWiringBase::updateRoomEnabledFromFirstState);
    CHECKED_CONNECT(account, &CoreAccount::roomInUseChanged, this,
                    &MenuWiringBase::updateRoomEnabledFromSecondState);
    CHECKED_CONNECT(item, &MenuBarItem::triggered, account, &CoreAccount::openRoom);
}

void MenuBarHandler::wireRequestCall(MenuBarItem *item)
{
    ActionStateBinder *binder = item->stateBinder();
    // The main window's own menu, else the application's main window.
    QPointer<QWindow> main = m_window;
    if (!windowHasSlot("requestCoreCall()"))
        main = WindowServices::mainWindow();
    if (!main || main->metaObject()->indexOfMethod("requestCoreCall()") < 0) {
        LOG(4) << "Request a Call has no main window to go to";
        binder->setFirstKindVote(false, this);
        return;
    }
    CoreAccount *account = coreContext();
    CoreCallRequestService *service = account ? account->callRequestService() : nullptr;
    if (!service) {
        LOG(4) << "Request a Call has no account";
        binder->setFirstKindVote(false, this);
        return;
    }
    binder->setFirstKindVote(service->isOffered(), service);
    CHECKED_CONNECT(service, &CoreCallRequestService::offeredChanged, binder, &ActionStateBinder::voteFromSender);
    CHECKED_CONNECT(item, &MenuBarItem::triggered, this, [main] {
        if (main)
            QMetaObject::invokeMethod(main.data(), requestCallSlot);
    });
}
