/*
 * Turns the requests of one account and the events of its sessions into dialogs, message boxes,
 * notification windows and an alert sound, and carries the user's answers back. setCoreObject must
 * run first: it binds the account whose request signals open the dialogs here, and the answers
 * return through the controller's own signals or through direct links to the request object.
 * Session calls take a CommsSessionUiData, read its core session and leave quietly when there is
 * none. Open dialogs and guest questions are held in guarded pointers, so that repeats are
 * recognised and the destructor can take down what is still open. Quiet modes read from the
 * account's configuration decide whether a window or a sound comes at all.
 */
#include "ui/sessions/notifications/CommsNotificationController.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreReadiness.h"
#include "commscore/account/CoreUserRequests.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChatMemberList.h"
#include "commscore/chat/CoreChats.h"
#include "commscore/chat/ParticipantKeySource.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CorePickFilter.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/services/CoreServiceRef.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSessionRecord.h"
#include "commscore/session/CoreAttentionState.h"
#include "commscore/session/CoreRequestItem.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "models/chat/ChatMessageModel.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/ContactPickDialog.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/dialogs/SmallListDialog.h"
#include "ui/framework/dialogs/ResultDialog.h"
#include "ui/sessions/manager/CommsWindowHost.h"
#include "ui/sessions/notifications/CommsNotification.h"
#include "ui/sessions/notifications/NotificationWindowTracker.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CoreResourceHandle.h"

#include <QPushButton>

namespace {

// The texts of client configurations 6 and 7 that silence notifications
// and alerts: the user presents, or does not want to be disturbed.
const char quietModeText[] = "dnd";
const char presentingModeText[] = "presenting";

// Whether the account's configuration holds one of the quiet mode texts
// under that id.
bool isQuietMode(const CoreAccount *context, int configurationId)
{
    // Without an account or a configuration the mode counts as not quiet, so notifications and
    // sounds go ahead by default.
    const CoreConfiguration *configuration = context ? context->configuration() : nullptr;
    if (!configuration)
        return false;
    // The comparison is exact and case-sensitive: "dnd" silences, while "DND" or an empty text
    // does not.
    const QString mode = configuration->stringValue(configurationId);
    return mode == QLatin1String(quietModeText) || mode == QLatin1String(presentingModeText);
}

} // namespace

CommsNotificationController::CommsNotificationController(NotificationWindowTracker *tracker, QObject *parent)
    : QObject(parent)
    , m_tracker(tracker)
{
    // Registers the form type that contactsPicked carries, because a queued connection can only
    // copy arguments of a type known to the meta-object system.
    qRegisterMetaType<CoreFormRecord>();
}

CommsNotificationController::~CommsNotificationController()
{
    // The requests belong to the account that signs out with the controller:
    // their open dialogs go as well, answering nothing.
    QList<QPointer<QObject>> dialogs = m_pickDialogs.values();
    // Pick dialogs, request dialogs and guest boxes are gathered into one list first, so the
    // clean-up below treats them alike and does not touch the containers while it runs. Plain
    // notices are not in it: they close through the controller's destroyed signal, see
    // openNoticeClosingWithController.
    dialogs += m_requestDialogs;
    for (const GuestQuestion &question : qAsConst(m_guestQuestions))
        dialogs.append(question.box.data());
    for (const QPointer<QObject> &dialog : qAsConst(dialogs)) {
        // Entries whose dialog the user has closed and that is deleted by now read null.
        if (!dialog)
            continue;
        // Cutting the dialog's signals first keeps its later destruction from calling back into
        // this controller, for instance into forgetContactPickDialog. deleteLater then leaves the
        // deletion to the event loop, which matters if a dialog is still in the middle of its own
        // event.
        dialog->disconnect();
        dialog->deleteLater();
    }
    m_coreHandle.release();
}

// Binds the controller to an account, moves it to another one, or unbinds it when coreContext is
// null. The alert sound, the handle and the window host are renewed on each call, even for the
// same account; only the signal links depend on whether the account changed.
void CommsNotificationController::setCoreObject(const CoreHandle &coreHandle, CoreAccount *coreContext,
                                                CommsWindowHost *uiController)
{
    // The sound belongs to one account, so the old one goes before its successor is made. This
    // happens ahead of the early returns below, so playAlertSound has a sound for the current
    // account after each call.
    delete m_alertSound;
    m_alertSound = new CoreResourceHandleAlert(coreContext, this);

    if (coreHandle.object() != m_coreHandle.object())
        m_coreHandle = coreHandle;

    CoreAccount *previous = m_coreContext;
    // Moving from account A to B must undo both directions: A's requests would otherwise still
    // open dialogs here, and an answer meant for B would also reach A. It also keeps a later
    // return to A from doubling the links.
    if (previous && previous != coreContext) {
        disconnect(previous->userRequests(), nullptr, this, nullptr);
        disconnect(previous->chatMemberList(), nullptr, this, nullptr);
        disconnect(this, nullptr, previous->userRequests(), nullptr);
    }
    // Has to be worked out before m_coreContext is overwritten. Binding A twice would otherwise
    // connect its signals twice, and one request would then be shown two times.
    const bool alreadyBound = previous && previous == coreContext;
    m_coreContext = coreContext;
    m_uiController = uiController;

    // The previous account, if there was one, is already unlinked at this point, so a null account
    // leaves the controller idle but usable for a later call.
    if (!coreContext) {
        LOG(4) << "No account: the account's requests to the user are not shown";
        return;
    }
    if (alreadyBound) {
        LOG(2) << "The notification controller is bound to this account already";
        return;
    }
    connectUserRequests();
    CHECKED_CONNECT(coreContext->chatMemberList(), &CoreChatMemberList::membersListed, this,
                    &CommsNotificationController::showMemberList);
}

// Makes the links to the current account's request object in both directions. setCoreObject calls
// it once per newly bound account; the connections are not unique, so a second call for the same
// account would double each of them.
void CommsNotificationController::connectUserRequests()
{
    CoreUserRequests *requests = m_coreContext ? m_coreContext->userRequests() : nullptr;
    if (!requests) {
        LOG(4) << "The account has no user-request object: its requests are not shown";
        return;
    }
    // Answers leave through the controller's own signals, so the dialogs that feed them need not
    // know the request object. A result dialog's declined signal, for example, triggers
    // resultDialogReplied, which arrives at declineResult.
    CHECKED_CONNECT(this, &CommsNotificationController::resultDialogReplied, requests,
                    &CoreUserRequests::declineResult);
    CHECKED_CONNECT(this, &CommsNotificationController::resultDialogAnswered, requests,
                    &CoreUserRequests::answerResult);
    CHECKED_CONNECT(this, &CommsNotificationController::contactsPicked, requests,
                    &CoreUserRequests::answerContactPick);

    CHECKED_CONNECT(requests, &CoreUserRequests::contactPickRequested, this,
                    &CommsNotificationController::showContactPickDialog);
    CHECKED_CONNECT(requests, &CoreUserRequests::pickDataArrived, this,
                    &CommsNotificationController::fillContactPickDialog);
    CHECKED_CONNECT(requests, &CoreUserRequests::firstNoticeRaised, this,
                    &CommsNotificationController::showRequestNoticeA);
    CHECKED_CONNECT(requests, &CoreUserRequests::secondNoticeRaised, this,
                    &CommsNotificationController::showRequestNoticeB);
    CHECKED_CONNECT(requests, &CoreUserRequests::roomInvitationReceived, this,
                    &CommsNotificationController::showRoomNotification);
    // The short-list step and the result come from the account's request
    // object as well; a chat part's results join them with its chat model.
    CHECKED_CONNECT(requests, &CoreUserRequests::smallListRequested, this,
                    &CommsNotificationController::showSmallListDialog);
    CHECKED_CONNECT(requests, &CoreUserRequests::resultRequested, this,
                    &CommsNotificationController::showResult);
}

// Gives the session's chat a message model and hands it to uiData. Returns true when a model for
// this conversation is in place, whether new or already there, and false when there is no session
// or no chat.
bool CommsNotificationController::attachChatMessageModel(CommsSessionUiData *uiData)
{
    CommunicationSession *session = uiData ? uiData->session() : nullptr;
    if (!session) {
        LOG(4) << "No core session: no chat message model is attached";
        return false;
    }
    ChatConversation *chat = session->chat();
    if (!chat) {
        LOG(4) << "Session" << session->sessionId() << "has no chat: no chat message model is attached";
        return false;
    }
    // A store that already shows this conversation is kept, so repeated calls neither load the
    // messages again nor connect the chat's signals a second time. A store for a different
    // conversation falls through and gets a successor.
    if (ChatMessageModel *current = uiData->chatMessageStore()) {
        if (current->conversation() == chat)
            return true;
    }
    // Before binding (a window host of its own) the session's account serves.
    CoreAccount *account = m_coreContext ? m_coreContext.data() : uiData->coreContext();
    // An urgent chat is not looked up in the conversation store, but its
    // files must still show: its own transfer list serves then.
    CoreChats *store = account ? account->chats() : nullptr;
    // The lookup yields null in three cases: no account or store, a chat with priority, or a
    // conversation the store has no entry for. The fallback below covers all three with the chat's
    // own transfers.
    CoreFileTransferList *entry =
        store && !session->chatNotificationPriority() ? store->conversationEntry(chat->conversationId()) : nullptr;
    if (!entry)
        entry = chat->transfers();
    // The name source stays null unless sessions name their participants.
    ParticipantKeySource *nameSource =
        ParticipantKeySource::sessionNamesParticipants() ? ParticipantKeySource::ofSession(session) : nullptr;
    auto *model = new ChatMessageModel(chat->chatModel(), entry, nameSource,
                                       account ? account->contextHandle() : nullptr, uiData);
    // The order matters: the conversation is set and its signals are connected before recent
    // messages are loaded, and uiData receives the model only after that.
    model->setConversation(chat);
    model->connectChatSignals(chat);
    model->loadRecentMessages();
    uiData->refreshMessageModels(model);

    // The typing participants reach the model through its conversation.
    CHECKED_CONNECT(chat, &ChatConversation::attachmentsRefused, model, &ChatMessageModel::addInfoMessageA);
    // With the model as context: a model that is replaced takes its links
    // along, so a chat shown again never answers twice.
    const QPointer<CommsNotificationController> self(this);
    // The model is the context of this link, so the link can outlive the controller. The guarded
    // pointer makes a late result do nothing instead of reaching a deleted object.
    CHECKED_CONNECT(chat, &ChatConversation::resultReported, model, [self](const QString &text, int code) {
        if (self)
            self->showResult(text, code);
    });
    CHECKED_CONNECT(chat, &ChatConversation::noticeRaised, model, [self] {
        if (self)
            self->showChatNotice();
    });
    LOG(2) << "The chat message model of session" << session->sessionId() << "is attached";
    return true;
}

// Links the session's record to the closing of its notification windows. Returns false without a
// session or a record, in which case nothing is connected.
bool CommsNotificationController::prepareNotification(CommsSessionUiData *uiData)
{
    CommunicationSession *session = uiData ? uiData->session() : nullptr;
    if (!session) {
        LOG(4) << "No core session: its notifications are not bound";
        return false;
    }
    CoreSessionRecord *record = session->record();
    if (!record) {
        LOG(4) << "Session" << session->sessionId() << "has no record: its notifications are not bound";
        return false;
    }
    // The unique connection lets a session be prepared more than once: one close request still
    // runs the slot once.
    CHECKED_CONNECT(record, &CoreSessionRecord::closeRequested, this,
                    &CommsNotificationController::onRecordCloseRequested, Qt::UniqueConnection);
    LOG(1) << "The record of session" << session->sessionId() << "is bound to its notifications";
    return true;
}

// Works only as a slot, because it finds the record through sender(); called directly it would see
// null and just log. From the record it goes to the parent session, and then has the tracker close
// that session's windows.
void CommsNotificationController::onRecordCloseRequested()
{
    auto *record = qobject_cast<CoreSessionRecord *>(sender());
    // The session owns its record; a record handed to another session
    // no longer speaks for this one.
    auto *session = record ? qobject_cast<CommunicationSession *>(record->parent()) : nullptr;
    // Both directions must agree: the record's parent is the session, and the session still names
    // this record as its own. A record that was replaced but kept its parent fails the second test
    // and closes nothing.
    if (!session || session->record() != record) {
        LOG(3) << "A record without its session asks to close a user interface";
        return;
    }
    const int closed = m_tracker ? m_tracker->closeWindowsOf(session) : 0;
    LOG(1) << "Session" << session->sessionId() << "closes:" << closed << "notification windows close with it";
}

ContactPickDialog *CommsNotificationController::contactPickDialog(const QString &key) const
{
    // Gives null for an unknown key as well as for a dialog that was destroyed but is still
    // listed, so callers need only one test.
    return qobject_cast<ContactPickDialog *>(m_pickDialogs.value(key).data());
}

bool CommsNotificationController::boxesOnTop() const
{
    // Passed to the message boxes and result dialogs as their on-top setting. Without a window
    // host the answer is false.
    CommsWindowHost *uiController = m_uiController;
    return uiController && uiController->isAnyCommunicationsWindowOnTop();
}

// Opens the dialog for a contact pick request, at most one per key. The checks run in a fixed
// order: refused by the account's filter, already open, withdrawn. Only a request that passes all
// three gets a new dialog. The item may be null.
void CommsNotificationController::showContactPickDialog(const QString &key, const CoreFormRecord &form,
                                                        CoreRequestItem *item)
{
    CoreAccount *context = m_coreContext;
    // Request keys are the core's own identifiers, not personal data.
    if (context && !context->pickFilter()->accepts(key)) {
        LOG(2) << "Contact pick request" << key << "is refused by the account";
        openTimedMessageBox(tr("Contact Selection"),
                            tr("This request cannot be answered from this application."),
                            boxesOnTop(), 0, QDialogButtonBox::Ok, false, true);
        // The refusal is passed on to the item as well, so that a final request does not stay
        // unanswered after the message box.
        if (item)
            item->reject();
        return;
    }
    // A repeated request brings the existing dialog forward. A second one under the same key would
    // replace the first in m_pickDialogs, and arriving pick data would then miss the first.
    if (ContactPickDialog *open = contactPickDialog(key)) {
        LOG(1) << "Contact pick request" << key << "has its dialog open already";
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    CoreUserRequests *requests = context ? context->userRequests() : nullptr;
    // Tested after the open-dialog check, so a dialog that is already on screen is only raised,
    // whatever state the key has. State 1 is the one that stops a new dialog.
    if (requests && requests->keyState(key) == 1) {
        LOG(2) << "Contact pick request" << key << "was withdrawn by the account";
        return;
    }

    // A null item counts as not final. The distinction decides below who hears of a cancel and
    // whether contacts can be removed through the request object.
    const bool isFinal = item && item->kind() == CoreRequestItem::FinalKind;
    // The limit is 0 when there is no account or no configuration to read it from.
    const int limit = context && context->configuration()
        ? context->configuration()->intValue(PickLimitConfiguration)
        : 0;
    const CoreServiceRef lookup = context ? context->coreServiceRef() : CoreServiceRef();
    auto *dialog = new ContactPickDialog(key, form, isFinal, limit, lookup);

    if (context)
        CHECKED_CONNECT(context->readiness(), &CoreReadiness::readinessChanged, dialog,
                        &ContactPickDialog::onReadinessChanged);
    else
        LOG(4) << "No account: the pick dialog does not follow the account's readiness";
    CHECKED_CONNECT(dialog, &ContactPickDialog::formAccepted, this,
                    &CommsNotificationController::relayContactPickResult);
    CHECKED_CONNECT(dialog, &QObject::destroyed, this, &CommsNotificationController::forgetContactPickDialog);
    // A final request has its own item, so cancelling rejects that item. Otherwise the request
    // object is told that the dialog is open and receives the removals; cancelling such a dialog
    // is not linked to anything here.
    if (isFinal) {
        CHECKED_CONNECT(dialog, &ContactPickDialog::formCancelled, item, &CoreRequestItem::reject);
    } else if (requests) {
        requests->contactPickOpened(key);
        CHECKED_CONNECT(dialog, &ContactPickDialog::removeContactsRequested, requests,
                        &CoreUserRequests::removeFromContactPick);
    } else {
        LOG(4) << "No user-request object: removed contacts reach no one";
    }

    // From here on fillContactPickDialog and repeated requests find the dialog by its key. The
    // entry leaves the table through the destroyed link made above.
    m_pickDialogs.insert(key, dialog);
    dialog->show();
}

void CommsNotificationController::fillContactPickDialog(const QString &key, const QStringList &contactIds)
{
    ContactPickDialog *dialog = contactPickDialog(key);
    if (!dialog) {
        LOG(3) << "Pick data for request" << key << "that has no open dialog";
        return;
    }
    dialog->fillContacts(contactIds);
}

// Sweeps the whole table rather than looking up one key, because destroyed delivers only the
// object. Entries that already read null go in the same pass, and erase returns the next position,
// so the loop advances only when it keeps an entry.
void CommsNotificationController::forgetContactPickDialog(QObject *object)
{
    // A dialog being destroyed may already read null.
    for (auto it = m_pickDialogs.begin(); it != m_pickDialogs.end();) {
        if (it.value().isNull() || it.value().data() == object)
            it = m_pickDialogs.erase(it);
        else
            ++it;
    }
}

void CommsNotificationController::relayContactPickResult(const QString &key, const CoreFormRecord &form,
                                                         bool isFinal)
{
    // The answer goes out before the finish signal, so a receiver of contactPickFinished that is
    // connected directly runs after the account got the form.
    emit contactsPicked(key, form);
    if (isFinal)
        emit contactPickFinished();
}

// Either asks the user to choose an entry or, if the setting turns asking off, answers at once
// with the text it was given. Both ways end in answerSmallList of the request object.
void CommsNotificationController::showSmallListDialog(const QString &text, const QString &data)
{
    CoreAccount *context = m_coreContext;
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, context);
    // The default is true: an account that never stored this setting is asked.
    const bool ask = scope.read(scope.makeKey(AskBeforeStepSetting), true).toBool();
    CoreUserRequests *requests = context ? context->userRequests() : nullptr;
    if (!ask) {
        LOG(1) << "The step goes ahead without asking";
        if (requests)
            requests->answerSmallList(text);
        else
            LOG(4) << "No user-request object to answer the step";
        return;
    }
    if (!requests) {
        // A question whose answer would reach no one is not asked.
        LOG(4) << "No user-request object: the step is not confirmed";
        return;
    }
    auto *dialog = new SmallListDialog(text, data, context);
    CHECKED_CONNECT(dialog, &SmallListDialog::entryChosen, requests, &CoreUserRequests::answerSmallList);
    // Listed so that the destructor can remove the dialog if it is still open when the controller
    // goes.
    m_requestDialogs.append(dialog);
    dialog->show();
}

// Receives results from the account's request object and from chats attached in
// attachChatMessageModel. Codes 1 and 2 need input and open a dialog, 3 and 4 only inform, and
// other codes are just logged. Code 0, for instance, ends in the default branch without a window.
void CommsNotificationController::showResult(const QString &text, int code)
{
    switch (code) {
    case 1:
    case 2: {
        auto *dialog = new ResultDialog(text, code, boxesOnTop());
        // Signal to signal: the answer passes through the controller and on to the request object
        // linked in connectUserRequests. This holds for chat results too, since they use the same
        // dialog.
        CHECKED_CONNECT(dialog, &ResultDialog::declined, this, &CommsNotificationController::resultDialogReplied);
        CHECKED_CONNECT(dialog, &ResultDialog::submitted, this, &CommsNotificationController::resultDialogAnswered);
        m_requestDialogs.append(dialog);
        dialog->show();
        break;
    }
    case 3:
        openMessageBox(tr("Password Not Accepted"),
                       tr("The password was refused too many times. Try again later."), boxesOnTop(),
                       QDialogButtonBox::Ok);
        break;
    case 4:
        openMessageBox(tr("Password Check Failed"),
                       tr("The server could not check the password. Try again later."), boxesOnTop(),
                       QDialogButtonBox::Ok);
        break;
    default:
        LOG(1) << "Result" << code << "needs nothing from the user";
        break;
    }
}

// Opens an OK box that goes away with the controller. These boxes are not in the dialog lists, so
// the destroyed link is what closes them. Returns null if no box could be made.
MessageBoxDialog *CommsNotificationController::openNoticeClosingWithController(const QString &title,
                                                                               const QString &text)
{
    MessageBoxDialog *box = openMessageBox(title, text, boxesOnTop(), QDialogButtonBox::Ok);
    if (box)
        CHECKED_CONNECT(this, &QObject::destroyed, box, &MessageBoxDialog::closeBox);
    return box;
}

void CommsNotificationController::showRequestNoticeA()
{
    openNoticeClosingWithController(tr("Request Not Completed"),
                                    tr("The request could not be completed. Try again later."));
}

void CommsNotificationController::showRequestNoticeB()
{
    openNoticeClosingWithController(tr("Request Withdrawn"),
                                    tr("The request was withdrawn and needs nothing more from you."));
}

void CommsNotificationController::showRegistryListNotice(const QStringList &texts)
{
    // The texts name people and sessions: the count only goes to the log.
    LOG(2) << "Session list notice with" << texts.size() << "entries";
    openNoticeClosingWithController(tr("Sessions Ended"),
                                    tr("These sessions could not be continued:\n%1")
                                        .arg(texts.join(QLatin1Char('\n'))));
}

void CommsNotificationController::showMemberList(const QStringList &names)
{
    // Names are personal data: their count only goes to the log.
    LOG(2) << "Member list with" << names.size() << "names";
    openMessageBox(tr("Members"), tr("The members of this space:\n%1").arg(names.join(QLatin1Char('\n'))),
                   boxesOnTop(), QDialogButtonBox::Ok);
}

// Reacts to one kind only, the home view, by passing it on as a signal. The other kinds leave a
// log line.
void CommsNotificationController::onSessionManagerNotification(int kind)
{
    if (kind == CoreSessionControl::HomeViewNotification) {
        emit showHomeViewRequested();
        return;
    }
    LOG(2) << "The session manager's notification of kind" << kind << "asks for nothing here";
}

void CommsNotificationController::showChatNotice()
{
    openMessageBox(tr("Chat"), tr("The message could not be delivered to everyone in the chat."),
                   boxesOnTop(), QDialogButtonBox::Ok);
}

// Shows an invitation window for a contact and links its acceptance to the account. In a quiet
// mode no window opens and the invitation is not kept for later.
void CommsNotificationController::showRoomNotification(QObject *roomContact)
{
    if (notificationsSuppressed()) {
        playAlertSound();
        return;
    }
    // The tracker keys room invitations by the contact's core key.
    auto *contact = qobject_cast<Contact *>(roomContact);
    CoreKey key;
    // An object that is not a Contact gives a key with both parts 0, while the window still
    // receives the original object.
    key.handle = contact ? quintptr(contact) : 0;
    key.number = contact ? contact->contactKey() : 0;
    // The tracker answers null when a window for this key is open already. Sound and acceptance
    // link therefore come once per window, and a repeated invitation stays silent.
    CommsNotification *window = m_tracker ? m_tracker->showWindowForKey(key, roomContact) : nullptr;
    if (!window) {
        LOG(1) << "The room invitation of contact" << key.number << "shows already";
        return;
    }
    playAlertSound();
    CoreUserRequests *requests = m_coreContext ? m_coreContext->userRequests() : nullptr;
    if (!requests) {
        LOG(4) << "No user-request object: accepting the room invitation reaches no one";
        return;
    }
    CHECKED_CONNECT(window, &CommsNotification::uCaaSMyRoomNotificationAccepted, requests,
                    &CoreUserRequests::acceptRoomInvitation);
}

// Relies on sender() being the CommsSessionUiData whose notification was accepted, so it has to be
// reached through a signal connection.
void CommsNotificationController::onNotificationAccepted()
{
    auto *uiData = qobject_cast<CommsSessionUiData *>(sender());
    CommunicationSession *session = uiData ? uiData->session() : nullptr;
    if (!session) {
        LOG(3) << "A notification was accepted for no session";
        return;
    }
    emit showSessionRequested(session, false);
}

void CommsNotificationController::announceSession(CommsSessionUiData *uiData, int flags)
{
    CommunicationSession *session = uiData ? uiData->session() : nullptr;
    if (!session) {
        LOG(4) << "A session without its core session is not announced";
        return;
    }
    LOG(2) << "Session" << session->sessionId() << "announced with content flags" << flags;
    emit sessionAnnounced(session, flags);
}

// --- notification windows ------------------------------------------------------------

int CommsNotificationController::notificationTypeFor(CommsSessionUiData *uiData)
{
    // The tests below run from the most specific type to the plain chat type, which is also the
    // answer when there is no uiData or no session.
    if (!uiData)
        return CommsNotification::ChatNotification;
    // A file on its way in the chat, newer than its newest message.
    if (const ChatMessageModel *model = uiData->chatMessageStore()) {
        // Comes before the session is read, so a file in transfer takes precedence over a share or
        // a room invitation.
        if (model->canAppendToLastMessage())
            return CommsNotification::FiletransferNotification;
    }
    const CommunicationSession *session = uiData->session();
    if (!session)
        return CommsNotification::ChatNotification;
    const int flags = session->contentFlags();
    const bool chat = flags & CommunicationSession::ChatContent;
    // A share decides the type only while the chat has nothing to say. With chat and share
    // content, no priority and an empty text the result is ShareNotification; once the text is
    // "hello", the same session goes on to the room test and, if it is no invitation, ends as
    // ChatNotification.
    if ((flags & CommunicationSession::ShareContent) && chat && !session->chatNotificationPriority()
        && session->chatNotificationText().isEmpty())
        return CommsNotification::ShareNotification;
    if (chat && session->isRoomInvitation())
        return CommsNotification::MyRoomNotification;
    return CommsNotification::ChatNotification;
}

bool CommsNotificationController::isPlainChatNotification(CommsSessionUiData *uiData, int type)
{
    const CommunicationSession *session = uiData ? uiData->session() : nullptr;
    // The type alone is not enough, since notificationTypeFor also falls back to ChatNotification
    // for sessions without chat content. The flags rule those out, and chats with priority are not
    // plain either.
    return type == CommsNotification::ChatNotification && session
        && (session->contentFlags() & CommunicationSession::ChatContent) && !session->chatNotificationPriority();
}

bool CommsNotificationController::notificationsSuppressed() const
{
    return isQuietMode(m_coreContext, NotificationModeConfiguration);
}

// Signals new content by sound, unless the account holds alerts back or its alert mode is quiet.
// The notification mode is a separate setting, tested later in playAlertSound, so any one of the
// three is enough for silence.
void CommsNotificationController::signalAttention()
{
    CoreAccount *context = m_coreContext;
    const CoreAttentionState *state = context ? context->attentionState() : nullptr;
    if (state && state->holdsAlerts()) {
        LOG(1) << "The account holds alerts back: new content is not signalled";
        return;
    }
    if (isQuietMode(context, AlertModeConfiguration)) {
        LOG(1) << "The account's alert mode is quiet: new content is not signalled";
        return;
    }
    playAlertSound();
}

// Tests the notification mode itself, so callers can ask for the sound without checking first.
void CommsNotificationController::playAlertSound()
{
    if (notificationsSuppressed()) {
        LOG(1) << "The account's mode silences the alert sound";
        return;
    }
    // A sound still playing is left to finish, so a burst of messages does not restart it each
    // time.
    if (m_alertSound && m_alertSound->isInactive())
        m_alertSound->start();
}

// Decides between no reaction, a sound, a new window and an update of the open one. The quiet mode
// is tested before the main window, so in a quiet mode the session's notification is not dismissed
// here even if the main window is on screen.
void CommsNotificationController::showNotificationWindow(CommsSessionUiData *uiData, bool mainWindowOnScreen,
                                                         bool alertWhenOnScreen)
{
    CommunicationSession *session = uiData ? uiData->session() : nullptr;
    if (!session || !(session->contentFlags() & CommunicationSession::ChatContent)) {
        LOG(4) << "No session or no chat: no chat notification";
        return;
    }
    const int type = notificationTypeFor(uiData);
    // One reason is enough: priority, a text, a file in transfer or shared content. A chat that
    // was opened without a message, with no priority, file or share, has none of them and stays
    // without a window.
    const bool wanted = session->chatNotificationPriority() || !session->chatNotificationText().isEmpty()
        || type == CommsNotification::FiletransferNotification
        || (session->contentFlags() & CommunicationSession::ShareContent);
    if (!wanted)
        return;
    if (notificationsSuppressed()) {
        playAlertSound();
        return;
    }
    // The user can already see the session, so its pending notification is dismissed instead of
    // shown, with a sound only if the caller asked for one.
    if (mainWindowOnScreen) {
        if (alertWhenOnScreen)
            playAlertSound();
        session->dismissNotification();
        return;
    }
    // A window comes back only when it is newly opened. The links further down are therefore made
    // once per window, and a second message just changes the preview text without another sound.
    CommsNotification *window = m_tracker ? m_tracker->showWindowFor(uiData, type) : nullptr;
    if (!window) {
        // One is open: it shows the latest message instead.
        if (CommsNotification *open = m_tracker ? m_tracker->findWindow(session, type) : nullptr)
            open->setPreviewText(session->chatNotificationText());
        return;
    }
    LOG(2) << "Chat notification of type" << type << "for session" << session->sessionId();
    window->setPreviewText(session->chatNotificationText());
    playAlertSound();
    // The window can outlast its session, so the handlers hold a guarded pointer and do nothing
    // once the session is gone.
    const QPointer<CommunicationSession> guardedSession(session);
    // The window is the context of this link and the ones below: they end with it, and a later
    // notification of the same uiData does not run the handlers of a closed window.
    CHECKED_CONNECT(uiData, &CommsSessionUiData::chatNotificationAccepted, window, [this, guardedSession] {
        if (!guardedSession)
            return;
        guardedSession->acceptNotification();
        emit showSessionRequested(guardedSession.data(), false);
    });
    CHECKED_CONNECT(uiData, &CommsSessionUiData::chatNotificationIgnored, window, [guardedSession] {
        if (guardedSession)
            guardedSession->dismissNotification();
    });
    // The signal's value is not looked at: a change of the shown state in either direction closes
    // the window, as does a withdrawal by the session.
    CHECKED_CONNECT(uiData, &CommsSessionUiData::uiShownChanged, window, &CommsNotification::close);
    CHECKED_CONNECT(session, &CommunicationSession::chatNotificationWithdrawn, window, &CommsNotification::close);
    CHECKED_CONNECT(session, &CommunicationSession::chatNotificationChanged, window,
                    [window, guardedSession] {
                        if (guardedSession)
                            window->setPreviewText(guardedSession->chatNotificationText());
                    });
}

void CommsNotificationController::showGuestNotification(CommsSessionUiData *uiData, QObject *contact,
                                                         const CoreKey &key, bool isGuest, bool suppress)
{
    // The sound is asked for before the suppress test, so a suppressed guest notification can
    // still be heard. It also sounds when the tracker opens no new window.
    playAlertSound();
    if (suppress)
        return;
    CommsNotification *window =
        m_tracker ? m_tracker->showWindowFor(uiData, CommsNotification::GuestNotification) : nullptr;
    if (!window)
        return;
    window->setGuestContact(contact, key, isGuest);
    if (CommunicationSession *session = uiData->session())
        CHECKED_CONNECT(session, &CommunicationSession::chatNotificationWithdrawn, window, &CommsNotification::close);
    CHECKED_CONNECT(uiData, &CommsSessionUiData::uiShownChanged, window, &CommsNotification::close);
}

// --- guests ---------------------------------------------------------------------

void CommsNotificationController::showGuestRequest(CommsSessionUiData *uiData, const CoreKey &key, bool flag,
                                                   bool seen)
{
    Q_UNUSED(flag)
    CommunicationSession *session = uiData ? uiData->session() : nullptr;
    if (!session) {
        LOG(4) << "A guest request came for no session";
        return;
    }
    // Keyed by the guest's request, so a repeated signal for a waiting guest does not stack a
    // second box. Another guest of the same session has a different key and gets a question of
    // their own.
    if (guestQuestion(key)) {
        LOG(3) << "Guest request" << key.number << "is asked already";
        return;
    }
    if (seen) {
        LOG(1) << "Guest request" << key.number << "is seen on the session's page";
        return;
    }
    // Opened without standard buttons, because Admit and Refuse are added below with roles of
    // their own.
    MessageBoxDialog *box = openMessageBox(tr("Guest Waiting"),
                                           tr("Someone is waiting to join this session as a guest."), boxesOnTop(),
                                           QDialogButtonBox::NoButton);
    if (!box) {
        LOG(4) << "The question for guest request" << key.number << "could not be made";
        return;
    }
    // The session is stored beside the box so that closeGuestRequest can find all questions of one
    // session without knowing their keys.
    m_guestQuestions.insert(key, {box, session});
    box->addButton(tr("Admit"), QDialogButtonBox::AcceptRole, true);
    QPushButton *refuse = box->addButton(tr("Refuse"), QDialogButtonBox::RejectRole, false);
    // The session may end while the question is open: the answer then
    // reaches nobody.
    const QPointer<CommunicationSession> guarded(session);
    // Only acceptance is answered here. Refusing is tied to the button's click instead, so a box
    // that closes without a choice, for example through closeGuestRequest, sends no refusal to the
    // session.
    CHECKED_CONNECT(box, &MessageBoxDialog::finished, this, [guarded, key](bool accepted, bool) {
        if (accepted && guarded)
            guarded->answerGuestRequest(key, true);
    });
    if (refuse) {
        CHECKED_CONNECT(refuse, &QPushButton::clicked, this, [guarded, key] {
            if (guarded)
                guarded->answerGuestRequest(key, false);
        });
    }
    // Frees the key once the box is gone, so the same guest can be asked about again. With the
    // controller as context the link does not outlive it.
    CHECKED_CONNECT(box, &QObject::destroyed, this, [this, key] { m_guestQuestions.remove(key); });
}

void CommsNotificationController::closeGuestRequest(CommunicationSession *session, const CoreKey &key)
{
    // The boxes are collected first and closed afterwards: destroying a box removes its entry from
    // m_guestQuestions, which would invalidate the iterator if it happened inside the loop.
    QList<QPointer<MessageBoxDialog>> boxes;
    for (auto it = m_guestQuestions.cbegin(); it != m_guestQuestions.cend(); ++it) {
        // Without a key: the session's questions, and those whose session
        // is gone already.
        const bool match = key.isValid() ? it.key() == key
                                         : (!it.value().session || it.value().session == session);
        if (match)
            boxes.append(it.value().box);
    }
    // Closing one box may already have destroyed another, hence the test of each guarded pointer
    // before use.
    for (const QPointer<MessageBoxDialog> &box : qAsConst(boxes)) {
        if (box)
            box->closeBox();
    }
}

MessageBoxDialog *CommsNotificationController::guestQuestion(const CoreKey &key) const
{
    // An unknown key yields a default entry, whose box pointer reads null, so null means that no
    // question is open for this key.
    return m_guestQuestions.value(key).box.data();
}
