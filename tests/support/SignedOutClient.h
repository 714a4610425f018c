#pragma once

// The standard client (or a test's subclass of it) started over the stand-in
// core and waiting at its login window, with a provider account of the
// test's own to sign in with. Any QML warning lands in warnings().
//
//   SignedOutClient<> m_client{QStringLiteral("me@lumeris.test"), QStringLiteral("Me")};
//   initTestCase:     QVERIFY(m_client.start());
//   a case:           QVERIFY(m_client.signIn()); ... QVERIFY(m_client.signOut());
//   cleanupTestCase:  m_client.stop();
//
// The waits are bounded; a failed one says on the log which step it was.

#include "app/login/LoginWindowController.h"
#include "app/start/StandardApplication.h"
#include "app/wiring/AppCoreSession.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/model/ActionRegistry.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/RecordingDesktopFunctions.h"
#include "tests/support/TestProvider.h"
#include "ui/framework/window/QmlEngineHolder.h"

#include <QAction>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

template<class App = StandardApplication>
class SignedOutClient
{
public:
    enum class Agreement {
        Accepted,  // accepted at an earlier start: the login window comes at once
        FirstStart // nothing stored yet: the agreement comes first
    };

    SignedOutClient(const QString &userName, const QString &displayName,
                    Agreement agreement = Agreement::Accepted)
        : m_userName(userName), m_displayName(displayName), m_agreement(agreement)
    {
    }
    ~SignedOutClient() { stop(); }

    SignedOutClient(const SignedOutClient &) = delete;
    SignedOutClient &operator=(const SignedOutClient &) = delete;

    // Sets the core up, installs the provider, makes the application, runs
    // beforeStart on it (seams such as web-page loading) and starts it; with
    // the agreement accepted, also waits for the login window to show.
    bool start(const std::function<void(App &)> &beforeStart = {})
    {
        m_core = std::make_unique<CoreProcessGuard>();
        if (m_agreement == Agreement::Accepted) {
            CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
            if (!scope.write(scope.makeKey(0), true))
                return failed("the agreement could not be stored");
        } else {
            QFile::remove(CoreSettingsStore::filePath(CoreSettingsStore::GlobalScope));
            CoreControl::discardSettingsCache();
        }
        m_provider = std::make_unique<TestProvider>(m_userName, m_displayName);
        if (!m_provider->install())
            return failed("the provider could not be installed");

        m_application = std::make_unique<App>(m_argc, m_argv);
        m_application->setDesktopFunctions(std::make_shared<RecordingDesktopFunctions>());
        m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
        if (beforeStart)
            beforeStart(*m_application);
        if (!m_application->start())
            return failed("the application did not start");
        if (m_agreement == Agreement::FirstStart)
            return true;
        // The start's work that waits for the first frame writes to the log
        // (the keyboard shortcuts' table): it is done before a test begins.
        return waitFor("the login window to show", [this] {
            return m_application->loginWindowController()
                && m_application->loginWindowController()->isVisible()
                && m_application->isAfterFirstFrameDone();
        });
    }

    // Ends everything in order: the collector lets go of the message
    // handler, the application goes while the core still lives.
    void stop()
    {
        m_warnings.reset();
        m_application.reset();
        m_provider.reset();
        m_core.reset();
    }

    App *application() const { return m_application.get(); }
    LoginHandler *login() const { return m_application->coreSession()->loginHandler(); }
    TestProvider *provider() const { return m_provider.get(); }
    QmlWarningCollector *warnings() const { return m_warnings.get(); }

    // Signs the provider's account in through the login object and waits
    // until the account and the main window exist.
    bool signIn()
    {
        if (!waitFor("the login object to be ready", [this] { return login()->isReadyForSignIn(); }))
            return false;
        if (!login()->signIn(m_provider->userName(), m_provider->password()))
            return failed("the login object refused the sign-in");
        return waitFor("the account and the main window", [this] {
            return m_application->primaryCoreObject() && m_application->mainWindowController();
        });
    }

    // Signs out through the sign-out action and waits until the account and
    // the main window are gone, the login object is signed out and the login
    // window is back.
    bool signOut()
    {
        m_application->actionRegistry()->action(ActionRegistry::ActionSignOut)->trigger();
        return waitFor("the login window after sign-out", [this] {
            return !m_application->primaryCoreObject() && !m_application->mainWindowController()
                && login()->state() == LoginHandler::SignedOut
                && m_application->loginWindowController();
        });
    }

    // Runs the application's event loop until the client ends; a client
    // that does not end within 20 seconds is ended with 99.
    int exec()
    {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, m_application.get(),
                         [this] { m_application->exit(99); });
        watchdog.start(20000);
        return m_application->exec();
    }

    // Waits until condition holds, five seconds at most; a failed wait says
    // on the log what it waited for. Each turn handles what came and then
    // sleeps until the next event, not for a fixed step: a sign-in runs
    // through many queued steps, and a pause after each would make it wait
    // far longer than it works.
    template<class Condition>
    static bool waitFor(const char *what, Condition condition)
    {
        // As long as QTRY_VERIFY waits.
        QTimer deadline;
        deadline.setSingleShot(true);
        deadline.start(5000);
        while (!condition()) {
            if (!deadline.isActive())
                return failed(QByteArray("timed out waiting for ") + what);
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return true;
    }

private:
    static bool failed(const QByteArray &why)
    {
        qWarning("SignedOutClient: %s", why.constData());
        return false;
    }

    QString m_userName;
    QString m_displayName;
    Agreement m_agreement;
    int m_argc = 1;
    char m_program[16] = "lumeris";
    char *m_argv[2] = {m_program, nullptr};
    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<TestProvider> m_provider;
    std::unique_ptr<App> m_application;
    std::unique_ptr<QmlWarningCollector> m_warnings;
};
