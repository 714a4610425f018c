// The transfer and conference sub-menus of a session's call menu: the
// session's other current sessions as entries, their native menus for the
// context menus, and the transfer (4, 5) and conference (6, 7) actions they
// hang from.

#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/model/RegistryAction.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/sessions/manager/CallSubMenuEntry.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include <QAction>
#include <QMenu>

namespace {

// Call transfer is offered (4, 5 and the transfer sub-menu).
constexpr int CallTransferConfiguration = 112;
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
    if (menuId == ActionTransferCall && call && call->isExecutiveCall() && !pending) {
        LOG(2) << "Session" << session->sessionId()
               << "offers no assistants to transfer to: it waits for the assistants' contact model of the directory";
        return entries;
    }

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
    if (!ownerConfigurationOn(owner, CallTransferConfiguration))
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
