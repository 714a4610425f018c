// The menu bars' command table: a command entry of the main window, a
// session's window or a login window is connected to what answers it there,
// or, when that receiver is missing, stays disabled with one error record;
// ids outside the commands connect nothing. Exit runs a session's own exit
// handling in the core's global mode and the application's exit otherwise.
// The busy-lamp field, the in-call dial pad and the meeting's own window
// enable their entries by what they follow.
//
// Sessions are real session UI data over the signed-in stand-in core; the
// main and login windows are stand-ins that answer by the names the command
// table looks for.

#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreStatePart.h"
#include "commscore/CommsCore.h"
#include "commscore/CorePropertySetter.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/presence/CoreBusyLampSource.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/timeline/CoreTimelineModel.h"
#include "menus/context/ContextMenuHandler.h"
#include "menus/definitions/MenuDefinitions.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarWindowType.h"
#include "menus/model/MenuModel.h"
#include "platform/MemoryLogAppender.h"
#include "ui/framework/text/TextFieldActionsHandler.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "tests/support/SignedInCore.h"

#include <QAction>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>
#include <vector>

namespace {

using namespace MenuBarActionId;

// The main window as the command table knows it: the slots its commands
// call, each recorded, and its timeline model.
class MainWindowStandIn : public QWindow
{
    Q_OBJECT

public:
    MainWindowStandIn()
        : m_timeline(new CoreTimelineModel(this))
    {
    }

    // Gives the model out as a plain QObject. The commands that mark history or chats as read have
    // no slot below and are seen in the log instead.
    Q_INVOKABLE QObject *timelineModelObject() const { return m_timeline; }

    // Each slot adds its name, and its argument where it has one, so a test checks the call, its
    // parameter and how often it ran in one comparison.
    QStringList calls;

public slots:
    // These names have to match both the command table and the effect texts in
    // commandTable_data(). A renamed slot would look like a missing receiver.
    void ignoreSendFile() { calls << QStringLiteral("ignoreSendFile"); }
    void showContactsView() { calls << QStringLiteral("showContactsView"); }
    void showMessages() { calls << QStringLiteral("showMessages"); }
    void showBlfWindow() { calls << QStringLiteral("showBlfWindow"); }
    void clearCallHistory() { calls << QStringLiteral("clearCallHistory"); }
    void clearVoiceMailHistory() { calls << QStringLiteral("clearVoiceMailHistory"); }
    void showCallHistoryWithFilter(int filter) { calls << QStringLiteral("showCallHistoryWithFilter %1").arg(filter); }
    void showWebView(int index) { calls << QStringLiteral("showWebView %1").arg(index); }

private:
    CoreTimelineModel *m_timeline;
};

// The login window as the command table knows it.
class LoginWindowStandIn : public QWindow
{
    Q_OBJECT

public:
    // There is no handler to give out, so edit access code, with its slot below, is the one login
    // command with a row that runs.
    Q_INVOKABLE QObject *loginHandler() const { return nullptr; }

    QStringList calls;

public slots:
    void onEditAccessCodeTriggered() { calls << QStringLiteral("onEditAccessCodeTriggered"); }
};

// A text item as the text-field actions know it: its selection and copy.
class TextTarget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selectedText MEMBER selectedText)

public:
    // Invokable so that it can be called by name on a target known only as a QObject. The count
    // shows that one trigger copies exactly once.
    Q_INVOKABLE void copy() { ++copies; }

    QString selectedText;
    int copies = 0;
};

// The data rows carry this as an int, which QTest columns take without a metatype declaration, and
// the tests cast it back.
enum Window { MainWindow, SessionWindow, LoginWindow };

// The stored setting that asks before a session with a call is left.
constexpr int askBeforeLeavingSetting = 38;

// Counts the records of level 4 and above. Lower levels stay out, so the ordinary records that
// commandTable() reads as effects don't disturb the count.
int errorCount(const MemoryLogAppender &log)
{
    int count = 0;
    for (const LogEntry &record : log.entries())
        count += record.level >= 4 ? 1 : 0;
    return count;
}

// Uses the same limit as errorCount(), so a failure message lists exactly the records that were
// counted.
QString errorTexts(const MemoryLogAppender &log)
{
    QStringList texts;
    for (const LogEntry &record : log.entries()) {
        if (record.level >= 4)
            texts << record.message;
    }
    return texts.join(QLatin1String(" | "));
}

} // namespace

class TestMenuCommandTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commandTable_data();
    void commandTable();
    void exitFollowsTheCoreMode_data();
    void exitFollowsTheCoreMode();
    void editCommandsFollowTheTextField();
    void removeContactsWaitsForTheMenuToClose();
    void creationCommandsFollowTheMessagingService_data();
    void creationCommandsFollowTheMessagingService();
    void busyLampFieldFollowsItsLines();
    void inCallDialpadFollowsTheConnectedCall();
    void meetingWindowCommandFollowsTheMeeting();

private:
    CoreAccount *account() const { return m_core.account(); }
    // A handler of the window kind whose receivers are there or not; the
    // fixture owns what it is made of.
    MenuBarHandler *makeHandler(Window window, bool receivers);
    // A fresh entry of a command, as the tree build makes one.
    MenuBarItem *newItem(MenuBarHandler *handler);
    void installServices(bool withMainWindow, bool withRegistry);

    SignedInCore m_core{QStringLiteral("commands@lumeris.test"), QStringLiteral("Cato Berg")};
    // Parent of the registry and of the main window's text-field handler, and the owner given to a
    // session handler that has no session.
    std::unique_ptr<QObject> m_owner;
    std::unique_ptr<MainWindowStandIn> m_main;
    std::unique_ptr<LoginWindowStandIn> m_login;
    // Windows without any receiver.
    std::vector<std::unique_ptr<QWindow>> m_bareWindows;
    // Owned by m_owner, so this turns null by itself when cleanup() deletes the owner.
    QPointer<ActionRegistry> m_registry;
    // Guarded because a test may end the call itself, for example by exiting. cleanup() closes the
    // session only if it is still there.
    QPointer<CommunicationSession> m_call;
    // Set only for a session window with receivers. commandTable() takes null as the sign that
    // there are no session signals to watch.
    QPointer<CommsSessionUiData> m_uiData;
    // Counts how often the core's item action was asked for, whether or not it then took over.
    int m_coreItemActions = 0;
    // The answer of the runCoreItemAction hook: true means the core handled the exit, false leaves
    // it to the application.
    bool m_coreItemActionRuns = false;
};

void TestMenuCommandTable::initTestCase()
{
    QVERIFY(m_core.start());
}

void TestMenuCommandTable::init()
{
    m_owner = std::make_unique<QObject>();
    m_main = std::make_unique<MainWindowStandIn>();
    m_login = std::make_unique<LoginWindowStandIn>();
    m_registry = createAppActionRegistry(m_owner.get());
    m_coreItemActions = 0;
    m_coreItemActionRuns = false;
    // Starts each test with every hook in place. makeHandler() installs a reduced set when a
    // session's receivers are to be missing.
    installServices(true, true);
}

// The session UI data goes before the call it shows, and the windows go before the owner and the
// services. Hooks and global mode belong to the process rather than to the fixture, so without the
// last two steps they would reach into the next test.
void TestMenuCommandTable::cleanup()
{
    delete m_uiData;
    if (m_call)
        account()->sessionControl()->closeSession(m_call->sessionId());
    m_main.reset();
    m_login.reset();
    m_bareWindows.clear();
    m_owner.reset();
    WindowServices::uninstall();
    CoreControl::setGlobalMode(false);
}

// A hook that is left out stands for a missing receiver. The others capture the fixture and read
// its members when they are called, so they see the objects of the running test.
void TestMenuCommandTable::installServices(bool withMainWindow, bool withRegistry)
{
    WindowServices::Hooks hooks;
    if (withMainWindow)
        hooks.mainWindow = [this]() -> QWindow * { return m_main.get(); };
    if (withRegistry)
        hooks.actionRegistry = [this] { return m_registry.data(); };
    // Counts first and answers second, so a refused attempt shows in the count too.
    hooks.runCoreItemAction = [this] {
        ++m_coreItemActions;
        return m_coreItemActionRuns;
    };
    WindowServices::install(std::move(hooks));
}

// Without receivers each kind fails in its own way: the main and login handlers get a bare window,
// and the session handler gets a plain owner and services without hooks. Returns null when the
// call can't be started or answered, so callers that need a session check the result.
MenuBarHandler *TestMenuCommandTable::makeHandler(Window window, bool receivers)
{
    switch (window) {
    case MainWindow: {
        const MenuDefinitions definitions(MenuBarWindowType::EMainWindow, MenuDefinitions::DefaultMenuSet);
        if (!receivers) {
            // Kept in a list of the fixture, because the handler goes on using the window after
            // this function returns.
            m_bareWindows.push_back(std::make_unique<QWindow>());
            return new MenuBarHandler(definitions, nullptr, nullptr, nullptr, m_bareWindows.back().get());
        }
        // Parented to m_owner, yet editCommandsFollowTheTextField() may delete it early, as a
        // child leaves its parent when it is deleted.
        auto *text = new TextFieldActionsHandler(m_owner.get());
        return new MenuBarHandler(definitions, account(), m_registry, text, m_main.get());
    }
    case SessionWindow: {
        // The session handlers below are given neither a main window nor a registry, so the
        // commands that need them depend on these hooks. They are installed before the handler is
        // made.
        installServices(receivers, receivers);
        // The call is answered as well, because the in-call dial pad is enabled only for a
        // connected call.
        m_call = m_core.startCall(QStringLiteral("+1 555 0140"), true);
        if (!m_call || !account()->sessionControl()->answerCall(m_call->sessionId()))
            return nullptr;
        if (!receivers) {
            // A handler whose owner is no session.
            const MenuDefinitions definitions(MenuBarWindowType::ECommunicationsWindow,
                                              MenuDefinitions::DefaultMenuSet);
            return MenuBarHandler::MenuBarHandlerForSession(definitions, account(), nullptr, nullptr, m_owner.get());
        }
        // The session UI data brings its own menu bar handler, so the test uses the same one the
        // session's window would, and it must keep m_uiData alive while it does.
        m_uiData = new CommsSessionUiData(m_call, nullptr, account(), nullptr);
        return m_uiData->menuBarHandler();
    }
    case LoginWindow: {
        const MenuDefinitions definitions(MenuBarWindowType::ELoginWindow, MenuDefinitions::DefaultMenuSet);
        QWindow *window = m_login.get();
        if (!receivers) {
            m_bareWindows.push_back(std::make_unique<QWindow>());
            window = m_bareWindows.back().get();
        }
        return new MenuBarHandler(definitions, m_registry, nullptr, window);
    }
    }
    return nullptr;
}

// Each entry comes from a new model, so it carries no connection or state of an earlier one.
MenuBarItem *TestMenuCommandTable::newItem(MenuBarHandler *handler)
{
    auto *model = new MenuModel(handler, handler->windowContext());
    return model->createItem(QStringLiteral("Command"));
}

// The error count tells the three outcomes apart: 0 means connected, 1 means a known command
// without its receiver, and 2 means an id that is no command.
void TestMenuCommandTable::commandTable_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("receivers");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("errors");
    // What choosing the entry did: a receiver's recorded call, or a
    // signal of the session UI data; empty when nothing may run.
    QTest::addColumn<QStringList>("effects");

    // The effect texts must equal what commandTable() collects, including arguments: the third web
    // view is expected as index 2.
    const struct
    {
        const char *name;
        int id;
        const char *effect;
    } mainCommands[] = {
        {"send file", ESendFile, "ignoreSendFile"},
        {"contacts", EShowContacts, "showContactsView"},
        {"chat history", EShowChatHistory, "showMessages"},
        {"call history", EShowCallHistory, "showCallHistoryWithFilter 0"},
        {"voice mails", EShowVoiceMails, "showCallHistoryWithFilter 2"},
        {"third web view", EShowWebViewThird, "showWebView 2"},
        {"mark history read", EMarkHistoryRead, "everything marked as seen"},
        {"mark chats read", EMarkChatHistoryRead, "chats marked as seen"},
        {"clear call history", EClearCallHistory, "clearCallHistory"},
        {"clear voice mails", EClearVoiceMailHistory, "clearVoiceMailHistory"},
    };
    // Each command gives two rows: with receivers it is enabled, logs no error and has its effect;
    // without them it is disabled, logs one error and does nothing. Ten commands make twenty rows.
    for (const auto &command : mainCommands) {
        QTest::addRow("main window, %s", command.name)
            << int(MainWindow) << command.id << true << true << 0 << QStringList{QString::fromLatin1(command.effect)};
        QTest::addRow("main window, %s, no receiver", command.name)
            << int(MainWindow) << command.id << false << false << 1 << QStringList();
    }
    // The contact commands appear here only without their receiver, since makeHandler() provides
    // no ContextMenuHandler. The tests that build one cover how they work.
    QTest::newRow("main window, new contact group without context menus")
        << int(MainWindow) << int(ENewContactGroup) << false << false << 1 << QStringList();
    QTest::newRow("main window, remove contacts without context menus")
        << int(MainWindow) << int(ERemoveContacts) << false << false << 1 << QStringList();
    // A main-window command in a session's window acts on the application's
    // main window.
    QTest::newRow("session, call history")
        << int(SessionWindow) << int(EShowCallHistory) << true << true << 0
        << QStringList{QStringLiteral("showCallHistoryWithFilter 0"), QStringLiteral("main window shown")};
    QTest::newRow("session, show main window")
        << int(SessionWindow) << int(EShowMainWindow) << true << true << 0 << QStringList{QStringLiteral("main window shown")};
    QTest::newRow("session, show main window, none")
        << int(SessionWindow) << int(EShowMainWindow) << false << false << 1 << QStringList();
    QTest::newRow("session, sign out") << int(SessionWindow) << int(ESignOut) << true << true << 0
                                       << QStringList{QStringLiteral("sign out")};
    QTest::newRow("session, sign out, no registry")
        << int(SessionWindow) << int(ESignOut) << false << false << 1 << QStringList();
    QTest::newRow("session, exit") << int(SessionWindow) << int(EExit) << true << true << 0 << QStringList{QStringLiteral("exit")};
    QTest::newRow("session, exit, no registry")
        << int(SessionWindow) << int(EExit) << false << false << 1 << QStringList();
    // The session's own commands.
    QTest::newRow("session, in-call dial pad")
        << int(SessionWindow) << int(EShowInCallDialpad) << true << true << 0 << QStringList{QStringLiteral("dial pad")};
    QTest::newRow("session, in-call dial pad, no session")
        << int(SessionWindow) << int(EShowInCallDialpad) << false << false << 1 << QStringList();
    QTest::newRow("session, show window") << int(SessionWindow) << int(EShowCommsWindow) << true << true << 0
                                          << QStringList{QStringLiteral("show")};
    // Opening the tab and showing the window send the same signal, so both rows expect the same
    // effect.
    QTest::newRow("session, open tab") << int(SessionWindow) << int(EOpenCommsTab) << true << true << 0
                                       << QStringList{QStringLiteral("show")};
    QTest::newRow("session, show window, no session")
        << int(SessionWindow) << int(EShowCommsWindow) << false << false << 1 << QStringList();
    // A session shown in a tab has no window of its own to hide.
    QTest::newRow("session, hide window") << int(SessionWindow) << int(EHideCommsWindow) << true << false << 0
                                          << QStringList{QStringLiteral("hide")};
    // Differs from the row above in the error count. There the entry is disabled by the session's
    // state but still connected; here nothing is connected at all.
    QTest::newRow("session, hide window, no session")
        << int(SessionWindow) << int(EHideCommsWindow) << false << false << 1 << QStringList();
    QTest::newRow("session, meeting window, no session")
        << int(SessionWindow) << int(EShowLMCommsWindow) << false << false << 1 << QStringList();
    // The login window's commands need the login window.
    QTest::newRow("login, edit access code") << int(LoginWindow) << int(EEditAccessCode) << true << true << 0
                                             << QStringList{QStringLiteral("onEditAccessCodeTriggered")};
    for (int id : {ESignIn, ECancelSignIn, EEditAccessCode}) {
        // The receivers are there, but they are those of the main window. A login command finds
        // nothing to answer it and is disabled with one error all the same.
        QTest::addRow("main window, login command %d", id) << int(MainWindow) << id << true << false << 1 << QStringList();
        QTest::addRow("login, command %d, no login window", id)
            << int(LoginWindow) << id << false << false << 1 << QStringList();
    }
    // Ids outside the commands: two records, nothing connected, the entry
    // left as it was.
    for (int id : {int(EExit) - 1, int(EOpenRoom) + 1, -1}) {
        // The entry keeps both its enabled state and its key, because commandTable() expects the
        // key to go only when the error count is exactly 1.
        QTest::addRow("main window, id %d", id) << int(MainWindow) << id << true << true << 2 << QStringList();
        QTest::addRow("session, id %d", id) << int(SessionWindow) << id << true << true << 2 << QStringList();
    }
}

// Runs one row from start to finish: connect the entry, check its state and the log, fire it, then
// gather every trace it left into one list. Comparing the whole list also catches an effect too
// many.
void TestMenuCommandTable::commandTable()
{
    QFETCH(int, window);
    QFETCH(int, id);
    QFETCH(bool, receivers);
    QFETCH(bool, enabled);
    QFETCH(int, errors);
    QFETCH(QStringList, effects);

    MenuBarHandler *handler = makeHandler(Window(window), receivers);
    QVERIFY(handler);
    MenuBarItem *item = newItem(handler);
    // Set before connecting, so that an empty key afterwards can only come from the command table.
    item->setKeySequence(QKeySequence(QStringLiteral("Ctrl+K")));
    // The spies sit on the fixture's registry, which exists even in rows where the hooks don't
    // hand it out. Those rows thus prove that nothing was triggered.
    QSignalSpy exit(m_registry->action(ActionRegistry::ActionExit), &QAction::triggered);
    QSignalSpy signOut(m_registry->action(ActionRegistry::ActionSignOut), &QAction::triggered);
    std::unique_ptr<QSignalSpy> shown;
    std::unique_ptr<QSignalSpy> hidden;
    if (m_uiData) {
        shown = std::make_unique<QSignalSpy>(m_uiData.data(), &CommsSessionUiData::showRequested);
        hidden = std::make_unique<QSignalSpy>(m_uiData.data(), &CommsSessionUiData::hideWindowRequested);
    }

    // Starts after the handler and the call are set up, so that only records from the entry itself
    // are counted.
    MemoryLogAppender log;
    handler->connectMenuCommands(id, item);
    QVERIFY2(errorCount(log) == errors, qPrintable(errorTexts(log)));
    QCOMPARE(item->isEnabled(), enabled);
    // An entry whose receiver is missing shows no key.
    QCOMPARE(item->keySequence().isEmpty(), errors == 1);

    // The signal is emitted directly, so even a disabled entry shows what it is connected to. The
    // hide row relies on this: it expects a disabled entry and still the effect "hide", while an
    // entry without a receiver must stay silent.
    emit item->triggered(false);
    // Exit and Sign Out run on a later turn; everything else at once.
    QCoreApplication::processEvents();
    // The traces are gathered in a fixed order, and rows with two effects must list them in it:
    // the recorded call comes first, then "main window shown".
    QStringList seen = m_main->calls + m_login->calls;
    if (m_main->isVisible())
        seen << QStringLiteral("main window shown");
    if (exit.count())
        seen << QStringLiteral("exit");
    if (signOut.count())
        seen << QStringLiteral("sign out");
    if (shown && shown->count())
        seen << QStringLiteral("show");
    if (hidden && hidden->count())
        seen << QStringLiteral("hide");
    if (m_uiData && m_uiData->dialpadVisible())
        seen << QStringLiteral("dial pad");
    // Marking as read is recognised by the text of its log record. A record counts for one of the
    // two effects at most.
    for (const LogEntry &record : log.entries()) {
        if (record.message.contains(QLatin1String("timeline entries marked as seen")))
            seen << QStringLiteral("everything marked as seen");
        else if (record.message.contains(QLatin1String("chats marked as seen")))
            seen << QStringLiteral("chats marked as seen");
    }
    QCOMPARE(seen, effects);
}

void TestMenuCommandTable::exitFollowsTheCoreMode_data()
{
    QTest::addColumn<bool>("globalMode");
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("coreItemActionRuns");
    QTest::addColumn<int>("coreItemActions");
    QTest::addColumn<int>("exits");

    // In the global mode a session leaves through its own handling: the
    // core's item action when it runs, else the application's exit.
    QTest::newRow("global mode, session, the core takes over") << true << int(SessionWindow) << true << 1 << 0;
    // Both counts are 1: the core is asked first, declines, and the application's exit follows.
    QTest::newRow("global mode, session, the core does not") << true << int(SessionWindow) << false << 1 << 1;
    // The main window goes straight to the application's exit, even though the core would have
    // taken over.
    QTest::newRow("global mode, main window") << true << int(MainWindow) << true << 0 << 1;
    // Outside the global mode the core isn't asked, although its hook would answer true.
    QTest::newRow("session") << false << int(SessionWindow) << true << 0 << 1;
    QTest::newRow("main window") << false << int(MainWindow) << true << 0 << 1;
}

void TestMenuCommandTable::exitFollowsTheCoreMode()
{
    QFETCH(bool, globalMode);
    QFETCH(int, window);
    QFETCH(bool, coreItemActionRuns);
    QFETCH(int, coreItemActions);
    QFETCH(int, exits);

    // Set before the handler is made and the entry connected. cleanup() switches it back.
    CoreControl::setGlobalMode(globalMode);
    m_coreItemActionRuns = coreItemActionRuns;
    // Leaving the call without the question that would come first.
    CoreSettingsScope settings = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account()->userSettings());
    QVERIFY(settings.write(settings.makeKey(askBeforeLeavingSetting), false));
    // The setting belongs to the account that all tests share. The guard removes it even when a
    // check below returns early, and opens a scope of its own to do so.
    const auto restore = qScopeGuard([this] {
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account()->userSettings());
        scope.remove(scope.makeKey(askBeforeLeavingSetting));
    });
    MenuBarHandler *handler = makeHandler(Window(window), true);
    QVERIFY(handler);
    MenuBarItem *item = newItem(handler);
    QSignalSpy exit(m_registry->action(ActionRegistry::ActionExit), &QAction::triggered);
    MemoryLogAppender log;
    handler->connectMenuCommands(EExit, item);
    QVERIFY2(errorCount(log) == 0, qPrintable(errorTexts(log)));

    item->trigger();
    // Queued either way: nothing runs inside the menu's own trigger.
    QCOMPARE(m_coreItemActions, 0);
    QCOMPARE(exit.count(), 0);
    // The sum only tells when to stop waiting: 1 + 1 = 2 when the core declines, otherwise 1. It
    // can't tell the two ways of leaving apart, so each count is compared on its own afterwards.
    // If the application exited where the core should have, the sum would fit and the next line
    // would fail.
    QTRY_COMPARE(m_coreItemActions + exit.count(), coreItemActions + exits);
    QCOMPARE(m_coreItemActions, coreItemActions);
    QCOMPARE(exit.count(), exits);
}

void TestMenuCommandTable::editCommandsFollowTheTextField()
{
    MenuBarHandler *handler = makeHandler(MainWindow, true);
    // Guarded because the test deletes the handler further down.
    QPointer<TextFieldActionsHandler> text = handler->textFieldActionsHandler();
    QVERIFY(text);
    MenuBarItem *copy = newItem(handler);
    handler->connectMenuCommands(ECopy, copy);
    // Copy needs both an active text target and a selection. With neither it is disabled, and
    // emptying the selection later disables it again although the target is still there.
    QVERIFY(!copy->isEnabled());
    TextTarget target;
    text->setEnabled(true, &target);
    text->setSelectedText(QStringLiteral("Selected"));
    QVERIFY(copy->isEnabled());
    copy->trigger();
    QCOMPARE(target.copies, 1);
    text->setSelectedText(QString());
    QVERIFY(!copy->isEnabled());
    // Brings the entry back to enabled, so that the last check shows the effect of the deletion
    // and not of the empty selection before it.
    text->setSelectedText(QStringLiteral("Again"));
    // The text field's actions go first: the entry has nothing to run.
    delete text;
    QVERIFY(!copy->isEnabled());
}

void TestMenuCommandTable::removeContactsWaitsForTheMenuToClose()
{
    // Removing asks first: the question comes once the menu has closed.
    QObject uiController;
    // The menus are built on uiController, which is declared first and therefore outlives them.
    ContextMenuHandler menus(account(), &uiController, m_registry, nullptr, nullptr, nullptr, nullptr);
    const MenuDefinitions definitions(MenuBarWindowType::EMainWindow, MenuDefinitions::DefaultMenuSet);
    MenuBarHandler *handler = MenuBarHandler::MenuBarHandlerForMainWindow(definitions, &menus, m_main.get());
    MenuBarItem *item = newItem(handler);
    handler->connectMenuCommands(ERemoveContacts, item);
    QSignalSpy requested(&menus, &ContextMenuHandler::selectionCommandRequested);
    item->trigger();
    // Checked before the event loop runs again: the request must not come from inside the trigger,
    // only on a later turn.
    QCOMPARE(requested.count(), 0);
    QTRY_COMPARE(requested.count(), 1);
}

void TestMenuCommandTable::creationCommandsFollowTheMessagingService_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("followsMessaging");

    QTest::newRow("new group chat") << int(ENewGroupChat) << true;
    QTest::newRow("new contact") << int(ENewContact) << true;
    QTest::newRow("new contact group") << int(ENewContactGroup) << true;
    // A new space follows the signalling service's events instead.
    QTest::newRow("new space") << int(ENewSpace) << false;
}

void TestMenuCommandTable::creationCommandsFollowTheMessagingService()
{
    QFETCH(int, id);
    QFETCH(bool, followsMessaging);

    QObject uiController;
    ContextMenuHandler menus(account(), &uiController, m_registry, nullptr, nullptr, nullptr, nullptr);
    const MenuDefinitions definitions(MenuBarWindowType::EMainWindow, MenuDefinitions::DefaultMenuSet);
    MenuBarHandler *handler = MenuBarHandler::MenuBarHandlerForMainWindow(definitions, &menus, m_main.get());
    MenuBarItem *item = newItem(handler);
    handler->connectMenuCommands(id, item);
    // The messaging service is ready at this point, so each entry has to start enabled for the
    // change below to mean anything.
    QVERIFY(item->isEnabled());
    CoreStatePart *messaging = account()->servicePart(CoreAccount::MessagingService);
    // The service part belongs to the shared account. The guard makes it ready again even if a
    // check fails while it is stopped.
    const auto restore = qScopeGuard([messaging] { messaging->setState(CoreStatePart::Ready); });
    QVERIFY(messaging->setState(CoreStatePart::Stopped));
    // Entries that follow messaging are disabled at once, without a wait. The new space entry must
    // stay enabled, which shows that it doesn't listen to this service.
    QCOMPARE(item->isEnabled(), !followsMessaging);
    QVERIFY(messaging->setState(CoreStatePart::Ready));
    QVERIFY(item->isEnabled());
}

void TestMenuCommandTable::busyLampFieldFollowsItsLines()
{
    CoreBusyLampSource *lines = account()->ensureBusyLampSource();
    // Made ready before connecting, so the entry takes its first state from the lines as they are;
    // the later switches show that it also follows changes.
    lines->setReady(true);
    MenuBarHandler *handler = makeHandler(MainWindow, true);
    MenuBarItem *item = newItem(handler);
    MemoryLogAppender log;
    handler->connectMenuCommands(EShowBusyLampField, item);
    QCOMPARE(errorCount(log), 0);
    QVERIFY(item->isEnabled());
    lines->setReady(false);
    QVERIFY(!item->isEnabled());
    lines->setReady(true);
    QVERIFY(item->isEnabled());
    item->trigger();
    // The list holds exactly one call, so switching the lines on and off ran nothing by itself.
    QCOMPARE(m_main->calls, QStringList{QStringLiteral("showBlfWindow")});
}

void TestMenuCommandTable::inCallDialpadFollowsTheConnectedCall()
{
    MenuBarHandler *handler = makeHandler(SessionWindow, true);
    QVERIFY(handler);
    MenuBarItem *item = newItem(handler);
    handler->connectMenuCommands(EShowInCallDialpad, item);
    QVERIFY(item->isEnabled());
    // A held call is no longer the connected one. The entry follows with a delay, hence the
    // waiting checks here and after the call is resumed.
    QVERIFY(account()->sessionControl()->holdCall(m_call->sessionId(), true));
    QTRY_VERIFY(!item->isEnabled());
    QVERIFY(account()->sessionControl()->holdCall(m_call->sessionId(), false));
    QTRY_VERIFY(item->isEnabled());
    item->trigger();
    QVERIFY(m_uiData->dialpadVisible());
    // What the entry made goes with it.
    auto *setter = item->findChild<CorePropertySetter *>(QString(), Qt::FindDirectChildrenOnly);
    // The setter is a direct child of the entry, which is what ties its life to it. The guarded
    // pointer turns null only if deleting the entry deletes the setter too.
    QVERIFY(setter);
    QPointer<CorePropertySetter> guarded(setter);
    delete item;
    QVERIFY(!guarded);
}

void TestMenuCommandTable::meetingWindowCommandFollowsTheMeeting()
{
    MenuBarHandler *handler = makeHandler(SessionWindow, true);
    QVERIFY(handler);
    // The call is made a group before connecting, as the entry follows the meeting of a group
    // session.
    m_call->setGroup(true);
    MenuBarItem *item = newItem(handler);
    MemoryLogAppender log;
    handler->connectMenuCommands(EShowLMCommsWindow, item);
    QCOMPARE(errorCount(log), 0);
    // Disabled, yet without an error record: the session is there to answer, and only the meeting
    // is missing.
    QVERIFY(!item->isEnabled());
    LiveMeetingSession meeting;
    m_call->setLiveMeetingSession(&meeting);
    QVERIFY(item->isEnabled());

    QSignalSpy shown(m_uiData.data(), &CommsSessionUiData::showRequested);
    QSignalSpy closing(m_uiData.data(), &CommsSessionUiData::closeRequested);
    item->trigger();
    // One trigger asks once to show, with true as the first argument, and once to close.
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.first().first().toBool(), true);
    QCOMPARE(closing.count(), 1);
    // The meeting is a local object, while the call lives on until cleanup(). Detaching it here
    // keeps the call from pointing at it afterwards, and shows that the entry is disabled again
    // once the meeting is gone.
    m_call->setLiveMeetingSession(nullptr);
    QVERIFY(!item->isEnabled());
}

QTEST_MAIN(TestMenuCommandTable)
#include "tst_menucommandtable.moc"
