// The main window's selection as the core sees it: the two trackers kept in
// step with the lists, the contact commands, deleting contacts only after a
// yes (and only those still there), hiding offline contacts with the stored
// choice, the messaging state, and the conversation a search result opens.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChatMessageModel.h"
#include "commscore/chat/CoreChats.h"
#include "commscore/chat/CoreConversationOpener.h"
#include "commscore/chat/CoreMessagingConnection.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/model/CoreWrapperModel.h"
#include "commscore/search/CoreMessageResult.h"
#include "commscore/selection/CoreSelectionTracker.h"
#include "commscore/services/CoreService.h"
#include "commscore/session/calls/CoreDialData.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/CoreTimelineModel.h"
#include "commscore/timeline/CoreTimelineRecord.h"
#include "commscore/timeline/TimelineEntry.h"
#include "models/search/SearchManager.h"
#include "models/selection/ContactSelectionHandler.h"
#include "models/selection/ListSelectionHandler.h"
#include "tests/support/PageEngine.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/selection/SelectionHandler.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Answers the next modal box once it shows: records its text, runs `before`
// and presses the button.
void answerNextBox(QDialogButtonBox::StandardButton button, QString *text,
                   std::function<void()> before = nullptr)
{
    // Must be called before the code that opens the box: a modal box runs its own event loop and
    // holds the caller there, so the answer has to come from a timer that fires inside that loop.
    // `text` is written later through the pointer, so the string has to live until the box has
    // been answered.
    auto *timer = new QTimer;
    timer->setInterval(10);
    // The timer is also the context object, so the connection ends with it. `before` is copied
    // into the lambda and stays valid after this function has returned.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, button, text, before] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // The cast gives null for windows of other types. Boxes that exist but aren't visible
            // are passed over, and if none matches the timer looks again 10 ms later.
            auto *box = qobject_cast<MessageBoxDialog *>(widget);
            if (!box || !box->isVisible())
                continue;
            // Stopped before anything else, so that an event loop run by `before` or by the click
            // can't enter this lambda again. The timer is deleted later because its own signal is
            // still being delivered here.
            timer->stop();
            timer->deleteLater();
            *text = box->textLabel()->text();
            // The text is already copied at this point, so `before` may destroy what the question
            // was about. The box itself has to survive it, because its button is pressed next.
            if (before)
                before();
            box->buttonBox()->button(button)->click();
            return;
        }
    });
    timer->start();
}

} // namespace

// All tests share one signed-in core and one UiController, while each builds its own
// MainWindowController. Contacts added by one test can still be in the account for the next, so
// the tests find rows by pointer and compare counts with a value taken beforehand.
class TestMainWindowSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs this after each test function and after each data row, also when a check has
    // failed, so calls are ended there and not at the end of the tests.
    void cleanup();
    void activeSelectionAndContacts_data();
    void activeSelectionAndContacts();
    void contactSelectionReplacesTheDialledNumber();
    void switchingViewsDropsTheDialledNumber_data();
    void switchingViewsDropsTheDialledNumber();
    void emptyTimelineSelectionResetsTheSecondTracker();
    void contactCommandsReachSelectedContacts();
    void deleteQuestionNamesOneContact_data();
    void deleteQuestionNamesOneContact();
    void deletingSeveralContacts_data();
    void deletingSeveralContacts();
    void contactGoneDuringTheQuestionIsSkipped();
    void signOutDuringTheQuestionDeletesNothing();
    void offlineContacts_data();
    void offlineContacts();
    void messagingState();
    void searchResultOpensItsConversation_data();
    void searchResultOpensItsConversation();
    void messageToShowGoesWithItsConversation();

private:
    // The caller owns the controller. The UiController passed into it stays with this class and is
    // reused by the next controller.
    std::unique_ptr<MainWindowController> makeController();
    Contact *addContact(const QString &name);
    void selectContacts(MainWindowController *controller, const QList<Contact *> &contacts,
                        int modifiers = Qt::ControlModifier);
    int startCall();

    // Declared before m_uiController, and members are destroyed in reverse order, so the
    // UiController goes before the core whose account it was given.
    SignedInCore m_core;
    std::unique_ptr<UiController> m_uiController;
};

void TestMainWindowSelection::initTestCase()
{
    // QVERIFY leaves the function on failure, so the account is only read from a core that did
    // start. Qt Test then skips the tests.
    QVERIFY(m_core.start(setUpPageEngine));
    CoreAccount *account = m_core.session()->account();
    m_uiController = std::make_unique<UiController>(account, account->coreServiceRef(), nullptr, nullptr);
}

void TestMainWindowSelection::cleanup()
{
    // The search test expects exactly one session or none, which only holds if nothing is left
    // over from an earlier test or row.
    for (int id : CoreControl::communicationSessionIds())
        CoreControl::endCall(id);
    CoreControl::setMessagingState(0);
}

std::unique_ptr<MainWindowController> TestMainWindowSelection::makeController()
{
    return std::make_unique<MainWindowController>(m_core.session(), m_uiController.get(), nullptr, nullptr, nullptr,
                                                  false);
}

Contact *TestMainWindowSelection::addContact(const QString &name)
{
    static int next = 0;
    ++next;
    return m_core.session()->account()->contextHandle()->addContact(
        QStringLiteral("sel%1").arg(next), QStringLiteral("sip:sel%1@lumeris.test").arg(next), name);
}

void TestMainWindowSelection::selectContacts(MainWindowController *controller, const QList<Contact *> &contacts,
                                             int modifiers)
{
    // Rows are searched for the contacts, since their position depends on the model and on
    // contacts from earlier tests. The default Ctrl modifier lets each hit add to the selection,
    // so several contacts end up selected together. A contact that has no row is passed over
    // silently; callers check the result where it matters.
    QAbstractItemModel *list = controller->mainWindowBaseModel();
    for (int row = 0; row < list->rowCount(); ++row) {
        // A row that carries no contact yields a null pointer, which matches nothing as long as
        // the caller's list holds no null.
        auto *contact = list->index(row, 0).data(CoreListRoles::ContactRole).value<QObject *>();
        if (contacts.contains(qobject_cast<Contact *>(contact)))
            controller->contactSelectionHandler()->select(row, modifiers);
    }
}

int TestMainWindowSelection::startCall()
{
    return CoreControl::startCall(QStringLiteral("+4940777"), true);
}

void TestMainWindowSelection::activeSelectionAndContacts_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("contactsKept");
    // The flag tells whether a contact selected earlier survives a click on the active call: a
    // plain click drops it, Ctrl keeps it.
    QTest::newRow("plain click") << int(Qt::NoModifier) << false;
    QTest::newRow("ctrl-click") << int(Qt::ControlModifier) << true;
}

void TestMainWindowSelection::activeSelectionAndContacts()
{
    QFETCH(int, modifiers);
    QFETCH(bool, contactsKept);
    std::unique_ptr<MainWindowController> controller = makeController();
    Contact *contact = addContact(QStringLiteral("Kept Or Not"));
    selectContacts(controller.get(), {contact});
    // Confirms the starting point. Without it, the plain-click row could pass merely because the
    // contact was never tracked.
    QCOMPARE(controller->secondSelectionTracker()->objects(), QList<QObject *>{contact});
    startCall();
    // Row 0 is the call just started, as cleanup() has ended those of earlier rows.
    controller->activeSelectionHandler()->select(0, modifiers);

    QCOMPARE(controller->selectionTracker()->objects().size(), 1);
    // The handler's selection and the tracker are checked separately, because the point is that
    // both change together.
    QCOMPARE(controller->contactSelectionHandler()->selection().isEmpty(), !contactsKept);
    QCOMPARE(controller->secondSelectionTracker()->contains(contact), contactsKept);

    // A contact selection clears the active one (without Ctrl).
    selectContacts(controller.get(), {addContact(QStringLiteral("Next One"))}, 0);
    // Here the modifier was 0. Both sides of the active selection have to be empty, the list's
    // handler and the first tracker.
    QVERIFY(controller->activeSelectionHandler()->selection().isEmpty());
    QVERIFY(controller->selectionTracker()->objects().isEmpty());
    // Nothing is selected any more, so this runs the call on an empty selection.
    controller->clearActiveSelection();
}

void TestMainWindowSelection::contactSelectionReplacesTheDialledNumber()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    controller->setDialpadLastDialedNumber(QStringLiteral("+4930111"));
    // A dialled number is represented in the second tracker by the controller's dial data object,
    // so it takes the place a contact would have.
    QCOMPARE(controller->secondSelectionTracker()->objects(), QList<QObject *>{controller->dialData()});
    Contact *contact = addContact(QStringLiteral("Instead Of Number"));
    // This selects with Ctrl, the default, and the number still has to go: Ctrl adds to other
    // contacts but doesn't keep the dial data.
    selectContacts(controller.get(), {contact});
    QCOMPARE(controller->secondSelectionTracker()->objects(), QList<QObject *>{contact});
}

void TestMainWindowSelection::switchingViewsDropsTheDialledNumber_data()
{
    QTest::addColumn<QByteArray>("switchTo");
    QTest::newRow("contacts") << QByteArray("showContactsView");
    QTest::newRow("call history") << QByteArray("showCallHistory");
}

void TestMainWindowSelection::switchingViewsDropsTheDialledNumber()
{
    QFETCH(QByteArray, switchTo);
    std::unique_ptr<MainWindowController> controller = makeController();
    // Starting from the dialpad makes the later call a real change of view.
    controller->showDialpad();
    controller->setDialpadLastDialedNumber(QStringLiteral("+4930222"));
    QCOMPARE(controller->secondSelectionTracker()->objects(), QList<QObject *>{controller->dialData()});
    // The method is looked up by name at run time, so it has to be a slot or invokable. If it is
    // renamed, invokeMethod returns false and the check fails here, not at compile time.
    QVERIFY(QMetaObject::invokeMethod(controller.get(), switchTo.constData()));
    QVERIFY(controller->secondSelectionTracker()->objects().isEmpty());
}

void TestMainWindowSelection::emptyTimelineSelectionResetsTheSecondTracker()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    Contact *contact = addContact(QStringLiteral("Still Selected"));
    selectContacts(controller.get(), {contact});
    CoreTimelineRecord record;
    record.id = QStringLiteral("sel-call");
    record.kind = TimelineEntry::Call;
    // Thirty seconds in the past, so the entry is a call that has already happened.
    record.time = QDateTime::currentDateTime().addSecs(-30);
    record.name = QStringLiteral("Caller");
    record.address = QStringLiteral("sip:caller@lumeris.test");
    TimelineEntry *entry = m_core.session()->account()->timelineData()->addEntry(record);
    QVERIFY(entry);
    QAbstractItemModel *timeline = controller->proxyTimelineModel();
    int row = -1;
    // The proxy decides the order of rows, so the new entry is looked up by its pointer instead of
    // being assumed first or last.
    for (int index = 0; index < timeline->rowCount(); ++index) {
        if (timeline->index(index, 0).data(CoreListRoles::EntryRole).value<QObject *>() == entry)
            row = index;
    }
    // Stops the test if the proxy doesn't show the entry; otherwise -1 would be passed on as a
    // row.
    QVERIFY(row >= 0);
    controller->timelineSelectionHandler()->select(row, 0);
    // The entry was selected without Ctrl, yet the contact stays: the timeline adds to the contact
    // selection. List comparison is ordered, so the contact has to come before the entry.
    QCOMPARE(controller->secondSelectionTracker()->objects(), (QList<QObject *>{contact, entry}));

    controller->timelineSelectionHandler()->clearSelection();
    // Clearing the timeline leaves the contact selected in its list but empties the whole second
    // tracker, the contact included. After this step the handler and the tracker differ, and code
    // that wants the selected contacts can't rely on the tracker alone.
    QCOMPARE(controller->contactSelectionHandler()->selection(), QList<QObject *>{contact});
    QVERIFY(controller->secondSelectionTracker()->objects().isEmpty());
}

void TestMainWindowSelection::contactCommandsReachSelectedContacts()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    Contact *selected = addContact(QStringLiteral("Chosen"));
    Contact *other = addContact(QStringLiteral("Not Chosen"));
    selectContacts(controller.get(), {selected});
    // Two different values, 7 and 9, so that swapping the commands would show. Each contact
    // records what it received, and the exact lists below also catch a command sent twice.
    controller->applyToSelectedContactsA(7);
    controller->applyToSelectedContactsB(9);
    QCOMPARE(selected->commandAValues(), QList<int>{7});
    QCOMPARE(selected->commandBValues(), QList<int>{9});
    QVERIFY(other->commandAValues().isEmpty() && other->commandBValues().isEmpty());
}

void TestMainWindowSelection::deleteQuestionNamesOneContact_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // 10 + 1 + 10 + 1 + 8 = 30 characters with the spaces, the longest name shown whole. One more
    // letter makes 31, and the question then shows the first 30 followed by "...".
    const QString thirty = QStringLiteral("Abcdefghij Klmnopqrst Uvwxyzab");
    QTest::newRow("30 characters, whole") << thirty << thirty;
    QTest::newRow("31 characters, cut") << thirty + QStringLiteral("c") << thirty + QStringLiteral("...");
}

void TestMainWindowSelection::deleteQuestionNamesOneContact()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    std::unique_ptr<MainWindowController> controller = makeController();
    Contact *contact = addContact(name);
    selectContacts(controller.get(), {contact});
    QString text;
    // Set up before the key is handled, because triggerDeleteAction() doesn't return until the box
    // is answered.
    answerNextBox(QDialogButtonBox::No, &text);
    controller->triggerDeleteAction(Qt::Key_Delete);
    QVERIFY(text.contains(shown));
    // The check above would also pass if a 30-character name were followed by dots, as the name is
    // still contained. This one rules that out.
    QVERIFY(!text.contains(name + QStringLiteral("...")));
    // After "No" the address still has to lead to the very same object.
    QCOMPARE(m_core.session()->account()->contextHandle()->findContact(contact->address()), contact);

    // Other keys ask nothing.
    text.clear();
    // No answer is waiting for this key. A box opened here would have nobody to close it and would
    // hold the test up.
    controller->triggerDeleteAction(Qt::Key_Backspace);
    QVERIFY(text.isEmpty());
}

void TestMainWindowSelection::deletingSeveralContacts_data()
{
    // The button travels as a plain int, which Qt Test can store in a column, and is cast back
    // where the box is answered.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("yes") << int(QDialogButtonBox::Yes) << true;
    QTest::newRow("no") << int(QDialogButtonBox::No) << false;
}

void TestMainWindowSelection::deletingSeveralContacts()
{
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    std::unique_ptr<MainWindowController> controller = makeController();
    const QList<Contact *> contacts{addContact(QStringLiteral("First Of Two")), addContact(QStringLiteral("Second Of Two"))};
    selectContacts(controller.get(), contacts);
    CoreContactsModel *list = m_core.session()->account()->coreService()->contactList();
    // Contacts from earlier tests are in this list too, so only the difference counts: with "yes"
    // it has to be exactly two fewer.
    const int before = list->contactCount();
    QString text;
    answerNextBox(QDialogButtonBox::StandardButton(answer), &text);
    controller->deleteSelectedContacts();
    QVERIFY(!text.isEmpty());
    // With more than one contact the question doesn't name the first one, unlike the question for
    // a single contact.
    QVERIFY(!text.contains(QStringLiteral("First Of Two")));
    QCOMPARE(list->contactCount(), deleted ? before - 2 : before);
}

void TestMainWindowSelection::contactGoneDuringTheQuestionIsSkipped()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    Contact *gone = addContact(QStringLiteral("Goes Meanwhile"));
    Contact *kept = addContact(QStringLiteral("Deleted After Yes"));
    selectContacts(controller.get(), {gone, kept});
    CoreService *service = m_core.session()->account()->coreService();
    // The service keeps a running total across tests, so the check is made against this value.
    const int deletedBefore = service->deletedContactCount();
    // Turns null by itself once the contact is destroyed, so the end of the object can be seen
    // without touching a dead pointer.
    QPointer<Contact> guardedKept(kept);
    QString text;
    // The contact is destroyed after the question has appeared and before "Yes" is pressed, so a
    // plain pointer collected before the question would be dangling by then.
    answerNextBox(QDialogButtonBox::Yes, &text, [gone] { delete gone; });
    controller->deleteSelectedContacts();
    // One more and not two: the contact that vanished isn't counted as a deletion.
    QCOMPARE(service->deletedContactCount(), deletedBefore + 1);
    // Retries while running the event loop, since the object may be destroyed only after the call
    // has returned.
    QTRY_VERIFY(!guardedKept);
}

void TestMainWindowSelection::signOutDuringTheQuestionDeletesNothing()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    Contact *contact = addContact(QStringLiteral("Kept Through Sign-out"));
    selectContacts(controller.get(), {contact});
    CoreService *service = m_core.session()->account()->coreService();
    const int deletedBefore = service->deletedContactCount();
    // Resetting `controller` sets it to null while its method is still running, so the call goes
    // through a raw pointer. That pointer is dangling once the call returns and isn't used again.
    MainWindowController *asking = controller.get();
    QString text;
    // Signing out releases the main window while its question is open.
    answerNextBox(QDialogButtonBox::Yes, &text, [&controller] { controller.reset(); });
    // The controller is destroyed inside this call, while the box is open. Once the box closes,
    // the method may not touch a member, not even to read the selection, and despite the "Yes" no
    // contact may be deleted.
    asking->deleteSelectedContacts();
    QVERIFY(!text.isEmpty());
    QVERIFY(!controller);
    QCOMPARE(service->deletedContactCount(), deletedBefore);
}

void TestMainWindowSelection::offlineContacts_data()
{
    QTest::addColumn<bool>("show");
    QTest::addColumn<int>("flags");
    // Hiding offline contacts has to set the list's filter flags to 16, showing them to 0. The
    // second row runs last and leaves the choice at "shown" for the tests that follow.
    QTest::newRow("hidden") << false << 16;
    QTest::newRow("shown") << true << 0;
}

void TestMainWindowSelection::offlineContacts()
{
    QFETCH(bool, show);
    QFETCH(int, flags);
    CoreContactsModel *list = m_core.session()->account()->coreService()->contactList();
    {
        std::unique_ptr<MainWindowController> controller = makeController();
        selectContacts(controller.get(), {addContact(QStringLiteral("Selected Then Cleared"))});
        QSignalSpy changed(controller.get(), &MainWindowController::showOfflineContactsChanged);
        controller->setShowOfflineContacts(show);
        controller->setShowOfflineContacts(show);
        // The same value is set twice and both calls have to signal. A shortcut for an unchanged
        // value in the setter would break this.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(list->filterFlags(), flags);
        // The selection is dropped whichever way the choice goes, also when contacts are being
        // shown.
        QVERIFY(controller->contactSelectionHandler()->selection().isEmpty());
    }
    // The choice is stored: a fresh window starts with it.
    list->setFilterFlags(flags ? 0 : 16);
    // The first controller is gone and the flags were just set to the opposite, for example 0
    // where 16 is expected. Only a new controller that reads the stored choice and applies it to
    // the list can bring them back.
    std::unique_ptr<MainWindowController> controller = makeController();
    QCOMPARE(controller->showOfflineContacts(), show);
    QCOMPARE(list->filterFlags(), flags);
}

void TestMainWindowSelection::messagingState()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    CoreMessagingConnection *connection = m_core.session()->account()->messagingConnection();
    QSignalSpy connected(controller.get(), &MainWindowController::xmppConnectedChanged);
    QSignalSpy error(controller.get(), &MainWindowController::xmppErrorChanged);
    connection->setState(3);
    // Called by hand, twice for each change. The second call finds nothing new and must not signal
    // again, so the counts show changes and not calls.
    controller->onMessagingStateChanged(connection);
    controller->onMessagingStateChanged(connection);
    QCOMPARE(connected.count(), 1);
    connection->setError(true);
    controller->onMessagingStateChanged(connection);
    controller->onMessagingStateChanged(connection);
    // The error alone, without another setState(), signals the connected property a second time as
    // well: its count goes from 1 to 2, that of the error from 0 to 1.
    QCOMPARE(connected.count(), 2);
    QCOMPARE(error.count(), 1);
    QVERIFY(controller->xmppError());
}

void TestMainWindowSelection::searchResultOpensItsConversation_data()
{
    // 0 by its participants, 1 by its id, 2 by an unknown id, 3 a deleted
    // conversation, 4 a conversation whose one contact is gone
    QTest::addColumn<int>("how");
    QTest::addColumn<bool>("opens");

    QTest::newRow("by its participants") << 0 << true;
    QTest::newRow("by its id") << 1 << true;
    QTest::newRow("by an id that names nobody") << 2 << false;
    QTest::newRow("deleted conversation") << 3 << false;
    QTest::newRow("conversation of a gone contact") << 4 << false;
}

// A conversation found by the search opens in its chat session, at the
// message found; a second request brings the same session forward rather
// than another one. A conversation that is gone opens nothing: the search
// says so instead.
void TestMainWindowSelection::searchResultOpensItsConversation()
{
    QFETCH(int, how);
    QFETCH(bool, opens);

    auto controller = makeController();
    SearchManager *search = controller->mainWindowSearchManager();
    QVERIFY(search);
    search->setActive(true);
    CoreAccount *account = m_core.session()->account();
    Contact *contact = addContact(QStringLiteral("Rhea Solberg"));
    // Only the "gone contact" row advances this, because the conditional below evaluates just the
    // branch it takes.
    static int next = 0;
    // A one-to-one conversation's id is its contact's.
    const QString id = how == 2 ? QStringLiteral("nobody@lumeris.test")
        : how == 4 ? QStringLiteral("gone%1@lumeris.test").arg(++next)
                   : contact->value(Contact::IdentifierValue).toString();
    // Each row but the unknown id gets a conversation. For the deleted one it is removed again
    // straight away; for the gone contact it exists under an id that no contact has.
    if (how != 2)
        account->chats()->ensureConversation(id);
    if (how == 3)
        QVERIFY(account->chats()->remove(id));
    CoreConversationOpener *opener = account->conversationOpener();
    // Has to exist before the first request, as a spy records only what is signalled after its
    // creation.
    QSignalSpy gone(opener, &CoreConversationOpener::conversationGone);
    // The message is handed over first and the request follows, since the opener applies it to the
    // request that comes next. Row 0 goes through the participants, the others pass only the id
    // with an empty result reference.
    const auto open = [&](const QString &messageId) {
        CoreMessageResult::Data found;
        found.conversationId = id;
        found.messageId = messageId;
        opener->setMessageToShow(CoreSearchResultRef(new CoreMessageResult(found)));
        if (how == 0)
            opener->openWithParticipants({contact}, true, id, QString(), QString(), false, false);
        else
            opener->openByReference(CoreSearchResultRef(), id, false);
    };
    open(QStringLiteral("m-1"));
    const QList<int> sessions = CoreControl::communicationSessionIds();
    // The total can be compared directly because cleanup() has ended the sessions of earlier rows.
    QCOMPARE(sessions.size(), opens ? 1 : 0);
    // A failed request has to be reported exactly once by the opener and also reach the search as
    // a notice; a successful one leaves both untouched.
    QCOMPARE(gone.count(), opens ? 0 : 1);
    QCOMPARE(search->notice().isEmpty(), opens);
    if (!opens) {
        // Another text takes the sentence away.
        search->setSearchText(QStringLiteral("contract"));
        QCOMPARE(search->notice(), QString());
        return;
    }
    // The list holds exactly one id here: the size was checked above and the rows that open
    // nothing have returned.
    CommunicationSession *session = account->sessionControl()->session(sessions.first());
    QVERIFY(session);
    QCOMPARE(session->contact(), contact);
    QVERIFY(session->chat());
    QCOMPARE(session->chat()->chatModel()->messageIdToShow(), QStringLiteral("m-1"));
    open(QStringLiteral("m-2"));
    // The ids are the same as before, so no second session was made, while the message to show
    // moves from "m-1" to "m-2" in the existing chat.
    QCOMPARE(CoreControl::communicationSessionIds(), sessions);
    QCOMPARE(session->chat()->chatModel()->messageIdToShow(), QStringLiteral("m-2"));
}

// The message to show belongs to the one request that follows it, and only
// to a request of its own conversation.
void TestMainWindowSelection::messageToShowGoesWithItsConversation()
{
    CoreAccount *account = m_core.session()->account();
    Contact *first = addContact(QStringLiteral("Ines Varga"));
    Contact *second = addContact(QStringLiteral("Olek Brandt"));
    const QString firstId = first->value(Contact::IdentifierValue).toString();
    const QString secondId = second->value(Contact::IdentifierValue).toString();
    ChatConversation *firstChat = account->chats()->ensureConversation(firstId);
    ChatConversation *secondChat = account->chats()->ensureConversation(secondId);
    CoreConversationOpener *opener = account->conversationOpener();
    QSignalSpy requested(opener, &CoreConversationOpener::conversationRequested);
    CoreMessageResult::Data found;
    found.conversationId = firstId;
    found.messageId = QStringLiteral("m-7");
    // The message names the first conversation, but the next request is for the second.
    opener->setMessageToShow(CoreSearchResultRef(new CoreMessageResult(found)));
    opener->openByReference(CoreSearchResultRef(), secondId, false);
    // The ids don't match, so the second chat gets no message to jump to.
    QCOMPARE(secondChat->chatModel()->messageIdToShow(), QString());
    opener->openByReference(CoreSearchResultRef(), firstId, false);
    // Both requests did go out, so the empty ids aren't the result of a request that did nothing.
    QCOMPARE(requested.count(), 2);
    // The earlier request used the message up even though it didn't fit. When its own conversation
    // is opened afterwards, nothing is left to show; otherwise an old search hit could make a
    // later, unrelated opening jump.
    QCOMPARE(firstChat->chatModel()->messageIdToShow(), QString());
}

// With Qt Widgets in use this creates a QApplication, which the message boxes need. The moc file
// is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestMainWindowSelection)
#include "tst_mainwindowselection.moc"
