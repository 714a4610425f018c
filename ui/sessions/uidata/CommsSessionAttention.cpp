// What a session's UI data does for the core when the user closes the
// session's chat, when the window shows content the core holds for it, and
// when a page asks whether the call's other side is known.

#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreKnownAddresses.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactLink.h"
#include "commscore/session/CoreLinkedObjects.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreShareHolder.h"
#include "commscore/session/calls/Call.h"
#include "platform/Log.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

void CommsSessionUiData::requestClose()
{
    CommunicationSession *session = m_session.data();
    if (!session)
        return;
    // A one-to-one conversation ends its chat; a group or a standing room
    // is left through the tab's own close, which may ask first.
    if (!session->isGroup() && !session->isAttachmentKind()) {
        if (ChatConversation *chat = session->chat())
            chat->close();
        return;
    }
    emit closeRequested();
}

bool CommsSessionUiData::notifyShownSession()
{
    if (!m_session || !m_uiShown)
        return false;
    return m_session->notifyShown();
}

void CommsSessionUiData::onShareHolderChanged()
{
    bindShare();
    notifyShownSession();
}

bool CommsSessionUiData::callHasKnownRemote() const
{
    const CommunicationSession *session = m_session.data();
    const Call *call = session ? session->call() : nullptr;
    if (!call)
        return false;
    const QString remote = call->identity();
    if (remote.isEmpty())
        return false;
    LOG(0) << "The call's other side has an address of" << remote.size() << "characters";
    const CoreKnownAddresses *known = m_coreContext ? m_coreContext->knownAddresses() : nullptr;
    if (!known)
        return false;
    const bool answer = known->isContactAddress(remote) || known->isServiceAddress(remote);
    LOG(1) << "The call's other side is" << (answer ? "known" : "unknown");
    return answer;
}

void CommsSessionUiData::updateLinkedObjectRegistration(bool active)
{
    CommunicationSession *session = m_session.data();
    Contact *contact = session ? session->contact() : nullptr;
    CoreLinkedObjects *linked = m_coreContext ? m_coreContext->linkedObjects() : nullptr;
    if (!contact || !linked) {
        LOG(4) << "No contact or no register to link the session's contact in";
        return;
    }
    const CoreContactLink *link = contact->link();
    if (link && link->closedState() == 0) {
        if (!active) {
            linked->remove(contact);
            return;
        }
        linked->add(contact);
    }
    // A closed tie that is ready with nothing pending still links the
    // party of a one-to-one conversation.
    if (active && link && link->isReady() && link->pendingRequests().isEmpty() && !session->isGroup())
        linked->add(contact);
}
