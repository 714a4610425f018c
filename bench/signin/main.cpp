// The client's own share of signing in: the real process entry runs with a
// provider whose steps take no time; the clock runs from the sign-in request
// (made as the login page makes it, once the login window has drawn its
// first frame and the login object is ready) to the main window's first
// frame. The memory of the process and its children is taken after the
// login window and after the main window have been idle for a while.
//
// Prints "login-memory-kb <n>", "signin-ms <n>", "signedin-anonymous-kb <n>"
// and "signedin-memory-kb <n>" (ProcessMemory's figures), then ends. Needs its own data and runtime folders (the benchmark runner
// gives it fresh ones). With --prepare-only it stores what a start at the
// login window needs (the accepted agreement) and ends.
//
// The environment may name the account instead of the built-in empty one:
// LUMERIS_BENCH_PROVIDER (a provider file), LUMERIS_BENCH_USER and
// LUMERIS_BENCH_PASSWORD. With LUMERIS_BENCH_LISTS set, the driver then
// also measures the lists of the signed-in main window (ListFigures) and
// prints their figures before it ends. LUMERIS_BENCH_TIMEOUT_MS bounds the
// wait for the main window (two minutes by default). With LUMERIS_BENCH_CALLS
// set to a number, the driver instead lets that many calls arrive at once
// (CallFigures) and prints their figures before it ends. The provider's
// scripted events are off.

#include "app/start/Application.h"
#include "app/start/ProcessEntry.h"
#include "app/wiring/AppCoreSession.h"
#include "bench/probe/FirstFrameProbe.h"
#include "bench/probe/ProcessMemory.h"
#include "bench/signin/CallFigures.h"
#include "bench/signin/ListFigures.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/CoreSettingsStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <cstdio>

namespace {

constexpr int idleMs = 1500;
constexpr int defaultGiveUpMs = 120000;

QString g_userName;
QString g_password;

void fail(const char *what)
{
    std::fprintf(stderr, "signin bench: %s\n", what);
    QCoreApplication::exit(1);
}

void printValue(const char *name, double value)
{
    std::printf("%s %.1f\n", name, value);
    std::fflush(stdout);
}

LoginHandler *loginHandler()
{
    auto *application = qobject_cast<Application *>(QCoreApplication::instance());
    if (!application || !application->coreSession())
        return nullptr;
    return application->coreSession()->loginHandler();
}

// Runs inside the construction of the application object.
void installDriver()
{
    auto *probe = new FirstFrameProbe(QCoreApplication::instance());
    auto signInStart = std::make_shared<qint64>(0);
    const int giveUpMs = qEnvironmentVariableIsSet("LUMERIS_BENCH_TIMEOUT_MS")
                             ? qEnvironmentVariableIntValue("LUMERIS_BENCH_TIMEOUT_MS")
                             : defaultGiveUpMs;
    auto *giveUp = new QTimer(probe);
    giveUp->setSingleShot(true);
    QObject::connect(giveUp, &QTimer::timeout, probe, [] { fail("no main window in time"); });
    giveUp->start(giveUpMs);

    QObject::connect(probe, &FirstFrameProbe::firstFrame, probe,
                     [probe, signInStart, giveUp](QQuickWindow *window, qint64 ns) {
        if (window->inherits("LoginWindowController") && *signInStart == 0) {
            QTimer::singleShot(idleMs, probe, [probe, signInStart] {
                printValue("login-memory-kb", ProcessMemory::treeKb());
                LoginHandler *handler = loginHandler();
                if (!handler)
                    return fail("no login object");
                auto request = [handler, signInStart] {
                    *signInStart = FirstFrameProbe::monotonicNs();
                    if (!handler->signIn(g_userName, g_password))
                        fail("the sign-in request was refused");
                };
                if (handler->isReadyForSignIn())
                    request();
                else
                    QObject::connect(handler, &LoginHandler::signInStateChanged, probe,
                                     [handler, request, signInStart] {
                                         if (handler->isReadyForSignIn() && *signInStart == 0)
                                             request();
                                     });
            });
        } else if (window->inherits("MainWindowController") && *signInStart != 0) {
            // The wait is over: the figures taken after it (a long list
            // scrolled from end to end) may take minutes of their own.
            giveUp->stop();
            printValue("signin-ms", (ns - *signInStart) / 1e6);
            QTimer::singleShot(idleMs, probe, [window] {
                printValue("signedin-anonymous-kb", ProcessMemory::anonymousTreeKb());
                printValue("signedin-memory-kb", ProcessMemory::treeKb());
                if (qEnvironmentVariableIntValue("LUMERIS_BENCH_CALLS") > 0) {
                    auto *figures = new CallFigures(qEnvironmentVariableIntValue("LUMERIS_BENCH_CALLS"), window);
                    QObject::connect(figures, &CallFigures::finished, figures, [](bool ok) {
                        if (!ok)
                            return fail("the call figures could not be taken");
                        QCoreApplication::exit(0);
                    });
                    figures->start();
                    return;
                }
                if (qEnvironmentVariableIsSet("LUMERIS_BENCH_LISTS")) {
                    auto *figures = new ListFigures(window);
                    QObject::connect(figures, &ListFigures::finished, figures, [](bool ok) {
                        if (!ok)
                            return fail("the list figures could not be taken");
                        QCoreApplication::exit(0);
                    });
                    figures->start();
                    return;
                }
                QCoreApplication::exit(0);
            });
        }
    });
}

bool writeProvider(const QString &path)
{
    g_userName = QStringLiteral("bench@lumeris.test");
    // Made for this run only: the file goes with the run's folder.
    g_password = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString text = QStringLiteral(R"({"stepDelayMs": 0, "accounts": [
        {"userName": "%1", "password": "%2", "displayName": "Bench User"}]})")
                             .arg(g_userName, g_password);
    return file.write(text.toUtf8()) > 0;
}

bool acceptAgreement()
{
    CoreProcessGuard core;
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // The agreement's stored setting: accepted once, the login window comes first.
    return scope.write(scope.makeKey(0), true);
}

} // namespace

int main(int argc, char **argv)
{
    if (!acceptAgreement()) {
        std::fprintf(stderr, "signin bench: the agreement could not be stored\n");
        return 1;
    }
    if (argc > 1 && QByteArray(argv[1]) == "--prepare-only")
        return 0;

    QTemporaryDir folder;
    QString providerPath = qEnvironmentVariable("LUMERIS_BENCH_PROVIDER");
    if (!providerPath.isEmpty()) {
        g_userName = qEnvironmentVariable("LUMERIS_BENCH_USER");
        g_password = qEnvironmentVariable("LUMERIS_BENCH_PASSWORD");
    } else {
        providerPath = folder.filePath(QStringLiteral("provider.json"));
        if (!folder.isValid() || !writeProvider(providerPath)) {
            std::fprintf(stderr, "signin bench: no provider file\n");
            return 1;
        }
    }
    qputenv("LUMERIS_PROVIDER_FILE", providerPath.toLocal8Bit());
    // An account's scripted calls and chats would land in the middle of a
    // measurement: the figures are of the client alone.
    qputenv("LUMERIS_PROVIDER_EVENTS", "off");
    qAddPreRoutine(&installDriver);
    return runProcess(argc, argv);
}
