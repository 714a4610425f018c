// The start routine of a standard application over the stand-in core: what
// it makes, the start-up mutex, the core session's wiring, single-instance
// messages, quitting when the core is idle, and the teardown.

#include "app/qmltypes/QmlTypeRegistration.h"
#include "app/start/ApplicationIdentity.h"
#include "app/start/StandardApplication.h"
#include "app/start/StartupStateObject.h"
#include "app/update/UpdateRequestController.h"
#include "app/wiring/AppCoreSession.h"
#include "app/wiring/CorePromptAdapter.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/services/CoreServices.h"
#include "menus/model/ActionRegistry.h"
#include "platform/MemoryLogAppender.h"
#include "settings/model/SettingsModel.h"
#include "tests/support/RecordingDesktopFunctions.h"
#include "tests/support/TestProvider.h"
#include "ui/framework/window/QmlEngineHolder.h"

#include <QAction>
#include <QSystemTrayIcon>
#include <QTest>
#include <QSignalSpy>

namespace {

// Takes one application object through its whole life: initTestCase starts it, the test slots
// inspect and drive it, and cleanupTestCase deletes it and checks the teardown. Qt Test calls the
// slots in the order of their declaration, and they share m_application and m_desktop, so each
// slot finds the state that the earlier ones left. The subclass below counts requests for the main
// window instead of showing one. Only the last test runs exec(); the earlier ones have events
// processed by the QTRY macros while these wait.
class StartedApplication : public StandardApplication
{
public:
    using StandardApplication::StandardApplication;

    int mainWindowRequests = 0;

protected:
    void showMainWindow() override { ++mainWindowRequests; }
};

} // namespace

class tst_ApplicationStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startMakesItsObjects();
    void startTakesTheMutex();
    void sessionStartReachesTheApplication();
    void accountIsHeldWhileSignedIn();
    void activationMessageRaisesTheMainWindow();
    void desktopFunctionsStayOnceTheMutexExists();
    void desktopSessionEndTriggersExit();
    void quitWaitsUntilTheCoreIsIdle();

private:
    // Made before the application and reset after its deletion, so the guard spans the
    // application's whole life.
    std::unique_ptr<CoreProcessGuard> m_core;
    // Qt's application object keeps referring to argc and argv as long as it lives, so they are
    // members and not locals of initTestCase.
    int m_argc = 1;
    char m_program[16] = "lumeris";
    char *m_argv[2] = {m_program, nullptr};
    StartedApplication *m_application = nullptr;
    // Shared with the application, so the recorded calls can still be read after the application
    // has been deleted.
    std::shared_ptr<RecordingDesktopFunctions> m_desktop;
    TestProvider m_provider{QStringLiteral("tester@lumeris.test"), QStringLiteral("Test User")};
    // Keeps the result of start() for startMakesItsObjects, which reports a failed start as an
    // ordinary test failure.
    bool m_started = false;
};

void tst_ApplicationStart::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();

    QVERIFY(m_provider.install());

    m_application = new StartedApplication(m_argc, m_argv);
    m_desktop = std::make_shared<RecordingDesktopFunctions>();
    // This has to come before start(), which creates the mutex; from then on the application
    // refuses other desktop functions.
    m_application->setDesktopFunctions(m_desktop);
    QVERIFY(!m_application->singleInstance()->isRunning());

    m_started = m_application->start();
}

void tst_ApplicationStart::cleanupTestCase()
{
    // The deletion is the step under test: the checks below read what the destructor did.
    delete m_application;
    m_application = nullptr;

    // The mutex is given back and its handle closed, once.
    const auto released = m_desktop->calls("releaseMutex");
    const auto closed = m_desktop->calls("closeHandle");
    QCOMPARE(released.size(), 1);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(released.first().arguments, closed.first().arguments);
    // Two null handles would also compare equal above, so the handle must be shown to be non-zero.
    QVERIFY(released.first().arguments.value(0).value<quintptr>() != 0);
    QVERIFY(CommsCore::isUiShutDown());
    QVERIFY(CommsCore::isClientShutDown());
    QCOMPARE(sharedQmlEngine(), nullptr);
    m_core.reset();
}

void tst_ApplicationStart::startMakesItsObjects()
{
    QVERIFY(m_started);
    // With this off, Qt does not leave the event loop just because the last window was closed.
    QVERIFY(!m_application->quitOnLastWindowClosed());
    QVERIFY(m_application->actionRegistry());
    QVERIFY(sharedQmlEngine());
    QVERIFY(qmlTypesRegistered());
    QVERIFY(m_application->updateRequestController());
    QVERIFY(m_application->startupState());
    QVERIFY(m_application->corePromptAdapter());
    QVERIFY(m_application->settingsModel());
    // As a child of the application, the model is deleted along with it.
    QCOMPARE(m_application->settingsModel()->parent(), m_application);
    // Headless there is no system tray, so there is no tray icon.
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    QCOMPARE(m_application->trayIconController(), nullptr);

    AppCoreSession *session = m_application->coreSession();
    QVERIFY(session);
    QVERIFY(session->isStarted());
    QVERIFY(session->isUiReady());
    const QString dataDirectory = QDir(CommsCore::dataDirectory()).absolutePath();
    // The added slash keeps a sibling folder from matching: "/data-old/x" starts with "/data" but
    // not with "/data/".
    QVERIFY(session->settingsPath().startsWith(dataDirectory + '/'));
    QVERIFY(session->cachePath().startsWith(dataDirectory + '/'));
    QVERIFY(session->settingsPath() != session->cachePath());
    // These compare pointers: the session must use the registry's own action objects, so that
    // triggering one is seen by both sides.
    QCOMPARE(session->signOutAction(),
             m_application->actionRegistry()->action(ActionRegistry::ActionSignOut));
    QCOMPARE(session->exitAction(),
             m_application->actionRegistry()->action(ActionRegistry::ActionExit));
    QCOMPARE(m_application->corePromptAdapter()->loginObject(), session->loginHandler());
    QCOMPARE(m_application->coreConfiguration(), session->configuration());
    QCOMPARE(QCoreApplication::applicationName(), ApplicationIdentity::applicationName());
}

void tst_ApplicationStart::startTakesTheMutex()
{
    const auto created = m_desktop->calls("createNamedMutex");
    QCOMPARE(created.size(), 1);
    QCOMPARE(created.first().arguments.value(0).toByteArray().size(), 61);
    QCOMPARE(created.first().arguments.value(1).toBool(), true);
    // The mutex stays held while the application runs; cleanupTestCase later expects exactly one
    // release.
    QCOMPARE(m_desktop->count("releaseMutex"), 0);
}

// The comparison with a list of one element also fails if the same source is handed over twice.
void tst_ApplicationStart::sessionStartReachesTheApplication()
{
    AppCoreSession *session = m_application->coreSession();
    QVERIFY(session->promptSource());
    // The started signal arrives on a later turn and hands the core's prompt
    // source to the adapter.
    QTRY_COMPARE(m_application->corePromptAdapter()->promptSources(),
                 QList<CorePromptSource *>{session->promptSource()});
}

void tst_ApplicationStart::accountIsHeldWhileSignedIn()
{
    LoginHandler *login = m_application->coreSession()->loginHandler();
    QVERIFY(login);
    QCOMPARE(m_application->primaryCoreObject(), nullptr);

    // The call's result is checked at once, but the account is waited for, since it may appear
    // only while events are being processed.
    QVERIFY(login->signIn(m_provider.userName(), m_provider.password()));
    QTRY_VERIFY(m_application->primaryCoreObject());
    QCOMPARE(m_application->primaryCoreObject(), m_application->coreSession()->account());
    QCOMPARE(m_application->primaryCoreObject()->userName(), m_provider.userName());

    QVERIFY(login->signOut());
    QTRY_COMPARE(m_application->primaryCoreObject(), nullptr);
    // Waiting for this state as well leaves the shared session signed out for the tests that
    // follow.
    QTRY_COMPARE(login->state(), LoginHandler::SignedOut);
}

void tst_ApplicationStart::activationMessageRaisesTheMainWindow()
{
    // A second object with the same identifier plays the part of a second program start, within
    // this one process.
    SingleInstance secondStart(ApplicationIdentity::applicationIdentifier());
    QVERIFY(secondStart.isRunning());

    QVERIFY(secondStart.sendMessage("ACTIVATE!", 5000));
    QTRY_COMPARE(m_application->mainWindowRequests, 1);

    // A command line raises nothing; the activation after it shows that it
    // was handled first.
    // A hand-over is taken while its sender waits for the answer.
    QSignalSpy received(m_application->singleInstance(), &SingleInstance::messageReceived);
    QVERIFY(secondStart.sendMessage("/opt/lumeris/lumeris notes.txt", 5000));
    QTRY_COMPARE(received.count(), 1);
    QVERIFY(secondStart.sendMessage("activate!", 5000));
    QTRY_COMPARE(received.count(), 2);
    // The total is two: one for "ACTIVATE!", none for the command line and one for "activate!", so
    // upper and lower case are treated alike.
    QCOMPARE(m_application->mainWindowRequests, 2);
}

// If the replacement were accepted, the release of the mutex would be recorded in the new object
// and cleanupTestCase would miss it in m_desktop.
void tst_ApplicationStart::desktopFunctionsStayOnceTheMutexExists()
{
    MemoryLogAppender log;
    m_application->setDesktopFunctions(std::make_shared<RecordingDesktopFunctions>());
    QCOMPARE(m_application->desktopFunctions(), m_desktop.get());
    QVERIFY(log.contains("Desktop functions not replaced"));
}

void tst_ApplicationStart::desktopSessionEndTriggersExit()
{
    QAction *exitAction = m_application->actionRegistry()->action(ActionRegistry::ActionExit);
    QVERIFY(exitAction);
    QSignalSpy triggered(exitAction, &QAction::triggered);

    emit m_application->sessionEnding();

    // No events are processed after the emit, so the action has to be triggered directly within
    // the signal's delivery.
    QCOMPARE(triggered.count(), 1);
}

// The item count goes from 2 to 1 to 0, each step in a later turn of the event loop. The requests
// to quit come at 2 and at 1 and must not end the loop; reaching 0 must end it without a further
// request.
void tst_ApplicationStart::quitWaitsUntilTheCoreIsIdle()
{
    CoreControl::setCoreItemCount(2);
    bool checkedWhileBusy = false;
    bool itemsGone = false;
    // Timers fire only once exec() is running, so the first request to quit is made inside the
    // loop. The lambdas refer to locals of this function and therefore have to run before it
    // returns.
    QTimer::singleShot(0, m_application, [&] {
        m_application->quitWhenIdle();
        QTimer::singleShot(0, m_application, [&] {
            // Still running although quitWhenIdle was asked: items exist.
            checkedWhileBusy = true;
            CoreControl::setCoreItemCount(1);
            m_application->quitWhenIdle(); // asking twice adds no second watch
            QTimer::singleShot(0, m_application, [&] {
                itemsGone = true;
                CoreControl::setCoreItemCount(0);
            });
        });
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Should the loop never end by itself, it is left after 20 seconds with 99, which fails the
    // comparison with 0 below.
    QObject::connect(&watchdog, &QTimer::timeout, m_application, [this] { m_application->exit(99); });
    watchdog.start(20000);

    QCOMPARE(m_application->exec(), 0);

    // Quitting too early would also return 0; the two flags show that the loop lasted through both
    // later steps.
    QVERIFY(checkedWhileBusy);
    QVERIFY(itemsGone);
    QCOMPARE(CoreServices::instance()->itemCount(), 0);
}

// The macro without an application object is needed because initTestCase makes its own, and Qt
// allows only one at a time.
QTEST_APPLESS_MAIN(tst_ApplicationStart)
#include "tst_appstart.moc"
