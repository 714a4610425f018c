/*
 * Offers and carries out the transfer of one dragged call to a contact. checkDropAllowed and
 * handleDrop both find the call through draggedSession; handleDrop then asks the user in a box,
 * and the confirmed choice runs transferToBlfContact. Between question and answer only a text of
 * keys travels, no pointers, so contact and call are looked up again and a call that ended
 * meanwhile is noticed.
 */
#include "ui/mainwindow/selection/BlfDragDropHandler.h"

#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/session/CommunicationSession.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"

BlfDragDropHandler::BlfDragDropHandler(CoreAccount *coreContext, bool transferEnabled,
                                       CommsSessionUiHelper *sessionTitles, QObject *parent)
    : DragDropHandlerBase(coreContext, transferEnabled, sessionTitles, parent)
{
}

BlfDragDropHandler::~BlfDragDropHandler() = default;

QString BlfDragDropHandler::transferNumber(const Contact *contact)
{
    if (!contact)
        return QString();
    const QString number = contact->value(ContactProperties::TransferNumber).toString();
    return number.isEmpty() ? contact->callAddress() : number;
}

CommunicationSession *BlfDragDropHandler::draggedSession(const QString &text) const
{
    // "42" gives one key and its session, while "42,43" gives two keys and so null, even if both
    // calls are running.
    const QStringList keys = validatedKeys(text);
    return keys.size() == 1 ? sessionForKey(keys.first()) : nullptr;
}

bool BlfDragDropHandler::checkDropAllowed(QObject *contact, const QString &text)
{
    if (text.contains(QLatin1Char(',')) || !transferEnabled())
        return false;
    if (transferNumber(qobject_cast<Contact *>(contact)).isEmpty())
        return false;
    return hasConnectedOrHeldCall(draggedSession(text));
}

void BlfDragDropHandler::handleDrop(QObject *contact, const QString &text)
{
    auto *target = qobject_cast<Contact *>(contact);
    CommunicationSession *dragged = draggedSession(text);
    if (!target || !hasConnectedOrHeldCall(dragged)) {
        LOG(2) << "A busy-lamp-field drop without a contact or a connected call does nothing";
        return;
    }
    const QString draggedName = dragged->isConference()
                                    ? sessionTitle(dragged)
                                    : (dragged->contact() ? dragged->contact()->displayName() : QString());
    const QString targetName = target->displayName();
    // A call that is no conference and has no contact has no name; the question is not asked with
    // a blank in it.
    if (draggedName.isEmpty() || targetName.isEmpty())
        return;
    MessageBoxDialog *box =
        openDropBox(tr("Transfer"), tr("Transfer %1 to %2?").arg(draggedName, targetName), {dragged->call()});
    if (!box)
        return;
    // For target key 17 and dragged key 42 the mapping is "17,42". first() has an element because
    // the session above was found through exactly one key of this text.
    const QString mapping =
        QString::number(target->contactKey()) + QLatin1Char(',') + validatedKeys(text).first();
    // Should the handler be gone when the choice is made, the guarded pointer is null and nothing
    // runs.
    QPointer<BlfDragDropHandler> self(this);
    addChoice(box, tr("Transfer"), [self, mapping] {
        if (self)
            self->transferToBlfContact(mapping);
    });
    focusCancel(box);
}

void BlfDragDropHandler::transferToBlfContact(const QString &mapping)
{
    const QStringList parts = validatedKeys(mapping);
    if (parts.size() < 2)
        return;
    CommunicationSession *session = sessionForKey(parts.at(1));
    if (!session) {
        LOG(2) << "The transferred call has ended: nothing is transferred";
        return;
    }
    // The number is read at confirmation, so a change made while the box was open counts.
    const QString number = transferNumber(contactForKey(parts.at(0)));
    if (!number.isEmpty())
        session->transfer(number);
}
