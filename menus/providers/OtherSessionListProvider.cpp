/*
 * Keeps a menu entry for sessions other than the window's own and votes on whether each shows. The
 * session control announces sessions; addSession watches one and createEntry makes its item, while
 * removeSession undoes both. State, call and executive-call changes go through updateSession,
 * changes of the pending operation through onManagerFlagChanged, and both end in refreshEntry,
 * which casts the vote. m_items is keyed by plain session pointers, so a session has to leave it
 * when it ends. Once the own session has ended, m_ownSession is null and the remaining entries
 * keep their last vote.
 */
#include "menus/providers/OtherSessionListProvider.h"

#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/calls/Call.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"
#include "menus/providers/SessionTitleFollower.h"
#include "menus/providers/SessionUiDirectory.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

OtherSessionListProvider::OtherSessionListProvider(MenuModel *menuModel, bool transferList,
                                                   const QString &conferenceText,
                                                   SessionUiDirectory *windowManager,
                                                   CoreSessionControl *sessionManager,
                                                   CommunicationSession *ownSession, QObject *parent)
    : QObject(parent)
    , m_menuModel(menuModel)
    , m_ownSession(ownSession)
    , m_sessionManager(sessionManager)
    , m_windowManager(windowManager)
    , m_transferList(transferList)
    , m_conferenceText(conferenceText)
{
    LOG(2) << "Other-session list provider" << static_cast<void *>(this) << "made for session"
           << (ownSession ? ownSession->sessionId() : 0);
    if (!menuModel || !ownSession || !sessionManager || !windowManager) {
        LOG(4) << "The other-session list has no"
               << (!menuModel ? "menu" : !ownSession ? "own session" : !sessionManager ? "session control"
                                                                                        : "window manager");
        return;
    }
    // The own session is watched as well, though it gets no entry: its changes alter what is
    // possible with the others.
    watchSession(ownSession);
    if (transferList) {
        if (!CHECKED_CONNECT(ownSession, &CommunicationSession::callChanged, this,
                             &OtherSessionListProvider::watchOwnCall))
            LOG(4) << "The transfer list misses a new call of its own session";
        watchOwnCall();
    }
    const QList<CommunicationSession *> sessions = sessionManager->sessions();
    for (CommunicationSession *session : sessions) {
        if (session != ownSession)
            addSession(session);
    }
    if (!CHECKED_CONNECT(sessionManager, &CoreSessionControl::sessionAdded, this,
                         [this](CommunicationSession *session) { addSession(session); }))
        LOG(4) << "The other-session list hears of no new session";
    if (!CHECKED_CONNECT(sessionManager, &CoreSessionControl::sessionEnded, this,
                         &OtherSessionListProvider::removeSession))
        LOG(4) << "The other-session list hears of no ended session";
    if (!CHECKED_CONNECT(sessionManager, &CoreSessionControl::pendingOperationChanged, this,
                         &OtherSessionListProvider::onManagerFlagChanged))
        LOG(4) << "The other-session list hears of no pending operation";
    // A session's title comes with its UI data, which may come after it.
    if (!CHECKED_CONNECT(windowManager, &SessionUiDirectory::sessionUiDataAdded, this,
                         &OtherSessionListProvider::onSessionUiDataAdded))
        LOG(4) << "The other-session list hears of no session's UI data";
    m_managerFlag = sessionManager->hasPendingOperation();
    if (m_managerFlag)
        onManagerFlagChanged(true);
}

OtherSessionListProvider::~OtherSessionListProvider()
{
    LOG(2) << "Other-session list provider" << static_cast<void *>(this) << "ends";
}

MenuBarItem *OtherSessionListProvider::itemFor(CommunicationSession *session) const
{
    return m_items.value(session);
}

void OtherSessionListProvider::watchSession(CommunicationSession *session)
{
    if (!session) {
        LOG(4) << "No session to watch for the other-session list";
        return;
    }
    // The call has no argument, so updateSession takes the session from sender(). That works
    // because this object is the connection's context and the lambda runs straight from the
    // signal.
    if (!CHECKED_CONNECT(session, &CommunicationSession::stateChanged, this, [this] { updateSession(); }))
        LOG(4) << "The other-session list misses the state changes of session" << session->sessionId();
    if (!CHECKED_CONNECT(session, &CommunicationSession::callChanged, this, [this] { updateSession(); }))
        LOG(4) << "The other-session list misses the call changes of session" << session->sessionId();
}

void OtherSessionListProvider::watchOwnCall()
{
    Call *call = m_ownSession ? m_ownSession->call() : nullptr;
    // Leaving when the call is the same keeps the connection below from being made twice for it.
    if (call == m_ownCall)
        return;
    if (m_ownCall)
        disconnect(m_ownCall, &Call::executiveCallChanged, this, nullptr);
    m_ownCall = call;
    // If the own session is gone by then, updateSession gets null, finds a Call as the sender and
    // stops at its second null test.
    if (call && !CHECKED_CONNECT(call, &Call::executiveCallChanged, this, [this] { updateSession(m_ownSession); }))
        LOG(4) << "The transfer list does not follow whether its call is an executive's";
}

void OtherSessionListProvider::addSession(CommunicationSession *session)
{
    LOG(2) << "Session" << (session ? session->sessionId() : 0) << "for the other-session list";
    if (!session)
        return;
    if (session == m_ownSession) {
        LOG(4) << "The window's own session is no other session";
        return;
    }
    watchSession(session);
    createEntry(session);
}

void OtherSessionListProvider::createEntry(CommunicationSession *session)
{
    if (!m_windowManager || !m_menuModel) {
        LOG(4) << "The other-session list has no" << (m_windowManager ? "menu" : "window manager");
        return;
    }
    // A second insert would replace the first item in m_items, and that item would stay in the
    // menu with nothing here to remove it.
    if (m_items.contains(session)) {
        LOG(4) << "Session" << session->sessionId() << "has its entry already";
        return;
    }
    MenuBarItem *item = m_menuModel->createItem(QString());
    m_items.insert(session, item);
    // The UI data may not be there yet; the item then keeps its empty text until
    // onSessionUiDataAdded attaches the follower.
    if (QObject *uiData = m_windowManager->sessionUiDataObject(session))
        SessionTitleFollower::follow(item, uiData);
    m_menuModel->insertItem(item, insertRow());
    // The weak pointer lets a pick after the session's deletion end in a log line rather than in
    // the use of a dead object.
    QPointer<CommunicationSession> other = session;
    if (!CHECKED_CONNECT(item, &MenuBarItem::triggered, this, [this, other] {
            if (other)
                trigger(other);
            else
                LOG(3) << "An other-session entry was picked after its session ended";
        }))
        LOG(4) << "The entry of session" << session->sessionId() << "does nothing";
    // Has to follow the insert into m_items, where refreshEntry looks up the item to cast its
    // first vote.
    refreshEntry(session);
}

void OtherSessionListProvider::onSessionUiDataAdded(QObject *uiData)
{
    auto *session = qobject_cast<CommunicationSession *>(uiData ? uiData->property("session").value<QObject *>()
                                                                : nullptr);
    MenuBarItem *item = m_items.value(session);
    // A follower among the item's children means the title is followed already, so no second one
    // is attached.
    if (item && !item->findChild<SessionTitleFollower *>())
        SessionTitleFollower::follow(item, uiData);
}

int OtherSessionListProvider::insertRow() const
{
    // The list ends where its section of the submenu ends: before the third
    // separator of Transfer to, before the first of Join with.
    const int wanted = m_transferList ? 3 : 1;
    // Inserting at the separator's row pushes it down, so entries stand in the order they were
    // added. With separators at rows 2, 5 and 8 the transfer list gets 8, and 9 after that insert;
    // the join list would get 2. Too few separators give -1. The menu is not tested here, because
    // createEntry does that first.
    int separators = 0;
    for (int row = 0; row < m_menuModel->count(); ++row) {
        if (m_menuModel->itemAt(row)->isSeparator() && ++separators == wanted)
            return row;
    }
    return -1;
}

bool OtherSessionListProvider::isJoinCase(CommunicationSession *other) const
{
    if (!m_ownSession || !other || !m_sessionManager)
        return false;
    // Works in either direction but takes one marked session and one member: if both are members
    // and neither is marked, the result is false.
    return (m_ownSession->isMarked() && m_sessionManager->isPendingOperationMember(other))
        || (other->isMarked() && m_sessionManager->isPendingOperationMember(m_ownSession));
}

void OtherSessionListProvider::refreshEntry(CommunicationSession *other)
{
    if (!m_ownSession) {
        // Routine: a transfer ends the window's own session first, and the
        // other one changes as it ends too, before the window goes.
        LOG(1) << "The window's own session has ended; its other-session entries stay as they are";
        return;
    }
    if (!other) {
        LOG(4) << "No session to weigh an other-session entry";
        return;
    }
    // A pending operation rules out transfers altogether, whereas for Join with it narrows the
    // choice to join cases. conferenceWith must give a nonzero result as well, so being a join
    // case is not enough by itself.
    const bool possible = m_transferList
        ? m_ownSession->canTransferTo(other) && !m_managerFlag
        : m_ownSession->conferenceWith(other, m_conferenceText) != 0 && (!m_managerFlag || isJoinCase(other));
    // An executive's call is handed to the executive's assistants instead.
    const Call *call = m_ownSession->call();
    // Only the transfer list heeds this: an executive's call makes the vote false even where
    // canTransferTo allows the transfer.
    const bool executiveCall = m_transferList && call && call->isExecutiveCall();
    MenuBarItem *item = m_items.value(other);
    if (!item) {
        LOG(3) << "Session" << other->sessionId() << "has no entry to show or hide";
        return;
    }
    item->stateBinder()->setSecondKindVote(possible && !executiveCall, this);
    LOG(1) << "Entry of session" << other->sessionId() << (possible ? "possible" : "impossible")
           << (executiveCall ? "(executive call)" : "") << "visible:" << item->isVisible();
}

void OtherSessionListProvider::updateSession(CommunicationSession *session)
{
    if (!session)
        session = qobject_cast<CommunicationSession *>(sender());
    // A direct call without an argument, or a sender that is no session, ends here.
    if (!session)
        return;
    if (session != m_ownSession) {
        refreshEntry(session);
        return;
    }
    // Every pair changes with the window's own session.
    const QList<CommunicationSession *> others = m_items.keys();
    for (CommunicationSession *other : others)
        refreshEntry(other);
}

void OtherSessionListProvider::onManagerFlagChanged(bool flag)
{
    LOG(0) << "Pending operation" << flag;
    if (flag == m_managerFlag)
        return;
    // Stored before the loop because refreshEntry reads the member, not the argument.
    m_managerFlag = flag;
    if (!m_sessionManager)
        return;
    const QList<CommunicationSession *> sessions = m_sessionManager->sessions();
    for (CommunicationSession *session : sessions) {
        if (m_items.contains(session))
            refreshEntry(session);
        else if (session != m_ownSession)
            LOG(3) << "Session" << session->sessionId() << "has no other-session entry";
    }
}

void OtherSessionListProvider::removeSession(CommunicationSession *session)
{
    LOG(2) << "Session" << (session ? session->sessionId() : 0) << "leaves the other-session list";
    // The own session has no entry to take out. Other sessions that end later still pass this test
    // and lose their entries below.
    if (session && session == m_ownSession) {
        // Routine: a session ends before its window and menus go.
        LOG(2) << "The window's own session ended; its other-session list stays as it is";
        m_ownSession = nullptr;
        return;
    }
    // Ends the connections made by watchSession, so late signals of an ended session no longer
    // reach updateSession.
    if (session)
        disconnect(session, nullptr, this, nullptr);
    // Leaves the hash before the item leaves the menu, so later lookups do not find this session.
    // A null session finds nothing and ends in the branch below.
    const QPointer<MenuBarItem> item = m_items.take(session);
    if (!item) {
        LOG(4) << "An ended session had no other-session entry";
        return;
    }
    if (m_menuModel)
        m_menuModel->removeItem(item);
}

void OtherSessionListProvider::trigger(CommunicationSession *other)
{
    // Decided at the moment of the pick, from the sessions' present state. The join case is tested
    // first and wins over the kind of list: it gives 42, otherwise Transfer to gives 34 and Join
    // with gives 33.
    const int code = isJoinCase(other) ? JoinPendingAction : m_transferList ? TransferAction : ConferenceAction;
    LOG(1) << "Other-session entry picked: action" << code;
    if (m_sessionManager && m_ownSession)
        m_sessionManager->performSessionAction(code, m_ownSession, other);
    else
        LOG(4) << "No session control or own session for action" << code;
}
