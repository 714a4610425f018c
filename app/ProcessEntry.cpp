#include "ProcessEntry.h"

#include "AlternateApplication.h"
#include "CommandLineTexts.h"
#include "CommsCore.h"
#include "CoreProcessGuard.h"
#include "FirstFrameProbe.h"
#include "HandOverText.h"
#include "Log.h"
#include "SharedOpenGLContext.h"
#include "StandardApplication.h"
#include "WebEngineStart.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtWebEngine/qtwebengineglobal.h>

#include <memory>

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
QT_END_NAMESPACE

namespace {

constexpr int handOverTimeoutMs = 5000;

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
        LOG(4) << "No shared OpenGL context: it could not be created";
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
        qputenv("QT_LOGGING_RULES", defaultLoggingRules().toUtf8());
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
    QtWebEngine::initialize();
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

int handOverToRunningInstance(const Application &application, SingleInstance &sender,
                              const QStringList &arguments)
{
    if (!application.mayStart()) {
        // The command line was handled here (or another build was started):
        // the running instance gets nothing, and the outcome decides the code.
        return application.stoppedCleanly() ? 0 : 1;
    }
    if (!sender.sendMessage(handOverMessage(arguments), handOverTimeoutMs))
        LOG(3) << "The running instance did not take the command line";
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
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    prepareLoggingRules();

    CoreProcessGuard coreProcess;

    QStringList arguments = processArguments(argc, argv);
    applyRenderingOptions(arguments);
    chooseSceneGraphBackend();

    const int mode = CommsCore::applicationMode();
    if (!isKnownApplicationMode(mode)) {
        LOG(5) << "Unknown application mode" << mode << "- the client cannot start";
        return 1;
    }

    prepareSharedOpenGLContext();
    std::unique_ptr<Application> application(createApplication(mode, argc, argv));

    int exitCode = 1;
    if (application->singleInstance()->isRunning()) {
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
