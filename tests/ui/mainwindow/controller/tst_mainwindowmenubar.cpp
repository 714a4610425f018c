// The main window's menu bar over a real main window controller: the
// handler's place and tree, the view commands reaching the window, Sign Out
// and Exit reaching the application's actions, Always on Top following the
// window, the tab commands acting on the main window's tabs, the presence
// menu taking its place and its entries following the account's services,
// the commands that the context menus offer too reaching the window through
// the window's context-menu handler, the history commands acting on the
// account's timeline (a deletion only on Yes), and the entries that wait for
// their receivers staying disabled.

#include "commscore/CoreUiControllerBase.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreStatePart.h"
#include "commscore/actions/CoreCompanion.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/control/CoreControl.h"
#include "commscore/model/CoreListRoles.h"
#include "commscore/model/CoreWrapperModel.h"
#include "commscore/services/CoreService.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/services/CoreCallRequestService.h"
#include "commscore/services/CoreServiceBridge.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/meetings/CoreRoom.h"
#include "commscore/session/meetings/CoreRoomService.h"
#include "commscore/session/meetings/CoreRoomState.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "commscore/CommsCore.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/CoreTimelineModel.h"
#include "commscore/timeline/TimelineEntry.h"
#include "menus/context/ContextMenuHandler.h"
#include "menus/definitions/MenuDefinitions.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/KeyboardShortcuts.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuBarWindowType.h"
#include "menus/model/MenuModel.h"
#include "models/selection/ContactSelectionHandler.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/PageEngine.h"
#include "tests/support/SignedInCore.h"
#include "tests/support/TestProvider.h"
#include "ui/framework/items/CreationUiModes.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/lists/LeftPaneButtonsModel.h"
#include "ui/mainwindow/presence/PresenceHelper.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/creation/CreationUiData.h"
#include "ui/sessions/manager/TabbedCommunicationsModel.h"
#include "ui/sessions/notifications/NotificationWindowTracker.h"
#include "ui/sessions/tabs/TabData.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QDialogButtonBox>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Triggers menu entries by their id and checks the effect where it ends: in the window, the
// application's actions, the tabs, the services, the timeline or the account's room. The core,
// registry, UI controller and window manager last the whole run; init() gives each test row a new
// window with a menu bar under it, and cleanup() puts changed core settings back before destroying
// both. Contacts, timeline entries and the own room stay in the account, so tests compare with
// counts taken beforehand, and openMyRoomWithoutAnOwnRoom() has to run before the first call of
// ownRoom().
class TestMainWindowMenuBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void buildsUnderTheWindow();
    void viewCommandsReachTheWindow_data();
    void viewCommandsReachTheWindow();
    void signOutAndExitGoToTheApplication_data();
    void signOutAndExitGoToTheApplication();
    void alwaysOnTopFollowsTheWindow();
    void waitingEntriesStayDisabled_data();
    void waitingEntriesStayDisabled();
    void creationEntriesOpenCreationTabs_data();
    void creationEntriesOpenCreationTabs();
    void serviceEntriesFollowTheirService();
    void tabCommandsActOnTheTabs();
    void presenceMenuFollowsTheServices();
    void contextMenuCommandsReachTheWindow_data();
    void contextMenuCommandsReachTheWindow();
    void ownContactCommandsFollowTheCompanion_data();
    void ownContactCommandsFollowTheCompanion();
    void removeContactFollowsTheSelection();
    void historyCommandsActOnTheTimeline_data();
    void historyCommandsActOnTheTimeline();
    void clearingAskedWhileTheWindowGoes();
    void openMyRoomWithoutAnOwnRoom_data();
    void openMyRoomWithoutAnOwnRoom();
    void openMyRoomStartsTheOwnRoom();
    void openRoomShowsWhileOffered_data();
    void openRoomShowsWhileOffered();
    void openRoomWaitsWhileTheRoomIsBusy();
    void openRoomOpensTheRoomsMeeting();
    void requestCallFollowsTheProvider();
    void roomTextsFollowTheRegistry();

private:
    // A second menu bar of the window, wired with what holds now.
    MenuBarHandler *buildHandler()
    {
        // The window becomes the handler's parent, so the caller does not delete it and must not
        // use it after m_controller is reset. Tests that change a configuration value need this
        // second handler, because m_handler was built in init() before the change.
        auto *handler = MenuBarHandler::MenuBarHandlerForMainWindow(
            MenuDefinitions(MenuBarWindowType::EMainWindow, MenuDefinitions::DefaultMenuSet), m_menuHandler,
            m_controller.get());
        handler->initialise();
        return handler;
    }
    static MenuBarItem *itemOf(MenuBarHandler *handler, int id)
    {
        // Gives null for an unknown id as well as for an object of another type, so callers check
        // the result before using it.
        return qobject_cast<MenuBarItem *>(handler->getMenuItem(id));
    }
    // The account's own room, added once: the account starts without one.
    CoreRoom *ownRoom();
    CoreAccount *account() const { return m_core.session()->account(); }

    MenuBarItem *item(int id) const { return qobject_cast<MenuBarItem *>(m_handler->getMenuItem(id)); }
    Contact *selectNewContact(const QString &name, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    MenuBarItem *removeContactEntry();
    // The open creation tabs, oldest first: in the tab bar or, while the
    // main window shows no tabs, each in a window of its own.
    QList<CreationUiData *> creationTabs() const
    {
        // Children are listed in the order they were added, which is why last() gives the newest
        // tab. Searching direct children leaves out creation data nested deeper.
        return m_manager->findChildren<CreationUiData *>(QString(), Qt::FindDirectChildrenOnly);
    }

    // The order of these members matters, since they are destroyed in reverse: the window goes
    // first, then the manager, the tracker and the UI controller, and the core they work on goes
    // last.
    SignedInCore m_core;
    QObject m_owner;
    ActionRegistry *m_registry = nullptr;
    std::unique_ptr<UiController> m_uiController;
    std::unique_ptr<NotificationWindowTracker> m_tracker;
    std::unique_ptr<CommunicationsWindowManager> m_manager;
    std::unique_ptr<MainWindowController> m_controller;
    // This pointer and m_handler point to objects that go with the window. Whoever resets
    // m_controller has to set both to null.
    ContextMenuHandler *m_menuHandler = nullptr;
    MenuBarHandler *m_handler = nullptr;
};

void TestMainWindowMenuBar::initTestCase()
{
    // With the history's voice mails (configuration 153), so that their
    // commands have something to act on.
    QVERIFY(m_core.start([this](QObject *owner) {
        // The account is changed only if the page engine was set up; a failure of either step
        // makes the start fail.
        return setUpPageEngine(owner)
               && m_core.provider()->changeAccount({{"configuration", QJsonObject{{"153", true}}}});
    }));
    // Created once and handed to each window, so a test can watch the same action object that the
    // menus trigger.
    m_registry = createAppActionRegistry(&m_owner);
    QVERIFY(m_registry);
    CoreAccount *account = m_core.session()->account();
    m_uiController = std::make_unique<UiController>(account, account->coreServiceRef(), nullptr, nullptr);
    m_tracker = std::make_unique<NotificationWindowTracker>();
    m_manager = std::make_unique<CommunicationsWindowManager>(m_tracker.get(), CoreHandle(), nullptr);
}

void TestMainWindowMenuBar::init()
{
    // Unlike the window, the manager passed here outlives the test, so tabs left open by one row
    // are still counted in the next.
    m_controller = std::make_unique<MainWindowController>(m_core.session(), m_uiController.get(), m_registry,
                                                          m_manager.get(), nullptr, false);
    // The window's own context-menu handler, whose signals the window answers;
    // the menu bar is built over every definition, whatever the configuration.
    m_menuHandler = m_controller->menuBarHandler()->contextMenuHandler();
    QVERIFY(m_menuHandler);
    const MenuDefinitions definitions(MenuBarWindowType::EMainWindow, MenuDefinitions::DefaultMenuSet);
    // This is a second menu bar beside the window's own. Both share one context-menu handler, so a
    // command triggered in either reaches the window by the same signals.
    m_handler = MenuBarHandler::MenuBarHandlerForMainWindow(definitions, m_menuHandler, m_controller.get());
    QVERIFY(m_handler);
    m_handler->initialise();
}

void TestMainWindowMenuBar::cleanup()
{
    // A failed check returns from the test at once, so the values that tests change are put back
    // here rather than at the end of each test. An invalid variant clears a configuration value.
    for (int id : {212, 215, 499})
        CoreControl::setConfigurationValue(id, QVariant());
    CoreControl::setGlobalMode(false);
    // The room is offered by default while the requested call further down is not, hence true here
    // and false there.
    account()->roomState()->setOffered(true);
    account()->roomService()->setStarting(false);
    account()->roomService()->setInUse(false);
    account()->callRequestService()->setOffered(false);
    // Deletes the window together with the menu bars under it; the two raw pointers are cleared
    // next because they would dangle.
    m_controller.reset();
    m_handler = nullptr;
    m_menuHandler = nullptr;
}

void TestMainWindowMenuBar::buildsUnderTheWindow()
{
    QCOMPARE(m_handler->parent(), m_controller.get());
    QCOMPARE(m_handler->contextMenuHandler(), m_menuHandler);
    QCOMPARE(m_handler->windowContext(), int(MenuBarWindowType::EMainWindow));
    MenuModel *root = m_handler->menuModel();
    QVERIFY(root);
    // Checks the model's consistency for as long as it lives and reports a violation as a failure
    // of this test.
    QAbstractItemModelTester tester(root, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(root->count(), 7);
    for (int menu : {MenuBarMenuId::EApplication, MenuBarMenuId::EEdit, MenuBarMenuId::EContacts,
                     MenuBarMenuId::ECall, MenuBarMenuId::ECommunications, MenuBarMenuId::EView}) {
        // Each of these has to be a submenu with a text; the failure message gives the id, as
        // there may be no entry to name.
        MenuBarItem *entry = item(menu);
        QVERIFY2(entry && entry->menuModel() && !entry->text().isEmpty(), qPrintable(QString::number(menu)));
    }
    // Entries carry their shortcuts and the application's actions their texts.
    QVERIFY(!item(MenuBarActionId::EShowContacts)->keySequence().isEmpty());
    // Comparing with the registry's action shows that the menu takes the text from there instead
    // of keeping one of its own.
    QCOMPARE(item(ActionRegistry::ActionSettings)->text(), m_registry->action(ActionRegistry::ActionSettings)->text());
}

void TestMainWindowMenuBar::viewCommandsReachTheWindow_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("view");
    // The zero-based index of the web page's button, so the second page has 1 and the fourth 3; -1
    // marks rows without one.
    QTest::addColumn<int>("webButton");

    QTest::newRow("contacts") << int(MenuBarActionId::EShowContacts) << 1 << -1;
    QTest::newRow("call history") << int(MenuBarActionId::EShowCallHistory) << 3 << -1;
    QTest::newRow("voice mails") << int(MenuBarActionId::EShowVoiceMails) << 3 << -1;
    QTest::newRow("dial pad") << int(MenuBarActionId::EShowDialpad) << 5 << -1;
    QTest::newRow("directory") << int(MenuBarActionId::EShowDirectory) << 6 << -1;
    QTest::newRow("second web page") << int(MenuBarActionId::EShowWebViewSecond) << 7 << 1;
    QTest::newRow("fourth web page") << int(MenuBarActionId::EShowWebViewFourth) << 7 << 3;
    QTest::newRow("hub") << int(MenuBarActionId::EShowHub) << 8 << -1;
}

void TestMainWindowMenuBar::viewCommandsReachTheWindow()
{
    QFETCH(int, id);
    QFETCH(int, view);
    QFETCH(int, webButton);
    // Moves the window away from view 1 first, so that the contacts command has a change to make.
    // This comes before the spy is attached, which keeps this switch out of its count.
    if (view == 1)
        m_controller->leftpaneButtonsModel()->setActiveView(3);
    MenuBarItem *entry = item(id);
    QVERIFY(entry);
    QVERIFY(entry->isEnabled());
    QSignalSpy ready(m_controller.get(), &MainWindowController::activeViewReady);
    emit entry->deferredTrigger();
    // The view may become ready in a later turn of the event loop, so the count is awaited.
    // Reading the argument below is safe only once there is one entry.
    QTRY_COMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).toInt(), view);
    if (webButton >= 0)
        QCOMPARE(m_controller->leftpaneButtonsModel()->activeWebButtonIndex(), webButton);
    // The history's two commands choose its list as well as the view.
    if (id == MenuBarActionId::EShowCallHistory)
        QCOMPARE(m_controller->timelinefilterflag(), int(MainWindowController::CallFilter));
    // Call history and voice mails both open view 3, so the filter flag is what tells the two
    // commands apart.
    if (id == MenuBarActionId::EShowVoiceMails)
        QCOMPARE(m_controller->timelinefilterflag(), int(MainWindowController::VoiceMailFilter));
}

void TestMainWindowMenuBar::signOutAndExitGoToTheApplication_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("action");
    QTest::newRow("sign out") << int(MenuBarActionId::ESignOut) << int(ActionRegistry::ActionSignOut);
    QTest::newRow("exit") << int(MenuBarActionId::EExit) << int(ActionRegistry::ActionExit);
}

void TestMainWindowMenuBar::signOutAndExitGoToTheApplication()
{
    QFETCH(int, id);
    QFETCH(int, action);
    // Watches the registry's own action, which shows that the menu entry reaches the shared
    // action.
    QSignalSpy triggered(m_registry->action(action), &QAction::triggered);
    item(id)->trigger();
    // Queued: the menu that asks is gone before the action runs.
    QCOMPARE(triggered.count(), 0);
    QTRY_COMPARE(triggered.count(), 1);
}

void TestMainWindowMenuBar::alwaysOnTopFollowsTheWindow()
{
    MenuBarItem *entry = item(MenuBarActionId::EAlwaysOnTop);
    QVERIFY(entry);
    QVERIFY(entry->isCheckable());
    QCOMPARE(entry->isChecked(), m_controller->isAlwaysOnTop());
    // The test works from whatever state the window starts in, so it compares with this value
    // instead of a fixed one.
    const bool before = m_controller->isAlwaysOnTop();
    entry->trigger();
    QCOMPARE(m_controller->isAlwaysOnTop(), !before);
    QCOMPARE(entry->isChecked(), !before);
    // The opposite direction: the window is changed directly and the entry has to follow. It also
    // returns the window to its first state.
    m_controller->setAlwaysOnTop(before);
    QCOMPARE(entry->isChecked(), before);
}

void TestMainWindowMenuBar::waitingEntriesStayDisabled_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("special entry of the redial list") << 211;
}

void TestMainWindowMenuBar::waitingEntriesStayDisabled()
{
    QFETCH(int, id);
    MenuBarItem *entry = item(id);
    QVERIFY(entry);
    QVERIFY(!entry->isEnabled());
}

void TestMainWindowMenuBar::creationEntriesOpenCreationTabs_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("mode");
    QTest::newRow("new group chat") << int(MenuBarActionId::ENewGroupChat) << int(CreationUiModes::NewChat);
    QTest::newRow("new contact") << int(MenuBarActionId::ENewContact) << int(CreationUiModes::NewContact);
    QTest::newRow("new contact group") << int(MenuBarActionId::ENewContactGroup)
                                       << int(CreationUiModes::NewContactGroup);
}

void TestMainWindowMenuBar::creationEntriesOpenCreationTabs()
{
    QFETCH(int, id);
    QFETCH(int, mode);
    MenuBarItem *entry = item(id);
    QVERIFY(entry);
    QVERIFY(entry->isEnabled());
    // Counted from the present number, because the manager is shared and may still hold tabs of
    // earlier rows.
    const int before = creationTabs().size();
    emit entry->deferredTrigger();
    QTRY_COMPARE(creationTabs().size(), before + 1);
    // A guarded pointer, since the object is deleted during this test and the wait below has to
    // notice that.
    QPointer<CreationUiData> creation = creationTabs().last();
    QCOMPARE(creation->mode(), mode);
    // The call answers false, yet the tab still goes. Its deletion may come later, so the guarded
    // pointer is awaited before the tabs are counted again.
    QVERIFY(!creation->closeIfDone());
    QTRY_VERIFY(!creation);
    QCOMPARE(creationTabs().size(), before);
}

// An entry bound to a service kind turns grey while that service is down and
// comes back with it; entries of one kind share one aggregator.
void TestMainWindowMenuBar::serviceEntriesFollowTheirService()
{
    CoreStatePart *messaging = m_core.session()->account()->servicePart(CoreAccount::MessagingService);
    // The two items stand outside any menu, so nothing but the binding made below decides whether
    // they are enabled.
    MenuBarItem first(QStringLiteral("first"), nullptr, -1);
    MenuBarItem second(QStringLiteral("second"), nullptr, -1);
    // Kind 1 is bound to the messaging service, as the state changes below show.
    m_handler->voteWithCoreAction(1, &first);
    m_handler->voteWithCoreAction(1, &second);
    // Announced again, the entry is not bound twice.
    m_handler->voteWithCoreAction(1, &first);
    QVERIFY(first.isEnabled());
    // Attached after the binding, so it counts changes of the service and not the item's first
    // state.
    QSignalSpy firstChanged(&first, &MenuBarItem::enabledChanged);

    QVERIFY(messaging->setState(CoreStatePart::Stopped));
    QVERIFY(!first.isEnabled());
    QVERIFY(!second.isEnabled());
    QVERIFY(messaging->setState(CoreStatePart::Ready));
    QVERIFY(first.isEnabled());
    QVERIFY(second.isEnabled());
    // One change when the service stops and one when it returns; announcing the item again has
    // added no further signal.
    QCOMPARE(firstChanged.count(), 2);

    // Another service leaves them alone.
    QVERIFY(m_core.session()->account()->servicePart(CoreAccount::TelephonyService)->setState(
        CoreStatePart::Stopped));
    QVERIFY(first.isEnabled());
    // The account is shared by the whole run, so the service is left ready for the tests that
    // follow.
    QVERIFY(m_core.session()->account()->servicePart(CoreAccount::TelephonyService)->setState(
        CoreStatePart::Ready));
}

void TestMainWindowMenuBar::tabCommandsActOnTheTabs()
{
    // ECompactTabs is the entry whose trigger makes the active tab emit closeTab at the end of
    // this test.
    MenuBarItem *close = item(MenuBarActionId::ECompactTabs);
    MenuBarItem *next = item(MenuBarActionId::ENextTab);
    MenuBarItem *previous = item(MenuBarActionId::EPreviousTab);
    QVERIFY(close && next && previous);
    // Shown in the main window; without tabs to act on, disabled.
    for (MenuBarItem *entry : {close, next, previous})
        QVERIFY(entry->isVisible() && !entry->isEnabled());

    // The tabs may come after the menus.
    TabbedCommunicationsModel tabs;
    QAbstractItemModelTester tester(&tabs, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The model is still empty, so attaching it enables nothing; the entries react to the tabs
    // added afterwards.
    m_handler->setTabsModel(&tabs);
    QVERIFY(!close->isEnabled() && !next->isEnabled());
    auto *first = new TabData(&tabs);
    tabs.addTab(first, 0);
    QVERIFY(close->isEnabled());
    // Closing needs one tab, but moving to the next or previous one needs two.
    QVERIFY(!next->isEnabled() && !previous->isEnabled());
    auto *second = new TabData(&tabs);
    // Inserted in front of the first tab. The close check below expects this one to be the active
    // tab.
    tabs.addTab(second, 0);
    QVERIFY(next->isEnabled() && previous->isEnabled());

    // The two commands are observed as requests that the model emits. No view is attached to act
    // on them, so the active tab stays the same for the close check.
    QSignalSpy nextAsked(&tabs, &TabbedCommunicationsModel::selectNextTab);
    QSignalSpy previousAsked(&tabs, &TabbedCommunicationsModel::selectPreviousTab);
    next->trigger();
    previous->trigger();
    previous->trigger();
    QCOMPARE(nextAsked.count(), 1);
    QCOMPARE(previousAsked.count(), 2);
    // Close Tab asks the active tab to close.
    QSignalSpy closing(second, &TabData::closeTab);
    close->trigger();
    QCOMPARE(closing.count(), 1);

    // Removal goes through the same limits backwards: with one tab left closing still works, and
    // with none it is disabled too.
    tabs.removeTab(second);
    QVERIFY(close->isEnabled() && !next->isEnabled());
    tabs.removeTab(first);
    QVERIFY(!close->isEnabled());
}

void TestMainWindowMenuBar::presenceMenuFollowsTheServices()
{
    CoreAccount *account = m_core.session()->account();
    // Built on the account alone and without a second collaborator, so the states below depend on
    // nothing but the account's services.
    PresenceHelper presence(account, nullptr);
    MenuBarItem *root = presence.rootItem();
    QVERIFY(root && root->menuModel());
    m_handler->attachPresenceMenu(&presence, root);
    // The View menu lists the helper's states where the presence menu goes.
    QCOMPARE(item(MenuBarMenuId::EPresence), root);
    // The lookup by id above does not tell where the item stands, so its place in the View menu is
    // checked separately.
    QVERIFY(item(MenuBarMenuId::EView)->menuModel()->indexOf(root) >= 0);

    // Every state but "available" needs the messaging service.
    QList<MenuBarItem *> states;
    MenuModel *entries = root->menuModel();
    for (int row = 0; row < entries->count(); ++row) {
        MenuBarItem *entry = entries->itemAt(row);
        // Rows without user data are not presence states and are skipped. The value 12 belongs to
        // the one state that does not depend on messaging, so it is left out.
        if (entry->userData().isValid() && entry->userData().toInt() != 12)
            states.append(entry);
    }
    // With an empty list the loops below would pass without having checked an entry.
    QVERIFY(!states.isEmpty());
    CoreStatePart *messaging = account->servicePart(CoreAccount::MessagingService);
    QVERIFY(messaging->setState(CoreStatePart::Stopped));
    for (MenuBarItem *entry : qAsConst(states))
        QVERIFY2(!entry->isEnabled(), qPrintable(entry->text()));
    QVERIFY(messaging->setState(CoreStatePart::Ready));
    for (MenuBarItem *entry : qAsConst(states))
        QVERIFY2(entry->isEnabled(), qPrintable(entry->text()));
}

// Adds a contact to the account and selects its row in the window's list. The row is found by
// comparing the contact object itself, so the sort order does not matter. With no modifier the
// selection is replaced; with Ctrl the row is added to it. If the list does not show the contact,
// nothing is selected and the contact is still returned.
Contact *TestMainWindowMenuBar::selectNewContact(const QString &name, Qt::KeyboardModifiers modifiers)
{
    // Counts on across tests, because the contacts stay in the account and need distinct ids and
    // addresses.
    static int next = 0;
    ++next;
    Contact *contact = m_core.session()->account()->contextHandle()->addContact(
        QStringLiteral("menubar%1").arg(next), QStringLiteral("sip:menubar%1@lumeris.test").arg(next), name);
    QAbstractItemModel *list = m_controller->mainWindowBaseModel();
    for (int row = 0; row < list->rowCount(); ++row) {
        if (list->index(row, 0).data(CoreListRoles::ContactRole).value<QObject *>() == contact)
            m_controller->contactSelectionHandler()->select(row, modifiers);
    }
    return contact;
}

// Remove Contact stands in the contact submenu of the selection's entries,
// which their set provider brings; here the Contacts menu holds it.
MenuBarItem *TestMainWindowMenuBar::removeContactEntry()
{
    // A local set of definitions, so the entry added below appears just in the handler built here
    // and not in m_handler.
    MenuDefinitions definitions(MenuBarWindowType::EMainWindow, MenuDefinitions::DefaultMenuSet);
    for (MenuDefinitionNode &node : definitions.nodes()) {
        if (node.id != MenuBarMenuId::EContacts)
            continue;
        MenuDefinitionNode command;
        command.kind = MenuDefinitionNode::Kind::Command;
        command.id = MenuBarActionId::ERemoveContacts;
        command.shortcutId = KeyboardShortcuts::CtrlDelete;
        node.children.append(command);
    }
    // Uses the window's context-menu handler again, so the added entry's signal still arrives at
    // the window.
    MenuBarHandler *handler =
        MenuBarHandler::MenuBarHandlerForMainWindow(definitions, m_menuHandler, m_controller.get());
    handler->initialise();
    return qobject_cast<MenuBarItem *>(handler->getMenuItem(MenuBarActionId::ERemoveContacts));
}

// The commands the context menus offer too emit the context-menu handler's
// signal, which the window answers as it answers the context menu's entry.
void TestMainWindowMenuBar::contextMenuCommandsReachTheWindow_data()
{
    QTest::addColumn<int>("id");
    // Signals are kept as text because a data column needs one type for different signals, and
    // QSignalSpy accepts the form that SIGNAL() produces.
    QTest::addColumn<QByteArray>("handlerSignal");
    // The mode of the creation tab that the command opens, or -1 if it opens none.
    QTest::addColumn<int>("creationMode");
    // An empty array means that the row expects no signal from the window.
    QTest::addColumn<QByteArray>("windowSignal");

    const QByteArray none;
    // The other creation commands wait disabled for their forms
    // (waitingEntriesStayDisabled).
    QTest::newRow("change location") << int(MenuBarActionId::EChangeLocation)
                                     << QByteArray(SIGNAL(ownContactCommandA())) << -1
                                     << QByteArray(SIGNAL(menuCommandForwarded()));
    QTest::newRow("change picture") << int(MenuBarActionId::EChangePicture)
                                    << QByteArray(SIGNAL(ownContactCommandB())) << -1
                                    << QByteArray(SIGNAL(changeAvatar()));
    QTest::newRow("new contact") << int(MenuBarActionId::ENewContact)
                                 << QByteArray(SIGNAL(creationMode2Requested())) << 2 << none;
    QTest::newRow("new contact group") << int(MenuBarActionId::ENewContactGroup)
                                       << QByteArray(SIGNAL(creationMode3Requested())) << 3 << none;
    // The window asks before it removes the selected contact.
    QTest::newRow("remove contact") << int(MenuBarActionId::ERemoveContacts)
                                    << QByteArray(SIGNAL(selectionCommandRequested())) << -1 << none;
}

void TestMainWindowMenuBar::contextMenuCommandsReachTheWindow()
{
    QFETCH(int, id);
    QFETCH(QByteArray, handlerSignal);
    QFETCH(int, creationMode);
    QFETCH(QByteArray, windowSignal);
    const bool removes = id == MenuBarActionId::ERemoveContacts;
    Contact *contact = removes ? selectNewContact(QStringLiteral("Asked Before Removal")) : nullptr;
    // Becomes null if the contact is deleted, which the plain pointer could not show.
    const QPointer<Contact> guardedContact(contact);

    // The removal entry is looked up after the contact has been selected, because its handler is
    // built at this point and starts from the present selection.
    MenuBarItem *entry = removes ? removeContactEntry() : item(id);
    QVERIFY(entry);
    QVERIFY(entry->isVisible());
    QVERIFY(entry->isEnabled());
    QSignalSpy handlerSpy(m_menuHandler, handlerSignal.constData());
    // A misspelt signal name makes the spy invalid. Without this check the test would later fail
    // with a plain count of 0.
    QVERIFY(handlerSpy.isValid());
    std::unique_ptr<QSignalSpy> windowSpy;
    if (!windowSignal.isEmpty())
        windowSpy = std::make_unique<QSignalSpy>(m_controller.get(), windowSignal.constData());
    const int creationsBefore = creationTabs().size();
    // Has to exist before the command runs: the question is modal and would hold up the test until
    // somebody answers it.
    ModalBoxAnswerer answerer(QDialogButtonBox::No);

    emit entry->deferredTrigger();
    QTRY_COMPARE(handlerSpy.count(), 1);
    // The window has acted by the time the handler's signal is counted, so no further wait is
    // needed. A creation row expects one tab more, the others the same number.
    QCOMPARE(creationTabs().size(), creationsBefore + (creationMode >= 0 ? 1 : 0));
    if (creationMode >= 0)
        QCOMPARE(creationTabs().last()->mode(), creationMode);
    if (windowSpy)
        QCOMPARE(windowSpy->count(), 1);
    // Only the removal may ask a question; an answer given in another row would mean an unexpected
    // box.
    QCOMPARE(answerer.answered(), removes);
    // Answered no: the contact stays.
    if (removes)
        QVERIFY(guardedContact);
}

// As in the own contact's menu: both wait for the account's mail companion,
// and the picture is left out in the core's global mode.
void TestMainWindowMenuBar::ownContactCommandsFollowTheCompanion_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("shownInGlobalMode");
    QTest::newRow("change location") << int(MenuBarActionId::EChangeLocation) << true;
    QTest::newRow("change picture") << int(MenuBarActionId::EChangePicture) << false;
}

void TestMainWindowMenuBar::ownContactCommandsFollowTheCompanion()
{
    QFETCH(int, id);
    QFETCH(bool, shownInGlobalMode);
    // The companion belongs to the UI controller shared by the whole run, so the test has to leave
    // it ready.
    CoreCompanion *companion = m_uiController->companionObject();
    QVERIFY(companion);
    MenuBarItem *entry = item(id);
    QVERIFY(entry && entry->isEnabled());
    companion->setReady(false);
    QVERIFY(!entry->isEnabled());
    companion->setReady(true);
    QVERIFY(entry->isEnabled());

    // The mode matters while the menu bar is built, so it is switched off again right after
    // initialise() and the entry is judged afterwards.
    CoreControl::setGlobalMode(true);
    const MenuDefinitions definitions(MenuBarWindowType::EMainWindow, MenuDefinitions::DefaultMenuSet);
    MenuBarHandler *global = MenuBarHandler::MenuBarHandlerForMainWindow(definitions, m_menuHandler,
                                                                         m_controller.get());
    global->initialise();
    CoreControl::setGlobalMode(false);
    auto *globalEntry = qobject_cast<MenuBarItem *>(global->getMenuItem(id));
    QVERIFY(globalEntry);
    QCOMPARE(globalEntry->isVisible(), shownInGlobalMode);
}

void TestMainWindowMenuBar::removeContactFollowsTheSelection()
{
    MenuBarItem *entry = removeContactEntry();
    QVERIFY(entry);
    m_controller->contactSelectionHandler()->clearSelection();
    QVERIFY(!entry->isEnabled());
    // One contact is removed through its own Delete Contact entry.
    selectNewContact(QStringLiteral("Makes Removal Possible"));
    QVERIFY(!entry->isEnabled());
    // Ctrl adds this contact to the one already selected; without it the new row would replace the
    // first and the selection would still hold one.
    selectNewContact(QStringLiteral("Second Of Two"), Qt::ControlModifier);
    QVERIFY(entry->isEnabled());
    m_controller->contactSelectionHandler()->clearSelection();
    QVERIFY(!entry->isEnabled());
}

void TestMainWindowMenuBar::historyCommandsActOnTheTimeline_data()
{
    QTest::addColumn<int>("id");
    // The answer to the question; NoButton where the command asks none.
    QTest::addColumn<int>("answer");
    // The kinds without unseen entries afterwards, and the kind without any.
    QTest::addColumn<QVector<int>>("seenKinds");
    // -1 matches none of the kinds, so such a row expects that no entry has gone.
    QTest::addColumn<int>("goneKind");

    const int call = TimelineEntry::Call;
    const int chat = TimelineEntry::Chat;
    const int voiceMail = TimelineEntry::VoiceMail;
    QTest::newRow("mark chats read") << int(MenuBarActionId::EMarkChatHistoryRead) << int(QDialogButtonBox::NoButton)
                                     << QVector<int>{chat} << -1;
    QTest::newRow("mark all read") << int(MenuBarActionId::EMarkHistoryRead) << int(QDialogButtonBox::NoButton)
                                   << QVector<int>{call, chat, voiceMail} << -1;
    // With No, both expectations are empty: unseen counts and entries have to stay as they were.
    QTest::newRow("clear calls, no") << int(MenuBarActionId::EClearCallHistory) << int(QDialogButtonBox::No)
                                     << QVector<int>() << -1;
    // Deleting the calls also takes their unseen entries away, so the kind appears in both
    // columns.
    QTest::newRow("clear calls, yes") << int(MenuBarActionId::EClearCallHistory) << int(QDialogButtonBox::Yes)
                                      << QVector<int>{call} << call;
    QTest::newRow("clear voice mails, yes") << int(MenuBarActionId::EClearVoiceMailHistory)
                                            << int(QDialogButtonBox::Yes) << QVector<int>{voiceMail} << voiceMail;
}

void TestMainWindowMenuBar::historyCommandsActOnTheTimeline()
{
    QFETCH(int, id);
    QFETCH(int, answer);
    QFETCH(QVector<int>, seenKinds);
    QFETCH(int, goneKind);
    CoreTimelineData *timeline = m_core.session()->account()->timelineData();
    QVERIFY(timeline);
    CoreTimelineModel *model = m_controller->timelineModel();
    QVERIFY(model);
    model->applyConfiguration157();
    // One unseen entry of each kind, so that every row has something to act on.
    static int added = 0;
    for (int kind : {int(TimelineEntry::Call), int(TimelineEntry::Chat), int(TimelineEntry::VoiceMail)}) {
        CoreTimelineRecord record;
        record.id = QStringLiteral("menu-bar-%1").arg(++added);
        record.time = QDateTime::currentDateTime().addSecs(-60);
        record.kind = kind;
        record.name = QStringLiteral("Unseen Entry");
        record.address = QStringLiteral("+1 555 0100");
        // A chat cannot be missed like a call or a voice mail, so its record is just unread.
        record.missed = kind != TimelineEntry::Chat;
        record.unread = true;
        QVERIFY(timeline->add(record));
    }
    // Counts in the account's timeline and not in the window's model, so a filter in the model
    // cannot influence the result.
    auto countOf = [timeline](int kind) {
        int count = 0;
        for (int index = 0; index < timeline->count(); ++index)
            count += timeline->rowAt(index)->kind() == kind ? 1 : 0;
        return count;
    };
    QVector<int> unseenBefore, countBefore;
    // The numbers 0 to 2 serve as kinds and as positions in both lists, so the three kinds need
    // exactly these values.
    for (int kind = 0; kind < 3; ++kind) {
        unseenBefore << timeline->unseenCount(kind);
        countBefore << countOf(kind);
        // A count that was already 0 could not show that a command has worked.
        QVERIFY(unseenBefore.last() > 0);
    }
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    MenuBarItem *entry = item(id);
    QVERIFY(entry);
    QVERIFY(entry->isEnabled());
    // The braces are needed: with round brackets this line would declare a function named answerer
    // instead of an object.
    ModalBoxAnswerer answerer{QDialogButtonBox::StandardButton(answer)};
    // Compares each kind with its count from before the command. For "clear calls, yes", calls
    // must have 0 unseen and 0 entries, while chats and voice mails keep both numbers. If there
    // were 3 calls and 2 chats, the expected result is 0 and 2.
    auto asExpected = [&] {
        for (int kind = 0; kind < 3; ++kind) {
            if (timeline->unseenCount(kind) != (seenKinds.contains(kind) ? 0 : unseenBefore.at(kind))
                || countOf(kind) != (kind == goneKind ? 0 : countBefore.at(kind)))
                return false;
        }
        return true;
    };
    emit entry->deferredTrigger();
    // Waiting for the answer comes first, because in the No row the expected state already holds
    // before the question appears and the next check would pass too early.
    if (answer != QDialogButtonBox::NoButton)
        QTRY_VERIFY(answerer.answered());
    QTRY_VERIFY(asExpected());
    // Also covers the other direction: marking entries as read must not ask anything.
    QCOMPARE(answerer.answered(), answer != QDialogButtonBox::NoButton);
    // A No changes nothing, also a turn later.
    QTest::qWait(20);
    QVERIFY(asExpected());
    // The model lists exactly the timeline's remaining calls.
    int listedCalls = 0;
    // Rows of other kinds are skipped, so the comparison holds whatever else the model lists.
    for (int row = 0; row < model->rowCount(); ++row)
        listedCalls += model->entryAt(row)->entryType() == TimelineEntry::Call ? 1 : 0;
    QCOMPARE(listedCalls, countOf(TimelineEntry::Call));
}

// Signing out takes the window and its timeline model while the question is
// open: a Yes given afterwards deletes nothing and touches nothing gone.
void TestMainWindowMenuBar::clearingAskedWhileTheWindowGoes()
{
    CoreTimelineData *timeline = m_core.session()->account()->timelineData();
    CoreTimelineRecord record;
    record.id = QStringLiteral("asked-while-going");
    record.time = QDateTime::currentDateTime();
    record.address = QStringLiteral("+1 555 0100");
    QVERIFY(timeline->add(record));
    // Taken after the record was added, so there is at least one entry whose loss would show.
    const int before = timeline->count();

    emit item(MenuBarActionId::EClearCallHistory)->deferredTrigger();
    QTRY_VERIFY(visibleMessageBox());
    // The box may disappear together with the window, so it is held by a guarded pointer and
    // checked before the click.
    const QPointer<MessageBoxDialog> box = visibleMessageBox();
    // Destroys the window while its question is open. The menu handlers go with it, so both
    // pointers are cleared before anything can use them; the second reset in cleanup() then has
    // nothing to do.
    m_controller.reset();
    m_handler = nullptr;
    m_menuHandler = nullptr;
    if (box) {
        QPushButton *yes = box->buttonBox()->button(QDialogButtonBox::Yes);
        QVERIFY(yes);
        yes->click();
    }
    // Gives work queued by the click a chance to run, so that a late deletion would still be
    // noticed.
    QTest::qWait(20);
    QCOMPARE(timeline->count(), before);
    // A box left open would be found by a later test that looks for the visible one.
    closeMessageBoxes();
}

CoreRoom *TestMainWindowMenuBar::ownRoom()
{
    // The room stays in the account for the rest of the run, so later calls return the one added
    // first.
    if (!account()->myRoom())
        CoreControl::addRoom(QStringLiteral("Morgan's Room"), QStringLiteral("https://meet.lumeris.test/morgan"),
                             QStringLiteral("+1 555 0111"), QStringLiteral("271828"));
    return account()->myRoom();
}

// Without a room of its own the account may still have its room in the
// messaging service; with neither the entry is disabled, not one that does
// nothing. Runs before any test gives the account its own room.
void TestMainWindowMenuBar::openMyRoomWithoutAnOwnRoom_data()
{
    QTest::addColumn<bool>("inService");
    QTest::newRow("in the messaging service") << true;
    QTest::newRow("nowhere") << false;
}

void TestMainWindowMenuBar::openMyRoomWithoutAnOwnRoom()
{
    QFETCH(bool, inService);
    // Fails clearly if a test that adds the room has been moved in front of this one.
    QVERIFY(!account()->myRoom());
    // Set before the handler is built, because the entry's state is decided from it at that time.
    CoreControl::setConfigurationValue(499, inService);
    MenuBarHandler *handler = buildHandler();
    MenuBarItem *entry = itemOf(handler, MenuBarActionId::EOpenMyRoom);
    QVERIFY(entry);
    QCOMPARE(entry->isEnabled(), inService);
    // Open Room has no room to open either way.
    MenuBarItem *openRoom = itemOf(handler, MenuBarActionId::EOpenRoom);
    QVERIFY(openRoom && !openRoom->isEnabled());
    // The bridge's list of requests grows over the run, so the test notes the present number and
    // looks for the difference.
    const int before = account()->serviceBridge()->requests().count(QStringLiteral("crossLaunch"));
    entry->trigger();
    // The flag counts as 1 or 0: one request more when the room is in the messaging service, and
    // none when the disabled entry was triggered.
    QCOMPARE(account()->serviceBridge()->requests().count(QStringLiteral("crossLaunch")), before + int(inService));
}

void TestMainWindowMenuBar::openMyRoomStartsTheOwnRoom()
{
    CoreRoom *room = ownRoom();
    QVERIFY(room);
    // The account's own room wins over the one in the messaging service.
    CoreControl::setConfigurationValue(499, true);
    // The handler is built after both the room and the configuration value are in place, so the
    // entry has two possible targets to choose from.
    MenuBarItem *entry = itemOf(buildHandler(), MenuBarActionId::EOpenMyRoom);
    QVERIFY(entry && entry->isEnabled());
    QSignalSpy started(room, &CoreRoom::started);
    const int crossLaunches = account()->serviceBridge()->requests().count(QStringLiteral("crossLaunch"));
    entry->trigger();
    QCOMPARE(started.count(), 1);
    // An unchanged number shows that the messaging service was not asked, although value 499 would
    // allow it.
    QCOMPARE(account()->serviceBridge()->requests().count(QStringLiteral("crossLaunch")), crossLaunches);
    // Starting the room opens its meeting.
    QTRY_VERIFY(account()->roomService()->isInUse());
    // The meeting is ended and its end awaited, because a room still in use would keep Open Room
    // disabled in the tests that follow.
    QVERIFY(CoreControl::endCommunicationSession(account()->roomService()->sessionId()));
    QTRY_VERIFY(!account()->roomService()->isInUse());
}

void TestMainWindowMenuBar::openRoomShowsWhileOffered_data()
{
    // The first two columns go into configuration values 212 and 215, the third into the room's
    // state, and the last is the visibility expected directly after the menu bar is built.
    QTest::addColumn<bool>("roomsOffered");
    QTest::addColumn<bool>("roomMenu");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<bool>("globalMode");
    QTest::addColumn<bool>("shown");
    QTest::newRow("offered") << true << true << true << false << true;
    QTest::newRow("no rooms at the provider") << false << true << true << false << false;
    QTest::newRow("rooms not in the menus") << true << false << true << false << false;
    QTest::newRow("withdrawn") << true << true << false << false << false;
    QTest::newRow("withdrawn in the global mode") << true << true << false << true << true;
}

// Open Room shows while the provider offers rooms and the room; the global
// mode shows it at first, and the next change of the offer decides alone.
void TestMainWindowMenuBar::openRoomShowsWhileOffered()
{
    QFETCH(bool, roomsOffered);
    QFETCH(bool, roomMenu);
    QFETCH(bool, offered);
    QFETCH(bool, globalMode);
    QFETCH(bool, shown);
    QVERIFY(ownRoom());
    CoreControl::setConfigurationValue(212, roomsOffered);
    CoreControl::setConfigurationValue(215, roomMenu);
    CoreControl::setGlobalMode(globalMode);
    account()->roomState()->setOffered(offered);
    // The menu bar made in init() is older than these settings, so a new one is built to start
    // from them.
    MenuBarItem *entry = itemOf(buildHandler(), MenuBarActionId::EOpenRoom);
    QVERIFY(entry);
    QCOMPARE(entry->isVisible(), shown);
    // Visibility and availability are separate: a hidden entry is still enabled, since the room is
    // not busy.
    QVERIFY(entry->isEnabled());
    account()->roomState()->setOffered(!offered);
    // In the row "withdrawn in the global mode" the entry is shown at first. Offering the room
    // keeps it shown, and withdrawing it again hides it, although the same offer showed it when
    // the menu was built. The global mode therefore has no part in later changes.
    QCOMPARE(entry->isVisible(), roomsOffered && roomMenu && !offered);
    account()->roomState()->setOffered(offered);
    QCOMPARE(entry->isVisible(), roomsOffered && roomMenu && offered);
}

// Disabled while the room is set up or in use, also when one state ends
// while the other still holds, and from the start in a window made
// meanwhile.
void TestMainWindowMenuBar::openRoomWaitsWhileTheRoomIsBusy()
{
    QVERIFY(ownRoom());
    CoreRoomService *service = account()->roomService();
    MenuBarItem *entry = item(MenuBarActionId::EOpenRoom);
    QVERIFY(entry && entry->isEnabled());
    service->setStarting(true);
    QVERIFY(!entry->isEnabled());
    service->setInUse(true);
    // The starting state ends while the room is in use. An entry that followed just the latest
    // change would wrongly become enabled at this step.
    service->setStarting(false);
    QVERIFY(!entry->isEnabled());
    // This window's second menu bar is built while the room is in use and no longer starting, so
    // the entry has to read the present state instead of waiting for a change.
    MenuBarItem *later = itemOf(buildHandler(), MenuBarActionId::EOpenRoom);
    QVERIFY(later && !later->isEnabled());
    service->setStarting(true);
    // The same overlap the other way round: use ends while the room is starting again, and the
    // entry stays disabled until that ends as well.
    service->setInUse(false);
    QVERIFY(!entry->isEnabled());
    service->setStarting(false);
    QVERIFY(entry->isEnabled());
    QVERIFY(later->isEnabled());
}

void TestMainWindowMenuBar::openRoomOpensTheRoomsMeeting()
{
    CoreRoom *room = ownRoom();
    QVERIFY(room);
    MenuBarItem *entry = item(MenuBarActionId::EOpenRoom);
    QVERIFY(entry && entry->isEnabled());
    // Attached before the command, so that the first session counted is the one this entry starts.
    QSignalSpy sessions(account()->sessionControl(), &CoreSessionControl::sessionStarted);
    emit entry->deferredTrigger();
    QTRY_COMPARE(sessions.count(), 1);
    auto *session = sessions.at(0).at(0).value<CommunicationSession *>();
    QVERIFY(session && session->liveMeetingSession());
    QCOMPARE(session->liveMeetingSession()->name(), room->title());
    QVERIFY(session->isOwner() && session->isOwnRoom() && session->controlsParticipants());
    // The running meeting counts as use of the room, so the entry that opened it is disabled.
    QVERIFY(!entry->isEnabled());
    // A second open while the meeting runs starts nothing: the meeting
    // comes forward.
    QSignalSpy forward(account()->sessionControl(), &CoreSessionControl::sessionActivationRequested);
    // Called on the account directly, because the menu entry is disabled during the meeting.
    account()->openRoom();
    // Lets queued work run first, so that a second session started late would still be counted
    // below.
    QCoreApplication::processEvents();
    QCOMPARE(sessions.count(), 1);
    QCOMPARE(forward.count(), 1);
    QCOMPARE(forward.at(0).at(0).value<CommunicationSession *>(), session);
    QVERIFY(CoreControl::endCommunicationSession(session->sessionId()));
    // Ending the session frees the room, perhaps in a later turn; waiting for the entry leaves the
    // account idle for the next test.
    QTRY_VERIFY(entry->isEnabled());
}

void TestMainWindowMenuBar::requestCallFollowsTheProvider()
{
    CoreCallRequestService *service = account()->callRequestService();
    MenuBarItem *entry = item(MenuBarActionId::ERequestCall);
    QVERIFY(entry);
    // The call service is not offered at this point, since cleanup() withdraws it after each test.
    QVERIFY(!entry->isEnabled());
    service->setOffered(true);
    QVERIFY(entry->isEnabled());
    QSignalSpy sessions(account()->sessionControl(), &CoreSessionControl::sessionStarted);
    emit entry->deferredTrigger();
    // The count is compared with 1 directly, as no other test of this class requests a call.
    QTRY_COMPARE(service->requestCount(), 1);
    // The provider rings the user back.
    QTRY_COMPARE(sessions.count(), 1);
    auto *session = sessions.at(0).at(0).value<CommunicationSession *>();
    QVERIFY(session);
    // The returned call is a real session in the shared account, so it is ended before the service
    // is withdrawn.
    QVERIFY(CoreControl::endCommunicationSession(session->sessionId()));
    service->setOffered(false);
    QVERIFY(!entry->isEnabled());
}

void TestMainWindowMenuBar::roomTextsFollowTheRegistry()
{
    const bool before = m_handler->menuFlag();
    // Emits the registry's signal directly, which tests the connection to the menu bar without
    // changing a room.
    emit m_registry->roomActionsUpdated(!before);
    QCOMPARE(m_handler->menuFlag(), !before);
    // The way back is checked too, so a flag that could only be switched once would fail here.
    emit m_registry->roomActionsUpdated(before);
    QCOMPARE(m_handler->menuFlag(), before);
}

QTEST_MAIN(TestMainWindowMenuBar)
#include "tst_mainwindowmenubar.moc"
