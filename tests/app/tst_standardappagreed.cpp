// A later start, with the end-user agreement accepted before: no agreement
// window, and the login window comes up as soon as the core session has
// started.

#include "AppCoreSession.h"
#include "CoreControl.h"
#include "CoreProcessGuard.h"
#include "CoreSettingsStore.h"
#include "EulaWindow.h"
#include "LoginHandler.h"
#include "LoginWindowController.h"
#include "RecordingDesktopFunctions.h"
#include "StandardApplication.h"
#include "TestProvider.h"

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
