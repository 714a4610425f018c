// Clearing a session's chat history from its call menu, over the stand-in
// core: the question and what its answer and its "don't ask again" box do
// (stored account setting 37), and the answer coming after the session or
// its UI data went.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChatMessageModel.h"
#include "commscore/chat/CoreChats.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "models/chat/ChatMessageModel.h"
#include "tests/support/PageEngine.h"
#include "tests/support/SignedInCore.h"
#include "tests/support/TestProvider.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"
#include "ui/sessions/notifications/CommsNotificationController.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include <QAction>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Both the contact id handed to the provider and the key of the conversation, so the two lookups
// have to use this same value.
const QString ada = QStringLiteral("c-ada");
constexpr int askSetting = 37;

// NotAsked marks a row that expects no question at all; the test then skips the answering step.
enum Answer { NotAsked, Yes, No };

} // namespace

// Lets QVariant carry Answer, which the data table's column and QFETCH need. The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Answer)

class TestClearChatHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void clearFromTheCallMenu_data();
    void clearFromTheCallMenu();
    void answerAfterTheSessionWent();
    void answerAfterTheUiDataWent();

private:
    // The chat with Ada (two messages) in a session of its own, its models
    // attached as the window manager attaches them.
    CommsSessionUiData *openChat();
    // Looked up anew on each use, so the tests read the account's own conversation and not a
    // pointer kept from an earlier row.
    ChatConversation *chat() const { return m_core.account()->chats()->conversation(ada); }
    QVariant storedAsk() const;
    void storeAsk(const QVariant &value);
    static void answer(MessageBoxDialog *box, bool yes, bool dontAskAgain);

    // Declared first and so destroyed last: the controller and the UI data below are built on its
    // account.
    SignedInCore m_core{QStringLiteral("clear@lumeris.test"), QStringLiteral("Pia Sander")};
    std::unique_ptr<UiController> m_uiController;
    std::unique_ptr<CommsNotificationController> m_notifications;
    // Guarded pointers, because tests end the session or delete the UI data midway; a null value
    // is how they see that the object went.
    QPointer<CommunicationSession> m_session;
    QPointer<CommsSessionUiData> m_uiData;
};

void TestClearChatHistory::initTestCase()
{
    const QJsonArray contacts{
        QJsonObject{{"id", ada}, {"address", "ada@lumeris.test"}, {"displayName", "Ada Quill"}}};
    QVERIFY(m_core.start([this, contacts](QObject *) {
        return m_core.provider()->changeAccount({{"contacts", contacts}});
    }));
    QVERIFY(setUpPageEngine(m_core.owner()));
    CoreAccount *account = m_core.account();
    m_uiController = std::make_unique<UiController>(account, account->coreServiceRef(), nullptr, nullptr);
    m_notifications = std::make_unique<CommsNotificationController>(nullptr, nullptr);
    // The provider offers clearing the chat history (157).
    CoreControl::setConfigurationValue(157, true);
}

// Leaves each row an empty chat, no session and no stored choice. Without this the next openChat
// would add its two messages to old ones, and the expected thread size of 2 would not hold.
void TestClearChatHistory::cleanup()
{
    // The UI data goes before the session it was built on. It may be gone already, as after
    // answerAfterTheUiDataWent; deleting null does nothing.
    delete m_uiData.data();
    // The ids are taken into a list of their own first, so ending calls does not change what the
    // loop walks over.
    const QList<int> ids = CoreControl::communicationSessionIds();
    for (int id : ids)
        CoreControl::endCall(id);
    // A session may leave the list only once events have run, hence the wait before the history is
    // cleared.
    QTRY_VERIFY(CoreControl::communicationSessionIds().isEmpty());
    if (ChatConversation *conversation = chat())
        conversation->clearHistory();
    // An invalid value removes the setting, which is different from storing false.
    storeAsk(QVariant());
}

void TestClearChatHistory::cleanupTestCase()
{
    // Both are released here, while the signed-in core still exists.
    m_notifications.reset();
    m_uiController.reset();
    CoreControl::setConfigurationValue(157, QVariant());
}

// Returns null when a step fails instead of using QVERIFY, whose plain return does not compile in
// a function with a result. Callers check the pointer.
CommsSessionUiData *TestClearChatHistory::openChat()
{
    CoreAccount *account = m_core.account();
    CoreChats *chats = account->chats();
    // The messages arrive before the session starts, so the conversation already has content when
    // the model is attached.
    if (!chats->receive(ada, QStringLiteral("first")) || !chats->receive(ada, QStringLiteral("second")))
        return nullptr;
    const int id = account->sessionControl()->startChat(account->contextHandle()->findContact(ada));
    m_session = m_core.session(id);
    // The session must hold the very conversation that chat() finds; otherwise the thread sizes
    // checked later would belong to another chat.
    if (!m_session || m_session->chat() != chat())
        return nullptr;
    m_uiData = new CommsSessionUiData(m_session, m_uiController.get(), account, nullptr);
    // At least two rows are asked for, not exactly two: the tests note the model's row count
    // themselves and compare with that.
    if (!m_notifications->attachChatMessageModel(m_uiData) || m_uiData->chatMessageStore()->rowCount() < 2)
        return nullptr;
    return m_uiData;
}

QVariant TestClearChatHistory::storedAsk() const
{
    const CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account()->userSettings());
    // The invalid default keeps "nothing stored" apart from a stored true or false, which the
    // table's unset rows depend on.
    return scope.read(scope.makeKey(askSetting), QVariant());
}

void TestClearChatHistory::storeAsk(const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account()->userSettings());
    if (value.isValid())
        QVERIFY(scope.write(scope.makeKey(askSetting), value));
    else
        QVERIFY(scope.remove(scope.makeKey(askSetting)));
}

// Answers the question as a user would. A missing box, check box or button is a test failure; the
// QVERIFY then leaves only this helper, not the calling test.
void TestClearChatHistory::answer(MessageBoxDialog *box, bool yes, bool dontAskAgain)
{
    QVERIFY(box);
    auto *check = box->findChild<QCheckBox *>();
    QVERIFY(check);
    // Ticked before the click, because the click gives the answer and the choice is read with it.
    check->setChecked(dontAskAgain);
    QPushButton *button = box->buttonBox()->button(yes ? QDialogButtonBox::Yes : QDialogButtonBox::No);
    QVERIFY(button);
    button->click();
}

// Only a stored false skips the question; unset and true both ask. The stored value changes in one
// case, a ticked Yes: true becomes false. An unticked Yes clears and leaves the setting unset.
void TestClearChatHistory::clearFromTheCallMenu_data()
{
    QTest::addColumn<QVariant>("ask");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("dontAskAgain");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<QVariant>("askAfter");

    const QVariant unset;
    QTest::newRow("not asked") << QVariant(false) << NotAsked << false << true << QVariant(false);
    QTest::newRow("yes") << unset << Yes << false << true << unset;
    QTest::newRow("yes, don't ask again") << QVariant(true) << Yes << true << true << QVariant(false);
    QTest::newRow("no") << QVariant(true) << No << false << false << QVariant(true);
    // A ticked No keeps asking: kept, it would clear without a question.
    QTest::newRow("no, don't ask again") << unset << No << true << false << unset;
    QTest::newRow("no, don't ask again, asked before") << QVariant(true) << No << true << false << QVariant(true);
}

void TestClearChatHistory::clearFromTheCallMenu()
{
    QFETCH(QVariant, ask);
    // This local hides the helper function of the same name, which is why the call further down is
    // qualified with the class.
    QFETCH(Answer, answer);
    QFETCH(bool, dontAskAgain);
    QFETCH(bool, cleared);
    QFETCH(QVariant, askAfter);

    // Stored before the chat opens, so the choice is in place when the action is triggered.
    storeAsk(ask);
    CommsSessionUiData *uiData = openChat();
    QVERIFY(uiData);
    ChatMessageModel *store = uiData->chatMessageStore();
    const int rows = store->rowCount();

    // The user's way there: the call menu's Clear Chat History.
    QAction *clear = uiData->menuActions()->action(CommunicationsWindowMenuActions::ActionClearChatHistory);
    QVERIFY(clear);
    clear->trigger();
    // Triggering returns with the question still open and does not wait for an answer, so the box
    // can be fetched and the rows compared in between.
    QPointer<MessageBoxDialog> box = uiData->clearHistoryQuestion();
    QCOMPARE(box != nullptr, answer != NotAsked);
    if (box) {
        // Nothing goes before the answer.
        QCOMPARE(store->rowCount(), rows);
        TestClearChatHistory::answer(box, answer == Yes, dontAskAgain);
        // The box is deleted later from the event loop, not within the click.
        QTRY_VERIFY(box.isNull());
    }

    QCOMPARE(store->rowCount(), cleared ? 0 : rows);
    // The page's model and the conversation's own thread are checked separately, since emptying
    // one would not prove the other empty.
    QCOMPARE(chat()->chatModel()->threadSize(), cleared ? 0 : 2);
    QCOMPARE(storedAsk(), askAfter);
    // A cleared chat starts afresh with the next message.
    if (cleared) {
        QVERIFY(m_core.account()->chats()->receive(ada, QStringLiteral("third")));
        // One message, not three: the two cleared ones must not come back with the new arrival.
        QCOMPARE(chat()->chatModel()->threadSize(), 1);
    }
}

void TestClearChatHistory::answerAfterTheSessionWent()
{
    CommsSessionUiData *uiData = openChat();
    QVERIFY(uiData);
    uiData->clearChatHistory();
    QPointer<MessageBoxDialog> box = uiData->clearHistoryQuestion();
    QVERIFY(box);
    // The chat's session ends while the question is open; the page keeps
    // what it showed.
    QVERIFY(CoreControl::endCall(m_session->sessionId()));
    // Waits until the session object itself is destroyed, so the answer below really meets UI data
    // without a session.
    QTRY_VERIFY(m_session.isNull());
    ChatMessageModel *store = uiData->chatMessageStore();
    QVERIFY(store);

    answer(box, true, true);
    QTRY_VERIFY(box.isNull());
    // What is left is cleared, and the choice is kept.
    QCOMPARE(store->rowCount(), 0);
    // Nothing was stored before, so false can only come from the ticked box.
    QCOMPARE(storedAsk(), QVariant(false));
}

void TestClearChatHistory::answerAfterTheUiDataWent()
{
    CommsSessionUiData *uiData = openChat();
    QVERIFY(uiData);
    uiData->clearChatHistory();
    QPointer<MessageBoxDialog> box = uiData->clearHistoryQuestion();
    QVERIFY(box);
    // The box has to survive this delete until events run again, because answer fails on a null
    // box. No waiting step may be put between the two.
    delete m_uiData.data();

    // Answered before it goes, the question acts on nothing; then it goes.
    answer(box, true, true);
    QTRY_VERIFY(box.isNull());
    // Yes was clicked with the box ticked, yet both messages remain and nothing is stored.
    QCOMPARE(chat()->chatModel()->threadSize(), 2);
    QCOMPARE(storedAsk(), QVariant());
}

QTEST_MAIN(TestClearChatHistory)
#include "tst_clearchathistory.moc"
