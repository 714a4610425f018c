/*
 * Makes one menu entry per contact that transfers the session's call to that contact, and decides
 * which entries show. The decision is split into votes on each entry's state binder, cast under
 * different voters so that one reason does not overwrite another: the provider for a contact
 * without a key, the session for the kind of call, and the contact itself for being the call's
 * party. A new call, or a change in whether the current one is an executive's, leads to
 * refreshVisibility, which casts the last two votes again.
 */
#include "menus/providers/FilteredModelListProvider.h"

#include "commscore/account/AccountContext.h"
#include "commscore/contacts/Contact.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/calls/Call.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuDefinitionNode.h"
#include "menus/model/MenuModel.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

// Without a directory it stops before following the session, so no call is watched either.
FilteredModelListProvider::FilteredModelListProvider(MenuBarHandler *handler, QAbstractItemModel *model,
                                                     AccountContext *directory,
                                                     CommunicationSession *commsSession, MenuModel *menuModel,
                                                     QObject *parent)
    : ModelListProviderBase(handler, model, menuModel, parent)
    , m_commsSession(commsSession)
    , m_directory(directory)
{
    LOG(2) << "Executive-transfer list provider" << static_cast<void *>(this) << "made";
    if (!directory) {
        LOG(4) << "The executive-transfer list has no directory to find the call's party in";
        return;
    }
    if (!commsSession
        || !CHECKED_CONNECT(commsSession, &CommunicationSession::callChanged, this, [this] {
               watchCall();
               refreshVisibility();
           }))
        LOG(4) << "The executive-transfer list does not follow its session's call";
    watchCall();
}

void FilteredModelListProvider::watchCall()
{
    Call *call = m_commsSession ? m_commsSession->call() : nullptr;
    // Returning here for the same call keeps its signal from being connected twice.
    if (call == m_watchedCall)
        return;
    // The pointer is null if the old call was destroyed, and Qt has dropped its connections by
    // then.
    if (m_watchedCall)
        disconnect(m_watchedCall, &Call::executiveCallChanged, this, nullptr);
    m_watchedCall = call;
    if (call
        && !CHECKED_CONNECT(call, &Call::executiveCallChanged, this, &FilteredModelListProvider::refreshVisibility))
        LOG(4) << "The executive-transfer list does not follow whether the call is an executive's";
}

FilteredModelListProvider::~FilteredModelListProvider()
{
    LOG(2) << "Executive-transfer list provider" << static_cast<void *>(this) << "ends";
}

MenuBarItem *FilteredModelListProvider::createItem(Contact *contact, int row)
{
    if (!contact || !menuModel()) {
        LOG(4) << "The executive-transfer list has no" << (contact ? "menu" : "contact for a row");
        return nullptr;
    }
    MenuBarItem *item = menuModel()->createItem(QString());
    // Cast under the provider, a voter that refreshVisibility does not use, so a later refresh
    // does not take it back.
    if (contact->contactKey() == 0)
        item->stateBinder()->setSecondKindVote(false, this);
    // The entry may outlive its contact, so the contact is held weakly and its address is read
    // only when the entry is picked.
    QPointer<Contact> target = contact;
    if (!CHECKED_CONNECT(item, &MenuBarItem::triggered, this, [this, target] {
            if (!target || !m_commsSession) {
                LOG(3) << "An executive-transfer entry was picked after its" << (target ? "session" : "contact")
                       << "went";
                return;
            }
            m_commsSession->transfer(target->address());
        }))
        LOG(4) << "An executive-transfer entry does nothing";
    // A negative row means there is no neighbour to go by. The entry then takes the separator's
    // row and pushes it down: a separator at row 5 moves to row 6.
    int menuRow = neighbourMenuRow(row);
    if (menuRow < 0) {
        // The first entry goes right after the command above the list.
        menuRow = menuModel()->indexOfKind(int(MenuDefinitionNode::Kind::Separator), MenuBarItem::NoItemId, 0);
    }
    menuModel()->insertItem(item, menuRow);
    return item;
}

// Null without a call or a directory, in which case refreshVisibility leaves no contact out as the
// party.
Contact *FilteredModelListProvider::remoteContact() const
{
    Call *call = m_commsSession ? m_commsSession->call() : nullptr;
    if (!call || !m_directory)
        return nullptr;
    // The call's party by the address the call reached it at.
    return m_directory->findContact(call->identity());
}

void FilteredModelListProvider::refreshVisibility()
{
    if (!m_commsSession) {
        LOG(4) << "The executive-transfer list has no session";
        return;
    }
    Call *call = m_commsSession->call();
    const bool executive = call && call->isExecutiveCall();
    QList<MenuBarItem *> shown = items();
    const bool visible = executive && !shown.isEmpty();
    // The command joins after the check for an empty list, so it does not count as an entry
    // itself.
    shown << (handler() ? handler()->findItemByKey(MenuBarActionId::ETransferToMeeting) : nullptr);
    for (MenuBarItem *item : qAsConst(shown)) {
        if (!item) {
            LOG(4) << "The executive-transfer command is missing";
            continue;
        }
        item->stateBinder()->setSecondKindVote(visible, m_commsSession);
    }
    // For a call that is not an executive's the party is null, so each contact's vote turns to yes
    // and an earlier hiding is lifted; the session's vote then hides the entries. In an
    // executive's call with B, a list of A, B and C gets a no from B alone.
    Contact *party = executive ? remoteContact() : nullptr;
    for (const ModelListEntry &entry : entries()) {
        if (entry.item && entry.contact)
            entry.item->stateBinder()->setSecondKindVote(entry.contact != party, entry.contact);
    }
}
