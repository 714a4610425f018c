// The session's chat: the message store and its proxies, sending with the
// files picked for it, files handed to the session, and its search.

#include "ui/sessions/uidata/CommsSessionUiData.h"

#include "commscore/CommsCore.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreFilePolicy.h"
#include "commscore/contacts/Contact.h"
#include "commscore/session/CoreShareHolder.h"
#include "commscore/model/CoreListRoles.h"
#include "commscore/search/CoreSearchQuery.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSessionFeatures.h"
#include "commscore/session/ShareBase.h"
#include "commscore/settings/CoreConfiguration.h"
#include "models/chat/AttachmentsToSendModel.h"
#include "models/chat/ChatMessageModel.h"
#include "models/chat/ChatMessageProxy.h"
#include "models/search/SearchManager.h"
#include "models/selection/SelectionHandlerBase.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/sessions/uidata/ContactCardData.h"
#include "ui/sessions/uidata/ContactCardModes.h"

#include <QFileInfo>
#include <QWindow>

namespace {

// The attention a new message or file asks for: a taskbar hint.
constexpr int newContentAttention = 1;

// A URL from QML (a url, or a text holding a URL or a local path).
QUrl urlOf(const QVariant &value)
{
    if (value.userType() == QMetaType::QUrl)
        return value.toUrl();
    const QString text = value.toString();
    const QUrl url(text);
    return url.isValid() && !url.isRelative() ? url : QUrl::fromLocalFile(text);
}

} // namespace

// Runs once the session is known: the picked-files model comes first, then the signals, then the
// first reading of the chat state, and last the search. Without a session the model and the search
// are still set up.
void CommsSessionUiData::setUpChat()
{
    // sendMessage, transferFiles and clearAttachmentsToSendModel use this model without a null
    // check, so it must exist before any of them can be called. This object is its parent and
    // deletes it.
    m_attachmentsToSend = new AttachmentsToSendModel(this);
    if (m_session) {
        // A chat may join a call later, and a call a chat.
        CHECKED_CONNECT(m_session.data(), &CommunicationSession::contentChanged, this,
                        &CommsSessionUiData::onSessionMediaChanged);
        // Connected after onSessionMediaChanged on purpose of order: Qt calls directly connected
        // slots in the order of connection, so the store has been bound or released by the time
        // chatContentChanged goes out.
        CHECKED_CONNECT(m_session.data(), &CommunicationSession::contentChanged, this,
                        &CommsSessionUiData::updateChatContent);
        // A call that comes or goes changes whether the session is chat only, which
        // updateChatContent has to work out again.
        CHECKED_CONNECT(m_session.data(), &CommunicationSession::callChanged, this,
                        &CommsSessionUiData::updateChatContent);
    }
    // The signals above tell only of later changes, so the state the session already has is read
    // here.
    updateChatContent();
    if (searchAvailable())
        createSearchManager();
    else
        LOG(1) << "The core offers no participant search for the session";
}

bool CommsSessionUiData::searchAvailable()
{
    // Asked in this order; the first that holds decides.
    return CommsCore::hasGlobalFeature() || CommsCore::isGlobalMode() || CoreNavigation::serviceHomeAvailable();
}

// Null until createSearchManager has made the search; selectionHandlerChanged tells the views when
// to ask again.
QObject *CommsSessionUiData::selectionHandlerObject() const
{
    return m_searchManager ? m_searchManager->selectionHandler() : nullptr;
}

// Each condition can refuse by itself: no session, no service home, a chat that is already a
// space, no record or participants source, or a single participant without a user id.
bool CommsSessionUiData::canCreateSpaceFromGroupChat() const
{
    const CommunicationSession *session = m_session.data();
    if (!session) {
        LOG(4) << "No session to make a space of";
        return false;
    }
    if (!CoreNavigation::serviceHomeAvailable())
        return false;
    const ChatConversation *chat = session->chat();
    if (chat && chat->isSpace())
        return false;
    const QAbstractItemModel *participants = session->participantsSource();
    if (!session->record() || !participants)
        return false;
    // Every participant must have a service address.
    const int count = participants->rowCount();
    for (int row = 0; row < count; ++row) {
        // A row whose object is missing or is no Contact gives null here, and that refuses the
        // whole conversation, as an empty user id does. With three participants of whom one has no
        // id, the answer is false.
        const auto *contact = qobject_cast<const Contact *>(
            participants->index(row, 0).data(CoreListRoles::ContactRole).value<QObject *>());
        if (!contact || contact->value(ContactProperties::UserId).toString().isEmpty())
            return false;
    }
    // An empty list passes the loop without a refusal, so it has to be turned down here.
    return count > 0;
}

// Deletes at once and emits nothing, unlike releaseChatStore, which tells the views and defers the
// deletion. It therefore needs the views gone already. The pointers are set to null, so a second
// call deletes nothing.
void CommsSessionUiData::tearDownChat()
{
    // The views went with the page; the proxies go before their source.
    delete m_messageModel;
    m_messageModel = nullptr;
    delete m_messageThreadModel;
    m_messageThreadModel = nullptr;
    delete m_chatStore;
    m_chatStore = nullptr;
}

// Compares the flags before and after the change, so that the chat store is made or dropped only
// when the chat flag itself turns. The order is title first, then contextual data, chat, share and
// what the core holds.
void CommsSessionUiData::onSessionMediaChanged(CommunicationSession *session, int oldFlags, int newFlags, bool extra)
{
    // A signal of a session this object no longer shows must not touch the store or title of the
    // present one.
    if (!session || session != m_session.data())
        return;
    // A conversation that changed its kind shows its party anew; where its
    // information pane goes is the window manager's rule for groups.
    if (newFlags & CommunicationSession::GroupContent) {
        if (m_contactCardData)
            m_contactCardData->setMode(ContactCardModes::None);
        // A group takes its title from the helper, which builds it from the chat's name or its
        // people; the branch below serves a session with one contact.
        refreshTitleFromHelper();
    } else if (session->contact()) {
        updateTitle();
    }
    // The signal goes out only when the call reports a change, so listeners are not woken for
    // flags that leave the data as it was.
    if (updateContextualData(session, oldFlags, newFlags, extra ? 1 : 0)) {
        LOG(2) << "The hub hears of the session's new content";
        emit contextualJsonChanged();
    }
    // Only the turn of the flag counts. Chat before and not after releases the store; chat after
    // and not before binds the record; the same value on both sides leaves the store alone, for
    // instance when only a call is added.
    const bool hadChat = oldFlags & CommunicationSession::ChatContent;
    const bool hasChat = newFlags & CommunicationSession::ChatContent;
    if (hadChat && !hasChat)
        releaseChatStore();
    else if (!hadChat && hasChat)
        bindSessionRecord();
    const bool hadShare = oldFlags & CommunicationSession::ShareContent;
    const bool hasShare = newFlags & CommunicationSession::ShareContent;
    const ShareBase *share = session->share();
    const bool shareIdle = share && share->state() == ShareBase::IdleState;
    // Three cases clear the mark: a share that was there and is gone, one that was there and is
    // now idle, and an idle share object whose flag was set neither before nor after. A share that
    // has just begun is left alone.
    if ((hadShare && (!hasShare || shareIdle)) || (!hadShare && !hasShare && shareIdle))
        clearUncheckedShareOnReplace();
    // Without a screen share, what the core holds for the session goes out
    // once it is ready.
    const CoreShareHolder *holder = share ? nullptr : session->shareHolder();
    if (holder && holder->isReady())
        notifyShownSession();
}

// Takes the store and both proxies from the views while QML may still be running on them. Members
// are emptied first, then the signals go out, and the objects are deleted last.
void CommsSessionUiData::releaseChatStore()
{
    if (!m_chatStore)
        return;
    LOG(1) << "The session's chat ended: its messages go";
    // The locals keep hold of the objects: once the members are null, nothing else here could
    // still delete them.
    ChatMessageModel *store = m_chatStore;
    ChatMessageProxy *model = m_messageModel;
    ChatMessageProxy *threadModel = m_messageThreadModel;
    // Set to null before any signal, so that a handler which asks messageModelObject or
    // canAppendToLastMessage during the signals already finds no chat.
    m_chatStore = nullptr;
    m_messageModel = nullptr;
    m_messageThreadModel = nullptr;
    // The store lives on until the event loop deletes it; without these cuts it would still take
    // notices and sharer names in the meantime.
    disconnect(this, &CommsSessionUiData::sessionNotice, store, nullptr);
    disconnect(this, &CommsSessionUiData::currentSharerChanged, store, nullptr);
    // The views let go first; the models go on a later turn, once no QML
    // handler runs on them any more.
    emit messageModelChanged(nullptr);
    emit messageThreadModelChanged(nullptr);
    if (model)
        model->deleteLater();
    if (threadModel)
        threadModel->deleteLater();
    store->deleteLater();
}

// Works only while there is a chat store; without one the mark of an unchecked share is left as it
// is.
void CommsSessionUiData::clearUncheckedShareOnReplace()
{
    if (!m_chatStore)
        return;
    if (m_uncheckedIncomingShare)
        setUncheckedIncomingShare(false);
    if (ShareBase *share = sessionShare())
        disconnect(m_chatStore, nullptr, share, nullptr);
}

// Works out two values: whether there is a chat, and whether the chat is all there is. A chat with
// a call gives true and false; when the call ends it gives true and true, and the signal goes out.
// Without a session the last values stay.
void CommsSessionUiData::updateChatContent()
{
    CommunicationSession *session = m_session.data();
    if (!session)
        return;
    const bool hasChat = session->chat() != nullptr;
    const bool chatOnly = hasChat && !session->call() && !session->liveMeetingSession();
    // Two signals of the session lead here and one change may raise both, so an unchanged pair
    // ends quietly.
    if (hasChat == m_hasChat && chatOnly == m_chatOnly)
        return;
    // Stored before the signal, so that a handler reads the new values.
    m_hasChat = hasChat;
    m_chatOnly = chatOnly;
    emit chatContentChanged();
}

// Null after releaseChatStore or tearDownChat, so a view must accept a null model;
// messageModelChanged announces each swap made by refreshMessageModels.
QObject *CommsSessionUiData::messageModelObject() const
{
    return m_messageModel;
}

QObject *CommsSessionUiData::messageThreadModelObject() const
{
    return m_messageThreadModel;
}

QObject *CommsSessionUiData::attachmentsToSendModelObject() const
{
    return m_attachmentsToSend;
}

QObject *CommsSessionUiData::searchManagerObject() const
{
    return m_searchManager;
}

QObject *CommsSessionUiData::contactModelObject() const
{
    return m_searchManager ? m_searchManager->model() : nullptr;
}

// Swaps the store and builds new proxies over it, in the order connect, show the new, cut the old,
// delete the old. A null store still gets two proxies, which then have no source; releaseChatStore
// is the way to have no models at all.
void CommsSessionUiData::refreshMessageModels(ChatMessageModel *store)
{
    // Handing in the present store must do nothing: going on would connect it twice and, as it
    // would also be the old store, delete it at the end.
    if (store == m_chatStore)
        return;
    ChatMessageModel *oldStore = m_chatStore;
    ChatMessageProxy *oldModel = m_messageModel;
    ChatMessageProxy *oldThreadModel = m_messageThreadModel;
    m_chatStore = store;
    if (store) {
        // From here the store belongs to this object, which later deletes it in tearDownChat, in
        // releaseChatStore or at the next swap.
        store->setParent(this);
        CHECKED_CONNECT(store, &ChatMessageModel::messageArrived, this,
                        [this] { requestAttention(newContentAttention); });
        CHECKED_CONNECT(store, &ChatMessageModel::fileTransferArrived, this,
                        [this] { requestAttention(newContentAttention); });
        // Decided once, as the store is bound: in a live meeting the session's notices do not
        // become lines of the chat. onSessionNoticeOnce is the one that raises this signal.
        if (!m_session || !m_session->liveMeetingSession())
            CHECKED_CONNECT(this, &CommsSessionUiData::sessionNotice, store, &ChatMessageModel::addInfoMessageC);
        // The chat tells the course of the session's share.
        store->attachShare(sessionShare());
        CHECKED_CONNECT(this, &CommsSessionUiData::currentSharerChanged, store, &ChatMessageModel::setSharerName);
        // A change of the session's features may take some of the chat's
        // away: the chat says so. The store goes with its connections.
        if (CoreSessionFeatures *features = m_session ? m_session->features() : nullptr)
            CHECKED_CONNECT(features, &CoreSessionFeatures::changed, store, &ChatMessageModel::addInfoMessageB);
    }
    // Both proxies stand over the same store, so one new message reaches both without being stored
    // twice.
    m_messageModel = new ChatMessageProxy(this);
    m_messageModel->setSourceModel(store);
    m_messageModel->sort(0, Qt::AscendingOrder);
    m_messageThreadModel = new ChatMessageProxy(this);
    m_messageThreadModel->setSourceModel(store);
    m_messageThreadModel->sort(0, Qt::AscendingOrder);
    // The views take the new models first; the old ones go on a later turn,
    // once nothing shows them any more (a QML handler may still run on
    // them now).
    emit messageModelChanged(m_messageModel);
    emit messageThreadModelChanged(m_messageThreadModel);
    // The old store outlives this call until its deferred deletion, so the signals into it are cut
    // now; otherwise a notice in that time would reach it as well as the new one.
    if (oldStore) {
        disconnect(this, &CommsSessionUiData::sessionNotice, oldStore, nullptr);
        disconnect(this, &CommsSessionUiData::currentSharerChanged, oldStore, nullptr);
        // The share and the features object may both be absent, and disconnect with a null sender
        // is not a valid call, hence the checks.
        if (ShareBase *share = sessionShare())
            disconnect(share, nullptr, oldStore, nullptr);
        if (CoreSessionFeatures *features = m_session ? m_session->features() : nullptr)
            disconnect(features, nullptr, oldStore, nullptr);
    }
    if (oldModel)
        oldModel->deleteLater();
    if (oldThreadModel)
        oldThreadModel->deleteLater();
    if (oldStore)
        oldStore->deleteLater();
}

// True means that the text and files were handed to the chat, not that they arrived. On false the
// picked files stay in the model, so the caller should keep the typed text too.
bool CommsSessionUiData::sendMessage(const QString &text, const QString &parentId)
{
    const QStringList files = m_attachmentsToSend->absoluteFilePaths();
    // Blank text alone is refused, but blank text with a file goes out. The trimming serves this
    // test only: "  hi " is sent with its spaces.
    if (text.trimmed().isEmpty() && files.isEmpty())
        return false;
    ChatConversation *chat = m_session ? m_session->chat() : nullptr;
    if (!chat) {
        // What the user typed and picked stays for when a chat takes it.
        LOG(4) << "Session" << (m_session ? m_session->sessionId() : 0)
               << "has no chat: the message and" << files.size() << "files wait";
        return false;
    }
    // The paths were copied into files above, so the list can be emptied before the chat is asked
    // to send.
    m_attachmentsToSend->clear();
    LOG(2) << "Sending a message of" << text.size() << "characters with" << files.size() << "files";
    chat->sendWithFiles(text, files, parentId);
    return true;
}

// Returns the accepted URLs in their given order, duplicates included. Without a policy only the
// test for a local file remains.
QList<QUrl> CommsSessionUiData::filterAllowedFiles(const QList<QUrl> &urls) const
{
    const CoreFilePolicy *policy = m_coreContext ? m_coreContext->filePolicy() : nullptr;
    QList<QUrl> allowed;
    for (const QUrl &url : urls) {
        const QString path = url.toLocalFile();
        // A URL that is not of the file scheme, such as a web link dragged from a browser, has no
        // local path and is left out.
        if (path.isEmpty()) {
            LOG(2) << "A dropped item is no local file; it is not sent";
            continue;
        }
        if (policy && !policy->isFileAllowed(path)) {
            LOG(2) << "A file of a kind that may not be sent is left out";
            continue;
        }
        allowed.append(url);
    }
    return allowed;
}

// Files take one of two ways: a session that takes attachments holds them until sendMessage, while
// any other session sends each one at once.
void CommsSessionUiData::transferFiles(const QVariantList &values)
{
    QList<QUrl> urls;
    for (const QVariant &value : values)
        urls.append(urlOf(value));
    const QList<QUrl> allowed = filterAllowedFiles(urls);
    CommunicationSession *session = m_session.data();
    for (const QUrl &url : allowed) {
        LOG(2) << "A file is handed to session" << (session ? session->sessionId() : 0);
        // Without a session the loop still runs, but only to log the files.
        if (!session)
            continue;
        if (session->takesAttachments()) {
            // A file over the limit is named in a box and not held; the loop then goes on with the
            // next one.
            if (AttachmentsToSendModel::isFileTooLarge(url))
                showFileTooLargeBox(QFileInfo(url.toLocalFile()).fileName());
            else
                m_attachmentsToSend->addAttachment(url);
        } else {
            session->sendFile(url.toLocalFile());
        }
    }
    // One line in the chat covers however many items the filter dropped: of three items with one
    // web link and one prohibited kind, one is allowed, 1 < 3, and a single line is added. Files
    // that were too large passed the filter and do not count here.
    if (allowed.size() < urls.size() && m_chatStore)
        m_chatStore->addInfoMessageA();
}

// Only asks for the dialog by signal; nothing is picked or added in this method.
void CommsSessionUiData::pickFiles()
{
    if (!m_session) {
        LOG(3) << "The session is gone: no file is picked for it";
        return;
    }
    emit openFileSelectionDialog();
}

void CommsSessionUiData::clearAttachmentsToSendModel()
{
    m_attachmentsToSend->clear();
}

// The message boxes are given this value, so that a host window that stays on top is taken into
// account. No host window counts as not on top.
bool CommsSessionUiData::hostOnTop() const
{
    const QWindow *host = hostWindow();
    return host && (host->flags() & Qt::WindowStaysOnTopHint);
}

// The member keeps the latest box only: with several files over the limit, each call replaces what
// fileTooLargeBox returns.
void CommsSessionUiData::showFileTooLargeBox(const QString &fileName)
{
    m_fileTooLargeBox = openMessageBox(
        tr("File too large"),
        tr("%1 is too large to send. Files of up to %2 MB can be sent.")
            .arg(fileName)
            .arg(AttachmentsToSendModel::maxFileSizeMb()),
        hostOnTop(), QDialogButtonBox::Ok);
}

MessageBoxDialog *CommsSessionUiData::fileTooLargeBox() const
{
    return m_fileTooLargeBox.data();
}

MessageBoxDialog *CommsSessionUiData::prohibitedExtensionsBox() const
{
    return m_prohibitedBox.data();
}

// The list is read from the policy at each click. With the kinds "exe" and "bat" the text ends in
// "exe, bat"; without a policy it ends after the colon.
void CommsSessionUiData::showProhibitedExtensionsClicked()
{
    QStringList extensions;
    if (const CoreFilePolicy *policy = m_coreContext ? m_coreContext->filePolicy() : nullptr)
        extensions = policy->prohibitedExtensions();
    m_prohibitedBox = openMessageBox(tr("Files that cannot be sent"),
                                     tr("Files of these kinds cannot be sent: %1")
                                         .arg(extensions.join(QStringLiteral(", "))),
                                     hostOnTop(), QDialogButtonBox::Ok);
}

bool CommsSessionUiData::isGroupConversation(const CommunicationSession *session)
{
    return session && session->isGroup();
}

bool CommsSessionUiData::takesFurtherPeople(const CommunicationSession *session)
{
    return session && session->canAddParticipants();
}

// Both conditions must hold for the executives mode: a group that takes no more people, a session
// of two and a null session all get the contacts mode.
int CommsSessionUiData::participantSearchMode(const CommunicationSession *session)
{
    return isGroupConversation(session) && takesFurtherPeople(session) ? SearchManager::ExecutivesSearchMode
                                                                       : SearchManager::ContactsSearchMode;
}

// When the account or its configuration is missing, m_searchManager stays null, and the accessors
// and slots that use it check for that.
void CommsSessionUiData::createSearchManager()
{
    CoreAccount *account = m_coreContext.data();
    if (!account || !account->configuration()) {
        LOG(4) << "No configuration: the session has no search";
        return;
    }
    // The session's search is an embedded one over the account's search
    // source.
    const int mode = participantSearchMode(m_session.data());
    LOG(2) << "The session's participant search is of mode" << mode;
    m_searchManager = new SearchManager(account, account->searchSource(), nullptr, mode, nullptr, this);
    // Sent after the member is set, so that views which ask for the manager or the selection
    // handler in reply get the new ones.
    emit contactModelChanged(m_searchManager->model());
    emit searchManagerChanged();
    emit selectionHandlerChanged();
    CHECKED_CONNECT(m_searchManager, &SearchManager::selectionHandlerChanged, this,
                    &CommsSessionUiData::selectionHandlerChanged);
    // Whoever the search lists has their presence followed, now and after
    // every search.
    CHECKED_CONNECT(m_searchManager, &SearchManager::resultsChanged, this,
                    &CommsSessionUiData::registerSearchResults);
    // Results that arrive after the run are followed once the search rests.
    CHECKED_CONNECT(m_searchManager, &SearchManager::searchingChanged, this, [this] {
        // The signal comes at the start of a search as well as at its end; only the end has
        // results worth following.
        if (m_searchManager && !m_searchManager->isSearching())
            registerSearchResults();
    });
    // Results that the manager already holds raise no signal after the connections above, so they
    // are taken up here.
    registerSearchResults();
}

// Gathers the keys of the listed contacts and passes them to the search source in one call. It may
// run several times for one search, at resultsChanged and again when the search rests.
void CommsSessionUiData::registerSearchResults()
{
    if (!m_searchManager) {
        LOG(4) << "No search in this session: no results to follow";
        return;
    }
    CoreSearchSource *source = m_coreContext ? m_coreContext->searchSource() : nullptr;
    if (!source)
        return;
    QStringList identifiers;
    const QList<QObject *> items = m_searchManager->resultItemsOfKind2();
    for (QObject *item : items) {
        const QString identifier = CoreSearchQuery::keyOf(qobject_cast<const Contact *>(item));
        // An item without a key cannot be followed and is skipped, without giving up the others.
        if (!identifier.isEmpty())
            identifiers.append(identifier);
    }
    source->subscribeToPresence(identifiers);
}

void CommsSessionUiData::searchTextChanged(const QString &text)
{
    if (!m_searchManager) {
        LOG(4) << "No search in this session";
        return;
    }
    m_searchManager->setSearchText(text);
}

bool CommsSessionUiData::canAppendToLastMessage() const
{
    return m_chatStore && m_chatStore->canAppendToLastMessage();
}

// Passes on the first chat notice. The connection is cut before the signal goes out, so that a
// notice raised by one of its handlers cannot come back in here.
void CommsSessionUiData::onSessionNoticeOnce()
{
    // Said once per session: the session's later notices add nothing.
    if (m_session)
        disconnect(m_session.data(), &CommunicationSession::chatNoticeRaised, this,
                   &CommsSessionUiData::onSessionNoticeOnce);
    emit sessionNotice();
}

void CommsSessionUiData::detachChatSource()
{
    if (m_chatStore)
        m_chatStore->detachSessionSource();
}

// Turns the chat's members into the directory's contact keys, joined by commas. With three
// members, of whom two are found with the keys 12 and 40, the signal carries "12,40".
void CommsSessionUiData::joinChatMemberIds()
{
    ChatConversation *chat = m_session ? m_session->chat() : nullptr;
    const AccountContext *directory = m_coreContext ? m_coreContext->contextHandle() : nullptr;
    if (!chat || !directory)
        return;
    QStringList ids;
    const QStringList members = chat->members();
    for (const QString &member : members) {
        if (const Contact *contact = directory->findContact(member))
            ids.append(QString::number(contact->contactKey()));
    }
    // When no member is known, no signal is sent at all, so a listener never gets an empty list.
    if (!ids.isEmpty())
        emit chatMemberIdsReady(ids.join(QLatin1Char(',')));
}
