#include "app/start/ProcessEntry.h"

#include "app/commandline/CommandLineTexts.h"
#include "app/messages/HandOverText.h"
#include "app/start/AlternateApplication.h"
#include "app/start/ApplicationIdentity.h"
#include "app/start/DataDirectoryMigration.h"
#include "app/start/FontConfigWarmUp.h"
#include "app/start/SharedOpenGLContext.h"
#include "app/start/StandardApplication.h"
#include "app/start/WebEngineStart.h"
#include "bench/probe/FirstFrameProbe.h"
#include "commscore/CommsCore.h"
#include "commscore/CoreProcessGuard.h"
#include "platform/FreedMemory.h"
#include "platform/Log.h"
#include "platform/LogSystem.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/window/QmlEngineHolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cstdio>
#include <memory>

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
QT_END_NAMESPACE

namespace {

constexpr int handOverTimeoutMs = 5000;
constexpr std::size_t startHeapRoom = 3 * 1024 * 1024;

bool containsWholeArgument(const QStringList &arguments, const QString &option)
{
    for (const QString &argument : arguments) {
        if (argument.compare(option, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Runs inside the construction of the application object, after the
// platform integration exists and before the framework counts the
// application as started.
void installSharedOpenGLContext()
{
    static bool attempted = false;
    if (attempted || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    attempted = true;
    if (qt_gl_global_share_context())
        return;

    auto *context = new SharedOpenGLContext;
    if (!context->create()) {
        delete context;
        // A platform without OpenGL (offscreen, a remote session) is no
        // fault: the windows then draw with the software scene graph.
        LOG(2) << "No shared OpenGL context: the platform offers no OpenGL";
        return;
    }
    qt_gl_set_global_share_context(context);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

} // namespace

QString defaultLoggingRules()
{
    return QStringLiteral("qt.scenegraph.info.debug=true");
}

void prepareLoggingRules()
{
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        FontConfigWarmUp::setEnvironmentVariable("QT_LOGGING_RULES", defaultLoggingRules().toUtf8());
}

QStringList processArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void applyRenderingOptions(const QStringList &arguments)
{
    CommsCore::beginCoreStart(0);
    CommsCore::set2dRendererEnabled(!containsWholeArgument(arguments, QStringLiteral("--opengl")));
    CommsCore::setFlyEnabled(!containsWholeArgument(arguments, QStringLiteral("--no-fly")));
}

void chooseSceneGraphBackend()
{
    QQuickWindow::setSceneGraphBackend(CommsCore::is2dRendererEnabled()
                                           ? QSGRendererInterface::Software
                                           : QSGRendererInterface::OpenGL);
}

bool isKnownApplicationMode(int mode)
{
    return mode >= 0 && mode <= 3;
}

QString startProblem(const QString &providerError, int mode)
{
    if (!providerError.isEmpty())
        return QCoreApplication::translate("ProcessEntry",
                                           "The provider settings cannot be used, so the client "
                                           "cannot start.\n%1")
            .arg(providerError);
    if (!isKnownApplicationMode(mode))
        return QCoreApplication::translate("ProcessEntry",
                                           "The provider settings name application mode %1, "
                                           "which this client does not know, so it cannot start.")
            .arg(mode);
    return QString();
}

int reportStartProblem(int &argc, char **argv, const QString &problem)
{
    LOG(5) << "The client cannot start:" << problem;
    const QByteArray line = problem.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fflush(stderr);

    std::unique_ptr<QApplication> boxApplication;
    if (!QCoreApplication::instance()) {
        // Without a display the window system's platform cannot start, and
        // the framework would abort the process: the minimal platform, which
        // shows nothing, takes its place, and the reason printed above is
        // all the user gets.
        const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
        FontConfigWarmUp::setEnvironmentVariable(
            "QT_QPA_PLATFORM", (chosen.isEmpty() ? QByteArray("xcb") : chosen) + ";minimal");
        boxApplication = std::make_unique<QApplication>(argc, argv);
    }
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        && QGuiApplication::platformName() != QLatin1String("minimal")
        && QGuiApplication::primaryScreen()) {
        LOG(2) << "Message box: start problem";
        showMessageBox(ApplicationIdentity::applicationName() + QStringLiteral(" - ")
                           + QCoreApplication::translate("ProcessEntry", "Error"),
                       problem, false, QDialogButtonBox::Ok);
    }
    return 1;
}

Application *createApplication(int mode, int &argc, char **argv)
{
    if (!isKnownApplicationMode(mode))
        return nullptr;
    if (mode == 3)
        return new AlternateApplication(argc, argv);
    return new StandardApplication(argc, argv);
}

bool sceneGraphUsesOpenGL()
{
    return !CommsCore::is2dRendererEnabled();
}

void prepareSharedOpenGLContext()
{
    // The software scene graph never draws with OpenGL, and the web engine
    // composes its pages in software then: a context would only cost start
    // time and memory.
    if (!sceneGraphUsesOpenGL())
        return;
    qAddPreRoutine(&installSharedOpenGLContext);
    // Qt wants this before the application object exists. It finds the
    // context above already installed and keeps it.
    WebEngineStart::initializeBeforeApplication();
}

QString handOverMessage(const QStringList &arguments)
{
    if (arguments.size() <= 1)
        return QLatin1String(CommandLineTexts::activationMessage);
    // The running instance cuts the message before each separator: one
    // inside an argument (a link, a file name) is escaped so that it cannot
    // start a command or a link of its own.
    return HandOverText::joinArguments(arguments);
}

QString handOverFailureText()
{
    return QCoreApplication::translate("ProcessEntry",
                                       "Lumeris is already running, but it did not take this "
                                       "command line.");
}

int handOverToRunningInstance(const Application &application, SingleInstance &sender,
                              const QStringList &arguments)
{
    if (!application.mayStart()) {
        // The command line was handled here (or another build was started):
        // the running instance gets nothing, and the outcome decides the code.
        return application.stoppedCleanly() ? 0 : 1;
    }
    if (!sender.sendMessage(handOverMessage(arguments), handOverTimeoutMs)) {
        LOG(4) << "The running instance did not take the command line";
        // The user started the client for this command line; nothing
        // happened with it, so the start failed.
        std::fprintf(stderr, "%s\n", qPrintable(handOverFailureText()));
        return 1;
    }
    return 0;
}

void initialiseWebEngine()
{
    // The engine itself was readied before the application object
    // (prepareSharedOpenGLContext). Its default profile, and the helper
    // processes that come with it, wait for the first web view.
    WebEngineStart::allow();
}

int runApplication(Application &application)
{
    FirstFrameProbe::exitAtFirstFrameWhenAsked();
    if (application.start())
        return application.exec();
    return application.stoppedCleanly() ? 0 : 1;
}

int runProcess(int &argc, char **argv)
{
    // The logging library is loaded once the first window has drawn; until
    // then records wait in memory.
    LogSystem::holdBackEnd();
    FreedMemory::fixThresholds();
    // The login window's first frame needs about this much heap; a worker
    // has its pages mapped while this thread goes on.
    FreedMemory::mapHeapAhead(startHeapRoom);
    // The logging rules go into the environment before the font
    // configuration is read beside the start.
    prepareLoggingRules();
    // The shared engine's controls style is named in the environment as
    // well; the engine is made while the font configuration is still read.
    QmlEngineHolder::chooseControlsStyle();
    // Reads the font configuration meanwhile; the application waits for it
    // before its first font.
    const FontConfigWarmUp fontConfigWarmUp;
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);

    // The core's process object makes its log folder inside the data folder
    // at once; an old data folder must be in place before that.
    DataDirectoryMigration::moveClientData();

    CoreProcessGuard coreProcess;

    QStringList arguments = processArguments(argc, argv);
    applyRenderingOptions(arguments);
    chooseSceneGraphBackend();

    const int mode = CommsCore::applicationMode();
    const QString problem = startProblem(CommsCore::providerError(), mode);
    if (!problem.isEmpty())
        return reportStartProblem(argc, argv, problem);

    prepareSharedOpenGLContext();
    // The font database can be filled once the application's platform
    // exists: from then on the font configuration's thread fills it while
    // the application object finishes its own setting up.
    qAddPreRoutine([] { FontConfigWarmUp::applicationMade(); });
    std::unique_ptr<Application> application(createApplication(mode, argc, argv));

    int exitCode = 1;
    if (!application->mayStart()) {
        // Another build was started in our place, or a command-line operation
        // ran: this process ends without becoming the primary instance and
        // without the web engine, and leaves the single-instance place free.
        application->singleInstance()->release();
        exitCode = application->stoppedCleanly() ? 0 : 1;
    } else if (application->singleInstance()->isRunning()) {
        exitCode = handOverToRunningInstance(*application, *application->singleInstance(), arguments);
    } else {
        CommsCore::onPrimaryInstance();
        initialiseWebEngine();
        exitCode = runApplication(*application);
    }

    arguments.clear();
    application.reset();
    return exitCode;
}
