// Refusing the end-user agreement on the first start: the client exits
// through the exit action and the core, without ever showing the login
// window and without storing the agreement.

#include "app/login/LoginWindowController.h"
#include "app/start/StandardApplication.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "tests/support/RecordingDesktopFunctions.h"
#include "tests/support/TestProvider.h"
#include "ui/windows/EulaWindow.h"

#include <QTest>
#include <QSignalSpy>

// Runs one whole application life inside a single test function: it prepares empty settings and a
// provider, starts the application, closes the agreement window from within the event loop and
// checks what is left after the loop ends. Timers do all the work during exec(), so they must be
// set up before it.
class tst_StandardApplicationAgreement : public QObject
{
    Q_OBJECT

private slots:
    void refusedAgreementExits();
};

void tst_StandardApplicationAgreement::refusedAgreementExits()
{
    CoreProcessGuard core;
    // Without the stored file the agreement counts as not yet accepted; the cache is dropped next
    // so that no value read earlier outlives the file.
    QFile::remove(CoreSettingsStore::filePath(CoreSettingsStore::GlobalScope));
    CoreControl::discardSettingsCache();
    TestProvider provider(QStringLiteral("agreement@lumeris.test"), QStringLiteral("Sam Agreement"));
    QVERIFY(provider.install());

    // Declared before the application so that they outlive it, as Qt keeps referring to them.
    int argc = 1;
    char program[] = "lumeris";
    char *argv[] = {program, nullptr};
    StandardApplication application(argc, argv);
    application.setDesktopFunctions(std::make_shared<RecordingDesktopFunctions>());
    QVERIFY(application.start());
    QVERIFY(application.isAgreementPending());
    QPointer<EulaWindow> agreement = EulaWindow::existingInstance();
    QVERIFY(agreement);
    // A QPointer turns null if the window is deleted during the exit, which the polling below
    // checks before each use.
    QPointer<LoginWindowController> loginWindow = application.loginWindowController();
    QVERIFY(loginWindow);

    QSignalSpy exiting(&application, &Application::exiting);
    bool loginWindowShown = false;
    QTimer watch;
    // Latches: one visible sighting keeps the flag true, even if the window is hidden again later.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        loginWindowShown = loginWindowShown || (loginWindow && loginWindow->isVisible());
    });
    watch.start(5);
    // The user closes the agreement through the title bar.
    QTimer::singleShot(0, agreement.data(), [&agreement] { agreement->close(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // A client that fails to exit ends after 20 seconds with 99, so the comparison with 0 fails
    // instead of the test hanging.
    QObject::connect(&watchdog, &QTimer::timeout, &application, [&application] { application.exit(99); });
    watchdog.start(20000);

    QCOMPARE(application.exec(), 0);

    QCOMPARE(exiting.count(), 1);
    QVERIFY(!loginWindowShown);
    QVERIFY(application.isAgreementPending());
    CoreControl::discardSettingsCache();
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    QVERIFY(!scope.exists(scope.makeKey(0)));
}

// No application object is made here, because the test constructs its own and Qt allows only one
// at a time.
QTEST_APPLESS_MAIN(tst_StandardApplicationAgreement)
#include "tst_standardappeula.moc"
