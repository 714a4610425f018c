// A later start, with the end-user agreement accepted before: no agreement
// window, and the login window comes up as soon as the core session has
// started. What no window needs to draw waits for the login window's first
// frame, and nothing that happens meanwhile is lost.

#include "app/login/LoginWindowController.h"
#include "app/start/StandardApplication.h"
#include "app/wiring/AppCoreSession.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/provider/ProviderCommands.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/RecordingDesktopFunctions.h"
#include "tests/support/TestProvider.h"
#include "ui/windows/AddinNotificationWindow.h"
#include "ui/windows/EulaWindow.h"

#include <QAbstractItemModel>
#include <QTest>

#include <memory>

class tst_StandardApplicationAgreed : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loginWindowComesWithoutTheAgreement();
    void workNoWindowNeedsComesAfterTheFirstFrame();

private:
    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<TestProvider> m_provider;
    std::unique_ptr<MemoryLogAppender> m_log;
    int m_argc = 1;
    char m_program[16] = "lumeris";
    char *m_argv[2] = {m_program, nullptr};
    std::unique_ptr<StandardApplication> m_application;
    bool m_started = false;
    // What start() had done when it returned, before any frame.
    bool m_noticeWindowAtStart = true;
    bool m_shortcutsLoggedAtStart = true;
    bool m_loginWindowShownAtStart = true;
    QString m_connectorReported = QStringLiteral("not run");
};

void tst_StandardApplicationAgreed::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
    {
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        QVERIFY(scope.write(scope.makeKey(0), true));
    }
    CoreControl::discardSettingsCache();
    m_provider = std::make_unique<TestProvider>(QStringLiteral("agreed@lumeris.test"), QStringLiteral("Kai Agreed"));
    QVERIFY(m_provider->install());
    m_log = std::make_unique<MemoryLogAppender>();

    m_application = std::make_unique<StandardApplication>(m_argc, m_argv);
    m_application->setDesktopFunctions(std::make_shared<RecordingDesktopFunctions>());
    m_started = m_application->start();

    m_noticeWindowAtStart = m_application->addinNotificationWindow() != nullptr;
    m_shortcutsLoggedAtStart = m_log->contains(QStringLiteral("Keyboard shortcuts:"));
    LoginWindowController *loginWindow = m_application->loginWindowController();
    m_loginWindowShownAtStart = loginWindow && loginWindow->isVisible();
    // An add-in reports itself before any frame, while its window does not
    // exist yet.
    m_connectorReported = ProviderCommands::run(QStringLiteral("connector"),
                                                {QStringLiteral("Mail connector"), QStringLiteral("Calls from your mail")});
}

void tst_StandardApplicationAgreed::cleanupTestCase()
{
    m_application.reset();
    m_log.reset();
    m_provider.reset();
    m_core.reset();
}

void tst_StandardApplicationAgreed::loginWindowComesWithoutTheAgreement()
{
    QVERIFY(m_started);
    QVERIFY(!m_application->isAgreementPending());
    QCOMPARE(EulaWindow::existingInstance(), nullptr);
    LoginWindowController *loginWindow = m_application->loginWindowController();
    QVERIFY(loginWindow);
    // Shown once the core session has started, not before.
    QVERIFY(!m_loginWindowShownAtStart);
    QTRY_VERIFY(loginWindow->isVisible());
    QVERIFY(m_application->coreSession()->loginHandler()->isLoginPageReady());
    QCOMPARE(EulaWindow::existingInstance(), nullptr);
}

// The add-ins' notice window and the keyboard shortcuts' report wait for the
// first frame; the add-in that reported itself before the window existed
// still brings it up.
void tst_StandardApplicationAgreed::workNoWindowNeedsComesAfterTheFirstFrame()
{
    QVERIFY(m_started);
    QVERIFY(!m_noticeWindowAtStart);
    QVERIFY(!m_shortcutsLoggedAtStart);
    QCOMPARE(m_connectorReported, QString());

    QTRY_VERIFY(m_application->addinNotificationWindow());
    AddinNotificationWindow *notices = m_application->addinNotificationWindow();
    QTRY_VERIFY(notices->isVisible());
    auto *connectors = qobject_cast<QAbstractItemModel *>(notices->addinsModel());
    QVERIFY(connectors);
    QCOMPARE(connectors->rowCount(), 1);
    QCOMPARE(connectors->index(0, 0).data(Qt::DisplayRole).toString(), QStringLiteral("Mail connector"));
    QTRY_VERIFY(m_log->contains(QStringLiteral("Keyboard shortcuts:")));

    QCOMPARE(ProviderCommands::run(QStringLiteral("connector-gone"), {QStringLiteral("Mail connector")}), QString());
    QTRY_VERIFY(!notices->isVisible());
    QCOMPARE(m_application->addinNotificationWindow(), notices);
}

QTEST_APPLESS_MAIN(tst_StandardApplicationAgreed)
#include "tst_standardappagreed.moc"
