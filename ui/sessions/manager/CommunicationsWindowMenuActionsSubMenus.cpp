// The transfer and conference sub-menus of a session's call menu: the
// session's other current sessions as entries, their native menus for the
// context menus, and the transfer (4, 5) and conference (6, 7) actions they
// hang from.

#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/model/CoreListRoles.h"
#include "commscore/services/CoreService.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/model/EscapeMenuText.h"
#include "menus/model/RegistryAction.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/sessions/manager/CallSubMenuEntry.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include <QAction>
#include <QMenu>

namespace {

// Call transfer is offered (4, 5 and the transfer sub-menu).
constexpr int SubMenuCallTransferConfiguration = 112;
// A conference may take in someone new while another call stands apart.
constexpr int ConferenceBesideSingleCallConfiguration = 95;
// The menu id that stands for both sub-menus.
constexpr int BothSubMenus = -1;

const CoreConfiguration *configurationOf(const CommsSessionUiData *owner)
{
    const CoreAccount *account = owner ? owner->coreContext() : nullptr;
    return account ? account->configuration() : nullptr;
}

bool ownerConfigurationOn(const CommsSessionUiData *owner, int id)
{
    const CoreConfiguration *configuration = configurationOf(owner);
    return configuration && configuration->boolValue(id);
}

// The assistants of the executive whose call the session holds, each an
// entry that passes the call to that assistant: the directory's assistants
// model less the call's own party, in the model's order. An entry that
// cannot be connected is dropped. In a native menu the first entry and the
// rest are set apart by separators.
QList<QAction *> executiveEntries(const CoreAccount *account, const AccountContext *directory,
                                  CoreSessionControl *manager, CommunicationSession *session,
                                  CommunicationSession *ownSession, QObject *parent)
{
    QList<QAction *> entries;
    const QAbstractItemModel *assistants =
        account ? account->coreService()->itemModel(CoreService::AssistantsKind) : nullptr;
    Call *call = session->call();
    if (!assistants || !directory || !call) {
        LOG(2) << "Session" << session->sessionId() << "has no assistants to transfer its executive call to";
        return entries;
    }
    QList<Contact *> candidates;
    for (int row = 0; row < assistants->rowCount(); ++row) {
        auto *contact =
            qobject_cast<Contact *>(assistants->index(row, 0).data(CoreListRoles::ContactRole).value<QObject *>());
        if (contact)
            candidates.append(contact);
    }
    // The call's party, by the address the call reached it at; the session's
    // contact when that names none.
    Contact *party = directory->findContact(call->identity());
    if (!party)
        party = session->contact();
    if (party)
        candidates.removeAll(party);

    for (Contact *candidate : qAsConst(candidates)) {
        if (candidate->contactKind() == 0)
            continue;
        const QString address = candidate->address();
        auto *entry = new RegistryAction(CommunicationsWindowMenuActions::ActionTransferCall, parent);
        entry->setObjectName(CommunicationsWindowMenuActions::executiveEntryName());
        entry->setText(escapeMenuText(candidate->displayName()));
        entry->setData(address);
        CoreSessionControl::describeExecutiveTransfer(entry, session, address);
        bool connected = false;
        if (party) {
            if (candidate->contactKind() == party->contactKind()) {
                connected = call->callType() == 2
                    ? bool(QObject::connect(entry, &QAction::triggered, call, &Call::executiveTransfer))
                    : manager && QObject::connect(entry, &QAction::triggered, manager, &CoreSessionControl::executiveTransfer);
            } else if (ownSession) {
                connected =
                    QObject::connect(entry, &QAction::triggered, ownSession, &CommunicationSession::executiveTransfer);
            }
        }
        if (!connected) {
            delete entry;
            continue;
        }
        // An open menu shows the entries of a call that ended as ones that
        // can no longer be chosen (the core would refuse them anyway).
        QObject::connect(session, &CommunicationSession::stateChanged, entry, [entry](int state) {
            if (state == CommunicationSession::Ended)
                entry->setEnabled(false);
        });
        QObject::connect(session, &QObject::destroyed, entry, [entry] { entry->setEnabled(false); });
        entries.append(entry);
    }
    if (!party)
        LOG(2) << "Session" << session->sessionId() << "has an executive call from a party outside the directory";
    if (auto *menu = qobject_cast<QMenu *>(parent); menu && !entries.isEmpty()) {
        auto *afterFirst = new QAction(menu);
        afterFirst->setSeparator(true);
        auto *atEnd = new QAction(menu);
        atEnd->setSeparator(true);
        entries.insert(1, afterFirst);
        entries.append(atEnd);
    }
    return entries;
}

} // namespace

CoreSessionControl *CommunicationsWindowMenuActions::sessionManager() const
{
    // The manager hands the UI data its session control; UI data made
    // without one still reaches the account's.
    const CommsSessionUiData *owner = m_owner.data();
    if (CoreSessionControl *control = owner ? owner->sessionControl() : nullptr)
        return control;
    const CoreAccount *account = owner ? owner->coreContext() : nullptr;
    return account ? account->sessionControl() : nullptr;
}

QList<QAction *> CommunicationsWindowMenuActions::subMenuEntries(CommunicationSession *session, int menuId,
                                                                 QObject *parent)
{
    QList<QAction *> entries;
    CoreSessionControl *manager = sessionManager();
    if (!manager || !session || !session->hasActiveCall())
        return entries;
    const CommsSessionUiData *owner = m_owner.data();
    const CoreAccount *account = owner ? owner->coreContext() : nullptr;
    const AccountContext *directory = account ? account->contextHandle() : nullptr;
    const Contact *own = directory ? directory->ownContact() : nullptr;
    const QString ownIdentity = own ? own->value(Contact::IdentifierValue).toString() : QString();
    const bool pending = manager->hasPendingOperation();

    const Call *call = session->call();
    if (menuId == ActionTransferCall && call && call->isExecutiveCall() && !pending)
        return executiveEntries(account, directory, manager, session, m_owner ? m_owner->session() : nullptr, parent);

    const QList<CommunicationSession *> sessions = manager->sessions();
    for (CommunicationSession *other : sessions) {
        bool taken = true;
        if (menuId == ActionAddParticipants)
            taken = session->conferenceWith(other, ownIdentity) != 0;
        else if (menuId == ActionTransferCall)
            taken = session->canTransferTo(other) && !pending;
        if (!taken)
            continue;
        QString text;
        if (const Contact *contact = other->contact())
            text = contact->displayName();
        else if (other->isGroup())
            text = tr("Group Conversation");
        if (text.isEmpty())
            text = other->remoteParty();
        text = escapeMenuText(text);
        if (text.isEmpty())
            text = tr("Communication %1").arg(other->sessionId());
        int iconKind = menuId == ActionAddParticipants ? CallSubMenuEntry::ConferenceIcon
                                                       : CallSubMenuEntry::TransferIcon;
        if ((session->isMarked() || other->isMarked()) && manager->isPendingOperationMember(other))
            iconKind = CallSubMenuEntry::PendingMemberIcon;
        auto *entry = new CallSubMenuEntry(text, iconKind, session, other, parent);
        CHECKED_CONNECT(entry, &QAction::triggered, manager, &CoreSessionControl::runSessionAction);
        entries.append(entry);
    }
    return entries;
}

void CommunicationsWindowMenuActions::buildNativeMenu(QList<QAction *> &out, QWidget *parentWidget,
                                                      CommunicationSession *session, int menuId, bool asSubMenus)
{
    const CommsSessionUiData *owner = m_owner.data();
    CoreSessionControl *manager = sessionManager();
    QList<int> ids;
    if (menuId != BothSubMenus)
        ids = {menuId};
    else
        ids = {ActionTransferCall, ActionAddParticipants};
    if (!ownerConfigurationOn(owner, SubMenuCallTransferConfiguration))
        ids.removeAll(ActionTransferCall);

    for (int id : qAsConst(ids)) {
        if (manager && manager->hasPendingOperation()
            && !(id == ActionAddParticipants && manager->isPendingOperationMember(session)))
            continue;
        auto *menu = new QMenu(parentWidget);
        menu->addActions(subMenuEntries(session, id, menu));

        bool qualifies = false;
        if (id == ActionAddParticipants) {
            qualifies = ownerConfigurationOn(owner, ConferenceBesideSingleCallConfiguration);
            if (!qualifies) {
                qualifies = true;
                const QList<CommunicationSession *> sessions =
                    manager ? manager->sessions() : QList<CommunicationSession *>();
                for (const CommunicationSession *other : sessions) {
                    if (other != session && other->call() && other->call()->isSingleCall())
                        qualifies = false;
                }
            }
        } else {
            qualifies = session && session->call();
        }
        QAction *followUp = action(id == ActionAddParticipants ? ActionAddParticipantsNew : ActionTransferCallNew);
        if (followUp && followUp->isEnabled() && qualifies)
            menu->addAction(followUp);

        if (menu->actions().isEmpty()) {
            // An empty menu stays with its parent widget; without one
            // nothing else would ever delete it.
            if (!parentWidget)
                delete menu;
            continue;
        }
        if (!asSubMenus) {
            out.append(menu->actions());
            continue;
        }
        if (QAction *holder = action(id)) {
            holder->setMenu(menu);
            // The sub-menu goes with its action.
            CHECKED_CONNECT(holder, &QObject::destroyed, menu, &QObject::deleteLater);
            out.append(holder);
        }
    }
}
