/*
 * Keeps weak pointers to the objects that one window's menu commands need, plus a table from id to
 * menu entry, so a lookup answers null rather than a dead pointer once its target is gone. Entries
 * enter through registerItem, and getMenuItem and getVoterObject then find them by id. Work that
 * needs an account starts at coreContext and stops when that answers null. The two vote methods
 * tie an entry's state binder to a shared voter, while the room methods compute a state and
 * announce it by signal.
 */
#include "menus/handler/MenuWiringBase.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/session/meetings/CoreRoomService.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/context/ContextMenuHandler.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/ConditionVoter.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"
#include "menus/model/StateVoteSource.h"
#include "menus/model/VoteAggregator.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/text/TextFieldActionsHandler.h"

MenuWiringBase::MenuWiringBase(QObject *sessionContext, QObject *participantActions, QObject *coreSession,
                               QObject *tabSource, QObject *parent)
    : QObject(parent)
    , m_sessionContext(sessionContext)
    , m_participantActions(participantActions)
    , m_coreSession(coreSession)
    , m_hostWindow(tabSource)
{
    LOG(2) << "Menu wiring made" << static_cast<const void *>(this);
}

MenuWiringBase::~MenuWiringBase()
{
    LOG(2) << "Menu wiring goes" << static_cast<const void *>(this);
    // The items go with their models after this; their going is no news.
    for (const QPointer<MenuBarItem> &item : qAsConst(m_items)) {
        if (item)
            disconnect(item, &MenuBarItem::aboutToBeDestroyed, this, &MenuWiringBase::onItemDestroying);
    }
}

QObject *MenuWiringBase::getMenuItem(int id) const
{
    return m_items.value(id);
}

QObject *MenuWiringBase::getVoterObject(int id, QObject *voter)
{
    MenuBarItem *item = m_items.value(id);
    return item ? item->voterFor(voter) : nullptr;
}

ContextMenuHandler *MenuWiringBase::contextMenuHandler() const
{
    return m_contextMenuHandler.data();
}

ActionRegistry *MenuWiringBase::actionRegistry() const
{
    return m_registry.data();
}

CoreAccount *MenuWiringBase::coreContext() const
{
    // The handler is asked on each call and its account is not stored, so setting m_coreContext
    // later takes over at once, and a given account that goes lets the handler's one show through
    // again.
    if (m_coreContext)
        return m_coreContext.data();
    return m_contextMenuHandler ? m_contextMenuHandler->coreContext() : nullptr;
}

TextFieldActionsHandler *MenuWiringBase::textFieldActionsHandler() const
{
    return m_textFieldActions.data();
}

QObject *MenuWiringBase::sessionContext() const
{
    return m_sessionContext.data();
}

QObject *MenuWiringBase::participantActions() const
{
    return m_participantActions.data();
}

QObject *MenuWiringBase::coreSession() const
{
    return m_coreSession.data();
}

QObject *MenuWiringBase::hostWindow() const
{
    return m_hostWindow.data();
}

void MenuWiringBase::setTextFieldActionsHandler(TextFieldActionsHandler *handler, bool disconnectOld)
{
    // This cuts whatever connections run from the old handler to this object, those a derived
    // class made included. It must run before the pointer below is replaced, or the old handler
    // could no longer be reached.
    if (disconnectOld && m_textFieldActions)
        disconnect(m_textFieldActions.data(), nullptr, this, nullptr);
    m_textFieldActions = handler;
    if (handler)
        CHECKED_CONNECT(handler, &QObject::destroyed, this, &MenuWiringBase::onObjectDestroyed);
}

void MenuWiringBase::onObjectDestroyed(QObject *object)
{
    QObject *gone = object ? object : sender();
    if (gone && gone == m_textFieldActions.data())
        setTextFieldActionsHandler(nullptr, false);
}

void MenuWiringBase::registerItem(int id, MenuBarItem *item)
{
    MenuBarItem *earlier = m_items.value(id);
    if (earlier == item)
        return;
    // A replaced entry may live on, and its end no longer concerns this table. One that has gone
    // already reads null here and needs no disconnecting: Qt dropped its connections with it.
    if (earlier)
        disconnect(earlier, &MenuBarItem::aboutToBeDestroyed, this, &MenuWiringBase::onItemDestroying);
    m_items.insert(id, item);
    CHECKED_CONNECT(item, &MenuBarItem::aboutToBeDestroyed, this, &MenuWiringBase::onItemDestroying);
}

void MenuWiringBase::onItemDestroying()
{
    auto *item = qobject_cast<MenuBarItem *>(sender());
    LOG(1) << "Menu entry" << (item ? item->userData().toInt() : 0) << "goes";
}

void MenuWiringBase::voteWithCoreAction(int kind, MenuBarItem *item)
{
    CoreAccount *account = coreContext();
    if (!account || !item) {
        LOG(4) << "No" << (item ? "account" : "menu item") << "for the service vote of kind" << kind;
        return;
    }
    // operator[] adds a null pointer for a kind not seen before, and the reference lets the new
    // aggregator land in that slot. A second entry of kind 3, say, then finds the aggregator of
    // the first and is only bound to it.
    QPointer<VoteAggregator> &aggregator = m_aggregators[kind];
    if (!aggregator)
        aggregator = new VoteAggregator(account, kind, this);
    aggregator->bindTarget(item->stateBinder());
}

void MenuWiringBase::voteWithCondition(MenuBarItem *item)
{
    CoreAccount *account = coreContext();
    if (!account || !item) {
        LOG(4) << "No" << (item ? "account" : "menu item") << "for the condition vote";
        return;
    }
    if (!m_conditionVoter)
        m_conditionVoter = new ConditionVoter(account, this);
    m_conditionVoter->bindTarget(item->stateBinder());
}

namespace {

// The provider offers rooms, and lets the user open them from the menus.
constexpr int roomsOfferedConfiguration = 212;
constexpr int roomMenuConfiguration = 215;

} // namespace

bool MenuWiringBase::roomVisible() const
{
    CoreAccount *account = coreContext();
    const CoreConfiguration *configuration = account ? account->configuration() : nullptr;
    return configuration && configuration->boolValue(roomsOfferedConfiguration)
        && configuration->boolValue(roomMenuConfiguration) && account->hasOpenableRoom();
}

void MenuWiringBase::refreshRoomVisibility()
{
    if (!coreContext()) {
        LOG(4) << "No account to decide whether Open Room shows";
        return;
    }
    emit roomVisibilityChanged(roomVisible());
}

// Both states share one vote: a state that ends does not enable the entry
// while the other one still holds.
void MenuWiringBase::updateRoomEnabledFromFirstState(bool state)
{
    CoreAccount *account = coreContext();
    if (!account) {
        LOG(4) << "No account for Open Room's state while the room is set up";
        return;
    }
    // A true state disables the entry whatever the service says. With state false and isInUse()
    // true the result is still false; only when both are false is the entry enabled. The second
    // method mirrors this with isStarting(). Both need roomService() to be non-null.
    emit roomEnabledChanged(!state && !account->roomService()->isInUse());
}

void MenuWiringBase::updateRoomEnabledFromSecondState(bool state)
{
    CoreAccount *account = coreContext();
    if (!account) {
        LOG(4) << "No account for Open Room's state while the room is in use";
        return;
    }
    emit roomEnabledChanged(!state && !account->roomService()->isStarting());
}

void MenuWiringBase::refreshRoomTexts(bool flag)
{
    m_menuFlag = flag;
}
