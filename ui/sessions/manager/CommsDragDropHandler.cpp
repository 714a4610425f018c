/*
 * Decides whether contacts or communications dragged onto a session may be dropped there, and
 * carries out the drop. Both the check and the drop validate the keys and sort them by number and
 * origin. Several keys at once, or one contact on a conference, are invited directly; other single
 * drops open a question whose choices depend on the calls, the conference state and the rights of
 * the two sides. The choices for transferring, merging and starting anew carry contact keys
 * instead of sessions, so the sessions are looked up when the user answers, by which time one may
 * have ended.
 */
#include "ui/sessions/manager/CommsDragDropHandler.h"

#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/sessions/creation/CreationResultWatcher.h"

namespace {

// Requirement flags of a session: the addresses a newcomer needs.
constexpr int needsChatAddress = 1;
constexpr int needsCallAddress = 2;

} // namespace

CommsDragDropHandler::CommsDragDropHandler(CoreAccount *coreContext, bool transferEnabled,
                                           CommsSessionUiHelper *sessionTitles, QObject *parent)
    : DragDropHandlerBase(coreContext, transferEnabled, sessionTitles, parent)
{
}

CommsDragDropHandler::~CommsDragDropHandler() = default;

// The number of keys and their origin decide alone. One key from the contact list gives
// OneContact, while two keys dragged from the communications give Communications. Callers pass
// validated keys, so text without a usable key ends up as NoDrop.
CommsDragDropHandler::DropKind CommsDragDropHandler::dropKind(const QStringList &keys, bool fromContactList)
{
    if (keys.isEmpty())
        return NoDrop;
    if (keys.size() == 1)
        return fromContactList ? OneContact : OneCommunication;
    return fromContactList ? Contacts : Communications;
}

// An empty side adds no comma, so the result has no blank entry at either end. Duplicates stay:
// "5,8" and "8" give "5,8,8".
QString CommsDragDropHandler::mergeSelections(const QString &first, const QString &second)
{
    if (second.isEmpty())
        return first;
    if (first.isEmpty())
        return second;
    return first + QLatin1Char(',') + second;
}

bool CommsDragDropHandler::isAnyContactOffline(const QString &keys)
{
    return anyOffline(validatedKeys(keys));
}

QVariantList CommsDragDropHandler::contactsOfKeys(const QString &keys) const
{
    QVariantList contacts;
    // Two keys may lead to the same contact, which is then listed once, at the place of its first
    // key. Keys without a contact are skipped.
    QList<Contact *> seen;
    for (const QString &key : validatedKeys(keys)) {
        Contact *contact = contactForKey(key);
        if (!contact || seen.contains(contact))
            continue;
        seen.append(contact);
        contacts.append(QVariant::fromValue<QObject *>(contact));
    }
    return contacts;
}

// A key that leads to no contact does not count as offline; one known offline contact is enough
// for true.
bool CommsDragDropHandler::anyOffline(const QStringList &keys) const
{
    for (const QString &key : keys) {
        const Contact *contact = contactForKey(key);
        if (contact && contact->availability() == Contact::AvailabilityOffline)
            return true;
    }
    return false;
}

bool CommsDragDropHandler::checkDropAllowed(QObject *session, const QString &keys, bool fromContactList)
{
    // The cast gives null for a null object as well as for one that is no session, so both refuse
    // the drop.
    auto *target = qobject_cast<CommunicationSession *>(session);
    const QStringList valid = validatedKeys(keys);
    if (!target || valid.isEmpty())
        return false;
    switch (dropKind(valid, fromContactList)) {
    case OneCommunication:
        return communicationDropAllowed(target, valid.first());
    case OneContact:
        // A conference takes a contact on presence alone. Any other session ignores presence and
        // asks whether it can add people and whether the contact has the addresses it needs.
        return target->isConference() ? !anyOffline(valid) : addressRuleAllows(target, valid);
    case Contacts:
        if (target->isConference())
            return !anyOffline(valid);
        // Several contacts on a session that is no conference follow the same rule as several
        // communications: no active call on the target, and the needed addresses present.
        Q_FALLTHROUGH();
    case Communications:
        return !target->hasActiveCall() && addressRuleAllows(target, valid);
    case NoDrop:
        break;
    }
    return false;
}

// Merging or transferring needs two different sessions, neither a conference. They must then match
// in one of two ways: both have an active chat, or both have a call of the same kind.
bool CommsDragDropHandler::communicationDropAllowed(CommunicationSession *target, const QString &key) const
{
    CommunicationSession *dragged = sessionForKey(key);
    if (!dragged || dragged == target)
        return false;
    if (dragged->isConference() || target->isConference())
        return false;
    if (dragged->call() && !hasConnectedOrHeldCall(dragged))
        return false;
    // The target is treated more leniently than the dragged side: its call may be neither
    // connected nor held as long as it can still add participants.
    if (target->call() && !hasConnectedOrHeldCall(target) && !target->canAddParticipants())
        return false;
    if (dragged->isChatActive() && target->isChatActive())
        return true;
    // Without two active chats the calls must agree: an audio call dropped on a video call is
    // refused, two video calls pass.
    return dragged->call() && target->call()
           && Call::isVideoType(dragged->call()->callType()) == Call::isVideoType(target->call()->callType());
}

bool CommsDragDropHandler::addressRuleAllows(CommunicationSession *target, const QStringList &keys) const
{
    if (!target->canAddParticipants())
        return false;
    // The flags combine as bits: 3 asks for both addresses, 2 for the call address alone, so a
    // contact without a chat address still passes with 2.
    const int needs = target->requirementFlags();
    for (const QString &key : keys) {
        const Contact *contact = contactForKey(key);
        if (!contact)
            break;
        if ((needs & needsCallAddress) && contact->callAddress().isEmpty())
            return false;
        if ((needs & needsChatAddress) && contact->chatAddress().isEmpty())
            return false;
    }
    return true;
}

void CommsDragDropHandler::handleDropOnCommunication(QObject *session, const QString &keys, bool fromContactList)
{
    auto *target = qobject_cast<CommunicationSession *>(session);
    if (!target)
        return;
    const QStringList valid = validatedKeys(keys);
    switch (dropKind(valid, fromContactList)) {
    case OneContact:
        if (target->isConference()) {
            invite(target, valid, fromContactList);
            break;
        }
        // A contact dropped on a session that is no conference gets the same question as a dropped
        // communication.
        Q_FALLTHROUGH();
    case OneCommunication:
        openDropDialog(target, valid.first());
        break;
    case Communications:
    case Contacts:
        invite(target, valid, fromContactList);
        break;
    case NoDrop:
        LOG(3) << "A drop of" << keys.size() << "characters names no contacts";
        break;
    }
}

// Contacts dragged from the list keep any chat they already have; chats end just for dragged
// communications, and before their people are added to the target.
void CommsDragDropHandler::invite(CommunicationSession *target, const QStringList &keys, bool fromContactList)
{
    if (!fromContactList) {
        // The dragged communications join the target: their own chats end.
        for (const QString &key : keys) {
            CommunicationSession *dragged = sessionForKey(key);
            if (dragged && dragged->isChatActive())
                dragged->endChat();
        }
    }
    target->addParticipants(keys.join(QLatin1Char(',')), QString());
}

void CommsDragDropHandler::openDropDialog(CommunicationSession *target, const QString &droppedKey)
{
    if (!target) {
        LOG(4) << "The drop dialog has no target session";
        return;
    }
    Contact *targetContact = target->contact();
    // The target's key comes first, since transferBetweenCommunications reads the order: with
    // target 12 and dropped key 34, "12,34" makes 12 the receiving side and 34 the one
    // transferred.
    const QString pair = targetContact && targetContact->contactKey() > 0
                             ? QString::number(targetContact->contactKey()) + QLatin1Char(',') + droppedKey
                             : droppedKey;
    Contact *dropped = contactForKey(droppedKey);
    if (!dropped) {
        LOG(3) << "A dropped contact is not in the contact store";
        return;
    }
    CommunicationSession *dragged = sessionForKey(droppedKey);
    bool canMerge = target->canAddParticipants();
    // A transfer needs a call on both sides, so a contact without a session of its own can at most
    // be merged or invited.
    bool canTransfer = transferEnabled() && target->call() && dragged && dragged->call();

    QString draggedName;
    if (dragged && dragged->isConference()) {
        draggedName = sessionTitle(dragged);
        canMerge = false;
    } else {
        draggedName = dropped->displayName();
    }
    const bool groupTarget = target->isConference() || target->isGroup();
    QString targetName;
    if (groupTarget) {
        targetName = sessionTitle(target);
        canMerge = !target->isConference();
        // The owner of a group that is no conference gets no transfer choice; for a conference the
        // owner keeps whatever was possible before.
        if (target->isOwner())
            canTransfer = canTransfer && target->isConference();
    } else if (targetContact) {
        targetName = targetContact->displayName();
    }
    // Stopping here keeps a question without any choice from opening.
    if (!canMerge && !canTransfer) {
        LOG(2) << "The drop offers neither a merge nor a transfer";
        return;
    }

    // This affects the wording alone: with no active call on either side the texts speak of a chat
    // instead of a conference call.
    const bool chatOnly = !target->hasActiveCall() && !(dragged && dragged->hasActiveCall());
    // Escalation is the case of a contact without a session dropped on a one-to-one call that can
    // grow: the user then chooses between inviting them into it and starting a new communication
    // with both people.
    const bool escalation = canMerge && !canTransfer && !dragged && !target->isGroup() && target->call()
                            && target->canEscalate() && target->offersEscalation()
                            && CommunicationSession::escalationEnabled();
    QString title;
    QString text;
    if (canMerge && canTransfer) {
        title = tr("Transfer or Merge");
        text = tr("Transfer %1 to %2, or merge the two into one communication?").arg(draggedName, targetName);
    } else if (canMerge && escalation) {
        title = tr("Merge");
        text = tr("Invite %1 into this call, or start a new communication with both of you?").arg(draggedName);
    } else if (canMerge) {
        title = chatOnly ? tr("Add to Conversation") : tr("Merge");
        const QString consequence = chatOnly ? tr("A group chat starts with all of you.")
                                             : tr("A conference call starts with all of you.");
        text = target->isGroup() ? tr("Add %1 to the group? %2")
                                       .arg(draggedName,
                                            chatOnly ? tr("They join the group chat.") : tr("They join the group call."))
                                 : tr("Start one communication with everyone? %1").arg(consequence);
    } else {
        title = tr("Transfer");
        text = tr("Transfer %1 to %2?").arg(draggedName, targetName);
    }

    QList<Call *> calls{target->call()};
    if (dragged)
        calls.append(dragged->call());
    MessageBoxDialog *box = openDropBox(title, text, calls);
    if (!box)
        return;
    // The box may be answered after this handler is gone, so the choices hold a guarded pointer
    // and do nothing once it is null.
    QPointer<CommsDragDropHandler> self(this);
    if (canTransfer) {
        addChoice(box, tr("Transfer"), [self, pair] {
            if (self)
                self->transferBetweenCommunications(pair);
        });
    }
    if (canMerge) {
        // The people to add wait with the question; they go with its answer.
        auto *watcher = new CreationResultWatcher(this);
        // The watcher goes with the box or with this handler, whichever is destroyed first, which
        // is why the choice below reaches it through a guarded pointer.
        watcher->setTarget(target);
        watcher->setText(pair);
        CHECKED_CONNECT(box, &QObject::destroyed, watcher, &QObject::deleteLater);
        const QPointer<CreationResultWatcher> guardedWatcher(watcher);
        const auto inviteIntoTarget = [guardedWatcher] {
            if (guardedWatcher)
                guardedWatcher->apply();
        };
        if (escalation) {
            addChoice(box, tr("Invite"), inviteIntoTarget);
            addChoice(box, tr("New Communication"), [self, pair] {
                if (self)
                    self->startCommunicationWithContacts(pair);
            });
        } else {
            CoreSessionControl *service = sessionService();
            // One direction suffices: either session can merge while the service accepts the
            // other. Without a dragged session or a service, the same button invites the people
            // into the target instead.
            const bool mergeable = dragged && service
                                   && ((target->canMerge() && service->acceptsSession(dragged))
                                       || (dragged->canMerge() && service->acceptsSession(target)));
            const QString label = chatOnly ? tr("New Communication") : tr("Merge");
            if (mergeable) {
                addChoice(box, label, [self, pair] {
                    if (self)
                        self->mergeCommunications(pair);
                });
            } else {
                addChoice(box, label, inviteIntoTarget);
            }
        }
    }
    focusCancel(box);
}

void CommsDragDropHandler::transferBetweenCommunications(const QString &keys)
{
    const QStringList valid = validatedKeys(keys);
    if (valid.size() < 2)
        return;
    CommunicationSession *receiving = sessionForKey(valid.at(0));
    CommunicationSession *transferred = sessionForKey(valid.at(1));
    // Either session may have ended while the question was open. Checking both before touching
    // either avoids leaving one with a partner that is not there.
    if (!receiving || !transferred) {
        LOG(2) << "A session of the transfer has ended: nothing is transferred";
        return;
    }
    // Both sessions learn their partner before transfer() runs on the transferred one; the flag is
    // true on that side and false on the receiving one.
    receiving->setTransferPartner(transferred, false);
    transferred->setTransferPartner(receiving, true);
    transferred->transfer(QString());
}

void CommsDragDropHandler::mergeCommunications(const QString &keys)
{
    const QStringList valid = validatedKeys(keys);
    // Each session is asked right before its own merge, so the answer of the second already
    // reflects what merging the first changed. Keys whose session has ended are passed over.
    for (const QString &key : valid) {
        CommunicationSession *session = sessionForKey(key);
        if (session && session->canMerge())
            session->merge();
    }
}

// Keys without a contact are left out, and the communication starts with the remaining people.
void CommsDragDropHandler::startCommunicationWithContacts(const QString &keys)
{
    QList<Contact *> contacts;
    for (const QString &key : validatedKeys(keys)) {
        if (Contact *contact = contactForKey(key))
            contacts.append(contact);
    }
    CoreSessionControl *service = sessionService();
    if (!service) {
        LOG(4) << "No session service: no new communication starts";
        return;
    }
    service->createCommunication(contacts, 1, QString(), QString(), QString(), 0, 0);
}
