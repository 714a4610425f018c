// The session page's commands on the session's chat and participants, its
// attachments and their folders, a room's approval request and the
// session's notice box.

#include "ui/sessions/uidata/CommsSessionUiData.h"

#include "commscore/CommsCore.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreAttachmentService.h"
#include "commscore/chat/FileTransfer.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactService.h"
#include "commscore/services/CoreService.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/calls/Call.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/sessions/manager/CommsWindowHost.h"

#include <QDir>
#include <QUrl>

namespace {

// The contact value that holds a contact's service e-mail address.
constexpr int serviceEmailValue = 79;

} // namespace

// Both texts go to the chat as they come. A missing session or chat, and a refusal by the chat,
// end in the log alone, so the caller learns of neither.
void CommsSessionUiData::addParticipant(const QString &target, const QString &second)
{
    ChatConversation *chat = m_session ? m_session->chat() : nullptr;
    if (!chat) {
        LOG(4) << "The session has no chat to add a participant to";
        return;
    }
    LOG(2) << "A participant named by" << target.size() << "characters joins the session's chat";
    if (!chat->addParticipant(target, second))
        LOG(3) << "The chat took no participant";
}

// The session takes participants by contact key here, not by address: a new contact is made, the
// address is stored in it as the service e-mail value, and its key goes to the session as decimal
// text. The value is set before the key is handed over, so the contact is complete when the
// session gets it.
void CommsSessionUiData::addParticipantByConferaEmail(const QString &address)
{
    CommunicationSession *session = m_session.data();
    CoreService *service = m_coreContext ? m_coreContext->coreService() : nullptr;
    CoreContactService *contacts = service ? service->contacts() : nullptr;
    if (!session || !contacts) {
        LOG(4) << "No session or contact service to add a participant by e-mail to";
        return;
    }
    Contact *contact = contacts->newContact(CoreContactService::NewContactId);
    contact->setValue(serviceEmailValue, address);
    LOG(2) << "Session" << session->sessionId() << "adds a participant by an e-mail address of" << address.size()
           << "characters";
    session->addParticipants(QString::number(contact->contactKey()), QString());
}

// The cast gives null both for no object and for an object of another type, so either one ends at
// the warning.
void CommsSessionUiData::showAttachmentPreviewClicked(QObject *transfer)
{
    auto *fileTransfer = qobject_cast<FileTransfer *>(transfer);
    if (!fileTransfer) {
        LOG(4) << "No file transfer to preview";
        return;
    }
    if (CoreAttachmentService *attachments = CoreAttachmentService::of(m_coreContext.data()))
        attachments->openPreview(fileTransfer, m_session.data());
}

void CommsSessionUiData::handleChangeRoomApprovalState(bool approved)
{
    LOG(1) << "The room's approval request is answered" << (approved ? "yes" : "no");
    emit roomApprovalRequested(m_uiShowMode, approved);
}

// Also the slot for the participant source's listChanged, which setParticipantsSection connects.
// For a group the refresh flips the status, so the page is told even when the list itself reads
// the same.
void CommsSessionUiData::dropped()
{
    LOG_SCOPE();
    CommunicationSession *session = m_session.data();
    if (!session || !session->isGroup())
        return;
    LOG(1) << "Contacts dropped on group session" << session->sessionId() << ": the hub's data are rebuilt";
    ++m_droppedRefreshes;
    refreshContextualData(false);
}

QString CommsSessionUiData::getAttachmentDownloadFolder() const
{
    return QDir::fromNativeSeparators(CoreAttachmentService::downloadFolder());
}

QString CommsSessionUiData::getAttachmentSentFolder() const
{
    return QDir::fromNativeSeparators(CoreAttachmentService::sentFolder());
}

// The client data directory wins; the general data directory stands in when the first is empty.
QUrl CommsSessionUiData::localFolderUrl() const
{
    const QString client = CommsCore::clientDataDirectory();
    return QUrl::fromLocalFile(client.isEmpty() ? CommsCore::dataDirectory() : client);
}

// Makes the box and keeps it, but leaves the call of showDeferred to runNoticeBox. While an
// earlier box is still held nothing is made and the answer is false.
bool CommsSessionUiData::showNoticeBox(const QString &title, const QString &text)
{
    if (m_noticeBox)
        return false;
    const bool onTop = m_uiController && m_uiController->isAnyCommunicationsWindowOnTop();
    auto *box = new MessageBoxDialog(nullptr, title, text, false, QDialogButtonBox::Ok, onTop, false, false, true);
    box->setModality(true, Qt::WindowModal);
    m_noticeBox = box;
    return true;
}

MessageBoxDialog *CommsSessionUiData::noticeBox() const
{
    return m_noticeBox.data();
}

bool CommsSessionUiData::noticeKindHasText(int kind)
{
    return kind == 1 || kind == 4 || kind == 15;
}

// The session is left and its call hung up before showDeferred is called on the box. A missing box
// is logged but does not keep the session from being left.
void CommsSessionUiData::runNoticeBox(int kind)
{
    if (!noticeKindHasText(kind)) {
        // A notice without a text would leave the session behind an empty
        // box: nothing happens.
        LOG(2) << "A session notice of kind" << kind << "has no text: ignored";
        return;
    }
    if (!m_noticeBox)
        LOG(4) << "No notice box to show";
    if (CommunicationSession *session = m_session.data()) {
        session->leaveActivePart();
        if (Call *call = session->call())
            call->hangUp();
    }
    // The box is looked up afresh after the leave and the hang-up, not carried over from the check
    // above.
    if (MessageBoxDialog *box = m_noticeBox.data())
        box->showDeferred();
}
