// A later start, with the end-user agreement accepted before: no agreement
// window, and the login window comes up as soon as the core session has
// started.

#include "app/login/LoginWindowController.h"
#include "app/start/StandardApplication.h"
#include "app/wiring/AppCoreSession.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "tests/support/RecordingDesktopFunctions.h"
#include "tests/support/TestProvider.h"
#include "ui/windows/EulaWindow.h"

#include <QTest>

class tst_StandardApplicationAgreed : public QObject
{
    Q_OBJECT

private slots:
    void loginWindowComesWithoutTheAgreement();
};

void tst_StandardApplicationAgreed::loginWindowComesWithoutTheAgreement()
{
    CoreProcessGuard core;
    {
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        QVERIFY(scope.write(scope.makeKey(0), true));
    }
    CoreControl::discardSettingsCache();
    TestProvider provider(QStringLiteral("agreed@lumeris.test"), QStringLiteral("Kai Agreed"));
    QVERIFY(provider.install());

    int argc = 1;
    char program[] = "lumeris";
    char *argv[] = {program, nullptr};
    StandardApplication application(argc, argv);
    application.setDesktopFunctions(std::make_shared<RecordingDesktopFunctions>());
    QVERIFY(application.start());

    QVERIFY(!application.isAgreementPending());
    QCOMPARE(EulaWindow::existingInstance(), nullptr);
    LoginWindowController *loginWindow = application.loginWindowController();
    QVERIFY(loginWindow);
    // Shown once the core session has started, not before.
    QVERIFY(!loginWindow->isVisible());
    QTRY_VERIFY(loginWindow->isVisible());
    QVERIFY(application.coreSession()->loginHandler()->isLoginPageReady());
    QCOMPARE(EulaWindow::existingInstance(), nullptr);
}

QTEST_APPLESS_MAIN(tst_StandardApplicationAgreed)
#include "tst_standardappagreed.moc"
