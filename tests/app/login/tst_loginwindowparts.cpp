// What the login window uses of its neighbours, each on its own: the login
// object's sign-in request and attempt state, the core's login control and
// local documents, the login window's menu definitions and menu bar, and the
// settings model's pages and contexts.

#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/LoginControl.h"
#include "commscore/services/CoreDocuments.h"
#include "commscore/session/CoreSession.h"
#include "menus/definitions/MenuDefinitions.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuBarWindowType.h"
#include "menus/model/MenuModel.h"
#include "platform/MemoryLogAppender.h"
#include "settings/content/SettingsContents.h"
#include "settings/model/SettingsContext.h"
#include "settings/model/SettingsModel.h"
#include "settings/model/SettingsPage.h"
#include "settings/model/SettingsPageType.h"
#include "ui/framework/text/TextFieldActionsHandler.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>
#include <QTest>

#include <memory>

namespace {

// Returns the first account's password from the provider data compiled in as a Qt resource. It
// gives an empty string when the resource can't be opened, which initTestCase() turns into a
// failure before the tests run.
QString demoPassword()
{
    QFile file(QStringLiteral(":/commscore/provider.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // No step here needs its own error check: broken JSON gives an empty object, a missing
    // "accounts" an empty array, and at(0) on an empty array an undefined value whose toString()
    // is empty.
    const QJsonArray accounts =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("accounts")).toArray();
    return accounts.at(0).toObject().value(QStringLiteral("password")).toString();
}

// Has to belong to the same account as demoPassword(), the first in the provider data, because the
// tests sign in with the two together and wait for the account to become ready.
const QString demoUser = QStringLiteral("demo@lumeris.test");

// A window with a login object, as the menu bar finds it: through the
// invokable loginHandler().
class WindowWithLogin : public QWindow
{
    Q_OBJECT

public:
    // The window only borrows the login object, which comes from the test's session. The windows
    // are locals of the test functions, so they are gone before cleanup() destroys the session.
    explicit WindowWithLogin(LoginHandler *login)
        : m_login(login)
    {
    }

    // Q_INVOKABLE puts the method into the meta-object, where it can be found by name on a plain
    // QWindow pointer. Without it the window would look like the one in menuWithoutLoginObject().
    Q_INVOKABLE LoginHandler *loginHandler() const { return m_login; }

private:
    LoginHandler *m_login;
};

// The ids of a model's entries, separators as 0, submenus with their entries
// in brackets.
QString outline(const MenuModel *model)
{
    // Builds the text form that loginWindowMenuDefinitions() compares as a whole. A menu 5 holding
    // entry 6, a separator and entry 7 gives "5[6 - 7]".
    QStringList parts;
    for (const MenuBarItem *item : model->itemList()) {
        // Checked first, so a separator becomes a dash whatever its userData holds.
        if (item->isSeparator()) {
            parts << QStringLiteral("-");
            continue;
        }
        QString part = QString::number(item->userData().toInt());
        // Having a model is what makes an entry a submenu, not having entries in it. An empty
        // submenu therefore still prints its brackets, as in "5[]".
        if (item->menuModel())
            part += QLatin1Char('[') + outline(item->menuModel()) + QLatin1Char(']');
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each one, so every
// test gets a freshly started session. A test may destroy or reconfigure what it likes as long as
// init() or cleanup() sets it right again.
class TestLoginWindowParts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void attemptStateIsAnnounced();
    void signInRequestOnlyWhenReady();
    void loginControlReachesStartedSessions();
    void coreDocumentsLieInTheProgramFolder();
    void builtInHelpIsWrittenWhenOpened();

    void loginWindowMenuDefinitions();
    void otherWindowsHaveNoDefinitions();
    void menuBarBuildsOnce();
    void editCommandsFollowTheTextField();
    void menuWithoutLoginObject();

    void settingsContexts();
    void settingsPagesStayOrderedAndReplaceable();
    void activePageFollowsTheModel();
    void unknownPageTypeIsRefused();

private:
    // Lives as long as the test object, so the sessions of all tests start on the same settings
    // and cache folders, and whatever one leaves there is present for the next.
    QTemporaryDir m_dir;
    // Some tests reset this themselves to see what outlives a session. The reset in cleanup() then
    // does nothing.
    std::unique_ptr<CoreSession> m_session;
};

void TestLoginWindowParts::initTestCase()
{
    registerSettingsContents();
    CoreControl::reset();
    // A failure in initTestCase() stops the whole run, so missing provider data shows up here once
    // and not as a row of timeouts in the tests that sign in.
    QVERIFY(!demoPassword().isEmpty());
}

void TestLoginWindowParts::init()
{
    CoreControl::reset();
    // Set for each test because signInRequestOnlyWhenReady() raises the interval, and a long one
    // left in place would make the sign-ins of later tests run into their 5000 ms limits.
    CoreControl::setStepInterval(0);
    m_session = std::make_unique<CoreSession>();
    QSignalSpy started(m_session.get(), &CoreSession::started);
    QVERIFY(m_session->start(m_dir.filePath(QStringLiteral("settings")), m_dir.filePath(QStringLiteral("cache"))));
    // wait() counts only signals that arrive while it is waiting, so this also requires that
    // started() comes through the event loop after start() has returned.
    QVERIFY(started.wait(5000));
}

void TestLoginWindowParts::cleanup()
{
    m_session.reset();
    // Runs after a failed check too. coreDocumentsLieInTheProgramFolder() points the program
    // directory at a temporary folder and relies on this to clear it, and it also expects to find
    // the directory empty when it begins.
    CommsCore::setDirectories(QString(), QString());
}

void TestLoginWindowParts::attemptStateIsAnnounced()
{
    LoginHandler *login = m_session->loginHandler();
    QSignalSpy attempt(login, &LoginHandler::attemptRunningChanged);
    QSignalSpy ready(login, &LoginHandler::signInStateChanged);
    // Read by name, as QML would. A misspelt name would give an invalid variant and so false,
    // which is why each property is also checked once where it has to be true.
    QVERIFY(login->property("readyForSignIn").toBool());
    QVERIFY(!login->property("attemptRunning").toBool());

    QSignalSpy accountReady(m_session.get(), &CoreSession::accountReady);
    QVERIFY(login->signIn(demoUser, demoPassword()));
    // No event loop has run since signIn(), so the change must be announced before signIn()
    // returns.
    QCOMPARE(attempt.count(), 1);
    QVERIFY(login->property("attemptRunning").toBool());
    QVERIFY(!login->property("readyForSignIn").toBool());
    QVERIFY(accountReady.wait(5000));
    // Signed in: no attempt runs, and no new one may start.
    QCOMPARE(attempt.count(), 2);
    // The second announcement is the end of the attempt: attemptRunning went from false to true
    // and back to false.
    QVERIFY(!login->property("attemptRunning").toBool());
    QVERIFY(!login->property("readyForSignIn").toBool());
    // One announcement is enough here. Readiness drops when the attempt starts and stays down once
    // signed in, while attemptRunning changes twice.
    QCOMPARE(ready.count(), 1);

    // A wrong password ends the attempt too.
    QVERIFY(login->signOut());
    // Signing out may finish later through the event loop, so the state is polled. The spy is
    // cleared only afterwards, so that it counts the next attempt alone.
    QTRY_COMPARE(login->state(), LoginHandler::SignedOut);
    attempt.clear();
    QSignalSpy failed(login, &LoginHandler::signInFailed);
    QVERIFY(login->signIn(demoUser, QStringLiteral("wrong")));
    QVERIFY(failed.wait(5000));
    // Again one announcement for the start and one for the end, counted from zero. Unlike after a
    // success, the login object is ready for another attempt.
    QCOMPARE(attempt.count(), 2);
    QVERIFY(!login->property("attemptRunning").toBool());
    QVERIFY(login->property("readyForSignIn").toBool());
}

void TestLoginWindowParts::signInRequestOnlyWhenReady()
{
    // Keeps the sign-in below unfinished for the length of the test. It is set after init() has
    // started the session, so the start itself isn't slowed down.
    CoreControl::setStepInterval(60000);
    LoginHandler *login = m_session->loginHandler();
    QSignalSpy requested(login, &LoginHandler::signInRequested);
    // Has to exist before the calls below, because the check at the end looks for the password in
    // what was logged during them.
    MemoryLogAppender log;
    // Asking for a sign-in only emits the signal. It starts no attempt, as the signIn() that
    // follows is still accepted.
    QVERIFY(login->requestSignIn());
    QCOMPARE(requested.count(), 1);
    QVERIFY(login->signIn(demoUser, QStringLiteral("whatever")));
    // Refused while the attempt runs, and without a signal: the count stays at 1.
    QVERIFY(!login->requestSignIn());
    QCOMPARE(requested.count(), 1);
    QVERIFY(login->cancelSignIn());
    // Accepted directly after the cancel with no event loop in between, so cancelSignIn() has to
    // make the login object ready before it returns.
    QVERIFY(login->requestSignIn());
    QCOMPARE(requested.count(), 2);
    QVERIFY(!log.contains(QStringLiteral("whatever")));
}

void TestLoginWindowParts::loginControlReachesStartedSessions()
{
    LoginHandler *login = m_session->loginHandler();
    QSignalSpy notice(login, &LoginHandler::loginNotice);
    QSignalSpy raise(login, &LoginHandler::raiseRequested);
    QSignalSpy show(login, &LoginHandler::showRequested);

    // The return value is the number of login objects reached, here the one of the session that
    // init() started.
    QCOMPARE(LoginControl::sendLoginNotice(7), 1);
    QCOMPARE(notice.count(), 1);
    QCOMPARE(notice.at(0).at(0).toInt(), 7);
    QCOMPARE(LoginControl::requestRaise(), 1);
    QCOMPARE(raise.count(), 1);
    QCOMPARE(LoginControl::requestShow(true), 1);
    QCOMPARE(show.count(), 1);
    QCOMPARE(show.at(0).at(0).toBool(), true);

    // A session that is not started has no login object to reach.
    CoreSession unstarted;
    // Still 1 with two sessions in existence, so constructing a session is not enough to be
    // counted.
    QCOMPARE(LoginControl::requestRaise(), 1);
    // Destroying the started session has to take it out of the control's reach. The unstarted one
    // is still alive, and the count falls to 0 all the same.
    m_session.reset();
    QCOMPARE(LoginControl::sendLoginNotice(1), 0);
}

void TestLoginWindowParts::coreDocumentsLieInTheProgramFolder()
{
    // With no program directory set the answer is empty, not a path relative to the working
    // directory.
    QVERIFY(CoreDocuments::documentFolder().isEmpty());
    QVERIFY(CoreDocuments::helpDocumentPath().isEmpty());

    QTemporaryDir program;
    // The data directory stays empty on purpose. With one set, the core could offer its own help,
    // as builtInHelpIsWrittenWhenOpened() shows, and the path would not be empty before the file
    // exists.
    CommsCore::setDirectories(program.path() + QLatin1Char('/'), QString());
    QCOMPARE(QDir::cleanPath(CoreDocuments::documentFolder()), QDir::cleanPath(program.filePath(QStringLiteral("help"))));
    QVERIFY(CoreDocuments::helpDocumentPath().isEmpty());
    QVERIFY(CoreDocuments::passwordHelpPagePath().isEmpty());

    // mkpath() creates both levels, so this also makes the help folder that index.html is written
    // into below.
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("help/password-help.html")));
    // A folder of that name is no document.
    QVERIFY(CoreDocuments::passwordHelpPagePath().isEmpty());
    QFile help(program.filePath(QStringLiteral("help/index.html")));
    // Opening for writing is enough to create the file. It stays empty, and an empty file still
    // counts as a document.
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.close();
    QCOMPARE(CoreDocuments::helpDocumentPath(), QFileInfo(help).absoluteFilePath());
}

void TestLoginWindowParts::builtInHelpIsWrittenWhenOpened()
{
    // Kept so that both directories can be put back before the first check. A failing QVERIFY
    // leaves the function at once, so the results are gathered in variables and judged only after
    // that.
    const QString programDirectory = CommsCore::clientProgramDirectory();
    const QString dataDirectory = CommsCore::clientDataDirectory();
    QTemporaryDir program;
    QTemporaryDir data;
    QTemporaryDir blocked;
    // A plain file named "help" makes it impossible to create a folder of that name, which works
    // on every platform and without changing permissions.
    QFile blocking(blocked.filePath(QStringLiteral("help")));
    QVERIFY(blocking.open(QIODevice::WriteOnly));
    blocking.close();

    // No help beside the program and no data folder for the core's own.
    CommsCore::setDirectories(program.path() + QLatin1Char('/'), QString());
    const bool offeredWithoutData = CoreDocuments::hasHelpDocument();
    const bool openedWithoutData = !CoreDocuments::helpDocumentPath().isEmpty();
    // A file where the help folder belongs: nothing can be written there.
    CommsCore::setDirectories(program.path() + QLatin1Char('/'), blocked.path() + QLatin1Char('/'));
    // Neither offered nor opened: hasHelpDocument() must not promise a help that could not be
    // written afterwards.
    const bool offeredBlocked = CoreDocuments::hasHelpDocument();
    const bool openedBlocked = !CoreDocuments::helpDocumentPath().isEmpty();
    // The core's own help is offered at once and written when opened.
    CommsCore::setDirectories(program.path() + QLatin1Char('/'), data.path() + QLatin1Char('/'));
    const QString index = QDir(data.path()).filePath(QStringLiteral("help/index.html"));
    const bool offered = CoreDocuments::hasHelpDocument();
    // Has to be read between the two calls. It shows that offering the help writes nothing and
    // that only asking for the path does.
    const bool writtenBeforeOpening = QFileInfo::exists(index);
    const QString opened = CoreDocuments::helpDocumentPath();
    CommsCore::setDirectories(programDirectory, dataDirectory);

    QVERIFY(!offeredWithoutData);
    QVERIFY(!openedWithoutData);
    QVERIFY(!offeredBlocked);
    QVERIFY(!openedBlocked);
    QVERIFY(offered);
    QVERIFY(!writtenBeforeOpening);
    // Compared as QFileInfo, so the two paths have to name the same file but needn't be spelled
    // alike.
    QCOMPARE(QFileInfo(opened), QFileInfo(index));
    QVERIFY(QFileInfo(index).size() > 0);
}

void TestLoginWindowParts::loginWindowMenuDefinitions()
{
    const MenuDefinitions definitions(MenuBarWindowType::ELoginWindow, MenuDefinitions::DefaultMenuSet);
    QCOMPARE(definitions.windowType(), int(MenuBarWindowType::ELoginWindow));
    QCOMPARE(definitions.menuSet(), 56);
    QCOMPARE(definitions.nodes().size(), 4);

    // Declared before the window so that it is destroyed after it. The menu bar handler is a child
    // of the window and goes with it, while the owner given to the registry still exists.
    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    WindowWithLogin window(m_session->loginHandler());
    TextFieldActionsHandler text(&window);
    auto *handler = new MenuBarHandler(definitions, registry, &text, &window);
    QCOMPARE(handler->parent(), &window);
    // The constructor builds nothing. The model appears in initialise(), which announces it once,
    // so the spy is set up between the two.
    QVERIFY(!handler->menuModel());
    QSignalSpy modelChanged(handler, &MenuBarHandler::menuModelChanged);
    handler->initialise();
    QCOMPARE(modelChanged.count(), 1);
    MenuModel *root = handler->menuModel();
    QVERIFY(root);
    // Checks the model's structure and signals for as long as it lives and reports any breach as a
    // test failure.
    QAbstractItemModelTester tester(root, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(root->windowContext(), int(MenuBarWindowType::ELoginWindow));

    // About, Settings, the sign-in entries and Exit; the edit commands; a
    // View menu with nothing but separators; Help with a help document.
    const QString help = CoreDocuments::helpDocumentPath().isEmpty()
        ? QString()
        : QString::number(ActionRegistry::ActionHelp);
    // arg() replaces the lowest-numbered marker left and reads two digits, so %10 is not taken for
    // %1 and a zero, and the values must follow in the order of the numbers. Without a help
    // document the last value is empty and the text ends in "[]".
    const QString expected = QStringLiteral("%1[%2 - %3 - %4 %5 %6 %7 %8] %9[%10 %11 %12 %13] %14[- -] %15[%16]")
                                 .arg(MenuBarMenuId::EApplication)
                                 .arg(ActionRegistry::ActionAbout)
                                 .arg(ActionRegistry::ActionSettings)
                                 .arg(MenuBarActionId::ESignIn)
                                 .arg(MenuBarActionId::ECancelSignIn)
                                 .arg(MenuBarActionId::EEditServerAddress)
                                 .arg(MenuBarActionId::EEditAccessCode)
                                 .arg(MenuBarActionId::EExit)
                                 .arg(MenuBarMenuId::EEdit)
                                 .arg(MenuBarActionId::ECut)
                                 .arg(MenuBarActionId::ECopy)
                                 .arg(MenuBarActionId::EPaste)
                                 .arg(MenuBarActionId::ESelectAll)
                                 .arg(MenuBarMenuId::EView)
                                 .arg(MenuBarMenuId::EHelp)
                                 .arg(help);
    QCOMPARE(outline(root), expected);

    // Texts: the window's commands have their own, actions bring theirs.
    auto *settings = qobject_cast<MenuBarItem *>(handler->getMenuItem(ActionRegistry::ActionSettings));
    QCOMPARE(settings->text(), registry->action(ActionRegistry::ActionSettings)->text());
    auto *signIn = qobject_cast<MenuBarItem *>(handler->getMenuItem(MenuBarActionId::ESignIn));
    QCOMPARE(signIn->text(), MenuDefinitions::textFor(MenuBarActionId::ESignIn));
    QVERIFY(!signIn->text().isEmpty());
    auto *copy = qobject_cast<MenuBarItem *>(handler->getMenuItem(MenuBarActionId::ECopy));
    // Compared with the standard key and not a fixed one, because the shortcut for copying depends
    // on the platform.
    QCOMPARE(copy->keySequence(), QKeySequence(QKeySequence::Copy));
    // Exit is the window's command, which goes to the application's action.
    QVERIFY(handler->getMenuItem(MenuBarActionId::EExit));
    QVERIFY(!handler->getMenuItem(ActionRegistry::ActionExit));
}

void TestLoginWindowParts::otherWindowsHaveNoDefinitions()
{
    // Created before the definitions, since the message is logged while they are being
    // constructed.
    MemoryLogAppender log;
    // A window type without a menu bar of its own.
    const MenuDefinitions definitions(64, MenuDefinitions::DefaultMenuSet);
    QVERIFY(definitions.isEmpty());
    QVERIFY(log.contains(QStringLiteral("No menu definitions")));

    QWindow window;
    auto *handler = new MenuBarHandler(definitions, nullptr, nullptr, &window);
    handler->initialise();
    // An empty menu bar still gets a model. That keeps it apart from one that hasn't been
    // initialised, where menuModel() is null.
    QVERIFY(handler->menuModel());
    QCOMPARE(handler->menuModel()->count(), 0);
}

void TestLoginWindowParts::menuBarBuildsOnce()
{
    const MenuDefinitions definitions(MenuBarWindowType::ELoginWindow, MenuDefinitions::DefaultMenuSet);
    WindowWithLogin window(m_session->loginHandler());
    auto *handler = new MenuBarHandler(definitions, nullptr, nullptr, &window);
    handler->initialise();
    // A guarded pointer turns null if the model is deleted. A raw one could match a new model that
    // happened to get the same address.
    QPointer<MenuModel> first = handler->menuModel();
    // Created after the first initialise(), so the message found can only come from the second.
    MemoryLogAppender log;
    handler->initialise();
    QCOMPARE(handler->menuModel(), first.data());
    QVERIFY(log.contains(QStringLiteral("already built")));
    // Without a registry, the application's actions are left out.
    QVERIFY(!handler->getMenuItem(ActionRegistry::ActionSettings));
    QVERIFY(handler->getMenuItem(MenuBarActionId::ESignIn));
}

void TestLoginWindowParts::editCommandsFollowTheTextField()
{
    const MenuDefinitions definitions(MenuBarWindowType::ELoginWindow, MenuDefinitions::DefaultMenuSet);
    WindowWithLogin window(m_session->loginHandler());
    TextFieldActionsHandler text(&window);
    auto *handler = new MenuBarHandler(definitions, nullptr, &text, &window);
    handler->initialise();
    auto *selectAll = qobject_cast<MenuBarItem *>(handler->getMenuItem(MenuBarActionId::ESelectAll));
    QVERIFY(selectAll);
    // Select All is disabled as long as no text field has been named as the target.
    QVERIFY(!selectAll->isEnabled());

    // A QML text input as the target, as the page's user name field is.
    QQmlEngine engine;
    // The component is compiled from a string in memory. The engine is declared before the input
    // object and so outlives it.
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nTextInput { text: \"abc\" }", QUrl());
    std::unique_ptr<QObject> input(component.create());
    QVERIFY(input);
    text.setEnabled(true, input.get());
    // The enabled state may follow the text handler with a delay, so it is polled here and again
    // after the field is withdrawn.
    QTRY_VERIFY(selectAll->isEnabled());
    selectAll->trigger();
    // Read from the input itself, which shows that the command went through the text handler to
    // the field.
    QCOMPARE(input->property("selectedText").toString(), QStringLiteral("abc"));
    text.setEnabled(false, input.get());
    QTRY_VERIFY(!selectAll->isEnabled());
}

void TestLoginWindowParts::menuWithoutLoginObject()
{
    const MenuDefinitions definitions(MenuBarWindowType::ELoginWindow, MenuDefinitions::DefaultMenuSet);
    QWindow window; // no loginHandler()
    auto *handler = new MenuBarHandler(definitions, nullptr, nullptr, &window);
    MemoryLogAppender log;
    handler->initialise();
    // Sign In, Cancel Sign-In and Edit Access Code: each says once that it
    // has no login window, and nothing is connected.
    QCOMPARE(log.entriesContaining(QStringLiteral("has no login window")).size(), 3);
    auto *signIn = qobject_cast<MenuBarItem *>(handler->getMenuItem(MenuBarActionId::ESignIn));
    QVERIFY(signIn);
    QVERIFY(!signIn->isEnabled());
    // The earlier messages contain "login" themselves, so they must be gone before the search
    // below can show that triggering the disabled entry logs nothing more.
    log.clear();
    signIn->trigger();
    QVERIFY(log.entriesContaining(QStringLiteral("login")).isEmpty());
}

void TestLoginWindowParts::settingsContexts()
{
    LoginHandler *login = m_session->loginHandler();
    const SettingsContext none;
    QVERIFY(none.isNull());
    QCOMPARE(none.kind(), int(SettingsContext::NoContext));

    const SettingsContext local = SettingsContext::forLocal(login);
    QCOMPARE(local.kind(), 0);
    // The cast gives both sides the same type, which QCOMPARE needs to compare them.
    QCOMPARE(local.object(), static_cast<QObject *>(login));

    MemoryLogAppender log;
    const SettingsContext account = SettingsContext::forAccount(nullptr);
    // A missing account gives the same kind as a local context but with no object behind it, and
    // it leaves a message in the log.
    QCOMPARE(account.kind(), 0);
    QVERIFY(!account.object());
    QVERIFY(log.contains(QStringLiteral("without an account")));

    // The context does not keep its object alive.
    QSignalSpy ready(m_session.get(), &CoreSession::accountReady);
    // The session needs a real sign-in here, as the context below is made from its account.
    QVERIFY(login->signIn(demoUser, demoPassword()));
    QVERIFY(ready.wait(5000));
    const SettingsContext signedIn = SettingsContext::forAccount(m_session->account());
    QCOMPARE(signedIn.object(), static_cast<QObject *>(m_session->account()));
    m_session.reset();
    // The account may be deleted with a delay, so this is polled. From here on login is a dangling
    // pointer, and only the contexts are asked.
    QTRY_VERIFY(!signedIn.object());
    QVERIFY(!local.object());
}

void TestLoginWindowParts::settingsPagesStayOrderedAndReplaceable()
{
    SettingsModel model(nullptr, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const SettingsContext local = SettingsContext::forLocal(m_session->loginHandler());
    for (int type : {7, 0})
        QVERIFY(model.createPage(local, type));
    // Signed out, the incoming calls and voice mail pages have no section.
    for (int type : {4, 2})
        QVERIFY(!model.createPage(local, type));
    // The refused types left no rows behind.
    QCOMPARE(model.rowCount(), 2);
    QList<int> types;
    for (int row = 0; row < model.rowCount(); ++row)
        types << model.data(model.index(row), SettingsModel::TypeRole).toInt();
    // The rows are not sorted by type number: 7 stands before 0.
    QCOMPARE(types, QList<int>({7, 0}));
    QCOMPARE(model.data(model.index(1), SettingsModel::TitleRole).toString(), SettingsPage::titleFor(0));
    QVERIFY(!model.data(model.index(1), SettingsModel::IconBaseRole).toString().isEmpty());

    // A page built anew keeps its row.
    QPointer<SettingsPage> old = model.page(7);
    SettingsPage *fresh = model.createPage(SettingsContext::forAccount(nullptr), 7);
    QVERIFY(fresh);
    // The old page is still alive at this point, as its deletion is only queued, so the new page
    // can't have been given its address.
    QVERIFY(fresh != old.data());
    QCOMPARE(model.page(7), fresh);
    QCOMPARE(model.data(model.index(0), SettingsModel::TypeRole).toInt(), 7);
    // Without an account the context is a local one.
    QCOMPARE(fresh->context().kind(), int(SettingsContext::Local));
    QCOMPARE(model.rowCount(), 2);
    // Carries out the queued deletions now, for all objects, without returning to an event loop.
    // Without it the old page would still exist at the check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
}

void TestLoginWindowParts::activePageFollowsTheModel()
{
    SettingsModel model(nullptr, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const SettingsContext local = SettingsContext::forLocal(m_session->loginHandler());
    model.createPage(local, SettingsPageType::General);
    model.createPage(local, SettingsPageType::Advanced);
    // Creating pages activates none of them.
    QVERIFY(!model.activePage());

    QSignalSpy active(&model, &SettingsModel::activePageChanged);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.activatePage(SettingsPageType::Advanced, 3, 9);
    QCOMPARE(active.count(), 1);
    QCOMPARE(model.activePage(), model.page(SettingsPageType::Advanced));
    QCOMPARE(model.activeSectionType(), 3);
    QCOMPARE(model.activeItemTextId(), 9);
    QVERIFY(model.data(model.index(1), SettingsModel::ActiveRole).toBool());
    QVERIFY(!model.data(model.index(0), SettingsModel::ActiveRole).toBool());
    // At least one, because the two rows may be reported together or one by one.
    QVERIFY(changed.count() >= 1);

    // Rebuilding the shown page keeps it shown, as the new page; the views
    // let go of the old page first.
    SettingsPage *rebuilt = model.createPage(local, SettingsPageType::Advanced);
    QCOMPARE(model.activePage(), rebuilt);
    // One for the activation, one with null when the old page is dropped and one with the new
    // page.
    QCOMPARE(active.count(), 3);
    QCOMPARE(active.at(1).at(0).value<SettingsPage *>(), nullptr);

    // A type without a page shows none.
    model.activatePage(SettingsPageType::IncomingCalls);
    QVERIFY(!model.activePage());
    // The requested type is kept even though there is no page for it.
    QCOMPARE(model.activeType(), int(SettingsPageType::IncomingCalls));
    model.activatePage(-1);
    QVERIFY(!model.activePage());
    // Both requests are announced although the page is null before and after the second: 3 so far,
    // 4 after the type without a page, 5 after -1.
    QCOMPARE(active.count(), 5);
}

void TestLoginWindowParts::unknownPageTypeIsRefused()
{
    SettingsModel model(nullptr, nullptr);
    MemoryLogAppender log;
    // The two values lie on either side of the range: 8 is just above type 7, which another test
    // builds, and -1 is below 0.
    QVERIFY(!model.createPage(SettingsContext(), 8));
    QVERIFY(!model.createPage(SettingsContext(), -1));
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(log.contains(QStringLiteral("No settings page of type")));
}

// The generated main() creates the application object that QWindow and the event loop need. The
// moc file is included because the classes with Q_OBJECT are declared in this source file and not
// in a header.
QTEST_MAIN(TestLoginWindowParts)
#include "tst_loginwindowparts.moc"
