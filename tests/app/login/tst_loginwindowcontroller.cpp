// The login window controller over the stand-in core: its properties and
// invokables, the window sizes, the settings view and settings-only mode,
// closing, placement, the stored login option, the requests of the login
// object and the window's menu.

#include "app/login/LoginWindowController.h"
#include "app/start/ApplicationIdentity.h"
#include "app/wiring/CorePromptAdapter.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/LoginControl.h"
#include "commscore/services/CoreDocuments.h"
#include "commscore/session/CoreSession.h"
#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuBarWindowType.h"
#include "menus/model/MenuModel.h"
#include "platform/MemoryLogAppender.h"
#include "settings/model/SettingsContext.h"
#include "settings/model/SettingsModel.h"
#include "settings/model/SettingsPage.h"
#include "settings/model/SettingsPageType.h"
#include "tests/app/login/LoginWindowFixture.h"
#include "tests/support/RecordingDesktopFunctions.h"
#include "tests/support/UrlRecorder.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/framework/window/WindowServices.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlContext>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTest>

#include <memory>

namespace {

// Opens the global scope afresh on each call and builds the key from the setting's number. With
// nothing stored and no default given, the result is an invalid QVariant, so a test can tell
// "never written" from a stored false.
QVariant readGlobal(int id, const QVariant &defaultValue = QVariant())
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    return scope.read(scope.makeKey(id), defaultValue);
}

// Counterpart of readGlobal. Writing an invalid QVariant puts a setting back to "nothing stored",
// which init relies on to separate the tests.
void writeGlobal(int id, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    scope.write(scope.makeKey(id), value);
}

// The stored settings the login window reads or writes.
const QList<int> windowSettings = {17, 18, 26, 28, 34, 35, 39, 40, 47, 61};

// Records the addresses the system's URL opener is asked to open.
// Translates every text of one context by marking it, to see which context
// a text was translated in.
class MarkingTranslator : public QTranslator
{
public:
    // The context is the class name given to tr() or translate(), for example the className() of a
    // meta-object.
    explicit MarkingTranslator(const char *context)
        : m_context(context)
    {
    }

    // A QTranslator that has loaded no file reports itself empty, and installTranslator then
    // returns false and sends no language change event. This one works without a file, so it has
    // to say that it is not empty.
    bool isEmpty() const override { return false; }

    // Only the context decides: the disambiguation and the plural number are ignored. With the
    // context matching, "Sign in" becomes "[Sign in]".
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (m_context == context)
            return QStringLiteral("[%1]").arg(QString::fromUtf8(sourceText));
        // A null string means "no translation here", so Qt goes on to the next translator and at
        // last to the source text. Texts of other contexts therefore come out unmarked.
        return QString();
    }

private:
    // Held as a byte array, so the object has its own copy and the == in translate() compares the
    // characters, not two pointers.
    QByteArray m_context;
};

// The height a window may take on its screen: the limit, or less where the free area below the
// title bar is smaller. With a limit of 688, an available height of 600 and a title bar of 30 it
// gives 570; with an available height of 1040 it stays 688. Expected sizes go through this so that
// the tests also pass on small screens.
int screenBoundHeight(const QWindow *window, int limit)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return limit;
    return std::min(limit, screen->availableGeometry().height() - titleBarHeight());
}

} // namespace

// Tests of the login window controller, run by Qt Test in the order of the private slots. Each
// test, and each row of a _data slot, gets a new fixture from init and loses it again in cleanup.
// The tests drive the window through its public methods, the login object's signals or the stored
// settings, and read the outcome from signal spies, the log and the global settings. Windows are
// made through makeWindow, so that cleanup can find and delete them.
class TestLoginWindowController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constructionPublishesTheLoginObjectAndTheMenu();
    void loadingThePageSizesTheWindowAndTellsTheCore();
    void windowSizes();
    void resizeForTheSmartCardForm();
    void helpLinksFollowTheCoreDocuments();
    void passwordHelpOpensTheLocalPage_data();
    void passwordHelpOpensTheLocalPage();
    void preferencesLinkFollowsTheAction();
    void settingsVisibleEmitsOnlyOnChange();
    void showSettingsDependsOnTheLoginState_data();
    void showSettingsDependsOnTheLoginState();
    void loginStatesRebuildTheGeneralPage_data();
    void loginStatesRebuildTheGeneralPage();
    void deadSettingsModelIsIgnored();
    void helpTopicFollowsTheShownSettingsPage();
    void editAccessCodeRestoresTheDefaultStyle();
    void loginModeNames();
    void purposeTextsUseThePromptAdaptersContext();
    void storedLoginOptionIsApplied_data();
    void storedLoginOptionIsApplied();
    void signInCommitsTheLoginOption();
    void rememberedPasswordChoiceSurvivesSignOutAndRestart();
    void showWindowActivatesUnlessAsked();
    void coreRequestsShowAndRaiseTheWindow();
    void reshowWindowReportsAndEmits();
    void resetForReturnClearsTheFailureAndDarkMode();
    void closingEmitsLoginWindowClosed();
    void closingInSettingsOnlyModeExits();
    void closingInSettingsOnlyModeWithoutExitAction();
    void settingsOnlyModeBuildsTheAccountPagesOnce();
    void placementCentresWithoutSavedPosition();
    void placementIsSavedAndRestored();
    void unshownWindowKeepsTheSavedPlacement();
    void menuCommandsReachTheLoginObject();

private:
    std::unique_ptr<LoginWindowFixture> m_fixture;
    // A guarded pointer, since a window may delete itself on closing or be deleted by a test. It
    // then turns null, which the closing tests check and which keeps cleanup from deleting the
    // window twice.
    QPointer<LoginWindowController> m_window;

    // Creates the window under test and records it in m_window. The returned pointer is a plain
    // one and must not be used once the window is gone.
    LoginWindowController *makeWindow();
};

void TestLoginWindowController::initTestCase()
{
    CoreControl::reset(); // makes the core's resources available
    // The tests that sign in successfully need this password. An empty one would make them fail
    // later, for a reason hard to see.
    QVERIFY(!LoginWindowFixture::demoPassword().isEmpty());
}

// Runs before each test and each data row. The session has to be running before a window is made,
// because the window works on the fixture's login object.
void TestLoginWindowController::init()
{
    m_fixture = std::make_unique<LoginWindowFixture>();
    QVERIFY(m_fixture->startSession());
    // The stored settings outlive a single test, so every setting in the list is cleared first.
    // Otherwise a position or language written by one test would change the result of the next. A
    // setting newly used by the window belongs in windowSettings too.
    for (int id : windowSettings)
        writeGlobal(id, QVariant());
    CommsCore::setDirectories(QString(), QString());
}

// Takes things down in order of dependence: the window first, then objects waiting for deferred
// deletion, then the fixture whose login object, model and style they may still use. Deleting is
// harmless where the window has already gone, as m_window is null then.
void TestLoginWindowController::cleanup()
{
    delete m_window.data();
    // Objects released with deleteLater are normally deleted on return to the event loop. Sending
    // the posted events here deletes them while the fixture still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_fixture.reset();
    CommsCore::setDirectories(QString(), QString());
}

LoginWindowController *TestLoginWindowController::makeWindow()
{
    m_window = m_fixture->createWindow();
    return m_window;
}

// Checks the state straight after construction, before a page is loaded. The QML side finds the
// login object and the menu handler by the context property names, so renaming one of them breaks
// the page even though the C++ still builds.
void TestLoginWindowController::constructionPublishesTheLoginObjectAndTheMenu()
{
    LoginWindowController *window = makeWindow();
    QCOMPARE(window->loginHandler(), m_fixture->login());
    QCOMPARE(window->title(), ApplicationIdentity::applicationName());
    QVERIFY(window->isShownForLogin());
    QVERIFY(!window->settingsVisible());
    QVERIFY(!window->settingsOnlyMode());
    QCOMPARE(window->settingsModel(), m_fixture->settingsModel());
    QVERIFY(window->textFieldActionsHandler());

    QQmlContext *context = window->windowContext();
    QVERIFY(context);
    QCOMPARE(context->contextProperty(QStringLiteral("loginHandler")).value<QObject *>(),
             static_cast<QObject *>(m_fixture->login()));
    MenuBarHandler *menu = window->menuBarHandler();
    QVERIFY(menu);
    // The window is the handler's parent, so the handler is deleted along with it and needs no
    // deletion of its own.
    QCOMPARE(menu->parent(), window);
    QCOMPARE(context->contextProperty(QStringLiteral("menuBarHandler")).value<QObject *>(),
             static_cast<QObject *>(menu));
    QCOMPARE(menu->windowContext(), int(MenuBarWindowType::ELoginWindow));
    QCOMPARE(menu->definitions().menuSet(), 56);
    QVERIFY(menu->menuModel());
}

// The login object must learn that the page is ready only through loadLoginPage, not through the
// construction of the window. The flag is therefore read before and after loading.
void TestLoginWindowController::loadingThePageSizesTheWindowAndTellsTheCore()
{
    LoginWindowController *window = makeWindow();
    QVERIFY(!m_fixture->login()->isLoginPageReady());
    QVERIFY(window->loadLoginPage());
    QVERIFY(window->rootObject());
    QVERIFY(m_fixture->login()->isLoginPageReady());
    QCOMPARE(window->width(), LoginWindowController::WindowWidth);
    QCOMPARE(window->height(), screenBoundHeight(window, LoginWindowController::MinimumHeight));
}

void TestLoginWindowController::windowSizes()
{
    LoginWindowController *window = makeWindow();
    QCOMPARE(window->minimumSize(), QSize(280, screenBoundHeight(window, 618)));
    QCOMPARE(window->maximumSize(), QSize(280, screenBoundHeight(window, 688)));
    // Less than or equal, not less: on a low screen both heights are cut to the same value. With
    // 570 usable, 618 and 688 both become 570.
    QVERIFY(window->minimumSize().height() <= window->maximumSize().height());

    // The window base applies them to the window.
    window->updateWindowMetrics();
    // The controller has size functions with the same names as QWindow's. The qualified call reads
    // what was really set on the window, so this shows that updateWindowMetrics carried the
    // computed limits over.
    QCOMPARE(window->QWindow::minimumSize(), window->minimumSize());
    QCOMPARE(window->QWindow::maximumSize(), window->maximumSize());
}

void TestLoginWindowController::resizeForTheSmartCardForm()
{
    LoginWindowController *window = makeWindow();
    window->resizeLoginWindow(true);
    QCOMPARE(window->size(), QSize(280, 688));
    window->resizeLoginWindow(false);
    // The form's own height, even where the minimum would be taller.
    QCOMPARE(window->size(), QSize(280, 598));
}

// Builds up a program directory step by step and asks for the links after each step, because the
// answer must follow the disk at the time of the call and not a value kept from construction.
void TestLoginWindowController::helpLinksFollowTheCoreDocuments()
{
    LoginWindowController *window = makeWindow();
    QVERIFY(!window->showHelpLink());
    QVERIFY(!window->showPwHelpLink());

    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("help")));
    CommsCore::setDirectories(program.path() + QLatin1Char('/'), QString());
    // The help folder exists by now but holds no page. The link depends on the file itself, not on
    // the folder.
    QVERIFY(!window->showHelpLink());

    // An empty file is enough, as only its presence counts. The general help page must not switch
    // on the password link, which has a page of its own.
    QFile help(program.filePath(QStringLiteral("help/index.html")));
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.close();
    QVERIFY(window->showHelpLink());
    QVERIFY(!window->showPwHelpLink());

    MemoryLogAppender log;
    QFile passwordHelp(program.filePath(QStringLiteral("help/password-help.html")));
    QVERIFY(passwordHelp.open(QIODevice::WriteOnly));
    passwordHelp.close();
    QVERIFY(window->showPwHelpLink());
    // Every read names the page in the log.
    QVERIFY(log.contains(QStringLiteral("password-help.html")));
}

// The rows cover the three outcomes: a page opened with a language query, a page opened without a
// query, and nothing opened at all. The last row sets a language too, to show that the language
// alone opens nothing.
void TestLoginWindowController::passwordHelpOpensTheLocalPage_data()
{
    QTest::addColumn<bool>("pagePresent");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("query");

    QTest::newRow("with language") << true << QStringLiteral("de") << QStringLiteral("lang=de");
    QTest::newRow("without language") << true << QString() << QString();
    QTest::newRow("no page") << false << QStringLiteral("de") << QString();
}

void TestLoginWindowController::passwordHelpOpensTheLocalPage()
{
    QFETCH(bool, pagePresent);
    QFETCH(QString, language);
    QFETCH(QString, query);

    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("help")));
    const QString pagePath = program.filePath(QStringLiteral("help/password-help.html"));
    if (pagePresent) {
        QFile page(pagePath);
        QVERIFY(page.open(QIODevice::WriteOnly));
    }
    CommsCore::setDirectories(program.path() + QLatin1Char('/'), QString());
    // Setting 61 supplies the language for the query: "de" gives "lang=de". In the row without a
    // language it keeps the cleared state from init, and the address must then carry no query.
    if (!language.isEmpty())
        writeGlobal(61, language);

    UrlRecorder recorder;
    // Sends file addresses to the recorder's open slot in place of the desktop's browser. The
    // recorder is a local object, so the handler is removed right after the call, before a check
    // can leave the function.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    LoginWindowController *window = makeWindow();
    window->showPwHelp();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    if (!pagePresent) {
        QVERIFY(recorder.urls.isEmpty());
        return;
    }
    QCOMPARE(recorder.urls.size(), 1);
    const QUrl url = recorder.urls.first();
    QVERIFY(url.isLocalFile());
    // Compared as canonical paths, because the temporary directory may be reached through a
    // symbolic link on some systems, and the same file would then have two different spellings.
    QCOMPARE(QFileInfo(url.toLocalFile()).canonicalFilePath(), QFileInfo(pagePath).canonicalFilePath());
    QCOMPARE(url.query(), query);
}

// Covers the whole life of the preferences action as the window sees it: none set, one set,
// another in its place, and that one deleted from outside.
void TestLoginWindowController::preferencesLinkFollowsTheAction()
{
    LoginWindowController *window = makeWindow();
    QSignalSpy changed(window, &LoginWindowController::showPreferencesLinkChanged);
    QVERIFY(!window->showPreferencesLink());
    window->triggerPreferencesAction(); // nothing to trigger

    // The action belongs to the registry. The window only refers to it, and triggering the link
    // must come out as the action's own triggered signal.
    QAction *settings = m_fixture->registry()->action(ActionRegistry::ActionSettings);
    QVERIFY(settings);
    QSignalSpy triggered(settings, &QAction::triggered);
    window->setPreferencesAction(settings);
    QCOMPARE(changed.count(), 1);
    QVERIFY(window->showPreferencesLink());
    window->triggerPreferencesAction();
    QCOMPARE(triggered.count(), 1);

    // An action that goes takes the link with it.
    auto *temporary = new QAction(this);
    window->setPreferencesAction(temporary);
    QCOMPARE(changed.count(), 2);
    // The window must notice that the action is gone, not keep a dangling pointer. The later
    // trigger has to do nothing, and the count of 1 shows that it does not fall back to the
    // earlier action either.
    delete temporary;
    QVERIFY(!window->showPreferencesLink());
    window->triggerPreferencesAction();
    QCOMPARE(triggered.count(), 1);
}

void TestLoginWindowController::settingsVisibleEmitsOnlyOnChange()
{
    LoginWindowController *window = makeWindow();
    QSignalSpy changed(window, &LoginWindowController::settingsVisibleChanged);
    // Set by name through the meta-object, the way QML does it. setProperty returns true only for
    // a declared, writable property, so this also checks the declaration. Writing the value it
    // already has must emit nothing, or a binding could be run again for no change.
    QVERIFY(window->setProperty("settingsVisible", false));
    QCOMPARE(changed.count(), 0);
    QVERIFY(window->setProperty("settingsVisible", true));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    window->setSettingsVisible(true);
    QCOMPARE(changed.count(), 1);

    window->hideSettings();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toBool(), false);
    QVERIFY(!window->settingsVisible());
}

// Before sign-in starts, and while the proxy is being detected, the settings may open. From
// initializing on they are refused, except in settings-only mode, where the same signing-in state
// allows them.
void TestLoginWindowController::showSettingsDependsOnTheLoginState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("settingsOnly");
    QTest::addColumn<bool>("shown");

    QTest::newRow("signed out") << int(LoginHandler::SignedOut) << false << true;
    QTest::newRow("detecting proxy") << int(LoginHandler::DetectingProxy) << false << true;
    QTest::newRow("initializing") << int(LoginHandler::Initializing) << false << false;
    QTest::newRow("fetching") << int(LoginHandler::FetchingPreLoginInfo) << false << false;
    QTest::newRow("signing in") << int(LoginHandler::SigningIn) << false << false;
    QTest::newRow("signing in, settings only") << int(LoginHandler::SigningIn) << true << true;
}

// The states in question pass quickly during a sign-in, so the request is made from inside the
// stateChanged signal. The wrong password lets the attempt run through its states and then end by
// itself with signInFailed.
void TestLoginWindowController::showSettingsDependsOnTheLoginState()
{
    QFETCH(int, state);
    QFETCH(bool, settingsOnly);
    QFETCH(bool, shown);

    LoginWindowController *window = makeWindow();
    if (settingsOnly)
        window->enterSettingsOnlyMode();
    LoginHandler *login = m_fixture->login();
    MemoryLogAppender log;
    QSignalSpy changed(window, &LoginWindowController::settingsVisibleChanged);

    // Asked in the middle of a sign-in, while the login object is in `state`.
    bool asked = false;
    const auto ask = [&](int current) {
        if (current == state && !asked) {
            asked = true;
            window->showSettings();
        }
    };
    QMetaObject::Connection connection = connect(login, &LoginHandler::stateChanged, this, ask);
    // A fresh login object is already signed out, so no state change would announce it. This row
    // asks directly; the others need a real attempt.
    if (state == LoginHandler::SignedOut) {
        ask(login->state());
    } else {
        QSignalSpy failed(login, &LoginHandler::signInFailed);
        QVERIFY(login->signIn(LoginWindowFixture::demoUser(), QStringLiteral("wrong")));
        QVERIFY(failed.wait(5000));
    }
    // The connection's context is the test object, which outlives this function, while the lambda
    // refers to local variables. It must be cut before they go.
    disconnect(connection);
    // Without this check, a row whose state was never reached would pass wrongly whenever it
    // expects the settings to stay hidden.
    QVERIFY(asked);

    QCOMPARE(window->settingsVisible(), shown);
    QCOMPARE(changed.count(), shown ? 1 : 0);
    if (!shown) {
        // A refusal must leave a trace: an entry of level 4 saying "not shown". Both have to match
        // in the same entry.
        bool refused = false;
        for (const LogEntry &entry : log.entries())
            refused = refused || (entry.level == 4 && entry.message.contains(QStringLiteral("not shown")));
        QVERIFY(refused);
    }
}

// The two states that rebuild the page are the same two in which showSettings works outside
// settings-only mode. In the other states here the page must be left alone.
void TestLoginWindowController::loginStatesRebuildTheGeneralPage_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("rebuilt");

    QTest::newRow("detecting proxy") << int(LoginHandler::DetectingProxy) << true;
    QTest::newRow("signed out") << int(LoginHandler::SignedOut) << true;
    QTest::newRow("initializing") << int(LoginHandler::Initializing) << false;
    QTest::newRow("signing in") << int(LoginHandler::SigningIn) << false;
    QTest::newRow("signing out") << int(LoginHandler::SigningOut) << false;
}

void TestLoginWindowController::loginStatesRebuildTheGeneralPage()
{
    QFETCH(int, state);
    QFETCH(bool, rebuilt);

    SettingsModel *model = m_fixture->settingsModel();
    // Watches the model during the whole test and reports as a test failure any row signals that
    // do not match the rows. That matters here, where a page is removed and another put in its
    // place.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    LoginWindowController *window = makeWindow();
    QVERIFY(!model->page(SettingsPageType::General));

    // The slot is called directly with the state from the row. The login object does not change
    // its own state, so no sign-in is needed.
    window->onLoginStateChanged(state);
    SettingsPage *page = model->page(SettingsPageType::General);
    QCOMPARE(page != nullptr, rebuilt);
    QCOMPARE(model->rowCount(), rebuilt ? 1 : 0);
    if (!rebuilt)
        return;
    QCOMPARE(page->context().kind(), int(SettingsContext::Local));
    QCOMPARE(page->context().object(), static_cast<QObject *>(m_fixture->login()));

    // Built anew each time: the old page goes.
    QPointer<SettingsPage> old = page;
    window->onLoginStateChanged(state);
    QVERIFY(model->page(SettingsPageType::General) != old.data());
    QCOMPARE(model->rowCount(), 1);
    // The replaced page may go through deferred deletion, since something may still be using it
    // when the state changes. Sending the posted events settles that before the guarded pointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
}

// The window does not own the settings model and may outlive it. Each call after the deletion is
// one that would normally use the model; none may touch the dead object, and the window's own
// state must still change.
void TestLoginWindowController::deadSettingsModelIsIgnored()
{
    auto *model = new SettingsModel(nullptr, nullptr);
    // Built by hand because this model has to die before the window. It is stored in m_window, so
    // cleanup still deletes it.
    m_window = new LoginWindowController(m_fixture->login(), model, nullptr, nullptr);
    QCOMPARE(m_window->settingsModel(), model);
    delete model;
    QVERIFY(!m_window->settingsModel());
    m_window->onLoginStateChanged(LoginHandler::SignedOut);
    m_window->enterSettingsOnlyMode();
    QVERIFY(m_window->settingsOnlyMode());
    m_window->setSettingsVisible(true);
    QCOMPARE(m_window->helpTopic(), LoginWindowController::loginHelpTopic());
}

// The topic depends on two things together: whether the settings view is visible and which page is
// active. The login topic is the answer whenever either of them is missing.
void TestLoginWindowController::helpTopicFollowsTheShownSettingsPage()
{
    SettingsModel *model = m_fixture->settingsModel();
    LoginWindowController *window = makeWindow();
    QCOMPARE(window->helpTopic(), LoginWindowController::loginHelpTopic());
    QVERIFY(!LoginWindowController::loginHelpTopic().isEmpty());

    model->createPage(SettingsContext::forLocal(m_fixture->login()), SettingsPageType::General);
    // The Advanced page has settings before sign-in (the proxy).
    model->createPage(SettingsContext::forLocal(m_fixture->login()), SettingsPageType::Advanced);
    model->activatePage(SettingsPageType::General);
    const QString generalTopic = model->page(SettingsPageType::General)->contextTopic();
    QVERIFY(!generalTopic.isEmpty());

    // Hidden settings view: the login topic, even with a page active.
    QCOMPARE(window->helpTopic(), LoginWindowController::loginHelpTopic());
    window->setSettingsVisible(true);
    QCOMPARE(window->helpTopic(), generalTopic);

    // Another page gives its own topic.
    model->activatePage(SettingsPageType::Advanced);
    QCOMPARE(window->helpTopic(), QStringLiteral("advanced"));
    // No page is active after -1. The settings view is still visible, so this is the other way
    // back to the login topic.
    model->activatePage(-1);
    QCOMPARE(window->helpTopic(), LoginWindowController::loginHelpTopic());
}

// A color is changed first, so that the reload has something to undo. The signal alone would not
// show that the default style came back.
void TestLoginWindowController::editAccessCodeRestoresTheDefaultStyle()
{
    LoginWindowController *window = makeWindow();
    UiStyle *style = m_fixture->style();
    const QColor original = style->getColor(QStringLiteral("PrimaryButton"));
    style->changeColor(QStringLiteral("PrimaryButton"), QStringLiteral("#123456"));
    QCOMPARE(style->getColor(QStringLiteral("PrimaryButton")), QColor(QStringLiteral("#123456")));

    QSignalSpy edit(window, &LoginWindowController::editAccessCode);
    window->onEditAccessCodeTriggered();
    QCOMPARE(edit.count(), 1);
    QCOMPARE(style->getColor(QStringLiteral("PrimaryButton")), original);
}

// Modes 0 to 7 each need a name of their own, modes 8 and 9 share one more, and numbers outside 0
// to 9 give an empty name and a log entry.
void TestLoginWindowController::loginModeNames()
{
    LoginWindowController *window = makeWindow();
    QSet<QString> names;
    for (int mode = 0; mode <= 7; ++mode) {
        const QString name = window->getTranslatedNameFor(mode);
        QVERIFY2(!name.isEmpty(), qPrintable(QString::number(mode)));
        names.insert(name);
    }
    // The set drops duplicates, so 8 entries from 8 modes mean that no two names are equal.
    QCOMPARE(names.size(), 8);
    QVERIFY(!window->getTranslatedNameFor(8).isEmpty());
    QCOMPARE(window->getTranslatedNameFor(8), window->getTranslatedNameFor(9));
    QVERIFY(!names.contains(window->getTranslatedNameFor(8)));

    // The values just past each end of the range. The log is made anew for each of them, so the
    // entry for 10 cannot count for -1.
    for (int mode : {10, -1}) {
        MemoryLogAppender log;
        QVERIFY(window->getTranslatedNameFor(mode).isEmpty());
        bool logged = false;
        for (const LogEntry &entry : log.entries())
            logged = logged || entry.level == 4;
        QVERIFY(logged);
    }
}

// The purpose text comes from outside the window, so it has to be looked up in the context of the
// class that names it. The marking translator answers only for the adapter's class: the window
// with the adapter gives "[Sign in to the proxy]", the plain one the text unchanged.
void TestLoginWindowController::purposeTextsUseThePromptAdaptersContext()
{
    const QString purpose = QStringLiteral("Sign in to the proxy");
    LoginWindowController *plain = makeWindow();
    CorePromptAdapter adapter(m_fixture->login(), nullptr);
    auto *withAdapter = new LoginWindowController(m_fixture->login(), m_fixture->settingsModel(), &adapter, nullptr);

    MarkingTranslator translator(adapter.metaObject()->className());
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(plain->getTranslatedStringForIntendedPurpose(purpose), purpose);
    QCOMPARE(withAdapter->getTranslatedStringForIntendedPurpose(purpose), QStringLiteral("[%1]").arg(purpose));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(withAdapter->getTranslatedStringForIntendedPurpose(purpose), purpose);
    // This window is not in m_window, so the test deletes it itself, while the adapter it refers
    // to is still alive.
    delete withAdapter;
}

// The option ends up set only if three things hold together: the provider offers it, a user name
// is known, and true is stored. Each of the other rows takes away one of them.
void TestLoginWindowController::storedLoginOptionIsApplied_data()
{
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("withUserName");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("expected");

    QTest::newRow("offered, stored true") << true << true << QVariant(true) << true;
    QTest::newRow("offered, stored false") << true << true << QVariant(false) << false;
    QTest::newRow("offered, nothing stored") << true << true << QVariant() << false;
    QTest::newRow("offered, no user name") << true << false << QVariant(true) << false;
    QTest::newRow("not offered") << false << true << QVariant(true) << false;
}

void TestLoginWindowController::storedLoginOptionIsApplied()
{
    QFETCH(bool, available);
    QFETCH(bool, withUserName);
    QFETCH(QVariant, stored);
    QFETCH(bool, expected);

    // A provider that offers the option (or not), read before the session starts.
    QVERIFY(m_fixture->restartOfferingRememberPassword(available));
    LoginHandler *login = m_fixture->login();
    QCOMPARE(login->rememberPasswordAvailable(), available);

    if (withUserName) {
        // A failed attempt leaves the user name with the login object.
        QSignalSpy failed(login, &LoginHandler::signInFailed);
        QVERIFY(login->signIn(LoginWindowFixture::demoUser(), QStringLiteral("wrong")));
        QVERIFY(failed.wait(5000));
        QVERIFY(!login->userName().isEmpty());
    }
    // Setting 26 is the one read when the option is applied. It is a different setting from 28,
    // which the window writes after a sign-in.
    writeGlobal(26, stored);

    LoginWindowController *window = makeWindow();
    // The login object must start unset, otherwise a true result below could come from somewhere
    // other than applyStoredLoginOption.
    QVERIFY(!login->rememberPassword());
    window->applyStoredLoginOption();
    QCOMPARE(login->rememberPassword(), expected);
}

// The test does not call the window for the first part: the window itself must react to the
// successful sign-in by storing the option in setting 28 and by no longer counting as shown for
// login. The second part stores false directly, to show that an old true is overwritten.
void TestLoginWindowController::signInCommitsTheLoginOption()
{
    LoginWindowController *window = makeWindow();
    LoginHandler *login = m_fixture->login();
    login->setRememberPassword(true);
    QVERIFY(window->isShownForLogin());
    QVERIFY(!readGlobal(28).isValid());

    QSignalSpy ready(m_fixture->session(), &CoreSession::accountReady);
    QVERIFY(login->signIn(LoginWindowFixture::demoUser(), LoginWindowFixture::demoPassword()));
    QVERIFY(ready.wait(5000));
    QCOMPARE(readGlobal(28).toBool(), true);
    QVERIFY(!window->isShownForLogin());

    login->setRememberPassword(false);
    window->rememberLoginOption();
    QCOMPARE(readGlobal(28).toBool(), false);
}

void TestLoginWindowController::rememberedPasswordChoiceSurvivesSignOutAndRestart()
{
    // The demo's sign-in page does not offer the option: the choice is the
    // General page's switch, stored as setting 28.
    LoginWindowController *window = makeWindow();
    LoginHandler *login = m_fixture->login();
    QVERIFY(!login->rememberPasswordAvailable());
    QSignalSpy ready(m_fixture->session(), &CoreSession::accountReady);
    // One full round as a user would do it. The account must be gone and the login object ready
    // again before the next signIn, which is why both are waited for. Showing the window puts back
    // its shown-for-login state, which the sign-in before had cleared.
    const auto signOutAndIn = [&] {
        QVERIFY(login->signOut());
        QTRY_VERIFY(!m_fixture->session()->account());
        QTRY_VERIFY(login->isReadyForSignIn());
        window->showWindow(true);
        QVERIFY(login->signIn(LoginWindowFixture::demoUser(), LoginWindowFixture::demoPassword()));
        QVERIFY(ready.wait(5000));
    };
    QVERIFY(login->signIn(LoginWindowFixture::demoUser(), LoginWindowFixture::demoPassword()));
    QVERIFY(ready.wait(5000));
    QVERIFY(!readGlobal(28).toBool());

    // Switched on in the session: kept over a sign-out and sign-in.
    writeGlobal(28, true);
    signOutAndIn();
    QCOMPARE(readGlobal(28).toBool(), true);

    // A restart: a new login window over a login object that starts unset.
    login->setRememberPassword(false);
    delete m_window.data();
    window = makeWindow();
    signOutAndIn();
    QCOMPARE(readGlobal(28).toBool(), true);
}

// The argument asks for showing without activation: true must leave the desktop functions
// uncalled, false must make the window active. Either way the window counts as shown for login
// again, which rememberLoginOption had ended.
void TestLoginWindowController::showWindowActivatesUnlessAsked()
{
    LoginWindowController *window = makeWindow();
    window->rememberLoginOption();
    QVERIFY(!window->isShownForLogin());
    RecordingDesktopFunctions *desktop = m_fixture->desktop();

    window->showWindow(true);
    QVERIFY(window->isVisible());
    QVERIFY(window->isShownForLogin());
    QCOMPARE(window->windowState(), Qt::WindowNoState);
    QCOMPARE(desktop->count(QStringLiteral("activateWindow")), 0);

    // A minimized window has to come back to its normal state, not merely be marked visible.
    // Activation is reported later by the window system, hence the retrying check.
    window->showMinimized();
    window->showWindow(false);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowState(), Qt::WindowNoState);
    QTRY_VERIFY(window->isActive());
}

// The requests come from the core side and not from a call on the window, so this checks that the
// window is connected to them from its construction on.
void TestLoginWindowController::coreRequestsShowAndRaiseTheWindow()
{
    LoginWindowController *window = makeWindow();
    QVERIFY(!window->isVisible());
    QCOMPARE(LoginControl::requestShow(true), 1);
    QVERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(window));

    RecordingDesktopFunctions *desktop = m_fixture->desktop();
    // Drops the calls recorded while the window was first shown, so that the count below belongs
    // to the raise request alone.
    desktop->clear();
    QCOMPARE(LoginControl::requestRaise(), 1);
    // Once to bring it to the front, once more through its own activation.
    QCOMPARE(desktop->count(QStringLiteral("activateWindow")), 2);
    for (const RecordingDesktopFunctions::Call &call : desktop->calls(QStringLiteral("activateWindow")))
        QCOMPARE(call.arguments.value(0).value<QObject *>(), static_cast<QObject *>(window));
}

// reshowWindow does its work only if the window is visible and the argument is true. The two
// refusals each lack one of these and must return false without a signal.
void TestLoginWindowController::reshowWindowReportsAndEmits()
{
    LoginWindowController *window = makeWindow();
    QSignalSpy reshown(window, &LoginWindowController::reshown);
    QVERIFY(!window->reshowWindow(true)); // not visible
    window->showWindow(true);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(!window->reshowWindow(false)); // not asked
    QCOMPARE(reshown.count(), 0);
    QVERIFY(window->reshowWindow(true));
    QCOMPARE(reshown.count(), 1);
    QVERIFY(window->isVisible());
}

// A failed sign-in and dark mode are set up first, as both would otherwise carry over to the next
// person who sees the login window.
void TestLoginWindowController::resetForReturnClearsTheFailureAndDarkMode()
{
    LoginWindowController *window = makeWindow();
    LoginHandler *login = m_fixture->login();
    QSignalSpy failed(login, &LoginHandler::signInFailed);
    QVERIFY(login->signIn(LoginWindowFixture::demoUser(), QStringLiteral("wrong")));
    QVERIFY(failed.wait(5000));
    QVERIFY(!login->failureReason().isEmpty());
    m_fixture->style()->setDarkMode(true);

    window->resetForReturn();
    QVERIFY(login->failureReason().isEmpty());
    QVERIFY(!m_fixture->style()->darkMode());
}

// In normal mode a close is accepted, reported once, and does not exit the application. The window
// then deletes itself.
void TestLoginWindowController::closingEmitsLoginWindowClosed()
{
    LoginWindowController *window = makeWindow();
    window->showWindow(true);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QSignalSpy closed(window, &LoginWindowController::loginWindowClosed);
    QAction *exit = m_fixture->registry()->action(ActionRegistry::ActionExit);
    QSignalSpy exitTriggered(exit, &QAction::triggered);

    QVERIFY(window->close());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(exitTriggered.count(), 0);
    // The window is released with deferred deletion. Once these events are sent it no longer
    // exists, so only the guarded m_window may be looked at from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window.isNull());
}

// In settings-only mode, closing means leaving the application: the close is refused, the exit
// action is triggered instead, and the settings view is hidden. The window itself stays, as it is
// the action that decides what happens next.
void TestLoginWindowController::closingInSettingsOnlyModeExits()
{
    LoginWindowController *window = makeWindow();
    window->enterSettingsOnlyMode();
    window->showWindow(true);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->showSettings();
    QVERIFY(window->settingsVisible());
    QSignalSpy closed(window, &LoginWindowController::loginWindowClosed);
    QAction *exit = m_fixture->registry()->action(ActionRegistry::ActionExit);
    QSignalSpy exitTriggered(exit, &QAction::triggered);

    QVERIFY(!window->close());
    QCOMPARE(exitTriggered.count(), 1);
    QCOMPARE(closed.count(), 0);
    QVERIFY(!window->settingsVisible());
    // Gives a deletion that was wrongly posted the chance to happen. Without it the window would
    // look alive simply because the events had not been handled yet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_window.isNull());
    QVERIFY(window->isVisible());
}

// The fallback of the test above: with no exit action to be found, the close must go through as in
// normal mode, or the window could not be closed at all.
void TestLoginWindowController::closingInSettingsOnlyModeWithoutExitAction()
{
    LoginWindowController *window = makeWindow();
    window->enterSettingsOnlyMode();
    window->showWindow(true);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->showSettings();
    QSignalSpy closed(window, &LoginWindowController::loginWindowClosed);

    // No application registry to exit through.
    WindowServices::Hooks hooks;
    hooks.desktopFunctions = [this]() -> DesktopFunctions * { return m_fixture->desktop(); };
    WindowServices::install(std::move(hooks));
    QVERIFY(window->close());
    QCOMPARE(closed.count(), 1);
    QVERIFY(!window->settingsVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window.isNull());
}

// Entering the mode announces itself once and triggers the preferences action once. A second call
// must change nothing, or the settings would be opened again and pages could be listed twice.
void TestLoginWindowController::settingsOnlyModeBuildsTheAccountPagesOnce()
{
    SettingsModel *model = m_fixture->settingsModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    LoginWindowController *window = makeWindow();
    QAction *settings = m_fixture->registry()->action(ActionRegistry::ActionSettings);
    window->setPreferencesAction(settings);
    QSignalSpy triggered(settings, &QAction::triggered);
    QSignalSpy modeChanged(window, &LoginWindowController::settingsOnlyModeChanged);

    window->enterSettingsOnlyMode();
    QVERIFY(window->settingsOnlyMode());
    QCOMPARE(modeChanged.count(), 1);
    QCOMPARE(triggered.count(), 1);
    // No account is signed in here: a context without one is local, and
    // neither page has a section for it, so none is listed.
    QCOMPARE(model->rowCount(), 0);
    QVERIFY(!model->page(SettingsPageType::IncomingCalls));
    QVERIFY(!model->page(SettingsPageType::VoiceMail));

    // Entered once only.
    window->enterSettingsOnlyMode();
    QCOMPARE(modeChanged.count(), 1);
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(model->rowCount(), 0);
}

// init has cleared settings 34, 35 and 47, so there is no saved position to go to. The page is
// loaded first because loading gives the window its size, which the centering needs.
void TestLoginWindowController::placementCentresWithoutSavedPosition()
{
    LoginWindowController *window = makeWindow();
    QVERIFY(window->loadLoginPage());
    window->restorePlacement();
    QScreen *screen = window->screen();
    QVERIFY(screen);
    const QRect area = screen->availableGeometry();
    QSize size;
    // The expected point is computed with the same helper, from the frame's size and not the
    // content's, so the window is centered including its title bar. The size it also hands back is
    // not needed here.
    const QPoint expected = centeredTopLeft(&size, area, window->frameGeometry().size(), QRect());
    QCOMPARE(window->position(), expected);
}

// One window saves its place when it is deleted, and a second one takes it up. The first must have
// been shown, as an unshown window saves nothing.
void TestLoginWindowController::placementIsSavedAndRestored()
{
    LoginWindowController *window = makeWindow();
    QVERIFY(window->loadLoginPage());
    window->setPosition(120, 16);
    window->showWindow(true);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Read back from the shown window and not taken as 120, 16, because the window system may have
    // moved it. It has to be read before the window is deleted.
    const QPoint saved = clampedWindowPosition(window);
    // A missing setting reads as 0, so a saved position of 0, 0 could not be told from one that
    // was never stored.
    QVERIFY(!saved.isNull());
    delete window;
    QCOMPARE(readGlobal(34).toInt(), saved.x());
    QCOMPARE(readGlobal(35).toInt(), saved.y());
    QCOMPARE(readGlobal(47).toInt(), 1);

    // Kind 1 has no reference point: the next window comes back there.
    LoginWindowController *next = makeWindow();
    QVERIFY(next->loadLoginPage());
    next->restorePlacement();
    QCOMPARE(next->position().x(), saved.x());
    QVERIFY(next->position().y() >= saved.y());
}

// A window that was loaded but never shown has no position worth keeping, so deleting it must
// leave the stored one as it was. The kind is 2 here because a save as in the test above would
// write 1, and an unwanted save would then show.
void TestLoginWindowController::unshownWindowKeepsTheSavedPlacement()
{
    writeGlobal(34, 200);
    writeGlobal(35, 150);
    writeGlobal(47, 2);
    LoginWindowController *window = makeWindow();
    QVERIFY(window->loadLoginPage());
    delete window;
    QCOMPARE(readGlobal(34).toInt(), 200);
    QCOMPARE(readGlobal(35).toInt(), 150);
    QCOMPARE(readGlobal(47).toInt(), 2);
}

// Goes through the menu the way the menu bar does, by finding an item by its id and triggering it,
// and checks what arrives at the login object, the registry's actions or the window.
void TestLoginWindowController::menuCommandsReachTheLoginObject()
{
    // With such a long step interval a started attempt does not move on by itself during the test,
    // so the menu can be examined while the sign-in is still running.
    CoreControl::setStepInterval(60000);
    LoginWindowController *window = makeWindow();
    LoginHandler *login = m_fixture->login();
    MenuBarHandler *menu = window->menuBarHandler();
    MenuModel *root = menu->menuModel();
    QAbstractItemModelTester tester(root, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // The application's menu, Edit, View and Help; View holds nothing for
    // this window and stays off the bar, and so does Help without a help
    // document.
    QCOMPARE(root->count(), 4);
    QCOMPARE(root->itemAt(0), menu->getMenuItem(MenuBarMenuId::EApplication));
    QCOMPARE(root->itemAt(1), menu->getMenuItem(MenuBarMenuId::EEdit));
    QCOMPARE(root->itemAt(2), menu->getMenuItem(MenuBarMenuId::EView));
    QCOMPARE(root->itemAt(3), menu->getMenuItem(MenuBarMenuId::EHelp));
    // The top entries each need a submenu, even View, which is hidden.
    for (MenuBarItem *submenu : root->itemList())
        QVERIFY(submenu->menuModel());
    QVERIFY(!root->itemAt(2)->isVisible());
    // Whether there is a help document depends on the surroundings of the test, so the menu is
    // compared with what the core reports and not with a fixed answer.
    const bool hasHelp = !CoreDocuments::helpDocumentPath().isEmpty();
    QCOMPARE(root->itemAt(3)->isVisible(), hasHelp);
    QCOMPARE(menu->getMenuItem(ActionRegistry::ActionHelp) != nullptr, hasHelp);
    QVERIFY(menu->getMenuItem(ActionRegistry::ActionAbout));
    QVERIFY(menu->getMenuItem(ActionRegistry::ActionSettings));
    QVERIFY(menu->getMenuItem(MenuBarActionId::EExit));

    auto *signIn = qobject_cast<MenuBarItem *>(menu->getMenuItem(MenuBarActionId::ESignIn));
    auto *cancel = qobject_cast<MenuBarItem *>(menu->getMenuItem(MenuBarActionId::ECancelSignIn));
    QVERIFY(signIn);
    QVERIFY(cancel);
    QVERIFY(signIn->isEnabled());
    QVERIFY(!cancel->isEnabled());
    // Nothing to cut or copy without a focused text field.
    for (int id : {int(MenuBarActionId::ECut), int(MenuBarActionId::ECopy), int(MenuBarActionId::EPaste)}) {
        auto *item = qobject_cast<MenuBarItem *>(menu->getMenuItem(id));
        QVERIFY(item);
        QVERIFY(!item->isEnabled());
    }

    // Sign In asks the page for the credentials it holds.
    QSignalSpy requested(login, &LoginHandler::signInRequested);
    signIn->trigger();
    QCOMPARE(requested.count(), 1);

    // While an attempt runs, only Cancel Sign-In is offered, and it cancels.
    QVERIFY(login->signIn(LoginWindowFixture::demoUser(), QStringLiteral("any")));
    QVERIFY(!signIn->isEnabled());
    QVERIFY(cancel->isEnabled());
    // A disabled item must ignore a trigger, so the count stays at 1. A shortcut or a late click
    // could otherwise start a second attempt.
    signIn->trigger();
    QCOMPARE(requested.count(), 1);
    QSignalSpy failed(login, &LoginHandler::signInFailed);
    cancel->trigger();
    // Checked without waiting: cancelling has to report the failure and return to signed out
    // before trigger() comes back, and the two items change places again at once.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(login->state(), LoginHandler::SignedOut);
    QVERIFY(signIn->isEnabled());
    QVERIFY(!cancel->isEnabled());

    // Registry entries run their action.
    auto *settingsItem = qobject_cast<MenuBarItem *>(menu->getMenuItem(ActionRegistry::ActionSettings));
    // The spy sits on the registry's action, not on the menu item, to show that the item passes
    // the trigger on to the shared action.
    QSignalSpy settingsTriggered(m_fixture->registry()->action(ActionRegistry::ActionSettings), &QAction::triggered);
    settingsItem->trigger();
    QCOMPARE(settingsTriggered.count(), 1);

    // Edit Access Code reloads the default style and tells the page.
    QSignalSpy accessCode(window, &LoginWindowController::editAccessCode);
    auto *accessCodeItem = qobject_cast<MenuBarItem *>(menu->getMenuItem(MenuBarActionId::EEditAccessCode));
    QVERIFY(accessCodeItem && accessCodeItem->isEnabled());
    accessCodeItem->trigger();
    QCOMPARE(accessCode.count(), 1);

    // Exit leaves through the application's action, on a later turn.
    QSignalSpy exitTriggered(m_fixture->registry()->action(ActionRegistry::ActionExit), &QAction::triggered);
    qobject_cast<MenuBarItem *>(menu->getMenuItem(MenuBarActionId::EExit))->trigger();
    // The exit is triggered from the event loop and not from within the menu's own call, so the
    // check has to let events run until it arrives.
    QTRY_COMPARE(exitTriggered.count(), 1);
}

// Supplies main() with the application object that windows need. The test class is declared in
// this source file and not in a header, so its moc output has to be included after it.
QTEST_MAIN(TestLoginWindowController)
#include "tst_loginwindowcontroller.moc"
