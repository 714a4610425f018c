// The communications window manager and the session helper as the main
// window calls them: the call-menu actions of a session, the session events
// of the lists, creation and web tab requests, the call-menu lookups, a call
// that becomes a group call, what the manager relays for a session's UI
// data, and the show mode of a session placing it.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChatMemberList.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactService.h"
#include "commscore/contacts/FieldData.h"
#include "commscore/directory/CoreContactDirectoryLookup.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/services/CoreService.h"
#include "commscore/services/CoreServiceRef.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "models/chat/ChatMessageModel.h"
#include "platform/MemoryLogAppender.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/items/CreationUiModes.h"
#include "ui/sessions/creation/CreationUiData.h"
#include "ui/sessions/uidata/ContactCardData.h"
#include "ui/sessions/uidata/ContactCardModes.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/SignedInCore.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/manager/SessionMenuBarQueue.h"
#include "ui/sessions/manager/CommsSessionController.h"
#include "ui/sessions/manager/CommunicationsWindow.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"
#include "ui/sessions/manager/TabbedCommunicationsModel.h"
#include "ui/sessions/notifications/NotificationWindowTracker.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"
#include "ui/sessions/uidata/CommsUIDefs.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

// Drives the session UI layer against one signed-in core that initTestCase() starts once and the
// tests share. Calls and chats are started through the core. The manager picks them up and keeps
// UI data for each, and the checks then read that data, the tab model or the detached windows. A
// test of the manager builds its own tracker and manager, and where windows or creation tabs
// matter also a UiController. Sessions and settings belong to the shared account, so a test ends
// the sessions it started and puts back the settings it changed, or the next one would start from
// its leftovers.
class TestCommunicationsWindowManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void initializeWithoutAccountFails();
    void menuActionsOnlyForItsSessions();
    void sessionEventShowsTheSession();
    void creationTabsOpenAtTheFront();
    void newContactTabAddsTheContactAndCloses();
    void webTabsOnlyForWebAddresses_data();
    void webTabsOnlyForWebAddresses();
    void callMenuLookups();
    void callSessionOpensItsWindow();
    void newSessionsGetTheirMenusOneATurn();
    void undockAllWindowsShowsTheDockedOnes();
    void groupCallOpensTheRoomInformation_data();
    void groupCallOpensTheRoomInformation();
    void sessionRequestsReachTheirReceivers();
    void showModePlacesTheSession();
    void groupLeavesTheFileTransfersBehind();

private:
    CommunicationSession *startSession(CommunicationsWindowManager *manager);

    // Declared before m_warnings, so it is destroyed after it: the collector goes while the core
    // still stands.
    SignedInCore m_core{QStringLiteral("sessions@lumeris.test"), QStringLiteral("Ada Berg")};
    // One collector serves the whole run and the tests do not clear it. A QML warning raised in
    // one test can therefore fail the isEmpty() check at the end of a later one.
    std::unique_ptr<QmlWarningCollector> m_warnings;
    // Borrowed from m_core in initTestCase() and null until then; this class does not delete it.
    CoreSession *m_session = nullptr;
};

// Qt Test runs this before the other slots and skips them if a check here fails, so they use
// m_session without testing it for null.
void TestCommunicationsWindowManager::initTestCase()
{
    // The core has to run before its session is fetched in the next step.
    QVERIFY(m_core.start());
    m_session = m_core.session();
    QVERIFY(setUpPageEngine(m_core.owner()));
    // The collector is made on the shared engine, so the engine is set up first.
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
}

// Starts a connected session and returns it only if the manager already holds UI data for it. No
// event loop turn lies between the start and the lookup, so the manager has to take up a session
// while the core is still starting it. The manager must be initialized with the shared account
// beforehand. Null means that the core gave no id or that the manager missed the session.
CommunicationSession *TestCommunicationsWindowManager::startSession(CommunicationsWindowManager *manager)
{
    const int id = CoreControl::startCommunicationSession(CommunicationSession::Connected);
    // Zero is the id of a start that failed; it must not reach the lookup.
    if (!id)
        return nullptr;
    CommunicationSession *session = m_session->account()->sessionControl()->session(id);
    return manager->findSessionUiData(session) ? session : nullptr;
}

void TestCommunicationsWindowManager::initializeWithoutAccountFails()
{
    NotificationWindowTracker tracker;
    CommunicationsWindowManager manager(&tracker, CoreHandle(), nullptr);
    // The other tests show that a null controller alone is accepted, so the refusal here comes
    // from the missing account.
    QVERIFY(!manager.initialize(nullptr, nullptr));
    // A refused initialize() must not leave half-made session data behind.
    QVERIFY(manager.allSessionUiData().isEmpty());
}

void TestCommunicationsWindowManager::menuActionsOnlyForItsSessions()
{
    NotificationWindowTracker tracker;
    CommunicationsWindowManager manager(&tracker, CoreHandle(), nullptr);
    QVERIFY(manager.initialize(m_session->account(), nullptr));
    CommunicationSession *session = startSession(&manager);
    QVERIFY(session);

    CommunicationsWindowMenuActions *actions = manager.menuActionsForSession(session);
    QVERIFY(actions);
    // The manager hands out the actions object the UI data holds, not one of its own, so both ways
    // to it show the same menu state.
    QCOMPARE(actions, manager.findSessionUiData(session)->menuActions());

    QObject notASession;
    // A genuine session object, but built here and never started by the core. It shows that the
    // right type is not enough: the manager must know the session.
    CommunicationSession stranger(999, CommunicationSession::Connected);
    QVERIFY(!manager.menuActionsForSession(nullptr));
    QVERIFY(!manager.menuActionsForSession(&notASession));
    QVERIFY(!manager.menuActionsForSession(&stranger));
    // The account outlives this test, so a session left running would turn up in the next one.
    CoreControl::endCommunicationSession(session->sessionId());
}

void TestCommunicationsWindowManager::sessionEventShowsTheSession()
{
    NotificationWindowTracker tracker;
    CommunicationsWindowManager manager(&tracker, CoreHandle(), nullptr);
    QVERIFY(manager.initialize(m_session->account(), nullptr));
    CommunicationSession *session = startSession(&manager);
    QVERIFY(session);
    // The spy is in place before the first event, so a show request wrongly caused by the two
    // foreign objects below would be counted.
    QSignalSpy shown(manager.findSessionUiData(session), &CommsSessionUiData::showRequested);

    QVERIFY(manager.sessionController());
    QObject notASession;
    // The controller takes a plain QObject pointer, as lists hand it over, and has to sort out
    // objects that are no session, null among them.
    manager.sessionController()->onSessionEvent(&notASession);
    manager.sessionController()->onSessionEvent(nullptr);
    QCOMPARE(shown.count(), 0);
    manager.sessionController()->onSessionEvent(session);
    QCOMPARE(shown.count(), 1);
    // The request carries true as its first argument, and by the time onSessionEvent() returns the
    // manager counts the session as shown.
    QCOMPARE(shown.at(0).at(0).toBool(), true);
    QVERIFY(manager.isSessionUiShown(session));
    CoreControl::endCommunicationSession(session->sessionId());
}

void TestCommunicationsWindowManager::creationTabsOpenAtTheFront()
{
    NotificationWindowTracker tracker;
    CommunicationsWindowManager manager(&tracker, CoreHandle(), nullptr);
    CoreAccount *account = m_session->account();
    // Manager and controller need each other: the controller takes the manager in its constructor,
    // the manager gets the controller through initialize(). Hence the order manager, controller,
    // initialize(). On the way out the controller is destroyed first.
    UiController controller(account, account->coreServiceRef(), &manager, nullptr);
    QVERIFY(manager.initialize(account, &controller));
    TabbedCommunicationsModel *tabs = manager.tabbedCommunicationsModel();
    // Watches the model from its empty state on and turns an inconsistent index or a wrong insert
    // or remove signal into a test failure. Made later, it would miss the first inserts.
    QAbstractItemModelTester tester(tabs, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // A value that is no mode opens nothing.
    for (int mode : {-1, 5, 7})
        QVERIFY(!manager.openCreationTab(mode, {}, QStringLiteral("hello")));
    // The count proves that a refused mode leaves no empty tab in the model, which the null
    // results alone would not show.
    QCOMPARE(tabs->count(), 0);

    // Made only now, so that the entries read below come from opening the two tabs.
    MemoryLogAppender log;
    // Asking twice for the same mode gives two separate tabs; an open one is not reused. The
    // QPointers turn null when a tab is deleted, which is how the rest of the test notices a
    // closed one.
    QPointer<CreationUiData> first = manager.openCreationTab(CreationUiModes::NewContact, {}, QString());
    QPointer<CreationUiData> second = manager.openCreationTab(CreationUiModes::NewContact, {}, QString());
    QVERIFY(first && second && first != second);
    // Each is filed once, without the model's complaint.
    for (const LogEntry &entry : log.entries()) {
        // Fails only on an entry that comes from the model's own source file and has level 4 or
        // higher; lower levels and other files are let through.
        QVERIFY2(entry.level < 4 || !entry.file.endsWith(QLatin1String("TabbedCommunicationsModel.cpp")),
                 qPrintable(entry.message));
    }
    QCOMPARE(tabs->count(), 2);
    // A new tab goes in at index 0 and pushes the older ones back, so the second one opened is in
    // front and active.
    QCOMPARE(tabs->tabAt(0), second.data());
    QCOMPARE(tabs->activeTab(), second.data());
    QVERIFY(second->isActiveTab() && !first->isActiveTab());
    // Reads the same tab through the model's roles, the way a view does, to show that they agree
    // with tabAt().
    const QModelIndex front = tabs->index(0, 0);
    QCOMPARE(tabs->data(front, TabbedCommunicationsModel::ItemTypeRole).toInt(),
             int(TabbedCommunicationsModel::CreationUiTab));
    QCOMPARE(tabs->data(front, TabbedCommunicationsModel::CreationUiDataRole).value<QObject *>(), second.data());
    QCOMPARE(second->title(), CreationUiModes::modeText(CreationUiModes::NewContact));
    QVERIFY(!second->title().isEmpty());
    // The new contact's card waits in add mode.
    QVERIFY(second->contactCardData());
    QCOMPARE(second->contactCardData()->mode(), int(ContactCardModes::AddMode));

    // With input, closing asks and the tab stays until the answer is yes.
    second->setHasInputData(true);
    // False means that the tab is not closed yet. The question it raised decides later.
    QVERIFY(!second->closeUi());
    MessageBoxDialog *question = second->discardQuestion();
    QVERIFY(question);
    // Stands in for the user's refusal by emitting the box's signal, so no dialog has to be
    // clicked.
    emit question->finished(false, false);
    // Runs the deletions already posted. A tab wrongly scheduled to go would be gone at this
    // point, and the check after it would notice.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(second);
    QCOMPARE(tabs->count(), 2);
    QVERIFY(!second->closeUi());
    // The question is fetched anew, since the second closeUi() asks again after the first box was
    // answered. A first argument of true is the yes.
    emit second->discardQuestion()->finished(true, false);
    // The tab is deleted on a later turn of the event loop, so the check waits instead of testing
    // once.
    QTRY_VERIFY(second.isNull());
    QCOMPARE(tabs->count(), 1);
    // The tab behind takes over.
    QCOMPARE(tabs->activeTab(), first.data());
    QVERIFY(first->isActiveTab());

    // Untouched, it goes without a question.
    QVERIFY(!first->closeUi());
    // closeUi() returned false for this tab too, so its result does not tell a closing tab from
    // one that asks. Only the pointer turning null does.
    QTRY_VERIFY(first.isNull());
    QCOMPARE(tabs->count(), 0);
    QVERIFY(!tabs->activeTab());
}

void TestCommunicationsWindowManager::newContactTabAddsTheContactAndCloses()
{
    NotificationWindowTracker tracker;
    CommunicationsWindowManager manager(&tracker, CoreHandle(), nullptr);
    CoreAccount *account = m_session->account();
    UiController controller(account, account->coreServiceRef(), &manager, nullptr);
    QVERIFY(manager.initialize(account, &controller));
    // With a directory at hand, the empty new contact is not looked up:
    // there is nothing to find, and "not in the directory" would greet the
    // user.
    const bool hadDirectory = account->searchSource()->directoryAvailable();
    // The search source belongs to the shared account. Its earlier state is kept in hadDirectory
    // and put back at the end of the test.
    account->searchSource()->setDirectoryAvailable(true);
    QPointer<CreationUiData> creation = manager.openCreationTab(CreationUiModes::NewContact, {}, QString());
    QVERIFY(creation);
    ContactCardData *card = creation->contactCardData();
    // A running lookup would be a child of the card, and a message to the user would show up as
    // openBox(). Both must be absent.
    QVERIFY(!card->findChild<CoreContactDirectoryLookup *>());
    QVERIFY(!card->openBox());
    CoreContactService *contacts = m_session->account()->coreServiceRef().service()->contacts();
    QVERIFY(contacts);
    // QSignalSpy keeps the arguments as QVariants, so the pointer type is registered before the
    // spy records one.
    qRegisterMetaType<Contact *>();
    QSignalSpy stored(contacts, &CoreContactService::contactStored);

    // A refused value keeps the tab and stores nothing.
    QVERIFY(!card->saveFields({{QString::number(FieldData::EmailField), QStringLiteral("not an address")}}));
    // Runs pending deletions first, so that a tab closing in spite of the refused address would
    // already be gone when it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(creation);
    QCOMPARE(stored.count(), 0);

    // The keys are the field numbers written as strings, the form in which saveFields() takes its
    // values. First and last name are enough for it to succeed; no address is needed.
    QVERIFY(card->saveFields({{QString::number(FieldData::FirstNameField), QStringLiteral("Nora")},
                              {QString::number(FieldData::LastNameField), QStringLiteral("Creation Tab")}}));
    // Nobody calls closeUi() here: the successful save closes the tab by itself, on a later turn.
    QTRY_VERIFY(creation.isNull());
    // Still one after the tab has gone, so closing it does not store the contact a second time.
    QCOMPARE(stored.count(), 1);
    auto *added = stored.first().first().value<Contact *>();
    QVERIFY(added);
    QCOMPARE(added->lastName(), QStringLiteral("Creation Tab"));
    QCOMPARE(manager.tabbedCommunicationsModel()->count(), 0);
    account->searchSource()->setDirectoryAvailable(hadDirectory);
}

void TestCommunicationsWindowManager::webTabsOnlyForWebAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    // The query is there on purpose: the opened address is compared whole, so losing "?x=1" on the
    // way would fail this row.
    QTest::newRow("https") << "https://portal.lumeris.test/page?x=1" << true;
    QTest::newRow("http") << "http://portal.lumeris.test/" << true;
    // This row and the next two parse as URLs but have a scheme other than http or https, which is
    // reason enough to refuse them.
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("custom scheme") << "lumeris-command:exit" << false;
    // The scheme is an accepted one, so this row shows that a host is required as well.
    QTest::newRow("no host") << "https://" << false;
    QTest::newRow("empty") << "" << false;
}

void TestCommunicationsWindowManager::webTabsOnlyForWebAddresses()
{
    QFETCH(QString, url);
    QFETCH(bool, opened);
    NotificationWindowTracker tracker;
    CommunicationsWindowManager manager(&tracker, CoreHandle(), nullptr);
    QSignalSpy reported(&manager, &CommunicationsWindowManager::tabReported);
    QSignalSpy webTabOpened(&manager, &CommunicationsWindowManager::webTabOpened);
    // The manager was never initialized: opening a web tab, or refusing one, needs neither an
    // account nor a controller.
    manager.openWebTab(url);
    // A refused address leaves no trace: no tab id and neither of the two signals. An accepted one
    // gives exactly one of each.
    QCOMPARE(manager.webTabIds().size(), opened ? 1 : 0);
    QCOMPARE(reported.count(), opened ? 1 : 0);
    QCOMPARE(webTabOpened.count(), opened ? 1 : 0);
    if (opened) {
        QCOMPARE(reported.at(0).at(2).toBool(), true);
        // The main window's own tab has no requester.
        QCOMPARE(webTabOpened.at(0).at(0).value<QObject *>(), nullptr);
        // The arguments of webTabOpened are the requester, the tab's id and the address. The id
        // must be the one webTabIds() lists, or a receiver could not match its tab to the
        // manager's.
        QCOMPARE(webTabOpened.at(0).at(1).toString(), manager.webTabIds().constFirst());
        QCOMPARE(webTabOpened.at(0).at(2).toUrl(), QUrl(url));
    }
}

void TestCommunicationsWindowManager::callMenuLookups()
{
    // The lookups work on the actions object passed in, so the helper can go without its other two
    // arguments.
    CommsSessionUiHelper helper(m_session->account(), nullptr, nullptr);
    CommunicationsWindowMenuActions actions;
    QAction hold(QStringLiteral("Hold"));
    // The icon travels as a dynamic property of the QAction, under a name that the setter here and
    // the helper's lookup both take from iconSourceProperty().
    hold.setProperty(CommunicationsWindowMenuActions::iconSourceProperty(), QStringLiteral("call/hold"));
    QAction record(QStringLiteral("Record"));
    QMenu targets;
    // The menu owns the actions it makes here, and the submenu lookup hands out these same
    // pointers.
    QAction *first = targets.addAction(QStringLiteral("First"));
    QAction *second = targets.addAction(QStringLiteral("Second"));
    record.setMenu(&targets);
    actions.setAction(CommunicationsWindowMenuActions::ActionHold, &hold);
    actions.setAction(CommunicationsWindowMenuActions::ActionCallRecordSubmenu, &record);

    QCOMPARE(helper.callMenuAction(&actions, CommunicationsWindowMenuActions::ActionHold), &hold);
    QCOMPARE(helper.callActionIcon(&actions, CommunicationsWindowMenuActions::ActionHold), QStringLiteral("call/hold"));
    // An action without a menu gives an empty list, not an error, so a caller need not ask first
    // whether there is a submenu.
    QVERIFY(helper.callSubMenu(&actions, CommunicationsWindowMenuActions::ActionHold).isEmpty());
    // The entries come in the order they were added to the menu.
    QCOMPARE(helper.callSubMenu(&actions, CommunicationsWindowMenuActions::ActionCallRecordSubmenu),
             (QList<QObject *>{first, second}));

    // No actions, or an id the session has no action for.
    QVERIFY(!helper.callMenuAction(nullptr, CommunicationsWindowMenuActions::ActionHold));
    QVERIFY(helper.callActionIcon(nullptr, CommunicationsWindowMenuActions::ActionHold).isEmpty());
    QVERIFY(helper.callSubMenu(nullptr, CommunicationsWindowMenuActions::ActionCallRecordSubmenu).isEmpty());
    // An id that was never set behaves like a missing actions object: null for the action, an
    // empty string for its icon.
    QVERIFY(!helper.callMenuAction(&actions, CommunicationsWindowMenuActions::ActionMute));
    QVERIFY(helper.callActionIcon(&actions, CommunicationsWindowMenuActions::ActionMute).isEmpty());
}

void TestCommunicationsWindowManager::newSessionsGetTheirMenusOneATurn()
{
    CoreSessionControl *control = m_session->account()->sessionControl();
    // The UI data is made here without a manager, so that only the queue or a direct call can
    // build the menus.
    std::vector<std::unique_ptr<CommsSessionUiData>> data;
    QList<int> calls;
    for (int i = 0; i < 4; ++i) {
        // The loop's digit completes the number: i = 0 gives "+49 40 555 0110" and i = 3 gives
        // "+49 40 555 0113", so the four calls differ.
        const int call = CoreControl::startCall(QStringLiteral("+49 40 555 011") + QString::number(i), true);
        QVERIFY(call > 0);
        calls << call;
        data.push_back(std::make_unique<CommsSessionUiData>(control->session(call)));
    }
    SessionMenuBarQueue queue;
    // The queue gets plain pointers while the vector keeps ownership, so an entry can vanish while
    // it waits. The reset of the third one below makes that happen.
    for (const auto &one : data)
        queue.add(one.get());
    // One asked for its menus early, one went: neither holds the others up.
    data[1]->menuBarHandler();
    data[2].reset();
    // The turn after they came draws their rows: the menus wait for a later
    // one (the first free of other deferred work), and build one a turn.
    QCoreApplication::processEvents();
    // One turn has passed and not even the first in line has its menus.
    QVERIFY(!data[0]->hasMenuBar());
    // Stops at the very turn in which the first menus appear, so the state of the last one can be
    // checked before another turn runs. The limit of 50 keeps a queue that never builds from
    // hanging the test.
    for (int turn = 0; turn < 50 && !data[0]->hasMenuBar(); ++turn)
        QCoreApplication::processEvents();
    QVERIFY(data[0]->hasMenuBar());
    // Entries 1 and 2 have nothing left to build, so entry 3 is next in line. That it still has no
    // menus shows that a turn builds just one set.
    QVERIFY(!data[3]->hasMenuBar());
    QTRY_VERIFY(data[3]->hasMenuBar());
    // The entry served early and the deleted one must be off the queue too, not only the two it
    // built itself.
    QCOMPARE(queue.pending(), 0);
    // The UI data refers to the sessions, so it goes before they are closed.
    data.clear();
    for (int call : calls)
        control->closeSession(call);
    // A closed session leaves the control only later, so each id is waited for.
    for (int call : calls)
        QTRY_VERIFY(!control->session(call));
}

void TestCommunicationsWindowManager::callSessionOpensItsWindow()
{
    NotificationWindowTracker tracker;
    // Held by pointer because the test destroys the manager midway, while tracker, controller and
    // calls are still there.
    auto manager = std::make_unique<CommunicationsWindowManager>(&tracker, CoreHandle(), nullptr);
    CoreAccount *account = m_session->account();
    UiController controller(account, account->coreServiceRef(), manager.get(), nullptr);
    QVERIFY(manager->initialize(account, &controller));

    // A session without a call waits for the main window's tabs.
    const int chat = CoreControl::startCommunicationSession(CommunicationSession::Idle);
    QVERIFY(chat > 0);
    // The idle chat has no window of its own, so the window checks below concern the calls alone.
    QVERIFY(manager->detachedWindows().isEmpty());

    // A call comes up in its own window, titled by the other party.
    const int call = CoreControl::startCall(QStringLiteral("+49 40 555 0101"), true);
    QVERIFY(call > 0);
    CommunicationSession *session = account->sessionControl()->session(call);
    QPointer<CommunicationsWindow> window = manager->detachedWindowFor(session);
    QVERIFY(window);
    QCOMPARE(manager->detachedWindows(), QList<CommunicationsWindow *>{window.data()});
    // Its page is made between the event loop's turns, and the window shows
    // with it: never empty before, however often the session asks.
    QVERIFY(window->isPageLoading());
    // Asking to show the window while its page is loading must not bring it up; the visibility
    // check that follows would catch an empty one.
    manager->showSession(session, true);
    QVERIFY(!window->isVisible());
    // The root object exists once the page is made. Only then can the window be waited for on
    // screen.
    QTRY_VERIFY(window->rootObject());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->title(), QStringLiteral("+49 40 555 0101"));
    QCOMPARE(window->sessionUiData(), manager->findSessionUiData(session));
    // The page reads the tab model from this property of the window. The cast gives both sides of
    // the comparison the type QObject *.
    QCOMPARE(window->property("tabbedCommunicationsModel").value<QObject *>(),
             static_cast<QObject *>(manager->tabbedCommunicationsModel()));
    QVERIFY(manager->isSessionUiShown(session));
    QVERIFY(!manager->anyWindowAlwaysOnTop());

    // Asked again, the same window comes forward.
    QCOMPARE(manager->openDetachedWindow(manager->findSessionUiData(session), nullptr, true), window.data());
    // Without UI data there is nothing to show, so no window is made.
    QVERIFY(!manager->openDetachedWindow(nullptr, nullptr, true));
    // Hidden, not closed: the session and its window live on, and the next show request has to
    // bring the same window back.
    window->hide();
    manager->showSession(session, false);
    QTRY_VERIFY(window->isVisible());

    // The call's end takes the window along, before its UI data.
    QVERIFY(CoreControl::endCall(call));
    // The window is hidden by the time endCall() returns but deleted only later, hence one check
    // at once and one that waits.
    QVERIFY(!window->isVisible());
    QTRY_VERIFY(window.isNull());
    QVERIFY(manager->detachedWindows().isEmpty());
    QVERIFY(!manager->findSessionUiData(session));

    // A window the user closes leaves the list; the manager's end takes the
    // others along.
    const int second = CoreControl::startCall(QStringLiteral("+49 40 555 0102"), false);
    const int third = CoreControl::startCall(QStringLiteral("+49 40 555 0103"), false);
    // The second call's turn is taken: the third's window comes in the next.
    QCOMPARE(manager->detachedWindows().size(), 1);
    QTRY_COMPARE(manager->detachedWindows().size(), 2);
    QPointer<CommunicationsWindow> secondWindow =
        manager->detachedWindowFor(account->sessionControl()->session(second));
    QPointer<CommunicationsWindow> thirdWindow = manager->detachedWindowFor(account->sessionControl()->session(third));
    // The question of the running call is not asked while settings say so.
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account->userSettings());
    // With false under key 38 of the account's settings, closing the window goes through without
    // the question, which nobody here could answer.
    QVERIFY(scope.write(scope.makeKey(38), false));
    // Closes the window as a user would. That ends the call as well, so this call needs no
    // endCall() of its own later on.
    secondWindow->close();
    QTRY_VERIFY(secondWindow.isNull());
    QCOMPARE(manager->detachedWindows(), QList<CommunicationsWindow *>{thirdWindow.data()});
    // Closing the window ended its session.
    QTRY_VERIFY(!CoreControl::communicationSessionIds().contains(second));
    // An invalid QVariant clears the setting, so that later tests find none kept.
    QVERIFY(scope.write(scope.makeKey(38), QVariant()));
    manager.reset();
    // No event loop turn lies in between: the manager's destructor deletes the remaining window
    // directly.
    QVERIFY(thirdWindow.isNull());
    // The call itself outlives the manager, so it is ended by hand, like the chat.
    CoreControl::endCall(third);
    CoreControl::endCommunicationSession(chat);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

void TestCommunicationsWindowManager::undockAllWindowsShowsTheDockedOnes()
{
    NotificationWindowTracker tracker;
    auto manager = std::make_unique<CommunicationsWindowManager>(&tracker, CoreHandle(), nullptr);
    CoreAccount *account = m_session->account();
    UiController controller(account, account->coreServiceRef(), manager.get(), nullptr);
    QVERIFY(manager->initialize(account, &controller));

    // Three calls in windows of their own, all hidden while another window
    // is active; the first and the third alert and dock.
    QList<int> calls;
    // A failed QVERIFY returns from the test at once, so the clean-up sits in a guard that runs on
    // every way out. It destroys the manager first, so that the calls end with no windows left to
    // react.
    const auto endCalls = qScopeGuard([&] {
        manager.reset();
        for (int call : calls)
            CoreControl::endCall(call);
    });
    QList<QPointer<CommunicationsWindow>> windows;
    for (const QString &number : {QStringLiteral("+49 40 555 0201"), QStringLiteral("+49 40 555 0202"),
                                  QStringLiteral("+49 40 555 0203")}) {
        const int call = CoreControl::startCall(number, false);
        QVERIFY(call > 0);
        calls.append(call);
        windows.append(manager->detachedWindowFor(account->sessionControl()->session(call)));
        QVERIFY(windows.last());
        // Waiting for the page also turns the event loop. Two calls started within one turn get
        // only one window at first, so without this wait the next call's window might not be there
        // when it is looked up.
        QTRY_VERIFY(windows.last()->rootObject());
        windows.last()->hide();
    }
    // A window outside the manager takes the focus, so that the call windows are inactive when the
    // alerts arrive.
    QWindow other;
    other.resize(100, 100);
    other.show();
    other.requestActivate();
    QTRY_VERIFY(other.isActive());
    for (int i : {0, 2})
        emit windows.at(i)->sessionUiData()->alertRequested(true);
    // The expected states are docked, not docked, docked: only the windows at 0 and 2 got an
    // alert.
    for (int i : {0, 1, 2})
        QCOMPARE(windows.at(i)->isDocked(), i != 1);

    // Every docked window is to come back, not just the first found, which is why two of them dock
    // with an undocked one in between.
    manager->undockAllWindows();
    for (int i : {0, 2}) {
        QVERIFY(windows.at(i)->isVisible());
        QVERIFY(!windows.at(i)->isDocked());
    }
    // A window that never docked stays as it was.
    QVERIFY(!windows.at(1)->isVisible());
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

void TestCommunicationsWindowManager::groupCallOpensTheRoomInformation_data()
{
    // The choice kept (account setting 65; invalid: none kept), client
    // configuration 493 and the core's participants-pane switch; the pane
    // the call shows after becoming a group call (it showed the contact
    // card before), and whether the core was asked to open its pane.
    QTest::addColumn<QVariant>("kept");
    QTest::addColumn<bool>("leftToCore");
    QTest::addColumn<bool>("corePane");
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("paneOpened");
    QTest::newRow("nothing kept") << QVariant() << false << false << int(CommsUIDefs::RoomInfo) << true;
    QTest::newRow("kept open") << QVariant(true) << false << false << int(CommsUIDefs::RoomInfo) << true;
    // Closed is a choice too: the contact card gives way to no pane at all, and the core still
    // gets its one request.
    QTest::newRow("kept closed") << QVariant(false) << false << false << int(CommsUIDefs::None) << true;
    QTest::newRow("left to the core, its pane off")
        << QVariant(true) << true << false << int(CommsUIDefs::VCard) << false;
    // With the core's pane on, the kept choice decides again: false gives no pane. In the row
    // before, the kept true has no effect and the contact card stays.
    QTest::newRow("left to the core, its pane on")
        << QVariant(false) << true << true << int(CommsUIDefs::None) << true;
}

void TestCommunicationsWindowManager::groupCallOpensTheRoomInformation()
{
    QFETCH(QVariant, kept);
    QFETCH(bool, leftToCore);
    QFETCH(bool, corePane);
    QFETCH(int, view);
    QFETCH(bool, paneOpened);
    CoreAccount *account = m_session->account();
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account->userSettings());
    // Writes this row's choice; the invalid QVariant of the first row clears it instead.
    QVERIFY(scope.write(scope.makeKey(65), kept));
    // This value and the pane switch are set through static calls, not on the manager, so they
    // outlast it and are reset at the end of the test.
    CoreControl::setConfigurationValue(493, leftToCore);
    CommunicationSession::setParticipantsPaneEnabled(corePane);
    NotificationWindowTracker tracker;
    CommunicationsWindowManager manager(&tracker, CoreHandle(), nullptr);
    UiController controller(account, account->coreServiceRef(), &manager, nullptr);
    QVERIFY(manager.initialize(account, &controller));

    const int id = CoreControl::startCall(QStringLiteral("+49 40 555 0141"), false);
    CommunicationSession *session = account->sessionControl()->session(id);
    QVERIFY(session && session->call());
    CommsSessionUiData *uiData = manager.findSessionUiData(session);
    // Gives each row the same starting point. A result of VCard then means that the change to a
    // group left the pane alone.
    uiData->setInfoPaneView(CommsUIDefs::VCard, false);
    // Others join the call.
    session->setGroup(true);
    // Read straight after setGroup(), so the pane has to follow within that call. For "nothing
    // kept" the view goes from VCard to RoomInfo with one request; for "left to the core, its pane
    // off" it stays VCard with none.
    QCOMPARE(uiData->infoPaneView(), view);
    QCOMPARE(session->paneRequests(), paneOpened ? 1 : 0);
    QCOMPARE(session->lastPaneText(), QString());
    // The pane shown is kept as the choice for the next group call.
    if (paneOpened)
        QCOMPARE(scope.read(scope.makeKey(65), true).toBool(), view == CommsUIDefs::RoomInfo);
    // Only the change to a group call opens it: a call of a group that ends
    // and a group that stays one leave the pane.
    uiData->setInfoPaneView(CommsUIDefs::VCard, false);
    // The session is a group already, so this second call changes nothing and the contact card
    // must survive it.
    session->setGroup(true);
    QCOMPARE(uiData->infoPaneView(), int(CommsUIDefs::VCard));

    QVERIFY(CoreControl::endCall(id));
    QTRY_VERIFY(!manager.findSessionUiData(session));
    // Clears the choice, which the manager may have written itself when the pane opened.
    QVERIFY(scope.write(scope.makeKey(65), QVariant()));
    CoreControl::setConfigurationValue(493, QVariant());
    CommunicationSession::setParticipantsPaneEnabled(false);
}

void TestCommunicationsWindowManager::sessionRequestsReachTheirReceivers()
{
    CoreAccount *account = m_session->account();
    NotificationWindowTracker tracker;
    CommunicationsWindowManager manager(&tracker, CoreHandle(), nullptr);
    QObject invitationMenu;
    CommunicationsWindowManager::MainWindowQueries queries;
    queries.invitationMenuModel = [&invitationMenu] { return &invitationMenu; };
    // Given before initialize(), so the query is in place when the first session gets its UI data.
    manager.setMainWindowQueries(queries);
    QVERIFY(manager.initialize(account, nullptr));
    // Sessions shown go into the main window's tabs.
    QWindow mainWindow;
    manager.setMainWindow(&mainWindow);
    manager.setTabAreaShown(true);

    // The first session has the account's guest link, the second none.
    CoreSessionControl *control = account->sessionControl();
    // Marks a session as having the guest link while it starts. The connection lives only around
    // startChat(), so that just the chat with Dana is marked.
    const QMetaObject::Connection withGuestLink = connect(
        control, &CoreSessionControl::sessionStarted, this, [](CommunicationSession *s) { s->setHasGuestLink(true); });
    Contact *dana = account->contextHandle()->addContact(QStringLiteral("c-m-1"), QStringLiteral("dana.m@lumeris.test"),
                                                         QStringLiteral("Dana Moss"));
    const int withLink = control->startChat(dana);
    // Without this, the second session would get the link as well and the check that it hears
    // nothing would fail.
    disconnect(withGuestLink);
    const int without = CoreControl::startCommunicationSession(CommunicationSession::Connected);
    CommsSessionUiData *linked = manager.findSessionUiData(control->session(withLink));
    CommsSessionUiData *other = manager.findSessionUiData(control->session(without));
    QVERIFY(linked && other);

    // The main window's room invitations are every session's.
    QCOMPARE(linked->invitationMenuModel(), &invitationMenu);
    QCOMPARE(other->invitationMenuModel(), &invitationMenu);

    // A page's request for the settings goes to the application.
    QSignalSpy preferences(&manager, &CommunicationsWindowManager::openPreferences);
    // Three different numbers, so that swapped or dropped arguments would show in the relayed
    // signal.
    emit other->openPreferences(3, 4, 5);
    QCOMPARE(preferences.count(), 1);
    QCOMPARE(preferences.at(0), (QVariantList{3, 4, 5}));

    // The guest link's news reaches the session it applies to.
    QSignalSpy copied(linked, &CommsSessionUiData::guestLinkCopied);
    QSignalSpy reset(linked, &CommsSessionUiData::guestLinkReset);
    QSignalSpy otherCopied(other, &CommsSessionUiData::guestLinkCopied);
    // The account's announcements name no session. The manager has to pick the receivers by their
    // guest link, so the linked session hears each once and the other hears nothing.
    account->announceGuestLinkCopied();
    account->announceGuestLinkReset();
    QCOMPARE(copied.count(), 1);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(otherCopied.count(), 0);

    // The members of the chat go to the core, which lists them by name.
    QSignalSpy listed(account->chatMemberList(), &CoreChatMemberList::membersListed);
    linked->joinChatMemberIds();
    // The members go to the core as text made of contact keys. With Dana as the only other member,
    // the text is just her key.
    QCOMPARE(account->chatMemberList()->lastContactKeys(), QString::number(dana->contactKey()));
    QCOMPARE(listed.count(), 1);
    QCOMPARE(listed.at(0).at(0).toStringList(), QStringList{QStringLiteral("Dana Moss")});
    // The manager hands out no pointer to the box it shows, so the box is looked for among the
    // application's top-level widgets. A hidden one does not count.
    const auto shownBox = []() -> MessageBoxDialog * {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<MessageBoxDialog *>(widget); found && found->isVisible())
                return found;
        }
        return nullptr;
    };
    // The list arrives at once, but the box may take some turns to appear. It is fetched again
    // afterwards because the macro keeps no result.
    QTRY_VERIFY(shownBox());
    MessageBoxDialog *box = shownBox();
    bool named = false;
    // A match in one label is enough, so the test does not depend on how the box spreads its text
    // over them.
    for (const QLabel *text : box->findChildren<QLabel *>())
        named = named || text->text().contains(QStringLiteral("Dana Moss"));
    QVERIFY(named);
    // Deleted rather than answered, so that no dialog stays open for the tests that follow.
    delete box;

    CoreControl::endCommunicationSession(withLink);
    CoreControl::endCommunicationSession(without);
    QTRY_VERIFY(manager.allSessionUiData().isEmpty());
}

void TestCommunicationsWindowManager::showModePlacesTheSession()
{
    CoreAccount *account = m_session->account();
    NotificationWindowTracker tracker;
    CommunicationsWindowManager manager(&tracker, CoreHandle(), nullptr);
    UiController controller(account, account->coreServiceRef(), &manager, nullptr);
    QVERIFY(manager.initialize(account, &controller));
    QWindow mainWindow;
    manager.setMainWindow(&mainWindow);
    // With a main window and its tab area shown, tabs have a place to go, which the check of the
    // first call's type below relies on.
    manager.setTabAreaShown(true);

    // A session without a call waits to be shown.
    const int idle = CoreControl::startCommunicationSession(CommunicationSession::Idle);
    CommunicationSession *waiting = account->sessionControl()->session(idle);
    CommsSessionUiData *uiData = manager.findSessionUiData(waiting);
    QVERIFY(uiData && !uiData->uiShown());
    // The modes that place nothing leave it.
    uiData->setUiShowMode(0);
    // Zero is a mode value that places nothing: the session must stay hidden and not fall into
    // some default place.
    QVERIFY(!uiData->uiShown());
    // Shown as a tab, it becomes the main window's tab.
    uiData->setUiShowMode(CommsUIDefs::ShownAsTab);
    QVERIFY(uiData->uiShown());
    QCOMPARE(uiData->type(), int(TabData::MainWindowTab));
    // Being shown as a tab includes being activated, and it must not open a window besides.
    QCOMPARE(manager.tabbedCommunicationsModel()->activeTab(), uiData);
    QVERIFY(!manager.detachedWindowFor(waiting));

    // A call shown as a tab leaves the tab bar for a window of its own.
    const int call = CoreControl::startCall(QStringLiteral("+49 40 555 0151"), false);
    CommunicationSession *session = account->sessionControl()->session(call);
    CommsSessionUiData *callData = manager.findSessionUiData(session);
    // The type is read before a mode is set. Starting from MainWindowTab, the later OwnWindow can
    // only come from the change of mode.
    QCOMPARE(callData->type(), int(TabData::MainWindowTab));
    callData->setUiShowMode(CommsUIDefs::ShownAsTab);
    // Set right after the tab mode, so the session has to leave a place it has just taken.
    callData->setUiShowMode(CommsUIDefs::ShownInWindow);
    QCOMPARE(callData->type(), int(TabData::OwnWindow));
    QPointer<CommunicationsWindow> window = manager.detachedWindowFor(session);
    QVERIFY(window);
    // A session that moved out must not stay the active tab, or the main window would show it a
    // second time.
    QVERIFY(!callData->isActiveTab());
    // One window for the call and none for the idle session, which stays a tab.
    QCOMPARE(manager.detachedWindows().size(), 1);

    QVERIFY(CoreControl::endCall(call));
    QVERIFY(CoreControl::endCommunicationSession(idle));
    QTRY_VERIFY(window.isNull());
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

void TestCommunicationsWindowManager::groupLeavesTheFileTransfersBehind()
{
    CoreAccount *account = m_session->account();
    NotificationWindowTracker tracker;
    CommunicationsWindowManager manager(&tracker, CoreHandle(), nullptr);
    QVERIFY(manager.initialize(account, nullptr));
    Contact *ivo = account->contextHandle()->addContact(QStringLiteral("c-m-2"), QStringLiteral("ivo@lumeris.test"),
                                                        QStringLiteral("Ivo Petrov"));
    const int id = account->sessionControl()->startChat(ivo);
    CommunicationSession *session = account->sessionControl()->session(id);
    CommsSessionUiData *uiData = manager.findSessionUiData(session);
    QVERIFY(uiData && uiData->chatMessageStore() && session->chat());
    // Counted instead of assumed to be zero, since a new chat may already have rows.
    const int before = uiData->chatMessageStore()->rowCount();
    // The file is offered under the same id Ivo was added with, so it counts as coming from the
    // chat's other member.
    QVERIFY(session->chat()->offerFile(QStringLiteral("c-m-2"), QStringLiteral("plan.pdf"), 1200));
    // The row arrives with the event loop, so the test waits until there is exactly one more than
    // before.
    QTRY_COMPARE(uiData->chatMessageStore()->rowCount(), before + 1);
    // The chat becomes a conversation of several people: the one-to-one
    // chat's file rows go with its transfers.
    session->setGroup(true);
    // Checked without waiting: the row has to be gone when setGroup() returns, which takes the
    // count from before + 1 back to before.
    QCOMPARE(uiData->chatMessageStore()->rowCount(), before);
    CoreControl::endCommunicationSession(id);
    QTRY_VERIFY(manager.allSessionUiData().isEmpty());
}

// Supplies main() with an application object, which the menus, dialogs and windows here need. The
// moc file is included after it because a Q_OBJECT class declared in a source file needs its
// generated code in the same file.
QTEST_MAIN(TestCommunicationsWindowManager)
#include "tst_communicationswindowmanager.moc"
