// The chat of a session, with the real UI controller over the stand-in core:
// sending with and without picked files (and keeping them while no chat
// takes them), files the account may not send, the large-file box, the
// message models replaced only after the views let go of them, and the chat
// page itself in a communications window: typing, Enter and Shift+Enter,
// pasted rich text, the simulated reply, a message from the provider, and
// the session ending while the file dialog is open; a call with a contact
// carries the contact's chat beside the call. Any QML warning fails.

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChats.h"
#include "commscore/chat/CoreChatMessageModel.h"
#include "commscore/chat/CoreFileTransferList.h"
#include "commscore/chat/FileTransfer.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/provider/ProviderCommands.h"
#include "commscore/search/CoreSearchQuery.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSessionFeatures.h"
#include "models/chat/AttachmentsToSendModel.h"
#include "models/chat/ChatMessageModel.h"
#include "commscore/session/ShareBase.h"
#include "models/chat/ChatMessageProxy.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/text/TextFieldActionsHandler.h"
#include "ui/framework/window/SharedQmlEngine.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/notifications/CommsNotificationController.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Every lookup goes by this id: findContact, the conversation and the transfers. It has to equal
// the "id" of the contact that initTestCase puts into the account.
const QString ada = QStringLiteral("c-ada");

// Walks the item tree depth first, parent before children, so the texts come in tree order.
// isVisible() is the effective state in Qt Quick: an item under a hidden parent counts as hidden
// too, so a hidden pane adds nothing although its children are still visited.
void collect(QQuickItem *item, const QString &name, QStringList *texts)
{
    if (item->objectName() == name && item->isVisible())
        texts->append(item->property("text").toString());
    for (QQuickItem *child : item->childItems())
        collect(child, name, texts);
}

// The texts of the shown items of that name.
QStringList textsOf(QQuickItem *root, const QString &name)
{
    QStringList texts;
    collect(root, name, &texts);
    return texts;
}

// The shown item of that name and text, or null.
QQuickItem *shownItem(QQuickItem *root, const QString &name, const QString &text)
{
    // The root itself may match. The text must match exactly, and the first hit in tree order
    // wins, so two rows with equal text cannot be told apart here.
    if (root->objectName() == name && root->isVisible() && root->property("text").toString() == text)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = shownItem(child, name, text))
            return found;
    }
    return nullptr;
}

} // namespace

// One signed-in core and one UI controller serve all tests, while the session, its UI data and its
// window are made anew by each test and taken down in cleanup(). Qt Test runs the slots in the
// order declared and calls cleanup() after each data row, also when the row failed.
class TestSessionChat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void sendMessage_data();
    void sendMessage();
    void noChatKeepsWhatWasTypedAndPicked();
    void prohibitedFiles_data();
    void prohibitedFiles();
    void largeFile_data();
    void largeFile();
    void modelsGoAfterTheViews();
    void sessionNoticesReachTheChat();
    void shareCourseReachesTheChat();
    void noticesWrapInANarrowChat();
    void appendsOnlyToAFileBeingSent();
    void searchResultsHaveTheirPresenceFollowed();
    void chatPage();
    void messageFromTheProvider();
    void editCommandsReachTheChatTexts();
    void sessionEndsWhileAFileIsPicked_data();
    void sessionEndsWhileAFileIsPicked();
    void onlyTheShownPagePicksFiles();
    void callWithAContactHasItsChat();
    void closeRequest_data();
    void closeRequest();

private:
    // The chat with Ada in a session of its own, its models attached as the
    // window manager attaches them.
    CommsSessionUiData *openChat();
    // paneChat: the session's side pane holds its chat as well (hidden
    // while the chat is the whole page).
    CommunicationsWindow *showChat(bool paneChat = false);
    // Makes a file of that size in the temporary directory and returns its local URL. A name used
    // before is truncated and made again; a failure gives an empty URL.
    QUrl file(const QString &name, qint64 size = 10);
    // Counts the information rows of the store the UI data holds now, so after
    // refreshMessageModels() it counts in the new store. Tests compare it before and after a step
    // instead of expecting a fixed number.
    int infoRows() const;
    // Types the text into the window, key by key.
    void type(const QString &text);
    // Unlike shownItem() this finds hidden items too; the tests that look up paneChatPage or
    // chatPlaceholder check isVisible() themselves.
    QQuickItem *item(const QString &name) const { return QuickItems::findItem(m_window->rootObject(), name); }

    // Declared first and therefore destroyed last, after the controller and the notifications that
    // work on its account.
    SignedInCore m_core{QStringLiteral("chat@lumeris.test"), QStringLiteral("Pia Sander")};
    std::unique_ptr<QmlWarningCollector> m_warnings;
    std::unique_ptr<UiController> m_uiController;
    std::unique_ptr<CommsNotificationController> m_notifications;
    QTemporaryDir m_dir;
    // The three pointers below clear themselves when their object goes. Tests wait for m_session
    // to become null as the sign that a session has ended, and cleanup() may delete the other two
    // even if a test already did.
    QPointer<CommunicationSession> m_session;
    QPointer<CommsSessionUiData> m_uiData;
    QPointer<CommunicationsWindow> m_window;
};

void TestSessionChat::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QJsonArray contacts{
        QJsonObject{{"id", ada}, {"address", "ada@lumeris.test"}, {"displayName", "Ada Quill"}}};
    // The rows of prohibitedFiles() rest on these two endings: setup.exe and y.bat are refused
    // there, a.pdf is not.
    const QJsonObject configuration{{"211", "exe; bat"}};
    QVERIFY(m_core.start([this, contacts, configuration](QObject *) {
        return m_core.provider()->changeAccount({{"contacts", contacts}, {"configuration", configuration}});
    }));
    QVERIFY(setUpPageEngine(m_core.owner()));
    registerQmlTypes();
    // The collector listens to the shared engine before the controller and any window exist, so
    // their warnings are caught as well.
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
    CoreAccount *account = m_core.account();
    m_uiController = std::make_unique<UiController>(account, account->coreServiceRef(), nullptr, nullptr);
    m_notifications = std::make_unique<CommsNotificationController>(nullptr, nullptr);
}

void TestSessionChat::cleanup()
{
    // The window goes before the UI data it was built with; the other order would leave it holding
    // a deleted object. Deleting a null pointer does nothing, so tests without a window need no
    // case of their own.
    delete m_window.data();
    delete m_uiData.data();
    // The ids are fetched once before the loop, so ending a session cannot change the list being
    // walked. The sessions need not be gone when endCall() returns, hence the wait afterwards.
    const QList<int> ids = CoreControl::communicationSessionIds();
    for (int id : ids)
        CoreControl::endCall(id);
    QTRY_VERIFY(CoreControl::communicationSessionIds().isEmpty());
    // The conversation belongs to the account and outlives the session. Without clearing it, the
    // next test would start with old rows: sendMessage() expects exactly files.size() transfers,
    // not a difference. The pointer is null as long as no test has needed the conversation.
    if (ChatConversation *chat = m_core.account()->chats()->conversation(ada)) {
        chat->chatModel()->clear();
        chat->transfers()->clear();
    }
    // Checked last, so that warnings raised while the window and the sessions were going down fail
    // the test too.
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

void TestSessionChat::cleanupTestCase()
{
    // Taken down by hand in reverse order of creation, while the core and its account still exist.
    m_notifications.reset();
    m_uiController.reset();
    m_warnings.reset();
}

// Returns null when the session, its chat or the message model is missing, so a caller needs only
// one QVERIFY. It starts the chat through the session control, which gives the session Ada's
// conversation; m_core.startChat() would give a session without one.
CommsSessionUiData *TestSessionChat::openChat()
{
    CoreAccount *account = m_core.account();
    const int id = account->sessionControl()->startChat(account->contextHandle()->findContact(ada));
    m_session = m_core.session(id);
    if (!m_session || !m_session->chat())
        return nullptr;
    // Short steps keep the waits for delivery and transfers brief. The conversation is shared by
    // all tests, so both settings last until someone sets them again; chatPage() waits for exactly
    // this reply.
    m_session->chat()->setStepDelayMs(20);
    m_session->chat()->setSimulatedReplies({QStringLiteral("Hi Pia!")});
    // Stored in the member before the model is attached, so cleanup() deletes it even if attaching
    // fails.
    m_uiData = new CommsSessionUiData(m_session, m_uiController.get(), account, nullptr);
    if (!m_notifications->attachChatMessageModel(m_uiData))
        return nullptr;
    return m_uiData;
}

// Opens the chat and then a window on it, and returns only once the window is exposed and holds
// the chat page. Any step that fails gives null, and whatever was made by then is left to
// cleanup().
CommunicationsWindow *TestSessionChat::showChat(bool paneChat)
{
    if (!openChat())
        return nullptr;
    // Set before the window is made and loads its page, so the page comes up with the chat in its
    // side pane.
    if (paneChat)
        m_uiData->setRightPaneChatVisiblePersisted(true);
    m_window = new CommunicationsWindow(m_core.account(), m_uiData, nullptr, m_uiController.get(), false,
                                        m_uiController->commsSessionUiHelper(), nullptr);
    if (!m_window->loadPage())
        return nullptr;
    m_window->resize(700, 600);
    m_window->showWindow();
    // Key clicks, focus and effective visibility need a window that is really on screen; without
    // this wait the tests would depend on timing.
    if (!QTest::qWaitForWindowExposed(m_window))
        return nullptr;
    return item(QStringLiteral("sessionChatPage")) ? m_window.data() : nullptr;
}

QUrl TestSessionChat::file(const QString &name, qint64 size)
{
    QFile out(m_dir.filePath(name));
    // resize() gives the file its length without writing any content, which makes even the
    // 3000000000 bytes of largeFile() quick.
    if (!out.open(QIODevice::WriteOnly) || !out.resize(size))
        return QUrl();
    return QUrl::fromLocalFile(out.fileName());
}

int TestSessionChat::infoRows() const
{
    const ChatMessageModel *store = m_uiData->chatMessageStore();
    int rows = 0;
    for (int row = 0; row < store->rowCount(); ++row) {
        if (store->data(store->index(row), ChatMessageModel::ItemTypeRole).toInt() == ChatMessageModel::TypeInfoMessage)
            ++rows;
    }
    return rows;
}

void TestSessionChat::type(const QString &text)
{
    // The keys go to whichever item has the active focus, so a test focuses its input first.
    // toLatin1() turns a character outside Latin-1 into 0, so only plain text can be typed this
    // way.
    for (const QChar c : text)
        QTest::keyClick(static_cast<QWindow *>(m_window.data()), c.toLatin1());
}

// The column "sent" is what sendMessage() must return. It is true as soon as there is a text or a
// file.
void TestSessionChat::sendMessage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("sent");
    QTest::newRow("text") << "Hello" << QStringList() << true;
    QTest::newRow("text and files") << "The notes" << QStringList{"notes.pdf", "photo.jpg"} << true;
    QTest::newRow("files alone") << "" << QStringList{"notes.pdf"} << true;
    // The text trims to nothing and no file is picked, so there is nothing to send and the result
    // is false.
    QTest::newRow("blanks alone") << "  \n " << QStringList() << false;
}

// Follows picked files from the attachment list into the conversation's transfers. In the row
// "text and files" the list holds 2 files, then 0, while the chat gains 1 message and 2 outgoing
// transfers.
void TestSessionChat::sendMessage()
{
    QFETCH(QString, text);
    QFETCH(QStringList, files);
    QFETCH(bool, sent);
    QVERIFY(openChat());
    ChatConversation *chat = m_session->chat();
    const int messagesBefore = chat->chatModel()->rowCount();
    QVariantList urls;
    for (const QString &name : files)
        urls.append(file(name));
    m_uiData->transferFiles(urls);
    QCOMPARE(m_uiData->attachmentsToSendModel()->rowCount(), files.size());

    // A successful send empties the attachment list; in the row of blanks it was empty anyway.
    QCOMPARE(m_uiData->sendMessage(text), sent);
    QCOMPARE(m_uiData->attachmentsToSendModel()->rowCount(), 0);
    // A message row comes only from text that is more than blanks. "files alone" therefore returns
    // true with 0 new messages and 1 transfer.
    QCOMPARE(chat->chatModel()->rowCount() - messagesBefore, text.trimmed().isEmpty() ? 0 : 1);
    QCOMPARE(chat->transfers()->rowCount(), files.size());
    // The transfers must stand in the order in which the files were picked, as row n is compared
    // with files.at(n).
    for (int row = 0; row < files.size(); ++row) {
        const QModelIndex index = chat->transfers()->index(row);
        QCOMPARE(index.data(CoreFileTransferList::FileNameRole).toString(), files.at(row));
        QCOMPARE(index.data(CoreFileTransferList::DirectionRole).toInt(), int(FileTransfer::Outgoing));
    }
    // Each file goes over and ends sent.
    for (int row = 0; row < files.size(); ++row)
        QTRY_COMPARE(chat->transfers()->index(row).data(CoreFileTransferList::TransferStateRole).toInt(),
                     int(FileTransfer::Completed));
}

// A refused send must not cost the user anything: the files stay picked until a chat takes them,
// and the same call then succeeds.
void TestSessionChat::noChatKeepsWhatWasTypedAndPicked()
{
    // A session whose chat has not come yet.
    m_session = m_core.startChat();
    QVERIFY(m_session && !m_session->chat());
    m_uiData = new CommsSessionUiData(m_session, m_uiController.get(), m_core.account(), nullptr);
    // The files go straight into the list instead of through transferFiles(), so the test does not
    // depend on how files are accepted while there is no chat.
    for (const QString &name : {"a.pdf", "b.pdf", "c.pdf"})
        m_uiData->attachmentsToSendModel()->addAttachment(file(name));
    // False with the list still at 3. Emptying it before knowing that a chat takes the message
    // would lose the files.
    QVERIFY(!m_uiData->sendMessage(QStringLiteral("Hello")));
    QCOMPARE(m_uiData->attachmentsToSendModel()->rowCount(), 3);
    // Once the chat comes, the same message goes with its files.
    ChatConversation *chat = m_core.account()->chats()->ensureConversation(ada);
    chat->setStepDelayMs(20);
    m_session->setChat(chat);
    QVERIFY(m_uiData->sendMessage(QStringLiteral("Hello")));
    QCOMPARE(m_uiData->attachmentsToSendModel()->rowCount(), 0);
    QCOMPARE(chat->transfers()->rowCount(), 3);
}

// "picked" names the files that must be left in the attachment list, in their original order.
void TestSessionChat::prohibitedFiles_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("picked");
    QTest::newRow("all allowed") << QStringList{"a.pdf", "b.txt"} << QStringList{"a.pdf", "b.txt"};
    QTest::newRow("one of two") << QStringList{"a.pdf", "setup.exe"} << QStringList{"a.pdf"};
    // The ending is compared without regard to case and to a dot at the end: RUN.BAT counts as bat
    // and "setup.exe." as exe, which leaves c.pdf.
    QTest::newRow("case and trailing dot") << QStringList{"RUN.BAT", "setup.exe.", "c.pdf"} << QStringList{"c.pdf"};
    QTest::newRow("none allowed") << QStringList{"x.exe", "y.bat"} << QStringList();
    QTest::newRow("an address, no file") << QStringList{"https://example.com/a.pdf", "b.txt"}
                                         << QStringList{"b.txt"};
}

// The allowed files are kept even when others in the same pick are refused. For setup.exe beside
// a.pdf the list holds a.pdf and the chat gains one information row; for x.exe and y.bat the list
// is empty and there is still one row, not two.
void TestSessionChat::prohibitedFiles()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, picked);
    QVERIFY(openChat());
    QVariantList urls;
    // The entries are strings here, while sendMessage() hands over QUrl values; transferFiles()
    // has to cope with both.
    for (const QString &name : names)
        urls.append(name.startsWith("https:") ? name : file(name).toString());
    m_uiData->transferFiles(urls);
    QStringList shown;
    const AttachmentsToSendModel *attachments = m_uiData->attachmentsToSendModel();
    for (int row = 0; row < attachments->rowCount(); ++row)
        shown.append(attachments->index(row).data(AttachmentsToSendModel::FileNameRole).toString());
    QCOMPARE(shown, picked);
    // One information row however many were refused.
    QCOMPARE(infoRows(), picked.size() < names.size() ? 1 : 0);
}

void TestSessionChat::largeFile_data()
{
    QTest::addColumn<bool>("attachments");
    QTest::newRow("picked for the message") << true;
    QTest::newRow("sent at once") << false;
}

// The same file takes two ways. If the session takes attachments, the UI refuses it with a box; if
// not, it is passed on to the session without a question. The attachment list stays empty in both.
void TestSessionChat::largeFile()
{
    QFETCH(bool, attachments);
    QVERIFY(openChat());
    // This switch decides between the two ways, so it has to be set before transferFiles() is
    // called.
    m_session->setTakesAttachments(attachments);
    // 3 GB, sparse: nothing of it is written.
    const QUrl big = file(QStringLiteral("holiday.iso"), qint64(3000000000));
    // A file system that cannot make a file of this length gives an empty URL, and the test stops
    // here instead of failing later for an unclear reason.
    QVERIFY(big.isValid());
    m_uiData->transferFiles({big});
    QCOMPARE(m_uiData->attachmentsToSendModel()->rowCount(), 0);
    if (attachments) {
        // Held weakly, since the box deletes itself some time after closeBox() and the test waits
        // for just that.
        QPointer<MessageBoxDialog> box = m_uiData->fileTooLargeBox();
        QVERIFY(box);
        const QString text = box->textLabel()->text();
        QVERIFY2(text.contains("holiday.iso") && text.contains("2048"), qPrintable(text));
        QVERIFY(m_session->sentFiles().isEmpty());
        box->closeBox();
        QTRY_VERIFY(box.isNull());
    } else {
        // Straight to the core, which decides on the size itself.
        QVERIFY(!m_uiData->fileTooLargeBox());
        QCOMPARE(m_session->sentFiles(), QStringList{big.toLocalFile()});
    }
}

// Views are bound to the proxy, and the proxy reads from the store. Replacing the store therefore
// has to keep the order: make the new pair, tell the views, and only then let the old pair go.
// Deleting first would leave views with a dead model.
void TestSessionChat::modelsGoAfterTheViews()
{
    QVERIFY(openChat());
    QSignalSpy messageModel(m_uiData, &CommsSessionUiData::messageModelChanged);
    QSignalSpy threadModel(m_uiData, &CommsSessionUiData::messageThreadModelChanged);
    // The same store again changes nothing.
    m_uiData->refreshMessageModels(m_uiData->chatMessageStore());
    QCOMPARE(messageModel.count(), 0);
    QCOMPARE(threadModel.count(), 0);

    // Weak pointers, so the test can see when the old pair is really gone without keeping it
    // alive.
    QPointer<ChatMessageModel> oldStore = m_uiData->chatMessageStore();
    QPointer<ChatMessageProxy> oldProxy = m_uiData->messageModel();
    ChatConversation *chat = m_session->chat();
    // A second store over the same messages and transfers; only the object differs, which is
    // enough to count as a replacement.
    auto *store = new ChatMessageModel(chat->chatModel(), chat->transfers(), nullptr, m_core.account()->contextHandle());
    // A view lets go of the old proxy when it hears of the new one; the old
    // one still answers then.
    bool oldAliveWhenTold = false;
    // Runs inside the signal. It checks that the model sent is a new one, that the old proxy still
    // exists, and calls rowCount() on it as a view might while letting go.
    connect(m_uiData, &CommsSessionUiData::messageModelChanged, this,
            [&](QObject *model) { oldAliveWhenTold = model != oldProxy && oldProxy && oldProxy->rowCount() >= 0; });
    m_uiData->refreshMessageModels(store);
    QVERIFY(oldAliveWhenTold);
    QCOMPARE(messageModel.count(), 1);
    QCOMPARE(threadModel.count(), 1);
    // The signal carries the proxy and not the store; the store is found behind it as its source
    // model.
    QCOMPARE(messageModel.at(0).at(0).value<QObject *>(), m_uiData->messageModel());
    QCOMPARE(m_uiData->messageModel()->sourceModel(), store);
    // The old pair goes only when events are handled again, so its end has to be waited for.
    QTRY_VERIFY(oldProxy.isNull() && oldStore.isNull());
}

// Covers the two kinds of session notice and how often each is told: the chat notice once, a
// change of features each time. It then checks that a replaced store is cut off from the session.
void TestSessionChat::sessionNoticesReachTheChat()
{
    QVERIFY(openChat());
    // Searches from the last row upwards, because messages or files may follow the newest
    // information row. Gives an empty text when there is none.
    auto newestInfo = [this] {
        const ChatMessageModel *store = m_uiData->chatMessageStore();
        for (int row = store->rowCount() - 1; row >= 0; --row) {
            const QModelIndex index = store->index(row);
            if (index.data(ChatMessageModel::ItemTypeRole).toInt() == ChatMessageModel::TypeInfoMessage)
                return index.data(ChatMessageModel::MessageTextRole).toString();
        }
        return QString();
    };
    // The store may already hold information rows, so the numbers below are differences: +1 after
    // two equal notices, +2 after the change of features.
    const int before = infoRows();
    // The other side's chat notice is said once, however often it comes.
    m_session->raiseChatNotice();
    m_session->raiseChatNotice();
    QCOMPARE(infoRows(), before + 1);
    QVERIFY2(newestInfo().contains(QStringLiteral("may not see chat messages")), qPrintable(newestInfo()));
    // Every change of the session's features is said.
    m_session->features()->reportChange();
    QCOMPARE(infoRows(), before + 2);
    QVERIFY2(newestInfo().contains(QStringLiteral("was changed")), qPrintable(newestInfo()));

    // A new store takes the changes; the old one hears of them no more.
    QPointer<ChatMessageModel> oldStore = m_uiData->chatMessageStore();
    ChatConversation *chat = m_session->chat();
    auto *store = new ChatMessageModel(chat->chatModel(), chat->transfers(), nullptr, m_core.account()->contextHandle());
    m_uiData->refreshMessageModels(store);
    const int oldRows = oldStore->rowCount();
    // Counted after the swap, as infoRows() now reads the new store, which has rows of its own.
    const int newBefore = infoRows();
    m_session->features()->reportChange();
    QCOMPARE(infoRows(), newBefore + 1);
    // No events were handled since the swap, so the old store still exists. That is the moment
    // that matters: while waiting for its end it could still take notices if it were left
    // connected.
    QVERIFY(oldStore);
    QCOMPARE(oldStore->rowCount(), oldRows);
}

// The chat of a session tells who shared when, and when the user's own share
// ran, also after its store was replaced.
void TestSessionChat::shareCourseReachesTheChat()
{
    QVERIFY(openChat());
    // Takes the store as an argument because the test reads it before and after the replacement.
    auto infoTexts = [this](const ChatMessageModel *store) {
        QStringList texts;
        for (int row = 0; row < store->rowCount(); ++row) {
            const QModelIndex index = store->index(row);
            if (index.data(ChatMessageModel::ItemTypeRole).toInt() == ChatMessageModel::TypeInfoMessage)
                texts << index.data(ChatMessageModel::MessageTextRole).toString();
        }
        return texts;
    };
    const QStringList before = infoTexts(m_uiData->chatMessageStore());
    // The contact is needed for its identifier, by which the share names who is sharing.
    QVERIFY(m_session->contact());
    auto *theirs = new ShareBase();
    m_session->setShare(theirs);
    // Only the identifier is given, yet the row below must say "Ada Quill"; the name has to be
    // found through the contact.
    theirs->reportSharer(nullptr, m_session->contact()->value(Contact::IdentifierValue).toString());
    // Taking the share away while she is sharing must also be told as a stop, although no state
    // change reports it.
    m_session->setShare(nullptr);
    auto *own = new ShareBase();
    m_session->setShare(own);
    own->setState(ShareBase::OwnShareRunningState);
    // Leaves out the rows that were there before. Three must remain, in this order: she started,
    // she stopped, you started.
    QStringList told = infoTexts(m_uiData->chatMessageStore()).mid(before.size());
    QCOMPARE(told.size(), 3);
    // Only the beginning is compared, so anything that follows it in the row is left open.
    QVERIFY2(told.at(0).startsWith(QStringLiteral("<b>Ada Quill</b> started sharing their screen")), qPrintable(told.at(0)));
    QVERIFY2(told.at(1).startsWith(QStringLiteral("<b>Ada Quill</b> stopped sharing their screen")), qPrintable(told.at(1)));
    QVERIFY2(told.at(2).startsWith(QStringLiteral("You started sharing your screen")), qPrintable(told.at(2)));

    // A new store follows the running share; the old one hears no more.
    QPointer<ChatMessageModel> oldStore = m_uiData->chatMessageStore();
    const int oldRows = oldStore->rowCount();
    ChatConversation *chat = m_session->chat();
    // The swap happens while the user's own share is running. The new store has to pick that share
    // up by itself, as no new share is set on the session.
    m_uiData->refreshMessageModels(
        new ChatMessageModel(chat->chatModel(), chat->transfers(), nullptr, m_core.account()->contextHandle()));
    const int newBefore = infoTexts(m_uiData->chatMessageStore()).size();
    // The stop must come as exactly one row in the new store and none in the old one, so neither a
    // lost nor a doubled connection passes.
    own->setState(ShareBase::IdleState);
    told = infoTexts(m_uiData->chatMessageStore()).mid(newBefore);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.at(0).startsWith(QStringLiteral("You stopped sharing your screen")), qPrintable(told.at(0)));
    QVERIFY(oldStore);
    QCOMPARE(oldStore->rowCount(), oldRows);
    m_session->setShare(nullptr);
}

// Notices of a few lines in a narrow chat: each row is as tall as its text,
// also when a new width wraps it anew (cleanup fails on any QML warning).
void TestSessionChat::noticesWrapInANarrowChat()
{
    // A real window is needed, since wrapping and row heights exist only once the page is laid
    // out.
    QVERIFY(showChat());
    m_window->resize(260, 600);
    auto *own = new ShareBase();
    m_session->setShare(own);
    // The calls from here to setShare(nullptr) produce a run of notices, the end of the share
    // coming last. That is why the wait below looks for the "stopped" text.
    own->setTimeLimited(true);
    own->setState(ShareBase::OwnShareRunningState);
    own->reportTimeLimit(1800);
    own->reportFixedError();
    m_session->setShare(nullptr);
    auto infoRowTexts = [this] { return textsOf(m_window->rootObject(), QStringLiteral("infoRow")).join('|'); };
    QTRY_VERIFY2(infoRowTexts().contains(QStringLiteral("You stopped sharing your screen")), qPrintable(infoRowTexts()));
    QQuickItem *row = item(QStringLiteral("infoRow"));
    QVERIFY(row);
    // The row may exist before it has been laid out; a height of 0 would make the later comparison
    // meaningless.
    QTRY_VERIFY(row->height() > 0);
    m_window->resize(600, 600);
    // Each wait makes sure that the row has taken the new width before the next step. Going from
    // over 400 down to under 250 forces the text to wrap anew.
    QTRY_VERIFY(row->width() > 400);
    m_window->resize(200, 600);
    QTRY_VERIFY(row->width() < 250);
    // If the row kept the height it had at the wide size, its text would run into the next row;
    // the height must equal what the text needs at the new width.
    QCOMPARE(row->height(), row->implicitHeight());
}

void TestSessionChat::appendsOnlyToAFileBeingSent()
{
    // Without a message store there is nothing to append to.
    m_session = m_core.startChat();
    QVERIFY(m_session);
    // Kept out of m_uiData, because openChat() further down puts its own object there; this one is
    // deleted by hand before its session ends.
    auto *bare = new CommsSessionUiData(m_session, m_uiController.get(), m_core.account(), nullptr);
    QVERIFY(!bare->canAppendToLastMessage());
    delete bare;
    CoreControl::endCall(m_session->sessionId());
    // The first session has to be gone before openChat() starts another and puts it into
    // m_session.
    QTRY_VERIFY(!m_session);

    QVERIFY(openChat());
    // An open chat with a message store is not enough; no file is being sent yet.
    QVERIFY(!m_uiData->canAppendToLastMessage());
    auto *transfer = new FileTransfer(QStringLiteral("t-append"), ada, QStringLiteral("notes.pdf"), 10,
                                      FileTransfer::Outgoing, QDateTime::currentDateTimeUtc().addSecs(60));
    QVERIFY(m_session->chat()->transfers()->addTransfer(transfer, false));
    // The answer follows the state of the transfer: true while it is uploading, false again as
    // soon as it is completed.
    transfer->setStatus(FileTransfer::Uploading);
    QVERIFY(m_uiData->canAppendToLastMessage());
    transfer->setStatus(FileTransfer::Completed);
    QVERIFY(!m_uiData->canAppendToLastMessage());
}

void TestSessionChat::searchResultsHaveTheirPresenceFollowed()
{
    // The core offers the session's search (its first feature test).
    CoreControl::setGlobalFeatures(true, false);
    // Resets the features on every way out. A failing QVERIFY returns from the function at once,
    // and the later tests would otherwise run with the search switched on.
    const auto features = qScopeGuard([] { CoreControl::setGlobalFeatures(false, false); });
    QVERIFY(openChat());
    CoreSearchSource *source = m_core.account()->searchSource();
    QVERIFY(source);
    const QString adaKey = CoreSearchQuery::keyOf(m_core.account()->contextHandle()->findContact(ada));
    QVERIFY(!adaKey.isEmpty());
    // A running count of subscriptions made, unlike presenceSubscriptions(), which lists those in
    // force. The count shows that each search subscribed anew.
    const int before = source->presenceSubscriptionCount();
    m_uiData->searchTextChanged(QStringLiteral("ada"));
    // The results arrive later than the call, so the subscription is waited for. The list must
    // hold Ada's key and nothing else.
    QTRY_COMPARE(source->presenceSubscriptions(), QStringList{adaKey});
    // A search that finds nobody follows nobody.
    m_uiData->searchTextChanged(QStringLiteral("nobody at all"));
    QTRY_VERIFY(source->presenceSubscriptions().isEmpty());
    // At least one more for "ada" and one more for the search without a result; further ones in
    // between are allowed.
    QVERIFY(source->presenceSubscriptionCount() >= before + 2);
}

// Goes through the page as a user does: typing and sending, reading the reply, pasting, and
// picking and removing a file. The parts build on one another, as each expects the input to be
// empty or about to be replaced.
void TestSessionChat::chatPage()
{
    QVERIFY(showChat());
    QQuickItem *input = item(QStringLiteral("chatInput"));
    QVERIFY(input);
    input->forceActiveFocus();
    QTRY_VERIFY(input->hasActiveFocus());

    // Shift+Enter starts a new line; Enter sends.
    type(QStringLiteral("Hel"));
    QTest::keyClick(static_cast<QWindow *>(m_window.data()), Qt::Key_Return, Qt::ShiftModifier);
    type(QStringLiteral("lo"));
    QCOMPARE(input->property("text").toString(), QStringLiteral("Hel\nlo"));
    // The UI data keeps the typed text along with the input, so both have to agree, line break
    // included.
    QCOMPARE(m_uiData->getChatMessageInputText(), QStringLiteral("Hel\nlo"));
    // With everything selected, typing "Hello" replaces "Hel\nlo" instead of adding to it.
    QVERIFY(QMetaObject::invokeMethod(input, "selectAll"));
    type(QStringLiteral("Hello"));
    QTest::keyClick(static_cast<QWindow *>(m_window.data()), Qt::Key_Return);
    QCOMPARE(input->property("text").toString(), QString());

    // The message, then its delivery, then the reply.
    ChatConversation *chat = m_session->chat();
    // Waits for the reply set in openChat(). It comes after the user's message, so once it is the
    // last one both are in the chat.
    QTRY_VERIFY(chat->lastMessage() && chat->lastMessage()->text == QStringLiteral("Hi Pia!"));
    QTRY_VERIFY(textsOf(m_window->rootObject(), QStringLiteral("messageTime")).join('|').contains(" · Read"));
    QTRY_VERIFY2(textsOf(m_window->rootObject(), QStringLiteral("messageText")).contains("Hi Pia!"),
                 qPrintable(textsOf(m_window->rootObject(), QStringLiteral("messageText")).join('|')));
    QVERIFY(textsOf(m_window->rootObject(), QStringLiteral("messageText")).contains("Hello"));

    // Rich text pasted comes in as its plain text.
    auto *mime = new QMimeData;
    mime->setHtml(QStringLiteral("<b>Bold</b> <a href=\"https://example.com\">link</a>"));
    mime->setText(QStringLiteral("Bold link"));
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
    QVERIFY(QMetaObject::invokeMethod(input, "paste"));
    QCOMPARE(input->property("text").toString(), QStringLiteral("Bold link"));

    // A picked file shows with its name and size, and goes again with its
    // button.
    m_uiData->transferFiles({file(QStringLiteral("notes.pdf"), 3000)});
    QTRY_VERIFY(item(QStringLiteral("attachmentCard")));
    QCOMPARE(item(QStringLiteral("attachmentName"))->property("text").toString(), QStringLiteral("notes.pdf"));
    // The 3000 bytes are shown rounded to whole KB.
    QCOMPARE(item(QStringLiteral("attachmentSize"))->property("text").toString(), QStringLiteral("3 KB"));
    // Emits the button's signal directly, so no mouse position is needed. The list is empty at
    // once, while the card goes only when the view catches up.
    QVERIFY(QMetaObject::invokeMethod(item(QStringLiteral("removeAttachment")), "clicked"));
    QCOMPARE(m_uiData->attachmentsToSendModel()->rowCount(), 0);
    QTRY_VERIFY(!item(QStringLiteral("attachmentCard")));
}

void TestSessionChat::editCommandsReachTheChatTexts()
{
    QVERIFY(showChat());
    QCOMPARE(ProviderCommands::run("chat", {ada, "Copy me"}), QString());
    TextFieldActionsHandler *actions = m_window->textFieldActionsHandler();
    QVERIFY(actions);

    // The input.
    QQuickItem *input = item(QStringLiteral("chatInput"));
    input->forceActiveFocus();
    // The handler's target is a child object of the input, hence the comparison with its parent.
    // The focus change reaches the handler with a delay.
    QTRY_VERIFY(actions->target() && actions->target()->parent() == input);
    type(QStringLiteral("Hello"));
    actions->selectAll();
    QCOMPARE(actions->selectedText(), QStringLiteral("Hello"));

    // A message text: clicked, it takes the commands; Copy takes its text.
    QQuickItem *message = nullptr;
    // The assignment is part of the condition, so each try searches again until the row for the
    // message exists.
    QTRY_VERIFY((message = shownItem(m_window->rootObject(), QStringLiteral("messageText"), "Copy me")));
    // A point 4 pixels from the left edge and at half the height lies on the first word of this
    // one-line text; the double click there selects "Copy".
    const QPointF centre = message->mapToScene(QPointF(4, message->height() / 2));
    QTest::mouseDClick(static_cast<QWindow *>(m_window.data()), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QTRY_VERIFY(actions->target() && actions->target()->parent() == message);
    QCOMPARE(actions->selectedText(), QStringLiteral("Copy"));
    QVERIFY(actions->canCopy());
    // A message can be copied but not changed, so cutting must be refused even with a selection.
    QVERIFY(!actions->canCut());
    // Widens the selection from "Copy" to the whole text, which is what the clipboard has to hold
    // in the end.
    actions->selectAll();
    actions->copy();
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Copy me"));
}

// The message is raised on the provider's side and not typed, so it has to reach the open page
// through the core alone.
void TestSessionChat::messageFromTheProvider()
{
    QVERIFY(showChat());
    QCOMPARE(ProviderCommands::run("chat", {ada, "Are you there?"}), QString());
    QTRY_VERIFY(textsOf(m_window->rootObject(), QStringLiteral("messageText")).contains("Are you there?"));
}

void TestSessionChat::sessionEndsWhileAFileIsPicked_data()
{
    QTest::addColumn<bool>("answerFirst");
    QTest::newRow("the page goes with the dialog open") << false;
    QTest::newRow("the dialog answers before the page goes") << true;
}

void TestSessionChat::sessionEndsWhileAFileIsPicked()
{
    QFETCH(bool, answerFirst);
    QVERIFY(showChat());
    // Weak pointers, because page and dialog are expected to go together with the window.
    QPointer<QQuickItem> page = item(QStringLiteral("sessionChatPage"));
    QPointer<QObject> dialog = page->findChild<QObject *>(QStringLiteral("chatFileDialog"));
    QVERIFY(dialog);
    QVERIFY(QMetaObject::invokeMethod(item(QStringLiteral("attachButton")), "clicked"));
    QTRY_VERIFY(dialog->property("visible").toBool());

    CoreControl::endCall(m_session->sessionId());
    // The session is gone here, but its UI data and window live on until they are deleted below.
    // Everything they do meanwhile has to manage without a session.
    QTRY_VERIFY(m_session.isNull());
    // The page shows the chat as it was until its window goes.
    QVERIFY(page && page->isVisible());
    if (answerFirst) {
        QVERIFY(QMetaObject::invokeMethod(page, "filesChosen",
                                          Q_ARG(QVariant, QVariant(QVariantList{file(QStringLiteral("late.pdf"))}))));
        // The choice arrives too late: it must neither crash nor leave a file picked for a chat
        // that no longer exists.
        QCOMPARE(m_uiData->attachmentsToSendModel()->rowCount(), 0);
    }
    // As the window manager does it: the window first, then the UI data.
    delete m_window.data();
    // An open dialog must not outlive the page it belongs to.
    QTRY_VERIFY(dialog.isNull());
    delete m_uiData.data();
}

void TestSessionChat::onlyTheShownPagePicksFiles()
{
    // A chat-only session may also hold a chat page in its hidden side
    // pane: the paperclip opens one dialog, and the choice arrives.
    QVERIFY(showChat(true));
    QQuickItem *shown = item(QStringLiteral("sessionChatPage"));
    QQuickItem *hidden = item(QStringLiteral("paneChatPage"));
    QVERIFY(shown && shown->isVisible());
    QVERIFY2(hidden, "no chat page in the side pane");
    QVERIFY(!hidden->isVisible());
    // Both dialogs have the same object name, so each is searched for below its own page.
    QObject *shownDialog = shown->findChild<QObject *>(QStringLiteral("chatFileDialog"));
    QObject *hiddenDialog = hidden->findChild<QObject *>(QStringLiteral("chatFileDialog"));
    QVERIFY(shownDialog && hiddenDialog);
    QVERIFY(QMetaObject::invokeMethod(item(QStringLiteral("attachButton")), "clicked"));
    QTRY_VERIFY(shownDialog->property("visible").toBool());
    // That something does not open cannot be waited for; the pause gives a second dialog the time
    // to appear before the check.
    QTest::qWait(50);
    QVERIFY(!hiddenDialog->property("visible").toBool());
    // The dialog answers with its own list of URLs.
    const QList<QUrl> chosen{file(QStringLiteral("notes.pdf")), file(QStringLiteral("photo.jpg"))};
    // A list of QUrl in a QVariant, where sessionEndsWhileAFileIsPicked() passes a QVariantList.
    // The page has to accept both forms.
    QVERIFY(QMetaObject::invokeMethod(shown, "filesChosen", Q_ARG(QVariant, QVariant::fromValue(chosen))));
    QCOMPARE(m_uiData->attachmentsToSendModel()->absoluteFilePaths(),
             (QStringList{chosen.at(0).toLocalFile(), chosen.at(1).toLocalFile()}));
    // Closed before cleanup() deletes the window, so the test does not end with a dialog open.
    QVERIFY(QMetaObject::invokeMethod(shownDialog, "close"));
}

// Built by hand instead of with showChat(), as that would start a chat session and not a call.
void TestSessionChat::callWithAContactHasItsChat()
{
    // Ada calls: her call carries her conversation, the one her chat shows.
    CoreAccount *account = m_core.account();
    CoreSessionControl *control = account->sessionControl();
    Contact *contact = account->contextHandle()->findContact(ada);
    const int id = control->startCall(contact, QString(), true);
    m_session = m_core.session(id);
    QVERIFY(m_session && control->answerCall(id));
    ChatConversation *chat = account->chats()->conversation(ada);
    QVERIFY(chat);
    // Must be the very same object, not a second conversation with the same contact; otherwise
    // messages would show in only one of the two places.
    QCOMPARE(m_session->chat(), chat);
    chat->setStepDelayMs(20);
    // Replies set by openChat() in an earlier test would still be in force. One of them would
    // become the last message and upset the check for "Hello".
    chat->setSimulatedReplies({});
    m_uiData = new CommsSessionUiData(m_session, m_uiController.get(), account, nullptr);
    QVERIFY(m_notifications->attachChatMessageModel(m_uiData));
    m_uiData->setRightPaneChatVisiblePersisted(true);
    m_window = new CommunicationsWindow(account, m_uiData, nullptr, m_uiController.get(), false,
                                        m_uiController->commsSessionUiHelper(), nullptr);
    QVERIFY(m_window->loadPage());
    m_window->resize(900, 600);
    m_window->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    // The call's chat pane holds the chat with its input, not the
    // placeholder of a call without one.
    QQuickItem *pane = item(QStringLiteral("paneChatPage"));
    QVERIFY(pane && pane->isVisible());
    QVERIFY(!item(QStringLiteral("chatPlaceholder"))->isVisible());
    // Searched for below the pane, so the test types into the call's own chat input.
    QQuickItem *input = QuickItems::findItem(pane, QStringLiteral("chatInput"));
    QVERIFY(input && input->isVisible());
    input->forceActiveFocus();
    QTRY_VERIFY(input->hasActiveFocus());
    type(QStringLiteral("Hello"));
    QTest::keyClick(static_cast<QWindow *>(m_window.data()), Qt::Key_Return);
    QTRY_VERIFY(chat->lastMessage() && chat->lastMessage()->text == QStringLiteral("Hello"));
    QTRY_VERIFY(textsOf(pane, QStringLiteral("messageText")).contains(QStringLiteral("Hello")));

    // Her chat opened meanwhile is the call's, shown beside the call.
    QSignalSpy chatShown(control, &CoreSessionControl::sessionChatRequested);
    // Asking for a chat with someone already in a call gives back the call's id instead of opening
    // a second session, and the control reports once that this session's chat is wanted.
    QCOMPARE(control->startChat(contact), id);
    QCOMPARE(chatShown.count(), 1);
    QCOMPARE(chatShown.at(0).at(0).value<CommunicationSession *>(), m_session.data());

    // The other side's notice shows in the call's chat.
    QCOMPARE(ProviderCommands::run(QStringLiteral("session-notice"), {QString::number(id)}), QString());
    // Looks only inside the pane, so a notice shown elsewhere in the window would not count.
    const auto notices = [pane] { return textsOf(pane, QStringLiteral("infoRow")).join('|'); };
    QTRY_VERIFY2(notices().contains(QStringLiteral("may not see chat messages")), qPrintable(notices()));
}

void TestSessionChat::closeRequest_data()
{
    QTest::addColumn<bool>("call");
    QTest::addColumn<bool>("withAda");
    QTest::addColumn<bool>("group");
    QTest::addColumn<bool>("owner");
    QTest::addColumn<int>("kind");
    // What the request does: the session's chat closes, the tab is asked
    // to close (closeRequested), and what becomes of the session then.
    QTest::addColumn<bool>("chatCloses");
    QTest::addColumn<bool>("tabAsked");
    QTest::addColumn<bool>("sessionEnds");
    // True where the user is asked before leaving; the session then has to go on until there is an
    // answer.
    QTest::addColumn<bool>("asks");

    QTest::newRow("a chat alone") << false << true << false << false << 0 << true << false << true << false;
    // Only the chat goes, because the call still needs the session.
    QTest::newRow("a call with its chat") << true << true << false << false << 0 << true << false << false << false;
    QTest::newRow("a call without a chat") << true << false << false << false << 0 << false << false << false << false;
    // The chat is not closed on its own; the request goes to the tab, and the session ends that
    // way.
    QTest::newRow("a group chat") << false << true << true << false << 0 << false << true << true << false;
    QTest::newRow("a standing room")
        << false << true << false << false << int(CommunicationSession::AttachmentKind) << false << true << true
        << false;
    QTest::newRow("a group call the user owns") << true << true << true << true << 0 << false << true << false << true;
}

// Closing from the page or the menu ends a one-to-one session's chat; a
// group or a standing room closes the way its tab closes, asking first
// where leaving asks.
void TestSessionChat::closeRequest()
{
    QFETCH(bool, call);
    QFETCH(bool, withAda);
    QFETCH(bool, group);
    QFETCH(bool, owner);
    QFETCH(int, kind);
    QFETCH(bool, chatCloses);
    QFETCH(bool, tabAsked);
    QFETCH(bool, sessionEnds);
    QFETCH(bool, asks);

    CoreAccount *account = m_core.account();
    CoreSessionControl *control = account->sessionControl();
    Contact *contact = withAda ? account->contextHandle()->findContact(ada) : nullptr;
    // Without Ada the contact is null and the call goes by its number instead, which leaves the
    // session without a conversation.
    const int id = call ? control->startCall(contact, withAda ? QString() : QStringLiteral("+49 30 555 0188"), true)
                        : control->startChat(contact);
    m_session = m_core.session(id);
    QVERIFY(m_session);
    if (call)
        QVERIFY(control->answerCall(id));
    if (withAda)
        m_session->setChatActive(true);
    // Group, owner and kind are set before the UI data is made, so it finds the session as the row
    // describes it.
    m_session->setGroup(group);
    m_session->setOwner(owner);
    m_session->setKind(kind);
    ChatConversation *chat = m_session->chat();
    QCOMPARE(chat != nullptr, withAda);
    // The conversation outlives each row and keeps counting its closes, so only the difference
    // says what this request did.
    const int closesBefore = chat ? chat->closes() : 0;
    m_uiData = new CommsSessionUiData(m_session, m_uiController.get(), account, nullptr);
    // A session without a chat has no message model to attach, so that step is skipped there.
    QVERIFY(!chat || m_notifications->attachChatMessageModel(m_uiData));
    QSignalSpy tabRequests(m_uiData.data(), &CommsSessionUiData::closeRequested);

    m_uiData->requestClose();
    QCOMPARE(chat ? chat->closes() - closesBefore : 0, chatCloses ? 1 : 0);
    QCOMPARE(tabRequests.count(), tabAsked ? 1 : 0);
    // The row is finished once the session has ended; the checks further down need it alive.
    if (sessionEnds) {
        QTRY_VERIFY(m_session.isNull());
        return;
    }
    if (asks) {
        QTRY_VERIFY(m_uiData->endQuestion());
        QVERIFY(m_session);
        return;
    }
    // The session goes on; a closed chat leaves the call's page.
    QVERIFY(!m_uiData->endQuestion());
    QVERIFY(m_session);
    // Only the two plain call rows get this far, and both expect false: one closed its chat, the
    // other never had one. The message model has to be null for the same reason.
    QCOMPARE(bool(m_session->contentFlags() & CommunicationSession::ChatContent), withAda && !chatCloses);
    QCOMPARE(m_uiData->messageModel() != nullptr, withAda && !chatCloses);
}

// Creates the application before the test object, which the members of the class need. The moc
// file is included because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(TestSessionChat)
#include "tst_sessionchat.moc"
